// The tutorial battles' scripts played in a real battle scene: taps on the script's message
// window, the HUD's own touches and notifications for the awaited actions, and the battle's
// notifications injected where the battle would take long to post them.
#include <string>
#include <vector>

#include "BattleSceneFixture.h"
#include "battle/BattleDataManager.h"
#include "battle/BattleEnums.h"
#include "battle/BattleMain.h"
#include "battle/BattleTutorial.h"
#include "battle/BattleUILayer.h"
#include "battle/BattleUserData.h"
#include "battle/GameLayer.h"
#include "battle/UnitData.h"
#include "battle/UnitSprite.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/NotificationCenter.h"
#include "engine/device/FileUtils.h"
#include "engine/device/GLView.h"
#include "engine/scene/Director.h"
#include "engine/scene/RGBAProtocol.h"
#include "engine/scene/Scene.h"
#include "engine/text/LabelBMFont.h"

using namespace voskbattle;
using battletest::enemy;
using battletest::unit;
using engine::Point;

namespace {

constexpr int kTouch = BattleTutorial::kWaitTouch;
constexpr int kAction = BattleTutorial::kWaitAction;
constexpr int kNone = BattleTutorial::kWaitNone;

BattleDataManager* dm() { return BattleDataManager::getInstance(); }

// Cards and units are plain nodes: a card's frame sprite and a unit's body show their tint.
bool grey(engine::Node* n) {
    if (auto* u = dynamic_cast<UnitSprite*>(n)) n = u->getAnimationNode();
    auto* rgba = dynamic_cast<engine::RGBAProtocol*>(n);
    if (!rgba && n && n->getChildByTag(2)) rgba = dynamic_cast<engine::RGBAProtocol*>(n->getChildByTag(2));
    return rgba && rgba->getColor() == engine::Color3B(127, 127, 127);
}

using battletest::Counter;

class Tutorial : public battletest::BattleSceneTest {
protected:
    void SetUp() override {
        BattleSceneTest::SetUp();
        // The HUD's card pictures, so that touches find the cards.
        std::vector<std::string> paths = engine::FileUtils::getInstance()->getSearchPaths();
        paths.push_back(testsupport::builtPath("resources/apps/battle/ccb/ccbResources/"));
        engine::FileUtils::getInstance()->setSearchPaths(paths);
    }
    void TearDown() override {
        for (engine::Object* o : kept) o->release();
        engine::Director::getInstance()->getOpenGLView()->resetTouches();
        BattleSceneTest::TearDown();
    }

    // Six cards; the units barely walk, so that the battle posts nothing on its own before the
    // test does, and nobody dies. Unit 4 costs more than level 0 holds.
    BattleMain* enterTutorial(int id, const std::string& costLv = "") {
        input["tutorial_battle_id"] = std::to_string(id);
        std::string deck = "[";
        for (int i = 0; i < 6; ++i)
            deck += std::string(i ? "," : "") +
                    unit(i + 1, 10 + i,
                         "\"hp\":\"100000\",\"atk\":\"1\",\"move_spd\":\"1\",\"unit_skill_gauge\":\"10\",\"cost\":\"" +
                             std::string(i == 3 ? "150" : i == 5 ? "300" : "20") + "\"");
        input["player_deck"] = deck + "]";
        input["enemy_deck"] = "[" + enemy(100, 20, "\"hp\":\"100000\",\"atk\":\"1\",\"move_spd\":\"0\"") + "]";
        input["appear_time"] =
            "[{\"battle_seq\":\"1\",\"seq\":\"1\",\"spawn_time\":\"9999\",\"enemy_unit_id\":\"100\"}]";
        if (!costLv.empty()) input["cost_lv"] = costLv;
        b = enter();
        return b;
    }
    BattleTutorial* script() { return b ? dynamic_cast<BattleTutorial*>(b->getChildByTag(kTagTutorial)) : nullptr; }
    BattleUILayer* hud() { return b->getUILayer(); }
    GameLayer* field() { return b->getGameLayer(); }
    BattleUserData* user() { return dm()->getPlayerUserData(); }
    UnitData* deck(int i) { return dm()->getUnitDataByPlayerDeckIdx(i); }
    engine::Node* card(int i) { return static_cast<engine::Node*>(hud()->getCardNodes()->objectAtIndex(i)); }

    // Frames until the script runs that chapter in that wait mode (at most 10 s).
    bool reach(int chapter, int mode) {
        return loop->stepUntil(
            [&] {
                BattleTutorial* t = script();
                return t && t->getChapterId() == chapter && t->getWaitMode() == mode;
            },
            600);
    }
    ::testing::AssertionResult at(int chapter, int mode) {
        BattleTutorial* t = script();
        if (t && t->getChapterId() == chapter && t->getWaitMode() == mode) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "chapter " << (t ? t->getChapterId() : -1) << " wait mode "
                                             << (t ? t->getWaitMode() : -1);
    }
    void tapScript() { loop->tap(script()->getTapPoint()); }
    // A finger held on the HUD for 100 ms.
    void press(const Point& p) {
        engine::GLView* v = engine::Director::getInstance()->getOpenGLView();
        v->touchBegin(1, p);
        frames(6);
        v->touchEnd(1, p);
        frames(2);
    }
    Point cardPoint(int i) const { return Point(28 + 46 * static_cast<float>(i), 72); }
    void post(const char* name, engine::Object* object = nullptr) {
        engine::NotificationCenter::getInstance()->postNotification(name, object);
    }
    UnitSprite* keep(UnitSprite* u) {
        if (u) {
            u->retain();
            kept.push_back(u);
        }
        return u;
    }
    UnitSprite* addFoe() { return keep(b->addEnemyUnit(0)); }
    // The first player unit on the field, once the queued summon has come out.
    UnitSprite* firstPlayerUnit() {
        loop->stepUntil([&] { return field()->getLhPlayers() && field()->getLhPlayers()->count() > 0; }, 120);
        engine::Array* players = field()->getLhPlayers();
        return players && players->count() > 0 ? keep(static_cast<UnitSprite*>(players->objectAtIndex(0))) : nullptr;
    }
    std::vector<float> taps() {
        std::vector<float> out;
        for (int i = 0; i < 6; ++i) out.push_back(deck(i)->tapLockTime);
        return out;
    }
    std::vector<float> flicks() {
        std::vector<float> out;
        for (int i = 0; i < 6; ++i) out.push_back(deck(i)->flickLockTime);
        return out;
    }
    // Enemy hits on the player's tower, n of them.
    void towerHits(engine::Object* attacker, int n) {
        for (int i = 0; i < n; ++i) post("btnotificationatttackedtotower", attacker);
    }

    BattleMain* b = nullptr;
    std::vector<engine::Object*> kept;
    const std::vector<float> kAllFree = std::vector<float>(6, 0.0f);
    const std::vector<float> kAllLocked = std::vector<float>(6, -1.0f);
};

}  // namespace

TEST_F(Tutorial, OnePlayedStraightWithItsTowerRescue) {
    ASSERT_NE(nullptr, enterTutorial(1));
    BattleTutorial* t = script();
    ASSERT_NE(nullptr, t);
    EXPECT_EQ(5, t->getZOrder());
    EXPECT_EQ(1, t->getTutorialId());
    EXPECT_EQ(b, t->getBattleMain());
    // Entering: the tutorial set-up and every control locked.
    EXPECT_EQ(2147483646, dm()->getTowerHp());
    EXPECT_EQ(2147483646, user()->tower_hp);
    EXPECT_TRUE(dm()->getDisabledCritical());
    EXPECT_TRUE(dm()->getDisabledNavigation());
    EXPECT_TRUE(field()->getLockedUserControlls());
    EXPECT_TRUE(hud()->isUserControllsLocked());
    EXPECT_EQ(kAllLocked, taps());

    // 1: the player's tower, then a tap on the message window; a tap beside it does nothing.
    ASSERT_TRUE(reach(1, kTouch));
    EXPECT_TRUE(b->isPausedGame());
    EXPECT_TRUE(t->isVisible() && t->getIsModal());
    EXPECT_FALSE(grey(field()->getLhTower()));
    EXPECT_TRUE(grey(field()->getLhEnemyTower()));
    loop->tap(Point(160, 500));
    EXPECT_TRUE(at(1, kTouch));
    EXPECT_TRUE(b->isPausedGame());
    tapScript();
    EXPECT_TRUE(at(2, kNone));
    EXPECT_FALSE(b->isPausedGame());
    EXPECT_FALSE(grey(field()->getLhEnemyTower())) << "the highlight ended with the wait";

    // 2: the battle runs; taps do nothing until an enemy comes near.
    frames(70);
    tapScript();
    t->onTap(t->getTapPoint());
    EXPECT_TRUE(at(2, kNone));
    UnitSprite* foe = addFoe();
    ASSERT_NE(nullptr, foe);
    post("btnotificationenemyincoming");
    EXPECT_TRUE(at(3, kNone));

    // 3: the first enemy on the field.
    ASSERT_TRUE(reach(3, kTouch));
    EXPECT_FALSE(grey(foe));
    EXPECT_TRUE(grey(field()->getLhTower()));
    tapScript();

    // 4: card 0 and the energy; the HUD takes the touch while the battle waits.
    ASSERT_TRUE(reach(4, kAction));
    EXPECT_TRUE(b->isPausedGame());
    EXPECT_FALSE(t->getIsModal());
    EXPECT_FALSE(grey(card(0)));
    EXPECT_FALSE(grey(hud()->getSoulLabel()));
    EXPECT_TRUE(grey(card(1)));
    EXPECT_EQ(0, deck(0)->tapLockTime);
    EXPECT_FALSE(deck(0)->isCooling());
    EXPECT_EQ(-1, deck(1)->tapLockTime);
    press(cardPoint(1));
    EXPECT_TRUE(at(4, kAction)) << "a locked card summons nothing";
    press(cardPoint(0));
    EXPECT_TRUE(at(4, kNone));
    EXPECT_FALSE(b->isPausedGame());
    EXPECT_FALSE(t->isVisible());
    UnitSprite* mine = firstPlayerUnit();
    ASSERT_NE(nullptr, mine);
    post("btnotificationattackedtounit", foe);
    EXPECT_TRUE(at(4, kNone)) << "an enemy's attack does not count";
    post("btnotificationattackedtounit", mine);
    EXPECT_TRUE(at(5, kNone));

    // 5: an enemy's death fills the energy, a player unit's does not; the enemy tower near leads on.
    user()->energy = 0;
    post("btnotificationunitdied", mine);
    EXPECT_EQ(0, user()->energy);
    post("btnotificationunitdied", foe);
    EXPECT_EQ(static_cast<float>(user()->getCapacity(-1)), user()->energy);
    EXPECT_TRUE(at(5, kNone));
    post("btnotificationdiscoverdtarget");
    EXPECT_TRUE(at(6, kNone));

    // 6: the enemy tower.
    ASSERT_TRUE(reach(6, kTouch));
    EXPECT_FALSE(grey(field()->getLhEnemyTower()));
    EXPECT_TRUE(grey(foe));
    tapScript();

    // 7: the last tap opens the cards and the level-up; then every card for one summon.
    ASSERT_TRUE(reach(7, kTouch));
    EXPECT_TRUE(hud()->getLockedLvUp());
    tapScript();
    EXPECT_TRUE(at(7, kNone));
    EXPECT_EQ(kAllFree, taps());
    EXPECT_FALSE(hud()->getLockedLvUp());
    ASSERT_TRUE(reach(7, kAction));
    EXPECT_TRUE(b->isPausedGame());
    EXPECT_EQ(kAllFree, taps());
    EXPECT_EQ(kAllLocked, flicks());
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(grey(card(i))) << i;
    EXPECT_FALSE(t->getIsModal());
    EXPECT_EQ(static_cast<float>(user()->getCapacity(-1)), user()->energy);
    press(cardPoint(2));
    EXPECT_TRUE(at(7, kNone));
    EXPECT_FALSE(b->isPausedGame());

    // The rescue: every fifth enemy hit knocks the enemies back and heals the tower.
    dm()->setTowerHp(1000);
    towerHits(foe, 4);
    towerHits(mine, 3);
    EXPECT_EQ(4, t->getTowerHitCount()) << "hits by player units are not counted";
    EXPECT_EQ(1000, dm()->getTowerHp());
    EXPECT_EQ(0, foe->getKnockbackPreRate());
    towerHits(foe, 1);
    EXPECT_EQ(0, t->getTowerHitCount());
    EXPECT_EQ(2147483646, dm()->getTowerHp());
    EXPECT_EQ(1, foe->getKnockbackPreRate());
    frames(2);
    dm()->setTowerHp(1000);
    towerHits(foe, 5);
    EXPECT_EQ(2147483646, dm()->getTowerHp()) << "the tenth hit too";
    EXPECT_TRUE(at(7, kNone));
}

TEST_F(Tutorial, TwoPlayedStraightThroughTheSkillTheBossAndTheRescue) {
    ASSERT_NE(nullptr, enterTutorial(2));
    BattleTutorial* t = script();
    ASSERT_NE(nullptr, t);
    for (int chapter = 1; chapter <= 3; ++chapter) {
        ASSERT_TRUE(reach(chapter, kTouch)) << chapter;
        tapScript();
    }
    // 4: the level raised toward card 5's cost (300) until a level-up is refused, every gauge full.
    user()->energy = 50;
    ASSERT_TRUE(reach(4, kTouch));
    EXPECT_EQ(1, user()->getCurrentLv()) << "the top level holds 200";
    EXPECT_EQ(200.0f, user()->energy);
    EXPECT_FALSE(grey(card(5)));
    for (int i = 0; i < 6; ++i) EXPECT_EQ(10, deck(i)->gaugeProgress) << i;
    tapScript();

    // 5: card 5's skill; another unit's skill is not what the script waits for.
    ASSERT_TRUE(reach(5, kAction));
    EXPECT_FALSE(deck(5)->isCooling());
    EXPECT_EQ(0, deck(5)->flickLockTime);
    EXPECT_EQ(-1, deck(4)->flickLockTime);
    EXPECT_FALSE(t->getIsModal());
    t->onTap(t->getTapPoint());
    EXPECT_TRUE(at(5, kAction)) << "a tap while an action is awaited does nothing";
    post("btnotificationctrlunitskill", deck(0));
    post("btnotificationctrlunitskill", card(5));
    EXPECT_TRUE(at(5, kAction));
    engine::Node* flicked = engine::Node::create();
    flicked->setTag(6);
    post("btuinotificationflickcard", flicked);
    EXPECT_TRUE(loop->stepUntil([&] { return t->getChapterId() == 6; }, 600)) << "the skill is done";

    ASSERT_TRUE(reach(6, kTouch));
    tapScript();
    // 7: every card for one summon, then skills and the level-up; the boss locks the summons.
    ASSERT_TRUE(reach(7, kAction));
    EXPECT_EQ(kAllFree, taps());
    EXPECT_EQ(kAllLocked, flicks());
    press(cardPoint(0));
    EXPECT_TRUE(at(7, kNone));
    EXPECT_EQ(kAllFree, flicks());
    EXPECT_FALSE(hud()->getLockedLvUp());
    post("btnotificationbossappeared");
    EXPECT_TRUE(at(8, kNone));
    EXPECT_EQ(kAllLocked, taps());
    ASSERT_TRUE(reach(8, kTouch));
    tapScript();
    ASSERT_TRUE(reach(9, kTouch));
    hud()->setLockedLvUp(true);
    tapScript();
    EXPECT_TRUE(at(9, kNone));
    EXPECT_EQ(kAllFree, taps());
    EXPECT_EQ(kAllFree, flicks());
    EXPECT_FALSE(hud()->getLockedLvUp());

    // The rescue: the fifth enemy hit starts chapter 99, and each further one before it waits
    // starts it again.
    UnitSprite* foe = addFoe();
    towerHits(foe, 5);
    EXPECT_TRUE(at(99, kNone));
    frames(30);
    towerHits(foe, 1);
    EXPECT_EQ(6, t->getTowerHitCount());
    frames(40);
    EXPECT_TRUE(at(99, kNone)) << "restarted: its pause is 1 s after the last start";
    ASSERT_TRUE(reach(99, kAction));
    towerHits(foe, 1);
    EXPECT_EQ(6, t->getTowerHitCount()) << "no hit counts while the script waits";
    EXPECT_EQ(kAllFree, taps());
    EXPECT_EQ(kAllLocked, flicks());
    dm()->setTowerHp(10);
    press(cardPoint(1));
    EXPECT_TRUE(at(99, kNone));
    EXPECT_FALSE(b->isPausedGame());
    EXPECT_EQ(kAllFree, flicks());
    EXPECT_FALSE(hud()->getLockedLvUp());
    EXPECT_EQ(0, t->getTowerHitCount());
    EXPECT_EQ(2147483646, dm()->getTowerHp());
    EXPECT_TRUE(foe->isKnockbacking(true));
}

TEST_F(Tutorial, ThreePlayedStraightThroughTheLevelUpAndTheRescue) {
    ASSERT_NE(nullptr, enterTutorial(3));
    BattleTutorial* t = script();
    ASSERT_NE(nullptr, t);
    // 1: waits for an enemy near the tower.
    frames(70);
    EXPECT_TRUE(at(1, kNone));
    UnitSprite* foe = addFoe();
    post("btnotificationenemyincoming");
    ASSERT_TRUE(reach(2, kTouch));
    EXPECT_FALSE(grey(foe));
    tapScript();

    // 3: card 1 with full energy; its summon, then an enemy's death.
    ASSERT_TRUE(reach(3, kAction));
    EXPECT_EQ(static_cast<float>(user()->getCapacity(-1)), user()->energy);
    EXPECT_FALSE(grey(card(1)));
    EXPECT_EQ(0, deck(1)->tapLockTime);
    press(cardPoint(1));
    EXPECT_TRUE(at(3, kNone));
    UnitSprite* mine = firstPlayerUnit();
    ASSERT_NE(nullptr, mine);
    post("btnotificationunitdied", mine);
    EXPECT_TRUE(at(3, kNone));
    post("btnotificationunitdied", foe);
    ASSERT_TRUE(reach(4, kTouch));
    tapScript();

    // 5: the summons locked; a player unit's death leads on.
    ASSERT_TRUE(reach(5, kNone));
    frames(70);
    EXPECT_EQ(kAllLocked, taps());
    post("btnotificationunitdied", foe);
    EXPECT_TRUE(at(5, kNone));
    post("btnotificationunitdied", mine);
    ASSERT_TRUE(reach(6, kTouch));
    EXPECT_FALSE(grey(foe));
    tapScript();
    ASSERT_TRUE(reach(7, kTouch));
    EXPECT_FALSE(grey(card(3)));
    EXPECT_FALSE(grey(hud()->getMaxSoulLabel()));
    EXPECT_TRUE(grey(card(1)));
    tapScript();

    // 8: the level-up sphere, tapped on the HUD.
    ASSERT_TRUE(reach(8, kAction));
    EXPECT_FALSE(hud()->getLockedLvUp());
    EXPECT_FALSE(grey(hud()->getLevelLabel()));
    EXPECT_FALSE(grey(hud()->getLvUpCostLabel()));
    user()->energy = 100;
    press(Point(282, 170));
    EXPECT_EQ(1, user()->getCurrentLv());
    EXPECT_TRUE(hud()->getLockedLvUp());
    EXPECT_TRUE(at(9, kNone));

    // 9: card 3, now affordable; its summon locks the cards again.
    ASSERT_TRUE(reach(9, kAction));
    EXPECT_EQ(200.0f, user()->energy);
    EXPECT_EQ(0, deck(3)->tapLockTime);
    press(cardPoint(3));
    EXPECT_TRUE(at(9, kNone));
    EXPECT_EQ(kAllLocked, taps());
    post("btnotificationunitdied", foe);
    for (int chapter = 10; chapter <= 13; ++chapter) {
        ASSERT_TRUE(reach(chapter, kTouch)) << chapter;
        tapScript();
    }
    // 14, the last tap: everything but card 4.
    ASSERT_TRUE(reach(14, kTouch));
    tapScript();
    const std::vector<float> allBut4 = {0, 0, 0, 0, -1, 0};
    EXPECT_EQ(allBut4, taps());
    EXPECT_EQ(allBut4, flicks());
    EXPECT_FALSE(hud()->getLockedLvUp());

    // 99 opens cards 0, 1, 2, 3 and 5; its summon opens all six skills.
    towerHits(foe, 4);
    EXPECT_TRUE(at(14, kNone));
    towerHits(foe, 1);
    ASSERT_TRUE(reach(99, kAction));
    EXPECT_EQ(allBut4, taps());
    EXPECT_EQ(kAllLocked, flicks());
    post("btnotificationunitctrladdedunit", card(0));
    EXPECT_TRUE(at(99, kAction)) << "not a unit record";
    press(cardPoint(0));
    EXPECT_TRUE(at(99, kNone));
    EXPECT_EQ(kAllFree, flicks());
    EXPECT_EQ(0, t->getTowerHitCount());
}

TEST_F(Tutorial, FourHandsTheControlsOverAfterItsOneChapter) {
    ASSERT_NE(nullptr, enterTutorial(4));
    BattleTutorial* t = script();
    ASSERT_NE(nullptr, t);
    EXPECT_TRUE(hud()->isUserControllsLocked());
    EXPECT_TRUE(field()->getLockedUserControlls());
    EXPECT_EQ(1000, dm()->getTowerHp()) << "no tutorial set-up";
    EXPECT_FALSE(dm()->getDisabledCritical());
    EXPECT_FALSE(dm()->getDisabledNavigation());
    ASSERT_TRUE(reach(1, kTouch));
    EXPECT_FALSE(hud()->isUserControllsLocked());
    EXPECT_FALSE(field()->getLockedUserControlls());
    EXPECT_EQ(kAllFree, taps());
    EXPECT_EQ(kAllFree, flicks());
    for (int i = 0; i < 6; ++i) EXPECT_EQ(10, deck(i)->gaugeProgress) << i;
    // While the script shows and is modal, the HUD hears no touch.
    Counter summons("btnotificationunitctrladdedunit");
    press(cardPoint(0));
    EXPECT_EQ(0, summons.count);
    // A touch area wholly off the screen lets a tap anywhere count.
    t->getTouchArea()->setPosition(Point(-1000, -1000));
    loop->tap(Point(160, 500));
    EXPECT_TRUE(at(1, kNone)) << "the tap only releases";
    EXPECT_FALSE(b->isPausedGame());
    EXPECT_FALSE(t->isVisible());
    EXPECT_FALSE(t->getIsModal());
    press(cardPoint(0));
    EXPECT_EQ(1, summons.count);
}

TEST_F(Tutorial, AReleaseLiftsOnlyThePauseTheScriptMade) {
    ASSERT_NE(nullptr, enterTutorial(4));
    b->pauseGame();  // a skill under way, say
    ASSERT_TRUE(reach(1, kTouch));
    tapScript();
    EXPECT_TRUE(at(1, kNone));
    EXPECT_TRUE(b->isPausedGame());
    b->resumeGame();
    EXPECT_FALSE(b->isPausedGame());
}

// Card 5 costs 300; level 0 holds 100 and the energy is 50.
struct RaiseCase {
    const char* name;
    std::vector<std::pair<int, int>> levels;  // cost and capacity of levels 1, 2, ...
    int level;
};

// What the case is, where a listing or a failure shows its parameter.
void PrintTo(const RaiseCase& c, std::ostream* os) { *os << c.name; }

class TutorialRaise : public Tutorial, public ::testing::WithParamInterface<RaiseCase> {};

TEST_P(TutorialRaise, TheLevelRaisingStopsWhereALevelUpIsRefused) {
    std::string costLv = "[{\"level\":\"0\",\"cost\":\"0\",\"recovery_per_sec\":\"0\",\"capacity\":\"100\"}";
    int level = 1;
    for (const auto& l : GetParam().levels)
        costLv += ",{\"level\":\"" + std::to_string(level++) + "\",\"cost\":\"" + std::to_string(l.first) +
                  "\",\"recovery_per_sec\":\"0\",\"capacity\":\"" + std::to_string(l.second) + "\"}";
    ASSERT_NE(nullptr, enterTutorial(2, costLv + "]"));
    user()->energy = 50;
    script()->startChapter(4);
    ASSERT_TRUE(reach(4, kTouch));
    EXPECT_EQ(GetParam().level, user()->getCurrentLv());
    EXPECT_EQ(static_cast<float>(user()->getCapacity(-1)), user()->energy);
}

INSTANTIATE_TEST_SUITE_P(Levels, TutorialRaise,
                         ::testing::Values(RaiseCase{"EnergyCannotPay", {{50, 200}, {100, 400}}, 1},
                                           RaiseCase{"CostReached", {{0, 200}, {0, 400}, {0, 800}}, 2},
                                           RaiseCase{"TopLevelFirst", {{0, 150}, {0, 250}}, 2}),
                         [](const ::testing::TestParamInfo<RaiseCase>& info) { return std::string(info.param.name); });

TEST_F(Tutorial, AHudOfFiveCardsOpensNothingButFillsTheEnergy) {
    ASSERT_NE(nullptr, enterTutorial(2));
    hud()->getCardNodes()->removeLastObject();
    user()->energy = 0;
    script()->startChapter(99);
    ASSERT_TRUE(reach(99, kAction));
    EXPECT_EQ(kAllLocked, taps());
    EXPECT_TRUE(script()->getIsModal());
    EXPECT_EQ(static_cast<float>(user()->getCapacity(-1)), user()->energy);
}

TEST_F(Tutorial, ObservesTheTenNotificationsForItsLifetime) {
    BattleTutorial* t = BattleTutorial::createWithTutoId(4, nullptr);
    ASSERT_NE(nullptr, t);
    t->retain();
    engine::NotificationCenter* nc = engine::NotificationCenter::getInstance();
    for (const char* name : BattleTutorial::kObservedNames) EXPECT_TRUE(nc->hasObserver(t, name)) << name;
    EXPECT_EQ(4, t->getTutorialId());
    EXPECT_EQ(nullptr, t->getBattleMain());
    // Without a battle nothing follows a null.
    t->pauseMain();
    post("btnotificationunitctrladdedunit", deck(0));
    t->releaseWaiting();
    t->activeCard(0);
    t->activeSkill(0);
    t->release();
    engine::AutoreleasePool::current()->drain();
    for (const char* name : BattleTutorial::kObservedNames) EXPECT_FALSE(nc->hasObserver(t, name)) << name;
}

TEST_F(Tutorial, AHighlightOverAnotherLeavesNothingGreyAfterTheRelease) {
    ASSERT_NE(nullptr, enterTutorial(2));
    script()->startChapter(99);
    ASSERT_TRUE(reach(99, kAction));
    EXPECT_TRUE(grey(field()->getLhEnemyTower()));
    script()->startChapter(99);
    frames(2);
    ASSERT_TRUE(reach(99, kAction));
    press(cardPoint(0));
    EXPECT_TRUE(at(99, kNone));
    EXPECT_FALSE(grey(field()->getLhEnemyTower()));
    EXPECT_FALSE(grey(hud()->getSoulLabel()));
}

TEST_F(Tutorial, WithoutItsLayoutTheBattleRunsUnlocked) {
    ASSERT_NE(nullptr, enterTutorial(5));
    EXPECT_EQ(nullptr, b->getChildByTag(kTagTutorial));
    EXPECT_TRUE(logged("tutorial_battle_05.ccbi"));
    EXPECT_FALSE(hud()->isUserControllsLocked());
    EXPECT_FALSE(field()->getLockedUserControlls());
    EXPECT_EQ(nullptr, BattleTutorial::createWithTutoId(0, b));
}

TEST_F(Tutorial, AMisboundTouchAreaLetsATapAnywhereCountAndAMissingTimelineIsSkipped) {
    std::vector<std::string> paths = engine::FileUtils::getInstance()->getSearchPaths();
    paths.insert(paths.begin(), testsupport::builtPath("layouts/Classes/battle/layouts/"));
    engine::FileUtils::getInstance()->setSearchPaths(paths);
    ASSERT_NE(nullptr, enterTutorial(9));
    BattleTutorial* t = script();
    ASSERT_NE(nullptr, t);
    EXPECT_TRUE(logged("Classes/battle/BattleTutorial function:onAssignCCBMemberVariable"));
    EXPECT_EQ(nullptr, t->getTouchArea());
    ASSERT_TRUE(reach(1, kTouch));
    loop->tap(Point(5, 5));
    EXPECT_TRUE(at(1, kNone));
    t->startChapter(2);
    EXPECT_TRUE(logged("no timeline 02"));
    EXPECT_TRUE(at(1, kNone));
    EXPECT_FALSE(t->isVisible());
}

TEST_F(Tutorial, TheBattlesOwnNotificationsLeadTutorialOneOn) {
    // Units that walk and fight, one enemy that comes once: only taps on the script and on the HUD
    // are injected.
    input["tutorial_battle_id"] = "1";
    input["player_deck"] =
        "[" + unit(1, 10, "\"hp\":\"100000\",\"atk\":\"500\",\"move_spd\":\"100\",\"cost\":\"20\"") + "]";
    input["enemy_deck"] = "[" + enemy(100, 20, "\"hp\":\"100\",\"atk\":\"1\",\"move_spd\":\"100\"") + "]";
    input["appear_time"] = "[{\"battle_seq\":\"1\",\"seq\":\"1\",\"spawn_time\":\"1\",\"cond_spawn_type\":\"3\","
                           "\"enemy_unit_id\":\"100\"}]";
    ASSERT_NE(nullptr, (b = enter()));
    ASSERT_TRUE(reach(1, kTouch));
    tapScript();
    ASSERT_TRUE(loop->stepUntil([&] { return script()->getChapterId() == 3; }, 60 * 60)) << "an enemy came near";
    ASSERT_TRUE(reach(3, kTouch));
    tapScript();
    ASSERT_TRUE(reach(4, kAction));
    press(cardPoint(0));
    EXPECT_TRUE(at(4, kNone));
    ASSERT_TRUE(loop->stepUntil([&] { return script()->getChapterId() == 5; }, 60 * 60)) << "a player unit attacked";
    user()->energy = 0;
    ASSERT_TRUE(loop->stepUntil([&] { return user()->energy == user()->getCapacity(-1); }, 60 * 60))
        << "an enemy died";
    ASSERT_TRUE(loop->stepUntil([&] { return script()->getChapterId() == 6; }, 60 * 60)) << "the enemy tower is near";
    ASSERT_TRUE(reach(6, kTouch));
}
