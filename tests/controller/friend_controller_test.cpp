// The friend controller: its requests, the replies mirrored into the three friend tables, the
// detail records and the error dialogs routed by the requesting screen's exact class.
#include <gtest/gtest.h>

#include <functional>

#include "UI/MyPage/MyPage.h"
#include "UI/Other/Friend/FriendApplyPendingLayer.h"
#include "UI/Other/Friend/FriendDetaileLayer.h"
#include "UI/Other/Friend/FriendListLayer.h"
#include "UI/Other/Friend/FriendScene.h"
#include "UI/Other/Friend/FriendSearchLayer.h"
#include "UI/Other/Friend/FriendSearchResultLayer.h"
#include "UI/Quest/FriendAppli.h"
#include "controller/AccountFixture.h"
#include "controller/FriendController.h"
#include "engine/base/String.h"
#include "model/Friend.h"
#include "model/FriendApproval.h"
#include "model/FriendRequest.h"
#include "model/ModelContainer.h"
#include "model/Player.h"
#include "model/RowValue.h"
#include "model/User.h"
#include "services/GameUtil.h"

namespace accounttest {
namespace {

// Wraps plain text in an engine::String. It serves for user ids and equally for other dictionary
// values.
engine::String* id(const char* text) { return engine::String::create(text); }

// The tests send through friends, record results on screen, and compare three views: the delivered
// dictionary, the models' lists and the stored rows.
class FriendControllerTest : public AccountTest {
protected:
    void SetUp() override {
        AccountTest::SetUp();
        // Unit 10 has abilities, a skill and a leader skill, unit 11 has none of them. Abilities
        // 7, 12 and 34 each lead to one effect row, so the buffs worked out for ids 12, 34 and 7
        // have something to act on. The differing attack speeds, 1.5 and 2, tell the two units
        // apart.
        sql("INSERT INTO m_unit (unit_id, unit_type, name, description, rarity, race_id, cost, atk, hp, atk_max, "
            "hp_max, max_level, atk_spd, ability_1, ability_2, ability_3, skill_name, skill_description, "
            "leader_skill_id, growth_type_id) VALUES "
            "(10, 1, 'ソード', '剣士', 3, 2, 5, 100, 300, 200, 600, 50, 1.5, 21, 22, 23, 'スラッシュ', '斬る', 1, 1), "
            "(11, 2, 'ボウ', '弓', 2, 4, 3, 80, 200, 160, 400, 40, 2, 0, 0, 0, '', '', 0, 1);"
            "INSERT INTO m_unit_leader_skill (leader_skill_id, name, description) VALUES (1, 'リーダー', '攻撃UP');"
            "INSERT INTO m_unit_ability (ability_id, name, trigger_type, effect_ids) VALUES "
            "(7, '力', 5, '70'), (12, '守り', 5, '71'), (34, '速さ', 5, '72');"
            "INSERT INTO m_unit_ability_effect (ability_effect_id, ability_type, force) VALUES "
            "(70, 9, 0.1), (71, 14, 0.2), (72, 8, 0.5);");
        friends = keep(new FriendController());
        friends->release();
    }
    // Sends through op and waits for its one result.
    engine::Dictionary* ask(const std::function<bool()>& op) {
        // Results pile up over a test, so the new one is recognised by the count from before the
        // call. The wait wants exactly one more, and last() is then the answer to this request.
        const size_t before = screen->results.size();
        EXPECT_TRUE(op());
        EXPECT_TRUE(waitFor([&] { return screen->results.size() == before + 1; }));
        return screen->last();
    }
    // Reads through the model's list, as opposed to storedFriend, which queries the table; a test
    // can so check either side of the mirroring.
    static engine::Dictionary* friendRow(const char* userId) {
        return Friend::getInstance()->getList()->objectForKeyAndValue("friend_user_id", userId, true);
    }
    static engine::Dictionary* storedFriend(const char* userId) {
        return RowValue::first(
            Friend::getInstance()->queryWhere("u_friend", "friend_user_id = ?", {SqlValue(userId)}));
    }
    FriendController* friends = nullptr;
};

TEST_F(FriendControllerTest, EveryRequestGoesOutWithItsFuncParamsAndKind) {
    // No reply is set for the functions here; the test looks at what goes out and needs each
    // request to end in one result.
    startServer();
    using Op = std::function<bool(FriendController*)>;
    // The lambdas in the table capture these two by reference, so both must live until the loop
    // below has run.
    auto* s = screen;
    auto cb = Recorder::selector();
    // One row for each public request. A kind is not unique: cancelling one and cancelling all
    // share 5, rejecting one and all share 6, and both favourite calls share 9, so the func name
    // and the parameters are what set them apart.
    struct Case {
        const char* func;
        int kind;
        Op op;
        std::vector<std::pair<const char*, const char*>> params;  // empty: no "params"
    } cases[] = {
        {"friend/friend_list", 0, [&](FriendController* c) { return c->getFriendList(s, cb); }, {}},
        {"friend/search", 1, [&](FriendController* c) { return c->searchUser(s, cb, id("77")); }, {{"user_id", "77"}}},
        {"friend/request", 2, [&](FriendController* c) { return c->setFriendRequest(s, cb, id("77")); },
         {{"user_id", "77"}}},
        {"friend/friend_request_list", 3, [&](FriendController* c) { return c->getFriendRequestList(s, cb); }, {}},
        {"friend/friend_approval_list", 4, [&](FriendController* c) { return c->getFriendApprovalList(s, cb); }, {}},
        {"friend/cancel", 5, [&](FriendController* c) { return c->cancelFriendRequest(s, cb, id("77")); },
         {{"user_id", "77"}}},
        {"friend/cancel_all", 5, [&](FriendController* c) { return c->cancelFriendRequestAll(s, cb); }, {}},
        {"friend/reject", 6, [&](FriendController* c) { return c->rejectFriendApproval(s, cb, id("77")); },
         {{"user_id", "77"}}},
        {"friend/reject_all", 6, [&](FriendController* c) { return c->rejectFriendApprovalAll(s, cb); }, {}},
        {"friend/friend_approval", 7, [&](FriendController* c) { return c->setFriendApproval(s, cb, id("77")); },
         {{"user_id", "77"}}},
        {"friend/friend_remove", 8, [&](FriendController* c) { return c->removeFriend(s, cb, id("77")); },
         {{"user_id", "77"}, {"request", "0"}}},
        {"friend/favorite", 9, [&](FriendController* c) { return c->setFavoriteState(s, cb, id("77")); },
         {{"user_id", "77"}, {"favorite", "1"}}},
        {"friend/favorite", 9, [&](FriendController* c) { return c->unFavoriteState(s, cb, id("77")); },
         {{"user_id", "77"}, {"favorite", "0"}}},
    };
    // Counts the requests already seen for a func. "friend/favorite" comes twice, so its first row
    // reads sent body 0 and its second reads body 1; a fixed 0 would check the first body twice.
    std::map<std::string, size_t> seen;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.func);
        const size_t before = screen->results.size();
        ASSERT_TRUE(c.op(friends));
        // Kind and tag belong to the controller's latest request, so they are read before the next
        // operation replaces them.
        EXPECT_EQ(c.kind, friends->getRequestKind());
        EXPECT_EQ("fcFriendCompleteTag_" + std::to_string(c.kind), friends->getTag());
        EXPECT_EQ("fcFriendNotification", friends->getNotificationName());
        ASSERT_TRUE(waitFor([&] { return screen->results.size() == before + 1; }));
        engine::Dictionary* body = sent(c.func, seen[c.func]++);
        ASSERT_NE(nullptr, body);
        engine::Dictionary* params = dict(body, "params");
        if (c.params.empty()) {
            // A request without parameters must leave out the "params" key altogether, not send an
            // empty dictionary.
            EXPECT_EQ(nullptr, body->objectForKey("params"));
            continue;
        }
        ASSERT_NE(nullptr, params);
        // The count is compared as well as the values, so an extra parameter fails the test too.
        EXPECT_EQ(c.params.size(), params->count());
        for (const auto& p : c.params) EXPECT_EQ(p.second, text(params, p.first)) << p.first;
    }
}

TEST_F(FriendControllerTest, StartUpLoadDeliversAnEmptyDictionaryAtOnceAndEmptiesTheTables) {
    // Each of the three friend tables gets something to lose, so the empty results below show a
    // real clearing.
    sql("INSERT INTO u_friend (friend_user_id, unit_id) VALUES ('9', '10');"
        "INSERT INTO u_friend_request (friend_user_id, unit_id) VALUES ('8', '10');"
        "INSERT INTO u_friend_approval_info (key, approval_count) VALUES (1, '4');");
    ASSERT_TRUE(friends->load(screen, Recorder::selector()));
    // There is no wait: the result has to arrive inside the call to load.
    ASSERT_EQ(1u, screen->results.size()) << "before load returns";
    EXPECT_EQ(0u, screen->last()->count());
    EXPECT_EQ(0u, Friend::getInstance()->getList()->count());
    EXPECT_EQ(0u, FriendRequest::getInstance()->getList()->count());
    EXPECT_EQ(nullptr, FriendApproval::getInstance()->getProperty("approval_count"));
    // This test does not start the server, and the pointer must still be null after load.
    EXPECT_EQ(nullptr, m_server) << "nothing sent";
}

TEST_F(FriendControllerTest, FriendListIsMirroredWithBuffedValues) {
    // The expected texts below depend on this reply: friend 201 has accessories and abilities,
    // friend 202 has neither.
    serve("friend/friend_list", "friend_list.json");
    engine::Dictionary* result = ask([&] { return friends->getFriendList(screen, Recorder::selector()); });
    EXPECT_EQ("2", text(result, "friend_num"));
    EXPECT_EQ("50", text(result, "friend_max"));
    EXPECT_EQ("friend_list", text(result, "tag"));
    EXPECT_EQ(3u, result->count()) << "flat, no envelope";

    engine::Dictionary* first = friendRow("201");
    ASSERT_NE(nullptr, first);
    EXPECT_EQ("アキ", text(first, "user_name"));
    // The expected values are worked out by the same helper from unit 10, level 5 and the three
    // ids, accessories 12 and 34 first and ability 7 last. The test thus pins which inputs the
    // controller passes on, not the arithmetic of the buffs.
    engine::Dictionary* buffed = GameUtil::buffedUnitStatus("10", "5", {"12", "34", "7"});
    EXPECT_EQ(text(buffed, "atk"), text(first, "buffed_atk"));
    EXPECT_EQ(text(buffed, "hp"), text(first, "buffed_hp"));
    EXPECT_NE("555", text(first, "buffed_atk")) << "computed, not the row's own attack";
    // The attack speed is read from the table, so this also shows that the computed values were
    // saved.
    EXPECT_EQ(text(buffed, "atk_spd"), text(storedFriend("201"), "buffed_atk_spd"));

    engine::Dictionary* plain = friendRow("202");
    ASSERT_NE(nullptr, plain);
    // With no buff ids the row's own attack and hp, 321 and 654, are taken over unchanged.
    EXPECT_EQ("321", text(plain, "buffed_atk")) << "no ids: its own values";
    EXPECT_EQ("654", text(plain, "buffed_hp"));
    // The 2 is the attack speed seeded for unit 11; unit 10 would have given 1.5.
    EXPECT_EQ("2", text(storedFriend("202"), "buffed_atk_spd")) << "the master's attack speed";

    // The same function now gets an empty reply. The two friends stored above must go, since a
    // list answer replaces the table's rows.
    serve("friend/friend_list", "friend_list_empty.json");
    result = ask([&] { return friends->getFriendList(screen, Recorder::selector()); });
    EXPECT_EQ("0", text(result, "friend_num"));
    EXPECT_EQ(0u, Friend::getInstance()->getList()->count()) << "emptied; the list is not read";
}

// Both functions are static, so this test needs no server and no request.
TEST_F(FriendControllerTest, BuffIdsAreTheAccessoriesThenTheNonZeroAbilities) {
    struct Case {
        const char* accessories;
        const char* a1;
        const char* a2;
        const char* a3;
        // In the first case "12,,34" gives 12 and 34 with the blank piece dropped, then abilities
        // 0, 7, 0 add just 7. A "0" stands for an empty ability place and must not turn into an
        // id.
        std::vector<std::string> ids;
    } cases[] = {
        {"12,,34", "0", "7", "0", {"12", "34", "7"}},
        {"", "0", "0", "0", {}},
        {"5,", "1", "0", "3", {"5", "1", "3"}},
    };
    for (const Case& c : cases) {
        engine::Dictionary* row = engine::Dictionary::create();
        row->setObject(id(c.accessories), "accessory_id");
        row->setObject(id(c.a1), "ability_1");
        row->setObject(id(c.a2), "ability_2");
        row->setObject(id(c.a3), "ability_3");
        EXPECT_EQ(c.ids, FriendController::buffAbilityIds(row)) << c.accessories;
    }
    using V = std::vector<std::string>;
    // Empty pieces vanish wherever they are: at the end, at the start, between two separators, and
    // when the whole text is empty.
    EXPECT_EQ((V{"a", "b"}), FriendController::splitString("a,b,", ","));
    EXPECT_EQ((V{}), FriendController::splitString("", ","));
    EXPECT_EQ((V{"abc"}), FriendController::splitString("abc", ","));
    EXPECT_EQ((V{"a", "b"}), FriendController::splitString(",,a,,b", ","));
}

TEST_F(FriendControllerTest, SearchCompletesTheLeaderUnitFromTheMaster) {
    serve("friend/search", "friend_search.json");
    engine::Dictionary* result = ask([&] { return friends->searchUser(screen, Recorder::selector(), id("301")); });
    EXPECT_EQ("301", text(dict(result, "user"), "user_id")) << "a JSON number reads as its text";
    engine::Dictionary* leader = dict(result, "leader_unit");
    ASSERT_NE(nullptr, leader);
    // The reply's leader unit lacks a nickname, so the name of unit 10 from m_unit fills in; the
    // skill and leader skill texts come from the seeded master rows as well.
    EXPECT_EQ("ソード", text(leader, "unit_nickname")) << "no nickname: the master's name";
    EXPECT_EQ("3", text(leader, "rarity"));
    EXPECT_EQ("斬る", text(leader, "skill_effect"));
    EXPECT_EQ("リーダー", text(leader, "leader_skill_name"));
    EXPECT_EQ("攻撃UP", text(leader, "leader_skill_effect"));
    // Two sets of abilities meet in one dictionary. The owner's go under the collection_ability
    // names, here 1, while ability_1 holds 21 from unit 10. Mixing up the names would let one set
    // overwrite the other.
    EXPECT_EQ("1", text(leader, "collection_ability_1")) << "the owner's abilities, copied from the user";
    EXPECT_EQ("1", text(leader, "collection_ability_3"));
    EXPECT_EQ("21", text(leader, "ability_1")) << "then the unit's own from the master";
    EXPECT_EQ("12", text(leader, "accessory_id"));
    EXPECT_EQ("1", text(leader, "favorite_flg"));
    EXPECT_EQ("3", text(result, "friend_num"));
    EXPECT_EQ("false", text(result, "is_friend"));

    // This unit has no master row. The result must still hold a leader unit with usable defaults:
    // rarity 1, cost 0, no leader skill name and "なし" as its effect.
    serve("friend/search", "friend_search_unknown_unit.json");
    leader = dict(ask([&] { return friends->searchUser(screen, Recorder::selector(), id("302")); }), "leader_unit");
    ASSERT_NE(nullptr, leader);
    EXPECT_EQ("なぞ", text(leader, "unit_nickname"));
    EXPECT_EQ("1", text(leader, "rarity")) << "the nearby rows' defaults";
    EXPECT_EQ("0", text(leader, "cost"));
    EXPECT_EQ("", text(leader, "leader_skill_name"));
    EXPECT_EQ("なし", text(leader, "leader_skill_effect"));

    serve("friend/search", "friend_search_nobody.json");
    result = ask([&] { return friends->searchUser(screen, Recorder::selector(), id("0")); });
    // When nobody is found there is no leader unit and no friend count, so a screen has to look at
    // the user's id of "0" before reading further.
    EXPECT_EQ(1u, result->count()) << "user only";
    EXPECT_EQ("0", text(dict(result, "user"), "user_id"));
}

// Each list request fills its own table, and the count from the reply is delivered beside it.
TEST_F(FriendControllerTest, RequestListsFillTheirTablesAndCounts) {
    serve("friend/friend_request_list", "friend_request_list.json");
    engine::Dictionary* result = ask([&] { return friends->getFriendRequestList(screen, Recorder::selector()); });
    EXPECT_EQ("1", text(result, "request_count"));
    EXPECT_EQ(3u, result->count());
    EXPECT_EQ(1u, FriendRequest::getInstance()->getList()->count());

    serve("friend/friend_approval_list", "friend_approval_list.json");
    result = ask([&] { return friends->getFriendApprovalList(screen, Recorder::selector()); });
    EXPECT_EQ("2", text(result, "approval_count"));
    EXPECT_EQ(2u, FriendApproval::getInstance()->getList()->count());
    // The count is also kept as a property of the model, apart from the number of rows in its
    // list.
    EXPECT_EQ("2", RowValue::textOf(FriendApproval::getInstance()->getProperty("approval_count")));

    serve("friend/friend_approval_list", "friend_approval_list_empty.json");
    ask([&] { return friends->getFriendApprovalList(screen, Recorder::selector()); });
    EXPECT_EQ(0u, FriendApproval::getInstance()->getList()->count());
    // After an empty reply the count is written as "0" in the info row with key 1. That differs
    // from the start-up load, after which the property is null.
    engine::Dictionary* stored = RowValue::first(FriendApproval::getInstance()->query("u_friend_approval_info", "key = 1"));
    EXPECT_EQ("0", text(stored, "approval_count")) << "stored";
}

TEST_F(FriendControllerTest, ChangesRemoveRowsCountNewFriendsAndMarkFavourites) {
    // The three lists are loaded first because the changes below act on stored rows: one sent
    // request, two approvals and the friends 201 and 202.
    serve("friend/friend_request_list", "friend_request_list.json");
    serve("friend/friend_approval_list", "friend_approval_list.json");
    serve("friend/friend_list", "friend_list.json");
    ask([&] { return friends->getFriendRequestList(screen, Recorder::selector()); });
    ask([&] { return friends->getFriendApprovalList(screen, Recorder::selector()); });
    ask([&] { return friends->getFriendList(screen, Recorder::selector()); });

    serve("friend/cancel_all", "friend_cancel_all.json");
    // The result for cancelling all carries a type but neither a user id nor a message, and the
    // missing values must stay missing instead of turning into empty strings. With no id to go by,
    // the stored request remains.
    engine::Dictionary* result = ask([&] { return friends->cancelFriendRequestAll(screen, Recorder::selector()); });
    EXPECT_EQ(1u, FriendRequest::getInstance()->getList()->count()) << "cancel-all changes no row";
    EXPECT_FALSE(result->objectForKey("friend_user_id"));
    EXPECT_FALSE(result->objectForKey("msg"));
    EXPECT_EQ("1", text(result, "type"));
    serve("friend/cancel", "friend_cancel.json");
    result = ask([&] { return friends->cancelFriendRequest(screen, Recorder::selector(), id("401")); });
    // Cancelling a single request names user 401, so that row is the one removed and the table is
    // now empty.
    EXPECT_EQ(0u, FriendRequest::getInstance()->getList()->count());
    EXPECT_EQ("取り消しました", text(result, "msg"));

    serve("friend/reject", "friend_reject.json");
    result = ask([&] { return friends->rejectFriendApproval(screen, Recorder::selector(), id("502")); });
    // Of the two waiting approvals 502 goes and 501 stays, ready for the approval below.
    EXPECT_EQ(1u, FriendApproval::getInstance()->getList()->count());
    EXPECT_EQ("502", text(result, "friend_user_id"));

    serve("friend/friend_approval", "friend_approval.json");
    // The counter does not exist before the first approval, so counting up has to cope with a null
    // property.
    EXPECT_EQ(nullptr, Friend::getInstance()->getProperty("friend_new_count"));
    result = ask([&] { return friends->setFriendApproval(screen, Recorder::selector(), id("501")); });
    EXPECT_EQ(7u, result->count());
    EXPECT_EQ(0u, FriendApproval::getInstance()->getList()->count());
    // User 501 is approved a second time although its row is already gone. The counter still goes
    // from 1 to 2: it follows the status in the reply and not the rows removed.
    ask([&] { return friends->setFriendApproval(screen, Recorder::selector(), id("501")); });
    EXPECT_EQ("2", RowValue::textOf(Friend::getInstance()->getProperty("friend_new_count")));
    // A reply can be "OK" as a whole and still carry status 0. That must not count as a new
    // friend, so the counter stays at 2.
    serveJson("friend/friend_approval", R"({"result":"OK","data":{"status":"0","friend_user_id":"9"}})");
    ask([&] { return friends->setFriendApproval(screen, Recorder::selector(), id("9")); });
    EXPECT_EQ("2", RowValue::textOf(Friend::getInstance()->getProperty("friend_new_count"))) << "status not 1";

    serve("friend/favorite", "friend_favorite.json");
    // The favourite mark of 1 came with the friend list, so the 0 after the request is a real
    // change.
    EXPECT_EQ("1", text(friendRow("202"), "favorite_flg"));
    result = ask([&] { return friends->unFavoriteState(screen, Recorder::selector(), id("202")); });
    EXPECT_EQ("0", text(friendRow("202"), "favorite_flg"));
    // Just the mark may change. The 654 was worked out when the list was mirrored, and replacing
    // the row by the shorter reply would lose it.
    EXPECT_EQ("654", text(friendRow("202"), "buffed_hp")) << "the rest of the stored row kept";
    EXPECT_EQ("true", text(result, "is_friend"));

    serve("friend/friend_remove", "friend_remove.json");
    ask([&] { return friends->removeFriend(screen, Recorder::selector(), id("201")); });
    EXPECT_EQ(nullptr, friendRow("201"));
    // Removing 201 must leave the neighbouring friend in place.
    EXPECT_NE(nullptr, friendRow("202"));
}

TEST_F(FriendControllerTest, SelectedItemsByKey) {
    engine::Dictionary* found = engine::Dictionary::create();
    engine::Dictionary* row = engine::Dictionary::create();
    // The controller remembers the chosen row by key, but "friend" and "search" share a slot:
    // after the second call both keys give found and row is no longer reachable. "request" has a
    // slot of its own.
    friends->setSelectedItem(row, "friend");
    EXPECT_EQ(row, friends->getSelectedItem("friend"));
    friends->setSelectedItem(found, "search");
    EXPECT_EQ(found, friends->getSelectedItem("friend")) << "one slot for both";
    // A key whose slot was not filled gives null.
    EXPECT_EQ(nullptr, friends->getSelectedItem("approval"));
    engine::Dictionary* sentOne = engine::Dictionary::create();
    friends->setSelectedItem(sentOne, "request");
    EXPECT_EQ(sentOne, friends->getSelectedItem("request"));
    EXPECT_EQ(found, friends->getSelectedItem("search"));
    // The call without a key reads yet another place, which the keyed setters above leave
    // untouched.
    EXPECT_EQ(nullptr, friends->getSelectedItem()) << "the keyless form keeps the default";
}

TEST_F(FriendControllerTest, FriendCodesShowTheirDialogAndLeadByTheScreensClass) {
    // The player's level is 1, so the level table needs a row for 1 before Player's parameters are
    // set.
    sql("INSERT INTO m_user_levelup_param (level, exp, stamina, battle_cost_rate) VALUES (1, 0, 20, 1);");
    User* user = User::getInstance();
    // The id given here comes back in the first case below, where the search layer shows 1234567
    // grouped as 1,234,567.
    engine::Dictionary* base = engine::Dictionary::create();
    for (auto kv : {std::make_pair("user_id", "1234567"), std::make_pair("level", "1"), std::make_pair("exp", "0")})
        base->setObject(id(kv.second), kv.first);
    user->setUserBase(base);
    // The instance is dropped once the base is set, so the local user pointer must not be used
    // from here on.
    User::destroyInstance();
    Player::setup();
    Player::get()->setParams();
    N_UI::BaseScene* host = enterHost();
    ASSERT_NE(nullptr, host);

    // Every case sends the same request and varies two things, the code in the reply and the class
    // of the requesting layer. The title and text follow the code, while the step after the button
    // depends on the layer too: FriendApplyPendingLayer stays for 190602 but gives way to MyPage
    // for 191002.
    struct Case {
        const char* code;
        // A function and not a finished layer, so that each layer is made inside the loop, after
        // the host has been reset for its case.
        std::function<N_UI::DataLayer*()> make;
        const char* title;
        const char* text;
        // Runs after the dialog's button was pressed and gets the requester, which may have left
        // the screen by then.
        std::function<void(N_UI::DataLayer*)> after;
    } cases[] = {
        {"190202", [] { return N_UI::FriendSearchLayer::create(); }, "", "自分のIDは検索できません",
         [](N_UI::DataLayer* s) {
             // The static_cast is sound because make in the same row creates exactly this class.
             EXPECT_EQ("1,234,567", static_cast<N_UI::FriendSearchLayer*>(s)->getIdText()) << "the own id again";
         }},
        {"190203",
         [] {
             auto* r = N_UI::FriendSearchResultLayer::create();
             // Long press is switched off beforehand, so finding it on again after the dialog
             // shows that the handling of 190203 did it.
             r->setLongPressEnabled(false);
             return r;
         },
         "", "存在しないIDです\n再度入力してください",
         [](N_UI::DataLayer* s) { EXPECT_TRUE(static_cast<N_UI::FriendSearchResultLayer*>(s)->isLongPressEnabled()); }},
        {"190604", [] { return N_UI::FriendSearchResultLayer::create(); }, "申請できません",
         "フレンド数がいっぱいのため\n申請できませんでした",
         [this](N_UI::DataLayer* s) { EXPECT_NE(s, topLayer()) << "the search result is closed"; }},
        {"190603", [] { return N_UI::FriendAppli::create(); }, "申請できません", "既にフレンド登録済みです",
         [this](N_UI::DataLayer* s) {
             // Being friends already is no reason to stop: the layer counts the step as completed
             // and the flow moves on.
             EXPECT_EQ(1, static_cast<N_UI::FriendAppli*>(s)->getCompletedCount()) << "the flow goes on";
             // The move to the next screen takes several frames, and they are run here so that it
             // is over before the next case resets the host.
             frames(30);  // to the quest map
         }},
        {"190602", [] { return N_UI::FriendApplyPendingLayer::create(); }, "承認できません",
         "相手のフレンド数が上限に達しているため\n承認することは出来ません",
         [this](N_UI::DataLayer* s) { EXPECT_EQ(s, topLayer()) << "stays as it was"; }},
        {"191105", [] { return N_UI::FriendListLayer::create(); }, "フレンド一覧更新", "フレンド一覧が更新されています",
         [this](N_UI::DataLayer*) { EXPECT_NE(nullptr, dynamic_cast<N_UI::FriendScene*>(topLayer())); }},
        {"191002", [] { return N_UI::FriendApplyPendingLayer::create(); }, "フレンド申請中一覧更新",
         "フレンド申請中一覧が更新されています",
         [this](N_UI::DataLayer*) { EXPECT_NE(nullptr, dynamic_cast<N_UI::MyPage*>(topLayer())); }},
        {"190902", [] { return N_UI::FriendSearchLayer::create(); }, "フレンド申請中一覧更新",
         "フレンド申請中一覧が更新されています",
         [this](N_UI::DataLayer*) { EXPECT_NE(nullptr, dynamic_cast<N_UI::FriendScene*>(topLayer())); }},
        {"190999", [] { return N_UI::FriendDetaileLayer::create(); }, "エラーが発生しました(190999)",
         "しばらく時間を置いてから再度お試し下さい。\n\nお問い合わせの際はコードをご連絡くださいますようお願い致します",
         [this](N_UI::DataLayer*) { EXPECT_NE(nullptr, dynamic_cast<N_UI::FriendScene*>(topLayer())); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Each case starts over from a fresh MyPage, so layers that the case before opened or left
        // behind cannot satisfy the checks on the top layer.
        ASSERT_TRUE(host->replaceAllLayers(N_UI::loadCCB2(N_UI::MyPage::kLoaderInfo), true, true));
        topLayer();
        // Some cases close the requester, yet after() and getLoading() still read it, so it has to
        // be held past its time on the screen.
        N_UI::DataLayer* requester = keep(c.make());
        pushScreen(requester);
        // The raw strings end just before and start just after the code's value, so the body reads
        // as "code":"190202" with the quotes in place.
        serveJson("friend/request", std::string(R"({"result":"ERROR","code":")") + c.code + R"(","reason":"x"})");
        // Loading is started by hand, because the check after the press would prove nothing if the
        // layer had not been loading.
        requester->startLoadingAnime(false);
        ASSERT_TRUE(friends->setFriendRequest(requester, Recorder::selector(), id("88")));
        // An error shows as a dialog, so the wait is for that and not for a recorded result.
        ASSERT_TRUE(waitFor([&] { return topDialog() != nullptr; }));
        EXPECT_EQ(c.title, titleOf(topDialog()));
        EXPECT_EQ(c.text, commentOf(topDialog()));
        press(topDialog());
        EXPECT_FALSE(requester->getLoading()) << "loading ended";
        c.after(requester);
        // Two more frames let the closed dialog go, and the last check then makes sure that no
        // second one follows it.
        frames(2);
        EXPECT_EQ(nullptr, topDialog());
    }
}

}  // namespace
}  // namespace accounttest
