/*
 * Sends the friend requests to the server and turns each reply into model changes and a flat
 * result dictionary for the screen that asked. The public request methods go through send or
 * sendForUser, and their replies come back to onCompleted, which picks a parser by m_requestKind.
 * Because target, callback and kind are single fields, a second request must not start before the
 * first is answered. The parsers change the three shared models first and post afterwards, so the
 * screen finds the models up to date when it is called. Server errors with a friend-specific code
 * open a dialog instead, whose button handlers work on m_target.
 */
#include "controller/FriendController.h"

#include <cstdlib>
#include <typeinfo>

#include "UI/BaseScene.h"
#include "UI/LoaderInfo.h"
#include "UI/NetworkLayer.h"
#include "UI/Other/Friend/FriendApplyPendingLayer.h"
#include "UI/Other/Friend/FriendDetaileLayer.h"
#include "UI/Other/Friend/FriendListLayer.h"
#include "UI/Other/Friend/FriendScene.h"
#include "UI/Other/Friend/FriendSearchLayer.h"
#include "UI/Other/Friend/FriendSearchResultLayer.h"
#include "controller/ControllerReply.h"
#include "controller/ErrorDialog.h"
#include "engine/base/Log.h"
#include "model/Friend.h"
#include "model/FriendApproval.h"
#include "model/FriendRequest.h"
#include "model/RowValue.h"
#include "model/UnitMaster.h"
#include "services/GameUtil.h"
#include "services/HttpManager.h"
#include "services/HttpManagerResponse.h"

namespace {

// Compares the dynamic type, so a subclass of T does not match, unlike with dynamic_cast. The null
// test has to come first because typeid on a dereferenced null pointer throws. A match is what
// makes the static_casts further down valid.
template <class T>
bool isExactly(engine::Object* target) {
    return target && typeid(*target) == typeid(T);
}

// Limits what the target sees to the named keys, so a new key in a server reply reaches the
// screens only after it is added to the parser's list.
engine::Dictionary* pick(engine::Dictionary* from, std::initializer_list<const char*> keys) {
    engine::Dictionary* result = engine::Dictionary::create();
    for (const char* key : keys) ControllerReply::copyKey(from, result, key);
    return result;
}

// Columns that makeListForDetail writes over every unit. A key added here shows as empty text for
// an unknown unit unless masterDefault gets a case for it.
const char* const kMasterKeys[] = {"name",      "cost",      "rarity",     "unit_type",   "race_id",
                                   "description", "max_level", "skill_name", "skill_effect"};

// What a unit the unit master does not know shows: the defaults of the nearby rows.
const char* masterDefault(const char* key) {
    // Copied into a string because == on two char pointers would compare addresses, not text.
    const std::string k = key;
    if (k == "cost" || k == "race_id") return "0";
    if (k == "rarity") return "1";
    return "";
}

}  // namespace

FriendController::FriendController()
    : m_friend(Friend::getInstance()),
      m_friendRequest(FriendRequest::getInstance()),
      m_friendApproval(FriendApproval::getInstance()) {}

// One destroyInstance for each getInstance of the constructor, in the reverse order.
FriendController::~FriendController() {
    FriendApproval::destroyInstance();
    FriendRequest::destroyInstance();
    Friend::destroyInstance();
}

// ---- models ------------------------------------------------------------------------------------

bool FriendController::load(engine::Object* target, engine::SEL_CallFuncO callback) {
    // The models are emptied before the empty dictionary is posted, so the callback does not meet
    // rows of an earlier load.
    reset();
    return clearFriendList(target, callback);
}

void FriendController::reset() { removeAll(); }

void FriendController::removeAll() {
    m_friend->removeAll();
    m_friendRequest->removeAll();
    m_friendApproval->removeAll();
}

// Sends nothing to the server and, despite its name, removes no rows; load empties the models
// before calling it. The request fields are filled by hand because sendKind is not involved. They
// overwrite those of a request still waiting: a search reply arriving afterwards would be read by
// parseFriendList.
bool FriendController::clearFriendList(engine::Object* target, engine::SEL_CallFuncO callback) {
    m_target = target;
    m_targetCallback = callback;
    m_requestKind = kFriendList;
    m_notificationName = kNotificationName;
    postNotification(kNotificationName, engine::Dictionary::create());
    return true;
}

void FriendController::setSortKey(std::string column, bool descending) { m_friend->setSortKey(column, descending); }

void FriendController::setSelectedItem(engine::Object* item, std::string key) {
    if (key == "request") m_friendRequest->setSelectedItem(item);
    else if (key == "approval") m_friendApproval->setSelectedItem(item);
    else m_friend->setSelectedItem(item);
}

engine::Object* FriendController::getSelectedItem(std::string key) {
    if (key == "request") return m_friendRequest->getSelectedItem();
    if (key == "approval") return m_friendApproval->getSelectedItem();
    return m_friend->getSelectedItem();
}

// ---- requests ----------------------------------------------------------------------------------

bool FriendController::send(engine::Object* target, engine::SEL_CallFuncO callback, Kind kind, const char* func,
                            engine::Dictionary* params) {
    // Notification name, tag prefix and completion handler are the same for every friend request,
    // so the kind is what tells their replies apart.
    return sendKind(target, callback, kind, kNotificationName, callfuncO_selector(FriendController::onCompleted),
                    kTagPrefix, func, params);
}

bool FriendController::sendForUser(engine::Object* target, engine::SEL_CallFuncO callback, Kind kind,
                                   const char* func, engine::String* userId, const char* extraKey,
                                   const char* extraValue) {
    // A null user id is sent as empty text, so the parameter is present in every request of this
    // form. The extra value is read only together with an extra key; pass both or neither.
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(userId ? userId : ControllerReply::text(""), "user_id");
    if (extraKey) params->setObject(ControllerReply::text(extraValue), extraKey);
    return send(target, callback, kind, func, params);
}

bool FriendController::getFriendList(engine::Object* target, engine::SEL_CallFuncO callback) {
    return send(target, callback, kFriendList, "friend/friend_list", nullptr);
}

bool FriendController::searchUser(engine::Object* target, engine::SEL_CallFuncO callback, engine::String* userId) {
    return sendForUser(target, callback, kSearch, "friend/search", userId);
}

bool FriendController::setFriendRequest(engine::Object* target, engine::SEL_CallFuncO callback,
                                        engine::String* userId) {
    return sendForUser(target, callback, kSendRequest, "friend/request", userId);
}

bool FriendController::getFriendRequestList(engine::Object* target, engine::SEL_CallFuncO callback) {
    return send(target, callback, kRequestList, "friend/friend_request_list", nullptr);
}

bool FriendController::getFriendApprovalList(engine::Object* target, engine::SEL_CallFuncO callback) {
    return send(target, callback, kApprovalList, "friend/friend_approval_list", nullptr);
}

bool FriendController::cancelFriendRequest(engine::Object* target, engine::SEL_CallFuncO callback,
                                           engine::String* userId) {
    return sendForUser(target, callback, kCancel, "friend/cancel", userId);
}

// Shares kCancel with the single cancel, so both replies reach parseRequestCancel, which goes by
// the reply's "type".
bool FriendController::cancelFriendRequestAll(engine::Object* target, engine::SEL_CallFuncO callback) {
    return send(target, callback, kCancel, "friend/cancel_all", nullptr);
}

bool FriendController::rejectFriendApproval(engine::Object* target, engine::SEL_CallFuncO callback,
                                            engine::String* userId) {
    return sendForUser(target, callback, kReject, "friend/reject", userId);
}

// Shares kReject with the single reject in the same way; parseApprovalReject looks at "type".
bool FriendController::rejectFriendApprovalAll(engine::Object* target, engine::SEL_CallFuncO callback) {
    return send(target, callback, kReject, "friend/reject_all", nullptr);
}

bool FriendController::setFriendApproval(engine::Object* target, engine::SEL_CallFuncO callback,
                                         engine::String* userId) {
    return sendForUser(target, callback, kApprove, "friend/friend_approval", userId);
}

bool FriendController::removeFriend(engine::Object* target, engine::SEL_CallFuncO callback, engine::String* userId) {
    return sendForUser(target, callback, kRemove, "friend/friend_remove", userId, "request", "0");
}

// Setting and clearing the mark differ only in the "favorite" value sent. The local row is later
// changed from the flag in the reply, not from this value.
bool FriendController::setFavoriteState(engine::Object* target, engine::SEL_CallFuncO callback,
                                        engine::String* userId) {
    return sendForUser(target, callback, kFavorite, "friend/favorite", userId, "favorite", "1");
}

bool FriendController::unFavoriteState(engine::Object* target, engine::SEL_CallFuncO callback,
                                       engine::String* userId) {
    return sendForUser(target, callback, kFavorite, "friend/favorite", userId, "favorite", "0");
}

// ---- replies -----------------------------------------------------------------------------------

void FriendController::post(engine::Dictionary* result) { postNotification(kNotificationName, result); }

void FriendController::onCompleted(engine::Object* answer) {
    auto* response = dynamic_cast<HttpManagerResponse*>(answer);
    // Comes before the checks so that a failed answer releases the request too. The kind is still
    // needed after this call, as the switch below reads it.
    releaseRequest();
    // A failed answer leaves the models as they were; the target receives the error form in place
    // of a result.
    if (!response || !ControllerReply::isOK(response)) {
        post(ControllerReply::errorForm(response));
        return;
    }
    switch (m_requestKind) {
    case kFriendList: parseFriendList(response); break;
    case kSearch: parseUserSearch(response); break;
    case kSendRequest: parseRequestFriend(response); break;
    case kRequestList: parseRequestList(response); break;
    case kApprovalList: parseApprovalList(response); break;
    case kCancel: parseRequestCancel(response); break;
    case kReject: parseApprovalReject(response); break;
    case kApprove: parseFriendAdd(response); break;
    case kRemove: parseFriendRemove(response); break;
    case kFavorite: parseFriendFavorite(response); break;
    // A kind without a parser is answered as an error, so the target is not left waiting.
    default: post(ControllerReply::errorForm(response)); break;
    }
}

namespace {

// Missing or unusable data becomes an empty dictionary, so the parsers can look up keys without
// testing for null.
engine::Dictionary* replyData(HttpManagerResponse* response) {
    engine::Dictionary* data = ControllerReply::dataDictionary(ControllerReply::namedData(response));
    return data ? data : engine::Dictionary::create();
}

// A missing list becomes an empty array for the same reason. The data pointer itself must not be
// null, which replyData ensures.
engine::Array* listOf(engine::Dictionary* data) {
    auto* list = dynamic_cast<engine::Array*>(data->objectForKey("list"));
    return list ? list : engine::Array::create();
}

}  // namespace

void FriendController::parseFriendList(HttpManagerResponse* response) {
    engine::Dictionary* data = replyData(response);
    engine::Dictionary* result = pick(data, {"friend_num", "friend_max"});
    result->setObject(ControllerReply::text("friend_list"), "tag");
    // Emptied before the count is looked at, so a reply with "friend_num" 0 leaves no old friends
    // behind.
    m_friend->removeAll();
    if (RowValue::intOf(data, "friend_num") > 0) {
        engine::Array* list = listOf(data);
        // The buffed values are added while the rows are still plain dictionaries, before setList
        // takes them over. Entries that are not dictionaries are passed over here but remain in
        // the list.
        for (unsigned int i = 0; i < list->count(); ++i)
            if (auto* row = dynamic_cast<engine::Dictionary*>(list->objectAtIndex(i))) addBuffedValues(row);
        m_friend->setList(list);
    }
    engine::logDebug("FriendController: %d friends listed", RowValue::intOf(data, "friend_num"));
    post(result);
}

void FriendController::parseUserSearch(HttpManagerResponse* response) {
    engine::Dictionary* data = replyData(response);
    auto* user = dynamic_cast<engine::Dictionary*>(data->objectForKey("user"));
    engine::Dictionary* result = engine::Dictionary::create();
    if (user) result->setObject(user, "user");
    // User id "0" is treated like a missing user. The target then gets at most the "user" entry,
    // without leader unit or friend counts, and has to recognise a search without a hit by that.
    if (!user || ControllerReply::stringOf(user, "user_id") == "0") {
        post(result);
        return;
    }
    auto* leader = dynamic_cast<engine::Dictionary*>(data->objectForKey("leader_unit"));
    if (leader) {
        // The searched user's accessory and abilities are put on the leader unit before
        // makeListForDetail runs. That method takes the ability_1 to ability_3 it finds as the
        // owner's collection abilities and moves them to other keys, so copying them later would
        // overwrite the unit's own abilities.
        for (const char* key : {"accessory_id", "ability_1", "ability_2", "ability_3"})
            if (user->objectForKey(key)) leader->setObject(ControllerReply::textOf(user, key), key);
        // Wrapped in an array of one to use the same completion as a whole list of units. The
        // leader dictionary itself is changed by it.
        engine::Array* one = engine::Array::create();
        one->addObject(leader);
        engine::Array* detailed = makeListForDetail(one);
        if (detailed->count() > 0) result->setObject(detailed->objectAtIndex(0), "leader_unit");
    }
    for (const char* key : {"friend_num", "friend_max", "is_friend"}) ControllerReply::copyKey(data, result, key);
    post(result);
}

// Hands the whole data on and changes no model. The request just sent appears among the sent
// requests only after a later request list reply.
void FriendController::parseRequestFriend(HttpManagerResponse* response) { post(replyData(response)); }

void FriendController::parseRequestList(HttpManagerResponse* response) {
    engine::Dictionary* data = replyData(response);
    engine::Dictionary* result = pick(data, {"request_count", "friend_num", "friend_max"});
    // As with the friends, the old rows go first, so a count of 0 ends with an empty model.
    m_friendRequest->removeAll();
    if (RowValue::intOf(data, "request_count") > 0) m_friendRequest->setList(listOf(data));
    post(result);
}

void FriendController::parseApprovalList(HttpManagerResponse* response) {
    engine::Dictionary* data = replyData(response);
    engine::Dictionary* result = pick(data, {"approval_count", "friend_num", "friend_max"});
    m_friendApproval->removeAll();
    // The count is stored and saved even when it is 0 or absent from the reply, so an earlier
    // number does not outlast the rows it counted.
    m_friendApproval->setProperty("approval_count", ControllerReply::textOf(data, "approval_count", "0"));
    m_friendApproval->save();
    if (RowValue::intOf(data, "approval_count") > 0) m_friendApproval->setList(listOf(data));
    post(result);
}

void FriendController::parseRequestCancel(HttpManagerResponse* response) {
    engine::Dictionary* data = replyData(response);
    engine::Dictionary* result = engine::Dictionary::create();
    // Only type "0" names a single request whose row is removed. For other types no row is removed
    // here, and the target gets the status and type without a user id or message.
    if (ControllerReply::stringOf(data, "type") == "0") {
        m_friendRequest->removeItem("friend_user_id", ControllerReply::stringOf(data, "friend_user_id"));
        for (const char* key : {"friend_user_id", "msg"}) ControllerReply::copyKey(data, result, key);
    }
    for (const char* key : {"friend_max", "status", "type"}) ControllerReply::copyKey(data, result, key);
    post(result);
}

void FriendController::parseApprovalReject(HttpManagerResponse* response) {
    engine::Dictionary* data = replyData(response);
    engine::Dictionary* result = engine::Dictionary::create();
    // Same rule as for cancelling, applied to the received requests: a row goes only for type "0".
    if (ControllerReply::stringOf(data, "type") == "0") {
        m_friendApproval->removeItem("friend_user_id", ControllerReply::stringOf(data, "friend_user_id"));
        ControllerReply::copyKey(data, result, "friend_user_id");
    }
    for (const char* key : {"friend_num", "friend_max", "status", "type"}) ControllerReply::copyKey(data, result, key);
    post(result);
}

void FriendController::parseFriendAdd(HttpManagerResponse* response) {
    engine::Dictionary* data = replyData(response);
    // Any other status leaves the models alone, while the message and counts are still posted
    // below.
    if (ControllerReply::stringOf(data, "status") == "1") {
        const std::string id = ControllerReply::stringOf(data, "friend_user_id");
        // Two users may have asked each other, in which case the id has a row in both models, so
        // it is removed from both.
        m_friendApproval->removeItem("friend_user_id", id);
        m_friendRequest->removeItem("friend_user_id", id);
        // Counts friends added since the property was last set: 2 becomes 3. The new friend's own
        // row is not added here; it comes with the next friend list reply.
        const int count = RowValue::intOf(m_friend->getProperty("friend_new_count")) + 1;
        // Stored with the next save of the friend model.
        m_friend->setProperty("friend_new_count", ControllerReply::text(std::to_string(count)));
    }
    post(pick(data, {"status", "friend_user_id", "new_flg", "user", "msg", "friend_num", "friend_max"}));
}

void FriendController::parseFriendRemove(HttpManagerResponse* response) {
    engine::Dictionary* data = replyData(response);
    // The row is removed only once the server confirms with status "1", so a refused removal keeps
    // the friend in the list.
    if (ControllerReply::stringOf(data, "status") == "1")
        m_friend->removeItem("friend_user_id", ControllerReply::stringOf(data, "friend_user_id"));
    post(pick(data, {"status", "friend_user_id", "msg", "friend_max", "friend_num"}));
}

void FriendController::parseFriendFavorite(HttpManagerResponse* response) {
    engine::Dictionary* data = replyData(response);
    if (ControllerReply::stringOf(data, "status") == "1") {
        // The plain table row, without the joined master columns.
        engine::Dictionary* row = RowValue::first(m_friend->queryWhere(
            "u_friend", "friend_user_id = ?", {SqlValue(ControllerReply::stringOf(data, "friend_user_id"))}));
        // A friend without a local row has nothing to update; the reply is posted all the same.
        if (row) {
            // Only the flag changes and the whole row is given back. A row built from the reply
            // alone would lack the friend's other columns.
            row->setObject(ControllerReply::textOf(data, "favorite_flg"), "favorite_flg");
            m_friend->addItem(row);
        }
    }
    post(pick(data, {"status", "friend_user_id", "is_friend", "favorite_flg", "msg", "friend_max", "friend_num"}));
}

// ---- records -----------------------------------------------------------------------------------

std::vector<std::string> FriendController::splitString(const std::string& text, const std::string& delimiter) {
    std::vector<std::string> parts;
    // With no delimiter the text stays in one piece, and empty text gives no pieces at all.
    if (delimiter.empty()) {
        if (!text.empty()) parts.push_back(text);
        return parts;
    }
    // Only the first character of the delimiter cuts: ", " splits "a, b" into "a" and " b", with
    // the space kept.
    const char cut = delimiter[0];
    size_t start = 0;
    // For "12,,34" the pieces are found at 0 to 2 and 4 to 6; at 3 the next comma follows at once,
    // so nothing is added. When the text ends in a delimiter, start equals the size once, adds
    // nothing and the loop ends.
    while (start <= text.size()) {
        size_t end = text.find(cut, start);
        if (end == std::string::npos) end = text.size();
        if (end > start) parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

std::vector<std::string> FriendController::buffAbilityIds(engine::Dictionary* row) {
    // Accessory ids are taken as they stand; the test against 0 applies to the abilities alone. An
    // "accessory_id" of "7,8" with abilities 5, 0 and 9 gives "7", "8", "5", "9".
    std::vector<std::string> ids = splitString(ControllerReply::stringOf(row, "accessory_id"), ",");
    for (const char* key : {"ability_1", "ability_2", "ability_3"})
        if (RowValue::intOf(row, key) != 0) ids.push_back(ControllerReply::stringOf(row, key));
    return ids;
}

void FriendController::addBuffedValues(engine::Dictionary* row) {
    if (!row) return;
    // The row must still hold the owner's collection abilities under ability_1 to ability_3. After
    // makeListForDetail those keys hold the unit's own abilities, and the result would be a
    // different one.
    const std::vector<std::string> ids = buffAbilityIds(row);
    const std::string unitId = ControllerReply::stringOf(row, "unit_id");
    if (!ids.empty()) {
        engine::Dictionary* status =
            GameUtil::buffedUnitStatus(unitId, ControllerReply::stringOf(row, "unit_level"), ids);
        row->setObject(ControllerReply::textOf(status, "atk"), "buffed_atk");
        row->setObject(ControllerReply::textOf(status, "hp"), "buffed_hp");
        row->setObject(ControllerReply::textOf(status, "atk_spd"), "buffed_atk_spd");
        return;
    }
    // With nothing to buff, attack and hit points are the row's own values. Attack speed is taken
    // from the unit master instead.
    row->setObject(ControllerReply::textOf(row, "atk"), "buffed_atk");
    row->setObject(ControllerReply::textOf(row, "hp"), "buffed_hp");
    UnitMaster* masters = UnitMaster::getInstance();
    engine::Dictionary* master = masters->getUnitItem(unitId.c_str());
    row->setObject(ControllerReply::textOf(master, "atk_spd"), "buffed_atk_spd");
    UnitMaster::destroyInstance();
}

// Meant to run once for each unit dictionary. A second run would find the unit's own abilities
// under ability_1 to ability_3 and write them over the collection abilities saved by the first.
// Entries that are not dictionaries are dropped, so the result can be shorter than the input and
// its indexes need not match.
engine::Array* FriendController::makeListForDetail(engine::Array* units) {
    engine::Array* result = engine::Array::create();
    // Returns before the unit master is taken, so there is nothing to give back on this path.
    if (!units || units->count() == 0) return result;
    UnitMaster* masters = UnitMaster::getInstance();
    for (unsigned int i = 0; i < units->count(); ++i) {
        auto* unit = dynamic_cast<engine::Dictionary*>(units->objectAtIndex(i));
        if (!unit) continue;
        const std::string unitId = ControllerReply::stringOf(unit, "unit_id");
        engine::Dictionary* master = masters->getUnitItem(unitId.c_str());
        // A nickname given by the player is kept; only an empty one is replaced by the master's
        // name.
        if (ControllerReply::stringOf(unit, "unit_nickname").empty())
            unit->setObject(master ? ControllerReply::textOf(master, "name") : ControllerReply::text(""),
                            "unit_nickname");
        // Unlike the nickname, these keys are overwritten even when the unit already has a value.
        // An unknown unit ends up with cost "0", rarity "1" and an empty name.
        for (const char* key : kMasterKeys)
            unit->setObject(master ? ControllerReply::textOf(master, key) : ControllerReply::text(masterDefault(key)),
                            key);
        // The plain master row names the leader skill.
        engine::Dictionary* plain = master ? masters->getItem("unit_id", unitId) : nullptr;
        // The leader skill is reached in steps: unit id, plain row, its leader_skill_id, skill
        // row. If a step finds nothing, the name stays empty and the effect reads "なし", meaning
        // none.
        engine::Dictionary* leader =
            plain ? masters->getLeaderSkillData(ControllerReply::stringOf(plain, "leader_skill_id")) : nullptr;
        unit->setObject(ControllerReply::text(leader ? ControllerReply::stringOf(leader, "name") : ""),
                        "leader_skill_name");
        unit->setObject(ControllerReply::text(leader ? ControllerReply::stringOf(leader, "description") : "なし"),
                        "leader_skill_effect");
        // The owner's collection abilities are kept before the unit's own overwrite the keys.
        const char* const abilities[] = {"ability_1", "ability_2", "ability_3"};
        const char* const collection[] = {"collection_ability_1", "collection_ability_2", "collection_ability_3"};
        for (int k = 0; k < 3; ++k) {
            // With "31" under ability_1 and "12" in the master, collection_ability_1 becomes "31"
            // and ability_1 becomes "12". If the unit has no such key, the collection key is not
            // written.
            if (engine::Object* own = unit->objectForKey(abilities[k])) unit->setObject(own, collection[k]);
            unit->setObject(master ? ControllerReply::textOf(master, abilities[k]) : ControllerReply::text("0"),
                            abilities[k]);
        }
        // Rows that carry the mark as friend_favorite_flg get it under the shorter key as well;
        // other units keep the favorite_flg they have.
        if (engine::Object* favorite = unit->objectForKey("friend_favorite_flg")) unit->setObject(favorite, "favorite_flg");
        result->addObject(unit);
    }
    UnitMaster::destroyInstance();
    return result;
}

// ---- errors ------------------------------------------------------------------------------------

void FriendController::errorProc(HttpManagerResponse* answer) {
    // Without JSON there is no code to choose a dialog by, so the base class handles the answer.
    if (!answer || !answer->getJson()) {
        ControllerBase::errorProc(answer);
        return;
    }
    const engine::SEL_CallFuncI warn = callfuncI_selector(FriendController::warnDlgCallback);
    const engine::SEL_CallFuncI warnRequest = callfuncI_selector(FriendController::warnDlgRequestCallback);
    const engine::SEL_CallFuncI leave = callfuncI_selector(FriendController::sendErrDlgScene);
    // The code decides both the text and where its button leads: search codes go to warn, request
    // and approval codes to warnRequest, and codes for a list that has changed to leave. A new
    // code needs the handler that suits the screen it can occur on, since the handlers act by the
    // target's class.
    switch (ControllerReply::codeOf(answer)) {
    case 190202: ErrorDialog::show(nullptr, "自分のIDは検索できません", warn, this); return;
    case 190201:
    case 190203: ErrorDialog::show(nullptr, "存在しないIDです\n再度入力してください", warn, this); return;
    // Approval fails because the other user's friend list is full, whereas 190604 below tells the
    // player that a request failed because of a full friend list.
    case 190602:
        ErrorDialog::show("承認できません", "相手のフレンド数が上限に達しているため\n承認することは出来ません",
                          warnRequest, this);
        return;
    case 190603: ErrorDialog::show("申請できません", "既にフレンド登録済みです", warnRequest, this); return;
    case 190604:
        ErrorDialog::show("申請できません", "フレンド数がいっぱいのため\n申請できませんでした", warnRequest, this);
        return;
    // The list on the screen is out of date here, so the button leaves the screen instead of
    // returning to it.
    case 191105: ErrorDialog::show("フレンド一覧更新", "フレンド一覧が更新されています", leave, this); return;
    case 190902:
    case 191002:
        ErrorDialog::show("フレンド申請中一覧更新", "フレンド申請中一覧が更新されています", leave, this);
        return;
    default: ControllerBase::errorProc(answer); return;
    }
}

void FriendController::warnDlgCallback(int /*button*/) {
    // The loading animation is ended for every network layer, before the class is looked at. A
    // target of neither class below gets nothing more than that.
    if (auto* layer = dynamic_cast<N_UI::NetworkLayer*>(m_target)) layer->endLoadingAnime();
    if (isExactly<N_UI::FriendSearchLayer>(m_target))
        static_cast<N_UI::FriendSearchLayer*>(m_target)->alertDoneCallback(0);
    else if (isExactly<N_UI::FriendSearchResultLayer>(m_target))
        static_cast<N_UI::FriendSearchResultLayer*>(m_target)->alertNoneCallback();
}

void FriendController::warnDlgRequestCallback(int /*button*/) {
    auto* layer = dynamic_cast<N_UI::NetworkLayer*>(m_target);
    if (layer) layer->endLoadingAnime();
    // The search result screen gets alertDoneCallback here, but alertNoneCallback after a search
    // code. Network layers of other classes fall through to their general errorCallback.
    if (isExactly<N_UI::FriendSearchResultLayer>(m_target))
        static_cast<N_UI::FriendSearchResultLayer*>(m_target)->alertDoneCallback();
    else if (isExactly<N_UI::FriendApplyPendingLayer>(m_target))
        static_cast<N_UI::FriendApplyPendingLayer*>(m_target)->alertDoneCallback();
    else if (layer)
        layer->errorCallback(0);
}

void FriendController::sendErrDlgScene(int tag) {
    // These three screens go back to the friend menu; a null target or another class takes the
    // base route through sendErrDlgSceneMypage.
    if (!isExactly<N_UI::FriendListLayer>(m_target) && !isExactly<N_UI::FriendSearchLayer>(m_target) &&
        !isExactly<N_UI::FriendDetaileLayer>(m_target)) {
        sendErrDlgSceneMypage(tag);
        return;
    }
    // The cast relies on the class test above, so a class added there must derive from
    // NetworkLayer.
    static_cast<N_UI::NetworkLayer*>(m_target)->endLoadingAnime();
    N_UI::BaseScene* host = N_UI::BaseScene::get();
    if (!host) {
        engine::log("FriendController: no host scene to return to the friend menu");
        return;
    }
    // An open dialog is taken down before the layer is replaced, so it does not stay over the
    // friend menu.
    if (host->isShowDialog()) host->removeModalDlg();
    host->replaceLayer(N_UI::loadCCB2(N_UI::FriendScene::kLoaderInfo), true, true);
}
