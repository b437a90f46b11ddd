// The workshop: its two creation requests mirrored into accessories, materials and mana, its
// recipe lists, and its error dialogs.
#include <string>

#include "RoadFixture.h"
#include "UI/BaseScene.h"
#include "UI/Village/Recipe/RecipeLayer.h"
#include "controller/RecipeController.h"
#include "support/TestSupport.h"

using namespace road;

namespace {

const auto kResult = callfuncO_selector(Listener::onResult);

// The seeded numbers are tied together: recipe 1 needs 3 of material 8 and 2 of material 9, while
// the player holds 10 and 1, so one creation covers the first need and falls short on the second.
// Recipes 3 and 4 share a start date, but the fixed clock stands between their end dates. Changing
// a seeded number shifts the expectations of several tests.
class RecipeControllerTest : public RoadTest {
protected:
    void SetUp() override {
        RoadTest::SetUp();
        sql("INSERT INTO m_accessory (accessory_id, name, description, rarity, ability_id) VALUES "
            "(4, '指輪', 'x', 1, ''), (5, '冠', 'y', 2, '');"
            "INSERT INTO m_recipe (recipe_id, need_mana, accessory_id, level, restriction_status, start_datetime, "
            "end_datetime, sort) VALUES (1, 10, 4, 1, 0, '', '', 2), (2, 20, 5, 2, 0, '', '', 1), "
            "(3, 30, 5, 1, 1, '2014-05-01 00:00:00', '2014-07-01 00:00:00', 0), "
            "(4, 30, 4, 1, 1, '2014-05-01 00:00:00', '2014-05-31 00:00:00', 0);"
            "INSERT INTO m_recipe_material (recipe_material_id, name, rarity) VALUES (8, '星の砂', 1), (9, '月の石', 2);"
            "INSERT INTO m_recipe_composition (recipe_id, recipe_material_id, need_num) VALUES (1, 8, 3), (1, 9, 2), "
            "(2, 8, 1);"
            "INSERT INTO u_recipe_material (recipe_material_id, num) VALUES ('8', '10'), ('9', '1');"
            "INSERT INTO u_village (village_type, village_type_id, level, value) VALUES ('2', '1', '2', '');");
        setUser({{"village_point", "100"}});
        controller = keep(new RecipeController());
        // The new expression left a reference of its own; dropping it leaves the one held through
        // keep to carry the controller through the test.
        controller->release();
    }
    std::string num(const char* id) {
        return text(rowOf(std::string("SELECT num FROM u_recipe_material WHERE recipe_material_id='") + id + "'"),
                    "num");
    }
    // Being a member, the clock is set before SetUp runs. Noon on 15 June 2014 lies inside recipe
    // 3's window, which ends on 1 July, and after recipe 4's, which ended on 31 May.
    testsupport::ScopedClock clock{testsupport::localMoment(2014, 6, 15, 12, 0, 0)};
    RecipeController* controller = nullptr;
};

TEST_F(RecipeControllerTest, GenerateSpendsTheSentRecipesMaterials) {
    controller->setSelectedRecipeId("1");
    controller->setSelectedRestrictionStatus("1");
    // The answer ties the new accessory to unit 7, yet both unit columns are expected empty in the
    // stored row. The extra key server_only must not keep the row from being stored.
    answer("recipe/generate", R"({"generate_accessory":{"accessory_uid":"90","accessory_id":"4","unit_uid":"7",
        "unit_id":"3","server_only":"x"},"after_village_point":"90"})");
    ASSERT_TRUE(controller->generate(listener, kResult));
    EXPECT_EQ("RecipeComplete_1", controller->getTag());
    controller->setSelectedRecipeId("2");  // the screen moves on before the reply
    ASSERT_TRUE(waitFor(listener, 1));
    EXPECT_EQ("recipe/generate", sent()[0].func);
    EXPECT_EQ("1", sent()[0].param("recipe_id"));
    EXPECT_EQ("1", sent()[0].param("restriction_status"));

    engine::Dictionary* made = rowOf("SELECT * FROM u_accessory WHERE accessory_uid='90'");
    EXPECT_EQ("4", text(made, "accessory_id"));
    EXPECT_EQ("", text(made, "unit_uid"));
    EXPECT_EQ("", text(made, "unit_id"));
    EXPECT_EQ("7", num("8"));
    // The player holds 1 and the recipe takes 2, so a plain subtraction would store -1.
    EXPECT_EQ("0", num("9")) << "never below 0";
    EXPECT_EQ("90", userValue("village_point"));
}

TEST_F(RecipeControllerTest, TheTutorialCreatesEmptyMaterialRows) {
    controller->setSelectedRecipeId("1");
    controller->setSelectedRestrictionStatus("1");
    // With send_accessory 1 the accessory gets no row in u_accessory. Of the listed materials, 8
    // already has a row and keeps its 10, while 12 has none and gets one with 0.
    answer("recipe/tutorial_generate", R"({"send_accessory":"1","generate_accessory":{"accessory_uid":"91",
        "accessory_id":"4"},"material_list":[{"recipe_material_id":"8"},{"recipe_material_id":"12"}]})");
    ASSERT_TRUE(controller->tutorialGenerate(listener, kResult));
    ASSERT_TRUE(waitFor(listener, 1));
    // The tutorial request carries 0 even though 1 was selected above.
    EXPECT_EQ("0", sent()[0].param("restriction_status"));
    EXPECT_EQ("10", num("8"));
    EXPECT_EQ("0", num("12"));
    EXPECT_TRUE(rowsOf("SELECT * FROM u_accessory").empty());
    EXPECT_EQ("100", userValue("village_point"));

    // With send_accessory 0 the same accessory does get its row.
    answer("recipe/tutorial_generate", R"({"send_accessory":"0","generate_accessory":{"accessory_uid":"91",
        "accessory_id":"4","unit_uid":"","unit_id":""},"material_list":[]})");
    controller->tutorialGenerate(listener, kResult);
    ASSERT_TRUE(waitFor(listener, 2));
    EXPECT_EQ(1u, rowsOf("SELECT * FROM u_accessory").size());
}

TEST_F(RecipeControllerTest, LocalLookUps) {
    // Recipe 4 has expired and drops out of the list; recipes 2 and 1 follow the limited one with
    // sort values 1 and 2.
    engine::Array* offered = controller->getRecipeList("2");
    std::string ids;
    for (engine::Object* o : *offered) ids += text(o, "recipe_id") + " ";
    EXPECT_EQ("3 2 1 ", ids) << "the limited one in its window first, then by sort";
    EXPECT_EQ(1u, controller->getTutorialRecipeList()->count());
    engine::Array* needs = controller->getNeedMaterial("1");
    ASSERT_EQ(2u, needs->count());
    // With no stock row for material 9, the recipe must still list both needs, the missing one
    // reading as 0.
    sql("DELETE FROM u_recipe_material WHERE recipe_material_id='9';");
    needs = controller->getNeedMaterial("1");
    for (engine::Object* o : *needs)
        EXPECT_EQ(text(o, "recipe_material_id") == "8" ? "10" : "0", text(o, "num"));
    EXPECT_EQ("2", controller->getLevel());
}

TEST_F(RecipeControllerTest, ErrorDialogs) {
    N_UI::BaseScene* host = makeHost(false);
    struct Case {
        const char *code, *title, *text;
    } cases[] = {{"1200201", "作成できません", "作成期限の過ぎたアクセサリーです。"},
                 {"1200202", "材料不足", "材料が\n不足しています"}};
    for (const Case& c : cases) {
        m_server->script("recipe/generate", standin::ScriptedAnswer::error(c.code, "x"));
        // The loading animation is started by hand so that the getLoading check below proves
        // something: pressing the dialog has to end it.
        listener->startLoadingAnime(false);
        controller->generate(listener, kResult);
        ASSERT_TRUE(pumpUntil([] { return hasDialog(); })) << c.code;
        EXPECT_EQ(c.title, dialogTitle());
        EXPECT_EQ(c.text, dialogText());
        pressDialog();
        EXPECT_FALSE(listener->getLoading());
        // The layer is read only once the transition is over, because until then the current layer
        // need not be the workshop.
        ASSERT_TRUE(pumpUntil([host] { return !host->getIsTransition(); }));
        EXPECT_NE(nullptr, dynamic_cast<N_UI::RecipeLayer*>(host->getCurrentLayer()));
        settle();
    }
    EXPECT_EQ("10", num("8"));
}

}  // namespace
