/*
 * Covers the user model and the parts built on it: stamina and its notification, experience within
 * a level, the profile shown by Player and the point models. Tests set a user base, a dictionary
 * of mostly text values, and then ask the models for derived figures. User, Player and the point
 * models are singletons that share this base, so several tests destroy them explicitly, either to
 * start afresh or to show that the data comes back from the database. Level thresholds come from
 * the tables seeded in the fixture.
 */
#include <gtest/gtest.h>

#include <string>

#include "ModelFixture.h"
#include "app/NativeCodeLauncher.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/device/UserDefault.h"
#include "engine/base/Value.h"
#include "model/Player.h"
#include "model/PointFriend.h"
#include "model/PointMagicStone.h"
#include "model/PointVillage.h"
#include "model/User.h"
#include "model/UserLevelMaster.h"

using engine::Dictionary;
using engine::String;

namespace {

class UserTest : public ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        // The exp column is the total at which a level begins: level 2 runs from 100 up to 250, a
        // span of 150. Level 3 is the last row and has no successor.
        sql("INSERT INTO m_user_levelup_param (level, exp, stamina, battle_cost_rate) VALUES "
            "(1, 0, 20, 1), (2, 100, 22, 1.5), (3, 250, 24, 2);"
            "INSERT INTO m_battle_cost_lv (level, capacity) VALUES (1, 10), (2, 20), (3, 30);");
    }

    // A user base of texts, as the server's user data is stored.
    Dictionary* base(int stamina, int maxStamina, int minutes, long stampAgo) {
        // Experience 130 at level 2 fits the seeded table.
        Dictionary* d = row({{"user_id", "u1"}, {"level", "2"}, {"exp", "130"}});
        d->setObject(String::create(std::to_string(stamina)), "stamina");
        d->setObject(String::create(std::to_string(maxStamina)), "max_stamina");
        d->setObject(String::create(std::to_string(minutes)), "stamina_plus_time");
        // Counted back in seconds from the test's start time; a negative stampAgo puts the stamp
        // in the future.
        d->setObject(String::create(std::to_string(startTime() - stampAgo)), "stamina_all_recovery_time");
        return d;
    }

    // The launcher records the notification calls, so a test can read them without a device.
    static std::vector<NativeCodeLauncher::LocalNotificationCall> calls() {
        return NativeCodeLauncher::localNotificationCalls();
    }
};

TEST_F(UserTest, StaminaOfTheMomentAndTheFullStaminaNotification) {
    struct Case {
        int stamina, max, minutes;
        long ago;
        int pSr;  // -1: not set
        int current;
        int calls;
        bool schedule;
        int delay;
    };
    // Eight minutes are 480 seconds a point. In the first case 1000 seconds bring 2 whole points,
    // so 10 becomes 12, and the 40 missing points take 40 * 480 = 19200 seconds, less the 1000
    // already passed. With the stamp 960 seconds ahead the same sum takes 2 points away, giving 8.
    // A rate of 0 reports stamina 0, not the stored 10.
    const Case cases[] = {
        {10, 50, 8, 1000, -1, 12, 1, true, 40 * 480 - 1000},
        {60, 50, 8, 0, -1, 50, 1, false, 0},    // above the cap: reported as the cap, cancelled
        {10, 50, 0, 1000, -1, 0, 1, false, 0},  // no recovery rate: nothing to announce
        {10, 50, 8, 1000, 0, 12, 0, false, 0},  // switched off: nothing scheduled, nothing cancelled
        {50, 50, 8, 0, 0, 50, 1, false, 0},     // full: cancelled whatever the setting
        {10, 50, 8, -960, -1, 8, 1, true, 40 * 480 + 960},  // device clock behind: no lower bound
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stamina " << c.stamina << " minutes " << c.minutes << " pSr " << c.pSr);
        // Setting the user base is what schedules or cancels, so the record is emptied just before
        // it.
        NativeCodeLauncher::clearLocalNotificationCalls();
        // A -1 leaves the setting alone. From the second case on that means the 1 written at the
        // end of the previous round, which behaves like a setting that was not made.
        if (c.pSr >= 0) engine::UserDefault::getInstance()->setIntegerForKey("pSr", c.pSr);
        User* user = User::getInstance();
        user->setUserBase(base(c.stamina, c.max, c.minutes, c.ago));
        ASSERT_EQ(calls().size(), static_cast<size_t>(c.calls));
        if (c.calls) {
            EXPECT_EQ(calls()[0].schedule, c.schedule);
            // The same id is used for scheduling and cancelling, so a cancel reaches the
            // notification scheduled earlier.
            EXPECT_EQ(calls()[0].id, 12345);
            if (c.schedule) {
                EXPECT_EQ(calls()[0].text, "スタミナが全回復したよ");
                EXPECT_EQ(calls()[0].delaySeconds, c.delay);
            }
        }
        // The profile copies its figures in setParams, so that has to run before the stamina is
        // asked for.
        Player::setup();
        Player::get()->setParams();
        EXPECT_EQ(Player::get()->getCurrentStamina(), c.current);
        Player::dispose();
        // The next case must start with a new user model and not with the base of this one.
        User::destroyInstance();
        engine::UserDefault::getInstance()->setIntegerForKey("pSr", 1);
    }
}

TEST_F(UserTest, SetStaminaStoresTextsAndReschedules) {
    User* user = User::getInstance();
    user->setUserBase(base(10, 50, 8, 0));
    // Forgets the call made by setUserBase, leaving only the one from setStamina to count.
    NativeCodeLauncher::clearLocalNotificationCalls();
    // The number goes in as an Integer but is stored as a text like the rest of the base. One
    // point is missing and 100 of its 480 seconds have passed, so the notification is due in 380.
    user->setStamina(engine::Integer::create(49), String::create(std::to_string(startTime() - 100)));
    EXPECT_EQ(text(user->getUserBase(), "stamina"), "49");
    ASSERT_EQ(calls().size(), 1u);
    EXPECT_EQ(calls()[0].delaySeconds, 480 - 100);

    // Stored: a new instance reads the same base from the database.
    User::exec(3);
    EXPECT_EQ(text(User::getInstance()->getUserBase(), "stamina"), "49");
    EXPECT_EQ(text(User::getInstance()->getUserBase(), "user_id"), "u1");
}

// Only whole hours count: 7199 seconds are one second short of two hours and add one point. Three
// hours on top of 1 would make 4, which the cap holds at 3.
TEST_F(UserTest, ArenaStaminaRecoversOnePointPerHourUpToThree) {
    struct Case {
        const char* stamina;
        long ago;
        int expected;
    };
    const Case cases[] = {{"1", 7199, 2}, {"1", 3 * 3600, 3}, {"1", 10 * 3600, 3}, {"0", 3599, 0}, {"2", 0, 2}};
    User* user = User::getInstance();
    for (const Case& c : cases) {
        user->setUserProperty("colosseum_stamina", String::create(c.stamina));
        user->setUserProperty("colosseum_stamina_updated_at", String::create(std::to_string(startTime() - c.ago)));
        EXPECT_EQ(user->currentColosseumStamina(), c.expected) << c.stamina << " " << c.ago;
    }
    // Without a time stamp nothing recovers.
    user->removeProperty("colosseum_stamina_updated_at");
    user->setUserProperty("colosseum_stamina", String::create("1"));
    EXPECT_EQ(user->currentColosseumStamina(), 1);
}

TEST_F(UserTest, ExperienceWithinTheLevel) {
    User* user = User::getInstance();
    // Level 2 begins at 100 and level 3 at 250, so 130 is 30 into a span of 150.
    user->setUserBase(row({{"level", "2"}, {"exp", "130"}}));
    Dictionary* exp = user->getCurrentExp();
    EXPECT_EQ(text(exp, "current_exp"), "30");
    EXPECT_EQ(text(exp, "next_exp"), "150");

    // The top level has no next row: nothing more to gain.
    user->setUserBase(row({{"level", "3"}, {"exp", "400"}}));
    exp = user->getCurrentExp();
    EXPECT_EQ(text(exp, "current_exp"), "150");
    EXPECT_EQ(text(exp, "next_exp"), "0");

    // A level the table does not know counts from 0 and has no span.
    user->setUserBase(row({{"level", "9"}, {"exp", "500"}}));
    exp = user->getCurrentExp();
    EXPECT_EQ(text(exp, "current_exp"), "500");
    EXPECT_EQ(text(exp, "next_exp"), "0");

    // Without an exp value there is nothing to compute, and the answer is null and not a
    // dictionary of zeros.
    user->setUserBase(row({{"level", "2"}}));
    EXPECT_EQ(user->getCurrentExp(), nullptr);
}

TEST_F(UserTest, BattleEnergyRangeAndLevelUpRows) {
    User* user = User::getInstance();
    user->setUserBase(row({{"level", "2"}, {"exp", "130"}}));
    // The bounds are 10 and 30, the smallest and largest seeded capacity, times the rate 1.5 of
    // level 2. They come as texts with six decimals.
    Dictionary* energy = user->getUserBaseEnergy();
    EXPECT_EQ(text(energy, "min"), "15.000000");
    EXPECT_EQ(text(energy, "max"), "45.000000");

    Dictionary* levels = user->getUserLvUpParam("1", "3");
    EXPECT_EQ(text(dynamic_cast<Dictionary*>(levels->objectForKey("before")), "stamina"), "20");
    EXPECT_EQ(text(dynamic_cast<Dictionary*>(levels->objectForKey("after")), "stamina"), "24");
    // An unknown level leaves its side out of the result; the dictionary itself is still returned.
    EXPECT_EQ(user->getUserLvUpParam("1", "8")->objectForKey("after"), nullptr);

    // With no capacities the answer is an empty dictionary and not null, so callers check its
    // count.
    sql("DELETE FROM m_battle_cost_lv");
    EXPECT_EQ(user->getUserBaseEnergy()->count(), 0u);
    user->setUserBase(row({{"level", "7"}, {"exp", "1"}}));
    EXPECT_EQ(user->getUserBaseEnergy()->count(), 0u);
}

TEST_F(UserTest, LevelTableLookups) {
    UserLevelMaster* levels = UserLevelMaster::getInstance();
    EXPECT_EQ(levels->getMaxStamina("2"), 22);
    EXPECT_EQ(levels->getMaxExp("3"), 250);
    EXPECT_EQ(levels->getMaxStamina("8"), 0);
    // A level is found only by experience above its threshold: exactly 250 still answers level 2,
    // and 0 answers no row at all. This differs from the unit levels, where reaching the threshold
    // is enough.
    EXPECT_EQ(text(levels->getLvWithExp("250"), "level"), "2");
    EXPECT_EQ(text(levels->getLvWithExp("251"), "level"), "3");
    EXPECT_EQ(levels->getLvWithExp("0"), nullptr);
    // The second argument is the largest number of rows, not a last level. From level 2 on only
    // two rows exist, although five are allowed, and a limit of 1 gives one row.
    engine::Array* range = levels->getNextExpRange("2", "5");
    ASSERT_EQ(range->count(), 2u);
    EXPECT_EQ(text(dynamic_cast<Dictionary*>(range->objectAtIndex(0)), "level"), "2");
    EXPECT_EQ(levels->getNextExpRange("2", "1")->count(), 1u);
    // Values never become statement text.
    EXPECT_EQ(levels->getMaxStamina("1 OR 1=1"), 0);
    EXPECT_EQ(levels->getNextExpRange("1; DELETE FROM m_user_levelup_param", "9")->count(), 3u);
    UserLevelMaster::destroyInstance();
}

TEST_F(UserTest, ProfileKeepsWholeTextsAndReadsNumbersInAnyForm) {
    // Until setup runs there is no profile; a second setup keeps the existing one, so pointers to
    // it stay valid.
    EXPECT_EQ(Player::get(), nullptr);
    Player::setup();
    Player* first = Player::get();
    Player::setup();
    EXPECT_EQ(Player::get(), first);
    EXPECT_EQ(first->rank(), 1);
    EXPECT_STREQ(first->name(), "");

    std::string longName;
    for (int i = 0; i < 40; ++i) longName += "勇者";  // 240 bytes, far beyond any fixed field
    std::string longComment(1000, 'c');
    Dictionary* d = row({{"user_id", "123456789012345678901234"}, {"level", "3"}, {"exp", "260"},
                         {"invited", "1"}, {"friend_point", "5"}});
    d->setObject(String::create(longName), "name");
    d->setObject(String::create(longComment), "comment");
    // Straight from an answer: numbers as numbers.
    d->setObject(engine::Integer::create(1234567), "money");
    d->setObject(engine::Integer::create(123456), "magic_stone_num");
    d->setObject(engine::Double::create(100000000.0), "village_point");
    User* user = User::getInstance();
    user->setUserBase(d);
    first->setParams();
    EXPECT_EQ(first->name(), longName);
    EXPECT_EQ(first->comment(), longComment);
    EXPECT_STREQ(first->userId(), "123456789012345678901234");
    EXPECT_EQ(first->rank(), 3);
    EXPECT_EQ(first->totalExp(), 260);
    // Level 3 begins at 250, so 260 is 10 into it, and the top level has no next threshold.
    EXPECT_EQ(first->exp(), 10);
    EXPECT_EQ(first->nextExp(), 0);
    EXPECT_TRUE(first->isInviteDone());
    EXPECT_EQ(first->friendPoint(), 5);
    // The display texts are capped: 123456 stones show as 99999 without separators, and 100000000
    // village points as 99,999,999. Money is below any cap reached here and only gains its
    // separators.
    EXPECT_EQ(first->getDispStone(), "99999");
    EXPECT_EQ(first->getDispMoney(), "1,234,567");
    EXPECT_EQ(first->getDispVillagePoint(), "99,999,999");

    // Without "exp" nothing changes, not even the texts.
    user->setUserBase(row({{"level", "1"}, {"name", "other"}}));
    first->setParams();
    EXPECT_EQ(first->name(), longName);
    EXPECT_EQ(first->rank(), 3);
    User::destroyInstance();

    Player::dispose();
    EXPECT_EQ(Player::get(), nullptr);
    // The profile's controller held the only reference: the user model is gone with it.
    EXPECT_EQ(User::exec(2), nullptr);
}

// Each point model takes its start value from the user base. Adding, subtracting and setting write
// the new value back, whereas clearing touches the model alone.
TEST_F(UserTest, PointModelsWriteThroughToTheUserBase) {
    User* user = User::getInstance();
    user->setUserBase(row({{"friend_point", "120"}, {"magic_stone_num", "7"}}));

    PointFriend* friends = PointFriend::getInstance();
    EXPECT_EQ(friends->getPoint(), 120);
    friends->addPoint(30);
    EXPECT_EQ(friends->getPoint(), 150);
    EXPECT_EQ(text(user->getUserBase(), "friend_point"), "150");
    // There is no floor at zero: 150 - 200 is stored as -50.
    friends->subPoint(200);
    EXPECT_EQ(text(user->getUserBase(), "friend_point"), "-50");
    // Resets the model's own count only; the base keeps -50, and that is also what the reload
    // below finds.
    friends->clearPoint();
    EXPECT_EQ(friends->getPoint(), 0);
    EXPECT_EQ(text(user->getUserBase(), "friend_point"), "-50");

    PointMagicStone* stones = PointMagicStone::getInstance();
    EXPECT_EQ(stones->getPoint(), 7);
    stones->setPoint(300);

    // A user base without the key starts at 0; the first change adds the key.
    PointVillage* village = PointVillage::getInstance();
    EXPECT_EQ(village->getPoint(), 0);
    village->addPoint(5);
    EXPECT_EQ(text(user->getUserBase(), "village_point"), "5");

    // Every change was saved: a fresh user model reads it back.
    PointFriend::destroyInstance();
    PointMagicStone::destroyInstance();
    PointVillage::destroyInstance();
    User::destroyInstance();
    // Null means that no user model is left, so the values read next can only come from the
    // database.
    EXPECT_EQ(User::exec(2), nullptr);
    Dictionary* stored = User::getInstance()->getUserBase();
    EXPECT_EQ(text(stored, "friend_point"), "-50");
    EXPECT_EQ(text(stored, "magic_stone_num"), "300");
    EXPECT_EQ(text(stored, "village_point"), "5");
    User::destroyInstance();
}

}  // namespace
