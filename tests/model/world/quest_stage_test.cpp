/*
 * Tests what the stage model makes of the stage master and of the stages the player has opened.
 * SetUp writes the master rows, each test adds the tables its queries join, and results are read
 * through the model or, to see what was really stored, straight from u_quest_stage. A master row
 * alone does not make a stage open, a difference several lookups depend on. Lookups for a single
 * value give null when nothing fits, while lists come back empty, except for the special quest
 * rules, where null means the stage does not qualify.
 */
#include "WorldFixture.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "model/QuestStage.h"

using engine::Array;
using engine::Dictionary;
using engine::String;

namespace {

class QuestStageTest : public WorldTest {
protected:
    // Stages 9 to 12 share area 3 with types 1, 2, 2, 1, and stage 40 belongs to event 7 with type
    // 4. None of them is open until a test adds a u_quest_stage row.
    void SetUp() override {
        WorldTest::SetUp();
        put("m_quest_stage", {{{"stage_id", "9"}, {"area_id", "3"}, {"quest_type", "1"}, {"stage_name", "草原"}},
                              {{"stage_id", "10"}, {"area_id", "3"}, {"quest_type", "2"}},
                              {{"stage_id", "11"}, {"area_id", "3"}, {"quest_type", "2"}},
                              {{"stage_id", "12"}, {"area_id", "3"}, {"quest_type", "1"}},
                              {{"stage_id", "40"}, {"area_id", "0"}, {"event_id", "7"}, {"quest_type", "4"}}});
    }

    // Goes to the table directly, so a check does not depend on the model it is testing. "<no
    // row>" keeps a missing stage apart from a row whose column is absent.
    std::string storedColumn(const std::string& stageId, const char* key) {
        Array* rows = dm->select_ar("SELECT * FROM u_quest_stage WHERE stage_id = ?", {stageId});
        return rows->count() ? text(rows->objectAtIndex(0), key) : "<no row>";
    }
};

TEST_F(QuestStageTest, UnlockAddsNewlyOpenedStagesOnly) {
    put("u_quest_stage", {{{"stage_id", "9"}, {"area_id", "3"}, {"stage_clear", "1"}, {"timeattack_star", "2"}}});
    Held<QuestStage> stages;
    // "0" and the empty id are skipped here, unlike in the unlocking of areas, which stores 0.
    // Stage 9 is already open and must stay as it is.
    stages->unlockStages(texts({"0", "12", "", "9"}));

    // The +0 orders the ids as numbers, which puts 9 before 12.
    Array* all = dm->select_ar("SELECT stage_id, area_id, stage_clear FROM u_quest_stage ORDER BY stage_id+0");
    EXPECT_EQ(column(all, "stage_id"), (std::vector<std::string>{"9", "12"}));
    EXPECT_EQ(storedColumn("12", "area_id"), "3") << "the area comes from the stage master";
    EXPECT_EQ(storedColumn("12", "stage_clear"), "0");
    EXPECT_EQ(storedColumn("9", "stage_clear"), "1") << "an opened stage keeps its clear state";
    EXPECT_EQ(storedColumn("9", "timeattack_star"), "2");
    EXPECT_TRUE(stages->isUnlocked("12"));
    EXPECT_FALSE(stages->isUnlocked("10")) << "a master row alone is not an opened stage";
    // The whole text has to be taken as one id, which no stage has. Spliced into the statement, it
    // would turn into a condition that is true for stored rows.
    EXPECT_FALSE(stages->isUnlocked("12' OR '1'='1"));
}

TEST_F(QuestStageTest, TimeAttackKeepsTheBestStarsAndTheLatestRecord) {
    put("u_quest_stage", {{{"stage_id", "12"}, {"area_id", "3"}, {"stage_clear", "1"}, {"timeattack_star", "2"}}});
    Held<QuestStage> stages;
    // One star does not replace the stored two, but the record B is written all the same; the two
    // columns follow different rules in one call.
    stages->updateTimeAttack("12", "1", "B");
    EXPECT_EQ(storedColumn("12", "timeattack_star"), "2");
    EXPECT_EQ(storedColumn("12", "timeattack_record"), "B");
    stages->updateTimeAttack("12", "3", "A");
    EXPECT_EQ(storedColumn("12", "timeattack_star"), "3");
    EXPECT_EQ(storedColumn("12", "timeattack_record"), "A");
    EXPECT_EQ(storedColumn("12", "stage_clear"), "1");

    // Stage 10 is in the master but not open, so the update finds nothing to change.
    stages->updateTimeAttack("10", "3", "A");
    EXPECT_EQ(storedColumn("10", "stage_id"), "<no row>") << "no row is made for a stage that is not open";
}

TEST_F(QuestStageTest, JoinedListsOfAnAreaAndAnEvent) {
    // Stage 12 is left closed on purpose: it must be missing from the joined list and present in
    // the master list. The rows go in as 10, 9, 11 so that the expected order has to come from the
    // query.
    put("u_quest_stage", {{{"stage_id", "10"}, {"area_id", "3"}, {"stage_clear", "1"}},
                          {{"stage_id", "9"}, {"area_id", "3"}, {"stage_clear", "0"}},
                          {{"stage_id", "11"}, {"area_id", "3"}, {"stage_clear", "0"}},
                          {{"stage_id", "40"}, {"area_id", "0"}, {"stage_clear", "0"}}});
    put("m_quest_battle", {{{"stage_id", "9"}, {"battle_seq", "1"}, {"limit_time", "180"}}});
    Held<QuestStage> stages;

    Array* area = stages->getStageListWithAreaId("3");
    EXPECT_EQ(column(area, "stage_id"), (std::vector<std::string>{"9", "10", "11"})) << "numeric stage order";
    ASSERT_EQ(area->count(), 3u);
    EXPECT_EQ(text(area->objectAtIndex(0), "stage_name"), "草原");
    EXPECT_EQ(text(area->objectAtIndex(0), "limit_time"), "180");
    EXPECT_EQ(text(area->objectAtIndex(1), "limit_time"), "") << "no time-limit row gives an empty text";
    EXPECT_EQ(text(area->objectAtIndex(1), "limit_type"), "");

    // Stages 10 and 11 have type 2, the type counted here, and 10 is already cleared, which leaves
    // 11.
    EXPECT_EQ(stages->getSubQuestCount("3"), 1) << "stage 10 is cleared, stage 9 is not a sub quest";
    EXPECT_EQ(stages->getSubQuestCount("99"), 0);
    EXPECT_EQ(column(stages->getStageListWithEventId("7"), "stage_id"), (std::vector<std::string>{"40"}));
    EXPECT_EQ(stages->getAreaId("11"), 3);
    // Stage 12 has area 3 in the master, but the area is looked up among opened stages, so the
    // answer is 0.
    EXPECT_EQ(stages->getAreaId("12"), 0);
    EXPECT_EQ(column(stages->getStageMasterList("3"), "stage_id"), (std::vector<std::string>{"9", "10", "11", "12"}));
    ASSERT_NE(stages->getMasterDataWithStageId("12"), nullptr);
    EXPECT_EQ(stages->getMasterDataWithStageId("13"), nullptr);
}

TEST_F(QuestStageTest, EnemiesAreListedOncePerUnit) {
    // Unit 101 appears twice in stage 12 and is expected once, in the place of its first
    // appearance. Unit 500 belongs to stage 9 and must not be mixed in.
    put("m_battle_stage_appear_time", {{{"stage_id", "12"}, {"seq", "1"}, {"enemy_unit_id", "101"}},
                                       {{"stage_id", "12"}, {"seq", "2"}, {"enemy_unit_id", "102"}},
                                       {{"stage_id", "12"}, {"seq", "3"}, {"enemy_unit_id", "101"}},
                                       {{"stage_id", "9"}, {"seq", "1"}, {"enemy_unit_id", "500"}}});
    Held<QuestStage> stages;
    Array* enemies = stages->getEnemyData("12");
    std::vector<std::string> ids;
    // The entries are plain strings and not rows, so column() cannot read them.
    for (engine::Object* o : enemies->objects()) ids.push_back(static_cast<String*>(o)->str());
    EXPECT_EQ(ids, (std::vector<std::string>{"101", "102"}));
    EXPECT_EQ(stages->getEnemyData("13")->count(), 0u);
}

TEST_F(QuestStageTest, RewardsAndSubStageUnlocks) {
    // The ability lookups read rewards of item_type 6. Stage 12 also gives an item 77, but with
    // type 3, so it must not appear among the sub stages.
    put("m_quest_reward", {{{"stage_id", "12"}, {"item_type", "1"}, {"item_id", "0"}, {"quantity", "500"}},
                           {{"stage_id", "10"}, {"item_type", "6"}, {"item_id", "77"}, {"quantity", "1"}},
                           {{"stage_id", "11"}, {"item_type", "6"}, {"item_id", "77"}, {"quantity", "2"}},
                           {{"stage_id", "12"}, {"item_type", "3"}, {"item_id", "77"}, {"quantity", "1"}}});
    put("m_quest_mission",
        {{{"mission_type", "3"}, {"mission_target_id", "5001"}, {"target_condition", "30"}, {"unlock_stage_id", "10"}},
         {{"mission_type", "2"}, {"mission_target_id", "5002"}, {"target_condition", "20"}, {"unlock_stage_id", "11"}},
         {{"mission_type", "1"}, {"mission_target_id", "5003"}, {"target_condition", "10"}, {"unlock_stage_id", "12"}}});
    Held<QuestStage> stages;

    Array* rewards = stages->getClearReward("12");
    EXPECT_EQ(column(rewards, "item_type"), (std::vector<std::string>{"1", "3"}));
    EXPECT_EQ(text(rewards->objectAtIndex(0), "quantity"), "<absent>") << "only type and id are read";

    // The second argument is matched with the reward's quantity: 2 finds stage 11, and 3 finds
    // nothing.
    ASSERT_NE(stages->getSubStageIdWithAbility("77", "2"), nullptr);
    EXPECT_EQ(stages->getSubStageIdWithAbility("77", "2")->str(), "11");
    EXPECT_EQ(stages->getSubStageIdWithAbility("77", "3"), nullptr);
    EXPECT_EQ(column(stages->getSubStageIds("77"), "stage_id"), (std::vector<std::string>{"10", "11"}));

    // The mission's target_condition is returned under the name unlock_level.
    EXPECT_EQ(column(stages->getMissionsWithUnitId("5001"), "unlock_level"), (std::vector<std::string>{"30"}));
    EXPECT_EQ(stages->getMissionsWithUnitId("5002")->count(), 0u) << "by unit only missions of type 3";
    ASSERT_NE(stages->getUnlockLevelWithStageId("11"), nullptr);
    EXPECT_EQ(stages->getUnlockLevelWithStageId("11")->str(), "20");
    EXPECT_EQ(stages->getUnlockLevelWithStageId("12"), nullptr) << "type 1 does not open by level";
    ASSERT_NE(stages->getUnitIdWithSubStage("12"), nullptr);
    // The unit is found although this mission has type 1, the type that gave no level just above;
    // the two lookups do not filter alike.
    EXPECT_EQ(stages->getUnitIdWithSubStage("12")->str(), "5003");
    EXPECT_EQ(stages->getUnitIdWithSubStage("9"), nullptr);
}

TEST_F(QuestStageTest, SpecialQuestTexts) {
    put("u_quest_stage", {{{"stage_id", "40"}, {"stage_clear", "0"}}, {{"stage_id", "12"}, {"stage_clear", "0"}}});
    // Stage 41 gets the same type 4 as stage 40, so both count as special quests, while stage 12
    // with type 1 does not.
    put("m_quest_stage", {{{"stage_id", "41"}, {"quest_type", "4"}}});
    put("u_quest_stage", {{{"stage_id", "41"}, {"stage_clear", "0"}}});
    // The two limits take different routes to their text. Type 2 cuts 40.7 down to the integer 40,
    // and type 4 puts its value in as it stands.
    put("m_quest_stage_limit", {{{"stage_id", "40"}, {"limit_type", "2"}, {"limit_value", "40.7"}},
                                {{"stage_id", "41"}, {"limit_type", "4"}, {"limit_value", "3"}}});
    put("m_quest_limit", {{{"limit_type", "2"}, {"subject", "コスト%d以下"}},
                          {{"limit_type", "4"}, {"subject", "レア度%sのみ (100%%)"}}});
    put("m_battle_stage_effect", {{{"stage_id", "40"}, {"effect_type", "5"}, {"effect_value", "2"}}});
    put("m_battle_stage_effecttype", {{{"effect_type", "5"}, {"subject", "攻撃力%d倍"}}});
    put("m_battle_rule", {{{"rule_id", "1"}, {"subject", "制限時間%d秒"}}, {{"rule_id", "2"}, {"subject", "回復なし"}}});
    // Rule 2 has neither a conversion in its subject nor a value, so its text should come through
    // unchanged.
    put("m_battle_stage_rule", {{{"stage_id", "40"}, {"rule_id", "1"}, {"rule_value", "90"}},
                                {{"stage_id", "40"}, {"rule_id", "2"}, {"rule_value", ""}}});
    Held<QuestStage> stages;

    ASSERT_NE(stages->getLimitSpecialQuest("40"), nullptr);
    EXPECT_EQ(stages->getLimitSpecialQuest("40")->str(), "コスト40以下") << "types up to 3 take the integer value";
    ASSERT_NE(stages->getLimitSpecialQuest("41"), nullptr);
    // The doubled percent sign in the subject comes out as a single one.
    EXPECT_EQ(stages->getLimitSpecialQuest("41")->str(), "レア度3のみ (100%)") << "types above 3 take the text";
    ASSERT_NE(stages->getEffectSpecialQuest("40"), nullptr);
    EXPECT_EQ(stages->getEffectSpecialQuest("40")->str(), "攻撃力%d倍") << "the effect subject comes unchanged";
    Array* rules = stages->getRuleSpecialQuest("40");
    ASSERT_NE(rules, nullptr);
    ASSERT_EQ(rules->count(), 2u);
    EXPECT_EQ(static_cast<String*>(rules->objectAtIndex(0))->str(), "制限時間90秒");
    EXPECT_EQ(static_cast<String*>(rules->objectAtIndex(1))->str(), "回復なし");
    // Stage 41 is a special quest without rules and gives an empty array. Stage 12 below is no
    // special quest and gives null, so a caller has to handle both.
    ASSERT_NE(stages->getRuleSpecialQuest("41"), nullptr);
    EXPECT_EQ(stages->getRuleSpecialQuest("41")->count(), 0u);

    EXPECT_EQ(stages->getLimitSpecialQuest("12"), nullptr) << "not a special quest";
    EXPECT_EQ(stages->getEffectSpecialQuest("12"), nullptr);
    EXPECT_EQ(stages->getRuleSpecialQuest("12"), nullptr);
    EXPECT_EQ(stages->getLimitSpecialQuest("99"), nullptr) << "not an opened stage";
}

// Runs without the fixture, as fillConversion is called on the class and gets everything it needs
// as arguments.
TEST(QuestStageText, FirstConversionIsReplacedAsText) {
    // One row per rule. The first conversion is replaced together with its flags, width, precision
    // and length, as in "%05.1f" or "%lld", and a second one stays as written. "%%" becomes "%",
    // while a lone "%" at the end and an unknown "%y" are kept; after "%y" the search goes on, so
    // "%y%d" with 5 gives "%y5".
    struct Case {
        const char* subject;
        const char* value;
        const char* expected;
    } cases[] = {
        {"コスト%d以下", "40", "コスト40以下"},
        {"%s", "%n%s", "%n%s"},  // the value is never read as a format
        {"%05.1f%%", "7", "7%"},
        {"%d と %d", "1", "1 と %d"},
        {"%lld体", "5", "5体"},
        {"条件なし", "5", "条件なし"},
        {"100%", "5", "100%"},
        {"%y%d", "5", "%y5"},
        {"", "5", ""},
    };
    // The subject is printed on failure, since all rows share this one check.
    for (const Case& c : cases) EXPECT_EQ(QuestStage::fillConversion(c.subject, c.value), c.expected) << c.subject;
}

TEST_F(QuestStageTest, GiveUpMarkLivesInTheInstance) {
    {
        Held<QuestStage> menu;
        EXPECT_EQ(menu->getSelectedItem(), nullptr);
        menu->setSelectedItem(String::create("1"));
        {
            // A second holder gets the same instance, so it sees the mark set through menu. When
            // it goes out of scope, menu still holds the model and the changed mark stays.
            Held<QuestStage> dialog;
            auto* mark = dynamic_cast<String*>(dialog->getSelectedItem());
            ASSERT_NE(mark, nullptr);
            EXPECT_EQ(mark->str(), "1");
            dialog->setSelectedItem(String::create("2"));
        }
        EXPECT_EQ(static_cast<String*>(menu->getSelectedItem())->str(), "2");
        // Passing null is how the mark is cleared while the model is still held.
        menu->setSelectedItem(nullptr);
        EXPECT_EQ(menu->getSelectedItem(), nullptr);
        // Set once more and left in place, so that the null found below can come from the end of
        // the instance and not from the clearing above.
        menu->setSelectedItem(String::create("1"));
    }
    Held<QuestStage> later;
    EXPECT_EQ(later->getSelectedItem(), nullptr) << "lost with the last holder";
}

}  // namespace
