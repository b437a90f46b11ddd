#include "server/ShopLedger.h"

#include <cjson/cJSON.h>

namespace standin {

namespace {

std::string textOf(cJSON* object, const char* name) {
    cJSON* m = cJSON_GetObjectItemCaseSensitive(object, name);
    return cJSON_IsString(m) && m->valuestring ? m->valuestring : "";
}

}  // namespace

void ShopLedger::setProduct(const std::string& productId, int stones) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_products[productId] = stones;
}

void ShopLedger::setBalance(int balance) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_balance = balance;
}

int ShopLedger::balance() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_balance;
}

void ShopLedger::clear() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_products.clear();
    m_transactions.clear();
    m_balance = 0;
}

ScriptedAnswer ShopLedger::answerBuy(const std::string& requestJson) {
    std::string productId, transactionId, receipt;
    if (cJSON* root = cJSON_ParseWithLength(requestJson.data(), requestJson.size())) {
        cJSON* params = cJSON_GetObjectItemCaseSensitive(root, "params");
        productId = textOf(params, "product_id");
        transactionId = textOf(params, "transaction_id");
        receipt = textOf(params, "receipt");
        cJSON_Delete(root);
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    auto product = m_products.find(productId);
    if (product == m_products.end() || transactionId.empty() || receipt.empty() ||
        !m_transactions.insert(transactionId).second)
        return ScriptedAnswer::error(kRefusedCode, "purchase not confirmed");
    m_balance += product->second;
    return ScriptedAnswer::ok("{\"total_balance\":" + std::to_string(m_balance) + "}");
}

}  // namespace standin
