#pragma once
// The stand-in server's side of store purchases: the products it sells (stones per product id),
// the player's stone balance and the transactions already credited. Its answer to "shop/buy"
// credits a known product once per transaction id, when a receipt came with it, and answers the
// new "total_balance"; anything else is refused with kRefusedCode.
#include <map>
#include <mutex>
#include <set>
#include <string>

#include "server/ScriptedAnswer.h"

namespace standin {

class ShopLedger {
public:
    static constexpr const char* kRefusedCode = "300001";

    void setProduct(const std::string& productId, int stones);
    void setBalance(int balance);
    int balance() const;
    void clear();

    // The answer to a purchase whose unsealed request JSON is requestJson.
    ScriptedAnswer answerBuy(const std::string& requestJson);

private:
    mutable std::mutex m_mutex;
    std::map<std::string, int> m_products;
    std::set<std::string> m_transactions;
    int m_balance = 0;
};

}  // namespace standin
