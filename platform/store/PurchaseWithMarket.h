#pragma once
// How a pack is bought: through the market, under its product id, at a price.
#include <string>

#include "engine/base/Object.h"

namespace store {

class PurchaseWithMarket : public engine::Object {
public:
    static PurchaseWithMarket* create(const std::string& productId, double price) {
        auto* p = new PurchaseWithMarket();
        p->m_productId = productId;
        p->m_price = price;
        p->autorelease();
        return p;
    }
    const std::string& getProductId() const { return m_productId; }
    double getPrice() const { return m_price; }

private:
    std::string m_productId;
    double m_price = 0;
};

}  // namespace store
