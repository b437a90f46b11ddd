// Who enters the field besides the player's taps: the conditional entries of the enemy time
// table, the boss with its entry, the navigator's comment on it and its defeat, the helper unit,
// and the arena opponent's logic.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "BattleSceneFixture.h"
#include "UI/SoundManager.h"
#include "battle/BattleDataManager.h"
#include "battle/BattleMain.h"
#include "battle/BattlePVPLogic.h"
#include "battle/BattleUILayer.h"
#include "battle/BattleUserData.h"
#include "battle/BtNavi.h"
#include "battle/EnemyTimeTableData.h"
#include "battle/GameLayer.h"
#include "battle/UnitData.h"
#include "battle/UnitSprite.h"
#include "engine/base/Array.h"
#include "engine/base/NotificationCenter.h"
#include "engine/device/FileUtils.h"
#include "engine/device/UserDefault.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/draw/TextureCache.h"
#include "engine/text/LabelTTF.h"

using namespace voskbattle;
using battletest::enemy;
using battletest::unit;

namespace {

// Asked for at each use and not kept, because several tests run TearDown and SetUp again in their
// loops and each battle starts with a manager of its own.
BattleDataManager* dm() { return BattleDataManager::getInstance(); }

// A unit of 1000 hit points with a knockback threshold of 900. The cost is left out so that a test
// can add its own without giving the key twice; kStats is the same unit with a cost of 10.
const std::string kBody = "\"hp\":\"1000\",\"atk\":\"10\",\"knockback_hp\":\"0.9\"";
const std::string kStats = kBody + ",\"cost\":\"10\"";

using battletest::Counter;

// Battles whose time line stays idle or is driven by hand, so that a test decides when somebody
// enters. Tests that run several cases in one body call TearDown and SetUp between them, which
// replaces the battle that b points to.
class Appearances : public battletest::BattleSceneTest {
protected:
    // The built layouts go to the front of the search path. Call it after SetUp, which replaces
    // the whole path, and before enter(), which loads the layouts.
    void withLayouts() {
        std::vector<std::string> paths = engine::FileUtils::getInstance()->getSearchPaths();
        paths.insert(paths.begin(), testsupport::builtPath("layouts/Classes/battle/layouts/"));
        engine::FileUtils::getInstance()->setSearchPaths(paths);
    }
    // A time line that stays idle (its one entry waits 9999 s) and one more entry of the given kind.
    BattleMain* withEntry(int kind, float param, float wait) {
        input["player_deck"] = "[" + unit(1, 10, kStats) + "]";
        // Deck index 0 belongs to the idle entry, index 1 to the conditional entry under test, and
        // index 2 is a boss that only a case's set-up places on the field.
        input["enemy_deck"] = "[" + enemy(100, 20, kStats) + "," + enemy(101, 21, kStats) + "," +
                              enemy(102, 22, kStats + ",\"boss_flg\":\"1\"") + "]";
        input["battle_data"] = "[{\"battle_seq\":\"1\",\"enemy_tower_hp\":\"1000\"}]";
        // The second row has a condition, so it is read from the conditional table, where it is
        // the only entry. Its spawn_time is a wait that some kinds add once the condition is met.
        // Both drop lists are filled so that a test can see whether a spawn keeps or clears them.
        input["appear_time"] =
            "[{\"battle_seq\":\"1\",\"seq\":\"1\",\"spawn_time\":\"9999\",\"enemy_unit_id\":\"100\"},"
            "{\"battle_seq\":\"1\",\"seq\":\"2\",\"enemy_unit_id\":\"101\",\"cond_spawn_type\":\"" + std::to_string(kind) +
            "\",\"cond_spawn_param\":\"" + std::to_string(param) + "\",\"spawn_time\":\"" + std::to_string(wait) +
            "\",\"drop_item_rarity\":[\"2\"],\"drop_unit_rarity\":[\"3\"]}]";
        b = enter();
        return b;
    }
    EnemyTimeTableData* conditional() {
        return static_cast<EnemyTimeTableData*>(dm()->getConditionalEnemyTable()->objectAtIndex(0));
    }
    BattleMain* b = nullptr;
};

// Each case gets a new battle, brings about its condition and then calls checkWaitEnemySpawn by
// hand in steps of 0.5 s. The call at which the record's onFieldCount rises is compared with the
// expected one, so both the condition and the wait are covered.
TEST_F(Appearances, ConditionalEntriesOfEachKind) {
    struct Case {
        const char* what;
        int kind;
        float param, wait;
        std::function<void(BattleMain*)> setUp;
        int spawnsAtCall;  // 0: never within eight calls of 0.5 s
        bool dropsKept;
    };
    // The enemy tower starts at 1000, so 800 is exactly the rate 0.8 and 801 is just above it.
    auto towerAt = [](int hp) { return [hp](BattleMain*) { dm()->setEnemyTowerHp(hp); }; };
    // The boss record has 1000 hit points: 500 meets a rate of 0.5, 600 does not.
    auto bossAt = [](int64_t hp) {
        return [hp](BattleMain* b) { b->addEnemyUnit(2)->setHp(hp); };
    };
    // Kinds 1 and 8 spawn at the first call although their entry waits 5 s, so they ignore the
    // wait. Kind 2 keeps it: with 1 s it spawns at the third call. Kind 5 has a wait of 0.4 s,
    // which fits into the first step of 0.5 s. The entries of kinds 4, 6 and 7 lose their drop
    // lists when they spawn.
    const Case cases[] = {
        {"1: the tower at its rate spawns at once", 1, 0.8f, 5, towerAt(800), 1, true},
        {"1: the tower above its rate", 1, 0.8f, 0, towerAt(801), 0, true},
        {"2: the tower at its rate, then the wait", 2, 0.8f, 1, towerAt(800), 3, true},
        {"4: a boss at half", 4, 0.5f, 0, bossAt(500), 1, false},
        {"4: a boss above half", 4, 0.5f, 0, bossAt(600), 0, false},
        {"4: no boss on the field", 4, 0.5f, 0, [](BattleMain*) {}, 0, false},
        {"5: one enemy of the time line, at most one on the field", 5, 1, 0.4f,
         [](BattleMain* b) { b->addEnemyUnit(dm()->getTimeTableBySeq(0)); }, 1, true},
        {"5: before any time-line enemy", 5, 1, 0.4f, [](BattleMain*) {}, 0, true},
        {"6: a player skill used", 6, 1, 0, [](BattleMain*) { dm()->getUnitDataByPlayerDeckIdx(0)->skillUseCount = 1; }, 1, false},
        {"6: parameter 0 never", 6, 0, 0, [](BattleMain*) { dm()->getUnitDataByPlayerDeckIdx(0)->skillUseCount = 3; }, 0, false},
        {"7: the player's front at its rate", 7, 0.5f, 0,
         [](BattleMain* b) { b->addPlayerUnit(0, 0)->setPosX(b->getGameLayer()->getTowerRangeX() * 0.5f); }, 1, false},
        {"8: any hit point lost", 8, 2, 5, towerAt(999), 1, true},
        {"8: an untouched tower", 8, 2, 5, [](BattleMain*) {}, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The framework has already called SetUp once and calls TearDown after the body, so one
        // TearDown and one SetUp per round keep the pairs balanced.
        TearDown();
        SetUp();
        ASSERT_NE(nullptr, withEntry(c.kind, c.param, c.wait));
        EnemyTimeTableData* e = conditional();
        UnitData* record = dm()->getUnitDataByEnemyDeckIdx(1);
        c.setUp(b);
        int at = 0;
        for (int call = 1; call <= 8 && !at; ++call) {
            b->checkWaitEnemySpawn(0.5f);
            if (record->onFieldCount > 0) at = call;
        }
        EXPECT_EQ(c.spawnsAtCall, at);
        // Four more calls with the condition still met: a second spawn of the same entry would
        // raise the count to 2.
        for (int call = 0; call < 4; ++call) b->checkWaitEnemySpawn(0.5f);
        EXPECT_LE(record->onFieldCount, 1) << "once at most";
        // dropsKept counts only for cases that spawn; in the other rows its value is not looked
        // at.
        if (at) {
            EXPECT_EQ(c.dropsKept, !e->drop_item_rarity.empty() && !e->drop_unit_rarity.empty());
        }
    }
}

// Each spawn_time counts from the entry before it: 2, then 2 + 3 = 5, then 5 + 1 = 6. With repeats
// the line starts over at 6, which gives 8, 11 and 12. The 50 steps end at 12.25 s, before a
// seventh entry at 14 s could come.
TEST_F(Appearances, TheTimeLineWaitsEachEntrysTimeAndStartsOver) {
    for (bool noRepeat : {false, true}) {
        SCOPED_TRACE(noRepeat ? "no repeat" : "repeats");
        TearDown();
        SetUp();
        input["enemy_deck"] = "[" + enemy(100, 20, kStats) + "]";
        input["battle_data"] = std::string("[{\"battle_seq\":\"1\",\"enemy_tower_hp\":\"1000\",\"no_repeat\":\"") +
                               (noRepeat ? "1" : "0") + "\"}]";
        input["appear_time"] =
            "[{\"battle_seq\":\"1\",\"seq\":\"1\",\"spawn_time\":\"2\",\"enemy_unit_id\":\"100\"},"
            "{\"battle_seq\":\"1\",\"seq\":\"2\",\"spawn_time\":\"3\",\"enemy_unit_id\":\"100\"},"
            "{\"battle_seq\":\"1\",\"seq\":\"3\",\"spawn_time\":\"1\",\"enemy_unit_id\":\"100\"}]";
        ASSERT_NE(nullptr, (b = enter()));
        std::vector<float> times;
        // Steps of a quarter second add up exactly.
        for (int i = 0; i < 50; ++i) {
            // Comparing the count before and after a step shows in which step a spawn fell,
            // without asking which unit it was.
            const int before = b->getEnemySpawnCount();
            b->ScheduleEnemySpawnTimeLine(0.25f);
            if (b->getEnemySpawnCount() > before) times.push_back(i * 0.25f);  // after the first step
        }
        const std::vector<float> expected = noRepeat ? std::vector<float>{2, 5, 6} : std::vector<float>{2, 5, 6, 8, 11, 12};
        ASSERT_EQ(expected.size(), times.size());
        for (size_t i = 0; i < times.size(); ++i) EXPECT_FLOAT_EQ(expected[i], times[i]);
    }
}

TEST_F(Appearances, ABossEntersWithItsBannerAndLeavesWithAnother) {
    withLayouts();
    input["player_deck"] = "[" + unit(1, 10, kStats) + "]";
    input["enemy_deck"] = "[" + enemy(100, 20, kStats + ",\"boss_flg\":\"1\",\"serif\":\"来たぞ\"") + "]";
    input["stage_data"] = "{\"battle_uid\":\"b\",\"stage_id\":\"7\",\"bg_no\":\"1\",\"bgm_id\":\"3\",\"boss_bgm_id\":\"4\"}";
    input["appear_time"] = "[{\"battle_seq\":\"1\",\"seq\":\"1\",\"spawn_time\":\"9999\",\"enemy_unit_id\":\"100\"}]";
    ASSERT_NE(nullptr, (b = enter()));
    // Registered before the boss enters, so the one post cannot be missed. As a local it also
    // leaves the notification center before TearDown destroys that.
    Counter appeared("btnotificationbossappeared");
    GameLayer* field = b->getGameLayer();
    const float range = field->getTowerRangeX();
    // Two units of one record stand on either side of the 66 % limit, which shows that the
    // comparison is strict.
    UnitSprite* ahead = b->addPlayerUnit(0, 0);
    ahead->setPosX(range * 0.7f);
    UnitSprite* exactly = b->addPlayerUnit(0, 0);
    exactly->setPosX(range * 0.66f);

    UnitSprite* boss = b->addEnemyUnit(0);
    EXPECT_EQ(1, b->getBossEntryCount());
    EXPECT_FLOAT_EQ(2, ahead->getKnockbackPreRate()) << "more than 66 % of the way: knocked back";
    EXPECT_FLOAT_EQ(0, exactly->getKnockbackPreRate()) << "exactly 66 %: not";
    // Counts the children with the banner tag whether visible or not. The scene owns a hidden one
    // from the start, so 1 means that no entry banner is playing.
    auto banners = [&] {
        int n = 0;
        for (engine::Object* o : *b->getChildren()) n += static_cast<engine::Node*>(o)->getTag() == kTagBossBanner;
        return n;
    };
    // 70 frames are 1.17 s, just short of the 1.25 s before the banner; ten more make 1.33 s.
    frames(70);
    EXPECT_EQ(1, banners()) << "the scene's hidden one only, 1.25 s not yet over";
    frames(10);
    EXPECT_EQ(2, banners()) << "a banner of its own";
    EXPECT_TRUE(b->getUILayer()->getDisUI());
    EXPECT_EQ(0, appeared.count);
    loop->stepUntil([&] { return appeared.count > 0; }, 120);
    EXPECT_EQ(1, appeared.count);
    EXPECT_FALSE(b->getUILayer()->getDisUI());
    EXPECT_EQ(1, banners()) << "removed at its end";

    // damageUnit takes the amount by reference and writes to it, so it needs a variable. The value
    // is far above the boss's 1000 hit points.
    float d = 2147483648.0f;
    b->damageUnit(boss, d, 0, nullptr, false);
    EXPECT_EQ(1, b->getBossDefeatCount());
    EXPECT_NE(nullptr, b->getChildByTag(kTagBossDownBanner));
}

// What the navigator's bubble shows as the battle runs: each line as it enters the window.
class Bubble {
public:
    explicit Bubble(BtNavi* navi) : m_navi(navi) {}
    // Has to run once per frame, or a short line could pass unseen. The newest line is the label
    // with tag 0. A text is noted only when it differs from that of the last look, so a line that
    // stays for many frames is noted once; after the window has been empty the same text would be
    // noted again.
    void watch() {
        std::string newest;
        for (engine::Object* o : *m_navi->getTextWindow()->getChildren())
            if (auto* line = dynamic_cast<engine::LabelTTF*>(o))
                if (line->getTag() == 0) newest = line->getString();
        if (!newest.empty() && newest != m_last) seen.push_back(newest);
        m_last = newest;
    }
    // Counts every child of the window, not only the newest line, so 0 means that the bubble is
    // really empty.
    size_t lines() const { return m_navi->getTextWindow()->getChildrenCount(); }
    std::vector<std::string> seen;

private:
    BtNavi* m_navi;
    std::string m_last;
};

TEST_F(Appearances, TheNavigatorSpeaksOfTheBossWhenItsBannerHasEnded) {
    for (bool help : {true, false}) {
        SCOPED_TRACE(help ? "help shown" : "help turned off");
        TearDown();
        SetUp();
        withLayouts();
        // Inserted after SetUp, which empties the tables, and before enter(). The @ parts the
        // lines of a comment: rows 10 to 12 give the eight lines of stage 7, row 4 the two lines
        // about the boss.
        sql("INSERT INTO m_battle_navi (id, stage_id, navi_comment) VALUES (10, 7, 'ようこそ@まずは@それから'), "
            "(11, 7, 'つぎに@さらに@そして'), (12, 7, 'さいごに@おわり'), (4, 0, '強敵だ@気をつけて')");
        // Each round has a new settings store, and with the key not set the help is shown, so only
        // the other round writes it.
        if (!help) engine::UserDefault::getInstance()->setIntegerForKey("qDispH", 0);
        input["enemy_deck"] = "[" + enemy(100, 20, kStats + ",\"boss_flg\":\"1\"") + "]";
        input["appear_time"] = "[{\"battle_seq\":\"1\",\"seq\":\"1\",\"spawn_time\":\"5\",\"enemy_unit_id\":\"100\"}]";
        ASSERT_NE(nullptr, (b = enter()));
        auto* navi = dynamic_cast<BtNavi*>(b->getChildByTag(kTagNavi));
        ASSERT_NE(nullptr, navi);
        Counter appeared("btnotificationbossappeared");
        Bubble bubble(navi);
        // The bubble is looked at before the condition is tested, so a line that appears in the
        // very frame that ends the wait is still noted.
        auto until = [&](const std::function<bool()>& done, int frames) {
            return loop->stepUntil([&] { bubble.watch(); return done(); }, frames);
        };
        // The boss arrives while the stage's comments run; its banner plays first.
        ASSERT_TRUE(until([&] { return b->getChildByTag(kTagBossBanner) != nullptr && b->getUILayer()->getDisUI(); },
                          60 * 20));
        ASSERT_TRUE(until([&] { return appeared.count > 0; }, 60 * 5)) << "the banner's appearance ends";
        // A copy made at the moment the banner ends. Whatever is noted later has to be the boss
        // comment and nothing else.
        const std::vector<std::string> before = bubble.seen;
        if (help) {
            ASSERT_FALSE(before.empty());
            // This is the last line of the stage's comments; its absence shows that they were cut
            // off and had not simply finished.
            EXPECT_EQ(before.end(), std::find(before.begin(), before.end(), "おわり")) << "the stage's comments still ran";
            EXPECT_EQ(0u, bubble.lines()) << "cut off at once, without the exit";
        }
        // The condition is never true, so this runs the full 20 s and leaves resumed stage
        // comments time to show themselves.
        until([] { return false; }, 60 * 20);
        std::vector<std::string> expected = before;
        if (help) expected.insert(expected.end(), {"強敵だ", "気をつけて"});
        EXPECT_EQ(expected, bubble.seen) << "the stage's comments never resume";
        // With the help off, expected is a copy of before, so the comparison above would also pass
        // if lines had been shown early. This check rules that out.
        if (!help) {
            EXPECT_TRUE(bubble.seen.empty());
        }
    }
}

TEST_F(Appearances, WithoutBannersTheHudComesBackAndTheTutorialHears) {
    breakPacingLayouts();
    input["enemy_deck"] = "[" + enemy(100, 20, kStats + ",\"boss_flg\":\"1\"") + "]";
    input["appear_time"] = "[{\"battle_seq\":\"1\",\"seq\":\"1\",\"spawn_time\":\"9999\",\"enemy_unit_id\":\"100\"}]";
    ASSERT_NE(nullptr, (b = enter()));
    Counter appeared("btnotificationbossappeared");
    b->addEnemyUnit(0);
    // 80 frames are 1.33 s, past the 1.25 s at which the banner would have come. The post and the
    // HUD's return must not depend on a layout that loads.
    frames(80);
    EXPECT_EQ(1, appeared.count);
    EXPECT_FALSE(b->getUILayer()->getDisUI());

    // A boss entering with the enemy tower down: no entry at all.
    dm()->setEnemyTowerHp(0);
    b->addEnemyUnit(0);
    // Still the first boss's entry; a second one would make it 2.
    EXPECT_EQ(1, b->getBossEntryCount());
}

TEST_F(Appearances, AHelperArrivesWithItsBannerAtTheBottomRow) {
    withLayouts();
    // Seven entries with deck indexes 0 to 6. The seventh is the helper, and it alone carries a
    // user name beside its own name.
    std::string deck = "[";
    for (int i = 0; i < 7; ++i)
        deck += std::string(i ? "," : "") +
                unit(i + 1, 10 + i, kStats + (i == 6 ? ",\"username\":\"ともだち\",\"name\":\"剣士\"" : ""));
    input["player_deck"] = deck + "]";
    ASSERT_NE(nullptr, (b = enter()));
    UnitData* helper = dm()->getUnitDataByPlayerDeckIdx(6);
    ASSERT_NE(nullptr, helper);
    ASSERT_TRUE(helper->isAssistance());
    UnitSprite* u = b->addPlayerUnit(6, 0);
    ASSERT_NE(nullptr, u);
    EXPECT_FLOAT_EQ(16, u->getPositionY());
    EXPECT_NE(nullptr, b->getChildByTag(kTagHelperBanner));
}

// ---- the arena opponent ----

class Opponent : public battletest::BattleSceneTest {
protected:
    // Starts from the arena texts and replaces only the opponent: a tower of 700, the given deck
    // and the given level table. The whole of input is overwritten, so changes made to it earlier
    // are lost.
    BattleMain* arenaWith(const std::string& opponentDeck, const std::string& costLv) {
        input = arena;
        input["opponent"] = "{\"user_data\":{\"tower_hp\":\"700\"},\"player_deck\":" + opponentDeck +
                            ",\"cost_lv\":" + costLv + "}";
        b = enter();
        return b;
    }
    BattlePVPLogic* logic() { return b->getPVPLogicInstance(); }
    BattleUserData* them() { return dm()->getOpponentUserData(); }
    BattleMain* b = nullptr;
};

TEST_F(Opponent, SortsItsDeckAndSummonsAfterSavingForItsLevel) {
    const std::string costs =
        "[{\"level\":\"0\",\"cost\":\"0\",\"recovery_per_sec\":\"10\",\"capacity\":\"100\"},"
        "{\"level\":\"1\",\"cost\":\"40\",\"recovery_per_sec\":\"20\",\"capacity\":\"200\"}]";
    // Types 1, 3, 5 with costs 30, 20, 5, so neither sorted order equals the order given. Deck A
    // becomes types 3, 5, 1, and deck B goes by rising cost. The enemy deck index still follows
    // the given order: uid 4 has index 1 and uid 0 has index 2.
    ASSERT_NE(nullptr, arenaWith("[" + unit(3, 12, kBody + ",\"unit_type\":\"1\",\"cost\":\"30\"") + "," +
                                     unit(4, 13, kBody + ",\"unit_type\":\"3\",\"cost\":\"20\"") + "," +
                                     unit(0, 14, kBody + ",\"unit_type\":\"5\",\"cost\":\"5\"") + "]",
                                 costs));
    ASSERT_NE(nullptr, logic());
    std::vector<int> a, bOrder;
    for (engine::Object* o : *logic()->getSortedDeckA()) a.push_back(static_cast<UnitData*>(o)->unit_type);
    for (engine::Object* o : *logic()->getSortedDeckB()) bOrder.push_back(static_cast<UnitData*>(o)->getCost(0));
    EXPECT_EQ(std::vector<int>({3, 5, 1}), a);
    EXPECT_EQ(std::vector<int>({5, 20, 30}), bOrder);
    EXPECT_FLOAT_EQ(50, them()->energy) << "half of the capacity";

    // The target level is set by hand, and the energy of 40 is exactly the price of level 1. The
    // step is spent on levelling, so no unit comes out in it.
    logic()->setTargetLevel(1);
    them()->energy = 40;
    logic()->logicMain(0.5f);
    EXPECT_EQ(1, them()->getCurrentLv()) << "it levels up first";
    EXPECT_EQ(0, logic()->getSpawnedUnitsNum());
    // The full capacity of level 1, which pays for any unit of the deck.
    them()->energy = 200;
    logic()->logicMain(0.5f);
    EXPECT_EQ(1, logic()->getSpawnedUnitsNum());
    EXPECT_EQ(1, dm()->getUnitDataByEnemyDeckIdx(1)->onFieldCount) << "deck A's first: type 3";
    // 20 s of logic. The unit with uid 0 costs only 5, so a lack of energy is not what keeps it
    // away.
    for (int i = 0; i < 40; ++i) logic()->logicMain(0.5f);
    EXPECT_EQ(0, dm()->getUnitDataByEnemyDeckIdx(2)->onFieldCount) << "uid 0 never comes";
}

TEST_F(Opponent, SkillTriesGrowTheirChanceUntilOneIsQueued) {
    sql("INSERT INTO m_unit_skill (skill_id, skill_type, target_type, reserve) VALUES (1, 1, 5, 10)");
    // Capacity and recovery are 0 while the unit costs 10, so no unit can be summoned and only the
    // skill tries are left to watch.
    ASSERT_NE(nullptr, arenaWith("[" + unit(3, 12, kStats + ",\"unit_skill_id\":[\"1\"],\"unit_skill_gauge\":\"5\"") + "]",
                                 "[{\"level\":\"0\",\"cost\":\"0\",\"recovery_per_sec\":\"0\",\"capacity\":\"0\"}]"));
    UnitData* u = dm()->getUnitDataByEnemyDeckIdx(0);
    EXPECT_FLOAT_EQ(0.2f, u->skill_rate);
    // Fills the gauge of 5, without which no skill would be tried.
    u->gaugeProgress = 5;
    std::vector<float> rates;
    int cutIns = 0;
    // The tries are drawn at random, so the loop runs until the first cut-in, with 200 steps as
    // its limit. The fixed battle seed makes the number of tries the same in every run.
    for (int step = 0; step < 200 && cutIns == 0; ++step) {
        const float before = u->skill_rate;
        logic()->logicMain(0.5f);
        if (u->skill_rate != before) rates.push_back(u->skill_rate);
        cutIns = b->getCutInCount();
    }
    ASSERT_EQ(1, cutIns);
    EXPECT_FLOAT_EQ(0.3f, u->skill_rate);
    EXPECT_FLOAT_EQ(0, u->unit_skill_span);
    EXPECT_FLOAT_EQ(0, u->gaugeProgress);
    // At least one failed try and the successful one are needed for the comparison below to mean
    // something.
    ASSERT_GE(rates.size(), 2u);
    // The last change is left out, because success sets the rate back to 0.3. With four changes
    // only the first three are compared, and these have to rise.
    for (size_t i = 0; i + 2 < rates.size(); ++i) EXPECT_LT(rates[i], rates[i + 1]) << "each failed try raises the chance";
}

TEST_F(Opponent, ADeckBeyondItsCapacityKeepsLevellingUp) {
    ASSERT_NE(nullptr, arenaWith("[" + unit(3, 12, kBody + ",\"cost\":\"500\"") + "]",
                                 "[{\"level\":\"0\",\"cost\":\"0\",\"recovery_per_sec\":\"100\",\"capacity\":\"100\"},"
                                 "{\"level\":\"1\",\"cost\":\"50\",\"recovery_per_sec\":\"100\",\"capacity\":\"200\"},"
                                 "{\"level\":\"2\",\"cost\":\"50\",\"recovery_per_sec\":\"100\",\"capacity\":\"300\"}]"));
    // The unit costs 500 and the largest capacity is 300, so saving for it can never succeed. In
    // 20 s at 100 per second the opponent can pay 50 twice, and it has to stop at level 2, the
    // last row.
    for (int i = 0; i < 40; ++i) logic()->logicMain(0.5f);
    EXPECT_EQ(2, them()->getCurrentLv()) << "up to the highest level";
    EXPECT_EQ(0, logic()->getSpawnedUnitsNum());
}

}  // namespace

// ---- drops on the field ----

namespace {

// Drops are found by tag: 900 plus the rarity for a unit, 910 plus the rarity for a treasure.
// While they lie on the field they are children of the game layer's etc node; a landed treasure
// then flies to the HUD as a child of the battle itself.
class Drops : public battletest::BattleSceneTest {
protected:
    // The drop pictures in the sprite cache (the battle's sheets are not packaged here).
    void pictures() {
        // One blank picture serves all names, since these tests look at nodes and their movement
        // and not at what is drawn. SetUp purges the frame cache, so each test has to call this
        // again before its drops.
        engine::Texture2D* t = engine::TextureCache::getInstance()->addImage(assets.path() + "body.png");
        ASSERT_NE(nullptr, t);
        for (const char* name : {"drop_unit_symbol_01", "drop_unit_symbol_02", "treasurebox_01", "treasurebox_02", "coin_01"})
            engine::SpriteFrameCache::getInstance()->addSpriteFrame(
                engine::SpriteFrame::createWithTexture(t, engine::Rect(0, 0, 16, 16)), name);
    }
    // Both ends of the tag range are included.
    std::vector<engine::Node*> onField(int fromTag, int toTag) {
        std::vector<engine::Node*> out;
        for (engine::Object* o : *b->getGameLayer()->getEtcNode()->getChildren()) {
            auto* n = static_cast<engine::Node*>(o);
            if (n->getTag() >= fromTag && n->getTag() <= toTag) out.push_back(n);
        }
        return out;
    }
    BattleMain* b = nullptr;
};

}  // namespace

TEST_F(Drops, ADropWaitsMovesLiesStillAndLeavesTheField) {
    ASSERT_NE(nullptr, (b = enter()));
    pictures();
    const engine::Point at(400, 40);
    b->beginDropUnit(at, 0, 0, 180, 0);
    b->beginDropTreasure(at, 6, 0, 180, 0);
    EXPECT_TRUE(onField(900, 920).empty()) << "rarities 0 and 6 show nothing";
    EXPECT_EQ(2u, b->getShownDrops().size()) << "but were asked for";

    // A delay of 0.5 s, a flight of 0.8 s and a rest of 1.5 s make 2.8 s, or 168 frames. The steps
    // below look at frames 27 and 33 on either side of the delay, at 81 after the flight, at 161
    // during the rest and at 173 after its end.
    b->beginDropUnit(at, 3, 0.5f, 90, 1.5f);
    std::vector<engine::Node*> drops = onField(903, 903);
    ASSERT_EQ(1u, drops.size());
    engine::Node* drop = drops[0];
    // The drop leaves its parent while the test still reads it, so the test holds a reference of
    // its own until the end.
    drop->retain();
    EXPECT_FALSE(drop->isVisible());
    EXPECT_FLOAT_EQ(104, drop->getPositionY()) << "64 above the point";
    frames(27);
    EXPECT_FALSE(drop->isVisible()) << "hidden for its delay";
    frames(6);
    EXPECT_TRUE(drop->isVisible());
    frames(48);
    const float x = drop->getPositionX();
    // From x 400 the drop goes 80 points towards smaller x.
    EXPECT_NEAR(320, x, 0.5f) << "80 towards 90 degrees";
    frames(80);
    EXPECT_EQ(x, drop->getPositionX()) << "it lies still";
    EXPECT_EQ(b->getGameLayer()->getEtcNode(), drop->getParent());
    frames(12);
    EXPECT_NE(b->getGameLayer()->getEtcNode(), drop->getParent()) << "landed after 0.5 + 0.8 + 1.5 s";
    drop->release();
}

TEST_F(Drops, ALandedTreasureSwellsByTwiceItsScaleAndShrinksToHalfOnItsWayToTheHud) {
    ASSERT_NE(nullptr, (b = enter()));
    pictures();
    b->beginDropTreasure(engine::Point(400, 40), 1, 0, 90, 0);
    // Rarity 1 gives tag 911, still under the etc node at this point.
    ASSERT_EQ(1u, onField(911, 911).size());
    engine::Node* flying = nullptr;
    // Single frames, so that the flight is caught in its first frame, while the scale still has
    // its starting value.
    for (int i = 0; i < 120 && !flying; ++i) {
        frames(1);
        flying = b->getChildByTag(911);
    }
    ASSERT_NE(nullptr, flying) << "landed and on its way";
    // With a zoom of 1 the start is 0.76 and the peak 1.52. A swelling to the fixed size 2 would
    // miss that clearly.
    const float start = b->getGameLayer()->getScale() * 0.76f;
    EXPECT_FLOAT_EQ(start, flying->getScale()) << "the battlefield's zoom, a treasure smaller";
    flying->retain();
    float largest = 0;
    for (int i = 0; i < 30; ++i) {
        frames(1);
        // The peak is only sampled once per frame and may fall between two frames, hence the
        // tolerance of 0.02 below.
        largest = std::max(largest, flying->getScale());
    }
    EXPECT_NEAR(2 * start, largest, 0.02f) << "by the factor 2, not to the size 2";
    EXPECT_FLOAT_EQ(0.5f, flying->getScale());
    flying->release();
}

TEST_F(Drops, CoinsBounceAndFadeAway) {
    ASSERT_NE(nullptr, (b = enter()));
    pictures();
    // Coins are counted as a difference, so other children of the node do not matter.
    const size_t before = b->getGameLayer()->getEtcNode()->getChildrenCount();
    b->beginDropCoin(engine::Point(300, 30), 0.1f);
    b->beginDropCoin(engine::Point(300, 30), -1);
    EXPECT_EQ(before + 2, b->getGameLayer()->getEtcNode()->getChildrenCount());
    frames(30);
    EXPECT_EQ(before + 2, b->getGameLayer()->getEtcNode()->getChildrenCount());
    // 2.5 s after the drop, beyond the longest bounce and the fade.
    frames(2 * 60);
    EXPECT_EQ(before, b->getGameLayer()->getEtcNode()->getChildrenCount()) << "at most 1.5 s of bounces, then a fade";
}
