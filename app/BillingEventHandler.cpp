#include "app/BillingEventHandler.h"

#include <algorithm>
#include <utility>

#include "UI/BaseScene.h"
#include "app/GameApp.h"
#include "controller/ShopController.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/Scheduler.h"
#include "engine/base/String.h"
#include "engine/device/UserDefault.h"
#include "engine/scene/Director.h"
#include "model/Player.h"
#include "model/PointMagicStone.h"
#include "model/RowValue.h"
#include "model/User.h"
#include "services/AssetDownLoader.h"
#include "services/HttpManagerResponse.h"
#include "services/ValueUtil.h"
#include "store/StoreInfo.h"
#include "store/StoreInventory.h"
#include "store/StoreLog.h"
#include "store/StorePurchase.h"
#include "store/VirtualCurrencyPack.h"

namespace {

const char* const kCurrencyId = "magic_stone";
const char* const kBalancesOwedKey = "magic_stone_balances_owed";

// Process-wide: a handler made at the next login must not meet a stamp of the last one's count.
int s_balanceGeneration = 0;

void logEvent(const char* word) { store::StoreLog::logDebug("BillingEventHandler >>>", word); }

std::string textOf(engine::String* s) { return s ? s->str() : std::string(); }

}  // namespace

// One market purchase on its way to the server.
class BillingEventHandler::Registration : public engine::Object {
public:
    Registration(BillingEventHandler* handler, const std::string& productId, const std::string& transactionId,
                 const std::string& receipt, engine::Object* target, SEL_BillingListener operation, bool quiet)
        : handler(handler), controller(new ShopController()), productId(productId), transactionId(transactionId),
          receipt(receipt), target(target), operation(operation) {
        controller->setBuyReceiver(this, callfuncO_selector(Registration::onBuyAnswered));
        controller->setQuiet(quiet);
    }
    ~Registration() override {
        controller->setBuyReceiver(nullptr, nullptr);
        controller->release();
    }

    bool send() {
        sent = true;
        return controller->buyItem(productId, transactionId, receipt);
    }

    // The answer record of "shop/buy", or of the "shop" asked for the balances when it failed;
    // null for an answer that could not be read.
    void onBuyAnswered(engine::Object* object) {
        auto* answer = dynamic_cast<HttpManagerResponse*>(object);
        const int kind = answer ? ShopController::kindOfTag(answer->getTag()) : -1;
        if (kind == ShopController::kBalances) {
            // Registered already; only the balances are missing.
            handler->finish(this, kRegistered, 0, nullptr);
            return;
        }
        engine::Dictionary* body =
            kind == ShopController::kBuy && answer->getStatus() == 200 ? answer->getDictionary() : nullptr;
        auto* result = body ? dynamic_cast<engine::String*>(body->objectForKey("result")) : nullptr;
        if (!result || result->str() != "OK") {
            handler->finish(this, body && isRefusal(body) ? kRefused : kPending, 0, nullptr);
            return;
        }
        // The server holds it now; the store lets it go once the stones it brought are saved.
        auto* data = dynamic_cast<engine::Dictionary*>(body->objectForKey("data"));
        if (data && isCount(data->objectForKey("total_balance"))) {
            handler->finish(this, kCredited, ValueUtil::toInt(data->objectForKey("total_balance")), data);
            return;
        }
        // Accepted without the balances: the product list's answer carries them.
        if (!controller->getBalances(this, callfuncO_selector(Registration::onBalancesAnswered)))
            handler->finish(this, kRegistered, 0, nullptr);
    }

    void onBalancesAnswered(engine::Object* object) {
        auto* data = dynamic_cast<engine::Dictionary*>(object);
        engine::Object* total = data ? data->objectForKey("total_balance") : nullptr;
        if (isCount(total))
            handler->finish(this, kCredited, ValueUtil::toInt(total), data);
        else
            handler->finish(this, kRegistered, 0, nullptr);
    }

    // The server's codes that refuse a purchase for good.
    static bool isRefusal(engine::Dictionary* body) {
        const std::string code = RowValue::has(body, "code") ? RowValue::text(body, "code") : std::string();
        return code == "150201" || code == "150202" || code == "150203";
    }

    // A number, or a text of digits (the product list's form).
    static bool isCount(engine::Object* value) {
        if (ValueUtil::isNumber(value)) return true;
        auto* text = dynamic_cast<engine::String*>(value);
        if (!text || text->str().empty()) return false;
        for (char c : text->str())
            if (c < '0' || c > '9') return false;
        return true;
    }

    BillingEventHandler* handler;
    ShopController* controller;
    std::string productId, transactionId, receipt;
    engine::Object* target;
    SEL_BillingListener operation;
    bool sent = false;
    bool consumed = false;
};

BillingEventHandler::BillingEventHandler() : m_shop(new ShopController()), m_stones(PointMagicStone::getInstance()) {}

void BillingEventHandler::registerPendingAfterStart() {
    // Only what the store held at the start: a purchase made meanwhile has its own registration.
    m_heldAtStart.clear();
    for (engine::Object* o : *store::StoreInventory::getUnconsumedPurchases())
        m_heldAtStart.push_back(static_cast<store::StorePurchase*>(o)->getTransactionId());
    if ((m_heldAtStart.empty() && !balancesOwed()) || m_waitingForStart) return;
    m_waitingForStart = true;
    engine::NotificationCenter::getInstance()->addObserver(
        this, callfuncO_selector(BillingEventHandler::onStartupLoadingEnded), GameApp::kStartupLoadingEndedNotification,
        nullptr);
}

void BillingEventHandler::onStartupLoadingEnded(engine::Object*) {
    engine::NotificationCenter::getInstance()->removeObserver(this, GameApp::kStartupLoadingEndedNotification);
    // The next frame: the loading's last answer is still being delivered.
    engine::Director::getInstance()->getScheduler()->scheduleOnce(schedule_selector(BillingEventHandler::afterStart),
                                                                  this, 0);
}

void BillingEventHandler::afterStart(float) {
    m_waitingForStart = false;
    std::vector<std::string> held;
    held.swap(m_heldAtStart);
    // A registration's answer brings the balances itself.
    if (registerPending(true, &held) == 0 && m_registrations.empty() && balancesOwed()) {
        m_shop->setQuiet(true);
        m_shop->getBalances(this, callfuncO_selector(BillingEventHandler::onOwedBalances));
    }
}

void BillingEventHandler::onOwedBalances(engine::Object* object) {
    // Without balances also when a registration since made them older than the device's.
    auto* data = dynamic_cast<engine::Dictionary*>(object);
    engine::Object* total = data ? data->objectForKey("total_balance") : nullptr;
    if (!Registration::isCount(total)) return;  // still owed: the next start or shop visit
    User* user = User::getInstance();
    user->setProperty("magic_stone_num", engine::String::create(std::to_string(ValueUtil::toInt(total))));
    for (const auto& key : {std::make_pair("pay_stone", "pay_magic_stone_num"),
                            std::make_pair("free_stone", "free_magic_stone_num")}) {
        if (RowValue::has(data, key.first))
            user->setProperty(key.second, engine::String::create(RowValue::text(data, key.first)));
    }
    user->save();
    User::destroyInstance();
    setBalance(ValueUtil::toInt(total));
    syncCache(ValueUtil::toInt(total));
    setBalancesOwed(false);
    if (Player* player = Player::get()) player->setParams();
    if (N_UI::BaseScene* host = N_UI::BaseScene::get()) host->updateHeader();
}

int BillingEventHandler::balanceGeneration() { return s_balanceGeneration; }

bool BillingEventHandler::balancesOwed() {
    return engine::UserDefault::getInstance()->getBoolForKey(kBalancesOwedKey, false);
}

void BillingEventHandler::setBalancesOwed(bool owed) {
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    if (settings->getBoolForKey(kBalancesOwedKey, false) == owed) return;
    settings->setBoolForKey(kBalancesOwedKey, owed);
    settings->flush();
}

BillingEventHandler::~BillingEventHandler() {
    engine::NotificationCenter::getInstance()->removeObserver(this, GameApp::kStartupLoadingEndedNotification);
    engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
    for (Registration* r : m_registrations) r->release();
    m_registrations.clear();
    m_shop->release();
    PointMagicStone::destroyInstance();
}

void BillingEventHandler::setBillingLestener(engine::Object* target, SEL_BillingListener operation) {
    m_target = target;
    m_operation = operation;
}

void BillingEventHandler::forgetListener(const engine::Object* target) {
    if (!target || m_target == target) setBillingLestener(nullptr, nullptr);
    for (Registration* r : m_registrations) {
        if (!target || r->target == target) {
            r->target = nullptr;
            r->operation = nullptr;
        }
    }
}

void BillingEventHandler::setBalance(int n) { m_stones->setPoint(n); }

void BillingEventHandler::report(int kind, int balance, int amountAdded) {
    engine::Object* target = m_target;
    SEL_BillingListener operation = m_operation;
    setBillingLestener(nullptr, nullptr);
    if (target && operation) (target->*operation)(kind, balance, amountAdded);
}

bool BillingEventHandler::isRegistering(const std::string& transactionId) const {
    for (const Registration* r : m_registrations)
        if (r->transactionId == transactionId) return true;
    return false;
}

BillingEventHandler::Registration* BillingEventHandler::startRegistration(const std::string& productId,
                                                                          const std::string& transactionId,
                                                                          const std::string& receipt,
                                                                          engine::Object* target,
                                                                          SEL_BillingListener operation, bool quiet) {
    // A registration the server must refuse would have it consumed unpaid-for: it stays with the store.
    const char* missing = productId.empty() ? "no product id" : transactionId.empty() ? "no transaction id"
                                                             : receipt.empty()       ? "no receipt"
                                                                                     : nullptr;
    if (missing) {
        store::StoreLog::logException("BillingEventHandler", std::string("purchase kept, not registered: ") + missing);
        if (target && operation) (target->*operation)(2, 0, 0);
        return nullptr;
    }
    auto* registration = new Registration(this, productId, transactionId, receipt, target, operation, quiet);
    m_registrations.push_back(registration);
    // Its turn comes when the one before it is over.
    if (m_registrations.size() > 1) return registration;
    if (!registration->send()) {
        finish(registration, kPending, 0, nullptr);
        return nullptr;
    }
    return registration;
}

void BillingEventHandler::sendNext() {
    if (m_registrations.empty()) return;
    Registration* next = m_registrations.front();
    if (next->sent) return;
    // Not handed over: it stays with the store, and the one after it goes (finish comes back here).
    if (!next->send()) finish(next, kPending, 0, nullptr);
}

void BillingEventHandler::onMarketPurchase(store::VirtualItem* item, engine::String* transactionId,
                                           engine::String* receipt) {
    logEvent("MarketPurchase");
    // The waiting listener goes with this purchase; the next purchase may set another.
    engine::Object* target = m_target;
    SEL_BillingListener operation = m_operation;
    setBillingLestener(nullptr, nullptr);
    const std::string tid = textOf(transactionId);
    // Already on its way (sent again at a start or a product list): that one answers.
    for (Registration* r : m_registrations) {
        if (r->transactionId != tid) continue;
        if (!r->target) {
            r->target = target;
            r->operation = operation;
        }
        return;
    }
    startRegistration(item ? item->getItemId() : std::string(), tid, textOf(receipt), target, operation, false);
}

int BillingEventHandler::registerPending(bool atStart, const std::vector<std::string>* only) {
    int sent = 0;
    engine::Array* owned = store::StoreInventory::getUnconsumedPurchases();
    for (engine::Object* o : *owned) {
        auto* purchase = static_cast<store::StorePurchase*>(o);
        if (isRegistering(purchase->getTransactionId())) continue;
        if (only && std::find(only->begin(), only->end(), purchase->getTransactionId()) == only->end()) continue;
        if (startRegistration(purchase->getItemId(), purchase->getTransactionId(), purchase->getReceipt(), nullptr,
                              nullptr, atStart))
            ++sent;
    }
    return sent;
}

void BillingEventHandler::consume(Registration* registration) {
    if (registration->consumed) return;
    registration->consumed = true;
    store::StoreError error;
    store::StoreInventory::consumePurchase(registration->transactionId, &error);
    // Still owned: the next registration of it is a repeat, which the server answers alike.
    if (error && error.code != store::StoreError::kNotOwned)
        store::StoreLog::logException("BillingEventHandler", "purchase kept: " + error.message);
}

void BillingEventHandler::finish(Registration* registration, Outcome outcome, int balance,
                                 engine::Dictionary* balances) {
    auto it = std::find(m_registrations.begin(), m_registrations.end(), registration);
    if (it == m_registrations.end()) return;
    m_registrations.erase(it);
    // Released once the answer's delivery has unwound: the delivery runs inside its controller.
    registration->autorelease();
    // Owed before the store lets it go: a stop in between still asks for them at the next start.
    if (outcome == kRegistered) setBalancesOwed(true);
    if (outcome == kRefused || outcome == kRegistered) consume(registration);

    User* user = User::getInstance();
    const int before = RowValue::intOf(user->getUserBase(), "magic_stone_num");
    int added = 0;
    if (outcome == kCredited) {
        added = balance - before;
        setBalance(balance);
        for (const auto& key : {std::make_pair("pay_stone", "pay_magic_stone_num"),
                                std::make_pair("free_stone", "free_magic_stone_num")}) {
            if (balances && RowValue::has(balances, key.first))
                user->setProperty(key.second, engine::String::create(RowValue::text(balances, key.first)));
        }
        user->save();
        setBalancesOwed(false);
        // Only now: a stop before this registers it again, and the repeat's answer has the stones.
        consume(registration);
        syncCache(balance);
        // A purchase registered again after a start or a product list has no screen of its own
        // to show it; a listener's screen does that itself, from the stones held before.
        if (!registration->target || !registration->operation) {
            if (Player* player = Player::get()) player->setParams();
            if (N_UI::BaseScene* host = N_UI::BaseScene::get()) host->updateHeader();
        }
    } else {
        // The store may have credited its cache already: take that back.
        syncCache(before);
    }
    User::destroyInstance();
    // Balances asked for before this are older than the server's now.
    if (outcome == kCredited || outcome == kRegistered) ++s_balanceGeneration;
    // Its outcome is on the device: the next may go.
    sendNext();
    engine::Object* target = registration->target;
    SEL_BillingListener operation = registration->operation;
    if (!target || !operation) return;
    if (outcome == kCredited)
        (target->*operation)(0, balance, added > 0 ? added : 0);
    else
        (target->*operation)(2, 0, 0);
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
