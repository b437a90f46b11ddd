#pragma once
// A purchase the market has charged and the store holds as owned until the app consumes it.
#include <string>

#include "engine/base/Object.h"

namespace store {

class StorePurchase : public engine::Object {
public:
    static StorePurchase* create(const std::string& productId, const std::string& itemId,
                                 const std::string& transactionId, const std::string& receipt) {
        auto* p = new StorePurchase();
        p->m_productId = productId;
        p->m_itemId = itemId;
        p->m_transactionId = transactionId;
        p->m_receipt = receipt;
        p->autorelease();
        return p;
    }
    const std::string& getProductId() const { return m_productId; }
    // The pack's item id at the time of the purchase.
    const std::string& getItemId() const { return m_itemId; }
    const std::string& getTransactionId() const { return m_transactionId; }
    const std::string& getReceipt() const { return m_receipt; }

private:
    std::string m_productId;
    std::string m_itemId;
    std::string m_transactionId;
    std::string m_receipt;
};

}  // namespace store
