/*
 * Checks the village buildings, their level conditions, the fountain and upgrade masters, the
 * material box and the recipe queries. The tests fill the tables, change user rows through the
 * models and compare what can be read back. The small helpers of the two fixtures read through a
 * holder of their own, so the checks look at what the model now returns and not at a dictionary
 * the test still has. Times are given with at() as seconds relative to the test clock, which the
 * recipe test moves forward to let an offer run out.
 */
#include "WorldFixture.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "model/Fountain.h"
#include "model/Material.h"
#include "model/MaterialMaster.h"
#include "model/Recipe.h"
#include "model/Upgrade.h"
#include "model/Village.h"

using engine::Array;
using engine::Dictionary;

namespace {

// Types 1, 2 and 3 each have a building with id 1, and type 1 also has an id 2. A query or write
// that matched on only one half of the key would therefore hit the wrong row.
class VillageTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        put("u_village", {{{"village_type", "1"}, {"village_type_id", "1"}, {"level", "2"}, {"value", at(600)}},
                          {{"village_type", "1"}, {"village_type_id", "2"}, {"level", "1"}, {"value", at(-5)}},
                          {{"village_type", "2"}, {"village_type_id", "1"}, {"level", "3"}, {"value", ""}},
                          {{"village_type", "3"}, {"village_type_id", "1"}, {"level", "1"}, {"value", ""}}});
    }

    // Reads one column of one building as text, through a new holder on each call.
    std::string building(const char* type, const char* id, const char* key) {
        Held<Village> village;
        return text(village->getData(type, id), key);
    }
};

TEST_F(VillageTest, BuildingsAreThePairOfTypeAndId) {
    Held<Village> village;
    EXPECT_EQ(village->getAllList()->count(), 4u);
    EXPECT_EQ(text(village->getData("2", "1"), "level"), "3");
    EXPECT_EQ(village->getData("4", "1"), nullptr) << "no warehouse yet";

    // A harvested fountain is written back; the workshop with the same id stays.
    village->updateItem(dict({{"village_type", "1"}, {"village_type_id", "1"}, {"level", "2"}, {"value", at(3600)}}));
    EXPECT_EQ(building("1", "1", "value"), at(3600));
    EXPECT_EQ(building("2", "1", "level"), "3");
    EXPECT_EQ(building("2", "1", "value"), "");
    EXPECT_EQ(building("3", "1", "level"), "1");

    // The row passed has no value column. Building 2/1 must go to level 4 while 1/1, which shares
    // its id, stays at level 2.
    village->levelup(dict({{"village_type", "2"}, {"village_type_id", "1"}, {"level", "4"}}));
    EXPECT_EQ(building("2", "1", "level"), "4");
    EXPECT_EQ(building("1", "1", "level"), "2");
    // A null row and a row without keys must both pass without effect. The count at the end of the
    // test would show a row added by either.
    village->updateItem(nullptr);
    village->levelup(Dictionary::create());

    // Removing one building leaves the other types' building with the same id.
    village->removeItem(village->getData("1", "1"));
    EXPECT_EQ(village->getData("1", "1"), nullptr);
    ASSERT_NE(village->getData("2", "1"), nullptr);
    ASSERT_NE(village->getData("3", "1"), nullptr);
    // Four buildings less the one removed. The earlier updates changed existing rows and added
    // none.
    EXPECT_EQ(village->count(), 3u);
}

// An empty list leaves the buildings alone, while a list with rows replaces all of them. Code that
// fills the list must not expect an empty one to clear the village.
TEST_F(VillageTest, ServerListReplacesTheBuildingsUnlessEmpty) {
    Held<Village> village;
    village->setList(Array::create());
    EXPECT_EQ(village->getAllList()->count(), 4u);
    // Both pairs in this list already exist. Merging would keep 4 rows, so the count of 2 shows
    // that buildings 1/2 and 3/1 are gone.
    Array* list = Array::create();
    list->addObject(dict({{"village_type", "1"}, {"village_type_id", "1"}, {"level", "5"}, {"value", at(10)}}));
    list->addObject(dict({{"village_type", "2"}, {"village_type_id", "1"}, {"level", "2"}, {"value", ""}}));
    village->setList(list);
    EXPECT_EQ(village->getAllList()->count(), 2u);
    EXPECT_EQ(building("1", "1", "level"), "5");
    EXPECT_EQ(building("2", "1", "level"), "2");
}

TEST_F(VillageTest, LevelUpRequirements) {
    // A condition_id ties a target level to its detail rows: 11, 12 and 13 are levels 2, 3 and 4
    // of building 1/1, and 21 is level 2 of building 2/1.
    put("m_village_condition",
        {{{"condition_id", "11"}, {"village_type", "1"}, {"village_type_id", "1"}, {"level", "2"}, {"need_point", "100"}},
         {{"condition_id", "12"}, {"village_type", "1"}, {"village_type_id", "1"}, {"level", "3"}, {"need_point", "300"}},
         {{"condition_id", "13"}, {"village_type", "1"}, {"village_type_id", "1"}, {"level", "4"}, {"need_point", "900"}},
         {{"condition_id", "21"}, {"village_type", "2"}, {"village_type_id", "1"}, {"level", "2"}, {"need_point", "50"}}});
    // The two details of condition 12 are stored with index 2 first, so returning them in table
    // order would fail the order check.
    put("m_village_condition_detail",
        {{{"condition_id", "12"}, {"condition_index", "2"}, {"condition_type", "2"}, {"condition_value", "10"}},
         {{"condition_id", "12"}, {"condition_index", "1"}, {"condition_type", "1"}, {"condition_value", "3"}},
         {{"condition_id", "11"}, {"condition_index", "1"}, {"condition_type", "1"}, {"condition_value", "1"}},
         {{"condition_id", "13"}, {"condition_index", "1"}, {"condition_type", "2"}, {"condition_value", "1"}},
         {{"condition_id", "21"}, {"condition_index", "1"}, {"condition_type", "1"}, {"condition_value", "1"}}});
    Held<Village> village;

    // The third argument is the level to be reached, matched exactly: 3 finds condition 12, and 9
    // has no row and gives null.
    Dictionary* next = village->getLevelupCondition("1", "1", "3");
    EXPECT_EQ(text(next, "condition_id"), "12");
    EXPECT_EQ(text(next, "need_point"), "300");
    EXPECT_EQ(village->getLevelupCondition("1", "1", "9"), nullptr);
    EXPECT_EQ(column(village->getLevelupConditionDetail("12", ""), "condition_type"),
              (std::vector<std::string>{"1", "2"}))
        << "every kind, in condition_index order";
    // A condition_type narrows the details to that kind, while the empty text used above leaves
    // the kind open.
    EXPECT_EQ(column(village->getLevelupConditionDetail("12", "1"), "condition_value"), (std::vector<std::string>{"3"}));
    // An unknown condition gives an empty array here, whereas getLevelupCondition gives null for
    // an unknown level.
    EXPECT_EQ(village->getLevelupConditionDetail("99", "")->count(), 0u);

    // For condition_type 1, level 2 needs a value of 1 and level 3 needs 3, so 2 still reaches
    // only level 2. The value 10 must be compared as a number, because as text it sorts before 3
    // and would stop at level 2. Level 4 has no detail of this type and is not reached, whatever
    // the value.
    struct Case {
        const char* value;
        const char* level;
    } cases[] = {{"0", nullptr}, {"1", "2"}, {"2", "2"}, {"3", "3"}, {"10", "3"}};
    for (const Case& c : cases) {
        Dictionary* reach = village->getVillageMaxLevel("1", "1", "1", c.value);
        // A null level marks the case where not even the lowest requirement is met, and the lookup
        // then returns no row.
        if (!c.level) {
            EXPECT_EQ(reach, nullptr) << c.value;
        } else {
            EXPECT_EQ(text(reach, "level"), c.level) << "title " << c.value;
        }
    }
    // The same value for building type 2 must find its own condition 21 and not condition 11,
    // which asks for the same value.
    EXPECT_EQ(text(village->getVillageMaxLevel("2", "1", "1", "1"), "condition_id"), "21");
}

TEST_F(VillageTest, FountainAndUpgradeMasters) {
    // Fountains 1 and 2 share type 1, and id 3 is left out, so lookups by id and by type can be
    // told apart.
    put("m_fountain", {{{"fountain_id", "1"}, {"fountain_type", "1"}, {"name", "赤の泉"}, {"recovery_time", "3600"}},
                       {{"fountain_id", "2"}, {"fountain_type", "1"}, {"name", "青の泉"}},
                       {{"fountain_id", "4"}, {"fountain_type", "4"}, {"name", "金の泉"}}});
    put("m_fountain_level", {{{"fountain_id", "1"}, {"level", "1"}, {"discription", "一段階"}},
                             {{"fountain_id", "1"}, {"level", "2"}, {"discription", "二段階"}}});
    put("m_upgrade", {{{"upgrade_id", "1"}, {"upgrade_type", "1"}, {"name", "兵舎"}},
                      {{"upgrade_id", "3"}, {"upgrade_type", "3"}, {"name", "城壁"}}});
    Held<Fountain> fountains;
    Held<Upgrade> upgrades;

    EXPECT_EQ(fountains->getAllList()->count(), 3u);
    EXPECT_EQ(text(fountains->getRecord("4"), "name"), "金の泉");
    EXPECT_EQ(fountains->getRecord("3"), nullptr);
    EXPECT_EQ(text(fountains->getRecordType("1"), "name"), "赤の泉") << "the first of a shared type";
    // The result joins two tables: discription comes from the level row and recovery_time from the
    // fountain row. Without a level row the join gives null, even though the fountain exists.
    Dictionary* info = fountains->getLevelUpInfo("1", "2");
    EXPECT_EQ(text(info, "discription"), "二段階");
    EXPECT_EQ(text(info, "recovery_time"), "3600");
    EXPECT_EQ(fountains->getLevelUpInfo("1", "3"), nullptr) << "beyond the last level";
    EXPECT_EQ(upgrades->getAllList()->count(), 2u);
    EXPECT_EQ(text(upgrades->getRecord("3"), "name"), "城壁");
    EXPECT_EQ(upgrades->getRecord("2"), nullptr);
}

class MaterialTest : public WorldTest {
protected:
    // Reads the stored amount as text, so a row holding 0 differs from a row that is absent.
    std::string count(const char* id) {
        Held<Material> box;
        return text(box->getUserMaterial(id), "num");
    }
    // Adds one row and keeps the earlier ones, which the join test relies on when it stocks three
    // materials in turn.
    void stock(const char* id, const char* num) { put("u_recipe_material", {{{"recipe_material_id", id}, {"num", num}}}); }
};

TEST_F(MaterialTest, AdditionsStopAt999) {
    Held<Material> box;
    // The first call creates the row and the second adds to it, 5 + 5 = 10, so repeated additions
    // do not overwrite.
    box->addItem("7", "5");
    EXPECT_EQ(count("7"), "5");
    box->addItem("7", "5");
    EXPECT_EQ(count("7"), "10");

    // 995 + 10 would be 1005 and is held at 999, while 998 + 1 lands on the limit exactly. A stock
    // already above it, 1200, is neither raised nor cut down. A negative amount subtracts: 40 - 5
    // = 35.
    struct Case {
        const char* id;
        const char* stored;
        const char* added;
        const char* expected;
    } cases[] = {{"1", "995", "10", "999"}, {"2", "999", "1", "999"}, {"3", "998", "1", "999"},
                 {"4", "1200", "5", "1200"}, {"5", "40", "0", "40"},  {"6", "40", "-5", "35"}};
    for (const Case& c : cases) {
        stock(c.id, c.stored);
        box->addItem(c.id, c.added);
        EXPECT_EQ(count(c.id), c.expected) << c.stored << " + " << c.added;
    }
    // The limit applies only when a row already exists, so 1500 goes in unchanged.
    box->addItem("8", "1500");
    EXPECT_EQ(count("8"), "1500") << "a first addition is stored as it comes";
    box->addItem("9", "0");
    EXPECT_EQ(count("9"), "0") << "a row is made for the material";
}

TEST_F(MaterialTest, UseAndUpdate) {
    stock("7", "3");
    Held<Material> box;
    // 3 - 5 = -2 is stored as it is, so a caller that must not go below zero has to check the
    // stock beforehand.
    box->useItem("7", "5");
    EXPECT_EQ(count("7"), "-2") << "no floor";
    // Using a material that has no row does not create one, unlike adding 0 of it.
    box->useItem("8", "1");
    EXPECT_EQ(box->getUserMaterial("8"), nullptr);
    // updateItem sets the amount and does not add to it: the stock goes from -2 to 20, not to 18.
    box->updateItem(dict({{"recipe_material_id", "7"}, {"num", "20"}}));
    EXPECT_EQ(count("7"), "20");
    box->updateItem(nullptr);
    box->updateItem(Dictionary::create());
    EXPECT_EQ(count("7"), "20");

    Array* list = Array::create();
    box->setList(list);
    // Only material 7 is counted, which also confirms that using 8 and updating with an empty row
    // left nothing behind.
    EXPECT_EQ(box->count(), 1u) << "an empty answer keeps the box";
    list->addObject(dict({{"recipe_material_id", "1"}, {"num", "4"}}));
    list->addObject(dict({{"recipe_material_id", "2"}, {"num", "6"}}));
    // The filled list replaces the box, so material 7 disappears although the list does not
    // mention it.
    box->setList(list);
    EXPECT_EQ(box->count(), 2u);
    EXPECT_EQ(box->getUserMaterial("7"), nullptr);
}

TEST_F(MaterialTest, BoxAndRecipeJoins) {
    put("m_recipe_material", {{{"recipe_material_id", "1"}, {"name", "鉄"}, {"rarity", "1"}},
                              {{"recipe_material_id", "2"}, {"name", "銀"}, {"rarity", "2"}},
                              {{"recipe_material_id", "10"}, {"name", "金"}, {"rarity", "3"}}});
    // Material 55 has no row in m_recipe_material, and material 1 is not stocked. The joins below
    // must cope with both.
    stock("10", "1");
    stock("2", "8");
    stock("55", "3");
    put("m_accessory", {{{"accessory_id", "501"}, {"name", "指輪"}, {"ability_id", "3,4"}, {"rarity", "2"}},
                        {{"accessory_id", "502"}, {"name", "腕輪"}},
                        {{"accessory_id", "503"}, {"name", "首飾り"}},
                        {{"accessory_id", "504"}, {"name", "冠"}}});
    // Recipes 1 to 4 have restriction_status 0 and are ordered by sort. Recipes 5 to 8 have status
    // 1 and a time window: 5 starts right now, 6 ended a second ago, 7 is running, and 8 is
    // running but needs level 5.
    put("m_recipe",
        {{{"recipe_id", "1"}, {"accessory_id", "501"}, {"level", "1"}, {"restriction_status", "0"}, {"sort", "3"}},
         {{"recipe_id", "2"}, {"accessory_id", "502"}, {"level", "3"}, {"restriction_status", "0"}, {"sort", "2"}},
         {{"recipe_id", "3"}, {"accessory_id", "503"}, {"level", "3"}, {"restriction_status", "0"}, {"sort", "1"}},
         {{"recipe_id", "4"}, {"accessory_id", "504"}, {"level", "3"}, {"restriction_status", "0"}, {"sort", "4"}},
         {{"recipe_id", "5"}, {"accessory_id", "501"}, {"level", "1"}, {"restriction_status", "1"},
          {"start_datetime", at(0)}, {"end_datetime", at(60)}},
         {{"recipe_id", "6"}, {"accessory_id", "502"}, {"level", "1"}, {"restriction_status", "1"},
          {"start_datetime", at(-600)}, {"end_datetime", at(-1)}},
         {{"recipe_id", "7"}, {"accessory_id", "503"}, {"level", "2"}, {"restriction_status", "1"},
          {"start_datetime", at(-600)}, {"end_datetime", at(600)}},
         {{"recipe_id", "8"}, {"accessory_id", "504"}, {"level", "5"}, {"restriction_status", "1"},
          {"start_datetime", at(-600)}, {"end_datetime", at(600)}}});
    put("m_recipe_composition", {{{"recipe_id", "1"}, {"recipe_material_id", "1"}, {"need_num", "2"}},
                                 {{"recipe_id", "1"}, {"recipe_material_id", "2"}, {"need_num", "5"}}});
    Held<Material> box;
    Held<MaterialMaster> masters;
    Held<Recipe> recipes;

    // The owned row is kept even when its master row is missing. Material 2 comes before 10, so
    // the ids are ordered as numbers.
    Array* owned = box->getUserMaterialInfoList();
    EXPECT_EQ(column(owned, "num"), (std::vector<std::string>{"3", "8", "1"}))
        << "a material missing from the master comes first, with empty master columns";
    EXPECT_EQ(column(owned, "name"), (std::vector<std::string>{"", "銀", "金"}));
    EXPECT_EQ(text(box->getMaterial("2"), "name"), "銀");
    EXPECT_EQ(box->getMaterial("3"), nullptr);
    EXPECT_EQ(column(box->getRecipeMaterialMasterData("1"), "need_num"), (std::vector<std::string>{"2", "5"}));
    EXPECT_EQ(text(masters->getList()->objectForKeyAndValue("m_recipe_material.recipe_material_id", "10", true),
                   "name"),
              "金");

    // The level is an upper bound, so recipe 1 of level 1 is listed as well. Its sort value of 3
    // places it between recipes 2 and 4, which shows that level plays no part in the order.
    EXPECT_EQ(column(recipes->getRecipeList("3"), "recipe_id"), (std::vector<std::string>{"3", "2", "1", "4"}));
    EXPECT_EQ(column(recipes->getRecipeList("1"), "accessory_name"), (std::vector<std::string>{"指輪"}));
    EXPECT_EQ(text(recipes->getRecipeList("1")->objectAtIndex(0), "ability_id"), "3,4");
    // Recipe 6 drops out because it has ended, and 8 because of its level. Recipe 7 ends at 600
    // and 5 at 60, hence 7 first.
    EXPECT_EQ(column(recipes->getLimitRecipeList("3"), "recipe_id"), (std::vector<std::string>{"7", "5"}))
        << "on offer now, starting this second included, latest end first";
    // With room for 2, the lowest sort values win: recipe 3 for accessory 503, then recipe 2 for
    // 502.
    EXPECT_EQ(column(recipes->getRecipeListLimitCount("3", "2"), "accessory_id"),
              (std::vector<std::string>{"503", "502"}));
    // Names come from the material master and not from the box, so 鉄 is listed although none is
    // owned.
    EXPECT_EQ(column(recipes->getNeedMaterial("1"), "name"), (std::vector<std::string>{"鉄", "銀"}));
    // One second past the end of recipe 5, while recipe 7 runs until 600.
    clock.advance(61);
    EXPECT_EQ(column(recipes->getLimitRecipeList("3"), "recipe_id"), (std::vector<std::string>{"7"}));
}

}  // namespace
