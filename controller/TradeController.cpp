/*
 * Sends the two trade requests and turns their answers into one result dictionary for the
 * listener. Both requests go through sendRequest with onCompleted as the completion, and the kind
 * carried in the request tag decides there how the answer is shaped. listReply joins the offers
 * with rows of the unit, material and item masters, while tradeRecord flattens the reply to a
 * single trade. A failed answer leaves through the same deliver call as a good one.
 */
#include "controller/TradeController.h"

#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "model/ItemMaster.h"
#include "model/ItemModel.h"
#include "model/MaterialMaster.h"
#include "model/UnitItemModel.h"
#include "model/UnitMaster.h"
#include "services/GameUtil.h"
#include "services/HttpManagerResponse.h"

namespace {

engine::String* str(const std::string& s) { return engine::String::create(s); }

const char* notificationOf(int kind) {
    return kind == TradeController::kTrade ? "TradeItemNotification" : "GetTradeItemNotification";
}

}  // namespace

// Takes one instance of each model for the controller's lifetime; the destructor calls
// destroyInstance once for each getInstance here, so the pairs must stay matched.
TradeController::TradeController() {
    m_unitItems = UnitItemModel::getInstance();
    m_items = ItemModel::getInstance();
}

TradeController::~TradeController() {
    UnitItemModel::destroyInstance();
    ItemModel::destroyInstance();
}

bool TradeController::load(engine::Object* target, engine::SEL_CallFuncO selector) {
    ControllerBase::reset();
    return getTradeItemList(target, selector);
}

// No selection is kept: the setter drops its arguments and the getter answers null.
void TradeController::setSelectedItem(engine::Object* /*item*/, std::string /*key*/) {}

engine::Object* TradeController::getSelectedItem(std::string /*key*/) { return nullptr; }

bool TradeController::getTradeItemList(engine::Object* target, engine::SEL_CallFuncO selector) {
    return sendRequest(target, selector, kList, notificationOf(kList), kTagPrefix, "exchange/list", nullptr,
                       callfuncO_selector(TradeController::onCompleted));
}

bool TradeController::tradeItem(engine::Object* target, engine::SEL_CallFuncO selector, engine::String* exchangeId) {
    engine::Dictionary* params = engine::Dictionary::create();
    // A null id is sent as an empty text, so the "exchange_id" key is present in each trade
    // request.
    params->setObject(str(exchangeId ? exchangeId->str() : ""), "exchange_id");
    return sendRequest(target, selector, kTrade, notificationOf(kTrade), kTagPrefix, "exchange/exchange", params,
                       callfuncO_selector(TradeController::onCompleted));
}

void TradeController::removeAll() {
    m_unitItems->removeAll();
    m_items->removeAll();
}

void TradeController::onCompleted(engine::Object* answer) {
    // An answer of another type, or none, leaves response null and is reported as a connection
    // error with code 500.
    auto* response = dynamic_cast<HttpManagerResponse*>(answer);
    finishRequest(response ? response->getTag() : nullptr);
    engine::Dictionary* result = engine::Dictionary::create();
    engine::JsonNode* json = response ? response->getJson() : nullptr;
    if (!response) {
        result->setObject(str("ERROR"), "result");
        result->setObject(str("500"), "code");
        result->setObject(str("Connection error"), "reason");
    } else if (textOf(json, "result", "ERROR") != "OK") {
        // The default "ERROR" makes an answer without a "result" count as failed. Past this test
        // the text was "OK", so json is not null where the trade case dereferences it.
        result->setObject(str("ERROR"), "result");
        result->setObject(str(textOf(json, "reason", "Internal server error.")), "reason");
        result->setObject(str(textOf(json, "code", "500")), "code");
    } else {
        switch (kindOfTag(response->getTag(), kTagPrefix)) {
        case kList: {
            auto* data = dynamic_cast<engine::Dictionary*>(replyData(response));
            result->setObject(str("dictionary"), "data-type");
            // Data that is missing or no dictionary is replaced by an empty one, so the listener
            // still gets both lists, with nothing in them.
            result->setObject(listReply(data ? data : engine::Dictionary::create()), "data");
            break;
        }
        case kTrade:
            result->setObject(str("dictionary"), "data-type");
            result->setObject(tradeRecord(json->member("data")), "data");
            break;
        default:
            // A tag of neither kind yields "ERROR" alone, without code or reason.
            result->setObject(str("ERROR"), "result");
            break;
        }
    }
    deliver(result);
}

// Completes data in place and returns the same dictionary. Each offer that is a dictionary ends in
// exactly one of the two lists, even when no master row was found; other entries are skipped.
engine::Dictionary* TradeController::listReply(engine::Dictionary* data) {
    data->setObject(str("trade-item-list"), "request");
    engine::Array* units = engine::Array::create();
    engine::Array* items = engine::Array::create();
    auto* offers = dynamic_cast<engine::Array*>(data->objectForKey("item"));
    UnitMaster* unitMaster = UnitMaster::getInstance();
    MaterialMaster* materialMaster = MaterialMaster::getInstance();
    ItemMaster* itemMaster = ItemMaster::getInstance();
    if (offers)
        for (engine::Object* o : *offers) {
            auto* offer = dynamic_cast<engine::Dictionary*>(o);
            if (!offer) continue;
            const std::string itemId = textOf(offer, "item_id");
            engine::Dictionary* master = nullptr;
            bool unitList = false;
            switch (std::atoi(textOf(offer, "item_type").c_str())) {
            case 3: {
                master = unitMaster->getItem("m_unit.unit_id", itemId);
                const int type = std::atoi(textOf(master, "unit_type").c_str());
                // Unit types 6, 7 and 8 come from the unit master but are listed among the items:
                // type 7 gives false here, type 1 gives true.
                unitList = !(type == 6 || type == 7 || type == 8);
                if (!master) engine::log("TradeController: unit %s of an offer is not in the master", itemId.c_str());
                break;
            }
            case 5:
                // The material master's key; the name written before matches no column.
                master = materialMaster->getItem("m_recipe_material.recipe_material_id", itemId);
                break;
            default:
                master = itemMaster->getItem(textOf(offer, "item_type"), itemId);
                break;
            }
            // Copies the master's columns into the offer; a column named like a key of the offer
            // replaces the server's value.
            if (master)
                for (const auto& e : *master) offer->setObject(e.second, e.first);
            (unitList ? units : items)->addObject(offer);
        }
    // Released only after the loop, which reads the masters' rows.
    UnitMaster::destroyInstance();
    MaterialMaster::destroyInstance();
    ItemMaster::destroyInstance();
    GameUtil::sortCCArray(units, "view_order", false);
    GameUtil::sortCCArray(items, "view_order", false);
    data->setObject(units, "unit_list");
    data->setObject(items, "item_list");
    return data;
}

engine::Dictionary* TradeController::tradeRecord(const engine::JsonNode* data) {
    engine::Dictionary* record = engine::Dictionary::create();
    record->setObject(str("trade-item"), "request");
    // Missing fields read as "0", and "coin_after" is handed on under the name "coin".
    record->setObject(str(textOf(data, "exchange_id", "0")), "exchange_id");
    record->setObject(str(textOf(data, "coin_after", "0")), "coin");
    for (const char* key : {"item_id", "item_type", "value_after", "value_before"})
        record->setObject(str(textOf(data, key, "0")), key);
    const engine::JsonNode* unit = data ? data->member("unit") : nullptr;
    // The "unit" key is added only when the server sent an object, so a trade without one yields a
    // record with no such key.
    if (unit && unit->kind() == engine::JsonNode::kObject) {
        engine::Dictionary* u = engine::Dictionary::create();
        for (const char* key : {"unit_uid", "unit_id", "level", "exp", "atk", "hp", "unit_skill_level", "favorite_flg"})
            u->setObject(str(textOf(unit, key, "0")), key);
        u->setObject(str("0"), "is_using");
        u->setObject(str(textOf(unit, "unit_nickname", "")), "unit_nickname");
        // Taken from the trade's data, not from the unit object inside it.
        u->setObject(str(textOf(data, "is_new", "0")), "is_new");
        record->setObject(u, "unit");
    }
    return record;
}
