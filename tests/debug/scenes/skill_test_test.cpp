// The battle set-up test over a loaded battle input and over a fresh data manager.
#include <map>
#include <string>

#include "battle/BattleDataManager.h"
#include "battle/BattleEnter.h"
#include "battle/BattleMain.h"
#include "battle/StageData.h"
#include "battle/UnitData.h"
#include "debug/SkillTest.h"
#include "debug_fixture.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/scene/TransitionScene.h"
#include "engine/widgets/EditBox.h"
#include "support/DatabaseFixture.h"

using namespace engine;
using voskbattle::BattleDataManager;

namespace {

// Builds one deck unit as JSON text with every number quoted. Only the uid and the skill effect
// vary: unit(1, 21) has uid "1" and effect "21".
std::string unit(int uid, int effect) {
    return "{\"uid\":\"" + std::to_string(uid) + "\",\"chara_id\":\"10\",\"hp\":\"500\",\"atk\":\"40\",\"cost\":\"20\"," +
           "\"move_spd\":\"10\",\"unit_skill_effect_id\":\"" + std::to_string(effect) + "\"}";
}

// Each value is JSON kept as a text, not a parsed tree. The records refer to each other: the one
// spawn in appear_time names battle_seq 1 and enemy unit 100, which battle_data and enemy_deck
// supply.
Dictionary* handOff() {
    const std::map<std::string, std::string> input = {
        {"user_data", "{\"user_id\":\"1\",\"tower_hp\":\"1000\"}"},
        {"cost_lv", "[{\"level\":\"0\",\"cost\":\"0\",\"recovery_per_sec\":\"2\",\"capacity\":\"100\"}]"},
        {"player_deck", "[" + unit(1, 21) + "," + unit(2, 22) + "]"},
        {"stage_data", "{\"battle_uid\":\"b-1\",\"stage_id\":\"7\",\"bg_no\":\"3\"}"},
        {"battle_data", "[{\"battle_seq\":\"1\",\"enemy_tower_hp\":\"800\"}]"},
        {"enemy_deck", "[{\"enemy_unit_id\":\"100\",\"chara_id\":\"20\",\"hp\":\"300\"}]"},
        {"appear_time", "[{\"battle_seq\":\"1\",\"seq\":\"1\",\"spawn_time\":\"2\",\"enemy_unit_id\":\"100\"}]"},
    };
    Dictionary* d = Dictionary::create();
    for (const auto& kv : input) d->setObject(String::create(kv.second), kv.first);
    return d;
}

// The data manager is a single shared instance, so it is dropped before and after each test;
// otherwise one test's battle would show up in the next.
class SkillTestTest : public DebugSceneTest {
protected:
    void SetUp() override {
        DebugSceneTest::SetUp();
        testsupport::DatabaseFixture::openClean();
        BattleDataManager::releaseInstance();
    }
    void TearDown() override {
        BattleDataManager::releaseInstance();
        DebugSceneTest::TearDown();
    }
    std::string text(SkillTest* t, int tag) {
        auto* box = dynamic_cast<EditBox*>(t->getChildByTag(tag));
        return box ? box->getText() : "<none>";
    }
    void type(SkillTest* t, int tag, const char* value) { dynamic_cast<EditBox*>(t->getChildByTag(tag))->setText(value); }
};

TEST_F(SkillTestTest, BoxesShowTheLoadedBattleAndTheStartWritesThemByLeadingDigits) {
    ASSERT_EQ(0, voskbattle::BattleEnter::setBattleData(handOff()));
    show(SkillTest::scene());
    SkillTest* t = top<SkillTest>();
    ASSERT_NE(nullptr, t);
    // Tags 10 to 12 are the stage's background, music and boss music; 0 to 5 are deck places. The
    // 3, 21 and 22 come from handOff(), while 4 and 6 are not in its stage data. The deck has two
    // units, so places 2 to 5 are empty.
    const std::map<int, std::string> shown = {{10, "3"}, {11, "4"}, {12, "6"}, {0, "21"}, {1, "22"},
                                              {2, ""},   {3, ""},   {4, ""},   {5, ""}};
    for (const auto& kv : shown) EXPECT_EQ(kv.second, text(t, kv.first)) << kv.first;

    // Reading stops at the first character that is no digit: "12ab" gives 12, while "" and "-3"
    // both give 0.
    type(t, 10, "12ab");
    type(t, 11, "");
    type(t, 12, "-3");
    type(t, 1, "");
    type(t, 0, "30");
    type(t, 2, "77");  // no unit there
    t->runBattle();
    BattleDataManager* manager = BattleDataManager::getInstance();
    EXPECT_EQ(12, manager->getStageData()->bg_no);
    EXPECT_EQ(0, manager->getStageData()->bgm_id);
    EXPECT_EQ(0, manager->getStageData()->boss_bgm_id) << "a sign is no leading digit";
    EXPECT_EQ(30, manager->getUnitDataByPlayerDeckIdx(0)->unit_skill_effect_id);
    EXPECT_EQ(0, manager->getUnitDataByPlayerDeckIdx(1)->unit_skill_effect_id);
    frames(1);
    EXPECT_NE(nullptr, dynamic_cast<TransitionScene*>(director()->getRunningScene()));
    frames(120);  // both fades over: the battle with the changes runs
    ASSERT_EQ(nullptr, dynamic_cast<TransitionScene*>(director()->getRunningScene()));
    EXPECT_NE(nullptr, top<voskbattle::BattleMain>());
    // Checked again once the battle runs: the typed 12 must survive the start and not fall back to
    // the loaded 3.
    EXPECT_EQ(12, manager->getStageData()->bg_no);
}

TEST_F(SkillTestTest, AFreshManagerShowsItsInitialRecordsAndStartsNoBattle) {
    ASSERT_EQ(0, voskbattle::BattleEnter::setBattleData(handOff()));
    // Loading first and then releasing shows that nothing of the old battle is kept: the
    // background box reads 0 and not 3.
    BattleDataManager::releaseInstance();  // loaded once, then made anew
    show(SkillTest::scene());
    SkillTest* t = top<SkillTest>();
    ASSERT_NE(nullptr, t);
    EXPECT_EQ("0", text(t, 10));
    // The same 4 and 6 as with a loaded battle, so these are the initial values of the stage
    // record.
    EXPECT_EQ("4", text(t, 11));
    EXPECT_EQ("6", text(t, 12));
    for (int i = 0; i < SkillTest::kDeckBoxes; ++i) EXPECT_EQ("", text(t, i)) << i;

    t->runBattle();
    frames(1);
    // Compares the scene pointer itself, so even a newly opened scene of the same type would fail.
    EXPECT_EQ(t, top<SkillTest>());
}

}  // namespace
