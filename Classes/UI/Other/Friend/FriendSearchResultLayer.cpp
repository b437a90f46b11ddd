/*
 * Fills a person card from the controller's "search" item and sends a friend request to the player
 * on it. onEnter creates the controller, reads the "user" and "leader_unit" rows through reply()
 * and passes them to the base card. btnRequest reads the same item again, runs the local checks
 * and hands the id to the controller; onControllerCompleted then reports the outcome. Each dialog
 * opened here turns the card's long press off first; closing a refusal turns it on again, while
 * closing the success notice leaves the screen.
 */
#include "UI/Other/Friend/FriendSearchResultLayer.h"

#include <cstring>

#include "UI/BatchNodeLoader.h"
#include "UI/ModalDlg.h"
#include "UI/Unit/UnitItem.h"
#include "controller/FriendController.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/text/LabelProtocol.h"
#include "model/Player.h"
#include "model/RowValue.h"

using namespace engine;

namespace N_UI {

namespace {
// Nodes are held by their base type, so the cast finds out whether this one can show text; a null
// or non-label node is skipped.
void setText(Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<LabelProtocol*>(node)) label->setString(text.c_str());
}
}  // namespace

const char* const FriendSearchResultLayer::kClassName[] = {"FriendDetaileLayer", "UnitItem", "BatchNode"};
const LoadFunc FriendSearchResultLayer::kLoadFunc[] = {&loaderFunc<FriendSearchResultLayerLoader>,
                                                       &loaderFunc<UnitItemLoader>, &loaderFunc<BatchNodeLoader>};
// The 3 is the length of both arrays above, whose entries pair up by position; change all three
// together.
const LoaderInfo FriendSearchResultLayer::kLoaderInfo = {3, FriendSearchResultLayer::kClassName,
                                                         FriendSearchResultLayer::kLoadFunc, true, true};

FriendSearchResultLayer* FriendSearchResultLayer::create() { return createNode<FriendSearchResultLayer>(); }

FriendSearchResultLayer::~FriendSearchResultLayer() { safeRelease(m_controller); }

ControllerBase* FriendSearchResultLayer::getController() const { return m_controller; }

// The base card gets the first look at a name, so its own buttons keep working. The layout's
// "btnPending" is the one name added here.
SEL_CCControlHandler FriendSearchResultLayer::onResolveCCBCCControlSelector(Object* target, const char* name) {
    if (SEL_CCControlHandler base = PersonDetailLayer::onResolveCCBCCControlSelector(target, name)) return base;
    if (target == this && name && strcmp(name, "btnPending") == 0)
        return cccontrol_selector(FriendSearchResultLayer::btnRequest);
    return nullptr;
}

// Null before onEnter has made the controller, and also when the selected item is not a
// dictionary, so callers have to check.
Dictionary* FriendSearchResultLayer::reply() const {
    return m_controller ? dynamic_cast<Dictionary*>(m_controller->getSelectedItem("search")) : nullptr;
}

void FriendSearchResultLayer::onEnter() {
    PersonDetailLayer::onEnter();
    // Made once and kept, so entering the screen again reuses the same controller.
    if (!m_controller) m_controller = new FriendController();
    Dictionary* found = reply();
    auto* user = found ? dynamic_cast<Dictionary*>(found->objectForKey("user")) : nullptr;
    auto* leader = found ? dynamic_cast<Dictionary*>(found->objectForKey("leader_unit")) : nullptr;
    if (!user || !leader) return;
    // Stored under "comment" as well, before the row goes to setPropertyWithLeaderUnit, so the
    // card can find the text under that key.
    user->setObject(String::create(RowValue::text(user, "profile_comment")), "comment");
    setText(m_unitName, RowValue::text(leader, "name"));
    setText(m_hp, RowValue::text(leader, "hp"));
    setText(m_attack, RowValue::text(leader, "atk"));
    setText(m_needSoul, RowValue::text(leader, "cost"));
    Player* player = Player::get();
    // The request button is hidden on the player's own card; with no Player at hand it stays
    // visible.
    if (m_pending) m_pending->setVisible(!player || RowValue::text(user, "user_id") != player->userId());
    setPropertyWithLeaderUnit(user, leader);
}

// Shows why nothing was sent and blocks the long press until the dialog's callback, alertNone,
// allows it again.
void FriendSearchResultLayer::refuse(const char* text, const char* button) {
    setLongPressEnabled(false);
    ModalDlg::show(text, callfuncI_selector(FriendSearchResultLayer::alertNone), this, button, nullptr);
}

void FriendSearchResultLayer::btnRequest(Object*, unsigned int) {
    Dictionary* found = reply();
    auto* user = found ? dynamic_cast<Dictionary*>(found->objectForKey("user")) : nullptr;
    if (!user) return;
    const std::string id = RowValue::text(user, "user_id");
    Player* player = Player::get();
    if (player && id == player->userId()) return refuse("自分へはフレンド申請はできません", nullptr);
    // Reaching the limit already counts as full: 50 friends of 50 are refused, 49 of 50 pass.
    if (RowValue::intOf(found, "friend_num") >= RowValue::intOf(found, "friend_max"))
        return refuse("既にフレンド数上限に達しているため\n申請することは出来ません", "OK");
    if (RowValue::boolOf(found, "is_friend")) return refuse("既にフレンド登録済みです", nullptr);
    putData(m_controller, &FriendController::setFriendRequest, String::create(id));
}

void FriendSearchResultLayer::onControllerCompleted(Object* reply) {
    auto* result = dynamic_cast<Dictionary*>(reply);
    // A reply that says the request was refused keeps the player here with the reason; one
    // without a status counts as sent.
    if (result && result->objectForKey("status") && RowValue::text(result, "status") != "1") {
        refuse(RowValue::text(result, "msg").c_str(), nullptr);
    } else if (result) {
        setLongPressEnabled(false);
        ModalDlg::show("申請完了", "申請しました", callfuncI_selector(FriendSearchResultLayer::alertDone), this, nullptr,
                       nullptr);
    }
    // The reply's reference is given up here, whatever its type. It has to come last, since result
    // points to the same object.
    if (reply) reply->release();
}

void FriendSearchResultLayer::alertNoneCallback() { setLongPressEnabled(true); }

void FriendSearchResultLayer::alertDoneCallback() { popLayer(true, true); }

}  // namespace N_UI
