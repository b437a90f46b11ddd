#pragma once
// The stand-in server's side of the shop and the player's stones: the products it offers (full
// product rows), the player's paid and free stones, the monthly allowance and the transactions
// already credited.
//
// "shop" answers the product list with the balances, the allowance and "time"; "shop/ageregist"
// registers a birth year and month and answers the new allowance; "shop/buy" credits a known
// product once per transaction id, when a receipt came with it (as paid stones, taking the price
// from an allowance of 0 or more), and answers the new "total_balance" (with "pay_stone" and
// "free_stone" unless told not to); anything else is refused with kRefusedCode.
// "player/stamina" and "player/colosseum_stamina" take 3 stones, free ones first (1110202 when
// fewer are held); "player/update_profile" answers the name and comment sent.
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "server/ScriptedAnswer.h"

namespace standin {

class ShopLedger {
public:
    static constexpr const char* kRefusedCode = "300001";
    static constexpr int kRecoveryCost = 3;

    struct Product {
        std::string productId;
        std::string title;
        int price = 0;
        int stones = 0;
        int incentive = 0;
        std::string type = "1";
        std::string comment;
    };

    // A product sold but not listed by "shop".
    void setProduct(const std::string& productId, int stones);
    // A listed product (also sold), after those listed before.
    void addProduct(const Product& product);
    // Paid stones = balance, no free ones.
    void setBalance(int balance);
    void setStones(int paid, int free);
    int balance() const;
    int paid() const;
    int free() const;
    // -2 unregistered, 0 or more yen left this month, other negatives no limit.
    void setRemainingLimits(int yen);
    int remainingLimits() const;
    // What "shop/ageregist" sets the allowance to.
    void setLimitAfterRegistration(int yen);
    std::string registeredYm() const;
    // The top-level "time" of the product list.
    void setTime(const std::string& time);
    // Whether "shop/buy" answers the paid and free stones besides the total, or nothing at all.
    void setBuyAnswer(bool withTotal, bool withParts);
    void clear();

    // Answers to requests whose unsealed request JSON is requestJson.
    ScriptedAnswer answerBuy(const std::string& requestJson);
    ScriptedAnswer answerList();
    ScriptedAnswer answerAgeRegist(const std::string& requestJson);
    ScriptedAnswer answerRecovery(bool colosseum);
    ScriptedAnswer answerProfile(const std::string& requestJson);

private:
    std::string balancesJson() const;  // the caller holds the lock

    mutable std::mutex m_mutex;
    std::map<std::string, int> m_products;
    std::map<std::string, int> m_prices;
    std::vector<Product> m_listed;
    std::set<std::string> m_transactions;
    int m_paid = 0;
    int m_free = 0;
    int m_remaining = -1;
    int m_limitAfterRegistration = 5000;
    std::string m_ym;
    std::string m_time = "1401591600";
    bool m_buyWithTotal = true;
    bool m_buyWithParts = true;
};

}  // namespace standin
