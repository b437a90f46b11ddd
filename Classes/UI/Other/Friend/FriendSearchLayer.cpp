/*
 * Runs the ID search screen: it shows the player's own ID, takes a numeric ID and opens the
 * result. The edit box is made in init(), before the layout has supplied its place, and is handed
 * to that node in onEnter(). A search goes through a controller made on first use, and the reply
 * returns to onControllerCompleted(), which pushes the result screen. The menu was replaced by
 * this screen, so going back loads a new one.
 */
#include "UI/Other/Friend/FriendSearchLayer.h"

#include <cstring>

#include "UI/Other/Friend/FriendInviteToolLayer.h"
#include "UI/ModalDlg.h"
#include "UI/Other/Friend/FriendIdInputLayer.h"
#include "UI/Other/Friend/FriendScene.h"
#include "UI/Other/Friend/FriendSearchResultLayer.h"
#include "controller/DevicePlatform.h"
#include "controller/FriendController.h"
#include "engine/base/String.h"
#include "engine/draw/Scale9Sprite.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/text/LabelProtocol.h"
#include "engine/widgets/EditBox.h"
#include "model/Player.h"
#include "services/N_QZ.h"

using namespace engine;

namespace N_UI {

const char* const FriendSearchLayer::kClassName[] = {"FriendSearchLayer"};
const LoadFunc FriendSearchLayer::kLoadFunc[] = {&loaderFunc<FriendSearchLayerLoader>};
const LoaderInfo FriendSearchLayer::kLoaderInfo = {1, FriendSearchLayer::kClassName, FriendSearchLayer::kLoadFunc, true,
                                                   true};

FriendSearchLayer* FriendSearchLayer::create() { return createNode<FriendSearchLayer>(); }

FriendSearchLayer::~FriendSearchLayer() {
    // Must come before m_editBoxPos is released: after onEnter() that node, not this layer, holds
    // the edit box.
    if (m_editBox) m_editBox->setDelegate(nullptr);
    // Still true only if the box never found its place in onEnter(); otherwise the reference has
    // already been given up.
    if (m_ownsEditBox) safeRelease(m_editBox);
    safeRelease(m_id);
    safeRelease(m_editBoxPos);
    safeRelease(m_friendIdInputBtn);
    safeRelease(m_controller);
}

// Creates the edit box and keeps it with a reference of its own, since it has no parent yet.
bool FriendSearchLayer::init() {
    if (!AnimDataLayer::init()) return false;
    setTag(kNodeTag);
    Scale9Sprite* background = Scale9Sprite::createWithSpriteFrameName("00_frm_id_wh.png");
    // An empty sprite stands in when the frame cannot be found, so that the edit box still gets a
    // background.
    if (!background) background = Scale9Sprite::create();
    // The width is 55 percent of the layer's: a layer 320 wide gives a box of 176.
    m_editBox = EditBox::create(Size(getContentSize().width * 0.55f, 27), background);
    if (m_editBox) {
        m_editBox->retain();
        m_ownsEditBox = true;
        m_editBox->setFontColor(Color3B(0, 0, 0));
        m_editBox->setMaxLength(kMaxLength);
        m_editBox->setReturnType(kKeyboardReturnTypeDone);
        m_editBox->setInputMode(kEditBoxInputModeNumeric);
        m_editBox->setDelegate(this);
        m_editBox->setZOrder(1000);
        m_editBox->setTouchPriority(-130);
    }
    return true;
}

// Null until the first search, because btnSearch() creates the controller.
ControllerBase* FriendSearchLayer::getController() const { return m_controller; }

bool FriendSearchLayer::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this) return false;
    if (strcmp(name, "id") == 0) return LayoutMemberBinding::bind(m_id, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (strcmp(name, "editBoxPos") == 0)
        return LayoutMemberBinding::bind(m_editBoxPos, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (strcmp(name, "friendIdInputBtn") == 0)
        return LayoutMemberBinding::bind(m_friendIdInputBtn, node, kSourcePath, __FUNCTION__, __LINE__), true;
    return false;
}

SEL_CCControlHandler FriendSearchLayer::onResolveCCBCCControlSelector(Object* target, const char* name) {
    if (target != this || !name) return nullptr;
    if (strcmp(name, "btnCopy") == 0) return cccontrol_selector(FriendSearchLayer::btnCopy);
    if (strcmp(name, "btnSarch") == 0) return cccontrol_selector(FriendSearchLayer::btnSearch);
    if (strcmp(name, "btnInput") == 0) return cccontrol_selector(FriendSearchLayer::btnInput);
    if (strcmp(name, "btnInvite") == 0) return cccontrol_selector(FriendSearchLayer::btnInvite);
    if (strcmp(name, "prevPressed") == 0) return cccontrol_selector(FriendSearchLayer::prevPressed);
    return nullptr;
}

// Formats the ID for display only; btnCopy() and btnSearch() use the plain one. Without a player
// the formatter gets an empty string.
void FriendSearchLayer::showOwnId() {
    Player* player = Player::get();
    std::string formatted;
    N_QZ::numberFormat(formatted, player ? player->userId() : "");
    m_idText = formatted;
    if (auto* label = dynamic_cast<LabelProtocol*>(m_id)) label->setString(formatted.c_str());
}

void FriendSearchLayer::onEnter() {
    AnimDataLayer::onEnter();
    showOwnId();
    // onEnter() runs again when the screen returns to the stage. The child count keeps the box
    // from being added a second time.
    if (m_editBoxPos && m_editBox && m_editBoxPos->getChildrenCount() == 0) {
        m_editBoxPos->addChild(m_editBox);
        if (m_ownsEditBox) {
            // The parent holds the box from here on, so the reference taken in init() is dropped.
            // The flag must change with it, or the destructor would release the box twice.
            m_editBox->release();
            m_ownsEditBox = false;
        }
    }
    Player* player = Player::get();
    if (!player) return;
    player->setParams();
    if (player->isInviteDone() && m_friendIdInputBtn) {
        m_friendIdInputBtn->setVisible(false);
        // Besides being hidden, the button is barred from touches, so that an invisible control
        // does not react.
        if (auto* layer = dynamic_cast<engine::Layer*>(m_friendIdInputBtn)) layer->setTouchEnabled(false);
    }
}

void FriendSearchLayer::btnCopy(Object*, unsigned int) {
    Player* player = Player::get();
    // Copies the ID without the display formatting, in the form btnSearch() compares against.
    DevicePlatform::copyPasteBoard(player ? player->userId() : "");
    ModalDlg::show("IDをクリップボードにコピーしました。", callfuncI_selector(FriendSearchLayer::callbackCopy), this,
                   nullptr, nullptr);
}

void FriendSearchLayer::btnSearch(Object*, unsigned int) {
    // A missing edit box and a null text both become the empty string, which the next line ignores
    // without a message.
    const std::string text = m_editBox && m_editBox->getText() ? m_editBox->getText() : "";
    if (text.empty()) return;
    Player* player = Player::get();
    // The player's own ID is answered with a dialog, and no request is sent. The comparison is
    // exact, character by character.
    if (player && text == player->userId()) {
        ModalDlg::show("自分のIDは検索できません", callfuncI_selector(FriendSearchLayer::alertDoneCallback), this, nullptr,
                       nullptr);
        return;
    }
    // Made once and reused for later searches; the destructor releases it.
    if (!m_controller) m_controller = new FriendController();
    putData(m_controller, &FriendController::searchUser, String::create(text));
}

// Takes over one reference to the reply. A null reply opens nothing and leaves the entered ID in
// place.
void FriendSearchLayer::onControllerCompleted(Object* reply) {
    if (reply && m_controller) {
        // The reply is given to the controller as the selected item before the result screen is
        // loaded and initialized.
        m_controller->setSelectedItem(reply, "search");
        if (DataLayer* result = loadCCB2(FriendSearchResultLayer::kLoaderInfo)) {
            result->initialize(1);
            pushLayer(result, true, true);
        }
    }
    // Comes last, because the reply is still used above.
    if (reply) reply->release();
}

// Writes the own ID again after the dialog; which button was pressed does not matter.
void FriendSearchLayer::alertDoneCallback(int) { showOwnId(); }

void FriendSearchLayer::btnInput(Object*, unsigned int) {
    DataLayer* input = loadCCB2(FriendIdInputLayer::kLoaderInfo);
    if (!input) return;
    input->initialize(2);
    // The code input takes this screen's place, while btnInvite() pushes its screen and keeps this
    // one beneath.
    replaceLayer(input, true, true);
}

void FriendSearchLayer::btnInvite(Object*, unsigned int) {
    if (DataLayer* tool = loadCCB2(FriendInviteToolLayer::kLoaderInfo)) pushLayer(tool, true, true);
}

void FriendSearchLayer::prevPressed(Object*, unsigned int) {
    // FriendScene::itemPressed() opens this screen by replacing the menu, so there is no menu
    // below to pop to. If loading fails, the screen stays.
    if (DataLayer* menu = loadCCB2(FriendScene::kLoaderInfo)) replaceLayer(menu, true, true);
}

}  // namespace N_UI
