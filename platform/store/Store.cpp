#include <algorithm>
#include <climits>
#include <memory>
#include <mutex>
#include <set>

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/FaultInjection.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/base/String.h"
#include "engine/device/FileUtils.h"
#include "engine/scene/Director.h"
#include "store/StoreAssets.h"
#include "store/StoreController.h"
#include "store/StoreEventDispatcher.h"
#include "store/StoreEventHandler.h"
#include "store/StoreInfo.h"
#include "store/StoreInventory.h"
#include "store/StoreLog.h"
#include "store/StoreMarket.h"
#include "store/StorePurchase.h"
#include "store/StoreServiceManager.h"
#include "store/StoreState.h"
#include "store/VirtualCategory.h"
#include "store/VirtualCurrency.h"
#include "store/VirtualCurrencyPack.h"

namespace store {

namespace {

std::mutex s_generationMutex;

unsigned long currentGeneration() {
    std::lock_guard<std::mutex> lock(s_generationMutex);
    return StoreState::get().generation;
}

void setArray(engine::Array*& slot, engine::Array* value) { engine::assignRetained(slot, value); }

engine::Array* copyOf(engine::Array* a) { return a ? engine::Array::createWithArray(a) : engine::Array::create(); }

// Posts an event about one item, which is kept alive until the event is gone.
void postItemEvent(const char* name, VirtualItem* item, std::function<void(StoreEventHandler*, VirtualItem*)> call) {
    if (item) item->retain();
    std::shared_ptr<VirtualItem> keep(item, [](VirtualItem* i) {
        if (i) i->release();
    });
    StoreEventDispatcher::post(name, [keep, call](StoreEventHandler* h) { call(h, keep.get()); });
}

}  // namespace

StoreState& StoreState::get() {
    static StoreState s_state;
    return s_state;
}

VirtualItem* StoreState::findItem(const std::string& itemId) const {
    for (engine::Array* a : {currencies, goods, packs, nonConsumables}) {
        if (!a) continue;
        for (engine::Object* o : *a) {
            auto* item = dynamic_cast<VirtualItem*>(o);
            if (item && item->getItemId() == itemId) return item;
        }
    }
    return nullptr;
}

VirtualItem* StoreState::findPackByProduct(const std::string& productId) const {
    if (!packs) return nullptr;
    for (engine::Object* o : *packs) {
        auto* pack = dynamic_cast<VirtualCurrencyPack*>(o);
        if (pack && pack->getPurchaseType() && pack->getPurchaseType()->getProductId() == productId) return pack;
    }
    return nullptr;
}

// --- event handlers and dispatch -------------------------------------------------------------------

StoreEventHandler::~StoreEventHandler() { StoreEventDispatcher::removeEventHandler(this); }

void StoreEventDispatcher::addEventHandler(StoreEventHandler* handler) {
    if (!handler || hasEventHandler(handler)) return;
    StoreState::get().handlers.push_back(handler);
}

void StoreEventDispatcher::removeEventHandler(StoreEventHandler* handler) {
    auto& hs = StoreState::get().handlers;
    hs.erase(std::remove(hs.begin(), hs.end(), handler), hs.end());
}

bool StoreEventDispatcher::hasEventHandler(StoreEventHandler* handler) {
    const auto& hs = StoreState::get().handlers;
    return std::find(hs.begin(), hs.end(), handler) != hs.end();
}

size_t StoreEventDispatcher::handlerCount() { return StoreState::get().handlers.size(); }

void StoreEventDispatcher::post(const char* name, std::function<void(StoreEventHandler*)> call) {
    const unsigned long generation = currentGeneration();
    // An event whose delivery fails reaches no handler (tests of what the app recovers from);
    // decided as it is posted, in the order of the store's own steps.
    const bool lost = engine::FaultInjection::shouldFail("store event");
    engine::Director::getInstance()->getScheduler()->performFunctionInMainThread([name, call, generation, lost] {
        StoreState& s = StoreState::get();
        if (lost || generation != currentGeneration()) return;
        s.events.push_back(name);
        const std::vector<StoreEventHandler*> handlers = s.handlers;
        for (StoreEventHandler* h : handlers)
            if (StoreEventDispatcher::hasEventHandler(h)) call(h);
    });
}

const std::vector<const char*>& StoreEventDispatcher::eventLog() { return StoreState::get().events; }

void StoreEventDispatcher::reset() {
    StoreState::get().handlers.clear();
    StoreState::get().events.clear();
}

// --- logs and parameters ---------------------------------------------------------------------------

void StoreLog::logDebug(const std::string& tag, const std::string& message) {
    StoreState::get().logLines.push_back("D " + tag + " " + message);
    engine::log("%s: %s", tag.c_str(), message.c_str());
}

void StoreLog::logException(const std::string& tag, const std::string& message) {
    StoreState::get().logLines.push_back("E " + tag + " " + message);
    engine::log("%s: error: %s", tag.c_str(), message.c_str());
}

const std::vector<std::string>& StoreLog::lines() { return StoreState::get().logLines; }
void StoreLog::clear() { StoreState::get().logLines.clear(); }

void StoreServiceManager::setCommonParams(engine::Dictionary* params) {
    engine::assignRetained(StoreState::get().commonParams, params);
}
engine::Dictionary* StoreServiceManager::getCommonParams() { return StoreState::get().commonParams; }
void StoreServiceManager::reset() { setCommonParams(nullptr); }

// --- the store controller and its information ------------------------------------------------------

namespace {

// The items of one kind that have an item id not seen before.
engine::Array* admitted(engine::Array* items, std::set<std::string>& seen, bool needsId) {
    engine::Array* out = engine::Array::create();
    if (!items) return out;
    for (engine::Object* o : *items) {
        if (!o) continue;
        if (needsId) {
            auto* item = dynamic_cast<VirtualItem*>(o);
            if (!item || item->getItemId().empty() || !seen.insert(item->getItemId()).second) {
                StoreLog::logException("StoreController", "item left out: missing or repeated item id");
                continue;
            }
        } else if (!dynamic_cast<VirtualCategory*>(o)) {
            continue;
        }
        out->addObject(o);
    }
    return out;
}

}  // namespace

bool StoreController::initialize(StoreAssets* assets, engine::Dictionary* settings) {
    if (!assets) {
        StoreLog::logException("StoreController", "no assets");
        return false;
    }
    StoreState& s = StoreState::get();
    std::set<std::string> seen;
    setArray(s.currencies, admitted(assets->getCurrencies(), seen, true));
    setArray(s.goods, admitted(assets->getGoods(), seen, true));
    setArray(s.packs, admitted(assets->getCurrencyPacks(), seen, true));
    setArray(s.categories, admitted(assets->getCategories(), seen, false));
    setArray(s.nonConsumables, admitted(assets->getNonConsumableItems(), seen, true));
    engine::assignRetained(s.settings, settings);
    s.version = assets->getVersion();
    // Balances of currencies that are gone are dropped; the others stay.
    for (auto it = s.balances.begin(); it != s.balances.end();) {
        auto* item = s.findItem(it->first);
        it = dynamic_cast<VirtualCurrency*>(item) ? std::next(it) : s.balances.erase(it);
    }
    s.initialized = true;
    StoreEventDispatcher::post("StoreControllerInitialized", [](StoreEventHandler* h) { h->onStoreControllerInitialized(); });
    return true;
}

bool StoreController::isInitialized() { return StoreState::get().initialized; }
engine::Dictionary* StoreController::getSettings() { return StoreState::get().settings; }
int StoreController::getAssetsVersion() { return StoreState::get().version; }

engine::Array* StoreInfo::getVirtualCurrencies() { return copyOf(StoreState::get().currencies); }
engine::Array* StoreInfo::getCurrencyPacks() { return copyOf(StoreState::get().packs); }
engine::Array* StoreInfo::getGoods() { return copyOf(StoreState::get().goods); }
engine::Array* StoreInfo::getCategories() { return copyOf(StoreState::get().categories); }
VirtualItem* StoreInfo::getItemByItemId(const std::string& itemId) { return StoreState::get().findItem(itemId); }
VirtualItem* StoreInfo::getPackByProductId(const std::string& productId) {
    return StoreState::get().findPackByProduct(productId);
}

// --- owned purchases -------------------------------------------------------------------------------

namespace {

const char* const kPurchasesFile = "store_purchases.plist";

// The owned purchases as the file holds them (dictionaries of texts); empty when there is none.
engine::Array* readOwned() {
    engine::Array* out = engine::Array::create();
    const std::string path = StoreMarket::storageFile();
    engine::FileUtils* files = engine::FileUtils::getInstance();
    if (!files->isFileExist(path)) return out;
    engine::Array* stored = files->createArrayWithContentsOfFile(path);
    if (!stored) {
        StoreLog::logException("StoreInventory", "the owned purchases cannot be read");
        return out;
    }
    for (engine::Object* o : *stored)
        if (auto* d = dynamic_cast<engine::Dictionary*>(o)) out->addObject(d);
    return out;
}

bool writeOwned(engine::Array* owned) {
    if (engine::FileUtils::getInstance()->writeToFile(owned, StoreMarket::storageFile())) return true;
    StoreLog::logException("StoreInventory", "the owned purchases cannot be written");
    return false;
}

std::string field(engine::Dictionary* d, const char* key) {
    auto* s = dynamic_cast<engine::String*>(d->objectForKey(key));
    return s ? s->str() : std::string();
}

}  // namespace

void StoreMarket::setStorageDirectory(const std::string& dir) {
    StoreState::get().storageDir = dir.empty() || dir.back() == '/' ? dir : dir + "/";
}

std::string StoreMarket::storageFile() {
    const std::string& dir = StoreState::get().storageDir;
    return (dir.empty() ? engine::FileUtils::getInstance()->getWritablePath() : dir) + kPurchasesFile;
}

engine::Array* StoreInventory::getUnconsumedPurchases() {
    engine::Array* out = engine::Array::create();
    for (engine::Object* o : *readOwned()) {
        auto* d = static_cast<engine::Dictionary*>(o);
        out->addObject(StorePurchase::create(field(d, "product_id"), field(d, "item_id"), field(d, "transaction_id"),
                                             field(d, "receipt")));
    }
    return out;
}

void StoreInventory::consumePurchase(const std::string& transactionId, StoreError* error) {
    if (error) *error = StoreError();
    engine::Array* owned = readOwned();
    for (unsigned int i = 0; i < owned->count(); ++i) {
        auto* d = static_cast<engine::Dictionary*>(owned->objectAtIndex(i));
        if (field(d, "transaction_id") != transactionId) continue;
        owned->removeObjectAtIndex(i);
        if (!writeOwned(owned) && error) {
            error->code = StoreError::kStorageFailed;
            error->message = "the consumption cannot be recorded";
        }
        return;
    }
    if (error) {
        error->code = StoreError::kNotOwned;
        error->message = "no owned purchase of that transaction";
    }
}

// --- inventory -------------------------------------------------------------------------------------

namespace {

void fail(StoreError* error, int code, const std::string& message) {
    if (!error) return;
    error->code = code;
    error->message = message;
}

void clearError(StoreError* error) {
    if (error) *error = StoreError();
}

VirtualCurrency* currencyFor(const std::string& itemId, StoreError* error) {
    StoreState& s = StoreState::get();
    if (!s.initialized) {
        fail(error, StoreError::kNotStarted, "store not started");
        return nullptr;
    }
    auto* currency = dynamic_cast<VirtualCurrency*>(s.findItem(itemId));
    if (!currency) fail(error, StoreError::kItemNotFound, "no currency " + itemId);
    return currency;
}

void credit(VirtualCurrency* currency, int amount) {
    int& balance = StoreState::get().balances[currency->getItemId()];
    // Held within int: a wild amount saturates rather than wrapping around.
    const long long sum = static_cast<long long>(balance) + amount;
    balance = static_cast<int>(std::max<long long>(INT_MIN, std::min<long long>(INT_MAX, sum)));
    const int now = balance;
    postItemEvent("CurrencyBalanceChanged", currency, [now, amount](StoreEventHandler* h, VirtualItem* item) {
        h->onCurrencyBalanceChanged(static_cast<VirtualCurrency*>(item), now, amount);
    });
}

}  // namespace

int StoreInventory::getItemBalance(const std::string& itemId, StoreError* error) {
    clearError(error);
    if (!currencyFor(itemId, error)) return 0;
    return StoreState::get().balances[itemId];
}

void StoreInventory::giveItem(const std::string& itemId, int amount, StoreError* error) {
    clearError(error);
    VirtualCurrency* currency = currencyFor(itemId, error);
    if (currency) credit(currency, amount);
}

void StoreInventory::buyItem(const std::string& itemId, StoreError* error) {
    clearError(error);
    StoreState& s = StoreState::get();
    if (!s.initialized) return fail(error, StoreError::kNotStarted, "store not started");
    VirtualItem* item = s.findItem(itemId);
    if (!item) return fail(error, StoreError::kItemNotFound, "no item " + itemId);
    auto* pack = dynamic_cast<VirtualCurrencyPack*>(item);
    if (!pack || !pack->getPurchaseType()) return fail(error, StoreError::kNotPurchasable, "cannot buy " + itemId);
    if (s.refuseNext) {
        s.refuseNext = false;
        return fail(error, StoreError::kMarketRefused, s.refuseMessage);
    }
    s.purchases.push_back(itemId);
    postItemEvent("MarketPurchaseStarted", pack, [](StoreEventHandler* h, VirtualItem* item) { h->onMarketPurchaseStarted(item); });
}

// --- the market's side ----------------------------------------------------------------------------

const std::vector<std::string>& StoreMarket::purchases() { return StoreState::get().purchases; }

void StoreMarket::refuseNextPurchase(const std::string& message) {
    StoreState::get().refuseNext = true;
    StoreState::get().refuseMessage = message;
}

bool StoreMarket::completePurchase(const std::string& productId, const char* transactionId, const char* receipt) {
    auto* pack = dynamic_cast<VirtualCurrencyPack*>(StoreState::get().findPackByProduct(productId));
    if (!pack) {
        StoreLog::logException("StoreMarket", "purchase of unknown product " + productId);
        return false;
    }
    const bool hasTransaction = transactionId != nullptr, hasReceipt = receipt != nullptr;
    const std::string tid = transactionId ? transactionId : "", rec = receipt ? receipt : "";
    // Owned before anything is said of it: a purchase the device cannot keep is not charged.
    engine::Array* owned = readOwned();
    engine::Dictionary* record = engine::Dictionary::create();
    record->setObject(engine::String::create(productId), "product_id");
    record->setObject(engine::String::create(pack->getItemId()), "item_id");
    record->setObject(engine::String::create(tid), "transaction_id");
    record->setObject(engine::String::create(rec), "receipt");
    owned->addObject(record);
    if (!writeOwned(owned)) {
        unexpectedError();
        return false;
    }
    postItemEvent("MarketPurchase", pack, [=](StoreEventHandler* h, VirtualItem* item) {
        h->onMarketPurchase(item, hasTransaction ? engine::String::create(tid) : nullptr,
                            hasReceipt ? engine::String::create(rec) : nullptr);
    });
    if (VirtualCurrency* currency = currencyFor(pack->getCurrencyItemId(), nullptr))
        credit(currency, pack->getCurrencyAmount());
    else
        StoreLog::logException("StoreMarket", "pack " + pack->getItemId() + " names no known currency");
    return true;
}

bool StoreMarket::cancelPurchase(const std::string& productId) {
    VirtualItem* pack = StoreState::get().findPackByProduct(productId);
    if (!pack) {
        StoreLog::logException("StoreMarket", "cancel of unknown product " + productId);
        return false;
    }
    postItemEvent("MarketPurchaseCancelled", pack, [](StoreEventHandler* h, VirtualItem* item) { h->onMarketPurchaseCancelled(item); });
    return true;
}

void StoreMarket::unexpectedError() {
    StoreEventDispatcher::post("UnexpectedErrorInStore", [](StoreEventHandler* h) { h->onUnexpectedErrorInStore(); });
}

bool StoreMarket::sendEvent(const std::string& name) {
    using Call = void (*)(StoreEventHandler*);
    static const std::map<std::string, std::pair<const char*, Call>> kEvents = {
        {"BillingNotSupported", {"BillingNotSupported", [](StoreEventHandler* h) { h->onBillingNotSupported(); }}},
        {"BillingSupported", {"BillingSupported", [](StoreEventHandler* h) { h->onBillingSupported(); }}},
        {"RestoreTransactionsStarted", {"RestoreTransactionsStarted", [](StoreEventHandler* h) { h->onRestoreTransactionsStarted(); }}},
        {"RestoreTransactions", {"RestoreTransactions", [](StoreEventHandler* h) { h->onRestoreTransactionsFinished(true); }}},
        {"MarketItemsRefreshStarted", {"MarketItemsRefreshStarted", [](StoreEventHandler* h) { h->onMarketItemsRefreshStarted(); }}},
        {"MarketItemsRefreshed", {"MarketItemsRefreshed", [](StoreEventHandler* h) { h->onMarketItemsRefreshed(); }}},
        {"IabServiceStarted", {"IabServiceStarted", [](StoreEventHandler* h) { h->onIabServiceStarted(); }}},
        {"IabServiceStopped", {"IabServiceStopped", [](StoreEventHandler* h) { h->onIabServiceStopped(); }}},
        {"UnexpectedErrorInStore", {"UnexpectedErrorInStore", [](StoreEventHandler* h) { h->onUnexpectedErrorInStore(); }}},
    };
    auto it = kEvents.find(name);
    if (it == kEvents.end()) return false;
    Call call = it->second.second;
    StoreEventDispatcher::post(it->second.first, [call](StoreEventHandler* h) { call(h); });
    return true;
}

void StoreMarket::reset() {
    StoreState& s = StoreState::get();
    {
        std::lock_guard<std::mutex> lock(s_generationMutex);
        ++s.generation;
    }
    StoreEventDispatcher::reset();
    StoreLog::clear();
    StoreServiceManager::reset();
    engine::assignRetained(s.settings, static_cast<engine::Dictionary*>(nullptr));
    for (engine::Array** a : {&s.currencies, &s.goods, &s.packs, &s.categories, &s.nonConsumables})
        setArray(*a, nullptr);
    s.initialized = false;
    s.version = 0;
    s.balances.clear();
    s.purchases.clear();
    s.refuseNext = false;
    s.refuseMessage.clear();
}

}  // namespace store
