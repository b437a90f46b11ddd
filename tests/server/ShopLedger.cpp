/*
 * Plays the shop's bookkeeping in memory: each answer method parses the unsealed request, changes
 * or reads the stones, allowance and transactions, and returns a JSON answer for the server to
 * seal. One mutex guards that state, so test code can set it up and read it while requests arrive
 * on server threads. Purchases are remembered by transaction id, which is what makes a repeated
 * one credit nothing. The hook set by setAfterCredit is called after this mutex is let go.
 */
#include "server/ShopLedger.h"

#include <cjson/cJSON.h>

#include <algorithm>
#include <ctime>

namespace standin {

namespace {

// A null object, a missing member and a member that is not a string give "" alike, so callers may
// pass the null that paramsOf returns for an unreadable request.
std::string textOf(cJSON* object, const char* name) {
    cJSON* m = cJSON_GetObjectItemCaseSensitive(object, name);
    return cJSON_IsString(m) && m->valuestring ? m->valuestring : "";
}

// Printing through cJSON escapes quotes, backslashes and control characters, so text taken from a
// request or a test cannot break the JSON it is pasted into.
std::string quoted(const std::string& text) {
    cJSON* item = cJSON_CreateString(text.c_str());
    char* printed = item ? cJSON_PrintUnformatted(item) : nullptr;
    std::string out = printed ? printed : "\"\"";
    cJSON_free(printed);
    cJSON_Delete(item);
    return out;
}

// Numbers go out as JSON strings: 25 becomes "25" with its quotes.
std::string q(int n) { return "\"" + std::to_string(n) + "\""; }

// The params of a request, parsed (null when absent); the caller deletes the root.
cJSON* paramsOf(const std::string& requestJson, cJSON** root) {
    *root = cJSON_ParseWithLength(requestJson.data(), requestJson.size());
    // The result points into the tree under root, so texts must be copied out before the root is
    // deleted.
    return *root ? cJSON_GetObjectItemCaseSensitive(*root, "params") : nullptr;
}

}  // namespace

void ShopLedger::setProduct(const std::string& productId, int stones) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_products[productId] = stones;
}

void ShopLedger::addProduct(const Product& product) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Selling looks at m_products and listing at m_listed. Adding the same id twice therefore
    // replaces its stones and price but lists it twice.
    m_products[product.productId] = product.stones;
    m_prices[product.productId] = product.price;
    m_listed.push_back(product);
}

void ShopLedger::setBalance(int balance) { setStones(balance, 0); }

void ShopLedger::setStones(int paid, int free) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_paid = paid;
    m_free = free;
}

int ShopLedger::balance() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_paid + m_free;
}

int ShopLedger::paid() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_paid;
}

int ShopLedger::free() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_free;
}

void ShopLedger::setRemainingLimits(int yen) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_remaining = yen;
}

int ShopLedger::remainingLimits() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_remaining;
}

void ShopLedger::setLimitAfterRegistration(int yen) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_limitAfterRegistration = yen;
}

std::string ShopLedger::registeredYm() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_ym;
}

void ShopLedger::setTime(const std::string& time) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_time = time;
}

void ShopLedger::setBuyAnswer(bool withTotal, bool withParts) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_buyWithTotal = withTotal;
    m_buyWithParts = withParts;
}

void ShopLedger::clear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_products.clear();
    m_prices.clear();
    m_listed.clear();
    m_transactions.clear();
    m_paid = m_free = 0;
    // Back to the "no limit" start value. The time, the allowance after registration, the form of
    // the buy answer and the hook stay as they were set.
    m_remaining = -1;
    m_ym.clear();
}

// Reads the stones without locking, since the callers already hold the mutex, which is not
// recursive.
std::string ShopLedger::balancesJson() const {
    return "\"total_balance\":" + q(m_paid + m_free) + ",\"pay_stone\":" + q(m_paid) + ",\"free_stone\":" + q(m_free);
}

void ShopLedger::setAfterCredit(std::function<void(const std::string&)> call) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_afterCredit = std::move(call);
}

ScriptedAnswer ShopLedger::answerBuy(const std::string& requestJson) {
    bool credited = false;
    ScriptedAnswer answer = answerBuyLocked(requestJson, credited);
    std::function<void(const std::string&)> after;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The hook is copied under the lock and called without it, so it may ask this ledger for
        // balance() or credits() without blocking itself, and a setAfterCredit from another thread
        // cannot replace it during the call.
        after = m_afterCredit;
    }
    if (credited && after) {
        cJSON* root = nullptr;
        cJSON* params = paramsOf(requestJson, &root);
        const std::string transactionId = textOf(params, "transaction_id");
        cJSON_Delete(root);
        after(transactionId);
    }
    return answer;
}

ScriptedAnswer ShopLedger::answerBuyLocked(const std::string& requestJson, bool& credited) {
    cJSON* root = nullptr;
    cJSON* params = paramsOf(requestJson, &root);
    const std::string productId = textOf(params, "product_id");
    const std::string transactionId = textOf(params, "transaction_id");
    const std::string receipt = textOf(params, "receipt");
    cJSON_Delete(root);
    std::lock_guard<std::mutex> lock(m_mutex);
    // Checked before the map is touched, so a purchase without id or receipt leaves no transaction
    // and is not counted as a registration.
    if (transactionId.empty() || receipt.empty()) return ScriptedAnswer::error(kBadReceiptCode, "no receipt");
    auto seen = m_transactions.find(transactionId);
    if (seen != m_transactions.end()) {
        Transaction& t = seen->second;
        // Counted before the product is compared, so a repeat with another product also raises
        // registrations().
        ++t.registrations;
        if (t.productId != productId) return ScriptedAnswer::error(kOtherProductCode, "transaction of another product");
        if (!t.refusal.empty()) return ScriptedAnswer::error(t.refusal, "purchase not confirmed");
    } else {
        Transaction& t = m_transactions[transactionId];
        t.productId = productId;
        t.registrations = 1;
        auto product = m_products.find(productId);
        if (product == m_products.end()) {
            // The refusal is kept with the transaction: the same id stays refused even if the
            // product is added later, until clear().
            t.refusal = kUnknownProductCode;
            return ScriptedAnswer::error(t.refusal, "purchase not confirmed");
        }
        t.credits = 1;
        credited = true;
        m_paid += product->second;
        auto price = m_prices.find(productId);
        // A negative allowance means no cap or no registration and is left alone, as it is for a
        // product without a price. Otherwise it stops at 0: 300 left and a price of 500 give 0,
        // not -200.
        if (m_remaining >= 0 && price != m_prices.end()) m_remaining = std::max(0, m_remaining - price->second);
    }
    // New purchases and accepted repeats both end here, so a repeat reports the stones as they
    // stand now. withParts has no effect when the total is turned off.
    if (!m_buyWithTotal) return ScriptedAnswer::ok("{}");
    if (m_buyWithParts) return ScriptedAnswer::ok("{" + balancesJson() + "}");
    return ScriptedAnswer::ok("{\"total_balance\":" + std::to_string(m_paid + m_free) + "}");
}

int ShopLedger::credits(const std::string& transactionId) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto t = m_transactions.find(transactionId);
    // An id never seen gives 0, and find() keeps the question from creating an entry.
    return t == m_transactions.end() ? 0 : t->second.credits;
}

int ShopLedger::registrations(const std::string& transactionId) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto t = m_transactions.find(transactionId);
    return t == m_transactions.end() ? 0 : t->second.registrations;
}

ScriptedAnswer ShopLedger::answerList() {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::string rows;
    for (const Product& p : m_listed) {
        if (!rows.empty()) rows += ",";
        rows += "{\"product_id\":" + quoted(p.productId) + ",\"title\":" + quoted(p.title) + ",\"price\":" +
                q(p.price) + ",\"magic_stone\":" + q(p.stones) + ",\"incentive_magic_stone\":" + q(p.incentive) +
                ",\"type\":" + quoted(p.type) + ",\"comment\":" + quoted(p.comment) + "}";
    }
    // Built with raw() because "time" stands beside "data", a place ok() has no room for.
    return ScriptedAnswer::raw("{\"result\":\"OK\",\"time\":" + quoted(m_time) + ",\"data\":{\"product_list\":[" +
                               rows + "]," + balancesJson() + ",\"remaining_limits\":" + q(m_remaining) + "}}");
}

ScriptedAnswer ShopLedger::answerAgeRegist(const std::string& requestJson) {
    cJSON* root = nullptr;
    cJSON* params = paramsOf(requestJson, &root);
    const std::string ym = textOf(params, "ym");
    cJSON_Delete(root);
    // Exactly six digits pass, such as "199004"; the month is not checked, and a refused value
    // leaves the earlier registration and allowance as they were.
    if (ym.size() != 6 || ym.find_first_not_of("0123456789") != std::string::npos)
        return ScriptedAnswer::error("150101", "bad ym");
    std::lock_guard<std::mutex> lock(m_mutex);
    m_ym = ym;
    m_remaining = m_limitAfterRegistration;
    return ScriptedAnswer::ok("{\"remaining_limits\":" + q(m_remaining) + "}");
}

ScriptedAnswer ShopLedger::answerRecovery(bool colosseum) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_paid + m_free < kRecoveryCost) return ScriptedAnswer::error("1110202", "not enough stones");
    // Free stones go first and paid ones cover the rest. With 2 free and 5 paid, fromFree is 2,
    // leaving 0 free and 4 paid; the check above ensures that paid stones suffice.
    const int fromFree = std::min(m_free, kRecoveryCost);
    m_free -= fromFree;
    m_paid -= kRecoveryCost - fromFree;
    const std::string now = std::to_string(static_cast<long long>(std::time(nullptr)));
    const std::string stones =
        ",\"point_after\":" + q(m_paid + m_free) + ",\"point_after_free\":" + q(m_free) + ",\"updated_at\":\"" + now + "\"";
    if (colosseum) return ScriptedAnswer::ok("{\"colosseum_stamina\":\"3\"" + stones + "}");
    return ScriptedAnswer::ok("{\"current_stamina\":\"20\"" + stones + "}");
}

ScriptedAnswer ShopLedger::answerProfile(const std::string& requestJson) {
    cJSON* root = nullptr;
    cJSON* params = paramsOf(requestJson, &root);
    // Nothing is stored: the answer echoes the request, and a missing name or comment comes back
    // as "".
    const std::string name = textOf(params, "name");
    const std::string comment = textOf(params, "comment");
    cJSON_Delete(root);
    return ScriptedAnswer::ok("{\"name\":" + quoted(name) + ",\"comment\":" + quoted(comment) + "}");
}

}  // namespace standin
