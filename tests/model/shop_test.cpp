/*
 * Places master rows around the fixture's fixed clock and checks which of them Shop and Gacha
 * offer at that moment, then covers item lookups, the mission list and the expiry of stamina
 * fruit. Expected lists are joined into one string, so both selection and order are compared. The
 * end boundaries differ: a product is gone at its end second, a lottery picture is still there.
 */
#include <gtest/gtest.h>

#include <string>

#include "ModelFixture.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "model/Gacha.h"
#include "model/ItemMaster.h"
#include "model/ItemModel.h"
#include "model/Mission.h"
#include "model/ModelContainer.h"
#include "model/Shop.h"
#include "model/StaminaFruit.h"
#include "model/UnitItemModel.h"

using engine::Array;
using engine::Dictionary;

namespace {

// The fixture's clock stands at 2014-06-01 12:00:00 local time.
class ShopTest : public ModelFixture {
protected:
    static std::string ids(ModelContainer* list, const char* key) {
        std::string out;
        unsigned int n = list->count();
        for (unsigned int i = 0; i < n; ++i)
            out += (i ? "," : "") + text(dynamic_cast<Dictionary*>(list->objectAtIndex(i)), key);
        return out;
    }
    static std::string ids(Array* list, const char* key) {
        std::string out;
        for (engine::Object* o : *list) out += (out.empty() ? "" : ",") + text(dynamic_cast<Dictionary*>(o), key);
        return out;
    }
};

// A product is listed while start <= now < end and its device_type is 2. At 12:00:00 b has just
// started, e has just ended, f starts one second later, and d has device type 1.
TEST_F(ShopTest, ProductsCurrentForThisDevice) {
    sql("INSERT INTO m_product (product_id, device_type, start_datetime, end_datetime) VALUES "
        "('a', 2, '2014-05-01 00:00:00', '2014-07-01 00:00:00'), ('b', 2, '2014-06-01 12:00:00', '2014-06-02 00:00:00'),"
        "('c', 2, '2014-01-01 00:00:00', '2015-01-01 00:00:00'), ('d', 1, '2014-01-01 00:00:00', '2015-01-01 00:00:00'),"
        "('e', 2, '2014-01-01 00:00:00', '2014-06-01 12:00:00'), ('f', 2, '2014-06-01 12:00:01', '2015-01-01 00:00:00');");
    Shop* shop = Shop::getInstance();
    // An empty array at first gives an empty list although a, b and c are current. A non-empty
    // array brings in the table's rows in place of its own; after that an empty array changes
    // nothing.
    shop->setList(Array::create());
    EXPECT_EQ(shop->getList()->count(), 0u);

    shop->setList(rows({row({{"product_id", "server"}})}));
    // The end moment itself is no longer offered; the start moment is.
    EXPECT_EQ(ids(shop->getList(), "product_id"), "a,b,c");
    shop->setList(Array::create());
    EXPECT_EQ(ids(shop->getList(), "product_id"), "a,b,c");
}

// m_product has no row here, so the rows passed to setList are kept as the fallback.
TEST_F(ShopTest, ServerProductsStayWhileNoneIsCurrent) {
    Shop* shop = Shop::getInstance();
    shop->setList(rows({row({{"product_id", "x"}}), row({{"product_id", "y"}})}));
    EXPECT_EQ(ids(shop->getList(), "product_id"), "x,y");
}

TEST_F(ShopTest, LotteryPicturesOfTheMoment) {
    sql("INSERT INTO m_gacha (gacha_id, name) VALUES (1, 'ガチャ');"
        "INSERT INTO m_gacha_image (gacha_image_id, gacha_id, image_name, unit_id, start_datetime, end_datetime) VALUES "
        "(3, 1, 'c', 30, '2014-05-01 00:00:00', '2014-07-01 00:00:00'),"
        "(1, 1, 'a', 10, '2014-05-01 00:00:00', '2014-07-01 00:00:00'),"
        "(2, 1, 'b', 20, '2014-05-01 00:00:00', '2014-05-31 00:00:00'),"
        "(4, 1, 'd', 40, '2014-06-02 00:00:00', '2014-07-01 00:00:00'),"
        "(5, 1, 'e', 50, '2014-05-01 00:00:00', '2014-06-01 12:00:00'),"
        "(6, 2, 'f', 60, '2014-05-01 00:00:00', '2014-07-01 00:00:00');");
    Gacha* gacha = Gacha::getInstance();
    // Row 5 ends exactly now and is still returned, unlike a product. Row 2 is over, 4 has not
    // begun and 6 belongs to lottery 2; the rest come in gacha_image_id order although 3 was
    // inserted first.
    EXPECT_EQ(ids(gacha->getGachaImageInfo("1", "5"), "gacha_image_id"), "1,3,5");
    EXPECT_EQ(ids(gacha->getGachaImageInfo("1", "1"), "image_name"), "a");
    EXPECT_EQ(gacha->getGachaImageInfo("3", "5")->count(), 0u);
    EXPECT_EQ(gacha->getGachaImageInfo("1' OR '1'='1", "5")->count(), 0u);
    EXPECT_EQ(text(gacha->getItem("gacha_id", "1"), "name"), "ガチャ");
}

TEST_F(ShopTest, ItemsAndTradeLists) {
    sql("INSERT INTO m_item (item_type, item_id, name) VALUES (3, 12, '剣'), (5, 12, '鉱石');");
    ItemMaster* items = ItemMaster::getInstance();
    // Both rows share item_id 12, so the lookup needs the type as well: the arguments are type and
    // id, not column and value as in Gacha's getItem.
    EXPECT_EQ(text(items->getItem("5", "12"), "name"), "鉱石");
    EXPECT_EQ(items->getItem("5", "13"), nullptr);

    ItemModel* traded = ItemModel::getInstance();
    traded->addItem(row({{"item_id", "1"}}));
    EXPECT_EQ(traded->count(), 1u);
    traded->removeAll();
    EXPECT_EQ(traded->count(), 0u);
    EXPECT_EQ(UnitItemModel::getInstance()->count(), 0u);

    sql("INSERT INTO m_mission_order (order_id, name) VALUES (1, 'a'), (2, 'b'), (3, 'c');");
    EXPECT_EQ(Mission::getInstance()->count(), 3u);
}

// Fruit is usable while now is strictly before the expiry: 12:00:01 gives 3, 12:00:00 gives 0. A
// date without a time is accepted, an unreadable one gives 0, and so does a count of zero or less.
TEST_F(ShopTest, UsableStaminaFruit) {
    const struct {
        const char* num;
        const char* expiry;
        int usable;
    } cases[] = {
        {"3", "2014-06-02 00:00:00", 3}, {"3", "2014-06-01 12:00:01", 3}, {"3", "2014-06-01 12:00:00", 0},
        {"3", "2014-05-31 23:59:59", 0}, {"3", "", 3},                    {"3", "2014-06-02", 3},
        {"3", "soon", 0},                {"0", "2014-06-02 00:00:00", 0}, {"-2", "", 0},
    };
    StaminaFruit* fruit = StaminaFruit::getInstance();
    EXPECT_EQ(fruit->getAvailableFruit(), 0);
    for (const auto& c : cases) {
        fruit->setProperty("num", engine::String::create(c.num));
        fruit->setProperty("expire_datetime", engine::String::create(c.expiry));
        EXPECT_EQ(fruit->getAvailableFruit(), c.usable) << c.num << " " << c.expiry;
    }
    // Saved properties come back with the next instance.
    fruit->setProperty("num", engine::String::create("4"));
    fruit->setProperty("expire_datetime", engine::String::create("2014-07-01 00:00:00"));
    fruit->save();
    StaminaFruit::exec(3);
    EXPECT_EQ(StaminaFruit::getInstance()->getAvailableFruit(), 4);
    // After 31 days the clock reads 2 July, past the expiry, so the stored count of 4 yields 0:
    // the expiry is checked at the call, not when the row is loaded.
    clock.advance(31 * 24 * 3600);
    EXPECT_EQ(StaminaFruit::getInstance()->getAvailableFruit(), 0);
}

}  // namespace
