// The invitation controller: the code entry marking the player invited, the invited count and
// the invitation text.
#include <gtest/gtest.h>

#include "UI/Other/Friend/FriendIdInputLayer.h"
#include "UI/Other/Friend/FriendScene.h"
#include "controller/AccountFixture.h"
#include "controller/InvitationController.h"
#include "engine/base/String.h"
#include "model/Player.h"
#include "model/RowValue.h"
#include "model/User.h"

namespace accounttest {
namespace {

class InvitationTest : public AccountTest {
protected:
    // The level 1 row and the user base come before the Player setup, so its parameters have data
    // to start from. The invited value of 0 is the state the tests expect to change or stay.
    void SetUp() override {
        AccountTest::SetUp();
        sql("INSERT INTO m_user_levelup_param (level, exp, stamina, battle_cost_rate) VALUES (1, 0, 20, 1);");
        User* user = User::getInstance();
        engine::Dictionary* base = engine::Dictionary::create();
        base->setObject(engine::String::create("1"), "level");
        base->setObject(engine::String::create("0"), "exp");
        base->setObject(engine::String::create("0"), "invited");
        user->setUserBase(base);
        // Hands back the instance taken above. The user base survives this, as invited() reads it
        // through a new getInstance.
        User::destroyInstance();
        Player::setup();
        Player::get()->setParams();
        invites = keep(new InvitationController());
        invites->release();
    }
    // Fetches the user afresh on each call, so it shows the model as it is now, not an earlier
    // copy.
    static std::string invited() {
        User* user = User::getInstance();
        std::string v = text(user->getUserBase(), "invited");
        User::destroyInstance();
        return v;
    }
    // Counts from the results already there, so it can be used repeatedly in one test. The checks
    // are EXPECT because ASSERT cannot be used in a function that returns a value; after a timeout
    // the test goes on with whatever result came last.
    engine::Dictionary* ask(const std::function<bool()>& op) {
        const size_t before = screen->results.size();
        EXPECT_TRUE(op());
        EXPECT_TRUE(waitFor([&] { return screen->results.size() == before + 1; }));
        return screen->last();
    }
    InvitationController* invites = nullptr;
};

// Three replies in rising effect: a count, a code answered with NG and a code answered with
// SUCCESS. The last one marks the player.
TEST_F(InvitationTest, CountChangesNothingAndAnAcceptedCodeMarksThePlayerInvited) {
    serve("invite", "invite_count.json");
    // The request succeeds and the code does not: result is OK but status is NG. The mark must
    // follow status.
    serveJson("invite/invite", R"({"result":"OK","data":{"status":"NG"}})");
    engine::Dictionary* count = ask([&] { return invites->getInvitedCount(screen, Recorder::selector()); });
    EXPECT_EQ("InvitationComplete_1", invites->getTag());
    EXPECT_EQ("InvitationNotification", invites->getNotificationName());
    EXPECT_EQ(nullptr, sent("invite")->objectForKey("params"));
    EXPECT_EQ(1u, count->count()) << "the converted data alone";
    EXPECT_EQ("3", text(dict(count, "data"), "invite_count"));
    EXPECT_EQ("0", invited()) << "a count reply changes no model, even with SUCCESS in it";

    ask([&] { return invites->inviteFriend(screen, Recorder::selector(), engine::String::create("F00D")); });
    EXPECT_EQ("InvitationComplete_2", invites->getTag());
    EXPECT_EQ("F00D", text(dict(sent("invite/invite"), "params"), "code"));
    EXPECT_EQ("0", invited());
    // Player keeps its own view of the mark, so it is checked beside the user base, before and
    // after.
    EXPECT_FALSE(Player::get()->isInviteDone());

    // Replaces the NG answer for the same request; the same code is then accepted.
    serve("invite/invite", "invite_success.json");
    engine::Dictionary* done =
        ask([&] { return invites->inviteFriend(screen, Recorder::selector(), engine::String::create("F00D")); });
    EXPECT_EQ("SUCCESS", text(dict(done, "data"), "status"));
    EXPECT_EQ("1", invited());
    EXPECT_TRUE(Player::get()->isInviteDone());
    User* user = User::getInstance();
    // The mark has to reach the database row too, not just the object in memory.
    EXPECT_EQ("1", text(RowValue::first(user->query("u_user_info", "key = 1")), "invited")) << "stored";
    User::destroyInstance();
}

// The order counts: the unknown id leaves the entry on top for the second attempt, while the code
// already entered leads away to the friend menu.
TEST_F(InvitationTest, EntryCodesLeadToTheFriendMenuOrKeepTheEntry) {
    N_UI::BaseScene* host = enterHost();
    ASSERT_NE(nullptr, host);
    N_UI::FriendIdInputLayer* entry = keep(N_UI::FriendIdInputLayer::create());
    pushScreen(entry);

    serveJson("invite/invite", R"({"result":"ERROR","code":"1100102","reason":"x"})");
    entry->startLoadingAnime(false);
    ASSERT_TRUE(invites->inviteFriend(entry, Recorder::selector(), engine::String::create("Z")));
    ASSERT_TRUE(waitFor([&] { return topDialog() != nullptr; }));
    EXPECT_EQ("存在しないIDです", titleOf(topDialog()));
    EXPECT_EQ("入力内容をご確認ください", commentOf(topDialog()));
    press(topDialog());
    EXPECT_FALSE(entry->getLoading());
    EXPECT_EQ(entry, topLayer()) << "the entry stays for a new attempt";

    serveJson("invite/invite", R"({"result":"ERROR","code":"1100101","reason":"x"})");
    entry->startLoadingAnime(false);
    ASSERT_TRUE(invites->inviteFriend(entry, Recorder::selector(), engine::String::create("Z")));
    ASSERT_TRUE(waitFor([&] { return topDialog() != nullptr; }));
    EXPECT_EQ("既に入力済み", titleOf(topDialog()));
    EXPECT_EQ("招待コードは入力済みです", commentOf(topDialog()));
    press(topDialog());
    EXPECT_FALSE(entry->getLoading());
    EXPECT_NE(nullptr, dynamic_cast<N_UI::FriendScene*>(topLayer()));
    // A code reported as already entered does not mark the player here; the model still waits for
    // a SUCCESS.
    EXPECT_EQ("0", invited());
}

TEST_F(InvitationTest, InvitationTextFromTheMessageValidNow) {
    EXPECT_EQ("", invites->getInviteMessage("1", "X")) << "no message valid now";
    // Row 1 is valid for device type 0, row 2 has the same invite type but has expired, and rows 3
    // and 4 are for device types 1 and 2. The lookups below find rows 1 and 4 and not row 3.
    sql("INSERT INTO m_friend_invite_message (invite_message_id, message, invite_type, device_type, start_datetime, "
        "end_datetime) VALUES "
        "(1, 'A$$_ID_$$¥nB$$_ID_$$', 1, 0, '2000-01-01 00:00:00', '2099-12-31 23:59:59'),"
        "(2, 'old', 1, 0, '2000-01-01 00:00:00', '2001-01-01 00:00:00'),"
        "(3, 'ios', 2, 1, '2000-01-01 00:00:00', '2099-12-31 23:59:59'),"
        "(4, 'C\\n$$_ID_$$＼n￥n', 3, 2, '2000-01-01 00:00:00', '2099-12-31 23:59:59');");
    // Both placeholders are filled, not just the first, and the yen sign with n becomes a line
    // break.
    EXPECT_EQ("AX\nBX", invites->getInviteMessage("1", "X"));
    EXPECT_EQ("A$$_ID_$$\nB$$_ID_$$", invites->getInviteMessage("1", "")) << "an empty id leaves the placeholder";
    // The row holds a backslash and n, then the full-width backslash and yen sign, each with n.
    // These stay as text; the half-width yen sign of row 1 is the one that counts.
    EXPECT_EQ("C\\nX＼n￥n", invites->getInviteMessage("3", "X")) << "only the yen sign and n break the line";
    EXPECT_EQ("", invites->getInviteMessage("2", "X")) << "another device's message";
}

}  // namespace
}  // namespace accounttest
