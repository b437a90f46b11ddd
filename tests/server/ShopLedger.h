#pragma once
// The stand-in server's side of the shop and the player's stones: the products it offers (full
// product rows), the player's paid and free stones, the monthly allowance and the transactions
// already credited.
//
// "shop" answers the product list with the balances, the allowance and "time"; "shop/ageregist"
// registers a birth year and month and answers the new allowance; "shop/buy" credits a known
// product once per transaction id, when a receipt came with it (as paid stones, taking the price
// from an allowance of 0 or more), and answers the new "total_balance" (with "pay_stone" and
// "free_stone" unless told not to). A transaction id registered before is answered as the first
// time (accepted, with the balances as they now stand, or refused with the same code) and
// credits nothing; one that comes back with another product is refused with kOtherProductCode.
// An unknown product is refused with kUnknownProductCode, a missing transaction id or receipt
// with kBadReceiptCode.
// "player/stamina" and "player/colosseum_stamina" take 3 stones, free ones first (1110202 when
// fewer are held); "player/update_profile" answers the name and comment sent.
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "server/ScriptedAnswer.h"

namespace standin {

class ShopLedger {
public:
    static constexpr const char* kUnknownProductCode = "150201";
    static constexpr const char* kBadReceiptCode = "150202";
    static constexpr const char* kOtherProductCode = "150203";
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
    // How often the transaction was credited (0 or 1) and how often "shop/buy" named it.
    int credits(const std::string& transactionId) const;
    int registrations(const std::string& transactionId) const;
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

    // Called with the transaction id once a "shop/buy" credited it, before the answer goes out
    // (on the server's thread); null for none.
    void setAfterCredit(std::function<void(const std::string&)> call);

    // Answers to requests whose unsealed request JSON is requestJson.
    ScriptedAnswer answerBuy(const std::string& requestJson);
    ScriptedAnswer answerList();
    ScriptedAnswer answerAgeRegist(const std::string& requestJson);
    ScriptedAnswer answerRecovery(bool colosseum);
    ScriptedAnswer answerProfile(const std::string& requestJson);

private:
    std::string balancesJson() const;  // the caller holds the lock
    // answerBuy under the lock; credited tells whether this one credited.
    ScriptedAnswer answerBuyLocked(const std::string& requestJson, bool& credited);

    mutable std::mutex m_mutex;
    std::map<std::string, int> m_products;
    std::map<std::string, int> m_prices;
    std::vector<Product> m_listed;
    struct Transaction {
        std::string productId;
        std::string refusal;  // empty: accepted
        int credits = 0;
        int registrations = 0;
    };
    std::map<std::string, Transaction> m_transactions;
    int m_paid = 0;
    int m_free = 0;
    int m_remaining = -1;
    int m_limitAfterRegistration = 5000;
    std::string m_ym;
    std::string m_time = "1401591600";
    bool m_buyWithTotal = true;
    bool m_buyWithParts = true;
    std::function<void(const std::string&)> m_afterCredit;
};

}  // namespace standin
