// The same battle input and seed give the same battle: a checksum of the rules' state each battle
// second agrees between two runs, and another seed gives another battle.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "BattleSceneFixture.h"
#include "battle/BattleDataManager.h"
#include "battle/BattleFunc.h"
#include "battle/BattleMain.h"
#include "battle/BattleUserData.h"
#include "battle/GameLayer.h"
#include "battle/UnitData.h"
#include "battle/UnitSprite.h"
#include "battle/UserControlManager.h"
#include "engine/base/Array.h"
#include "engine/device/UserDefault.h"

using namespace voskbattle;
using battletest::enemy;
using battletest::unit;

namespace {

// Plays a whole battle from fixed input, a fixed seed and scripted card taps, and folds the rules'
// state into one 64-bit number whenever the battle clock passes another whole second. Checksum
// does the folding, stateChecksum picks what goes in, and the fixture's run() drives the frames
// and returns the list of numbers. The tests compare such lists between runs, with again() in
// between so that a later run starts from a freshly set up fixture. Because the numbers are taken
// per second, a mismatch tells roughly when two battles parted.
class Checksum {
public:
    // XOR before the multiply makes the result depend on the order of the bytes, not just on which
    // bytes occur. The product wraps modulo 2^64, which is well defined for unsigned arithmetic.
    void add(const void* data, size_t n) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < n; ++i) m_h = (m_h ^ p[i]) * 1099511628211ULL;
    }
    // Hashes the bytes of the value, so its type matters as well as its number: an int 1 and a
    // 64-bit 1 give different sums. Pass plain scalars; a struct with padding would bring in bytes
    // that have no defined value.
    template <typename T>
    void add(T v) {
        add(&v, sizeof v);
    }
    uint64_t value() const { return m_h; }

private:
    uint64_t m_h = 1469598103934665603ULL;
};

// The sum depends on the order of the add() calls and on the unit order in the arrays, so two
// battles holding the same units in a different order count as different. New rule state should be
// added here, or a divergence in it goes unnoticed until it reaches a value that is listed.
uint64_t stateChecksum(BattleMain* b) {
    BattleDataManager* dm = BattleDataManager::getInstance();
    Checksum c;
    c.add(static_cast<uint32_t>(UserControlManager::getInstance()->getFrameId()));
    c.add(b->getElapsedTime());
    c.add(dm->getPlayerUserData()->energy);
    c.add(dm->getTowerHp());
    c.add(dm->getEnemyTowerHp());
    // The generator's state shows an extra or missing draw at once, even before that draw has
    // changed any unit.
    c.add(dm->random().state());
    c.add(dm->getAssistancesDuration());
    c.add(b->getSpawnIndex());
    c.add(b->getSpawnPass());
    c.add(b->getEnemySpawnCount());
    for (engine::Object* o : *dm->getPlayerDeck()) {
        auto* u = static_cast<UnitData*>(o);
        c.add(u->respawnProgress);
        c.add(u->gaugeProgress);
        c.add(u->summonCount);
        c.add(u->onFieldCount);
        c.add(u->damageDealt);
        c.add(u->damageTaken);
        c.add(u->defeatCount);
    }
    for (engine::Object* o : *dm->getEnemyDeck()) {
        auto* u = static_cast<UnitData*>(o);
        c.add(u->damageDealt);
        c.add(u->damageTaken);
        c.add(u->defeatCount);
    }
    for (engine::Object* o : *dm->getAssistances()) c.add(static_cast<UnitData*>(o)->uid);
    // Without a unit array nothing is added for the field, and the sum rests on the values above.
    if (engine::Array* units = b->getGameLayer()->getLhUnits()) {
        for (engine::Object* o : *units) {
            auto* u = static_cast<UnitSprite*>(o);
            c.add(u->getCharaNo());
            c.add(static_cast<int>(u->getCtrlType()));
            c.add(static_cast<int>(u->getMovingStat()));
            c.add(u->getHp());
            c.add(u->getPosX());
            c.add(u->getPositionX());
            c.add(u->getPositionY());
            c.add(u->getKnockbackHp());
            c.add(u->getTargetPriority());
            c.add(u->getAttackingDelay());
            c.add(static_cast<int>(u->getAttackingStat()));
            c.add(u->getKnockbackDuration());
        }
    }
    return c.value();
}

// Units that walk, fight, push each other back and die.
const std::string kFighter =
    "\"hp\":\"400\",\"atk\":\"60\",\"def\":\"5\",\"move_spd\":\"20\",\"atk_spd\":\"0.5\",\"atk_delay\":\"1\","
    "\"atk_range\":\"40\",\"knockback_hp\":\"0.3\",\"critical_base_rate\":\"0.1\",\"atk_element\":\"1\"";
// Like kFighter, a run of JSON members without braces or outer commas, because the caller splices
// it into a unit's object.
const std::string kEnemy =
    "\"hp\":\"500\",\"atk\":\"50\",\"def\":\"5\",\"move_spd\":\"25\",\"atk_spd\":\"0.6\",\"atk_delay\":\"1.2\","
    "\"atk_range\":\"30\",\"knockback_hp\":\"0.4\",\"cost\":\"10\",\"def_element\":\"3\"";

class BattleDeterminism : public battletest::BattleSceneTest {
protected:
    // The checksum at each whole battle second of `seconds`, speed 2 from the stored setting.
    std::vector<uint64_t> run(uint64_t seed, int seconds, const std::function<void()>& eachFrame = {}) {
        BattleDataManager::setHarnessSeed(true, seed);
        std::string deck = "[";
        // Gives uids 1 to 9 and chara numbers 10 to 18, costs 5 to 13 and respawn delays cycling
        // through 2, 3 and 4. The display order repeats after four cards, so the cards at 0, 4 and
        // 8 tie and their order must be settled the same way in both runs.
        for (int i = 0; i < 9; ++i)
            deck += (i ? "," : "") + unit(i + 1, 10 + i,
                                           "\"cost\":\"" + std::to_string(5 + i) + "\",\"respawn_delay\":\"" +
                                               std::to_string(2 + i % 3) + "\",\"unit_skill_gauge\":\"20\",\"disp_order\":\"" +
                                               std::to_string(i % 4) + "\"," + kFighter);
        input["player_deck"] = deck + "]";
        input["stage_data"] = "{\"battle_uid\":\"b-1\",\"stage_id\":\"7\",\"bg_no\":\"3\",\"losing_streaks\":\"9\"}";
        input["enemy_deck"] = "[" + enemy(100, 20, kEnemy) + "," + enemy(101, 21, kEnemy) + "," + enemy(102, 22, kEnemy) + "]";
        input["battle_data"] = "[{\"battle_seq\":\"1\",\"enemy_tower_hp\":\"5000000\"}]";
        input["appear_time"] =
            "[{\"battle_seq\":\"1\",\"seq\":\"1\",\"spawn_time\":\"1.5\",\"enemy_unit_id\":\"100\"},"
            "{\"battle_seq\":\"1\",\"seq\":\"2\",\"spawn_time\":\"0.7\",\"enemy_unit_id\":\"101\"},"
            "{\"battle_seq\":\"1\",\"seq\":\"3\",\"spawn_time\":\"2.2\",\"enemy_unit_id\":\"102\"}]";
        engine::UserDefault::getInstance()->setFloatForKey("battle_default_time_scale", 2.0f);
        std::vector<uint64_t> sums;
        BattleMain* b = enter();
        EXPECT_NE(nullptr, b);
        if (!b) return sums;
        int frame = 0;
        // The frame limit ends the loop if the battle clock stalls: 45 seconds allow 5400 frames,
        // after which the size check below reports the shortfall. Taps fall on frames 0, 45, 90
        // and so on, going through cards 0 to 5 and starting over.
        while (static_cast<int>(sums.size()) < seconds && frame < 60 * seconds * 2) {
            // The player taps a card now and then, the same frames every run.
            if (frame % 45 == 0) tapCard((frame / 45) % 6);
            if (eachFrame) eachFrame();
            frames(1);
            ++frame;
            // With three sums stored, the fourth is taken on the first frame whose clock reads 4.0
            // or more. At most one sum is added per frame.
            if (std::floor(b->getElapsedTime()) > static_cast<float>(sums.size())) sums.push_back(stateChecksum(b));
        }
        EXPECT_EQ(seconds, static_cast<int>(sums.size()));
        engine::Array* units = b->getGameLayer()->getLhUnits();
        // Two empty battles would also agree, so the run must prove that units were on the field
        // and, in longer runs, that some player units were defeated.
        EXPECT_TRUE(units && units->count() > 0) << "a battle with units on the field";
        int defeated = 0;
        for (engine::Object* o : *BattleDataManager::getInstance()->getPlayerDeck()) defeated += static_cast<UnitData*>(o)->defeatCount;
        if (seconds > 30) {
            EXPECT_GT(defeated, 0) << "the sides fought";
        }
        return sums;
    }
    void again() {
        TearDown();
        SetUp();
    }
};

TEST_F(BattleDeterminism, SameSeedSameBattleEverySecondAnotherSeedDiffers) {
    const int seconds = 45;
    const std::vector<uint64_t> first = run(20261228, seconds);
    again();
    const std::vector<uint64_t> second = run(20261228, seconds);
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i], second[i]) << "battle second " << i + 1;
    again();
    const std::vector<uint64_t> other = run(77, seconds);
    ASSERT_EQ(first.size(), other.size());
    size_t differing = 0;
    // The comparison counts as 0 or 1. For 45 seconds the half rounds down to 22, so at least 23
    // seconds must differ; a few equal ones early on are tolerated.
    for (size_t i = 0; i < first.size(); ++i) differing += first[i] != other[i];
    EXPECT_GT(differing, first.size() / 2);
}

TEST_F(BattleDeterminism, WhatIsOnlyShownNeverMovesTheRules) {
    const std::vector<uint64_t> plain = run(5, 12);
    again();
    // The same battle with presentation draws every frame: speech picks and scattered numbers.
    const std::vector<uint64_t> shown = run(5, 12, [this] {
        // The picked value is thrown away. What counts is whether picking it advances the battle's
        // own generator, whose state is part of the checksum.
        BattleFunc::choiceRandomVal("a,b,c", ",");
        if (engine::Array* units = battle()->getGameLayer()->getLhUnits())
            static_cast<UnitSprite*>(units->objectAtIndex(0))->getRandomPosition(engine::Point(0, 0));
    });
    EXPECT_EQ(plain, shown);
}

}  // namespace
