#include "app/BillingEventHandler.h"

#include "controller/ShopController.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "model/PointMagicStone.h"
#include "services/HttpManagerResponse.h"
#include "services/ValueUtil.h"
#include "store/StoreInfo.h"
#include "store/StoreInventory.h"
#include "store/StoreLog.h"
#include "store/VirtualCurrencyPack.h"

namespace {

const char* const kCurrencyId = "magic_stone";

void logEvent(const char* word) { store::StoreLog::logDebug("BillingEventHandler >>>", word); }

std::string textOf(engine::String* s) { return s ? s->str() : std::string(); }

}  // namespace

BillingEventHandler::BillingEventHandler() : m_shop(new ShopController()), m_stones(PointMagicStone::getInstance()) {
    m_shop->setBuyReceiver(this, callfuncO_selector(BillingEventHandler::onBuyAnswered));
}

BillingEventHandler::~BillingEventHandler() {
    m_shop->setBuyReceiver(nullptr, nullptr);
    m_shop->release();
    PointMagicStone::destroyInstance();
}

void BillingEventHandler::setBillingLestener(engine::Object* target, SEL_BillingListener operation) {
    m_target = target;
    m_operation = operation;
}

void BillingEventHandler::setBalance(int n) { m_stones->setPoint(n); }

void BillingEventHandler::report(int kind, int balance, int amountAdded) {
    engine::Object* target = m_target;
    SEL_BillingListener operation = m_operation;
    setBillingLestener(nullptr, nullptr);
    if (target && operation) (target->*operation)(kind, balance, amountAdded);
}

void BillingEventHandler::onMarketPurchase(store::VirtualItem* item, engine::String* transactionId,
                                           engine::String* receipt) {
    logEvent("MarketPurchase");
    m_shop->buyItem(item ? item->getItemId() : std::string(), textOf(transactionId), textOf(receipt));
}

void BillingEventHandler::onBuyAnswered(engine::Object* object) {
    auto* answer = dynamic_cast<HttpManagerResponse*>(object);
    engine::Dictionary* body = answer && answer->getStatus() == 200 ? answer->getDictionary() : nullptr;
    auto* result = body ? dynamic_cast<engine::String*>(body->objectForKey("result")) : nullptr;
    auto* data = body ? dynamic_cast<engine::Dictionary*>(body->objectForKey("data")) : nullptr;
    engine::Object* total = data ? data->objectForKey("total_balance") : nullptr;
    if (!result || result->str() != "OK" || !ValueUtil::isNumber(total)) {
        // The store may have credited its cache already: take that back.
        syncCache(m_stones->getPoint());
        report(2, 0, 0);
        return;
    }
    const int balance = ValueUtil::toInt(total);
    const int added = balance - m_stones->getPoint();
    setBalance(balance);
    syncCache(balance);
    if (added > 0)
        report(0, balance, added);
    else
        report(2, 0, 0);
}

void BillingEventHandler::syncCache(int balance) {
    store::StoreError error;
    const int cached = store::StoreInventory::getItemBalance(kCurrencyId, &error);
    if (!error && cached != balance) store::StoreInventory::giveItem(kCurrencyId, balance - cached, &error);
}

void BillingEventHandler::onCurrencyBalanceChanged(store::VirtualCurrency*, int, int) {
    logEvent("CurrencyBalanceChanged");
}

void BillingEventHandler::onMarketPurchaseCancelled(store::VirtualItem*) {
    logEvent("MarketPurchaseCancelled");
    report(1, 0, 0);
}

void BillingEventHandler::onUnexpectedErrorInStore() {
    logEvent("UnexpectedErrorInStore");
    report(2, 0, 0);
}

void BillingEventHandler::onBillingNotSupported() { logEvent("BillingNotSupported"); }
void BillingEventHandler::onBillingSupported() { logEvent("BillingSupported"); }
void BillingEventHandler::onGoodBalanceChanged(store::VirtualItem*, int, int) { logEvent("GoodBalanceChanged"); }
void BillingEventHandler::onGoodEquipped(store::VirtualItem*) { logEvent("GoodEquipped"); }
void BillingEventHandler::onGoodUnEquipped(store::VirtualItem*) { logEvent("GoodUnEquipped"); }
void BillingEventHandler::onGoodUpgrade(store::VirtualItem*, store::VirtualItem*) { logEvent("GoodUpgrade"); }
void BillingEventHandler::onItemPurchased(store::VirtualItem*) { logEvent("ItemPurchased"); }
void BillingEventHandler::onItemPurchaseStarted(store::VirtualItem*) { logEvent("ItemPurchaseStarted"); }
void BillingEventHandler::onMarketPurchaseStarted(store::VirtualItem*) { logEvent("MarketPurchaseStarted"); }
void BillingEventHandler::onMarketPurchaseVerification(store::VirtualItem*) { logEvent("MarketPurchaseVerification"); }
void BillingEventHandler::onRestoreTransactionsFinished(bool) { logEvent("RestoreTransactions"); }
void BillingEventHandler::onRestoreTransactionsStarted() { logEvent("RestoreTransactionsStarted"); }
void BillingEventHandler::onStoreControllerInitialized() { logEvent("StoreControllerInitialized"); }
void BillingEventHandler::onMarketItemsRefreshed() { logEvent("MarketItemsRefreshed"); }
void BillingEventHandler::onMarketItemsRefreshStarted() { logEvent("MarketItemsRefreshStarted"); }
void BillingEventHandler::onMarketRefund(store::VirtualItem*) { logEvent("MarketRefund"); }
void BillingEventHandler::onIabServiceStarted() { logEvent("IabServiceStarted"); }
void BillingEventHandler::onIabServiceStopped() { logEvent("IabServiceStopped"); }
