// The records' formulas, the data manager's services and the battle's random source.
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "BattleFixture.h"
#include "battle/BattleData.h"
#include "battle/BattleDataManager.h"
#include "battle/BattleRandom.h"
#include "battle/BattleUserData.h"
#include "battle/EnemyTimeTableData.h"
#include "battle/ProductData.h"
#include "battle/ResultData.h"
#include "battle/StageData.h"
#include "battle/UnitData.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/String.h"

using namespace voskbattle;
using battletest::enemy;
using battletest::unit;

namespace {

// Both rates are written straight into the record, so a test reaches the getters without loading
// skills or running the status effect calculation.
UnitData* withRates(int64_t hp, int atk, float hpRate, float atkRate) {
    UnitData* u = UnitData::create();
    u->hp = hp;
    u->atk = atk;
    u->hpEffectRate = hpRate;
    u->atkEffectRate = atkRate;
    return u;
}

TEST(BattleRecords, ModifiedValuesFloorTheRateAndRoundUp) {
    // 1001 at +0.1 is 1101.1 and rounds up to 1102. Rates of -0.9 and -0.75 both give 25, because
    // a rate counts as -0.75 at the lowest and a quarter is left. An exact result such as 50 gains
    // nothing, and 0 hp stays 0 at any rate here.
    const struct { int64_t hp; float rate; int64_t expect; } hpCases[] = {
        {1001, 0.1f, 1102}, {100, -0.9f, 25}, {100, -0.75f, 25}, {100, -0.5f, 50}, {7, 0.01f, 8}, {0, 1.0f, 0}};
    for (const auto& c : hpCases) EXPECT_EQ(c.expect, withRates(c.hp, 0, c.rate, 0)->getHp()) << c.hp << " " << c.rate;
    EXPECT_EQ(25, withRates(0, 100, 0, -0.9f)->getAtk());
    // 0.33f is slightly above 0.33, so 100 times the rate, held in double precision and rounded
    // up, would be 134. The expected 133 means that tiny excess must not count as a fraction.
    EXPECT_EQ(133, withRates(0, 100, 0, 0.33f)->getAtk());

    UnitData* u = UnitData::create();
    u->atk_spd = 2.0f;
    u->atk_delay = 1.0f;
    u->move_spd = 30;
    // Attack speed is a duration, so the effect divides it. The -0.9 counts as -0.75, the factor
    // is 1 / 0.25 = 4, and 2.0 becomes 8.0. At +1.0 the factor is 1 / 2, which halves the delay of
    // 1.0.
    u->atkSpdEffectRate = -0.9f;
    EXPECT_FLOAT_EQ(4.0f, u->getAtkSpdRate());
    EXPECT_FLOAT_EQ(8.0f, u->getAtkSpd());
    u->atkSpdEffectRate = 1.0f;
    EXPECT_FLOAT_EQ(0.5f, u->getAtkDelay());
    u->moveSpdEffectRate = 0.5f;
    // Movement is divided as well: 30 / 1.5 = 20, so a positive effect makes the number smaller.
    EXPECT_EQ(20, u->getSpd());
    u->critical_base_rate = 0.01f;
    u->criticalEffectRate = -0.5f;
    // The critical effect is added to the base rate, not multiplied: 0.01 - 0.5 is below zero and
    // becomes 0, while 0.01 + 0.1 gives 0.11.
    EXPECT_FLOAT_EQ(0.0f, u->getCriticalRate());
    u->criticalEffectRate = 0.1f;
    EXPECT_FLOAT_EQ(0.11f, u->getCriticalRate());
    u->gaugeSpdEffectRate = -2.0f;
    // The -2.0 also stops at -0.75, so a step of 0.1 still fills 0.1 * 0.25 = 0.025 and the gauge
    // never runs backwards.
    EXPECT_FLOAT_EQ(0.025f, u->getGaugeSpdDelta(0.1f));
    u->towerAtkEffectRate = 0.5f;
    EXPECT_EQ(150, u->calcTowerAtkDamage(100));
    // The largest damage saturates instead of wrapping.
    EXPECT_EQ(2147483647, u->calcTowerAtkDamage(2147483647));
    EXPECT_FLOAT_EQ(1.0f, u->getDispScale());
    EXPECT_FLOAT_EQ(64.0f, u->getUnitCCSize().width);
    engine::AutoreleasePool::current()->drain();
}

TEST(BattleRecords, CardTimersAndGauge) {
    UnitData* u = UnitData::create();
    u->unit_skill_gauge = 10;
    u->respawn_delay = 1.0f;
    // The lock is shorter than the first step of 0.1. It ends at 0 rather than -0.05, and the 0.05
    // left over in that step is not credited to the gauge, while the respawn timer does take the
    // full step.
    u->flickLockTime = 0.05f;
    u->onFieldCount = 1;
    u->progress(0.1f);
    EXPECT_FLOAT_EQ(0.0f, u->flickLockTime);
    EXPECT_FLOAT_EQ(0.0f, u->gaugeProgress) << "the lock ran out in this call: no gauge yet";
    EXPECT_FLOAT_EQ(0.1f, u->respawnProgress);
    EXPECT_TRUE(u->isCooling());
    u->progress(0.1f);
    EXPECT_FLOAT_EQ(0.1f, u->gaugeProgress);
    // The gauge stops at unit_skill_gauge: 0.1 + 100 becomes 10, which is also the point where the
    // skill is ready.
    u->addGauge(100);
    EXPECT_FLOAT_EQ(10.0f, u->gaugeProgress);
    EXPECT_TRUE(u->isSkillReady());
    // A full gauge is not enough for the skill: while corvaneTime is above 0 it is not ready.
    u->corvaneTime = 1;
    EXPECT_FALSE(u->isSkillReady());
    u->onFieldCount = 0;
    u->progress(5.0f);
    // The respawn progress stops at respawn_delay, 1.0 here, although 0.2 + 5.0 seconds have
    // passed. Reaching the delay ends the cooling.
    EXPECT_FLOAT_EQ(1.0f, u->respawnProgress);
    EXPECT_FALSE(u->isCooling());
    EXPECT_FLOAT_EQ(0.0f, u->corvaneTime);

    // A gauge size of 0, as in a fresh record, or of -1 means the unit has no gauge to fill.
    // Progress then stays 0, and 0 of 0 must not count as ready.
    UnitData* none = UnitData::create();
    none->addGauge(5);
    EXPECT_FLOAT_EQ(0.0f, none->gaugeProgress);
    EXPECT_FALSE(none->isSkillReady());
    UnitData* never = UnitData::create();
    never->unit_skill_gauge = -1;
    never->addGauge(5);
    EXPECT_FLOAT_EQ(0.0f, never->gaugeProgress);
    engine::AutoreleasePool::current()->drain();
}

TEST(BattleRecords, DisplayOrderSort) {
    auto make = [](int order, float size, int chara) {
        UnitData* u = UnitData::create();
        u->disp_order = order;
        u->unit_size = size;
        u->chara_id = chara;
        return u;
    };
    UnitData* a = make(5, 64, 1);
    // Order 0 means no set place and goes last, so 5, 0, 2 sorts to 2, 5, 0.
    UnitData* b = make(0, 64, 2);
    UnitData* c = make(2, 64, 3);
    engine::Array* list = engine::Array::create(a, b, c, nullptr);
    list->sort(UnitData::sortDispOrderASC);
    EXPECT_EQ(c, list->objectAtIndex(0));
    EXPECT_EQ(a, list->objectAtIndex(1));
    EXPECT_EQ(b, list->objectAtIndex(2));
    EXPECT_TRUE(UnitData::sortDispOrderASC(make(1, 64, 9), make(1, 64, 10)));
    // With equal order the smaller unit_size goes first, and it outweighs chara_id: size 32 with
    // id 9 comes before size 64 with id 1. The id decides only when the sizes match too.
    EXPECT_TRUE(UnitData::sortDispOrderASC(make(1, 32, 9), make(1, 64, 1)));
    // Equal records must give false both ways round, as a sort needs a strict ordering. Null
    // counts as larger than any record, so it ends up last.
    EXPECT_FALSE(UnitData::sortDispOrderASC(make(1, 64, 9), make(1, 64, 9)));
    EXPECT_FALSE(UnitData::sortDispOrderASC(nullptr, a));
    EXPECT_TRUE(UnitData::sortDispOrderASC(a, nullptr));
    engine::AutoreleasePool::current()->drain();
}

TEST(BattleRecords, EnergyAndLevels) {
    BattleUserData* u = BattleUserData::create();
    // An argument of -1 asks for the current level. With an empty table there is no row for it, so
    // the answers are null and -1, and the highest level is -1 as well.
    EXPECT_EQ(nullptr, u->getProductData(-1));
    EXPECT_EQ(-1, u->getCapacity(-1));
    EXPECT_EQ(-1, u->getMaxLevel());
    for (int i = 0; i < 3; ++i) {
        ProductData* p = ProductData::create();
        // The rows are cost 0, 10, 20 and capacity 100, 200, 300 for levels 0, 1 and 2.
        p->cost = i * 10;
        p->capacity = 100 * (i + 1);
        u->productTable->addObject(p);
    }
    u->resetEnergy(0.5f);
    EXPECT_FLOAT_EQ(50.0f, u->energy);
    // Stored energy is cut at the capacity of the current level: 50 + 500 becomes 100.
    u->storeEnergy(500);
    EXPECT_FLOAT_EQ(100.0f, u->energy);
    // The cost of going up is read from the next level's row, so level 0 pays 10 and not its own
    // 0.
    EXPECT_EQ(10, u->getLevelUpCost(-1));
    u->energy = 5;
    EXPECT_FALSE(u->levelUp(false));
    EXPECT_EQ(0, u->currentLv);
    // Exactly the cost is enough. The call takes the 10 and leaves 0; with 5 it was refused and
    // the level did not move.
    u->energy = 10;
    EXPECT_TRUE(u->levelUp(false));
    EXPECT_FLOAT_EQ(0.0f, u->energy);
    EXPECT_TRUE(u->useEnergy(0));
    // Passing true skips the payment: energy is 0 here and the next row costs 20. It does not lift
    // the limit at the top level, as the next call shows.
    EXPECT_TRUE(u->levelUp(true));
    EXPECT_FALSE(u->levelUp(true)) << "at the top level";
    EXPECT_EQ(300, u->getCapacity(-1));
    EXPECT_EQ(-1, u->getLevelUpCost(-1));
    // The rate is not limited itself, but its result is: 3.0 * 300 would be 900 and is cut to the
    // capacity of 300.
    u->resetEnergy(3.0f);
    EXPECT_FLOAT_EQ(300.0f, u->energy);
    EXPECT_FALSE(u->useEnergy(301));
    // The refused 301 must have taken nothing, otherwise these 300 could not be paid.
    EXPECT_TRUE(u->useEnergy(300));
    EXPECT_FLOAT_EQ(0.0f, u->energy);
    engine::AutoreleasePool::current()->drain();
}

TEST(BattleRecords, DropPictures) {
    const int treasure[] = {-1, 1, 1, 2, 2, 3, -1};
    const int drop[] = {-1, 1, 1, 2, 3, 4, -1};
    // The loop runs one step beyond each end of the valid range 1 to 5, where the answer is -1.
    for (int r = 0; r <= 6; ++r) {
        EXPECT_EQ(treasure[r], EnemyTimeTableData::getTreasureType(r)) << r;
        EXPECT_EQ(drop[r], EnemyTimeTableData::getDropUnitType(r)) << r;
        // getTreasureGetType follows the drop column, not the treasure one; the two differ from 4
        // on.
        EXPECT_EQ(drop[r], EnemyTimeTableData::getTreasureGetType(r)) << r;
    }
}

TEST(BattleRandomSource, FollowsTheLrand48Recurrence) {
    for (long seed : {0L, 1L, 12345L, 987654321L}) {
        // srand48 sets a state shared by the whole process, so it is called again for each seed,
        // right before the two sequences are compared.
        srand48(seed);
        BattleRandom r(static_cast<uint64_t>(seed));
        // Each draw depends on the one before, so the loop stops at the first difference instead
        // of reporting all that follow.
        for (int i = 0; i < 1000; ++i) ASSERT_EQ(lrand48(), r.next()) << "seed " << seed << " draw " << i;
    }
}

TEST(BattleRandomSource, FractionsStayBelowOneAndIndicesBelowTheirBound) {
    BattleRandom r;
    // The state whose next draw is 2^31 - 1: x' = top bits all ones.
    const uint64_t top = BattleRandom::kMask;
    // Solve a·x + c = top (mod 2^48) with the multiplier's inverse.
    uint64_t inv = 1;
    // Each round of this Newton step doubles the number of correct low bits. An odd multiplier
    // makes inv = 1 right in 1 bit, and six rounds give 64, more than the 48 needed. Unsigned
    // wrapping does no harm, as 2^48 divides 2^64.
    for (int i = 0; i < 6; ++i) inv = (inv * (2 - BattleRandom::kMultiplier * inv)) & BattleRandom::kMask;
    const uint64_t x = ((top - BattleRandom::kIncrement) * inv) & BattleRandom::kMask;
    r.setState(x);
    // The draw is made on a copy, so r still holds x for the fraction below.
    EXPECT_EQ(2147483647L, BattleRandom(r).next());
    // 2147483647 / 2^31 is below 1, but a float has only 24 significant bits and would round it to
    // 1.0. The result has to be kept under 1 or an index built from it could equal its bound.
    const float f = r.rand_0_1();
    EXPECT_LT(f, 1.0f);
    // Every draw moves the state on, so x is put back before each check of the extreme value.
    r.setState(x);
    EXPECT_EQ(9, r.below(10));
    r.setState(x);
    EXPECT_LT(r.rand_minus1_1(), 1.0f);
    // A bound of 0 has no valid index; the answer is 0, so a caller must still check for an empty
    // list.
    EXPECT_EQ(0, r.below(0));
    BattleRandom s(7);
    for (int i = 0; i < 10000; ++i) {
        const int k = s.below(3);
        ASSERT_TRUE(k >= 0 && k < 3);
    }
}

// The tests here edit the fixture's input or tables first and then call load(), which must return
// 0 before the manager is read.
class BattleManager : public battletest::BattleTest {
protected:
    BattleDataManager* dm() { return BattleDataManager::getInstance(); }
};

TEST_F(BattleManager, TowersAndTheirRates) {
    ASSERT_EQ(0, load());
    dm()->setTowerHp(1000);
    EXPECT_FLOAT_EQ(0.75f, dm()->decPlayerTowerHP(250));
    // Damage beyond the hit points left stops at 0: 750 - 5000 does not go negative.
    EXPECT_FLOAT_EQ(0.0f, dm()->decPlayerTowerHP(5000));
    EXPECT_EQ(0, dm()->getTowerHp());
    dm()->setTowerHp(5000);
    EXPECT_FLOAT_EQ(1.0f, dm()->getTowerLeftHpRate());
    dm()->setEnemyTowerHp(dm()->getEnemyTowerHpMax());
    EXPECT_EQ(800, dm()->getEnemyTowerHp());
    EXPECT_FLOAT_EQ(0.5f, dm()->decEnemyTowerHP(400));
    EXPECT_EQ(1, dm()->getEnemyTowerNo());
    // A tower is down exactly where its rate is 0, the largest maximum with one hit point left included.
    const int64_t kLargest = std::numeric_limits<int64_t>::max();
    const struct { int64_t hp, max; } towers[] = {{1, 1000}, {0, 1000}, {-5, 1000}, {1, kLargest}, {kLargest, kLargest}, {10, 0}};
    for (const auto& t : towers) {
        // tower_hp in the user record is the maximum, while the hit points left are held by the
        // manager. Both change per row, and the maximum is written first so that the new hp is not
        // set against the previous row's.
        dm()->getPlayerUserData()->tower_hp = t.max;
        dm()->setTowerHp(t.hp);
        // The two answers are compared with each other, not with a fixed value, so the row with a
        // maximum of 0 only has to be consistent.
        EXPECT_EQ(dm()->getTowerLeftHpRate() == 0, dm()->isTowerDown()) << t.hp << " of " << t.max;
    }
    dm()->setEnemyTowerHp(0);
    EXPECT_TRUE(dm()->isEnemyTowerDown());
    dm()->setEnemyTowerHp(1);
    EXPECT_FALSE(dm()->isEnemyTowerDown());

    // Multiplied by the tower's hit points, the expected values are 20, 4, 52 and 107. A larger
    // tower thus gains less gauge per hit point.
    const struct { int64_t tower; float gauge; } gauges[] = {
        {10000, 0.002f}, {1000, 0.004f}, {45000, 52.0f / 45000.0f}, {100000, 0.00107f}};
    for (const auto& g : gauges) {
        dm()->getPlayerUserData()->tower_hp = g.tower;
        EXPECT_NEAR(g.gauge, dm()->getRecovPlayerGauge(), 1e-7) << g.tower;
    }
    dm()->initTutorial();
    EXPECT_EQ(2147483646, dm()->getTowerHp());
    EXPECT_EQ(2147483646, dm()->getPlayerUserData()->tower_hp);
    EXPECT_TRUE(dm()->getDisabledCritical());
    EXPECT_TRUE(dm()->getDisabledNavigation());

    // The boss counter stops at both ends: it neither wraps past the largest int nor drops below
    // 0.
    dm()->setBossAppearedCount(2147483647);
    dm()->incrementBossAppearedCount();
    EXPECT_EQ(2147483647, dm()->getBossAppearedCount());
    dm()->setBossAppearedCount(0);
    dm()->decrementBossAppearedCount();
    EXPECT_EQ(0, dm()->getBossAppearedCount());
}

TEST_F(BattleManager, TimeAttackStars) {
    sql("INSERT INTO m_quest_stage (stage_id, timeattack_star1, timeattack_star2, timeattack_star3) "
        "VALUES (7, '00:02:00', '00:01:30', '00:01:00')");
    sql("INSERT INTO m_quest_stage (stage_id, timeattack_star1, timeattack_star2) VALUES (8, '00:02:00', '00:01:30')");
    ASSERT_EQ(0, load());
    // The limits are 60, 90 and 120 seconds, and a time equal to a limit still earns it: 60 gives
    // 3, 75 gives 2, 100 gives 1 and 130 none.
    const struct { float time; int stars; } cases[] = {{59.5f, 3}, {60, 3}, {75, 2}, {100, 1}, {130, 0}};
    for (const auto& c : cases) EXPECT_EQ(c.stars, dm()->getTimeAttackStarNum(c.time)) << c.time;
    // One continue takes all stars away, even for a time of 10 seconds.
    dm()->getResultData()->continueCount = 1;
    EXPECT_EQ(0, dm()->getTimeAttackStarNum(10));

    input["stage_data"] = "{\"battle_uid\":\"b\",\"stage_id\":\"8\",\"bg_no\":\"3\"}";
    // Loading again also clears the continue count, otherwise the next check would give 0.
    ASSERT_EQ(0, load());
    EXPECT_EQ(3, dm()->getTimeAttackStarNum(80)) << "within the second of two times already gives 3";
    EXPECT_EQ(2, dm()->getTimeAttackStarNum(100));

    input["tutorial_battle_id"] = "1";
    ASSERT_EQ(0, load());
    EXPECT_EQ(-1, dm()->getTimeAttackStarNum(10));

    // A stage id that is SQL text changes nothing: the id is bound and read as a number.
    input.erase("tutorial_battle_id");
    input["stage_data"] = "{\"battle_uid\":\"b\",\"stage_id\":\"9 OR 1=1\",\"bg_no\":\"3\"}";
    ASSERT_EQ(0, load());
    // The text reads as 9, which has no row, hence -1. Had it matched either stored stage, 10
    // seconds would have given 3.
    EXPECT_EQ(-1, dm()->getTimeAttackStarNum(10));
}

TEST_F(BattleManager, DeckOrderRows) {
    // The second argument is the character, which decides who shares a row. Enemy 100 repeats
    // character 10 of the first unit, and unit(0, 0) is an empty slot.
    input["player_deck"] = "[" + unit(1, 10, "\"disp_order\":\"1\"") + "," + unit(2, 11, "\"disp_order\":\"2\"") + "," +
                           unit(0, 0) + "]";
    input["enemy_deck"] = "[" + enemy(100, 10) + "," + enemy(101, 20) + "," + enemy(102, 20) + "]";
    ASSERT_EQ(0, load());
    dm()->updateDeckOrder();
    EXPECT_EQ(6, dm()->getOrderMax());
    auto row = [this](bool player, int i) {
        return (player ? dm()->getUnitDataByPlayerDeckIdx(i) : dm()->getUnitDataByEnemyDeckIdx(i))->dispRow;
    };
    // step = 6 / 3 = 2: rows 0 and 2 for the two units; the empty slot takes none.
    EXPECT_EQ(0, row(true, 0));
    EXPECT_EQ(2, row(true, 1));
    EXPECT_EQ(0, row(false, 0)) << "same character as the first player unit";
    EXPECT_EQ(1, row(false, 1)) << "the lowest free row";
    EXPECT_EQ(1, row(false, 2)) << "enemies of one character share a row";
}

TEST_F(BattleManager, ConditionalTableAndLimits) {
    input["enemy_deck"] = "[" + enemy(100, 20) + "," + enemy(101, 21, "\"boss_flg\":\"1\"") + "]";
    std::string table = "[";
    // The last entry repeats type 0 but points at the boss, enemy 101, so type and boss flag can
    // be told apart.
    const int types[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0};
    for (int i = 0; i < 11; ++i)
        table += std::string(i ? "," : "") + "{\"battle_seq\":\"1\",\"seq\":\"" + std::to_string(i + 1) +
                 "\",\"cond_spawn_type\":\"" + std::to_string(types[i]) + "\",\"enemy_unit_id\":\"" +
                 (i == 10 ? "101" : "100") + "\"}";
    input["appear_time"] = table + "]";
    ASSERT_EQ(0, load());
    dm()->makeCurrentBattleConditonalEnemyTable();
    // Types 0, 5 and 9 carry no limit, written as 0. The others may spawn once, and so may the
    // boss despite its type 0.
    const int limits[] = {0, 1, 1, 1, 1, 0, 1, 1, 1, 0, 1};
    for (int i = 0; i < 11; ++i) EXPECT_EQ(limits[i], dm()->getTimeTableBySeq(i)->spawnLimit) << "type " << types[i];
    // Seven is the number of types with a limit of 1; the boss row has the limit but a type of 0,
    // and is not counted.
    EXPECT_EQ(7u, dm()->getConditionalEnemyTable()->count());
    EnemyTimeTableData* e = dm()->getTimeTableBySeq(1);
    EXPECT_TRUE(e->isReady());
    // The entry is ready only while spawnCount is below its limit of 1.
    e->spawnCount = 1;
    EXPECT_FALSE(e->isReady());
}

TEST_F(BattleManager, ResetsAndSkillTexts) {
    sql("INSERT INTO m_unit_skill (skill_id, description) VALUES (5, 'first'), (6, ''), (8, 'third')");
    input["player_deck"] = "[" + unit(1, 10, "\"unit_skill_id\":[\"5\",\"6\",\"7\",\"8\"],\"unit_skill_gauge\":\"10\",\"respawn_delay\":\"3\"") +
                           "," + unit(2, 11, "\"skill_description\":\"own\"") + "]";
    ASSERT_EQ(0, load());
    // Skill 6 has an empty text and skill 7 has no row. Both are skipped without leaving a blank
    // line, so only the texts of 5 and 8 are joined.
    EXPECT_EQ("first\nthird", dm()->getSkillDescByDeckIdx(0)->str());
    EXPECT_EQ("own", dm()->getSkillDescByDeckIdx(1)->str());
    EXPECT_EQ(nullptr, dm()->getSkillDescByDeckIdx(2));
    dm()->resetAllSkillGaugeProgress(0.5f);
    dm()->clearAllRespawnProgress();
    EXPECT_FLOAT_EQ(5.0f, dm()->getUnitDataByPlayerDeckIdx(0)->gaugeProgress);
    // Clearing sets the progress to the full delay of 3, not to 0, so the card is no longer
    // cooling.
    EXPECT_FLOAT_EQ(3.0f, dm()->getUnitDataByPlayerDeckIdx(0)->respawnProgress);
    dm()->getUnitDataByEnemyDeckIdx(0)->skillSpanProgress = 4;
    dm()->resetAllEnemySkillSpanProgress();
    EXPECT_FLOAT_EQ(0.0f, dm()->getUnitDataByEnemyDeckIdx(0)->skillSpanProgress);
}

TEST_F(BattleManager, AttackVarianceAndShuffleFollowTheSeed) {
    ASSERT_EQ(0, load());
    for (int i = 0; i < 2000; ++i) {
        // The range is not symmetric: 100 may lose 5 but gain only 4.
        const int v = dm()->calcAtkVariance(100);
        ASSERT_TRUE(v >= 95 && v <= 104) << v;
    }
    std::string deck = "[";
    for (int i = 0; i < 16; ++i) deck += (i ? "," : "") + unit(i + 1, 10 + i);
    input["player_deck"] = deck + "]";
    auto order = [this] {
        // Each load starts the random source again from the seed, which is why two loads in a row
        // give the same order.
        EXPECT_EQ(0, load());
        std::string s;
        for (engine::Object* o : *dm()->getAssistances()) s += std::to_string(static_cast<UnitData*>(o)->uid) + " ";
        return s;
    };
    const std::string first = order();
    EXPECT_EQ(first, order());
    // The new seed takes effect at the next load. Sixteen units make it very unlikely that two
    // seeds give the same order.
    BattleDataManager::setHarnessSeed(true, 999);
    EXPECT_NE(first, order());
}

TEST_F(BattleManager, OptionsAndFrameRate) {
    ASSERT_EQ(0, load());
    EXPECT_EQ(1, dm()->getOptionDisplayHelp());
    EXPECT_FLOAT_EQ(60.0f, dm()->getFPS());
    EXPECT_FLOAT_EQ(1.0f / 60.0f, dm()->getSPF());
}

TEST_F(BattleManager, LeaderSkillsAndPassiveAbilities) {
    sql("INSERT INTO m_unit_leader_skill (leader_skill_id, condition_type, condition_param, activate_target, "
        "target_fire, target_warter, target_wood, target_light, target_dark, effect_atk, effect_def, effect_critical) "
        "VALUES (1, 0, 0, 0, '1', '0', '0', '0', '0', 0.25, -0.5, -0.5), "
        "(2, 2, 0.5, 1, '1', '1', '1', '1', '1', -0.2, -0.5, -0.5)");
    // Ability 30 brings attack +0.25 and cost -0.2. Ability 31 repeats the attack effect under
    // trigger type 1, which must not count in this calculation.
    sql("INSERT INTO m_unit_ability (ability_id, trigger_type, effect_ids) VALUES (30, 5, '300,301'), (31, 1, '300')");
    sql("INSERT INTO m_unit_ability_effect (ability_effect_id, ability_type, force) VALUES (300, 9, 0.25), (301, 18, -0.2)");
    input["user_data"] = "{\"tower_hp\":\"1000\",\"leader_skill_id\":\"1\",\"helper_skill_id\":\"2\"}";
    input["player_deck"] = "[" + unit(1, 10, "\"atk\":\"100\",\"def\":\"100\",\"atk_element\":\"1\",\"ability\":[\"30\",\"31\"]") +
                           "," + unit(2, 11, "\"atk\":\"100\",\"atk_element\":\"2\"") + "," +
                           unit(3, 12, "\"atk\":\"100\",\"atk_element\":\"6\"") + "]";
    input["enemy_deck"] = "[" + enemy(100, 20, "\"atk\":\"100\",\"def\":\"100\",\"atk_element\":\"3\"") + "]";
    ASSERT_EQ(0, load());
    EXPECT_EQ(2u, dm()->getPlayerUserData()->leaderSkills->count());
    dm()->setTowerHp(1000);
    dm()->setEnemyTowerHp(800);
    dm()->calcUnitStatusEffectsAll(true);
    UnitData* fire = dm()->getUnitDataByPlayerDeckIdx(0);
    // The leader skill's 0.25 and ability 30's 0.25 are added. Multiplying them would give 0.5625,
    // and counting ability 31 would give 0.75.
    EXPECT_FLOAT_EQ(0.5f, fire->atkEffectRate);
    EXPECT_EQ(150, fire->getAtk());
    EXPECT_FLOAT_EQ(-0.5f, fire->defEffectRate);
    EXPECT_FLOAT_EQ(-0.5f, fire->criticalEffectRate);
    EXPECT_FLOAT_EQ(-0.2f, fire->costEffectRate);
    EXPECT_EQ(100, dm()->getUnitDataByPlayerDeckIdx(1)->getAtk()) << "element not flagged";
    EXPECT_EQ(100, dm()->getUnitDataByPlayerDeckIdx(2)->getAtk()) << "element 6 gets nothing";
    UnitData* foe = dm()->getUnitDataByEnemyDeckIdx(0);
    EXPECT_EQ(100, foe->getAtk()) << "the tower is above half";
    EXPECT_FALSE(dm()->getNeedUpdateStatusEffects());

    // 500 of 1000 is exactly the 0.5 of skill 2, and that already meets its condition. Losing hit
    // points does not raise the update flag by itself.
    dm()->decPlayerTowerHP(500);
    dm()->calcUnitStatusEffectsAll(false);
    EXPECT_EQ(100, foe->getAtk()) << "not flagged: not recomputed";
    dm()->setNeedUpdateStatusEffects(true);
    dm()->calcUnitStatusEffectsAll(false);
    // The enemy now gets skill 2: 100 * 0.8 = 80 attack and 100 * 0.5 = 50 defence.
    EXPECT_EQ(80, foe->getAtk());
    EXPECT_EQ(50, foe->getDef());
    dm()->setTowerHp(900);
    dm()->calcUnitStatusEffectsAll(true);
    // Rates are built anew on each calculation, so an effect whose condition no longer holds
    // disappears instead of staying or adding up.
    EXPECT_EQ(100, foe->getAtk());
}

TEST_F(BattleManager, DefenceRatesStackToTheFloorAndCriticalsDoNot) {
    sql("INSERT INTO m_unit_leader_skill (leader_skill_id, condition_type, activate_target, target_fire, "
        "effect_def, effect_critical) VALUES (1, 0, 0, '1', -0.5, -0.5), (2, 1, 0, '1', -0.5, -0.5)");
    // The same skill is given as leader and helper, and it applies twice.
    input["user_data"] = "{\"tower_hp\":\"1000\",\"leader_skill_id\":\"1\",\"helper_skill_id\":\"1\"}";
    input["player_deck"] = "[" + unit(1, 10, "\"def\":\"100\",\"atk_element\":\"1\"") + "]";
    ASSERT_EQ(0, load());
    dm()->calcUnitStatusEffectsAll(true);
    UnitData* u = dm()->getUnitDataByPlayerDeckIdx(0);
    EXPECT_FLOAT_EQ(-0.75f, u->defEffectRate);
    // Two times -0.5 is -1.0. The critical rate keeps that sum, while the defence rate ends at
    // -0.75 so that a quarter of the defence remains.
    EXPECT_FLOAT_EQ(-1.0f, u->criticalEffectRate);

    // Condition 1 holds for the player's skill only while a boss is on the field.
    input["user_data"] = "{\"tower_hp\":\"1000\",\"leader_skill_id\":\"2\"}";
    ASSERT_EQ(0, load());
    dm()->calcUnitStatusEffectsAll(true);
    EXPECT_FLOAT_EQ(0.0f, dm()->getUnitDataByPlayerDeckIdx(0)->defEffectRate);
    dm()->incrementBossAppearedCount();
    dm()->calcUnitStatusEffectsAll(true);
    // The new user data names no helper, so the skill applies once and gives -0.5.
    EXPECT_FLOAT_EQ(-0.5f, dm()->getUnitDataByPlayerDeckIdx(0)->defEffectRate);
}

}  // namespace
