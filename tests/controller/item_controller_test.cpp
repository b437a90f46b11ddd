// Items granted by type into the local model, their names and their icons.
#include <cstring>
#include <string>

#include "RoadFixture.h"
#include "controller/ItemController.h"
#include "engine/base/String.h"
#include "model/PointFriend.h"

using namespace road;

namespace {

// Checks how grants given to ItemController end up in the user values and the local tables, and
// which name and icon file each item type yields. The tests start from the rows and balances SetUp
// writes, act through the controller's static functions, then read back with userValue or plain
// SQL, so the expected totals hold only for these seed values. The item type comes as the first
// argument or under item_type and decides which store changes; what the id and the count mean
// depends on it.
class ItemControllerTest : public RoadTest {
protected:
    void SetUp() override {
        RoadTest::SetUp();
        // Unit 15 has two abilities, an empty third slot and a collection row with every mark at
        // 0. Unit 42 gets no collection row, so that a test can see one being created.
        sql("INSERT INTO m_unit (unit_id, name, rarity, unit_type, ability_1, ability_2, ability_3) "
            "VALUES (15, '剣士', 3, 1, 301, 302, 0), (42, '竜', 5, 2, 0, 0, 0);"
            "INSERT INTO m_unit_ability (ability_id, name, description, trigger_type, trigger_rate, effect_ids) "
            "VALUES (301, '闘志', 'd', 5, 1, ''), (302, '鉄壁', 'd', 5, 1, '');"
            "INSERT INTO m_recipe_material (recipe_material_id, name, rarity) VALUES (8, '星の砂', 2);"
            "INSERT INTO m_accessory (accessory_id, name, description, rarity, ability_id) VALUES (4, '指輪', 'x', 1, '');"
            "INSERT INTO u_collection (unit_id, level, ability_1, ability_2, ability_3, loved_flg, is_new) "
            "VALUES ('15', '1', '0', '0', '0', '0', '0');");
        // The totals expected later build on these: money 100 + 250 = 350, stones 5 + 3 = 8,
        // village points 7 + 13 = 20, friend points 40 + 30 = 70.
        setUser({{"money", "100"}, {"magic_stone_num", "5"}, {"friend_point", "40"}, {"village_point", "7"}});
    }

    static engine::Dictionary* record(std::initializer_list<std::pair<const char*, const char*>> entries) {
        return row(entries);
    }
    // Gives null a visible text, so that a null result and an empty string compare as different;
    // building a std::string from a null pointer would be undefined.
    static std::string str(const char* s) { return s ? s : "<null>"; }
};

// Each currency-like type raises its own user value by the count; the id and count fall back to
// "id" and "quantity"; a count that is not a number changes nothing.
TEST_F(ItemControllerTest, CurrenciesAddTheirCountToTheUserBase) {
    // The grants of 9 must leave all four values alone. If type 2 with id 3 were counted as
    // stones, for instance, the total would be 17 and not 8.
    ItemController::addItems(rows({record({{"item_type", "1"}, {"item_id", "0"}, {"num", "250"}}),
                                   record({{"item_type", "2"}, {"id", "1"}, {"quantity", "3"}}),
                                   record({{"item_type", "9"}, {"item_id", "0"}, {"num", "13"}}),
                                   record({{"item_type", "2"}, {"item_id", "3"}, {"num", "9"}}),
                                   record({{"item_type", "1"}, {"item_id", "0"}, {"num", "many"}}),
                                   record({{"item_type", "4"}, {"item_id", "0"}, {"num", "9"}}),
                                   record({{"item_type", "8"}, {"item_id", "0"}, {"num", "9"}})}));
    EXPECT_EQ("350", userValue("money"));
    EXPECT_EQ("8", userValue("magic_stone_num"));
    EXPECT_EQ("20", userValue("village_point"));
    EXPECT_EQ("40", userValue("friend_point"));
    // Stored, not only in memory.
    EXPECT_EQ("350", text(rowOf("SELECT money FROM u_user_info"), "money"));
}

TEST_F(ItemControllerTest, FriendPointsGoThroughTheCounter) {
    // The counter is taken before the grant and kept until the end, so the new total has to show
    // in the live object as well as in the user value and the stored row.
    PointFriend* points = PointFriend::getInstance();
    ItemController::addItem("2", "2", 30);
    EXPECT_EQ(70, points->getPoint());
    EXPECT_EQ("70", userValue("friend_point"));
    EXPECT_EQ("70", text(rowOf("SELECT friend_point FROM u_user_info"), "friend_point"));
    PointFriend::destroyInstance();
}

TEST_F(ItemControllerTest, MaterialsStopAt999) {
    // Adding to an existing row is cut at 999: 997 + 5 = 1002 becomes 999, and 999 + 1 stays 999.
    // Material 3 has no row yet, and its first grant is stored as it came, 1200.
    sql("INSERT INTO u_recipe_material (recipe_material_id, num) VALUES ('1', '997'), ('2', '999');");
    ItemController::addItem("5", "1", 5);
    ItemController::addItem("5", "2", 1);
    ItemController::addItem("5", "3", 1200);
    EXPECT_EQ("999", text(rowOf("SELECT num FROM u_recipe_material WHERE recipe_material_id='1'"), "num"));
    EXPECT_EQ("999", text(rowOf("SELECT num FROM u_recipe_material WHERE recipe_material_id='2'"), "num"));
    EXPECT_EQ("1200", text(rowOf("SELECT num FROM u_recipe_material WHERE recipe_material_id='3'"), "num"));
}

TEST_F(ItemControllerTest, UnitsEnterTheBoxUnmarkedAndNewKindsTheCollection) {
    // The record arrives with favorite_flg and is_using at 1 on purpose. The stored row must show
    // 0 for both and 1 for is_new, so these three come from the controller and not from the
    // record.
    engine::Dictionary* unit = row({{"unit_uid", "900"}, {"unit_id", "42"}, {"level", "1"}, {"favorite_flg", "1"},
                                    {"is_using", "1"}, {"ability_1", "1"}, {"user_id", "5"},
                                    {"reg_datetime", "2014-01-01"}, {"limit_break_count", "0"},
                                    {"server_only_key", "x"}});
    engine::Dictionary* grant = record({{"item_type", "3"}, {"item_id", "42"}, {"num", "1"}});
    // The full unit records travel as a list inside the grant, which is why this test goes through
    // addItems; the three arguments of addItem have no place for them.
    grant->setObject(rows({unit}), "unit");
    ItemController::addItems(rows({grant}));

    engine::Dictionary* stored = rowOf("SELECT * FROM u_unitbox WHERE unit_uid='900'");
    ASSERT_NE(nullptr, stored);
    EXPECT_EQ("0", text(stored, "favorite_flg"));
    EXPECT_EQ("0", text(stored, "is_using"));
    EXPECT_EQ("1", text(stored, "is_new"));
    engine::Dictionary* entry = rowOf("SELECT * FROM u_collection WHERE unit_id='42'");
    ASSERT_NE(nullptr, entry);
    EXPECT_EQ("1", text(entry, "is_new"));
    EXPECT_EQ("1", text(entry, "level"));
}

TEST_F(ItemControllerTest, AbilityMarksOneSlotAndAccessoriesComeOnePerUid) {
    // For this type the id names a unit and the count is a slot number, not an amount: 2 marks
    // ability_2 and leaves its neighbours at 0.
    ItemController::addItem("6", "15", 2);
    engine::Dictionary* entry = rowOf("SELECT * FROM u_collection WHERE unit_id='15'");
    EXPECT_EQ("0", text(entry, "ability_1"));
    EXPECT_EQ("1", text(entry, "ability_2"));
    EXPECT_EQ("0", text(entry, "ability_3"));
    // A unit without entry and a slot out of range change nothing.
    ItemController::addItem("6", "99", 1);
    ItemController::addItem("6", "15", 7);
    EXPECT_TRUE(rowsOf("SELECT * FROM u_collection WHERE unit_id='99'").empty());

    engine::Dictionary* grant = record({{"item_type", "7"}, {"item_id", "4"}, {"num", "1"}});
    // The uid list decides how many accessories are stored, not the count: num is 1, yet three
    // uids give three rows.
    grant->setObject(texts({"70", "71", "72"}), "item_uids");
    ItemController::addItems(rows({grant}));
    std::vector<engine::Dictionary*> owned = rowsOf("SELECT * FROM u_accessory ORDER BY accessory_uid");
    ASSERT_EQ(3u, owned.size());
    for (engine::Dictionary* a : owned) {
        EXPECT_EQ("4", text(a, "accessory_id"));
        EXPECT_EQ("", text(a, "unit_id"));
        EXPECT_EQ("", text(a, "unit_uid"));
    }
    // Without uids there is nothing to add.
    ItemController::addItem("7", "4", 1);
    EXPECT_EQ(3u, rowsOf("SELECT * FROM u_accessory").size());
}

TEST_F(ItemControllerTest, NamesByType) {
    // Null and the empty string are different answers here: type 4 and the unknown accessory 5
    // give "", while types 8 and 12 and the unknown unit 77 give null. The slot picks the ability
    // for type 6: unit 15 leads to 301 in slot 1 and 302 in slot 2.
    struct Case {
        int type, id, slot;
        const char* name;  // null: none
    } cases[] = {
        {1, 0, 1, "ゴールド"}, {2, 1, 1, "魔石"},     {2, 2, 1, "フレンドpt"}, {2, 7, 1, "レアコイン"},
        {3, 15, 1, "剣士"},    {4, 0, 1, ""},         {5, 8, 1, "星の砂"},     {6, 15, 1, "闘志"},
        {6, 15, 2, "鉄壁"},    {7, 4, 1, "指輪"},     {7, 5, 1, ""},           {9, 0, 1, "マナ"},
        {8, 0, 1, nullptr},    {12, 0, 1, nullptr},   {3, 77, 1, nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(str(c.name), str(ItemController::getItemName(c.type, c.id, c.slot)))
            << "type " << c.type << " id " << c.id;
}

TEST_F(ItemControllerTest, IconsByType) {
    // Unit and accessory files are built from the id padded to four digits, so 42 becomes 0042 and
    // 12 becomes 0012; SetUp inserts no accessory 12, the number is enough. An item can have a
    // name and still no icon, as type 2 with id 7 shows.
    struct Case {
        int type, id;
        const char* file;
    } cases[] = {
        {1, 0, "02_icn_money.png"},        {2, 1, "02_icn_diamond.png"},      {2, 2, "02_icn_friend_point.png"},
        {2, 3, "00_thumb_medal.png"},      {2, 7, nullptr},                   {3, 42, "unit_thumb_0042_01.png"},
        {4, 0, nullptr},                   {5, 42, nullptr},                  {6, 15, ""},
        {7, 12, "accessory_thumb_0012.png"}, {8, 0, nullptr},                 {9, 0, "02_icn_mana.png"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(str(c.file), str(ItemController::getItemThumbFileName(c.type, c.id)))
            << "type " << c.type << " id " << c.id;
}

}  // namespace
