/*
 * Passes each call straight on, the purchase calls to the shared BillingManager and openURL() to
 * NativeCodeLauncher, and keeps no state of its own.
 */
#include "controller/ShopPlatform.h"

#include "app/BillingManager.h"
#include "app/NativeCodeLauncher.h"

void ShopPlatform::buyItem(const std::string& productId, engine::Object* target, SEL_ShopBuyListener listener) {
    BillingManager::getInstance()->buyItem(productId, target, listener);
}

void ShopPlatform::finishBuy() { BillingManager::getInstance()->finishBuy(); }

bool ShopPlatform::isWaitingForStore(const engine::Object* target) {
    return BillingManager::getInstance()->getEventHandler()->isWaitingForStore(target);
}

void ShopPlatform::openURL(const std::string& url) { NativeCodeLauncher::openURL(url.c_str()); }
