// Skills of each kind on their targets and abilities at each of their four triggers.
#include <functional>
#include <string>

#include "BattleSceneFixture.h"
#include "battle/BattleDataManager.h"
#include "battle/BattleMain.h"
#include "battle/BattleStop.h"
#include "battle/GameLayer.h"
#include "battle/UnitData.h"
#include "battle/UnitSprite.h"
#include "engine/base/Array.h"
#include "model/ModelAccessor.h"
#include "model/UnitAbility.h"
#include "model/UnitAbilityEffect.h"

using namespace voskbattle;
using battletest::enemy;
using battletest::unit;

namespace {

BattleDataManager* dm() { return BattleDataManager::getInstance(); }

using battletest::kNoSpawn;
const std::string kStats = "\"hp\":\"1000\",\"atk\":\"100\",\"knockback_hp\":\"0.9\"";

class Skills : public battletest::BattleSceneTest {
protected:
    // Enters a quest battle with two player cards and one enemy card and no enemy coming by
    // itself. The extra JSON reaches only the first player card and the enemy, and must begin with
    // a comma.
    BattleMain* field(const std::string& playerMore = "", const std::string& enemyMore = "") {
        input["player_deck"] = "[" + unit(1, 10, kStats + playerMore) + "," + unit(2, 11, kStats) + "]";
        input["enemy_deck"] = "[" + enemy(100, 20, kStats + enemyMore) + "]";
        input["appear_time"] = kNoSpawn;
        b = enter();
        return b;
    }
    BattleMain* b = nullptr;
};

TEST_F(Skills, EachKindActsOnItsTargets) {
    sql("INSERT INTO m_unit_skill (skill_id, skill_type, target_type, target_filter, element, repeat, duration, force, "
        "variance, reserve) VALUES "
        "(1, 1, 5, 0, -1, 0, 0, 0, 0, 50), (2, 1, 5, 0, -1, 2, 0, 0, 0, 10), (3, 1, 5, 0, -1, 0, 0, 0, 0, 0),"
        "(4, 2, 6, 0, -1, 0, 0, 300, 0, 0), (5, 3, 5, 0, -1, 0, 0, 2, 0, 0), (6, 4, 5, 0, -1, 0, 5, 20, 0, 0),"
        "(7, 5, 5, 0, -1, 0, 5, 0, 0, 0), (8, 12, 5, 0, -1, 0, 0, 0, 0, 0), (9, 18, 0, 0, -1, 0, 4, 0, 0, 0),"
        "(10, 1, 5, 1, -1, 0, 0, 0, 0, 50), (11, 1, 5, 0, -1, 0, 0, 1.5, 0, 0), (12, 10, 6, 0, -1, 0, 5, 0, 0, 1)");
    ASSERT_NE(nullptr, field());
    UnitData* record = dm()->getUnitDataByPlayerDeckIdx(0);
    UnitSprite* p = b->addPlayerUnit(0, 0);
    UnitSprite* e = b->addEnemyUnit(0);
    e->setPosX(800);
    // Lowered from 1000 so that the heal of 300 further down shows in full as 700.
    p->setHp(400);
    // Puts each skill in turn on the same record and applies it directly, without queue, cut-in or
    // frames, so its result can be checked on the next line. The gauge of 5 is there to show that
    // a use empties it.
    auto use = [&](int id) {
        record->unit_skill_id = {id};
        record->gaugeProgress = 5;
        b->doPlayerUnitSkill(0);
    };
    use(1);
    EXPECT_EQ(950, e->getHp()) << "a fixed damage";
    EXPECT_EQ(50u, record->damageDealt);
    EXPECT_EQ(record, e->getLastAttackerBaseData());
    EXPECT_EQ(1, record->skillUseCount);
    EXPECT_FLOAT_EQ(0, record->gaugeProgress);
    use(2);
    // The first pass plus two repeats of 10 damage: 950 - 30 = 920.
    EXPECT_EQ(920, e->getHp()) << "repeat 2: three passes";
    use(10);
    EXPECT_EQ(920, e->getHp()) << "the filter leaves no normal unit";
    use(11);
    // 100 x 1.5 = 150, and 5 % either way gives 142.5 to 157.5; the bounds are widened to whole
    // points.
    EXPECT_GE(e->getHp(), 920 - 158);
    EXPECT_LE(e->getHp(), 920 - 142) << "1.5 times an attack of 100 give or take 5 %";
    e->setHp(UnitSprite::kFullHp);
    use(4);
    EXPECT_EQ(700, p->getHp()) << "a heal of the own side";
    use(5);
    EXPECT_FLOAT_EQ(2, e->getKnockbackPreRate());
    // Cleared by hand so that the knockback does not carry over into the skills that follow.
    e->setKnockbackPreRate(0);
    use(6);
    EXPECT_TRUE(e->isEffectingPoison());
    use(7);
    EXPECT_TRUE(e->isEffectingStop());
    use(8);
    // No frame runs in this test, so the release of ended effects is called by hand before the
    // poison is checked.
    e->releaseUnitEffects(false);
    EXPECT_FALSE(e->isEffectingPoison()) << "cured";
    use(9);
    EXPECT_FLOAT_EQ(4, dm()->getUnitDataByPlayerDeckIdx(1)->flickLockTime) << "a lock on the whole deck";
    use(12);
    // damageUnit takes the damage by reference and writes back what gets through, so the shield
    // shows as 500 turning into 0.
    float d = 500;
    b->damageUnit(p, d, 0, e, false);
    EXPECT_FLOAT_EQ(0, d) << "a full shield";
    // Kept for last, since it kills the enemy that the other skills need as a target.
    use(3);
    EXPECT_EQ(0, e->getHp()) << "without amount and force: instant death";
}

TEST_F(Skills, AbilitiesAtEachTrigger) {
    // By their use below, trigger 1 is an attack, 2 a defence, 3 the summon and 4 a death. The
    // player unit carries 2 (drain) and 4 (summon buff), the enemy 1 (damage cut), 3 (counter) and
    // 5 (hit on dying).
    sql("INSERT INTO m_unit_ability (ability_id, trigger_type, trigger_rate, effect_ids) VALUES "
        "(1, 2, 1, '10'), (2, 1, 1, '11'), (3, 2, 1, '12'), (4, 3, 1, '13'), (5, 4, 1, '14'), (6, 4, 1, '15'), (7, 2, 0, '10')");
    sql("INSERT INTO m_unit_ability_effect (ability_effect_id, ability_type, target_type, target_filter, element, duration, "
        "force, variance, reserve) VALUES "
        "(10, 10, 0, 0, -1, 0, 0.5, 0, 0), (11, 2, 4, 0, -1, 0, 0.3, 0, 0), (12, 1, 0, 0, -1, 0, 0, 0, 40),"
        "(13, 9, 4, 0, -1, 10, 0.5, 0, 0), (14, 1, 5, 0, -1, 0, 0, 0, 30), (15, 1, 5, 4, -1, 0, 0, 0, 30)");
    ASSERT_NE(nullptr, field(",\"ability\":[\"2\",\"4\"]", ",\"ability\":[\"1\",\"3\",\"5\"]"));
    // Each ability look-up gives back the references it takes to the ability and effect models.
    const int abilityRefs = ModelAccessor<UnitAbility>::referenceCount();
    const int effectRefs = ModelAccessor<UnitAbilityEffect>::referenceCount();
    // Compares with counts taken after the battle was entered, so references the battle itself
    // holds are part of the baseline and only a look-up that keeps one shows up.
    const auto refsGivenBack = [&](const char* after) {
        EXPECT_EQ(abilityRefs, ModelAccessor<UnitAbility>::referenceCount()) << after;
        EXPECT_EQ(effectRefs, ModelAccessor<UnitAbilityEffect>::referenceCount()) << after;
    };
    UnitSprite* p = b->addPlayerUnit(0, 0);
    refsGivenBack("the summon ability");
    EXPECT_EQ(1u, p->getUnitEffects()->count()) << "the summon ability buffed the unit itself";
    EXPECT_FLOAT_EQ(0.5f, p->getEffectBuffAtk());
    UnitSprite* e = b->addEnemyUnit(0);
    e->setPosX(800);
    // The enemy's damage cut is effect type 10 under trigger 2, so the same type asked for under
    // trigger 1 must not be found.
    EXPECT_TRUE(b->checkAquiredAbility(e, 2, 10));
    EXPECT_FALSE(b->checkAquiredAbility(e, 1, 10));
    refsGivenBack("checkAquiredAbility");

    // Damage cut: half of what passes the defence.
    float d = 100;
    b->damageUnit(e, d, 0, p, false);
    EXPECT_FLOAT_EQ(50, d);
    // Counter: the one who hit, on the front line and in reach, takes the fixed damage, unless angry.
    p->setPosX(1300);
    // The front line has to be worked out again after the unit was moved by hand, because the
    // counter reaches only a unit that stands on it.
    b->updateArrivalUnits(kCtrlPlayer);
    const int64_t hp = p->getHp();
    b->doDefendAbility(e, p, 50);
    // The counter is the fixed 40 of its effect, whatever the 50 damage passed in.
    EXPECT_EQ(hp - 40, p->getHp());
    p->setAngry(true);
    b->doDefendAbility(e, p, 50);
    EXPECT_EQ(hp - 40, p->getHp());
    p->setAngry(false);
    // Drain: 30 % of the damage just dealt.
    p->setHp(500);
    // 100 x 0.3 = 30 on top of 500.
    b->doAttackAbility(p, e, 100);
    EXPECT_EQ(530, p->getHp());
    // A die ability: the dying enemy hits the player side and fades out.
    const int64_t before = p->getHp();
    // Far beyond the enemy's 1000 hp even after its damage cut halves it. The attacker is null, so
    // no counter mixes into the player unit's loss of 30.
    d = static_cast<float>(2147483646);
    b->damageUnit(e, d, 0, nullptr, false);
    EXPECT_EQ(kDieFadeout, e->getDieType());
    EXPECT_TRUE(e->isDie()) << "a fade-out death comes at once";
    EXPECT_EQ(before - 30, p->getHp());
    refsGivenBack("the defend, attack and die abilities");
}

TEST_F(Skills, ADieAbilityWithoutTargetsStillFadesOut) {
    sql("INSERT INTO m_unit_ability (ability_id, trigger_type, trigger_rate, effect_ids) VALUES (6, 4, 1, '15')");
    // Filter 1 leaves out normal units, and the player unit added below is one, so the ability
    // fires with nobody to hit.
    sql("INSERT INTO m_unit_ability_effect (ability_effect_id, ability_type, target_type, target_filter, reserve) "
        "VALUES (15, 1, 5, 1, 30)");
    ASSERT_NE(nullptr, field("", ",\"ability\":[\"6\"]"));
    UnitSprite* p = b->addPlayerUnit(0, 0);
    UnitSprite* e = b->addEnemyUnit(0);
    const int64_t hp = p->getHp();
    // 5000 against 1000 hp kills at once. The fade-out must follow from having a die ability that
    // triggers, not from whether it found a target.
    b->damageUnitSimple(e, 5000, true);
    EXPECT_EQ(kDieFadeout, e->getDieType());
    EXPECT_EQ(hp, p->getHp()) << "its filter leaves no normal unit";
}

}  // namespace
