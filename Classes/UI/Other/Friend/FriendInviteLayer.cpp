/*
 * Displays an invitation text handed in by the caller, copies it to the clipboard and, for one
 * button id, opens a share page. The layout loader binds the nodes and resolves the handlers by
 * name first; before that, setWord and setLabel find no node to write to and do nothing.
 * Afterwards the handlers work only from the word label and m_btnId, so both have to be set before
 * the player can press anything.
 */
#include "UI/Other/Friend/FriendInviteLayer.h"

#include <cstring>

#include "UI/ModalDlg.h"
#include "controller/DevicePlatform.h"
#include "engine/base/String.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/text/LabelProtocol.h"
#include "engine/widgets/ControlButton.h"
#include "services/AppConfig.h"

using namespace engine;

namespace N_UI {

const char* const FriendInviteLayer::kClassName[] = {"FriendInviteLayer"};
const LoadFunc FriendInviteLayer::kLoadFunc[] = {&loaderFunc<FriendInviteLayerLoader>};
const LoaderInfo FriendInviteLayer::kLoaderInfo = {1, FriendInviteLayer::kClassName, FriendInviteLayer::kLoadFunc,
                                                   true, true};

FriendInviteLayer* FriendInviteLayer::create() { return createNode<FriendInviteLayer>(); }

FriendInviteLayer::~FriendInviteLayer() {
    safeRelease(m_id);
    safeRelease(m_shareType);
    safeRelease(m_word);
}

bool FriendInviteLayer::init() {
    if (!AnimDataLayer::init()) return false;
    setTag(kNodeTag);
    return true;
}

bool FriendInviteLayer::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this) return false;
    // The comma runs bind first and then returns true, which marks the name as handled. The
    // strings have to equal the names used in the layout, or the member stays null.
    if (strcmp(name, "id") == 0) return LayoutMemberBinding::bind(m_id, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (strcmp(name, "shareType") == 0)
        return LayoutMemberBinding::bind(m_shareType, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (strcmp(name, "word") == 0)
        return LayoutMemberBinding::bind(m_word, node, kSourcePath, __FUNCTION__, __LINE__), true;
    // m_viewTitle is declared in a base class, so the destructor here leaves it alone.
    if (strcmp(name, "viewTitle") == 0)
        return LayoutMemberBinding::bind(m_viewTitle, node, kSourcePath, __FUNCTION__, __LINE__), true;
    return false;
}

SEL_CCControlHandler FriendInviteLayer::onResolveCCBCCControlSelector(Object* target, const char* name) {
    if (target != this || !name) return nullptr;
    if (strcmp(name, "btnCopy") == 0) return cccontrol_selector(FriendInviteLayer::btnCopy);
    if (strcmp(name, "btnPressed") == 0) return cccontrol_selector(FriendInviteLayer::btnPressed);
    if (strcmp(name, "prevPressed") == 0) return cccontrol_selector(FriendInviteLayer::prevPressed);
    return nullptr;
}

void FriendInviteLayer::onEnter() {
    AnimDataLayer::onEnter();
    setBgPict(static_cast<EBG>(9), 1);
}

void FriendInviteLayer::setWord(const std::string& text) {
    // A null node and a node that is no label both make the cast yield null, and the text is then
    // dropped silently.
    if (auto* label = dynamic_cast<LabelProtocol*>(m_word)) label->setString(text.c_str());
}

void FriendInviteLayer::setLabel(String* title) {
    // A null title becomes empty text, which clears the button caption and the view title alike.
    const std::string text = title ? title->getCString() : "";
    if (auto* button = dynamic_cast<engine::ControlButton*>(m_shareType)) button->setTitleForState(text, kControlStateNormal);
    if (auto* label = dynamic_cast<LabelProtocol*>(m_viewTitle)) label->setString(text.c_str());
}

void FriendInviteLayer::btnCopy(Object*, unsigned int) {
    auto* label = dynamic_cast<LabelProtocol*>(m_word);
    // Copies what the label holds at this moment, since the layer keeps no copy of the message
    // besides it.
    DevicePlatform::copyPasteBoard(label ? label->getString() : std::string());
    ModalDlg::show("招待文をクリップボードにコピーしました。", callfuncI_selector(FriendInviteLayer::callbackCopy), this,
                   nullptr, nullptr);
}

void FriendInviteLayer::btnPressed(Object*, unsigned int) {
    // The id is the tag passed on by FriendInviteView::share, where 2 is kFacebook. Any other id,
    // including the initial 0, makes the press do nothing.
    if (m_btnId != 2) return;
    // Only the site address travels in the u parameter. It is encoded so that characters such as &
    // or ? in it cannot end the parameter early.
    DevicePlatform::openURL(AppConfig::instance().facebookBaseUrl() + "/sharer.php?u=" +
                            DevicePlatform::urlEncode(AppConfig::instance().gameSiteUrl()));
}

void FriendInviteLayer::prevPressed(Object*, unsigned int) { popLayer(true, true); }

}  // namespace N_UI
