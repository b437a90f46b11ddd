#pragma once
// An amount of one currency sold through the market.
#include "store/PurchaseWithMarket.h"
#include "store/VirtualItem.h"

namespace store {

class VirtualCurrencyPack : public VirtualItem {
public:
    static VirtualCurrencyPack* create(const std::string& name, const std::string& description,
                                       const std::string& itemId, int currencyAmount,
                                       const std::string& currencyItemId, PurchaseWithMarket* purchase) {
        auto* p = new VirtualCurrencyPack(name, description, itemId);
        p->m_amount = currencyAmount;
        p->m_currencyItemId = currencyItemId;
        engine::assignRetained(p->m_purchase, purchase);
        p->autorelease();
        return p;
    }
    ~VirtualCurrencyPack() override {
        if (m_purchase) m_purchase->release();
    }
    int getCurrencyAmount() const { return m_amount; }
    const std::string& getCurrencyItemId() const { return m_currencyItemId; }
    // Null when the pack was described without one (it cannot then be bought).
    PurchaseWithMarket* getPurchaseType() const { return m_purchase; }

private:
    using VirtualItem::VirtualItem;
    int m_amount = 0;
    std::string m_currencyItemId;
    PurchaseWithMarket* m_purchase = nullptr;
};

}  // namespace store
