// A fountain's harvest: the request, its yields mirrored and the answer kept for the dialog.
#include <string>

#include "RoadFixture.h"
#include "controller/FountainController.h"

using namespace road;

namespace {

const auto kResult = callfuncO_selector(Listener::onResult);

TEST_F(RoadTest, AHarvestIsMirroredAndKept) {
    // The stock of 995 is chosen close to the upper limit, so that a yield of 10 runs past it.
    sql("INSERT INTO u_village (village_type, village_type_id, level, value) VALUES ('1', '3', '2', 'old');"
        "INSERT INTO u_recipe_material (recipe_material_id, num) VALUES ('8', '995');");
    setUser({{"village_point", "100"}, {"money", "50"}});
    FountainController* controller = keep(new FountainController());
    controller->release();
    controller->setTargetFountainId("3");
    // The two entries of type 9 must add up, 100 + 10 + 5 = 115, and not overwrite each other.
    // Type 1 gives 50 + 7 = 57 money, and 995 + 10 = 1005 is cut to 999.
    answer("fountain/harvest", R"({"village_info":{"village_type":"1","village_type_id":"3","level":"2","value":"new"},
        "harvest_list":[{"item_type":"9","item_id":"0","count":"10"},{"item_type":"9","item_id":"0","count":"5"},
        {"item_type":"5","item_id":"8","count":"10"},{"item_type":"1","item_id":"0","count":"7"},
        {"item_type":"7","item_id":"4","count":"1"},{"item_type":"3","item_id":"10","count":"1"}]})");
    ASSERT_TRUE(controller->harvest(listener, kResult));
    EXPECT_EQ("FountainComplete_0", controller->getTag());
    ASSERT_TRUE(waitFor(listener, 1));
    EXPECT_EQ("fountain/harvest", sent()[0].func);
    EXPECT_EQ("3", sent()[0].param("fountain_id"));
    EXPECT_EQ("0", text(listener->last(), "tag"));

    EXPECT_EQ("115", userValue("village_point"));
    EXPECT_EQ("57", userValue("money"));
    EXPECT_EQ("999", text(rowOf("SELECT num FROM u_recipe_material WHERE recipe_material_id='8'"), "num"));
    EXPECT_EQ("new", text(rowOf("SELECT value FROM u_village"), "value"));
    // The entries of types 7 and 3 are in the harvest, yet they must put no row into the accessory
    // or unit tables.
    EXPECT_TRUE(rowsOf("SELECT * FROM u_accessory").empty());
    EXPECT_TRUE(rowsOf("SELECT * FROM u_unitbox").empty());

    ASSERT_NE(nullptr, controller->getCacheHarvestData());
    // The pointers are compared, so the cache has to be the delivered data object itself and not a
    // copy.
    EXPECT_EQ(listener->last()->objectForKey("data"), controller->getCacheHarvestData());
    controller->cleanCacheHarvestData();
    EXPECT_EQ(nullptr, controller->getCacheHarvestData());
    // A second clean finds nothing cached and must pass without harm.
    controller->cleanCacheHarvestData();
}

}  // namespace
