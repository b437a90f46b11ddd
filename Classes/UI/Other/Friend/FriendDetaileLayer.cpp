/*
 * Fills the person card from the selected friend record and handles the favourite and remove
 * buttons. The first onEnter creates the controller, reads the record and hands the base class two
 * dictionaries built from it. Each button notes its kind in m_requestKind before sending, and
 * onControllerCompleted uses that to interpret the reply. The result is shown in a dialog, and
 * alertDoneCallback then decides between staying on the card and leaving it. Long presses are
 * switched off while a dialog is open.
 */
#include "UI/Other/Friend/FriendDetaileLayer.h"

#include <cstring>

#include "UI/BatchNodeLoader.h"
#include "UI/ControlButton.h"
#include "UI/ModalDlg.h"
#include "UI/Unit/UnitItem.h"
#include "controller/FriendController.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/widgets/Control.h"
#include "model/RowValue.h"

using namespace engine;

namespace N_UI {

namespace {
const char* const kFavoriteOff = "お気に入り解除";
const char* const kFavoriteOn = "お気に入り登録";

// Stores a new String with the text of the value, so the card's dictionary does not share value
// objects with the friend record.
void copyKey(Dictionary* to, const char* toKey, Dictionary* from, const char* fromKey) {
    to->setObject(String::create(RowValue::text(from, fromKey)), toKey);
}
}  // namespace

const char* const FriendDetaileLayer::kClassName[] = {"FriendDetaileLayer", "UnitItem", "BatchNode"};
const LoadFunc FriendDetaileLayer::kLoadFunc[] = {&loaderFunc<FriendDetaileLayerLoader>, &loaderFunc<UnitItemLoader>,
                                                  &loaderFunc<BatchNodeLoader>};
const LoaderInfo FriendDetaileLayer::kLoaderInfo = {3, FriendDetaileLayer::kClassName, FriendDetaileLayer::kLoadFunc,
                                                    true, true};

FriendDetaileLayer* FriendDetaileLayer::create() { return createNode<FriendDetaileLayer>(); }

FriendDetaileLayer::~FriendDetaileLayer() { safeRelease(m_controller); }

ControllerBase* FriendDetaileLayer::getController() const { return m_controller; }

// Renames the friend record's keys to those of a user record, for example "friend_user_id" to
// "user_id". Without a record the result is an empty dictionary, not null.
Dictionary* FriendDetaileLayer::getUserInfo(Dictionary* row) {
    Dictionary* user = Dictionary::create();
    if (!row) return user;
    copyKey(user, "user_id", row, "friend_user_id");
    copyKey(user, "level", row, "user_level");
    copyKey(user, "comment", row, "profile_comment");
    copyKey(user, "name", row, "user_name");
    copyKey(user, "colosseum_point", row, "colosseum_point");
    return user;
}

Dictionary* FriendDetaileLayer::getUnitInfo(Dictionary* row) {
    Dictionary* unit = Dictionary::create();
    if (!row) return unit;
    // The unit belongs to another player, and the friend record supplies no unit_uid here, so a
    // fixed "0" fills the key.
    unit->setObject(String::create("0"), "unit_uid");
    // Only the abilities change their names; the keys in the loop below are the same on both
    // sides.
    copyKey(unit, "collection_ability_1", row, "ability_1");
    copyKey(unit, "collection_ability_2", row, "ability_2");
    copyKey(unit, "collection_ability_3", row, "ability_3");
    for (const char* key : {"unit_id", "level", "atk", "hp", "unit_skill_level", "friendship", "unit_nickname", "name",
                            "cost", "rarity", "unit_type", "race_id", "description", "max_level", "skill_name",
                            "skill_effect", "leader_skill_name", "leader_skill_effect", "accessory_id"})
        copyKey(unit, key, row, key);
    return unit;
}

SEL_CCControlHandler FriendDetaileLayer::onResolveCCBCCControlSelector(Object* target, const char* name) {
    // The base class is asked first, so its handlers win when a name exists in both. The two names
    // below are reached only if it returns null.
    if (SEL_CCControlHandler base = PersonDetailLayer::onResolveCCBCCControlSelector(target, name)) return base;
    if (target != this || !name) return nullptr;
    if (strcmp(name, "btnFavorite") == 0) return cccontrol_selector(FriendDetaileLayer::btnFavorite);
    if (strcmp(name, "btnRemove") == 0) return cccontrol_selector(FriendDetaileLayer::btnRemove);
    return nullptr;
}

// Null before the first onEnter, when there is no controller yet, and also when the selected item
// is not a Dictionary. Callers test for this and do nothing then.
Dictionary* FriendDetaileLayer::selectedFriend() const {
    return m_controller ? dynamic_cast<Dictionary*>(m_controller->getSelectedItem("friend")) : nullptr;
}

// Brings the mark and the button in line with m_favorite_, the state; m_favorite is the button.
// The title names what a tap will do, not the present state, so a favourite shows the text for
// taking it off.
void FriendDetaileLayer::showFavorite() {
    if (m_unitItem) m_unitItem->setVisible(UnitItem::kLock, m_favorite_);
    if (auto* button = dynamic_cast<engine::ControlButton*>(m_favorite))
        button->setTitleForState(m_favorite_ ? kFavoriteOff : kFavoriteOn, kControlStateNormal);
}

void FriendDetaileLayer::onEnter() {
    PersonDetailLayer::onEnter();
    // The controller doubles as the sign that the card is filled. A later entry keeps the card and
    // the favourite state as they are.
    if (m_controller) return;  // filled on the first entry only
    m_controller = new FriendController();
    Dictionary* row = selectedFriend();
    if (!row) return;
    m_favorite_ = RowValue::intOf(row, "favorite_flg") != 0;
    if (m_unitItem) {
        m_unitItem->initialize(0);
        m_unitItem->setVisible(UnitItem::kStarNode, true);
    }
    if (m_favorite) m_favorite->setVisible(true);
    // Needs m_favorite_ from the record, so it comes after the flag has been read.
    showFavorite();
    setPropertyWithLeaderUnit(getUserInfo(row), getUnitInfo(row));
}

void FriendDetaileLayer::btnFavorite(Object*, unsigned int) {
    Dictionary* row = selectedFriend();
    if (!row) return;
    // Setting and taking off share one kind, since the reply carries the resulting flag and both
    // are handled alike.
    m_requestKind = FriendController::kFavorite;
    String* id = String::create(RowValue::text(row, "friend_user_id"));
    if (m_favorite_) putData(m_controller, &FriendController::unFavoriteState, id);
    else putData(m_controller, &FriendController::setFavoriteState, id);
}

void FriendDetaileLayer::btnRemove(Object*, unsigned int) {
    setLongPressEnabled(false);
    // A favourite cannot be removed: the dialog only says so and no request is sent. The mark has
    // to be taken off first.
    if (m_favorite_)
        ModalDlg::show("お気に入り登録中のため\n解除できません", callfuncI_selector(FriendDetaileLayer::alertDone), this,
                       "OK", nullptr);
    else
        ModalDlg::show("フレンド解除します。よろしいですか？", callfuncI_selector(FriendDetaileLayer::removeFriendCallback),
                       this, "はい", "いいえ");
}

void FriendDetaileLayer::removeFriendCallback(int button) {
    setLongPressEnabled(true);
    // Only button 1 confirms. Long presses are already back on by then, whichever answer was
    // given.
    if (button != 1) return;
    Dictionary* row = selectedFriend();
    if (!row) return;
    m_requestKind = FriendController::kRemove;
    putData(m_controller, &FriendController::removeFriend, String::create(RowValue::text(row, "friend_user_id")));
}

void FriendDetaileLayer::alert(const char* text) {
    setLongPressEnabled(false);
    ModalDlg::show(text, callfuncI_selector(FriendDetaileLayer::alertDone), this, nullptr, nullptr);
}

// For a removal, just the outcome is noted and shown. For a favourite change with status "1", the
// state, the record and the display are updated before the message; with any other status only the
// message appears.
void FriendDetaileLayer::onControllerCompleted(Object* reply) {
    auto* result = dynamic_cast<Dictionary*>(reply);
    if (result && m_requestKind == FriendController::kRemove) {
        // A refused removal keeps the friend, so the screen stays with the server's reason.
        m_refused = result->objectForKey("status") && RowValue::text(result, "status") != "1";
        // The server's text lives until the end of this statement, so the pointer is valid
        // throughout the call to alert.
        alert(m_refused ? RowValue::text(result, "msg").c_str() : "フレンド登録を解除しました");
    } else if (result && m_requestKind == FriendController::kFavorite) {
        const std::string msg = RowValue::text(result, "msg");
        if (RowValue::text(result, "status") == "1") {
            Object* flag = result->objectForKey("favorite_flg");
            // The new state is taken from the server's flag and not from the button that was
            // pressed.
            m_favorite_ = flag && RowValue::boolOf(result, "favorite_flg");
            if (Dictionary* row = selectedFriend()) {
                // The record is updated as well, because it is read again whenever the friend is
                // needed and would otherwise still carry the old flag.
                if (flag) row->setObject(flag, "favorite_flg");
                m_controller->setSelectedItem(row, "friend");
            }
            showFavorite();
        }
        alert(msg.c_str());
    }
    // Gives up the reference that came with the reply, whatever its type or kind.
    if (reply) reply->release();
}

// After a favourite change or a refused removal the card stays and takes long presses again.
// m_refused is cleared so that it cannot affect a later removal. After a removal that went
// through, neither condition holds and the layer is popped, as the friend no longer exists.
void FriendDetaileLayer::alertDoneCallback() {
    if (m_requestKind == FriendController::kFavorite || m_refused) {
        m_refused = false;
        setLongPressEnabled(true);
        return;
    }
    popLayer(true, true);
}

}  // namespace N_UI
