#pragma once
// The coin trade: the trade offers ("exchange/list") completed with their master rows and split
// into a unit list and an item list in display order, and one trade ("exchange/exchange") handed
// to the screen as a flat record; the screen grants what was received.
#include <string>

#include "controller/RequestController.h"

class ItemModel;
class UnitItemModel;

class TradeController : public RequestController {
public:
    enum Kind { kList = 0, kTrade = 1 };
    static constexpr const char* kTagPrefix = "TradeComplete";

    TradeController();
    ~TradeController() override;

    bool load(engine::Object* target, engine::SEL_CallFuncO selector) override;
    void setSelectedItem(engine::Object* item, std::string key) override;
    engine::Object* getSelectedItem(std::string key) override;
    using ControllerBase::getSelectedItem;
    using ControllerBase::setSelectedItem;

    bool getTradeItemList(engine::Object* target, engine::SEL_CallFuncO selector);
    bool tradeItem(engine::Object* target, engine::SEL_CallFuncO selector, engine::String* exchangeId);
    void removeAll();

    void onCompleted(engine::Object* answer);

private:
    engine::Dictionary* listReply(engine::Dictionary* data);
    static engine::Dictionary* tradeRecord(const engine::JsonNode* data);

    UnitItemModel* m_unitItems;
    ItemModel* m_items;
};
