// The coin trade: offers completed with their masters, split and ordered; a trade's record.
#include <string>

#include "RoadFixture.h"
#include "controller/TradeController.h"
#include "engine/base/String.h"

using namespace road;

namespace {

const auto kResult = callfuncO_selector(Listener::onResult);

class TradeControllerTest : public RoadTest {
protected:
    void SetUp() override {
        RoadTest::SetUp();
        // The masters decide the outcome of the list test: unit 10 has unit_type 2 and unit 11 has
        // 7, which sends them to different lists. No material 99 exists, so that offer finds no
        // master.
        sql("INSERT INTO m_unit (unit_id, name, unit_type, rarity) VALUES (10, '剣士', 2, 3), (11, '進化石', 7, 1);"
            "INSERT INTO m_recipe_material (recipe_material_id, name, rarity) VALUES (8, '星の砂', 2);"
            "INSERT INTO m_item (item_type, item_id, name, description) VALUES (2, 1, '魔石', 'd');");
        controller = keep(new TradeController());
        controller->release();
    }
    // Joins the exchange ids in list order, with a space after each, as in "3 4 2 5 ". The named
    // list must be present and be an array, since neither cast is checked.
    static std::string ids(engine::Object* data, const char* list) {
        std::string out;
        auto* a = dynamic_cast<engine::Array*>(dynamic_cast<engine::Dictionary*>(data)->objectForKey(list));
        for (engine::Object* o : *a) out += text(o, "exchange_id") + " ";
        return out;
    }
    TradeController* controller = nullptr;
};

TEST_F(TradeControllerTest, TheListIsSplitAndOrdered) {
    // Offers 1 and 3 are both of item_type 3, yet only unit 10 stays in unit_list; unit 11 goes to
    // the items. Those are then sorted by view_order 1, 3, 5, 9, giving the ids 3, 4, 2, 5.
    answer("exchange/list", R"({"coin":"30","item":[
        {"exchange_id":"1","item_type":"3","item_id":"10","view_order":"20","name":"offer"},
        {"exchange_id":"2","item_type":"5","item_id":"8","view_order":"5"},
        {"exchange_id":"3","item_type":"3","item_id":"11","view_order":"1"},
        {"exchange_id":"4","item_type":"2","item_id":"1","view_order":"3"},
        {"exchange_id":"5","item_type":"5","item_id":"99","view_order":"9"}]})");
    ASSERT_TRUE(controller->getTradeItemList(listener, kResult));
    EXPECT_EQ("TradeComplete_0", controller->getTag());
    ASSERT_TRUE(waitFor(listener, 1));
    EXPECT_EQ("exchange/list", sent()[0].func);
    EXPECT_FALSE(sent()[0].hasParams);

    engine::Dictionary* r = listener->last();
    EXPECT_EQ("dictionary", text(r, "data-type"));
    EXPECT_EQ("<absent>", text(r, "result"));
    engine::Object* data = r->objectForKey("data");
    EXPECT_EQ("trade-item-list", text(data, "request"));
    EXPECT_EQ("30", text(data, "coin"));
    EXPECT_EQ("1 ", ids(data, "unit_list"));
    EXPECT_EQ("3 4 2 5 ", ids(data, "item_list"));
    auto* items = dynamic_cast<engine::Array*>(dynamic_cast<engine::Dictionary*>(data)->objectForKey("item_list"));
    EXPECT_EQ("進化石", text(items->objectAtIndex(0), "name"));
    EXPECT_EQ("魔石", text(items->objectAtIndex(1), "name"));
    EXPECT_EQ("星の砂", text(items->objectAtIndex(2), "name")) << "looked up by recipe_material_id";
    // An offer without a master row is kept in its place and just has no name.
    EXPECT_EQ("<absent>", text(items->objectAtIndex(3), "name"));
    auto* units = dynamic_cast<engine::Array*>(dynamic_cast<engine::Dictionary*>(data)->objectForKey("unit_list"));
    EXPECT_EQ("剣士", text(units->objectAtIndex(0), "name")) << "the master's value replaces the offer's";
}

TEST_F(TradeControllerTest, ATradeBecomesAFlatRecord) {
    answer("exchange/exchange", R"({"exchange_id":"4","coin_after":"12","item_id":"10","item_type":"3",
        "value_after":"1","value_before":"0","is_new":"1","unit":{"unit_uid":"77","unit_id":"10","level":"1"}})");
    ASSERT_TRUE(controller->tradeItem(listener, kResult, engine::String::create("4")));
    ASSERT_TRUE(waitFor(listener, 1));
    EXPECT_EQ("4", sent()[0].param("exchange_id"));
    engine::Object* record = listener->last()->objectForKey("data");
    EXPECT_EQ("trade-item", text(record, "request"));
    EXPECT_EQ("12", text(record, "coin"));
    engine::Object* unit = dynamic_cast<engine::Dictionary*>(record)->objectForKey("unit");
    EXPECT_EQ("77", text(unit, "unit_uid"));
    // The answer's unit has only an id, a uid and a level. Absent numbers are filled with "0" and
    // the nickname with an empty text, while is_new is taken over from the level above the unit.
    EXPECT_EQ("0", text(unit, "exp"));
    EXPECT_EQ("0", text(unit, "is_using"));
    EXPECT_EQ("", text(unit, "unit_nickname"));
    EXPECT_EQ("1", text(unit, "is_new"));

    // An item trade this time, without coin, exchange id or unit. The two numbers become "0", but
    // the unit is left out altogether, so a reader must check for it before use.
    answer("exchange/exchange", R"({"item_id":"1","item_type":"2","value_after":"5","value_before":"2"})");
    controller->tradeItem(listener, kResult, engine::String::create("5"));
    // The count covers all results since the start of the test, hence 2 for the second trade.
    ASSERT_TRUE(waitFor(listener, 2));
    record = listener->last()->objectForKey("data");
    EXPECT_EQ("0", text(record, "coin"));
    EXPECT_EQ("0", text(record, "exchange_id"));
    EXPECT_EQ("<absent>", text(record, "unit"));
}

}  // namespace
