// A battle entered headless: the stage set-up, the two steps of the loop at speed 1 and 2, pause
// counting, summoning through the command queue, units on the field, their effects and stats.
#include <cfloat>
#include <algorithm>
#include <cmath>

#include "BattleSceneFixture.h"
#include "battle/BattleAssetManifest.h"
#include "battle/BattleBuffAtk.h"
#include "battle/BattleBuffAtkSpd.h"
#include "battle/BattleBuffDef.h"
#include "battle/BattleBuffSpd.h"
#include "battle/BattleConfusion.h"
#include "battle/BattleDataManager.h"
#include "battle/BattleEnter.h"
#include "battle/BattleIntercept.h"
#include "battle/BattleMain.h"
#include "battle/BattlePoison.h"
#include "battle/BattleShield.h"
#include "battle/BattleStop.h"
#include "battle/BattleUILayer.h"
#include "battle/ProductData.h"
#include "battle/ResultData.h"
#include "battle/BattleUserData.h"
#include "battle/BtNavi.h"
#include "battle/GameLayer.h"
#include "battle/UnitData.h"
#include "battle/UnitSprite.h"
#include "battle/UserControlManager.h"
#include "engine/base/Array.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/Scheduler.h"
#include "engine/device/FileUtils.h"
#include "engine/device/UserDefault.h"
#include "engine/draw/ShaderCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "java/JavaCall.h"
#include "java/JavaVM.h"
#include "java/JniHelper.h"

using namespace voskbattle;
using battletest::enemy;
using battletest::unit;

namespace {

// Adds shortcuts to the shared battle fixture. The manager is fetched anew on each call instead of
// being kept, because a load starts from a fresh one.
class BattleScene : public battletest::BattleSceneTest {
protected:
    BattleDataManager* dm() { return BattleDataManager::getInstance(); }
    // Gives null unless exactly one player unit is on the field. The list itself may be null while
    // the stage has no units, so it is tested before it is counted.
    UnitSprite* onlyPlayer() {
        engine::Array* p = battle()->getGameLayer()->getLhPlayers();
        return p && p->count() == 1 ? static_cast<UnitSprite*>(p->objectAtIndex(0)) : nullptr;
    }
};

// Follows one battle from set-up to exit: the nodes under the battle, the starting values, the
// global registrations, the stage's comments and the clean-up on leaving.
TEST_F(BattleScene, EnteringSetsTheStageUp) {
    sql("INSERT INTO m_battle_navi (id, stage_id, navi_comment) VALUES (1, 7, 'a@b'), (2, 7, 'c')");
    BattleMain* b = enter();
    ASSERT_NE(nullptr, b);
    ASSERT_NE(nullptr, b->getUILayer()) << "the HUD comes from ui.ccbi";
    GameLayer* field = b->getGameLayer();
    EXPECT_EQ(field, b->getChildByTag(kTagGameLayer));
    EXPECT_EQ(b->getUILayer(), b->getChildByTag(kTagUILayer));
    EXPECT_NE(nullptr, b->getChildByTag(kTagEffectNode));
    EXPECT_EQ("battle/lh/stage_00003.plhs", field->getStageFile());
    EXPECT_FLOAT_EQ(245.0f, field->getPositionY());

    // Towers and energy.
    EXPECT_EQ(1000, dm()->getTowerHp());
    EXPECT_EQ(800, dm()->getEnemyTowerHp());
    const BattleAssetManifest& m = BattleAssetManifest::get();
    EXPECT_FLOAT_EQ(m.towerX(0), field->getTowerPositionX(0));
    // The lane is measured from the player's tower, so its length is the distance between the two
    // tower positions.
    EXPECT_FLOAT_EQ(m.towerX(1) - m.towerX(0), field->getTowerRangeX());
    EXPECT_FLOAT_EQ(50.0f, dm()->getPlayerUserData()->energy);
    // The manager counts battles from 0, while the label on the HUD counts from 1.
    EXPECT_EQ(0, dm()->getBattleSeq());
    EXPECT_EQ("1/1", b->getUILayer()->getLabelBattleSeq());
    // The comparison yields 0 or 1, so this asks that the frame number is not above 1000 just
    // after entering.
    EXPECT_EQ(0u, UserControlManager::getInstance()->getFrameId() > 1000u);

    // Observers, shaders, frame interval.
    for (const char* name : BattleMain::kObservedNames)
        EXPECT_TRUE(engine::NotificationCenter::getInstance()->hasObserver(b, name)) << name;
    for (const char* key : {"shdgrayscale", "shddarkgrayscale", "shdwhitemask", "shddamage", "shdenemyskill"})
        EXPECT_NE(nullptr, engine::ShaderCache::getInstance()->programForKey(key)) << key;
    EXPECT_NEAR(1.0 / 60, engine::Director::getInstance()->getAnimationInterval(), 1e-9);

    // The stage's comments start 2.75 s after the set-up.
    auto* navi = dynamic_cast<BtNavi*>(b->getChildByTag(kTagNavi));
    ASSERT_NE(nullptr, navi);
    // The text of one row is split at the @ sign, and a separator stands between the rows: two
    // parts, the separator and one part make four entries.
    EXPECT_EQ((std::vector<std::string>{"a", "b", BtNavi::kSeparator, "c"}), navi->getQueued());
    // 170 frames of 1/60 s are about 2.83 s, just past the 2.75 s delay.
    frames(170);
    EXPECT_EQ(4u, navi->getShown().size());

    // Leaving removes the observers.
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    // The scene change happens in the frames that follow, so the battle is still alive here. The
    // extra reference keeps the pointer valid for the observer check after the scene has gone.
    b->retain();
    frames(2);
    EXPECT_FALSE(engine::NotificationCenter::getInstance()->hasObserver(b, "btuinotificationtapcard"));
    b->release();
}

TEST_F(BattleScene, TheStatusBarIsHiddenWhileTheBattleIsShown) {
    // The activity hears of it on a 9:16 screen.
    struct Activity {
        // Swaps in the shared Java machine and drops calls recorded earlier, so that the list
        // holds this battle's calls alone. The destructor restores the old machine even when an
        // ASSERT leaves the test early.
        Activity() : was(java::JniHelper::getJavaVM()) {
            java::JniHelper::setJavaVM(java::JavaVM::shared());
            java::JavaVM::shared()->clearCalls();
        }
        ~Activity() { java::JniHelper::setJavaVM(was); }
        java::JavaVM* was;
        std::vector<std::string> asked() const {
            std::vector<std::string> out;
            for (const java::JavaCall& c : java::JavaVM::shared()->callsTo("setStatusBarHidden")) out.push_back(c.describe());
            return out;
        }
    } activity;
    engine::Director::getInstance()->setFrameSize(720, 1280);
    ASSERT_NE(nullptr, enter());
    EXPECT_EQ(std::vector<std::string>({"setStatusBarHidden(true)"}), activity.asked());
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    frames(2);
    EXPECT_EQ(nullptr, battle());
    // The list keeps the order of the calls, so this also shows that the bar comes back after it
    // was hidden, not before.
    EXPECT_EQ(std::vector<std::string>({"setStatusBarHidden(true)", "setStatusBarHidden(false)"}), activity.asked());
}

TEST_F(BattleScene, AFailedLoadIsNeverEntered) {
    input["player_deck"] = "[]";
    // An empty deck makes the load return 4 where success is 0. The failure has to be remembered,
    // because the entry call below takes no argument and must still refuse.
    EXPECT_EQ(4, BattleEnter::setBattleData(handOff()));
    engine::Director::getInstance()->runWithScene(engine::Scene::create());
    frames(1);
    engine::Scene* before = engine::Director::getInstance()->getRunningScene();
    BattleEnter::doEnterBattleScene();
    // A full second passes so that a delayed scene change would show up as well.
    frames(60);
    EXPECT_EQ(before, engine::Director::getInstance()->getRunningScene());
    EXPECT_TRUE(logged("not entering"));
}

TEST_F(BattleScene, EachLoadStartsFromAFreshManager) {
    input["tutorial_battle_id"] = "2";
    ASSERT_EQ(0, BattleEnter::setBattleData(handOff()));
    EXPECT_TRUE(dm()->isTutorial());
    // Leaves a trace in the first manager. Together with the tutorial id it would leak into the
    // second load if the manager were reused.
    dm()->incrementBossAppearedCount();
    input.erase("tutorial_battle_id");
    ASSERT_EQ(0, BattleEnter::setBattleData(handOff()));
    EXPECT_TRUE(dm()->isNormal());
    EXPECT_EQ(0, dm()->getTutorialId());
    EXPECT_EQ(0, dm()->getBossAppearedCount());
}

// Game time is compared with frames that are run by hand. At speed 1, 60 frames are one second of
// battle, at speed 2 they are two.
TEST_F(BattleScene, StepsTickAtTheFrameStepAtSpeedOneAndTwo) {
    engine::UserDefault::getInstance()->setFloatForKey("battle_default_time_scale", 2.0f);
    ASSERT_NE(nullptr, enter());
    BattleMain* b = battle();
    // The stored speed of 2 is not in force yet; the set-up runs at normal speed.
    EXPECT_FLOAT_EQ(1.0f, engine::Director::getInstance()->getScheduler()->getTimeScale());
    frames(170);
    EXPECT_FLOAT_EQ(2.0f, engine::Director::getInstance()->getScheduler()->getTimeScale())
        << "the stored speed applies 2.75 s after the set-up";
    // Speed 1 is set by hand so that the stored 2 does not distort the measurement below.
    b->setFF(1);
    const unsigned long frame0 = UserControlManager::getInstance()->getFrameId();
    const float t0 = b->getElapsedTime();
    frames(60);
    EXPECT_EQ(frame0 + 60, UserControlManager::getInstance()->getFrameId());
    // The tolerance leaves room for one 0.1 s step of the battle's slower loop falling on either
    // side of the measurement.
    EXPECT_NEAR(1.0f, b->getElapsedTime() - t0, 0.11f);
    // Energy: 2 per second at level 0.
    EXPECT_NEAR(50.0f + 2 * (b->getElapsedTime()), dm()->getPlayerUserData()->energy, 0.3f);

    b->setFF(2);
    EXPECT_FLOAT_EQ(2.0f, engine::Director::getInstance()->getScheduler()->getTimeScale());
    // The button's state is 1 while the speed is 2, so the two numbers must not be mixed up.
    EXPECT_EQ(1, b->getUILayer()->getButtonFF());
    const float t1 = b->getElapsedTime();
    frames(60);
    EXPECT_NEAR(2.0f, b->getElapsedTime() - t1, 0.11f);
    // A speed of -1 ends at a time scale of 1, not at a negative or stopped one.
    b->setFF(-1);
    EXPECT_FLOAT_EQ(1.0f, engine::Director::getInstance()->getScheduler()->getTimeScale());

    // The fast-forward button toggles and stores the choice.
    engine::NotificationCenter::getInstance()->postNotification("btuinotificationtapff", nullptr);
    // The default passed here, 1, differs from the expected 2, so a value that was not stored
    // fails the check. The second read uses 2 as its default for the same reason.
    EXPECT_FLOAT_EQ(2.0f, engine::UserDefault::getInstance()->getFloatForKey("battle_default_time_scale", 1));
    engine::NotificationCenter::getInstance()->postNotification("btuinotificationtapff", nullptr);
    EXPECT_FLOAT_EQ(1.0f, engine::UserDefault::getInstance()->getFloatForKey("battle_default_time_scale", 2));
}

// Pauses nest: time runs again after as many resumes as there were pauses. Both the elapsed time
// and the frame number have to stand still until then.
TEST_F(BattleScene, PausesAreCountedAndStopBothSteps) {
    ASSERT_NE(nullptr, enter());
    BattleMain* b = battle();
    frames(30);
    b->pauseGame();
    b->pauseGame();
    const float t = b->getElapsedTime();
    const unsigned long frame = UserControlManager::getInstance()->getFrameId();
    frames(60);
    EXPECT_FLOAT_EQ(t, b->getElapsedTime());
    EXPECT_EQ(frame, UserControlManager::getInstance()->getFrameId());
    b->resumeGame();
    frames(60);
    EXPECT_FLOAT_EQ(t, b->getElapsedTime()) << "one pause remains";
    b->resumeGame();
    frames(60);
    // 60 frames are worth about 1 s; asking for 0.8 s leaves room for the coarse steps of the
    // elapsed time.
    EXPECT_GT(b->getElapsedTime(), t + 0.8f);
    // A count that went below zero here would swallow the next pause.
    b->resumeGame();  // unbalanced: nothing
    EXPECT_FALSE(b->isPausedGame());
}

// Takes one card from the tap to the unit on the field. The tap pays and queues a command, the
// next frame creates the unit, and the checks after that compare its position, limits and front
// line with the field's geometry.
TEST_F(BattleScene, TappedCardsSummonOnTheNextFrame) {
    input["player_deck"] =
        "[" + unit(1, 10, "\"hp\":\"500\",\"atk\":\"40\",\"cost\":\"20\",\"respawn_delay\":\"5\",\"knockback_hp\":\"0.5\"") + "]";
    ASSERT_NE(nullptr, enter());
    BattleMain* b = battle();
    GameLayer* field = b->getGameLayer();
    EXPECT_EQ(nullptr, field->getLhPlayers()) << "no units on the stage yet";
    frames(1);
    // Energy is read after a frame and right before the tap, with no frame in between, so the gain
    // over time does not blur the cost of 20.
    const float energy = dm()->getPlayerUserData()->energy;
    tapCard(0);
    EXPECT_NEAR(energy - 20, dm()->getPlayerUserData()->energy, 1e-4);
    EXPECT_EQ(1u, UserControlManager::getInstance()->queuedCount());
    tapCard(0);
    EXPECT_EQ(1u, UserControlManager::getInstance()->queuedCount()) << "the card is cooling";
    // The queue is worked off by the frame step, so the unit exists after this and not straight
    // after the tap.
    frames(1);
    UnitSprite* u = onlyPlayer();
    ASSERT_NE(nullptr, u);
    UnitData* record = dm()->getUnitDataByPlayerDeckIdx(0);
    // The unit points at the deck's own record rather than a copy, so changes to the record reach
    // the unit.
    EXPECT_EQ(record, u->getBaseData());
    EXPECT_EQ(1, record->onFieldCount);
    EXPECT_EQ(1, record->summonCount);
    EXPECT_EQ(500, u->getHp());
    // knockback_hp is a share of the hit points: 500 x 0.5 = 250.
    EXPECT_EQ(250, u->getKnockbackHp());
    EXPECT_EQ(kCtrlPlayer, u->getCtrlType());
    // Its first frame leaves it at its tower (the limit line lies behind it), and with nothing in
    // reach it walks (no speed here).
    EXPECT_EQ(kMovingWalking, u->getMovingStat());
    EXPECT_FLOAT_EQ(field->getTowerPositionX(0), u->getPositionX());
    // A band 96 high is divided evenly among the display orders. The unit stands somewhere within
    // the slice of its own row, lifted by 16; the lower edge belongs to the slice, the upper one
    // to the next.
    const float step = 96.0f / static_cast<float>(dm()->getOrderMax());
    EXPECT_GE(u->getPositionY(), record->dispRow * step + 16);
    EXPECT_LT(u->getPositionY(), record->dispRow * step + step + 16);
    // Lane positions start at the player's tower, so the target of a player unit, the enemy tower,
    // lies at the full range.
    EXPECT_FLOAT_EQ(field->getTowerRangeX(), u->getTargetX());
    EXPECT_FLOAT_EQ(-(BattleAssetManifest::get().towerWidth(0, 1) / 2 + 32) + u->getHalfWidth(), field->getLimitX(u));
    EXPECT_FALSE(u->isFlipX());
    EXPECT_FLOAT_EQ(0.5f, u->getAnimationNode()->getScaleY());

    // Front lines: the unit's front is half its width along the lane.
    u->setPosX(300);
    u->setMovingStat(kMovingStanding);
    // 300 plus the half width of 32 gives 332.
    EXPECT_FLOAT_EQ(332.0f, field->getFrontLine(kCtrlPlayer, false));
    EXPECT_FLOAT_EQ(332.0f / field->getTowerRangeX(), field->getFrontLineRate(kCtrlPlayer, true));
    // With no enemy on the field the enemy front line is 0.
    EXPECT_FLOAT_EQ(0.0f, field->getFrontLine(kCtrlEnemy, false));
    frames(1);
    // The battle keeps its own copy of the front line, which a frame has to refresh first.
    EXPECT_FLOAT_EQ(332.0f, b->getPlayerFrontLine());
    u->setMovingStat(kMovingKnockback);
    // Without hit points but still being knocked back, the unit is matchless and not yet counted
    // as dead. That is the state in which the two variants of the front line differ.
    u->setHp(0);
    EXPECT_TRUE(u->isMatchless());
    EXPECT_FLOAT_EQ(0.0f, field->getFrontLine(kCtrlPlayer, false)) << "matchless units hold no line";
    EXPECT_FLOAT_EQ(332.0f, field->getFrontLine(kCtrlPlayer, true)) << "only the dead are left out";
}

// Runs the time line far enough for one entry to repeat, then fells the enemy tower and follows
// the enemies until their removal. Dying units stay in the lists, so code that walks the lists has
// to ask isDie.
TEST_F(BattleScene, EnemiesEnterByTheTimeLineAndDyingOnesStayUntilRemoved) {
    input["enemy_deck"] = "[" + enemy(100, 20, "\"hp\":\"300\"") + "," + enemy(101, 21, "\"hp\":\"300\",\"boss_flg\":\"1\"") + "]";
    // Two battles: the first one's fall leads to the next one, not to the exit.
    input["battle_data"] = "[{\"battle_seq\":\"1\",\"enemy_tower_hp\":\"800\"},{\"battle_seq\":\"2\",\"enemy_tower_hp\":\"800\"}]";
    input["appear_time"] =
        "[{\"battle_seq\":\"1\",\"seq\":\"1\",\"spawn_time\":\"1\",\"enemy_unit_id\":\"100\",\"drop_unit_rarity\":[\"2\"]},"
        "{\"battle_seq\":\"1\",\"seq\":\"2\",\"spawn_time\":\"1\",\"enemy_unit_id\":\"101\"}]";
    ASSERT_NE(nullptr, enter());
    BattleMain* b = battle();
    GameLayer* field = b->getGameLayer();
    // 150 frames are 2.5 s, enough for both entries to have spawned.
    frames(150);
    engine::Array* enemies = field->getLhEnemies(0);
    ASSERT_NE(nullptr, enemies);
    ASSERT_EQ(2u, enemies->count());
    auto* first = static_cast<UnitSprite*>(enemies->objectAtIndex(0));
    auto* boss = static_cast<UnitSprite*>(enemies->objectAtIndex(1));
    EXPECT_EQ(20, first->getBaseData()->chara_id) << "summon order";
    EXPECT_TRUE(first->isFlipX());
    // The unit is mirrored by a negative horizontal scale of the usual size 0.5.
    EXPECT_FLOAT_EQ(-0.5f, first->getAnimationNode()->getScaleX());
    EXPECT_EQ(std::vector<int>({2}), first->getDropUnitRarity());
    // The argument 0 lists all the enemies, 1 the bosses among them.
    EXPECT_EQ(1u, field->getLhEnemies(1)->count());
    EXPECT_EQ(kDieBoss, boss->getDieType());
    EXPECT_EQ(1, dm()->getBossAppearedCount());
    EXPECT_EQ(1, dm()->getResultData()->resultSeqs[0]);
    // After 70 more frames, about 3.67 s in total, the time line has started over. The boss entry
    // is left out of the repeat, so the total is 3 and not 4.
    frames(70);
    EXPECT_EQ(3u, field->getLhEnemies(0)->count()) << "the first entry once more";
    EXPECT_EQ(2, b->getSpawnPass());
    EXPECT_EQ(1u, field->getLhEnemies(1)->count()) << "a boss entry spawns once";

    // The enemy tower falls: the 0.1 s step kills the enemies; they stay listed until removed.
    b->damageTower(kCtrlEnemy, FLT_MAX, false);
    EXPECT_EQ(0, dm()->getEnemyTowerHp()) << "the float maximum takes what is left";
    // Seven frames are about 0.117 s, just enough for one 0.1 s step.
    frames(7);
    engine::Array* dying = field->getLhEnemies(0);
    ASSERT_NE(nullptr, dying);
    EXPECT_EQ(3u, dying->count());
    for (engine::Object* o : *dying) EXPECT_TRUE(static_cast<UnitSprite*>(o)->isDie());
    frames(60);
    engine::Array* left = field->getLhEnemies(0);
    ASSERT_NE(nullptr, left);
    EXPECT_EQ(1u, left->count()) << "the boss's removal waits longer";
    frames(150);
    // An empty field may give a null list or an empty one, and both are accepted.
    EXPECT_TRUE(!field->getLhEnemies(0) || field->getLhEnemies(0)->count() == 0);
}

TEST_F(BattleScene, TimeLimitHurriesQuestsAndEndsArenaBattles) {
    input["battle_data"] = "[{\"battle_seq\":\"1\",\"enemy_tower_hp\":\"800\",\"limit_time\":\"61\"}]";
    ASSERT_NE(nullptr, enter());
    BattleMain* b = battle();
    BattleUILayer* hud = b->getUILayer();
    // 30 frames leave 60.5 s of the 61, so there is no warning yet. 40 more leave about 59.8 s,
    // which crosses the 60 s mark.
    frames(30);
    EXPECT_EQ(0, hud->getCautionCalls());
    frames(40);
    EXPECT_EQ(1, hud->getCautionCalls()) << "less than 60 s left: once";
    frames(60);
    EXPECT_EQ(1, hud->getCautionCalls());
    // Another 60 s take the battle past its limit, to about 62 s in total. The countdown stays at
    // 0 and does not go negative.
    frames(3600);
    EXPECT_TRUE(hud->isHurryUpVisible());
    EXPECT_EQ(0, hud->getCountdown());
    EXPECT_GT(dm()->getTowerHp(), 0) << "a quest battle goes on";
}

TEST_F(BattleScene, ArenaTimeUpTakesThePlayersTower) {
    arena["battle_data"] = "{\"battle_uid\":\"pvp-1\",\"bg_no\":\"2\",\"limit_time\":\"1\"}";
    input.clear();
    // The quest's input is replaced as a whole by the arena's, because left-over quest keys would
    // mix two kinds of battle.
    for (const auto& kv : arena) input[kv.first] = kv.second;
    ASSERT_NE(nullptr, enter());
    BattleMain* b = battle();
    EXPECT_NE(nullptr, b->getPVPLogicInstance());
    // 90 frames are 1.5 s, past the limit of 1 s.
    frames(90);
    EXPECT_EQ(0, dm()->getTowerHp());
    EXPECT_TRUE(dm()->getDisabledNavigation());
}

// Starting the second battle resets the clock, the spawn position and the hint level, while the
// pass count carries over from the first.
TEST_F(BattleScene, BattleStartsResetTheirStateButKeepThePass) {
    input["battle_data"] = "[{\"battle_seq\":\"1\",\"enemy_tower_hp\":\"800\"},"
                           "{\"battle_seq\":\"2\",\"enemy_tower_hp\":\"1200\",\"enemy_tower_no\":\"3\"}]";
    input["appear_time"] = "[{\"battle_seq\":\"1\",\"seq\":\"1\",\"spawn_time\":\"0.5\",\"enemy_unit_id\":\"100\"},"
                           "{\"battle_seq\":\"2\",\"seq\":\"1\",\"spawn_time\":\"9\",\"enemy_unit_id\":\"100\"}]";
    ASSERT_NE(nullptr, enter());
    BattleMain* b = battle();
    // The time line of battle 1 has a single entry at 0.5 s, so within about 1.67 s it has been
    // run through and the pass is above 0.
    frames(100);
    const int pass = b->getSpawnPass();
    EXPECT_GT(pass, 0);
    b->initBattle(2);
    // The manager's number is an index from 0, the result's number counts from 1, and initBattle
    // takes the latter.
    EXPECT_EQ(1, dm()->getBattleSeq());
    EXPECT_EQ(2, dm()->getResultData()->battleSeq);
    EXPECT_EQ(1200, dm()->getEnemyTowerHp());
    EXPECT_EQ(3, dm()->getEnemyTowerNo());
    EXPECT_FLOAT_EQ(0.0f, b->getElapsedTime());
    EXPECT_EQ(0, b->getSpawnIndex());
    // -1 means that no hint has been shown, since 0 is itself a valid level.
    EXPECT_EQ(-1, b->getLastHintLevel());
    EXPECT_EQ(pass, b->getSpawnPass());
    EXPECT_EQ("2/2", b->getUILayer()->getLabelBattleSeq());
}

TEST_F(BattleScene, AssistanceDamageFollowsTheLosingStreak) {
    // The expected values fit 1000 / (2 x streak), rounded down: 3 gives 166. A streak of 0 leaves
    // the full 1000, and from 25 on the result stays at 20, so 60 gives the same.
    const struct { const char* streaks; int left; } cases[] = {{"0", 1000}, {"1", 500}, {"3", 166}, {"25", 20}, {"60", 20}};
    for (const auto& c : cases) {
        input["stage_data"] = std::string("{\"battle_uid\":\"b\",\"stage_id\":\"7\",\"bg_no\":\"3\",\"losing_streaks\":\"") +
                              c.streaks + "\"}";
        ASSERT_NE(nullptr, enter()) << c.streaks;
        EXPECT_EQ(c.left, battle()->getAssistDamageLeft()) << c.streaks;
        engine::Director::getInstance()->replaceScene(engine::Scene::create());
        // The scene change needs frames to take effect; without them the next round would enter
        // while the old battle is still there.
        frames(2);
    }
}

// The hint depends on both time and level. It appears between 29 s and 32 s into the battle, comes
// back after the level changes from 0 to 1, and stays away from level 2 on for the 40 s tested.
TEST_F(BattleScene, TheLevelUpHintShowsOncePerLowLevel) {
    sql("INSERT INTO m_battle_navi (id, stage_id, navi_comment) VALUES (5, 0, 'level up')");
    ASSERT_NE(nullptr, enter());
    BattleMain* b = battle();
    auto* navi = dynamic_cast<BtNavi*>(b->getChildByTag(kTagNavi));
    ASSERT_NE(nullptr, navi);
    // Counts afresh on each call, because comments keep being added while the frames run.
    auto hints = [navi] { return std::count(navi->getShown().begin(), navi->getShown().end(), "level up"); };
    frames(60 * 29);
    EXPECT_EQ(0, hints());
    frames(60 * 3);
    EXPECT_EQ(1, hints());
    EXPECT_EQ(0, b->getLastHintLevel());
    frames(60 * 5);
    EXPECT_EQ(1, hints()) << "once per level value";
    // The product has to be in the table before the level is raised, so the order of these two
    // calls matters.
    dm()->getPlayerUserData()->productTable->addObject(dm()->getPlayerUserData()->getProductData(1));
    dm()->getPlayerUserData()->levelUp(true);
    // Ten frames suffice this time: the waiting time has already passed and the new level alone
    // brings the hint.
    frames(10);
    EXPECT_EQ(2, hints());
    dm()->getPlayerUserData()->levelUp(true);
    frames(60 * 40);
    EXPECT_EQ(2, hints()) << "never at level 2";
}

TEST_F(BattleScene, TheManifestPlacesTowersAndGimmicks) {
    // A manifest of the test's own ahead of the packaged one.
    testsupport::writeFile(assets.path() + "battle/battle_manifest.txt",
                           "world 1000 400\ntower_x player 100\ntower_x enemy 900\ntower_width enemy * 120\n"
                           "tower_width enemy 1 300\ngimmick 3 400 0 100 50 2\nnonsense here\n");
    engine::FileUtils::getInstance()->setSearchPaths({testsupport::builtPath("resources/apps/battle/ccb/ccbi/"),
                                                      assets.path(), testsupport::builtPath("resources/apps/")});
    // The reload comes after the search paths are set, so that the manifest is read from the
    // test's folder, which stands ahead of the packaged one.
    BattleAssetManifest::reload();
    // A line that cannot be read is logged with its number and skipped; the lines before it still
    // count, as the checks below show.
    EXPECT_TRUE(logged("line 7: nonsense here"));
    ASSERT_NE(nullptr, enter());
    GameLayer* field = battle()->getGameLayer();
    // 900 - 100 = 800.
    EXPECT_FLOAT_EQ(800.0f, field->getTowerRangeX());
    EXPECT_FLOAT_EQ(300.0f, field->getLhEnemyTower()->getContentSize().width) << "look 1 has its own width";
    // The numbers 400 0 100 50 are a corner and a size, so the area runs from 400 to 500 and from
    // 0 to 50. The point at 450 is inside, the one at 550 outside, and the last number, 2, is the
    // type that has to match.
    EXPECT_TRUE(field->checkGimicTypeWithPoint(engine::Point(450, 25), 2));
    EXPECT_FALSE(field->checkGimicTypeWithPoint(engine::Point(450, 25), 1));
    EXPECT_FALSE(field->checkGimicTypeWithPoint(engine::Point(550, 25), 2));
    EXPECT_FLOAT_EQ(0.4f, BattleAssetManifest::get().attack(10).seconds()) << "defaults stand for what is left out";
}

class UnitOnField : public BattleScene {
protected:
    // Enters a battle and puts one unit on the field directly, without card, energy or queue.
    // Gives null when the battle could not be entered, so callers check the result before using
    // it.
    UnitSprite* place(int atk = 100, int def = 50) {
        input["player_deck"] = "[" + unit(1, 10, "\"atk\":\"" + std::to_string(atk) + "\",\"def\":\"" + std::to_string(def) +
                                                    "\",\"hp\":\"1000\",\"move_spd\":\"30\",\"atk_spd\":\"2\",\"atk_delay\":\"1\","
                                                    "\"critical_base_rate\":\"0.05\"") +
                               "]";
        // No enemy comes to disturb it.
        input["appear_time"] = "[{\"battle_seq\":\"1\",\"seq\":\"1\",\"spawn_time\":\"9999\",\"enemy_unit_id\":\"100\"}]";
        if (!enter()) return nullptr;
        return battle()->addPlayerUnit(0, 0);
    }
};

// Effects of one kind either merge or stand side by side. A stronger poison replaces the power and
// duration of the weaker one, while stops of different length are kept separately. Their time
// passes in the battle's loop, so nothing runs out without frames.
TEST_F(UnitOnField, EffectsMergeAndExpireWithTheirTimers) {
    UnitSprite* u = place();
    ASSERT_NE(nullptr, u);
    EXPECT_TRUE(u->addUnitEffect(BattlePoison::create(u, 1.0f, 20)));
    EXPECT_TRUE(u->addUnitEffect(BattlePoison::create(u, 2.0f, 30))) << "stronger: takes over";
    EXPECT_EQ(1u, u->getUnitEffects()->count());
    auto* poison = static_cast<BattlePoison*>(u->getUnitEffects()->objectAtIndex(0));
    EXPECT_FLOAT_EQ(30.0f, poison->getPoisonPower());
    EXPECT_FLOAT_EQ(2.0f, poison->getDuration());
    BattlePoison* weaker = BattlePoison::create(u, 5.0f, 20);
    // The refused poison would last longer, 5 s against 2 s, but the power decides.
    EXPECT_FALSE(u->addUnitEffect(weaker));
    EXPECT_TRUE(weaker->getFinished()) << "a refused effect ends at once";
    EXPECT_TRUE(u->addUnitEffect(BattleStop::create(u, 0.5f)));
    EXPECT_TRUE(u->addUnitEffect(BattleStop::create(u, 1.0f)));
    // One merged poison and two stops.
    EXPECT_EQ(3u, u->getUnitEffects()->count());

    frames(1);
    EXPECT_NEAR(2.0f - 1.0f / 60, poison->getDuration(), 1e-5);
    EXPECT_EQ(1000 - 30, u->getHp()) << "the first tick comes at once";
    EXPECT_EQ(0, u->getEffectPoison()) << "then every 4 s";
    EXPECT_TRUE(u->isEffectingStop());
    // 41 frames in total are about 0.68 s, past the first stop of 0.5 s but not the second of 1 s.
    frames(40);
    EXPECT_TRUE(u->isEffectingStop()) << "the longer stop holds";
    frames(25);
    EXPECT_FALSE(u->isEffectingStop());
    // 126 frames are 2.1 s, so the poison of 2 s has run out too.
    frames(60);
    EXPECT_FALSE(u->isEffectingPoison());
    EXPECT_EQ(0u, u->getUnitEffects()->count()) << "the loop releases what has run out";

    // Paused, effect time stands still.
    u->addUnitEffect(BattleBuffAtk::create(u, 1.0f, 0.5f));
    battle()->pauseGame();
    frames(120);
    // After 120 paused frames the full second is still there, compared exactly because not even
    // one step may be taken off.
    EXPECT_FLOAT_EQ(1.0f, static_cast<BattleUnitEffectBase*>(u->getUnitEffects()->objectAtIndex(0))->getDuration());
    battle()->resumeGame();
    frames(1);
    EXPECT_LT(static_cast<BattleUnitEffectBase*>(u->getUnitEffects()->objectAtIndex(0))->getDuration(), 1.0f);

    // An endless poison outlives any timer.
    u->addUnitEffect(BattlePoison::create(u, 0, 0.9f));
    // Ten seconds also cover several of the 4 s ticks, so the missing damage is not a matter of
    // waiting too briefly.
    frames(600);
    EXPECT_TRUE(u->isEffectingPoison());
    EXPECT_EQ(0, u->getEffectPoison()) << "a power below 1 ticks nothing";
    u->cureUnitEffects();
    frames(2);
    EXPECT_FALSE(u->isEffectingPoison());
}

// Puts several effects of each kind on one unit and checks how a query combines them. The rule
// differs from kind to kind, so one shared formula would not do.
TEST_F(UnitOnField, QueriesOfEachKind) {
    UnitSprite* u = place();
    ASSERT_NE(nullptr, u);
    u->addUnitEffect(BattleBuffAtk::create(u, 9, 1.5f));
    u->addUnitEffect(BattleBuffAtk::create(u, 9, 1.0f));
    u->addUnitEffect(BattleBuffDef::create(u, 9, -0.5f));
    u->addUnitEffect(BattleBuffDef::create(u, 9, -0.5f));
    // Buffs do not simply add up: 1.5 and 1.0 give 2.0 instead of 2.5, and twice -0.5 gives -0.75
    // instead of -1.
    EXPECT_FLOAT_EQ(2.0f, u->getEffectBuffAtk());
    EXPECT_FLOAT_EQ(-0.75f, u->getEffectBuffDef());
    EXPECT_FLOAT_EQ(0.0f, u->getEffectBuffAtkSpd());
    u->setAngry(true);
    EXPECT_FLOAT_EQ(1.0f, u->getEffectBuffAtkSpd());
    u->addUnitEffect(BattleBuffAtkSpd::create(u, 9, 3.0f));
    // Anger alone counts as 1.0, but with the buff of 3.0 the result is 5.0 and not the sum of
    // 4.0.
    EXPECT_FLOAT_EQ(5.0f, u->getEffectBuffAtkSpd());
    u->addUnitEffect(BattleConfusion::create(u, 9, 1.0f));
    EXPECT_FALSE(u->isEffectingConfusion(0.5f)) << "angry units are not confused";
    u->setAngry(false);
    // Anger hides the confusion without removing it, so it works again once the unit has calmed
    // down.
    EXPECT_TRUE(u->isEffectingConfusion(0.5f));
    EXPECT_FALSE(u->addUnitEffect(BattleConfusion::create(u, 9, 1.0f))) << "an equal lot is refused";

    u->addUnitEffect(BattleShield::create(u, 9, 0.5f, 0.3f));
    u->addUnitEffect(BattleShield::create(u, 9, 0.8f, 1.0f));
    // The last argument of a shield is the bound up to which it takes part. At 0.2 both do and
    // their rates multiply, 0.5 x 0.8 = 0.4; at 0.5 the first, bounded by 0.3, drops out and 0.8
    // remains.
    EXPECT_FLOAT_EQ(0.4f, u->getEffectShield(0.2f));
    EXPECT_FLOAT_EQ(0.8f, u->getEffectShield(0.5f));
    u->addUnitEffect(BattleIntercept::create(u, 9, 0.0f, 1.0f));
    u->addUnitEffect(BattleIntercept::create(u, 9, 0.3f, 0.5f));
    // Intercepts use the same kind of bound but do not multiply: at 0.1 both take part and the
    // result is 0.3, not 0.3 x 0 = 0. At 0.6 the second is out and the first gives 0.
    EXPECT_FLOAT_EQ(0.3f, u->getEffectIntercept(0.1f));
    EXPECT_FLOAT_EQ(0.0f, u->getEffectIntercept(0.6f));

    u->addUnitEffect(BattleBuffAtk::create(u, 9, 0.3f));
    u->addUnitEffect(BattleShield::create(u, 9, 1.2f, 1.0f));
    // A cure takes away what harms and keeps what helps. The shield of 1.2 counts as harmful
    // because a factor above 1 raises the damage; left in place it would turn 0.4 into 0.48.
    u->cureUnitEffects();
    frames(1);
    EXPECT_FLOAT_EQ(2.0f, u->getEffectBuffAtk()) << "raises stay";
    EXPECT_FLOAT_EQ(0.0f, u->getEffectBuffDef()) << "falls are cured";
    EXPECT_FLOAT_EQ(0.4f, u->getEffectShield(0.2f)) << "only the shield above 1 is cured";
    EXPECT_FALSE(u->isEffectingConfusion(0.0f));
}

// Builds up attack and speed one modifier at a time. Each is a share of the record's base value
// and is added to it, so the order in which they arrive does not change the result.
TEST_F(UnitOnField, StatsCombineRecordModifiersAndBuffs) {
    sql("INSERT INTO m_unit_leader_skill (leader_skill_id, condition_type, activate_target, target_fire, effect_atk, "
        "effect_movsp) VALUES (1, 0, 0, '1', 0.5, 1.0)");
    input["user_data"] = "{\"tower_hp\":\"1000\",\"leader_skill_id\":\"1\"}";
    UnitSprite* u = place();
    ASSERT_NE(nullptr, u);
    UnitData* record = u->getBaseData();
    EXPECT_EQ(100, u->getAtk()) << "element 0 takes no leader skill";
    // A move-speed buff of +1.0 halves the lane time.
    u->addUnitEffect(BattleBuffSpd::create(u, 0.1f, 1.0f));
    // Speed is a lane time, so a higher rate gives a smaller number: 30 / (1 + 1) = 15.
    EXPECT_EQ(15, u->getSpd());
    // Ten frames are about 0.17 s and outlast the buff of 0.1 s.
    frames(10);
    EXPECT_EQ(30, u->getSpd());

    record->atk_element = 1;
    // Changing the element alone does not bring in the leader skill; the modifiers are worked out
    // again by this call.
    dm()->calcUnitStatusEffectsAll(true);
    EXPECT_EQ(150, u->getAtk());
    EXPECT_EQ(15, u->getSpd());
    u->addUnitEffect(BattleBuffAtk::create(u, 9, 0.25f));
    // The buff takes its share from the base of 100, not from the raised 150: 150 + 25 = 175. The
    // charge below adds 50 in the same way.
    EXPECT_EQ(175, u->getAtk());
    u->setChargeRate(0.5f);
    EXPECT_EQ(225, u->getAtk());
    // The charge raises the maximum hit points as well, 1000 x 1.5, though the leader skill says
    // nothing about them.
    EXPECT_EQ(1500, u->getMaxHp());
    u->setAngry(true);
    // Anger multiplies the finished sum: 225 x 20 = 4500.
    EXPECT_EQ(4500, u->getAtk());
    u->setAngry(false);
    u->setChargeRate(0);

    u->addUnitEffect(BattleBuffSpd::create(u, 9, 1.0f));
    EXPECT_FLOAT_EQ(0.5f, u->getEffectingSpdRate());
    // Skill and buff each take 15 off the base of 30, so the time reaches 0. Code that divides by
    // it has to handle that, as the animation rate below does by falling back to 1.
    EXPECT_EQ(0, u->getSpd()) << "15 + ceil(30 × -0.5)";
    EXPECT_FLOAT_EQ(1.0f, u->getAnimationRateSpd()) << "the two rates cancel to t = 0: rate 1";
    EXPECT_FLOAT_EQ(2.0f, u->getAtkSpd());
    EXPECT_FLOAT_EQ(1.0f, u->getAtkDelay());

    EXPECT_FLOAT_EQ(0.05f, u->getCriticalRate());
    // The argument is a time in seconds, not a rate. While it lasts each hit is critical, and
    // after 61 frames the base rate is back.
    u->setDurationCriticalBonus(1.0f);
    EXPECT_FLOAT_EQ(1.0f, u->getCriticalRate());
    frames(61);
    EXPECT_FLOAT_EQ(0.0f, u->getDurationCriticalBonus());
    EXPECT_FLOAT_EQ(0.05f, u->getCriticalRate());

    u->setHp(-5);
    EXPECT_EQ(0, u->getHp());
    u->setHp(INT64_MAX - 1);
    // The upper bound is the current maximum, which is 1000 again since the charge was set back to
    // 0.
    EXPECT_EQ(1000, u->getHp());
    u->setKnockbackHp(-5);
    EXPECT_EQ(0, u->getKnockbackHp());
    // A negative delay asks for the record's own value, here atk_delay 1.
    u->resetAttackDelay(-1);
    EXPECT_FLOAT_EQ(1.0f, u->getAttackingDelay());
    EXPECT_TRUE(u->checkAttackDelay(1.5f));
    // The overshoot is kept, 1.0 - 1.5 = -0.5, instead of being cut off at 0.
    EXPECT_FLOAT_EQ(-0.5f, u->getAttackingDelay());
}

TEST_F(UnitOnField, ActorAnimationScaleAndActions) {
    UnitSprite* u = place();
    ASSERT_NE(nullptr, u);
    // Held by a long stop, the loop leaves the unit's animation to this test.
    u->addUnitEffect(BattleStop::create(u, 1000.0f));
    frames(1);
    EXPECT_EQ(10, u->getCharaNo()) << "drawn with 9999's files, keeps its own number";
    u->setScale(0.5f);
    u->setFlipX(true);
    EXPECT_FLOAT_EQ(-0.5f, u->getAnimationNode()->getScaleX());
    EXPECT_FLOAT_EQ(0.5f, u->getAnimationNode()->getScaleY());
    u->setScale(0.6f);
    // A new scale changes the size and keeps the mirroring.
    EXPECT_FLOAT_EQ(-0.6f, u->getAnimationNode()->getScaleX());
    u->setFlipX(false);

    u->changeAnimation(kAnimAttack, 1.0f);
    EXPECT_EQ(kAnimAttack, u->getUnitAnimationType());
    frames(30);
    EXPECT_EQ(kAnimStay, u->getUnitAnimationType()) << "the attack plays once, then stay";
    u->changeAnimation(kAnimAttack, 1.0f);
    // The walk interrupts the attack, and the change to stay that would follow the attack must not
    // override it later.
    u->changeAnimation(kAnimWalk, 1.0f);
    frames(30);
    EXPECT_EQ(kAnimWalk, u->getUnitAnimationType());
    u->stopAnimation();
    // Resuming does not bring back the animation that was stopped.
    u->resumeAnimation();
    EXPECT_EQ(kAnimNone, u->getUnitAnimationType());

    const float y = u->getAnimationNode()->getPositionY();
    u->actionBound(30);
    frames(20);
    // The second bound starts 20 frames after the first. If it took the height at that moment as
    // its ground, the unit would end up in the wrong place.
    u->actionBound(30);
    frames(80);
    EXPECT_FLOAT_EQ(y, u->getAnimationNode()->getPositionY()) << "repeated bounds never drift";
    u->actionBound(30);
    EXPECT_TRUE(u->isActionBounding());
    u->actionShake(4);
    EXPECT_EQ(1u, u->getAnimationNode()->numberOfRunningActions()) << "no shake during a bound";
    u->actionJoy(0.5f);
    u->actionJoy(0.5f);
    // The bound and one joy; the second call adds nothing while the first is running.
    EXPECT_EQ(2u, u->getAnimationNode()->numberOfRunningActions()) << "joy starts once";

    u->removeFromGameLayer(0.5f);
    // Ten frames are about 0.17 s, so the unit is still listed; 30 more bring it to about 0.67 s,
    // past the delay of 0.5 s.
    frames(10);
    EXPECT_NE(nullptr, battle()->getGameLayer()->getLhPlayers());
    frames(30);
    EXPECT_EQ(0u, battle()->getGameLayer()->getLhPlayers() ? battle()->getGameLayer()->getLhPlayers()->count() : 0u);
}

}  // namespace
