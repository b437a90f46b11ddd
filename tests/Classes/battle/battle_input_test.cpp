// The battle input: the loader's reading rules, every return code, the records it builds, and
// the saved in-progress battle.
#include <cfloat>
#include <string>

#include "BattleFixture.h"
#include "battle/BattleData.h"
#include "battle/BattleDataManager.h"
#include "battle/BattleFunc.h"
#include "battle/BattleUserData.h"
#include "battle/EnemyTimeTableData.h"
#include "battle/ProductData.h"
#include "battle/ResultData.h"
#include "battle/StageData.h"
#include "battle/UnitData.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/device/FileUtils.h"
#include "support/TestSupport.h"

using namespace voskbattle;
using battletest::enemy;
using battletest::unit;

namespace {

// Feeds the data manager a battle as JSON texts, one per key, and checks the return code and the
// records it builds from them. A test changes one or more texts in the fixture's map, loads, and
// reads the records back by index. A successful load of an ordinary battle also writes the saved
// battle, which the later tests read back, damage or open with another key. The manager is a
// singleton and the save is a file, so tests that need a fresh start release the one or clear the
// other first.
class BattleInput : public battletest::BattleTest {
protected:
    BattleDataManager* dm() { return BattleDataManager::getInstance(); }
    UnitData* player(int i) { return dm()->getUnitDataByPlayerDeckIdx(i); }
    UnitData* foe(int i) { return dm()->getUnitDataByEnemyDeckIdx(i); }
    // Loads a one-unit player deck whose entry has the given members.
    UnitData* loadUnit(const std::string& members) {
        // The entry replaces the whole deck, so the record is always in slot 0. Each call loads
        // anew, so a test has to go on with the pointer from its latest call.
        input["player_deck"] = "[" + unit(1, 10, members) + "]";
        EXPECT_EQ(0, load());
        return player(0);
    }
};

TEST_F(BattleInput, NumbersZeroAsJsonNumberTakeTheDefaultAndAsTextStayZero) {
    // A JSON number 0 is treated like a missing member and takes the default, here 1, while the
    // text "0" is taken at its word. The same pair is repeated with a fractional member below.
    EXPECT_EQ(1, loadUnit("\"hp\":0")->hp);
    EXPECT_EQ(0, loadUnit("\"hp\":\"0\"")->hp);
    EXPECT_FLOAT_EQ(0.01f, loadUnit("\"critical_base_rate\":0")->critical_base_rate);
    EXPECT_FLOAT_EQ(0.0f, loadUnit("\"critical_base_rate\":\"0\"")->critical_base_rate);
    // Fractions are cut off, not rounded.
    EXPECT_EQ(250, loadUnit("\"hp\":250.9")->hp);
    // Texts are read from the front: leading spaces are skipped and reading stops at the first
    // character that is no digit. A text without a number gives 0 and not the default.
    EXPECT_EQ(-7, loadUnit("\"atk\":\" -7xyz\"")->atk);
    EXPECT_EQ(0, loadUnit("\"atk\":\"abc\"")->atk);
    EXPECT_FLOAT_EQ(1.5f, loadUnit("\"atk_spd\":\"1.5\"")->atk_spd);
    EXPECT_FLOAT_EQ(64.0f, loadUnit("\"unit_size\":0")->unit_size);
    EXPECT_FLOAT_EQ(64.0f, loadUnit("")->unit_size);
    EXPECT_FLOAT_EQ(80.0f, loadUnit("\"unit_size\":\"80\"")->unit_size);
    // A number too large for an int saturates rather than wrapping.
    EXPECT_EQ(2147483647, loadUnit("\"atk\":1e12")->atk);
}

TEST_F(BattleInput, TextsAndIdLists) {
    UnitData* u = loadUnit("\"ability\":[12,\"13\",\"0\",\"x\"],\"unit_skill_id\":\"5\",\"name\":7");
    // Only 13 remains: 12 is a number and not a text, "0" is no id, and "x" reads as 0.
    EXPECT_EQ(std::vector<int>({13}), u->ability);
    // A single text where a list is expected gives an empty list; it is not taken as a list of
    // one.
    EXPECT_TRUE(u->unit_skill_id.empty());
    EXPECT_EQ("", u->name);  // not a string: none
    EXPECT_EQ("必殺技なし", u->skill_name);
    u = loadUnit("\"serif\":\"hi\",\"username\":\"owner\",\"user_comment\":\"yo\"");
    // The comment replaces the unit's own line only when a user name comes with it; without one,
    // as below, "hi" stays.
    EXPECT_EQ("owner", u->ownerName);
    EXPECT_EQ("yo", u->serif[0]);
    u = loadUnit("\"serif\":\"hi\",\"user_comment\":\"yo\"");
    EXPECT_EQ("hi", u->serif[0]);
}

TEST_F(BattleInput, KnockbackDiscountAndHelperRespawn) {
    UnitData* u = loadUnit("\"hp\":\"1000\",\"knockback_hp\":\"0.25\",\"cost\":\"7\",\"discount\":\"1\"");
    // The member is a share of the hit points and is stored as points: 1000 * 0.25 = 250.
    EXPECT_EQ(250, u->knockback_hp);
    // The discount halves the first summon, and 7 / 2 is cut down to 3. Once the unit has been
    // summoned, the full 7 applies.
    EXPECT_EQ(3, u->firstCost);
    EXPECT_EQ(3, u->getCost(0));
    u->summonCount = 1;
    EXPECT_EQ(7, u->getCost(0));
    // A rate of -0.5 takes half off the full cost: 7 * 0.5 = 3.5, again cut down to 3.
    u->costEffectRate = -0.5f;
    EXPECT_EQ(3, u->getCost(0));

    std::string deck = "[";
    for (int i = 0; i < 7; ++i) deck += (i ? "," : "") + unit(i + 1, 10 + i, "\"respawn_delay\":\"8\"");
    input["player_deck"] = deck + "]";
    ASSERT_EQ(0, load());
    EXPECT_FLOAT_EQ(8.0f, player(4)->respawn_delay);
    // The sixth entry waits twice as long as its data says, 8 * 2 = 16, while the fifth keeps its
    // 8. The seventh is not a normal slot but the assistance.
    EXPECT_FLOAT_EQ(16.0f, player(5)->respawn_delay);
    EXPECT_TRUE(player(6)->isAssistance());
    EXPECT_EQ(1u, dm()->getAssistances()->count());
    EXPECT_FLOAT_EQ(30.0f, dm()->getAssistancesDuration());
}

TEST_F(BattleInput, SixEntriesHaveNoAssistanceAndEmptySlotsAreKept) {
    std::string deck = "[" + unit(0, 0);
    for (int i = 1; i < 6; ++i) deck += "," + unit(i, 10 + i);
    input["player_deck"] = deck + "]";
    ASSERT_EQ(0, load());
    EXPECT_EQ(6u, dm()->getPlayerDeck()->count());
    // An entry with both ids 0 is an empty slot and keeps its place, so the later units do not
    // move up. A uid without a character is an error instead, as the next test shows.
    EXPECT_EQ(0, player(0)->uid);
    EXPECT_EQ(0u, dm()->getAssistances()->count());
    EXPECT_FLOAT_EQ(0.0f, dm()->getAssistancesDuration());
}

struct CodeCase {
    const char* name;
    const char* key;
    std::string text;
    int code;
};

TEST_F(BattleInput, ReturnCodesOfEveryStep) {
    // Each step of the load has its own code: 3 for the user data and the production table, 4 for
    // the player deck, 5 for the stage, 6 for the battles, 7 for the enemy deck and 8 for the time
    // table.
    const CodeCase cases[] = {
        {"user data without members", "user_data", "{}", 3},
        {"user data not JSON", "user_data", "{", 3},
        {"user data missing", "user_data", "", 3},
        {"empty production table", "cost_lv", "[]", 3},
        {"empty player deck", "player_deck", "[]", 4},
        {"uid without character", "player_deck", "[" + unit(5, 0) + "]", 4},
        {"stage without bg_no", "stage_data", "{\"battle_uid\":\"b\",\"stage_id\":\"7\",\"bg_no\":0}", 5},
        {"stage without battle uid", "stage_data", "{\"stage_id\":\"7\",\"bg_no\":\"3\"}", 5},
        {"no battles", "battle_data", "[]", 6},
        {"empty enemy deck", "enemy_deck", "[]", 7},
        {"enemy without character", "enemy_deck", "[" + enemy(100, 0) + "]", 7},
        {"enemy without id", "enemy_deck", "[" + enemy(0, 20) + "]", 7},
        {"empty time table", "appear_time", "[]", 8},
        {"time entry with seq 0", "appear_time", "[{\"battle_seq\":\"1\",\"seq\":0}]", 8},
        {"time entry with battle_seq 0", "appear_time", "[{\"seq\":\"1\"}]", 8},
    };
    const auto valid = input;
    for (const CodeCase& c : cases) {
        // Starts every case from the valid texts, so that exactly one of them is broken and the
        // code can be traced to it.
        input = valid;
        input[c.key] = c.text;
        EXPECT_EQ(c.code, load()) << c.name;
        EXPECT_EQ(nullptr, BattleFunc::loadBattleData()) << c.name << ": a failed load saves nothing";
    }
    input = valid;
    BattleDataManager::releaseInstance();
    // A null input has the code 1, and the manager can still load a valid battle afterwards.
    EXPECT_EQ(1, BattleDataManager::getInstance()->loadData(nullptr));
    EXPECT_EQ(0, load());
}

TEST_F(BattleInput, ArenaReturnCodes) {
    // An arena battle uses codes of its own: 9 for the battle, 10 for the user and 11 for the
    // opponent. A missing deck or cost table counts against the side it belongs to.
    const CodeCase cases[] = {
        {"user empty", "user", "", 10},
        {"battle empty", "battle_data", "", 9},
        {"battle without bg_no", "battle_data", "{\"battle_uid\":\"p\"}", 9},
        {"user deck missing", "user", "{\"user_data\":{\"a\":1},\"cost_lv\":[{}]}", 10},
        {"opponent cost missing", "opponent", "{\"user_data\":{\"a\":1},\"player_deck\":[" + unit(2, 11) + "]}", 11},
        {"opponent not JSON", "opponent", "{", 11},
    };
    for (const CodeCase& c : cases) {
        auto texts = arena;
        texts[c.key] = c.text;
        // The hand-off is built from the fixture's map, so the broken copy is swapped in for the
        // load and swapped out again, which restores the valid texts for the next case.
        arena.swap(texts);
        BattleDataManager::releaseInstance();
        EXPECT_EQ(c.code, dm()->loadData(arenaHandOff())) << c.name;
        arena.swap(texts);
    }
    BattleDataManager::releaseInstance();
    ASSERT_EQ(0, dm()->loadData(arenaHandOff()));
    EXPECT_TRUE(dm()->isPVP());
    EXPECT_FLOAT_EQ(0.0f, static_cast<BattleData*>(dm()->getBattleDataList()->objectAtIndex(0))->limit_time);
    EXPECT_TRUE(dm()->getResultData()->resultSeqs.empty());
    EXPECT_EQ(2, dm()->getOpponentUserData()->tower_no);
    EXPECT_EQ(700, dm()->getEnemyTowerHpMax());
    // The opponent's units are reached through the enemy deck, so code that walks that deck serves
    // both kinds of battle.
    UnitData* o = foe(0);
    ASSERT_NE(nullptr, o);
    EXPECT_TRUE(o->isEnemy());
    EXPECT_FLOAT_EQ(0.2f, o->skill_rate);
    EXPECT_FLOAT_EQ(0.0f, o->unit_skill_span);
}

TEST_F(BattleInput, StageBattlesAndTimeTables) {
    input["stage_data"] =
        "{\"battle_uid\":\"a\",\"stage_id\":\"7\",\"bg_no\":0},"
        "{\"battle_uid\":\"b\",\"stage_id\":\"8\",\"bg_no\":\"4\",\"stage_name\":\"森\",\"bgm_id\":0,\"losing_streaks\":\"2\"}";
    // The first battle is empty, so its record consists of defaults. The second has a negative
    // tower value, which is raised to 1.
    input["battle_data"] = "[{},{\"battle_seq\":\"2\",\"enemy_tower_hp\":\"-5\",\"no_repeat\":\"1\",\"limit_time\":\"90\"}]";
    input["appear_time"] =
        "[{\"battle_seq\":\"2\",\"seq\":\"1\",\"enemy_unit_id\":\"100\",\"drop_unit_rarity\":[\"3\"]},"
        "{\"battle_seq\":\"9\",\"seq\":\"1\"},{\"battle_seq\":\"1\",\"seq\":\"4\",\"enemy_unit_id\":\"55\"}]";
    ASSERT_EQ(0, load());
    StageData* s = dm()->getStageData();
    // The first stage entry has no background number and is passed over; the second one is used.
    EXPECT_EQ("b", s->battle_uid);
    EXPECT_EQ(8, s->stage_id);
    EXPECT_EQ("森", s->stage_name);
    EXPECT_EQ(4, s->bgm_id);
    EXPECT_EQ(6, s->boss_bgm_id);
    EXPECT_EQ(2, s->losing_streaks);

    auto* b0 = static_cast<BattleData*>(dm()->getBattleDataList()->objectAtIndex(0));
    auto* b1 = static_cast<BattleData*>(dm()->getBattleDataList()->objectAtIndex(1));
    EXPECT_EQ(1, b0->battle_seq);
    EXPECT_EQ(1, b0->enemy_tower_hp);
    EXPECT_EQ(1, b0->enemy_tower_no);
    EXPECT_FLOAT_EQ(600.0f, b0->limit_time);
    EXPECT_FALSE(b0->no_repeat);
    EXPECT_EQ(1, b1->enemy_tower_hp);
    EXPECT_TRUE(b1->no_repeat);
    EXPECT_EQ(std::vector<int>({0, 0}), dm()->getResultData()->resultSeqs);

    // The entry for battle 9 is dropped; an unknown enemy id gives index -1.
    EXPECT_EQ(1u, dm()->getCurrentBattleTimeTable()->count());
    EXPECT_EQ(-1, dm()->getTimeTableBySeq(0)->enemyDeckIdx);
    // The setter counts battles from 0, while the records count from 1: index 1 selects the battle
    // with battle_seq 2, and the result data reports 2 as well.
    dm()->setBattleSeq(1);
    EXPECT_EQ(0, dm()->getTimeTableBySeq(0)->enemyDeckIdx);
    EXPECT_EQ(std::vector<int>({3}), dm()->getTimeTableBySeq(0)->drop_unit_rarity);
    dm()->setCurrentBattleResultSeq(7);
    EXPECT_EQ(2, dm()->getResultData()->battleSeq);
    EXPECT_EQ(std::vector<int>({0, 7}), dm()->getResultData()->resultSeqs);
    // Index 2 is one past the last of the two battles; the getters have to answer with null and
    // not read beyond the list.
    dm()->setBattleSeq(2);
    EXPECT_EQ(nullptr, dm()->getCurrentBattleData());
    EXPECT_EQ(nullptr, dm()->getTimeTableBySeq(0));
}

TEST_F(BattleInput, EnemySkillThresholdFromHpRate) {
    const struct { const char* rate; float gauge; } cases[] = {
        {"0.3", 700.0f}, {"1.5", 0.0f}, {"1", 0.0f}, {"0", -1.0f}, {"-2", -1.0f}};
    for (const auto& c : cases) {
        input["enemy_deck"] = "[" + enemy(100, 20, std::string("\"hp\":\"1000\",\"unit_skill_cond_hp_rate\":\"") + c.rate + "\"") + "]";
        ASSERT_EQ(0, load());
        // The rate says how much health is left when the skill comes; the gauge holds the damage
        // needed to get there: 1000 * (1 - 0.3) = 700. A rate of 1 or more needs no damage, and 0
        // or less gives -1.
        EXPECT_FLOAT_EQ(c.gauge, foe(0)->unit_skill_gauge) << c.rate;
        EXPECT_EQ(3, foe(0)->unitKind);
    }
}

TEST_F(BattleInput, UserDataTowerAndTimeAttackRecord) {
    input["user_data"] = "{\"tower_hp\":0,\"tower_no\":\"3\",\"timeattack_record\":\"0\"}";
    ASSERT_EQ(0, load());
    BattleUserData* u = dm()->getPlayerUserData();
    EXPECT_EQ(1, u->tower_hp);
    EXPECT_EQ(3, u->tower_no);
    EXPECT_FLOAT_EQ(0.0f, u->timeattack_record);
    input["user_data"] = "{\"tower_hp\":\"-4\",\"timeattack_record\":0}";
    ASSERT_EQ(0, load());
    EXPECT_EQ(1, dm()->getPlayerUserData()->tower_hp);
    // As a JSON number, 0 means no record and becomes the largest float; the text "0" above stays
    // a record of 0.
    EXPECT_EQ(FLT_MAX, dm()->getPlayerUserData()->timeattack_record);
    EXPECT_EQ(2u, dm()->getPlayerUserData()->productTable->count());
}

TEST_F(BattleInput, TutorialBattlesAreNotSaved) {
    const struct { const char* id; int kind; bool saved; } cases[] = {
        {"2", 1, false}, {"4", 0, true}, {"", 0, true}};
    for (const auto& c : cases) {
        // Without this, a save from the round before could answer for one that was never written.
        BattleFunc::clearBattleData();
        input["tutorial_battle_id"] = c.id;
        ASSERT_EQ(0, load()) << c.id;
        EXPECT_EQ(c.kind, dm()->getStageData()->stageKind) << c.id;
        EXPECT_EQ(c.saved, BattleFunc::loadBattleData() != nullptr) << c.id;
    }
}

TEST_F(BattleInput, SavedBattleRoundTrip) {
    // A value whose length is no multiple of 16, and one of exactly 16.
    input["tutorial_battle_id"] = "0123456789abcdef";
    ASSERT_EQ(0, load());
    engine::Dictionary* back = BattleFunc::loadBattleData();
    ASSERT_NE(nullptr, back);
    // The same number of entries, and below the same text under each key, show that padding
    // neither adds to a value nor cuts it.
    EXPECT_EQ(input.size(), back->count());
    for (const auto& kv : input)
        EXPECT_EQ(kv.second, back->valueForKey(kv.first)->str()) << kv.first;

    // The file holds sealed texts, never the battle input itself.
    const std::string file = testsupport::readFile(BattleFunc::savedBattlePath());
    EXPECT_EQ(std::string::npos, file.find("battle_uid"));
    // The keys stand readable in the file; only the values are sealed.
    EXPECT_NE(std::string::npos, file.find("player_deck"));

    // The resumed input loads as the original did.
    BattleDataManager::releaseInstance();
    EXPECT_EQ(0, dm()->loadData(back));

    EXPECT_TRUE(BattleFunc::clearBattleData());
    // Clearing keeps the file but leaves nothing in it to resume, so the existence of the file
    // does not tell whether a battle was saved.
    EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(BattleFunc::savedBattlePath()));
    EXPECT_EQ(nullptr, BattleFunc::loadBattleData());
}

TEST_F(BattleInput, ArenaSaveHoldsItsThreeKeys) {
    ASSERT_EQ(0, dm()->loadData(arenaHandOff()));
    engine::Dictionary* back = BattleFunc::loadBattleData();
    ASSERT_NE(nullptr, back);
    EXPECT_EQ((std::vector<std::string>{"battle_data", "opponent", "user"}), back->keys());
}

TEST_F(BattleInput, DamagedSavedBattleIsRefused) {
    ASSERT_EQ(0, load());
    const std::string path = BattleFunc::savedBattlePath();
    const std::string good = testsupport::readFile(path);
    // A sealed value cut short, a value that is no Base64, a file cut in the middle.
    const std::string damaged[] = {
        [&] { std::string s = good; size_t p = s.find("<string>"); s.erase(p + 8, 3); return s; }(),
        [&] { std::string s = good; size_t p = s.find("<string>"); s.insert(p + 8, "*"); return s; }(),
        good.substr(0, good.size() / 2),
    };
    // Each damaged file must be refused as a whole, with null and not with a partly filled
    // dictionary. A file that is not there, checked last, gives the same answer.
    for (const std::string& bytes : damaged) {
        testsupport::writeFile(path, bytes);
        EXPECT_EQ(nullptr, BattleFunc::loadBattleData());
    }
    engine::FileUtils::getInstance()->removeFile(path);
    EXPECT_EQ(nullptr, BattleFunc::loadBattleData());
}

TEST_F(BattleInput, TheKeyIsTheSettingsAndAnotherKeyReadsNothingUseful) {
    ASSERT_EQ(0, load());
    const std::string key = BattleFunc::saveKey();
    EXPECT_EQ(32u, key.size());
    BattleFunc::setSaveKey("ZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ");
    engine::Dictionary* back = BattleFunc::loadBattleData();
    // The key is shared state that outlives the test, so it is put back before the assertion,
    // which would leave the function on failure.
    BattleFunc::setSaveKey(key);
    ASSERT_NE(nullptr, back);
    BattleDataManager::releaseInstance();
    // Reading with another key still gives a dictionary, so the wrong key only shows when the
    // manager refuses the contents.
    EXPECT_NE(0, dm()->loadData(back));
}

}  // namespace
