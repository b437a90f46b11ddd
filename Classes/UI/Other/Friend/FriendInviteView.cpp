/*
 * Holds the invitation code and count and sends an invitation through the channel chosen by a
 * button's tag. setData fills the fields that copying and sharing depend on, and m_hasData blocks
 * both until then, the store page excepted. While on screen, the view is the delegate of its
 * parent scroll view, so that it can tell a tap from a drag. Channels without a case of their own
 * in share open FriendInviteLayer with the composed text.
 */
#include "UI/Other/Friend/FriendInviteView.h"

#include <cstdio>
#include <cstring>

#include "UI/BaseScene.h"
#include "UI/ModalDlg.h"
#include "UI/Other/Friend/FriendInviteLayer.h"
#include "controller/DevicePlatform.h"
#include "controller/InvitationController.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/text/LabelProtocol.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/ScrollView.h"
#include "model/RowValue.h"
#include "services/AppConfig.h"

using namespace engine;

namespace N_UI {

FriendInviteView* FriendInviteView::create() { return createNode<FriendInviteView>(); }

FriendInviteView::FriendInviteView() : m_controller(new InvitationController()) {}

FriendInviteView::~FriendInviteView() {
    safeRelease(m_id);
    safeRelease(m_count);
    safeRelease(m_controller);
}

bool FriendInviteView::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this) return false;
    if (strcmp(name, "id") == 0) return LayoutMemberBinding::bind(m_id, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (strcmp(name, "count") == 0)
        return LayoutMemberBinding::bind(m_count, node, kSourcePath, __FUNCTION__, __LINE__), true;
    return false;
}

SEL_CCControlHandler FriendInviteView::onResolveCCBCCControlSelector(Object* target, const char* name) {
    if (target != this || !name) return nullptr;
    if (strcmp(name, "btnPressed") == 0) return cccontrol_selector(FriendInviteView::btnPressed);
    if (strcmp(name, "btnCopy") == 0) return cccontrol_selector(FriendInviteView::btnCopy);
    return nullptr;
}

void FriendInviteView::onEnter() {
    AnimDataLayer::onEnter();
    // The parent is the scroll view when this node is its container. Without the delegate, m_moved
    // would never become true and a drag ending on a button would share.
    if (auto* scroll = dynamic_cast<ScrollView*>(getParent())) scroll->setDelegate(this);
}

void FriendInviteView::onExit() {
    // Runs before the base exit and clears only its own registration, so a delegate set by another
    // object survives. Otherwise the scroll view would go on calling a view that has left.
    if (auto* scroll = dynamic_cast<ScrollView*>(getParent()))
        if (scroll->getDelegate() == this) scroll->setDelegate(nullptr);
    AnimDataLayer::onExit();
}

void FriendInviteView::setData(Dictionary* data) {
    // atoi gives 0 for text that does not start with a number, which then shows as 0人.
    m_invitedCount = atoi(RowValue::text(data, "invite_count").c_str());
    m_code = RowValue::text(data, "invite_code");
    m_hasData = true;
    // The longest int takes 11 characters and 人 three bytes in UTF-8, so 32 leaves ample room.
    char count[32];
    snprintf(count, sizeof count, "%d人", m_invitedCount);
    if (auto* label = dynamic_cast<LabelProtocol*>(m_count)) label->setString(count);
    if (auto* label = dynamic_cast<LabelProtocol*>(m_id)) label->setString(m_code.c_str());
}

void FriendInviteView::btnCopy(Object*, unsigned int) {
    if (!m_hasData) return;
    auto* label = dynamic_cast<LabelProtocol*>(m_id);
    DevicePlatform::copyPasteBoard(label ? label->getString() : m_code);
    ModalDlg::show("招待コードをクリップボードにコピーしました。", callfuncI_selector(FriendInviteView::callbackCopy),
                   this, nullptr, nullptr);
}

void FriendInviteView::btnPressed(Object* sender, unsigned int event) {
    // A press arrives as at least two events. Touch down clears m_moved, a scroll in between sets
    // it, and the later event shares only if it is still false. Both events therefore have to be
    // routed here by the layout.
    if (event == kControlEventTouchDown) {
        m_moved = false;
        return;
    }
    if (m_moved) {
        m_moved = false;
        return;
    }
    auto* node = dynamic_cast<Node*>(sender);
    if (!node) return;
    share(node->getTag(), sender);
}

void FriendInviteView::share(int tag, Object* sender) {
    // Every share but the store page carries the code, which the count reply brings.
    if (tag != kStorePage && !m_hasData) return;
    const std::string message = m_controller->getInviteMessage(std::to_string(tag), m_code);
    const AppConfig& config = AppConfig::instance();
    switch (tag) {
    case kStorePage: DevicePlatform::openURL(config.storePageUrl()); return;
    case kTwitter:
        // Message and hashtag are encoded separately. A raw & or # in the message would otherwise
        // cut the query short.
        DevicePlatform::openURL(config.twitterBaseUrl() + "/intent/tweet?text=" + DevicePlatform::urlEncode(message) +
                                "&hashtags=" + DevicePlatform::urlEncode(kTitle));
        return;
    case kLine: DevicePlatform::openLine(config.lineBaseUrl() + "/R/msg/text/?" + DevicePlatform::urlEncode(message)); return;
    case kMail: DevicePlatform::sendMail(kMailSubject, message); return;
    default: break;
    }
    // Reached by kFacebook and by any tag outside the enum.
    auto* text = dynamic_cast<FriendInviteLayer*>(loadCCB2(FriendInviteLayer::kLoaderInfo));
    if (!text) return;
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    // The setters come after loading, since the word and title nodes are bound by then, and before
    // the push, so the screen appears complete.
    text->setBtnId(tag);
    text->setWord(message);
    text->setLabel(String::create(button ? button->getTitleForState(kControlStateNormal) : std::string()));
    if (BaseScene* host = BaseScene::get()) host->pushLayer(text, true, true);
}

}  // namespace N_UI
