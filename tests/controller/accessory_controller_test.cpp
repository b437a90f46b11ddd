// The accessories' requests from the selection, the replies mirrored into the accessory box,
// the materials, the user's money and the units, and the master look-ups.
#include <string>

#include "RoadFixture.h"
#include "UI/BaseScene.h"
#include "UI/Unit/UnitLayer.h"
#include "controller/AccessoryController.h"
#include "engine/base/String.h"

using namespace road;

namespace {

// Handed over with the listener in each request, so results arrive in onResult() and are counted
// by waitFor().
const auto kResult = callfuncO_selector(Listener::onResult);

class AccessoryControllerTest : public RoadTest {
protected:
    void SetUp() override {
        RoadTest::SetUp();
        // Wearing is recorded on both sides, in the unit's accessory_uid and in the accessory's
        // unit_uid. Accessory 70 is worn by unit 2, 71 names unit 1, and 72 is free. Kind 4 occurs
        // twice, as 70 and 72. Prices hang on rarity, not on the accessory: kind 4 has rarity 1
        // and costs 100, kind 5 has rarity 2 and costs 250.
        sql("INSERT INTO m_accessory (accessory_id, name, description, rarity, ability_id) VALUES "
            "(4, '指輪', 'x', 1, '21'), (5, '冠', 'y', 2, '');"
            "INSERT INTO m_accessory_price (rarity, price) VALUES (1, 100), (2, 250);"
            "INSERT INTO m_unit (unit_id, name, rarity, unit_type) VALUES (10, '剣士', 3, 1);"
            "INSERT INTO u_unitbox (unit_uid, unit_id, accessory_uid) VALUES ('1', '10', ''), ('2', '10', '70');"
            "INSERT INTO u_accessory (accessory_uid, accessory_id, unit_uid, unit_id) VALUES "
            "('70', '4', '2', '10'), ('71', '5', '1', '10'), ('72', '4', '', '');"
            "INSERT INTO u_recipe_material (recipe_material_id, num) VALUES ('3', '9');");
        setUser({{"money", "500"}});
        controller = keep(new AccessoryController());
        // Gives up the reference from new; the one taken by keep() holds the controller until
        // releaseKept() in TearDown().
        controller->release();
    }
    // The accessory's side of the link. worn() reads the unit's side, and a correct move has to
    // change both.
    std::string wearer(const char* accessoryUid) {
        return text(rowOf(std::string("SELECT * FROM u_accessory WHERE accessory_uid='") + accessoryUid + "'"),
                    "unit_uid");
    }
    std::string worn(const char* unitUid) {
        return text(rowOf(std::string("SELECT * FROM u_unitbox WHERE unit_uid='") + unitUid + "'"), "accessory_uid");
    }
    AccessoryController* controller = nullptr;
};

// No answers are scripted here because only the outgoing requests matter. Settling after each call
// keeps them in a fixed order, which the indexes below rely on.
TEST_F(AccessoryControllerTest, RequestsCarryTheSelection) {
    controller->setSelectedUnitUid("1");
    controller->setSelectedAccessoryUid("72");
    controller->getAccessoryList(listener, kResult);
    settle();
    controller->sellAccessory(listener, kResult);
    settle();
    controller->equipAccessory(listener, kResult);
    // The tag is read before settling, while the equip request is the latest one made.
    EXPECT_EQ("AccessoryComplete_2", controller->getTag());
    settle();
    controller->unEquipAccessory(listener, kResult);
    settle();
    std::vector<Sent> s = sent();
    ASSERT_EQ(4u, s.size());
    EXPECT_EQ("accessory/index", s[0].func);
    EXPECT_FALSE(s[0].hasParams);
    EXPECT_EQ("accessory/sell", s[1].func);
    EXPECT_EQ("72", s[1].param("accessory_uid"));
    EXPECT_EQ("accessory/equip", s[2].func);
    EXPECT_EQ("1", s[2].param("equip_flg"));
    EXPECT_EQ("1", s[2].param("unit_uid"));
    EXPECT_EQ("72", s[2].param("accessory_uid"));
    // Taking off differs from putting on by this flag.
    EXPECT_EQ("0", s[3].param("equip_flg"));

    controller->setSelectedAccessoryName("指輪");
    // The name is set first so that its clearing can be seen as well; the uid is still selected
    // from above.
    controller->clearSelectedItems();
    EXPECT_EQ("", controller->getSelectedAccessoryUid());
    EXPECT_EQ("", controller->getSelectedAccessoryName());
    EXPECT_EQ(0, controller->getEquipFlag());
}

// The two lists of a reply are treated differently. An empty accessory list empties its table,
// while an empty material list leaves the stored materials alone.
TEST_F(AccessoryControllerTest, TheListReplacesAccessoriesButKeepsMaterialsWhenEmpty) {
    // The member server_only is an extra in the row, and the row must still be stored.
    answer("accessory/index", R"({"accessories":[{"accessory_uid":"80","accessory_id":"5","unit_uid":"","unit_id":"",
        "server_only":"x"}],"materials":[]})");
    controller->getAccessoryList(listener, kResult);
    ASSERT_TRUE(waitFor(listener, 1));
    engine::Dictionary* r = listener->last();
    EXPECT_EQ("array", text(r, "data-type"));
    EXPECT_EQ("OK", text(r, "result"));
    EXPECT_EQ("0", text(r, "tag"));
    // The three seeded accessories are gone and only number 80 is left, so the reply replaces the
    // table instead of adding to it.
    EXPECT_EQ(1u, rowsOf("SELECT * FROM u_accessory").size());
    EXPECT_EQ("5", text(rowOf("SELECT * FROM u_accessory WHERE accessory_uid='80'"), "accessory_id"));
    EXPECT_EQ("9", text(rowOf("SELECT * FROM u_recipe_material"), "num"));

    answer("accessory/index", R"({"accessories":[],"materials":[{"recipe_material_id":"4","num":"2"}]})");
    // load() is answered by the same scripted function as getAccessoryList(). Two results are
    // awaited because the first is still counted.
    controller->load(listener, kResult);
    ASSERT_TRUE(waitFor(listener, 2));
    EXPECT_TRUE(rowsOf("SELECT * FROM u_accessory").empty());
    // One row, not two: a material list with content replaces the seeded material 3.
    EXPECT_EQ(1u, rowsOf("SELECT * FROM u_recipe_material").size());
}

// No selection is made before these calls, so the changes to the tables have to come from the uids
// in the replies.
TEST_F(AccessoryControllerTest, SaleEquipAndRemoveAreMirrored) {
    answer("accessory/sell", R"({"price":"100","money_after":"600","accessory_uid":"72"})");
    controller->sellAccessory(listener, kResult);
    ASSERT_TRUE(waitFor(listener, 1));
    // The reply's money_after agrees with the seeded 500 plus the price of 100.
    EXPECT_EQ("600", userValue("money"));
    EXPECT_TRUE(rowsOf("SELECT * FROM u_accessory WHERE accessory_uid='72'").empty());
    EXPECT_EQ(2u, rowsOf("SELECT * FROM u_accessory").size());
    EXPECT_EQ("100", text(listener->last()->objectForKey("data"), "price"));

    // Accessory 70 moves from unit 2 to unit 1, which wore 71.
    answer("accessory/equip", R"({"accessory_uid":"70","unit_uid":"1","unequiped_unit_uid":"2"})");
    controller->equipAccessory(listener, kResult);
    ASSERT_TRUE(waitFor(listener, 2));
    // Four values must change together: unit 1 gains 70, unit 2 loses it, 70 now names unit 1, and
    // 71 no longer names a wearer.
    EXPECT_EQ("70", worn("1"));
    EXPECT_EQ("", worn("2"));
    EXPECT_EQ("1", wearer("70"));
    EXPECT_EQ("", wearer("71"));

    // The reply again names accessory 70 and unit 1, as it did for equipping, yet both sides must
    // now end up empty. What differs is the controller method called.
    answer("accessory/equip", R"({"accessory_uid":"70","unit_uid":"1","unequiped_unit_uid":"0"})");
    controller->unEquipAccessory(listener, kResult);
    ASSERT_TRUE(waitFor(listener, 3));
    EXPECT_EQ("", worn("1"));
    EXPECT_EQ("", wearer("70"));
}

TEST_F(AccessoryControllerTest, MasterLookUps) {
    // Only the keys serve as ids here; the value x has no meaning. Id 9 has no master row and
    // drops out, which leaves one entry.
    engine::Dictionary* ids = engine::Dictionary::create();
    ids->setObject(engine::String::create("x"), "4");
    ids->setObject(engine::String::create("x"), "9");
    engine::Dictionary* masters = controller->makeTargetAccessoryMaster(ids);
    EXPECT_EQ(1u, masters->count());
    EXPECT_EQ("100", text(masters->objectForKey("4"), "price"));
    // A null or empty selection gives an empty dictionary, not null, so callers may count it
    // directly.
    EXPECT_EQ(0u, controller->makeTargetAccessoryMaster(nullptr)->count());
    EXPECT_EQ(0u, controller->getAccessoryMaster(engine::Array::create())->count());
    EXPECT_EQ("250", text(controller->getAccessoryMaster(texts({"5"}))->objectForKey("5"), "price"));
    // The ids are now 4, 9 and 10, of which only 10 is a unit in the master.
    ids->setObject(engine::String::create("x"), "10");
    EXPECT_EQ("剣士", text(controller->makeTargetUnitMaster(ids)->objectForKey("10"), "name"));
    // Owned pieces are counted by kind: 70 and 72 are both of kind 4, whether worn or not. The
    // cached list holds the three seeded pieces.
    EXPECT_EQ(2, controller->getAccessoryNum("4"));
    EXPECT_EQ(3u, controller->getCacheAccessoryList()->count());
}

TEST_F(AccessoryControllerTest, AnAccessoryInUseLeadsToTheUnitMenu) {
    // The host is made with a modal dialog already showing, so that its removal by the button can
    // be checked.
    N_UI::BaseScene* host = makeHost(true);
    m_server->script("accessory/sell", standin::ScriptedAnswer::error("1180101", "x"));
    controller->sellAccessory(listener, kResult);
    ASSERT_TRUE(pumpUntil([] { return hasDialog(); }));
    EXPECT_EQ("使用中のアクセサリー", dialogTitle());
    EXPECT_EQ("使用中のアクセサリーです", dialogText());
    pressDialog();
    // One press has two effects: the host's own dialog goes away and the unit screen becomes the
    // current layer.
    EXPECT_FALSE(host->isShowDialog());
    EXPECT_EQ(N_UI::BaseScene::kSceneUnit, host->getSelectedButton());
    EXPECT_NE(nullptr, dynamic_cast<N_UI::UnitLayer*>(host->getCurrentLayer()));
    // A refused sale must not touch the box, so the three seeded accessories are still there.
    EXPECT_EQ(3u, rowsOf("SELECT * FROM u_accessory").size());
}

}  // namespace
