/*
 * Owns the store's event handler, starts the store with the assets and starts purchases. init
 * hooks the handler into the store's dispatcher; setupItems and setupPacks share setup, which
 * starts the store controller and then has the handler send unfinished purchases again. A purchase
 * begins in buyItem, and its outcome comes back through the handler, while an error known at once
 * goes straight to the caller as kind 2.
 */
#include "app/BillingManager.h"

#include "app/BillingAssets.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "services/AppConfig.h"
#include "store/StoreController.h"
#include "store/StoreEventDispatcher.h"
#include "store/StoreInfo.h"
#include "store/StoreInventory.h"
#include "store/StoreLog.h"
#include "store/StoreServiceManager.h"
#include "store/VirtualCurrencyPack.h"

const char* const BillingManager::kPublicKey =
    "MIIBIjANBgkqhkiG9w0BAQEFAAOCAQ8AMIIBCgKCAQEAs/2xFeCAWMVnPOAX3grrdAqMqwxF6AAeKhuN2gAsEoMbuwVm3KlZDrRe63hfG4bN1Bptn4MYdNVCv14K8rqEEEjd37ni6eo/EbpNrZwrtt+sIQ9CSycbiB5ydEiMRXhNxOCgZf2NaIaPfL4EuJM1VZO+UttMcOaU5gmtW21h5x8ee175dSkLvxGM1HyREqlruhbIaUCjWdXCRN9QDJNtWAHXkaRLr76pz3/3SKY8SLd/O9wuE8lnZ3thFri5FosoU3ntWdn5IAmHBfzv0Z94gDkcZbU3SAG/HQHsQ6DrnztubxRgNYWrZnQtahIAYd4DfMr1C6KsZbWKEoFmyD7KVwIDAQAB";

namespace {
BillingManager* s_instance = nullptr;
}

// Built on first use without a lock, so calls belong on one thread. After destroyInstance the next
// call builds a new manager, whose handler is not on the dispatcher until init has run.
BillingManager* BillingManager::getInstance() {
    if (!s_instance) s_instance = new BillingManager();
    return s_instance;
}

void BillingManager::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

BillingManager::BillingManager() : m_handler(new BillingEventHandler()) {}

BillingManager::~BillingManager() {
    // Off the dispatcher first: the release below gives up the reference the constructor got from
    // new.
    store::StoreEventDispatcher::removeEventHandler(m_handler);
    m_handler->release();
}

void BillingManager::init() {
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::String::create(AppConfig::instance().storeCustomSecret()), "customSecret");
    store::StoreServiceManager::setCommonParams(params);
    // Keeps a second init on the same manager from adding the handler twice.
    if (!store::StoreEventDispatcher::hasEventHandler(m_handler)) store::StoreEventDispatcher::addEventHandler(m_handler);
    // Purchases charged before and never registered (the app stopped, the answer never came).
    m_handler->registerPendingAfterStart();
}

void BillingManager::setupItems(BillingAssets* assets, int balance) { setup(assets, &balance); }

void BillingManager::setupPacks(BillingAssets* assets) { setup(assets, nullptr); }

void BillingManager::setup(BillingAssets* assets, const int* balance) {
    m_handler->setBillingLestener(nullptr, nullptr);
    engine::Dictionary* settings = engine::Dictionary::create();
    settings->setObject(engine::String::create(kPublicKey), "androidPublicKey");
    store::StoreController::initialize(assets, settings);
    if (balance) {
        // The server's balance is the truth: the stones follow it, and a store cache that holds
        // stones is brought to the same number.
        m_handler->setBalance(*balance);
        engine::Array* currencies = store::StoreInfo::getVirtualCurrencies();
        for (unsigned int i = 0; i < currencies->count(); ++i) {
            auto* currency = dynamic_cast<store::VirtualItem*>(currencies->objectAtIndex(i));
            if (!currency) continue;
            store::StoreError error;
            const int stored = store::StoreInventory::getItemBalance(currency->getItemId(), &error);
            // giveItem gets the difference, not the new total: 30 stored against a balance of 50
            // passes 20. A cache of 0, or one that could not be read, is left alone.
            if (!error && stored > 0 && stored != *balance)
                store::StoreInventory::giveItem(currency->getItemId(), *balance - stored, &error);
        }
    }
    // The shop is open: what the store still holds goes to the server again.
    m_handler->registerPending();
}

void BillingManager::buyItem(int index, engine::Object* target, SEL_BillingListener operation) {
    m_handler->setBillingLestener(nullptr, nullptr);
    engine::Array* packs = store::StoreInfo::getCurrencyPacks();
    // The cast turns a negative index into a huge one, so one test covers both ends: with 5 packs,
    // -1 and 5 both return here, the earlier listener already cleared.
    if (static_cast<unsigned int>(index) >= packs->count()) return;
    auto* pack = dynamic_cast<store::VirtualItem*>(packs->objectAtIndex(static_cast<unsigned int>(index)));
    if (!pack) return;
    store::StoreError error;
    store::StoreInventory::buyItem(pack->getItemId(), &error);
    if (error) {
        store::StoreLog::logException("ShopStoneItem::onBuy", error.message);
        if (target && operation) (target->*operation)(2, 0, 0);
        return;
    }
    // Set only after the store took the order, so an immediate error is reported once, by the
    // direct call above.
    m_handler->setBillingLestener(target, operation);
}

// Finds the id's position in the pack list and hands over to the overload above; the first exact
// match wins.
void BillingManager::buyItem(const std::string& productId, engine::Object* target, SEL_BillingListener operation) {
    engine::Array* packs = store::StoreInfo::getCurrencyPacks();
    for (unsigned int i = 0; i < packs->count(); ++i) {
        auto* pack = dynamic_cast<store::VirtualItem*>(packs->objectAtIndex(i));
        if (pack && pack->getItemId() == productId) {
            buyItem(static_cast<int>(i), target, operation);
            return;
        }
    }
    m_handler->setBillingLestener(nullptr, nullptr);
    store::StoreLog::logException("ShopStoneItem::onBuy", "no pack " + productId);
    if (target && operation) (target->*operation)(2, 0, 0);
}

void BillingManager::finishBuy() { m_handler->forgetListener(nullptr); }
