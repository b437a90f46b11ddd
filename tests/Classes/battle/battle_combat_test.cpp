// The rules of combat on small hand-made fields: walking, stopping, knockback, front lines,
// targets, damage, death with its drops, tower damage, and the battle's end.
#include <cfloat>
#include <string>
#include <vector>

#include "BattleSceneFixture.h"
#include "UI/HomingLineNode.h"
#include "UI/HomingLineSprite.h"
#include "UI/Quest/Continue.h"
#include "UI/Quest/QuestMenu.h"
#include "audio/AudioLog.h"
#include "battle/BattleDataManager.h"
#include "battle/BattleFunc.h"
#include "battle/BattleIntercept.h"
#include "battle/BattleMain.h"
#include "battle/BattleShield.h"
#include "battle/BattleUILayer.h"
#include "battle/BattleUserData.h"
#include "battle/GameLayer.h"
#include "battle/ResultData.h"
#include "battle/UnitData.h"
#include "battle/UnitSprite.h"
#include "battle/UserControlManager.h"
#include "engine/base/Array.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/String.h"
#include "engine/device/FileUtils.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteFrameCache.h"
#include "model/QuestStage.h"
#include "engine/base/Value.h"

using namespace voskbattle;
using battletest::enemy;
using battletest::unit;

namespace {

BattleDataManager* dm() { return BattleDataManager::getInstance(); }

using battletest::kNoSpawn;

// Places units by hand and calls single steps of the battle logic, so that each rule is seen
// without the others. Most tests step no frames after enter(), and then nothing moves except
// through their own calls.
class Combat : public battletest::BattleSceneTest {
protected:
    // A field with no scheduled enemies: the test places every unit.
    BattleMain* field(const std::string& players, const std::string& enemies) {
        // kNoSpawn names enemy 100, so every enemy deck given here contains an entry with that id.
        input["player_deck"] = players;
        input["enemy_deck"] = enemies;
        input["appear_time"] = kNoSpawn;
        b = enter();
        return b;
    }
    // A lane position counts from the unit's own tower, for both sides. A player at 400 and an
    // enemy at 400 are therefore equally far from home, not at the same place.
    UnitSprite* at(UnitSprite* u, float x) {
        u->setPosX(x);
        return u;
    }
    // A missing array gives -1, which keeps it apart from an empty one.
    static int count(engine::Array* a) { return a ? static_cast<int>(a->count()) : -1; }
    BattleMain* b = nullptr;
};

// A speed of 10 gives 3200 / 10 = 320 lane points per second, and a knockback rate of 0.5 gives a
// threshold of 500.
const std::string kWalker = "\"hp\":\"1000\",\"atk\":\"100\",\"move_spd\":\"10\",\"knockback_hp\":\"0.5\"";

TEST_F(Combat, WalkingSpeedIsTheSameAtBothFrameStepsAndStopsAtTheOpposingFront) {
    ASSERT_NE(nullptr, field("[" + unit(1, 10, kWalker) + "]", "[" + enemy(100, 20, kWalker) + "]"));
    GameLayer* g = b->getGameLayer();
    UnitSprite* u = b->addPlayerUnit(0, 0);
    ASSERT_NE(nullptr, u);
    // Each round walks for one second in all, in 30 or in 60 steps, so a speed that depended on
    // the number of frames would show at once.
    for (int fps : {30, 60}) {
        u->setPosX(0);
        u->setMovingStat(kMovingWalking);
        for (int i = 0; i < fps; ++i) b->logicMove(u, 1.0f / static_cast<float>(fps));
        EXPECT_NEAR(320, u->getPosX(), 0.01) << "3200 / speed lane points per second at " << fps;
        // The sprite's place on the field is the tower's x plus the lane position; for enemies it
        // is subtracted from their tower's x.
        EXPECT_FLOAT_EQ(g->getTowerPositionX(0) + u->getPosX(), u->getPositionX());
    }
    // With no opposing unit the walk ends at the tower range; with one it ends at its front.
    u->setPosX(2070);
    // One second would carry the unit from 2070 to 2390, so it has to stop at the tower range of
    // 2080.
    b->logicMove(u, 1);
    EXPECT_FLOAT_EQ(g->getTowerRangeX(), u->getPosX());
    UnitSprite* e = at(b->addEnemyUnit(0), 1000);
    u->setPosX(900);
    b->logicMove(u, 1);
    // The enemy's front is 32 ahead of its position, at 1032, so the limit is 2080 - 1032 = 1048,
    // while a free walk from 900 would reach 1220.
    EXPECT_FLOAT_EQ(g->getTowerRangeX() - e->getPosFrontX(), u->getPosX());
    // A step of 0 s walks nowhere and only brings the sprite to its lane position.
    EXPECT_FLOAT_EQ(g->getTowerPositionX(1) - 1000, (b->logicMove(e, 0), e->getPositionX())) << "enemies walk the mirror way";
    // An opposing unit at this side's tower holds a walker at the tower: walking never takes it
    // behind (only a push does, down to the limit line).
    e->setPosX(g->getTowerRangeX());
    u->setPosX(500);
    // The enemy's front is now at 2112, which alone would put the limit at 2080 - 2112 = -32. The
    // walk is held at 0 instead.
    b->logicMove(u, 1);
    EXPECT_FLOAT_EQ(0, u->getPosX());
}

TEST_F(Combat, KnockbackSlidesBackAndTheStrongestRequestWins) {
    ASSERT_NE(nullptr, field("[" + unit(1, 10, kWalker) + "]", "[" + enemy(100, 20, kWalker) + "]"));
    UnitSprite* u = at(b->addPlayerUnit(0, 0), 1000);
    b->preKnockbackUnit(u, 0);
    EXPECT_FALSE(u->isKnockbacking(true)) << "a request of 0 starts nothing";
    // Requests of 0.5, 2 and 1 leave 2: a weaker one that comes later does not replace a stronger
    // one.
    b->preKnockbackUnit(u, 0.5f);
    b->preKnockbackUnit(u, 2);
    b->preKnockbackUnit(u, 1);
    EXPECT_FLOAT_EQ(2, u->getKnockbackPreRate());
    // A request that has not begun to slide counts as well when the argument is true.
    EXPECT_TRUE(u->isKnockbacking(true));
    // The power is the one passed here, 1, not the 2 that was requested. Starting the slide clears
    // the request.
    b->doKnockbackUnit(u, 1);
    EXPECT_FLOAT_EQ(0, u->getKnockbackPreRate());
    EXPECT_FLOAT_EQ(1.25f, u->getKnockbackDuration());
    EXPECT_FLOAT_EQ(-10, u->getAnimationNode()->getRotation());
    for (int i = 0; i < 60; ++i) b->logicMove(u, 1.0f / 60);
    EXPECT_EQ(kMovingKnockback, u->getMovingStat());
    EXPECT_NEAR(880, u->getPosX(), 2.01) << "120 lane points in the first second";
    const float slid = u->getPosX();
    // 60 + 14 = 74 frames stay inside the 1.25 s, which are 75 frames; the two frames after that
    // carry the unit past the end.
    for (int i = 0; i < 14; ++i) b->logicMove(u, 1.0f / 60);
    EXPECT_NEAR(slid, u->getPosX(), 2.01) << "then it holds";
    for (int i = 0; i < 2; ++i) b->logicMove(u, 1.0f / 60);
    EXPECT_EQ(kMovingStanding, u->getMovingStat());
    EXPECT_FLOAT_EQ(0, u->getAnimationNode()->getRotation());
    // A knockback aimed at a point asks for the power that slides the front there.
    b->knockbackUnitWithTargetPos(u, u->getPosFrontX() - 240);
    // Power 1 slides 120 lane points, so a target 240 behind the front needs power 2.
    EXPECT_FLOAT_EQ(2, u->getKnockbackPreRate());
}

TEST_F(Combat, FrontLineRanksFiveArrivalsInFieldOrder) {
    ASSERT_NE(nullptr, field("[" + unit(1, 10, kWalker) + "]", "[" + enemy(100, 20, kWalker) + "]"));
    std::vector<UnitSprite*> es;
    // All six stand on the same line, so only the order in which they entered the field can decide
    // their ranks.
    for (int i = 0; i < 6; ++i) es.push_back(at(b->addEnemyUnit(0), 700));
    b->updateArrivalUnits(kCtrlEnemy);
    EXPECT_FLOAT_EQ(732, b->getEnemyFrontLine());
    for (int i = 0; i < 5; ++i) EXPECT_EQ(i + 1, es[static_cast<size_t>(i)]->getTargetPriority());
    EXPECT_EQ(0, es[5]->getTargetPriority()) << "a sixth waits";
    // Taking out rank 2 moves the units behind it up by one, which leaves rank 5 free. The next
    // update gives that to es[1] and not to es[5], since es[1] comes earlier in field order.
    b->removeFromFrontlineUnits(es[1]);
    EXPECT_EQ(0, es[1]->getTargetPriority());
    EXPECT_EQ(2, es[2]->getTargetPriority()) << "the gap closes";
    b->updateArrivalUnits(kCtrlEnemy);
    EXPECT_EQ(5, es[1]->getTargetPriority()) << "the freed place goes by field order";
    EXPECT_EQ(0, es[5]->getTargetPriority());
    // Sorted by rank, not by field order: es[0], es[2], es[3], es[4], es[1].
    engine::Array* ranked = b->getFrontlineUnits(kCtrlEnemy);
    ASSERT_EQ(5, count(ranked));
    EXPECT_EQ(es[0], ranked->objectAtIndex(0));
    EXPECT_EQ(es[1], ranked->objectAtIndex(4));
    es[5]->setPosX(710);
    // Position 710 has its front at 742, ahead of the old line at 732, so es[5] stands alone on
    // the new one.
    b->updateArrivalUnits(kCtrlEnemy);
    EXPECT_EQ(1, es[5]->getTargetPriority()) << "a new line clears the ranks";
    EXPECT_EQ(0, es[0]->getTargetPriority());
    EXPECT_EQ(-1, count(b->getFrontlineUnits(kCtrlPlayer))) << "a side with no units at all";
    // Five fronts are at 732, and the last argument caps the answer at two.
    EXPECT_EQ(2, count(b->getUnitsWithPosX(kCtrlEnemy, 732, 2)));
}

TEST_F(Combat, TargetsOfEachType) {
    // The front of a unit at 400 is 432, and a range of 200 takes it to 632. Seen from the enemy
    // side that is 2080 - 632 = 1448, so a front beyond 1448 is in reach: 1532 and 1452 are, 1332
    // is not.
    ASSERT_NE(nullptr, field("[" + unit(1, 10, kWalker + ",\"atk_range\":\"200\"") + "]",
                             "[" + enemy(100, 20, "\"hp\":\"100\"") + "," + enemy(101, 21, "\"hp\":\"200\",\"boss_flg\":\"1\"") +
                                 "," + enemy(102, 22, "\"hp\":\"300\"") + "]"));
    UnitSprite* u = at(b->addPlayerUnit(0, 0), 400);  // range front 632: opposing lane 1448
    UnitSprite* e0 = at(b->addEnemyUnit(0), 1500);     // front 1532
    UnitSprite* e1 = at(b->addEnemyUnit(1), 1420);     // front 1452
    UnitSprite* e2 = at(b->addEnemyUnit(2), 1300);     // front 1332
    b->updateArrivalUnits(kCtrlEnemy);
    b->updateArrivalUnits(kCtrlPlayer);
    // withUnit decides whether the range of u counts: type 1 finds e0 and e1 with it, but without
    // it only e0 on the front line. The second enemy is the boss, so filters 4 and 6 drop it and
    // filter 1 keeps nothing else.
    struct Case {
        int type, filter;
        bool withUnit;
        std::vector<UnitSprite*> expected;
    } cases[] = {
        {0, 0, true, {e0}},       {1, 0, true, {e0, e1}},    {1, 0, false, {e0}},        {3, 0, true, {e2}},
        {4, 0, true, {u}},        {5, 0, true, {e0, e1, e2}}, {6, 0, true, {u}},          {7, 0, true, {u, e0, e1, e2}},
        {5, 4, true, {e0, e2}},   {5, 1, true, {e1}},         {5, 6, false, {e0, e2}},
    };
    for (const Case& c : cases) {
        engine::Array* t = b->getTargets(kCtrlPlayer, c.type, c.filter, c.withUnit ? u : nullptr);
        ASSERT_NE(nullptr, t) << "type " << c.type;
        std::vector<UnitSprite*> got;
        for (engine::Object* o : *t) got.push_back(static_cast<UnitSprite*>(o));
        // The lists are compared with their order, so the order in which targets are returned is
        // tested too.
        EXPECT_EQ(c.expected, got) << "type " << c.type << " filter " << c.filter;
    }
    EXPECT_EQ(1, count(b->getTargets(kCtrlPlayer, 2, 0, u))) << "one drawn at random";
    EXPECT_EQ(nullptr, b->getTargets(kCtrlPlayer, 8, 0, u)) << "an unknown type selects nothing";
    // A pending request is enough to take a unit out of another unit's choice, before any slide
    // has begun.
    e0->setKnockbackPreRate(1);
    EXPECT_EQ(2, count(b->getTargets(kCtrlPlayer, 5, 0, u))) << "a unit about to slide is no target of a unit";
    EXPECT_EQ(3, count(b->getTargets(kCtrlPlayer, 5, 0, nullptr))) << "but of a skill";
    e0->setKnockbackPreRate(0);
    // Exactly at the range front is out of range.
    e0->setPosX(1416);
    // e0 at 1416 now has its front at exactly 1448, the limit itself. e1 and e2 are further back,
    // with fronts at 1232 and 1332.
    e1->setPosX(1200);
    b->updateArrivalUnits(kCtrlEnemy);
    EXPECT_EQ(nullptr, b->getTargets(kCtrlPlayer, 0, 0, u));
    EXPECT_EQ(nullptr, b->getTargetsByUnit(u)) << "nothing in reach: it walks";
    // Units before the tower; the tower only when no unit is left in reach.
    u->setPosX(1900);
    // From 1900 the range front is 1900 + 32 + 200 = 2132, past the tower at 2080. Tower and
    // enemies are all in reach, and still only the foremost enemy is returned.
    engine::Array* t = b->getTargetsByUnit(u);
    ASSERT_EQ(1, count(t));
    EXPECT_EQ(e0, t->objectAtIndex(0));
    // With every enemy about to slide no unit can be chosen, which leaves the tower.
    for (UnitSprite* e : {e0, e1, e2}) e->setKnockbackPreRate(1);
    t = b->getTargetsByUnit(u);
    ASSERT_EQ(1, count(t));
    EXPECT_EQ(b->getGameLayer()->getLhEnemyTower(), t->objectAtIndex(0));
    // The front is then at -68, behind the unit's own tower.
    u->setPosX(-100);
    EXPECT_EQ(nullptr, b->getTargetsByUnit(u)) << "a front behind its base reaches nothing";
}

TEST_F(Combat, DamageThroughElementsDefenceShieldsAndTheMinimum) {
    EXPECT_FLOAT_EQ(1.5f, BattleFunc::getElementAttackRate(1, 3));
    EXPECT_FLOAT_EQ(0.5f, BattleFunc::getElementAttackRate(1, 2));
    EXPECT_FLOAT_EQ(1.5f, BattleFunc::getElementAttackRate(5, 4));
    EXPECT_FLOAT_EQ(1.0f, BattleFunc::getElementAttackRate(2, 0));
    EXPECT_FLOAT_EQ(1.0f, BattleFunc::getElementAttackRate(6, 1));
    ASSERT_NE(nullptr, field("[" + unit(1, 10, kWalker) + "," + unit(2, 11, kWalker) + "]",
                             "[" + enemy(100, 20, "\"hp\":\"100000\",\"def\":\"10\",\"def_element\":\"3\",\"knockback_hp\":\"0.9\","
                                                  "\"dmg_weak_rate\":\"0.25\"") + "]"));
    UnitSprite* plain = b->addPlayerUnit(0, 0);
    UnitSprite* strong = b->addPlayerUnit(1, 0);
    // Set on the record, which the units of that deck entry share, so it holds for every later hit
    // by this attacker's kind.
    strong->getBaseData()->dmg_strength_rate = 2;
    UnitSprite* e = at(b->addEnemyUnit(0), 500);
    // Rate first, then the defence of 10: 100 x 1.5 - 10 = 140. Without an advantage it is 100 -
    // 10 = 90. Against a weak element the enemy's own 0.25 gives 25 - 10 = 15, and the attacker's
    // own 2 gives 200 - 10 = 190. Since 5 - 10 would be negative, the minimum of 1 is dealt.
    struct Case {
        float raw;
        int element;
        UnitSprite* attacker;
        float dealt;
    } cases[] = {
        {100, 1, plain, 140},  // 1.5 against element 3, then defence
        {100, 3, plain, 90},   {100, 0, plain, 90}, {100, 2, plain, 15},  // the target's weak rate replaces 0.5
        {100, 1, strong, 190},                                           // the attacker's strength rate replaces 1.5
        {5, 0, plain, 1},                                                // below the defence: the minimum
    };
    for (const Case& c : cases) {
        // The enemy is hit again in each round without healing, so hit points and the running
        // total are compared with their values just before the hit.
        const int64_t hp = e->getHp();
        const int taken = e->getBaseData()->damageTaken;
        // In and out: it goes in as the raw damage and comes back as the damage dealt.
        float d = c.raw;
        EXPECT_TRUE(b->damageUnit(e, d, c.element, c.attacker, false));
        EXPECT_FLOAT_EQ(c.dealt, d) << c.raw << " element " << c.element;
        EXPECT_EQ(hp - static_cast<int64_t>(c.dealt), e->getHp());
        EXPECT_EQ(taken + static_cast<int>(c.dealt), e->getBaseData()->damageTaken);
        EXPECT_EQ(c.attacker->getBaseData(), e->getLastAttackerBaseData());
    }
    // A full shield lets nothing through.
    e->addUnitEffect(BattleShield::create(e, 10, 0, 1));
    // Read again after the rounds above; the shield must leave it as it is, and d comes back as 0.
    const int64_t hp = e->getHp();
    float d = 1000;
    b->damageUnit(e, d, 0, plain, false);
    EXPECT_FLOAT_EQ(0, d);
    EXPECT_EQ(hp, e->getHp());
    e->releaseUnitEffects(true);
    // The instant-death value takes everything, counts nothing, and the unit is flung.
    const int taken = e->getBaseData()->damageTaken;
    // A float cannot hold 2147483646; the cast rounds it to 2147483648.
    d = static_cast<float>(2147483646);
    EXPECT_TRUE(b->damageUnit(e, d, 0, plain, false));
    EXPECT_EQ(0, e->getHp());
    EXPECT_EQ(taken, e->getBaseData()->damageTaken);
    EXPECT_FLOAT_EQ(1, e->getKnockbackPreRate());
    // The kill is credited to the attacker's record at the hit itself, before the body has
    // finished its slide.
    EXPECT_EQ(1, plain->getBaseData()->defeatCount);
    UnitSprite* dead = at(b->addEnemyUnit(0), 300);
    // No hit points and still sliding: a unit in this state refuses further hits, so damageUnit
    // returns false.
    dead->setMovingStat(kMovingKnockback);
    dead->setHp(0);
    d = 10;
    EXPECT_FALSE(b->damageUnit(dead, d, 0, plain, false)) << "matchless";
}

TEST_F(Combat, HitsPushShakeFlingAndHeal) {
    ASSERT_NE(nullptr, field("[" + unit(1, 10, kWalker) + "]",
                             "[" + enemy(100, 20, "\"hp\":\"1000\",\"knockback_hp\":\"0.2\"") + "]"));
    UnitSprite* p = b->addPlayerUnit(0, 0);
    UnitSprite* e = at(b->addEnemyUnit(0), 500);
    // A fifth of 1000. The 150 below leaves 50, and the 60 after that uses it up, which triggers
    // the push and refills the threshold to 200.
    ASSERT_EQ(200, e->getKnockbackHp());
    float d = 150;
    b->damageUnit(e, d, 0, p, false);
    EXPECT_EQ(50, e->getKnockbackHp());
    EXPECT_FLOAT_EQ(0, e->getKnockbackPreRate()) << "a shake";
    d = 60;
    b->damageUnit(e, d, 0, p, true);
    EXPECT_EQ(200, e->getKnockbackHp()) << "the threshold refills";
    EXPECT_FLOAT_EQ(1, e->getKnockbackPreRate()) << "a push is always of power 1, critical or not";
    // The two hits have left 790 hit points; healing by 5000 stops at the full 1000.
    b->healHpUnit(e, 5000);
    EXPECT_EQ(1000, e->getHp());
    EXPECT_EQ(200, e->getKnockbackHp()) << "healing stops at the record's threshold";
    // Poison never pushes; interception-like hits lower the threshold without a push.
    e->setKnockbackPreRate(0);
    // With true the threshold keeps its 200. With false the next 300 are taken from it, and it
    // stops at 0 without going below.
    b->damageUnitSimple(e, 300, true);
    EXPECT_EQ(200, e->getKnockbackHp());
    b->damageUnitSimple(e, 300, false);
    EXPECT_EQ(0, e->getKnockbackHp());
    EXPECT_FLOAT_EQ(0, e->getKnockbackPreRate());
    // A critical hit flings a dying enemy without drops 7.5 times as far; one with drops only 1.
    UnitSprite* plainFoe = at(b->addEnemyUnit(0), 400);
    UnitSprite* rich = at(b->addEnemyUnit(0), 400);
    // The drops are the only difference between the two enemies, so they alone explain the shorter
    // fling.
    rich->setDropTreasureRarity({2});
    for (UnitSprite* x : {plainFoe, rich}) {
        d = 5000;
        b->damageUnit(x, d, 0, p, true);
    }
    EXPECT_FLOAT_EQ(7.5f, plainFoe->getKnockbackPreRate());
    EXPECT_FLOAT_EQ(1.0f, rich->getKnockbackPreRate());
    // Hit points of 0 and being dead are two states: the body still slides, and dieUnit's work
    // comes at the end of the slide.
    EXPECT_FALSE(plainFoe->isDie()) << "it dies when its slide ends";
    // Poison on a unit without hit points kills it at once.
    UnitSprite* weak = at(b->addEnemyUnit(0), 400);
    b->damageUnitSimple(weak, 5000, true);
    EXPECT_TRUE(weak->isDie());
}

TEST_F(Combat, DeathPaysEnergyAndDropsBoxesUnitsAndCoins) {
    ASSERT_NE(nullptr, field("[" + unit(1, 10, kWalker) + "]",
                             "[" + enemy(100, 20, "\"hp\":\"100\",\"cost\":\"30\"") + "," +
                                 enemy(101, 21, "\"hp\":\"100\",\"cost\":\"30\",\"boss_flg\":\"1\"") + "]"));
    BattleUserData* user = dm()->getPlayerUserData();
    UnitSprite* p = b->addPlayerUnit(0, 0);
    UnitSprite* e = at(b->addEnemyUnit(0), 500);
    e->setDropTreasureRarity({3});
    e->setDropUnitRarity({2, 1});
    // Starting from 0 makes the payment readable as the enemy's cost of 30.
    user->energy = 0;
    const int gold = dm()->getResultData()->gold;
    b->dieUnit(e, p);
    EXPECT_TRUE(e->isDie());
    EXPECT_FLOAT_EQ(30, user->energy) << "the enemy's cost to the player";
    EXPECT_EQ(p->getBaseData(), e->getLastAttackerBaseData());
    // The record is shared by all units of the deck entry, so its count has to go down with each
    // death.
    EXPECT_EQ(0, e->getBaseData()->onFieldCount);
    ASSERT_EQ(1u, dm()->getGotTreasureboxes()->count());
    EXPECT_EQ(3, static_cast<engine::Integer*>(dm()->getGotTreasureboxes()->objectAtIndex(0))->getValue());
    ASSERT_EQ(2u, dm()->getGotUnits()->count());
    EXPECT_EQ(1, static_cast<engine::Integer*>(dm()->getGotUnits()->objectAtIndex(0))->getValue()) << "ascending";
    const std::vector<BattleMain::ShownDrop>& shown = b->getShownDrops();
    // One box, two units and three coins. The first two fly at 180 and 210 degrees without delay;
    // the third goes back to 180 degrees, 0.25 s later.
    ASSERT_EQ(6u, shown.size());
    EXPECT_EQ(0, shown[0].kind);
    EXPECT_FLOAT_EQ(180, shown[0].angle);
    EXPECT_FLOAT_EQ(210, shown[1].angle);
    EXPECT_FLOAT_EQ(0, shown[1].delay);
    EXPECT_FLOAT_EQ(180, shown[2].angle);
    EXPECT_FLOAT_EQ(0.25f, shown[2].delay);
    EXPECT_FLOAT_EQ(0.55f, shown[2].wait);
    EXPECT_EQ(gold + 3, dm()->getResultData()->gold) << "three coins for an ordinary enemy";
    // A repeated call finds the unit dead already and pays nothing.
    b->dieUnit(e, p);
    EXPECT_FLOAT_EQ(30, user->energy) << "a unit dies once";
    UnitSprite* boss = at(b->addEnemyUnit(1), 500);
    // The gold does not depend on an attacker: without one the boss still adds 12 to the 3 from
    // before.
    b->dieUnit(boss, nullptr);
    EXPECT_EQ(gold + 15, dm()->getResultData()->gold) << "twelve for a boss";
    // A player unit killed in a quest battle pays no one.
    user->energy = 0;
    b->dieUnit(p, nullptr);
    EXPECT_FLOAT_EQ(0, user->energy);
}

TEST_F(Combat, TowerStagesGaugeRecoveryAndAssistance) {
    // The losing streak has to be in the input before enter(), since the assistance step is worked
    // out from it.
    input["stage_data"] = "{\"battle_uid\":\"b-1\",\"stage_id\":\"7\",\"bg_no\":\"3\",\"losing_streaks\":\"5\"}";
    ASSERT_NE(nullptr, field("[" + unit(1, 10, kWalker + ",\"unit_skill_gauge\":\"1\"") + "]", "[" + enemy(100, 20, kWalker) + "]"));
    GameLayer* g = b->getGameLayer();
    engine::Node* tower = g->getLhEnemyTower();
    EXPECT_FALSE(b->damageTower(g, 10, false)) << "not a tower";
    struct Case {
        float damage;
        int64_t left;
        std::string picture;
    } cases[] = {{300, 500, "target_01_1"}, {200, 300, "target_01_2"}, {100, 200, "target_01_3"}};
    for (const Case& c : cases) {
        EXPECT_TRUE(b->damageTower(tower, c.damage, false));
        EXPECT_EQ(c.left, dm()->getEnemyTowerHp());
        // The log also holds other pictures, among them the bright one of the flash, so the last
        // tower picture is searched for by its name.
        std::string last;
        for (const std::string& s : g->shownLog())
            if (s.rfind("target_01_", 0) == 0 && s.find("bright") == std::string::npos) last = s;
        EXPECT_EQ(c.picture, last) << c.damage;
    }
    // The player's tower: gauges recover with the damage, assistance follows the losing streak.
    UnitData* r = dm()->getUnitDataByPlayerDeckIdx(0);
    r->gaugeProgress = 0;
    EXPECT_EQ(100, b->getAssistDamageLeft()) << "a tenth of 1000 with five losses";
    EXPECT_TRUE(b->damageTower(g->getLhTower(), 60, false));
    EXPECT_EQ(940, dm()->getTowerHp());
    // The recovery grows with the damage, so the gauge gains the rate times 60.
    EXPECT_NEAR(dm()->getRecovPlayerGauge() * 60, r->gaugeProgress, 1e-6);
    EXPECT_EQ(40, b->getAssistDamageLeft());
    // Only 40 were left, so 50 reaches the step. The surplus of 10 is not carried over: the next
    // step starts at the full 100.
    b->damageTower(g->getLhTower(), 50, false);
    EXPECT_EQ(100, b->getAssistDamageLeft()) << "an assistance call, then the step afresh";
}

TEST_F(Combat, AnArenaOpponentsTowerShowsItsOwnDamageAndFlash) {
    const std::string apps = testsupport::builtPath("resources/apps/");
    // Setting the paths replaces the whole list, so the fixture's own directories are named again
    // beside the one with the tower pictures.
    engine::FileUtils::getInstance()->setSearchPaths({apps + "battle/ccb/ccbi/", apps + "battle/lh/sh/", apps, assets.path()});
    // The arena texts replace the ordinary ones; enter() reads only input.
    input = arena;
    ASSERT_NE(nullptr, (b = enter()));
    ASSERT_EQ(2, dm()->getEnemyTowerNo()) << "the opponent's own tower";
    GameLayer* g = b->getGameLayer();
    engine::Sprite* tower = g->getLhEnemyTower();
    ASSERT_NE(nullptr, tower);
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    struct Case {
        float damage;
        const char* picture;
    } cases[] = {{400, "target_02_2"}, {200, "target_02_3"}};
    // The damage adds up over the rounds. Both the log and the frame on the sprite are checked, so
    // a picture that is named but not displayed fails.
    for (const Case& c : cases) {
        EXPECT_TRUE(b->damageTower(tower, c.damage, false));
        ASSERT_FALSE(g->shownLog().empty());
        EXPECT_EQ(c.picture, g->shownLog().back()) << c.damage;
        ASSERT_TRUE(frames->hasSpriteFrame(c.picture)) << "packaged";
        EXPECT_TRUE(tower->isFrameDisplayed(frames->spriteFrameByName(c.picture))) << c.damage;
    }
    // An opponent's unit coming out makes its tower flash.
    ASSERT_NE(nullptr, b->addEnemyUnit(0));
    ASSERT_GT(tower->getChildrenCount(), 0u);
    // The flash is a sprite of its own on top of the tower, found as its first child.
    auto* flash = dynamic_cast<engine::Sprite*>(tower->getChildren()->objectAtIndex(0));
    ASSERT_NE(nullptr, flash);
    ASSERT_TRUE(frames->hasSpriteFrame("target_02_bright"));
    EXPECT_TRUE(flash->isFrameDisplayed(frames->spriteFrameByName("target_02_bright")));
    EXPECT_EQ(1u, flash->numberOfRunningActions()) << "fading in and out";
    // No picture of tower number 00 may turn up anywhere in the log, neither for the damage nor
    // for the flash.
    for (const std::string& shown : g->shownLog()) EXPECT_EQ(std::string::npos, shown.find("_00_")) << shown;
}

TEST_F(Combat, AGaugePassingAHalfFliesALineToItsCardThenOneParticlePlays) {
    // Written before enter(), so the battle finds them on the search path. The particle lasts 3 s,
    // long enough to be still playing when the second line arrives.
    testsupport::writeBlankPng(assets.path() + "laser.png", 8, 20);
    testsupport::writeBlankPng(assets.path() + "getfinish_dot.png", 4, 4);
    testsupport::writeFile(assets.path() + "vosk_04_getfinish.plist",
                           "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
                           "<key>maxParticles</key><real>10</real><key>duration</key><real>3</real>"
                           "<key>particleLifespan</key><real>0.5</real><key>textureFileName</key>"
                           "<string>getfinish_dot.png</string></dict></plist>");
    ASSERT_NE(nullptr, field("[" + unit(1, 10, kWalker + ",\"unit_skill_gauge\":\"1\"") + "]", "[" + enemy(100, 20, kWalker) + "]"));
    engine::Node* tower = b->getGameLayer()->getLhTower();
    UnitData* r = dm()->getUnitDataByPlayerDeckIdx(0);
    // The line node exists only after the first line, so its absence counts as no lines.
    auto lines = [&] {
        engine::Node* n = b->getChildByTag(kTagHomingLine);
        int count = 0;
        if (n)
            for (engine::Object* o : *n->getChildren()) count += static_cast<engine::Node*>(o)->getTag() == HomingLineNode::kLineTag;
        return count;
    };
    auto particles = [&] {
        int count = 0;
        for (engine::Object* o : *b->getChildren()) count += static_cast<engine::Node*>(o)->getTag() == kTagGaugeParticle;
        return count;
    };
    // 60 points of damage add 0.24 to the gauge. From 0.1 that ends at 0.34, below the mark; from
    // 0.4 it ends at 0.64 and passes 0.5.
    r->gaugeProgress = 0.1f;
    b->damageTower(tower, 60, false);  // 0.1 to 0.34: no half passed
    EXPECT_EQ(nullptr, b->getChildByTag(kTagHomingLine));
    r->gaugeProgress = 0.4f;
    b->damageTower(tower, 60, false);  // past 0.5
    auto* node = dynamic_cast<HomingLineNode*>(b->getChildByTag(kTagHomingLine));
    ASSERT_NE(nullptr, node);
    EXPECT_EQ(6, node->getZOrder());
    ASSERT_EQ(1, lines());
    auto* line = static_cast<HomingLineSprite*>(node->getChildByTag(HomingLineNode::kLineTag));
    const engine::Point card = b->getUILayer()->getCardPositionByDeckIdx(0);
    EXPECT_FLOAT_EQ(card.x, line->getTargetPosition().x);
    EXPECT_FLOAT_EQ(card.y, line->getTargetPosition().y);
    // The line is a child of the battle and not of the scrolled field, so the tower's place has to
    // be converted first.
    const engine::Point from = tower->getParent()->convertToWorldSpace(tower->getPosition());
    EXPECT_NEAR(from.x, line->getPositionX(), 0.01) << "from the tower's world position";
    // 58 frames are 0.97 s, just before the line's end; the four frames below take it past one
    // second.
    frames(58);
    EXPECT_EQ(0, particles()) << "the particle waits for the line's second";
    // A second half passed meanwhile reuses the line node; its particle finds the first one playing.
    r->gaugeProgress = 0.9f;
    // From 0.9 the same 0.24 reaches the next half mark at 1, while the first line is still on its
    // way.
    b->damageTower(tower, 60, false);
    EXPECT_EQ(node, b->getChildByTag(kTagHomingLine));
    frames(4);
    ASSERT_EQ(1, particles());
    engine::Node* p = b->getChildByTag(kTagGaugeParticle);
    EXPECT_EQ(6, p->getZOrder());
    EXPECT_FLOAT_EQ(160, p->getPositionX());
    EXPECT_FLOAT_EQ(122, p->getPositionY());
    // The second line ends within these 60 frames, while the first particle still plays, so a
    // second particle would show in the count.
    frames(60);
    EXPECT_EQ(1, particles()) << "one at a time";
    EXPECT_EQ(0, lines()) << "a line lives its second";
}

TEST_F(Combat, UnitsWalkFightAndKillOnTheirOwn) {
    const std::string fighter = "\"hp\":\"300\",\"atk\":\"100\",\"move_spd\":\"5\",\"atk_spd\":\"0.5\",\"atk_delay\":\"1\","
                                "\"atk_range\":\"20\",\"knockback_hp\":\"0.5\",\"cost\":\"5\"";
    // The enemy has 250 hit points and no attack, so three hits of 100 decide the fight.
    ASSERT_NE(nullptr, field("[" + unit(1, 10, fighter) + "]", "[" + enemy(100, 20, "\"hp\":\"250\",\"cost\":\"10\",\"move_spd\":\"5\"") + "]"));
    UnitSprite* p = b->addPlayerUnit(0, 0);
    UnitSprite* e = b->addEnemyUnit(0);
    // A dead unit is taken off the field, but the test reads both afterwards, so it keeps
    // references until the end.
    p->retain();
    e->retain();
    frames(5);
    EXPECT_EQ(kMovingWalking, p->getMovingStat());
    int frame = 0;
    // The limit of 30 s turns a fight without an end into a failed check instead of a test that
    // hangs.
    while (!e->isDie() && frame < 60 * 30) {
        frames(1);
        ++frame;
    }
    EXPECT_TRUE(e->isDie()) << "the stronger unit wins";
    EXPECT_FALSE(p->isDie());
    EXPECT_EQ(1, p->getBaseData()->defeatCount);
    EXPECT_GE(p->getBaseData()->damageDealt, 250u);
    EXPECT_EQ(static_cast<int>(e->getBaseData()->damageTaken), static_cast<int>(p->getBaseData()->damageDealt));
    p->release();
    e->release();
}

TEST_F(Combat, LossOffersAContinueTakenOrDeclined) {
    ASSERT_NE(nullptr, field("[" + unit(1, 10, kWalker) + "]", "[" + enemy(100, 20, kWalker) + "]"));
    GameLayer* g = b->getGameLayer();
    // FLT_MAX empties the tower in one blow; the hit points stop at 0.
    b->damageTower(g->getLhTower(), FLT_MAX, false);
    EXPECT_EQ(0, dm()->getTowerHp());
    EXPECT_FALSE(b->isContinueOffered()) << "the lose timeline first";
    ASSERT_TRUE(loop->stepUntil([&] { return b->isContinueOffered(); }, 150));
    EXPECT_TRUE(b->isPausedGame());
    EXPECT_TRUE(UserControlManager::getInstance()->getRestCmd());
    N_UI::Continue* offer = nullptr;
    for (engine::Object* o : *b->getChildren())
        if (auto* c = dynamic_cast<N_UI::Continue*>(o)) offer = c;
    ASSERT_NE(nullptr, offer) << "the continue offer over the battle";
    EXPECT_EQ(10, offer->getZOrder());
    // The window goes away unanswered, because the test gives the answer itself through
    // runContinue.
    offer->removeFromParentAndCleanup(true);
    b->lose();
    // An answer of 1 continues: the tower is full again, the pause and the HUD lock are lifted,
    // and the elapsed time restarts at 0.
    b->runContinue(1);
    EXPECT_EQ(1000, dm()->getTowerHp());
    EXPECT_EQ(1, dm()->getResultData()->continueCount);
    EXPECT_FALSE(b->isPausedGame());
    EXPECT_FALSE(UserControlManager::getInstance()->getRestCmd());
    EXPECT_FLOAT_EQ(0, b->getElapsedTime());
    frames(3);
    b->damageTower(g->getLhTower(), FLT_MAX, false);
    ASSERT_TRUE(loop->stepUntil([&] { return b->isContinueOffered(); }, 150));
    // An answer of 0 gives up: the result becomes -1 and the battle closes.
    b->runContinue(0);
    EXPECT_TRUE(b->isGaveUp());
    EXPECT_EQ(-1, dm()->getResultData()->result);
    EXPECT_TRUE(b->isClosed());
}

TEST_F(Combat, ThePauseMenuResumesOrGivesUp) {
    QuestStage* stages = QuestStage::getInstance();
    // Set before the battle is entered, so that the entry has something to clear.
    stages->setSelectedItem(engine::String::create("2"));  // left over from an earlier battle
    ASSERT_NE(nullptr, field("[" + unit(1, 10, kWalker) + "]", "[" + enemy(100, 20, kWalker) + "]"));
    EXPECT_EQ(nullptr, stages->getSelectedItem()) << "every battle starts without a give-up mark";
    // The pointer in stages is dead from here on and is not used again.
    QuestStage::destroyInstance();
    auto menuOf = [this]() -> N_UI::QuestMenu* {
        for (engine::Object* o : *b->getChildren())
            if (auto* m = dynamic_cast<N_UI::QuestMenu*>(o)) return m;
        return nullptr;
    };
    engine::NotificationCenter::getInstance()->postNotification("btuinotificationtapmenu", nullptr);
    N_UI::QuestMenu* menu = menuOf();
    ASSERT_NE(nullptr, menu);
    EXPECT_EQ(6, menu->getZOrder());
    EXPECT_TRUE(b->isPausedGame());
    // Had this opened a second menu, closing the first would leave one for menuOf to find.
    b->menu();  // a second tap while it is up opens nothing
    menu->keyBackClicked();
    EXPECT_EQ(nullptr, menuOf());
    EXPECT_FALSE(b->isPausedGame());
    EXPECT_FALSE(b->isClosed());
    frames(2);
    engine::NotificationCenter::getInstance()->postNotification("OnVoskEventComeToBackground", nullptr);
    ASSERT_NE(nullptr, menuOf()) << "going to the background pauses too";
    b->menuClosed(1);  // the give-up's answer
    EXPECT_TRUE(b->isClosed());
}

TEST_F(Combat, AnInterceptionThatKillsAnAttackerOfManyTargetsLetsTheStrikeHitThemAll) {
    // The range of 3000 is longer than the lane of 2080, so the attacker reaches both enemies from
    // where it enters.
    ASSERT_NE(nullptr, field("[" + unit(1, 10, "\"hp\":\"100\",\"atk\":\"100\",\"atk_range\":\"3000\",\"knockback_hp\":\"0.5\"") + "]",
                             "[" + enemy(100, 20, "\"hp\":\"1000\"") + "]"));
    UnitData* record = dm()->getUnitDataByPlayerDeckIdx(0);
    // Both attack types hit several targets in one strike. The record is shared by the attackers
    // of both rounds, so the type and the damage total are set anew each time.
    for (int type : {1, 5}) {
        record->atk_type = type;
        record->damageDealt = 0;
        UnitSprite* p = b->addPlayerUnit(0, 0);
        UnitSprite* near = at(b->addEnemyUnit(0), 1000);
        UnitSprite* far = at(b->addEnemyUnit(0), 900);
        b->updateArrivalUnits(kCtrlEnemy);
        // The first target sends five times the damage back: far more than the attacker has.
        near->addUnitEffect(BattleIntercept::create(near, 9, 5.0f, 1.0f));
        // Puts the attacker at the moment of the blow, in its swing and with no delay left, so
        // that one call of logicAttack lands the strike. The damage sent back is 5 x 100 = 500
        // against its 100 hit points.
        p->setMovingStat(kMovingAttacking);
        p->setAttackingStat(kAttackSwing);
        p->resetAttackDelay(0);
        b->logicAttack(p, 1.0f / 60);
        EXPECT_TRUE(p->isDie()) << type;
        EXPECT_EQ(kMovingDead, p->getMovingStat()) << type << ": a dead attacker is not set standing";
        EXPECT_LT(near->getHp(), 1000) << type;
        EXPECT_LT(far->getHp(), 1000) << type << ": the later target is hit too";
        // The total has to equal what both enemies really lost, including the hit made after the
        // attacker's death.
        EXPECT_EQ(static_cast<unsigned int>((1000 - near->getHp()) + (1000 - far->getHp())), record->damageDealt) << type;
        // Clears the field for the second type; otherwise the old enemies would be targets too.
        for (UnitSprite* e : {near, far}) b->dieUnit(e, nullptr);
        frames(30);
    }
}

TEST_F(Combat, TheMenuTapSoundsWhetherOrNotTheMenuOpens) {
    ASSERT_NE(nullptr, field("[" + unit(1, 10, kWalker) + "]", "[" + enemy(100, 20, kWalker) + "]"));
    auto menuShown = [this] {
        for (engine::Object* o : *b->getChildren())
            if (dynamic_cast<N_UI::QuestMenu*>(o)) return true;
        return false;
    };
    // Counts the starts of cue 1001, the sound of the menu tap.
    auto taps = [] {
        int n = 0;
        for (const audio::PlayerEvent& e : audio::AudioLog::started()) n += e.cueId == 1001;
        return n;
    };
    // Drops whatever sounded while the battle was entered, so the counts begin at 0.
    audio::AudioLog::clearLogs();
    b->pauseGame();
    engine::NotificationCenter::getInstance()->postNotification("btuinotificationtapmenu", nullptr);
    EXPECT_FALSE(menuShown()) << "no menu while paused";
    EXPECT_EQ(1, taps()) << "but the tap is heard";
    b->resumeGame();
    frames(6);
    engine::NotificationCenter::getInstance()->postNotification("btuinotificationtapmenu", nullptr);
    EXPECT_TRUE(menuShown());
    EXPECT_EQ(2, taps());
    frames(6);
    // The same menu handling is reached without a tap, so the count must stay at 2.
    engine::NotificationCenter::getInstance()->postNotification("OnVoskEventComeToBackground", nullptr);
    EXPECT_EQ(2, taps()) << "going to the background is silent";
}

TEST_F(Combat, AWonBattleLeadsToTheNextAfterFourSecondsAndTheLastEndsTheStage) {
    input["battle_data"] = "[{\"battle_seq\":\"1\",\"enemy_tower_hp\":\"800\"},{\"battle_seq\":\"2\",\"enemy_tower_hp\":\"1200\"}]";
    ASSERT_NE(nullptr, field("[" + unit(1, 10, kWalker) + "]", "[" + enemy(100, 20, kWalker) + "]"));
    // 900 is more than the first tower's 800, so the battle is won with one blow.
    b->damageTower(b->getGameLayer()->getLhEnemyTower(), 900, false);
    EXPECT_EQ(0, dm()->getResultData()->result) << "not the last battle";
    // 230 frames are 3.83 s and 245 are 4.08 s, on either side of the four seconds. The sequence
    // counts from 0 here, while battle_seq in the input starts at 1.
    frames(230);
    EXPECT_EQ(0, dm()->getBattleSeq());
    frames(15);
    EXPECT_EQ(1, dm()->getBattleSeq());
    EXPECT_EQ(1200, dm()->getEnemyTowerHp());
    EXPECT_FALSE(UserControlManager::getInstance()->getRestCmd()) << "the HUD works again";
    // The second battle is the last, so this win sets the stage's result to 1 at once. The closing
    // follows later, within the 5 s allowed below.
    b->damageTower(b->getGameLayer()->getLhEnemyTower(), FLT_MAX, false);
    EXPECT_EQ(1, dm()->getResultData()->result);
    EXPECT_GE(dm()->getResultData()->clearTime, 0.0f);
    EXPECT_FALSE(b->isClosed()) << "the result window first";
    EXPECT_TRUE(loop->stepUntil([&] { return b->isClosed(); }, 300));
}

}  // namespace
