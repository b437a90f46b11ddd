/*
 * Checks the tutorial models and the navi comment models against small tables that the tests fill
 * themselves. The tutorial fixture loads units and stages for two variants, and a test then
 * chooses a variant by saving a progress record whose tutorial_id the queries must follow.
 * Expected lists are compared as columns of text, so row order is part of those checks. The navi
 * tests put their rows out of id order, which lets a missing sort show up at once.
 */
#include "WorldFixture.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/base/Value.h"
#include "model/BattleNavi.h"
#include "model/BattleNaviContainer.h"
#include "model/NaviComment.h"
#include "model/PartsTutorial.h"
#include "model/Tutorial.h"

using engine::Array;
using engine::Dictionary;
using engine::String;

namespace {

// Variant 1 has units of four grant types and three stages. Variant 2 has a single unit and a
// single stage, so it exposes rows leaking between variants and serves as the case with too few
// stages.
class TutorialTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        put("m_tutorial_unit", {{{"tutorial_id", "1"}, {"grant_type", "initial"}, {"unit_id", "11"}},
                                {{"tutorial_id", "1"}, {"grant_type", "material"}, {"unit_id", "12"}},
                                {{"tutorial_id", "1"}, {"grant_type", "initial"}, {"unit_id", "13"}},
                                {{"tutorial_id", "1"}, {"grant_type", "select"}, {"unit_id", "14"}},
                                {{"tutorial_id", "1"}, {"grant_type", "rental"}, {"unit_id", "15"}},
                                {{"tutorial_id", "2"}, {"grant_type", "initial"}, {"unit_id", "21"}}});
        // The unit_exp of variant 1 adds up to 10 + 20 + 30 = 60, and a sum that forgot the
        // variant would be 1060. Only stage 3 has money, village_point and stamina, so those
        // figures in a status can come from no other row.
        put("m_tutorial_quest_stage",
            {{{"tutorial_id", "1"}, {"tutorial_stage_id", "1"}, {"user_exp", "5"}, {"unit_exp", "10"}},
             {{"tutorial_id", "1"}, {"tutorial_stage_id", "2"}, {"user_exp", "6"}, {"unit_exp", "20"}},
             {{"tutorial_id", "1"}, {"tutorial_stage_id", "3"}, {"user_exp", "40"}, {"unit_exp", "30"}, {"money", "500"},
              {"village_point", "50"}, {"stamina", "3"}},
             {{"tutorial_id", "2"}, {"tutorial_stage_id", "1"}, {"unit_exp", "1000"}}});
    }

    // The local holder ends with this method. A test that takes its own holder afterwards
    // therefore depends on save() having stored the properties.
    void progress(std::initializer_list<std::pair<const char*, std::string>> properties) {
        Held<Tutorial> tutorial;
        tutorial->setProperties(dict(properties));
        tutorial->save();
    }
};

TEST_F(TutorialTest, CheckpointAndFinishReadTextsOnly) {
    Held<Tutorial> tutorial;
    EXPECT_EQ(tutorial->getCheckPoint(), 0);
    EXPECT_TRUE(tutorial->isFinished()) << "no flag counts as finished";

    // A non-text object is treated like a missing flag, which is why Integer 0 counts as finished
    // while the text 0 does not. Among texts only 0, false and the empty one mean unfinished here;
    // yes counts as finished.
    struct Case {
        engine::Object* finish;
        bool finished;
    } cases[] = {{String::create("1"), true},    {String::create("0"), false},     {String::create("false"), false},
                 {String::create(""), false},    {engine::Integer::create(0), true}, {String::create("yes"), true}};
    for (const Case& c : cases) {
        tutorial->setProperty("finish", c.finish);
        EXPECT_EQ(tutorial->isFinished(), c.finished);
    }
    // Starting with the number object matters: the key is present, yet the result stays 0 until
    // the same key holds a text.
    tutorial->setProperty("checkpoint", engine::Integer::create(5));
    EXPECT_EQ(tutorial->getCheckPoint(), 0) << "a number object reads as absent";
    tutorial->setProperty("checkpoint", String::create("5"));
    EXPECT_EQ(tutorial->getCheckPoint(), 5);
}

TEST_F(TutorialTest, ProgressSurvivesARestart) {
    progress({{"tutorial_id", "1"}, {"checkpoint", "7"}, {"finish", "0"}, {"username", "たろう"}});
    // The release must come before the next holder is taken. Otherwise the values could come from
    // the instance still in memory and the stored copy would go untested.
    ASSERT_EQ(Tutorial::exec(2), nullptr) << "released";
    Held<Tutorial> restarted;
    EXPECT_EQ(restarted->getCheckPoint(), 7);
    EXPECT_FALSE(restarted->isFinished());
    // The property comes back as a general object, and the cast relies on it having been restored
    // as a String. The multibyte name also shows that the text encoding survives the round trip.
    EXPECT_EQ(static_cast<String*>(restarted->getProperty("username"))->str(), "たろう");
}

TEST_F(TutorialTest, UnitsOfTheTutorialVariant) {
    progress({{"tutorial_id", "1"}});
    Held<Tutorial> tutorial;
    EXPECT_EQ(column(tutorial->getInitialUnits(false), "unit_id"), (std::vector<std::string>{"11", "13"}));
    // With materials the matching rows are 11, 12 and 13 in table order. Moving the first to the
    // end gives 12, 13, 11.
    EXPECT_EQ(column(tutorial->getInitialUnits(true), "unit_id"), (std::vector<std::string>{"12", "13", "11"}))
        << "with materials the first row goes to the end";
    EXPECT_EQ(column(tutorial->getDragons(), "unit_id"), (std::vector<std::string>{"14"}));
    EXPECT_EQ(column(tutorial->getTutoUnits("rental"), "unit_id"), (std::vector<std::string>{"15"}));
    // The quotes must be taken as part of the grant type's text. Read as a condition, the second
    // half would be true for each row and the count would not be 0.
    EXPECT_EQ(tutorial->getTutoUnits("rental' OR '1'='1")->count(), 0u);
    // The argument does not narrow the sum: stage 1 and stage 3 both give the total over the
    // variant's three stages, 10 + 20 + 30.
    EXPECT_EQ(tutorial->getUnitTotalExp("1"), 60);
    EXPECT_EQ(tutorial->getUnitTotalExp("3"), 60) << "whatever stage is passed";
    ASSERT_NE(tutorial->getQuestStageMaster("2"), nullptr);
    EXPECT_EQ(text(tutorial->getQuestStageMaster("2"), "user_exp"), "6");
    EXPECT_EQ(tutorial->getQuestStageMaster("9"), nullptr);
}

// No progress is saved here, so there is no tutorial_id to match. List queries then answer with an
// empty array, the sum with 0 and the single row lookup with null. Moving the first unit to the
// end must also cope with having no first unit.
TEST_F(TutorialTest, WithoutAVariantNothingMatches) {
    Held<Tutorial> tutorial;
    EXPECT_EQ(tutorial->getInitialUnits(true)->count(), 0u);
    EXPECT_EQ(tutorial->getUnitTotalExp("1"), 0);
    EXPECT_EQ(tutorial->getQuestStageMaster("1"), nullptr);
}

TEST_F(TutorialTest, SimulatedStatusTakesTheThirdStagePastCheckpointFour) {
    progress({{"tutorial_id", "1"}, {"checkpoint", "4"}});
    Held<Tutorial> tutorial;
    // Joins the four figures into one text, so a single comparison covers exp, money, mana and
    // stamina. The stage's village_point appears as mana in the status.
    auto status = [&](bool next) {
        Dictionary* d = tutorial->getUserStatus(next);
        return text(d, "exp") + "/" + text(d, "money") + "/" + text(d, "mana") + "/" + text(d, "spend_stamina");
    };
    EXPECT_EQ(status(false), "1/0/0/0");
    // At checkpoint 4 the flag makes the difference: without it only the base exp of 1 is given,
    // with it stage 3 is added, so exp is 1 + 40 = 41.
    EXPECT_EQ(status(true), "41/500/50/3");
    // Checkpoint 9 is past four even without the flag, so the checkpoint is not what holds the
    // rewards back here.
    progress({{"tutorial_id", "2"}, {"checkpoint", "9"}});
    EXPECT_EQ(status(false), "1/0/0/0") << "a variant with fewer than three stages adds nothing";
}

// The tables are filtered in different ways: enemy rows carry no variant and come back whole,
// appearance times and costs are chosen by stage_id, helpers and downloads by the tutorial_id of
// the saved progress.
TEST_F(TutorialTest, BattleTablesAndDownloads) {
    progress({{"tutorial_id", "2"}});
    put("m_tutorial_battle_enemy_unit", {{{"enemy_unit_id", "1"}, {"name", "a"}}, {{"enemy_unit_id", "2"}, {"name", "b"}}});
    put("m_tutorial_battle_stage_appear_time",
        {{{"stage_id", "1"}, {"seq", "1"}, {"enemy_unit_id", "1"}}, {{"stage_id", "2"}, {"seq", "1"}, {"enemy_unit_id", "2"}}});
    put("m_tutorial_battle_cost_lv", {{{"stage_id", "1"}, {"level", "1"}}, {{"stage_id", "1"}, {"level", "2"}}});
    // Helper 98 belongs to variant 1 and must be dropped, since the progress above chose variant
    // 2.
    put("m_tutorial_battle_helper", {{{"tutorial_id", "2"}, {"unit_id", "99"}}, {{"tutorial_id", "1"}, {"unit_id", "98"}}});
    put("m_tutorial_download", {{{"tutorial_id", "2"}, {"unit_id", "21"}}});
    Held<Tutorial> tutorial;
    EXPECT_EQ(tutorial->getEnemyDeck()->count(), 2u) << "every variant's enemies";
    EXPECT_EQ(column(tutorial->getApperTime("2"), "enemy_unit_id"), (std::vector<std::string>{"2"}));
    EXPECT_EQ(column(tutorial->getCostLv("1"), "level"), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(column(tutorial->getHelper(), "unit_id"), (std::vector<std::string>{"99"}));
    EXPECT_EQ(column(tutorial->getFirstDLUnits(), "unit_id"), (std::vector<std::string>{"21"}));
}

TEST_F(TutorialTest, PartialTutorialRows) {
    Held<PartsTutorial> parts;
    EXPECT_EQ(parts->getItem("parts_tutorial_id", "1"), nullptr);
    parts->addItem(dict({{"parts_tutorial_id", "1"}, {"checkpoint", "2"}}));
    parts->save();
    EXPECT_EQ(text(parts->getItem("parts_tutorial_id", "1"), "checkpoint"), "2");
    // Emptied first, so the single row counted below can only be the one handed over in the list.
    parts->removeAll();
    Array* list = Array::create();
    list->addObject(dict({{"parts_tutorial_id", "3"}, {"checkpoint", "0"}}));
    parts->setList(list);
    EXPECT_EQ(parts->count(), 1u);
    EXPECT_EQ(text(parts->getItem("parts_tutorial_id", "3"), "checkpoint"), "0");
}

class NaviTest : public WorldTest {};

TEST_F(NaviTest, ItemsByIndexAndById) {
    // The holder is taken while the table is still empty and kept when the rows are put, so the
    // model has to notice rows that arrive later.
    Held<BattleNavi> navi;
    EXPECT_EQ(navi->getItem(0), nullptr) << "empty table";
    EXPECT_EQ(navi->getItemWithId(1), nullptr);
    // Sorted as text the ids would run 1, 10, 2, 3. Finding 10 at the last index proves that they
    // are compared as numbers.
    put("m_battle_navi", {{{"id", "3"}, {"stage_id", "12"}, {"navi_comment", "三番目"}},
                          {{"id", "1"}, {"stage_id", "12"}, {"navi_comment", "最初"}},
                          {{"id", "10"}, {"stage_id", ""}, {"navi_comment", "レベルアップ"}},
                          {{"id", "2"}, {"stage_id", "5"}, {"navi_comment", "別"}}});
    // Valid indexes run from 0 to n - 1, and n itself gives null. The casts are there because the
    // count is unsigned while the index is passed as an int.
    unsigned int n = navi->count();
    ASSERT_EQ(n, 4u);
    EXPECT_EQ(navi->getItem(static_cast<int>(n)), nullptr);
    EXPECT_EQ(text(navi->getItem(static_cast<int>(n) - 1), "id"), "10") << "numeric id order";
    EXPECT_EQ(text(navi->getItem(0), "id"), "1");

    // getData turns the row into a container with numeric fields, so an id that is not in the
    // table has to be told apart by a null container and not by a field value.
    BattleNaviContainer* levelUp = navi->getData(10);
    ASSERT_NE(levelUp, nullptr);
    EXPECT_EQ(levelUp->id, 10);
    EXPECT_EQ(levelUp->stage_id, 0) << "an empty stage id parses to 0";
    EXPECT_EQ(levelUp->navi_comment, "レベルアップ");
    EXPECT_EQ(navi->getData(7), nullptr);
    EXPECT_EQ(navi->parseData(nullptr), nullptr);

    // A row with missing columns still yields a container, with 0 for the absent id. Only a null
    // row yields null.
    BattleNaviContainer* partial = navi->parseData(dict({{"navi_comment", "x"}}));
    EXPECT_EQ(partial->id, 0);
    EXPECT_EQ(partial->navi_comment, "x");
}

TEST_F(NaviTest, CommentsOfAStageInIdOrder) {
    put("m_battle_navi", {{{"id", "3"}, {"stage_id", "12"}, {"navi_comment", "c"}},
                          {{"id", "1"}, {"stage_id", "12"}, {"navi_comment", "a"}},
                          {{"id", "2"}, {"stage_id", "5"}, {"navi_comment", "b"}}});
    Held<BattleNavi> navi;
    Array* comments = navi->getListWithStageId(12);
    ASSERT_NE(comments, nullptr);
    std::vector<int> ids;
    // The array holds containers, not dictionaries, and the cast depends on that.
    for (engine::Object* o : comments->objects()) ids.push_back(static_cast<BattleNaviContainer*>(o)->id);
    EXPECT_EQ(ids, (std::vector<int>{1, 3}));
    // A caller has to test for null before looping over the comments of a stage that has none.
    EXPECT_EQ(navi->getListWithStageId(6), nullptr) << "null, not an empty array";
    ASSERT_NE(navi->getList(), nullptr);
    EXPECT_EQ(navi->getList()->count(), 3u);
}

TEST_F(NaviTest, ScreenCommentsAreAReadOnlyMaster) {
    put("m_navi_comment", {{{"id", "2"}, {"comment", "ようこそ"}}, {{"id", "1"}, {"comment", "クエストへ"}}});
    Held<NaviComment> comments;
    ModelContainer* list = comments->getList();
    ASSERT_EQ(list->count(), 2u);
    EXPECT_EQ(text(list->objectAtIndex(0, true), "comment"), "クエストへ");
    // Both writes are tried before one count. Had they worked, removeAll would have left 0 rows
    // and not 2.
    comments->addItem(dict({{"id", "3"}, {"comment", "x"}}));
    comments->removeAll();
    EXPECT_EQ(list->count(), 2u) << "writes to a master do nothing";
}

}  // namespace
