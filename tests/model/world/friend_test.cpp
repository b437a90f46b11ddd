/*
 * Exercises the friend lists, the invitation messages and the helper list against a two-unit
 * master. The friend models store the rows they are given and return them joined with the unit and
 * leader skill masters, so the tests feed dictionaries in and read master names out. Some rows
 * have deliberate gaps, such as a unit id the master lacks, to pin down what an incomplete join
 * gives. Approving a request takes several calls: the test removes it from both request lists and
 * then adds the friend itself.
 */
#include "WorldFixture.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "model/Friend.h"
#include "model/FriendApproval.h"
#include "model/FriendInvite.h"
#include "model/FriendRequest.h"
#include "model/HelperListModel.h"

using engine::Array;
using engine::Dictionary;
using engine::String;

namespace {

class FriendTest : public WorldTest {
protected:
    void SetUp() override {
        // The base set-up must come first, since put writes through the dm it opens.
        WorldTest::SetUp();
        put("m_unit_leader_skill", {{{"leader_skill_id", "8"}, {"name", "鼓舞"}, {"description", "攻撃力アップ"}}});
        // Unit 100 has a master hp of 1 against the 900 that person() gives, so a test can tell
        // which side of the join a value came from. Unit 200 has no leader skill.
        put("m_unit", {{{"unit_id", "100"}, {"name", "剣士"}, {"cost", "5"}, {"rarity", "3"}, {"race_id", "1"},
                        {"skill_description", "斬る"}, {"leader_skill_id", "8"}, {"hp", "1"}},
                       {{"unit_id", "200"}, {"name", "魔導士"}, {"cost", "9"}, {"rarity", "5"}, {"race_id", "2"}}});
    }

    Dictionary* person(const std::string& id, const std::string& unit, const std::string& minutes,
                       const std::string& points) {
        return dict({{"friend_user_id", id}, {"user_name", "user" + id}, {"unit_id", unit}, {"unit_level", "30"},
                     {"profile_comment", "よろしく"}, {"minutes", minutes}, {"colosseum_point", points}, {"hp", "900"},
                     {"ability_1", "1"}});
    }
};

TEST_F(FriendTest, FriendListJoinsTheLeaderUnit) {
    Held<Friend> friends;
    Array* rows = Array::create();
    rows->addObject(person("1", "100", "30", "500"));
    rows->addObject(person("2", "200", "5", "1500"));
    rows->addObject(person("3", "999", "1", "0"));  // leader unit unknown to the master
    rows->addObject(person("4", "100", "120", "800"));
    rows->addObject(dict({{"friend_user_id", "5"}, {"user_name", "O'Neil"}, {"unit_id", "200"}, {"minutes", "60"},
                          {"colosseum_point", "10"}}));
    friends->setFriend(rows);
    EXPECT_EQ(dm->select_ar("SELECT * FROM u_friend")->count(), 5u) << "every row is stored";

    ModelContainer* list = friends->getList();
    ASSERT_EQ(list->count(), 5u);
    std::string key = "u_friend.minutes";
    // false sorts upwards: 5, 30, 60 and 120 minutes give friends 2, 1, 5 and 4. Compared as text,
    // 120 would come first.
    friends->setSortKey(key, false);
    std::vector<std::string> order;
    // The count covers all five stored rows, while the join gives no row for friend 3, so the last
    // index reads as <absent>.
    for (unsigned int i = 0; i < 5; ++i) order.push_back(text(list->objectAtIndex(i, true), "friend_user_id"));
    EXPECT_EQ(order, (std::vector<std::string>{"2", "1", "5", "4", "<absent>"}))
        << "most recently active first; the unknown unit's friend is not listed";

    Dictionary* first = dynamic_cast<Dictionary*>(list->objectAtIndex(0, true));
    EXPECT_EQ(text(first, "name"), "魔導士");
    EXPECT_EQ(text(first, "level"), "30");
    EXPECT_EQ(text(first, "hp"), "900") << "the friend's unit, not the master's";
    EXPECT_EQ(text(first, "comment"), "よろしく");
    EXPECT_EQ(text(first, "collection_ability_1"), "1");
    // A unit without a leader skill gives an empty text here, not a missing value.
    EXPECT_EQ(text(first, "leader_skill_name"), "");
    Dictionary* swordsman = dynamic_cast<Dictionary*>(list->objectAtIndex(1, true));
    EXPECT_EQ(text(swordsman, "leader_skill_name"), "鼓舞");
    EXPECT_EQ(text(swordsman, "skill_effect"), "斬る");
    EXPECT_EQ(text(swordsman, "unit_uid"), "<absent>");
    // The quote in the name has to survive both storing and reading back.
    EXPECT_EQ(text(list->objectAtIndex(2, true), "user_name"), "O'Neil");

    key = "colosseum_point";
    // true sorts downwards: 1500, 800, 500, 10. As text, 800 would beat 1500 and friend 2 would
    // not lead.
    ModelContainer* ranking = friends->getSortedList(key, true);
    EXPECT_EQ(text(ranking->objectAtIndex(0, true), "friend_user_id"), "2");
    EXPECT_EQ(text(ranking->objectAtIndex(3, true), "friend_user_id"), "5") << "points compared as numbers";

    // getItem wraps the row in a new dictionary, with the row itself under "data". The caller
    // holds the one reference and must release it.
    Dictionary* item = friends->getItem(0);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(text(item, "data-type"), "dictionary");
    EXPECT_EQ(text(item->objectForKey("data"), "friend_user_id"), "2");
    EXPECT_EQ(item->retainCount(), 1u);
    EXPECT_FALSE(item->isAutoreleased());
    item->release();

    friends->removeItem("friend_user_id", "2");
    // Friend 3 is still among these four, although the joined list leaves it out.
    EXPECT_EQ(friends->count(), 4u);
    EXPECT_EQ(friends->removeSql(), 0);
    EXPECT_EQ(friends->count(), 0u);
    EXPECT_EQ(friends->getItem(0), nullptr);
}

TEST_F(FriendTest, ApprovalMovesARequestToTheFriends) {
    {
        Held<FriendApproval> received;
        Held<FriendRequest> sent;
        Array* in = Array::create();
        in->addObject(person("7", "100", "1", "0"));
        in->addObject(person("8", "200", "2", "0"));
        received->setProperty("approval_count", String::create("2"));
        received->setList(in);
        Array* out = Array::create();
        out->addObject(person("7", "100", "1", "0"));
        sent->setList(out);
        // The request lists differ from the friend list in their columns: unit_uid reads "0" here
        // but is absent there, and comment is absent here although person() supplies a
        // profile_comment.
        EXPECT_EQ(text(received->getItem(0), "unit_uid"), "0");
        EXPECT_EQ(text(received->getItem(1), "name"), "魔導士");
        EXPECT_EQ(text(received->getItem(0), "comment"), "<absent>");

        Held<Friend> friends;
        // User 7 waits in both directions, so the request has to leave the received and the sent
        // list; user 8 stays in the received one.
        received->removeItem("friend_user_id", "7");
        sent->removeItem("friend_user_id", "7");
        friends->addFriend(person("7", "100", "1", "0"));
        friends->setProperty("friend_new_count", String::create("1"));
        friends->save();
        EXPECT_EQ(received->count(), 1u);
        EXPECT_EQ(sent->count(), 0u);
    }
    // These holders are taken after the earlier ones are gone, and neither property is set again,
    // so both values must have outlasted the block.
    Held<Friend> friends;
    Held<FriendApproval> received;
    EXPECT_EQ(static_cast<String*>(friends->getProperty("friend_new_count"))->str(), "1") << "badge kept";
    EXPECT_EQ(static_cast<String*>(received->getProperty("approval_count"))->str(), "2");
    EXPECT_EQ(text(friends->getItem("u_friend.friend_user_id", "7"), "name"), "剣士");
    EXPECT_EQ(received->removeSql(), 0);
    EXPECT_EQ(received->count(), 0u);
}

TEST_F(FriendTest, InvitationMessageOfTheKindValidNow) {
    // For kind 3 two messages qualify at first: number 1, whose type 0 suits every kind and which
    // ends this second, and number 2. The others fail on kind, device and end time in turn.
    put("m_friend_invite_message",
        {{{"invite_message_id", "1"}, {"message", "全種"}, {"invite_type", "0"}, {"device_type", "0"},
          {"start_datetime", at(-60)}, {"end_datetime", at(0)}},
         {{"invite_message_id", "2"}, {"message", "三"}, {"invite_type", "3"}, {"device_type", "2"},
          {"start_datetime", at(-60)}, {"end_datetime", at(60)}},
         {{"invite_message_id", "3"}, {"message", "四"}, {"invite_type", "4"}, {"device_type", "0"},
          {"start_datetime", at(-60)}, {"end_datetime", at(60)}},
         {{"invite_message_id", "4"}, {"message", "他機種"}, {"invite_type", "3"}, {"device_type", "1"},
          {"start_datetime", at(-60)}, {"end_datetime", at(60)}},
         {{"invite_message_id", "5"}, {"message", "終了"}, {"invite_type", "3"}, {"device_type", "0"},
          {"start_datetime", at(-60)}, {"end_datetime", at(-1)}}});
    FriendInvite* invite = FriendInvite::getInstance();
    random.script({0});
    EXPECT_EQ(column(invite->getFriendInviteMessage("3"), "message"), (std::vector<std::string>{"全種"}));
    // With two candidates, draw 0 takes message 1 and draw 1 takes message 2.
    random.script({1});
    EXPECT_EQ(column(invite->getFriendInviteMessage("3"), "message"), (std::vector<std::string>{"三"}));
    // Message 1 has now ended, so the same draw of 0 lands on message 2.
    clock.advance(1);
    random.script({0});
    EXPECT_EQ(column(invite->getFriendInviteMessage("3"), "message"), (std::vector<std::string>{"三"}));
    // The clock stands 61 seconds past the start, one beyond the end of message 2.
    clock.advance(60);
    EXPECT_EQ(invite->getFriendInviteMessage("3")->count(), 0u);
    FriendInvite::exec(1);
}

TEST_F(FriendTest, HelpersAreEnrichedWithTheirUnitMaster) {
    HelperListModel* helpers = new HelperListModel();
    EXPECT_EQ(helpers->getList(), nullptr);
    Array* rows = Array::create();
    rows->addObject(dict({{"user_id", "1"}, {"unit_id", "100"}, {"cost", "99"}}));
    rows->addObject(dict({{"user_id", "2"}, {"unit_id", "200"}}));
    // Unit 404 is not in the master, so this helper keeps its own cost of 1 and gets no rarity.
    rows->addObject(dict({{"user_id", "3"}, {"unit_id", "404"}, {"cost", "1"}}));
    helpers->setList(rows);
    Array* list = helpers->getList();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 3u);
    EXPECT_EQ(column(list, "cost"), (std::vector<std::string>{"5", "9", "1"})) << "the master overwrites";
    EXPECT_EQ(column(list, "rarity"), (std::vector<std::string>{"3", "5", "<absent>"}));
    EXPECT_EQ(text(helpers->getItem(1), "race_id"), "2");
    // An empty array does not replace the list: the three earlier helpers stay.
    helpers->setList(Array::create());
    EXPECT_EQ(helpers->count(), 3u);
    helpers->release();
}

}  // namespace
