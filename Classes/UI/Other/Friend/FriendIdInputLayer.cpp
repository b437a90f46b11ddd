/*
 * Takes a friend's ID from an edit box and sends it as an invitation. The box is built in init but
 * joins the layout only in onEnter, since its place, m_editBoxPos, comes from the layout. btnOk
 * checks the text and sends it, and a successful reply leads through a dialog to prevPressed. That
 * method returns to one of several screens, chosen by m_returnIndex from a table filled at run
 * time.
 */
#include "UI/Other/Friend/FriendIdInputLayer.h"

#include <cstring>

#include "UI/Other/Friend/FriendInviteToolLayer.h"
#include "UI/ModalDlg.h"
#include "UI/Other/Friend/FriendScene.h"
#include "UI/Other/Friend/FriendSearchLayer.h"
#include "controller/InvitationController.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/draw/Scale9Sprite.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/widgets/EditBox.h"
#include "model/Player.h"
#include "model/RowValue.h"

using namespace engine;

namespace N_UI {

namespace {
// Set once the table is complete; shared by all instances, like the table itself.
bool sFilled = false;
}

const char* const FriendIdInputLayer::kClassName[] = {"FriendIdInputLayer"};
const LoadFunc FriendIdInputLayer::kLoadFunc[] = {&loaderFunc<FriendIdInputLayerLoader>};
const LoaderInfo FriendIdInputLayer::kLoaderInfo = {1, FriendIdInputLayer::kClassName, FriendIdInputLayer::kLoadFunc,
                                                    true, true};
LoaderInfo FriendIdInputLayer::kLoaderInfoL[kReturnCount] = {};

// Copies the entries at run time because C++ does not fix the order in which statics of different
// source files are initialised. The position is the meaning of m_returnIndex: 0 friend scene, 1
// invite tool, 2 friend search.
void FriendIdInputLayer::fillLoaderInfoL() {
    if (sFilled) return;
    kLoaderInfoL[0] = FriendScene::kLoaderInfo;
    kLoaderInfoL[1] = FriendInviteToolLayer::kLoaderInfo;
    kLoaderInfoL[2] = FriendSearchLayer::kLoaderInfo;
    sFilled = true;
}

FriendIdInputLayer* FriendIdInputLayer::create() { return createNode<FriendIdInputLayer>(); }

FriendIdInputLayer::FriendIdInputLayer() : m_controller(new InvitationController()) {}

FriendIdInputLayer::~FriendIdInputLayer() {
    // Done first, while the box is certain to exist: once it has been added to m_editBoxPos,
    // releasing that node may destroy it.
    if (m_editBox) m_editBox->setDelegate(nullptr);
    // Only needed if the layer was never entered; after onEnter the box belongs to its parent
    // node.
    if (m_ownsEditBox) safeRelease(m_editBox);
    safeRelease(m_editBoxPos);
    safeRelease(m_ok);
    safeRelease(m_controller);
}

bool FriendIdInputLayer::init() {
    if (!AnimDataLayer::init()) return false;
    setTag(kNodeTag);
    fillLoaderInfoL();
    // Half the layer's width and 25 high, so a layer 320 wide gets a box of 160 by 25.
    const Size size(getContentSize().width / 2, 25);
    Scale9Sprite* background = Scale9Sprite::createWithSpriteFrameName("00_frm_id_wh.png");
    // If the frame image is not available, a plain sprite takes its place and the input still
    // works.
    if (!background) background = Scale9Sprite::create();
    m_editBox = EditBox::create(size, background);
    if (m_editBox) {
        // Holds the box until onEnter can add it to the layout. m_ownsEditBox records this extra
        // reference, so that it is given back exactly once, there or in the destructor.
        m_editBox->retain();
        m_ownsEditBox = true;
        m_editBox->setFontColor(Color3B(0, 0, 0));
        m_editBox->setMaxLength(kMaxLength);
        m_editBox->setFont(kFontFile, 14);
        m_editBox->setReturnType(kKeyboardReturnTypeDone);
        m_editBox->setDelegate(this);
        m_editBox->setZOrder(10);
    }
    return true;
}

ControllerBase* FriendIdInputLayer::getController() const { return m_controller; }

bool FriendIdInputLayer::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this) return false;
    if (strcmp(name, "editBoxPos") == 0)
        return LayoutMemberBinding::bind(m_editBoxPos, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (strcmp(name, "ok") == 0) return LayoutMemberBinding::bind(m_ok, node, kSourcePath, __FUNCTION__, __LINE__), true;
    return false;
}

SEL_CCControlHandler FriendIdInputLayer::onResolveCCBCCControlSelector(Object* target, const char* name) {
    if (target != this || !name) return nullptr;
    if (strcmp(name, "btnOk") == 0) return cccontrol_selector(FriendIdInputLayer::btnOk);
    if (strcmp(name, "prevPressed") == 0) return cccontrol_selector(FriendIdInputLayer::prevPressed);
    return nullptr;
}

void FriendIdInputLayer::onEnter() {
    AnimDataLayer::onEnter();
    // A child in m_editBoxPos means the box is already in place, so entering again does not add it
    // twice.
    if (!m_editBoxPos || !m_editBox || m_editBoxPos->getChildrenCount() > 0) return;
    m_editBoxPos->addChild(m_editBox, 10);
    // Released only after addChild, when the parent holds its own reference; the other way round
    // could destroy the box.
    if (m_ownsEditBox) {
        m_editBox->release();
        m_ownsEditBox = false;
    }
}

void FriendIdInputLayer::btnOk(Object*, unsigned int) {
    // A missing box or a null text counts as empty, and an empty text sends nothing.
    const std::string text = m_editBox && m_editBox->getText() ? m_editBox->getText() : "";
    if (text.empty()) return;
    Player* player = Player::get();
    // The player's own ID is turned down here, without asking the server.
    if (player && text == player->userId()) {
        ModalDlg::show("使用できないIDです\n再度入力してください", callfuncI_selector(FriendIdInputLayer::dlgResult), this,
                       nullptr, nullptr);
        return;
    }
    putData(m_controller, &InvitationController::inviteFriend, String::create(text));
}

void FriendIdInputLayer::onControllerCompleted(Object* reply) {
    auto* result = dynamic_cast<Dictionary*>(reply);
    auto* data = result ? dynamic_cast<Dictionary*>(result->objectForKey("data")) : nullptr;
    // Success is the word "SUCCESS" inside the nested "data" record. Any other reply leaves the
    // form as it is, so another ID can be entered.
    if (data && RowValue::text(data, "status") == "SUCCESS") {
        ModalDlg::show("お友達に報酬が届きました",
                       "お友達に招待コードを教えよう！\n招待コードは\nメニュー＞友達招待\xE3\x80\x80で確認できるよ",
                       callfuncI_selector(FriendIdInputLayer::finishCallback), this, nullptr, nullptr);
        // Hides the button so that the same invitation cannot be sent again while the dialog is
        // open.
        if (m_ok) m_ok->setVisible(false);
    }
    if (reply) reply->release();
}

void FriendIdInputLayer::onControllerError(Object*) { endLoadingAnime(); }

void FriendIdInputLayer::dlgResult(int) {}

// Leaves by the same way as the back button, so success returns to the screen chosen by
// m_returnIndex.
void FriendIdInputLayer::finishCallback(int) { prevPressed(nullptr, 0); }

void FriendIdInputLayer::prevPressed(Object*, unsigned int) {
    fillLoaderInfoL();
    // An index outside the table falls back to the friend scene; -1, for example, becomes 0. If
    // the layout does not load, the current layer stays.
    const int index = m_returnIndex >= 0 && m_returnIndex < kReturnCount ? m_returnIndex : 0;
    if (DataLayer* back = loadCCB2(kLoaderInfoL[index])) replaceLayer(back, true, true);
}

}  // namespace N_UI
