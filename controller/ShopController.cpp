#include "controller/ShopController.h"

#include "engine/base/String.h"
#include "services/HttpManager.h"
#include "services/HttpManagerResponse.h"

const char* const ShopController::kBuyTag = "SHOP_BUY";

void ShopController::setBuyReceiver(engine::Object* target, engine::SEL_CallFuncO callback) {
    m_buyTarget = target;
    m_buyCallback = callback;
}

void ShopController::buyItem(const std::string& productId, const std::string& transactionId,
                             const std::string& receipt) {
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::String::create(productId), "product_id");
    params->setObject(engine::String::create(transactionId), "transaction_id");
    params->setObject(engine::String::create(receipt), "receipt");
    engine::Dictionary* request = engine::Dictionary::create();
    request->setObject(engine::String::create("shop/buy"), "func");
    request->setObject(params, "params");
    HttpManager::getInstance()->normalTransfer(this, callfuncO_selector(ShopController::onBuyCompleted), kBuyTag,
                                               request);
}

void ShopController::onBuyCompleted(engine::Object* answer) {
    if (m_buyTarget && m_buyCallback) (m_buyTarget->*m_buyCallback)(answer);
}

void ShopController::onControllerError(HttpManagerResponse* answer) {
    if (answer && std::string(answer->getTag()) == kBuyTag) {
        onBuyCompleted(answer);
        return;
    }
    ControllerBase::onControllerError(answer);
}
