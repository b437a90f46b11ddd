/*
 * Keeps the store's running state in one StoreState: the catalogue taken from StoreAssets, the
 * currency balances, the event handlers and the logs. The controller fills the catalogue, the
 * inventory and market functions look items up in it, and changes are announced through
 * StoreEventDispatcher::post(), which leaves delivery to the scheduler. Owned purchases live in a
 * plist file instead, which is read afresh for each use and rewritten whole.
 * StoreController::initialize() has to come before buying or balance calls can succeed. A
 * completed purchase is written to the file first, then announced and credited, and stays owned
 * until it is consumed.
 */
#include <dirent.h>
#include <fcntl.h>
#include <plist/plist.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

// Guards the generation number, which post() reads when an event is posted and again at delivery,
// and which StoreMarket::reset() raises.
std::mutex s_generationMutex;

unsigned long currentGeneration() {
    std::lock_guard<std::mutex> lock(s_generationMutex);
    return StoreState::get().generation;
}

void setArray(engine::Array*& slot, engine::Array* value) { engine::assignRetained(slot, value); }

// Callers get an array of their own, so adding to it or removing from it leaves the catalogue
// alone. A list that was never set comes back as an empty array rather than null.
engine::Array* copyOf(engine::Array* a) { return a ? engine::Array::createWithArray(a) : engine::Array::create(); }

// Posts an event about one item, which is kept alive until the event is gone.
void postItemEvent(const char* name, VirtualItem* item, std::function<void(StoreEventHandler*, VirtualItem*)> call) {
    // This reference is given back by the deleter once the last copy of the callback is destroyed,
    // which also covers events that are dropped without reaching a handler. The deleter runs for a
    // null item too, hence its own check.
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
    // Categories are not searched, as they are admitted without an item id. The lists searched
    // here share one set of ids when they are filled, so an id can't match in two of them.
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
        // Packs without a purchase type have no product id to compare and are passed over. If two
        // packs share a product id, the first in the list is returned.
        if (pack && pack->getPurchaseType() && pack->getPurchaseType()->getProductId() == productId) return pack;
    }
    return nullptr;
}

// --- event handlers and dispatch -------------------------------------------------------------------

StoreEventHandler::~StoreEventHandler() { StoreEventDispatcher::removeEventHandler(this); }

void StoreEventDispatcher::addEventHandler(StoreEventHandler* handler) {
    // A handler is registered once at most; a second entry would make it receive each event twice.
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

// The name is kept as a bare pointer, both in the queued function and in the event log, so it must
// outlive them. String literals do.
void StoreEventDispatcher::post(const char* name, std::function<void(StoreEventHandler*)> call) {
    const unsigned long generation = currentGeneration();
    // An event whose delivery fails reaches no handler (tests of what the app recovers from);
    // decided as it is posted, in the order of the store's own steps.
    const bool lost = engine::FaultInjection::shouldFail("store event");
    engine::Director::getInstance()->getScheduler()->performFunctionInMainThread([name, call, generation, lost] {
        StoreState& s = StoreState::get();
        // The generation was noted when the event was posted. A StoreMarket::reset() in between
        // raises the number, so an event from before the reset reaches neither the log nor a
        // handler registered since.
        if (lost || generation != currentGeneration()) return;
        s.events.push_back(name);
        // A handler may add or remove handlers while it is called, which would upset a loop over
        // the live list. The loop therefore walks a copy and checks each handler again, so one
        // removed or destroyed by an earlier call is skipped; one added meanwhile waits for the
        // next event.
        const std::vector<StoreEventHandler*> handlers = s.handlers;
        for (StoreEventHandler* h : handlers)
            if (StoreEventDispatcher::hasEventHandler(h)) call(h);
    });
}

const std::vector<const char*>& StoreEventDispatcher::eventLog() { return StoreState::get().events; }

// Forgets the handlers and the log but leaves queued events alone; dropping those takes the new
// generation from StoreMarket::reset().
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
    // The set of seen ids is passed from list to list, so ids are unique across kinds and the
    // first list wins: if "gold" is both a currency and a good, the good is left out. Categories
    // carry no id and are checked for their type alone.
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
    // The order of these calls decides who keeps a repeated id: currencies, then goods, packs and
    // non-consumables. Calling initialize() again replaces the whole catalogue.
    setArray(s.currencies, admitted(assets->getCurrencies(), seen, true));
    setArray(s.goods, admitted(assets->getGoods(), seen, true));
    setArray(s.packs, admitted(assets->getCurrencyPacks(), seen, true));
    setArray(s.categories, admitted(assets->getCategories(), seen, false));
    setArray(s.nonConsumables, admitted(assets->getNonConsumableItems(), seen, true));
    engine::assignRetained(s.settings, settings);
    s.version = assets->getVersion();
    // Balances of currencies that are gone are dropped; the others stay.
    for (auto it = s.balances.begin(); it != s.balances.end();) {
        // The id must still belong to a currency. If "gold" has become a good, the item is found
        // but the cast gives null, and its balance is dropped. Using the iterator that erase()
        // returns keeps the loop valid.
        auto* item = s.findItem(it->first);
        it = dynamic_cast<VirtualCurrency*>(item) ? std::next(it) : s.balances.erase(it);
    }
    s.initialized = true;
    // Posted after all the state is in place, so a handler that asks the store about items or
    // balances finds the new catalogue.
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
// Must not begin with ".tmp-", or removeTemporaries() would delete the files that were set aside
// to be kept.
const char* const kAsideSuffix = ".unreadable-";

// A whole record has all four keys, each holding a text; an empty text is enough. Code that reads
// records casts them without a check and relies on this test and on recordOfNode().
bool isRecord(engine::Object* o) {
    auto* d = dynamic_cast<engine::Dictionary*>(o);
    if (!d) return false;
    for (const char* key : {"product_id", "item_id", "transaction_id", "receipt"})
        if (!dynamic_cast<engine::String*>(d->objectForKey(key))) return false;
    return true;
}

// One record from a plist dictionary node; null when it is not a whole record.
engine::Dictionary* recordOfNode(plist_t node) {
    if (!node || plist_get_node_type(node) != PLIST_DICT) return nullptr;
    engine::Dictionary* record = engine::Dictionary::create();
    for (const char* key : {"product_id", "item_id", "transaction_id", "receipt"}) {
        plist_t item = plist_dict_get_item(node, key);
        // The item still belongs to the node and is not freed here, whereas the text fetched from
        // it below is a copy that is.
        if (!item || plist_get_node_type(item) != PLIST_STRING) return nullptr;
        char* text = nullptr;
        plist_get_string_val(item, &text);
        if (!text) return nullptr;
        record->setObject(engine::String::create(text), key);
        free(text);
    }
    return record;
}

// The whole records that can still be read in a damaged file: each "<dict>...</dict>" of it on
// its own.
engine::Array* recoverRecords(const std::string& bytes) {
    engine::Array* out = engine::Array::create();
    static const std::string kOpen = "<dict>", kClose = "</dict>";
    // The search goes on just after the last opening tag, not after the closing one. In
    // "<dict>cut<dict>whole</dict>" the piece from the first tag is malformed, but the next round
    // starts at the second tag and still recovers the whole record.
    for (size_t at = bytes.find(kOpen); at != std::string::npos; at = bytes.find(kOpen, at + 1)) {
        const size_t end = bytes.find(kClose, at);
        if (end == std::string::npos) break;
        // Each piece is wrapped as a document of its own, so damage in one record doesn't stop the
        // others from being parsed.
        const std::string doc = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">" +
                                bytes.substr(at, end + kClose.size() - at) + "</plist>";
        plist_t root = nullptr;
        plist_from_xml(doc.data(), static_cast<uint32_t>(doc.size()), &root);
        // A piece that fails to parse leaves the root null, which recordOfNode() answers with
        // null, so nothing is added for it.
        if (engine::Dictionary* record = recordOfNode(root)) out->addObject(record);
        if (root) plist_free(root);
    }
    return out;
}

std::string directoryOf(const std::string& path) {
    // The slash is kept, so "/data/a.plist" gives "/data/"; a bare file name gives the current
    // directory.
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
}

// What a killed write left beside the file (it may hold receipts): never a record.
void removeTemporaries(const std::string& path) {
    const std::string dir = directoryOf(path);
    // Without a slash, rfind() gives npos and adding 1 wraps to 0, so the whole path serves as the
    // file name.
    const std::string prefix = path.substr(path.rfind('/') + 1) + ".tmp-";
    DIR* d = opendir(dir.c_str());
    if (!d) return;
    int removed = 0;
    while (dirent* e = readdir(d)) {
        if (std::strncmp(e->d_name, prefix.c_str(), prefix.size()) != 0) continue;
        if (unlinkat(dirfd(d), e->d_name, 0) == 0) ++removed;
    }
    closedir(d);
    if (removed > 0)
        StoreLog::logDebug("StoreInventory", std::to_string(removed) + " unfinished write(s) of the owned purchases removed");
}

// Moves what stands at path to a name of its own that says it could not be read; the name, or
// "" when it could not be moved.
std::string moveAside(const std::string& path) {
    // Renaming onto an existing file would replace it, so names already taken are skipped: with
    // ".unreadable-1" present, the file becomes ".unreadable-2". When all 999 names are taken, the
    // result is empty, as for a failed rename.
    for (int n = 1; n < 1000; ++n) {
        const std::string aside = path + kAsideSuffix + std::to_string(n);
        struct stat st {};
        if (lstat(aside.c_str(), &st) == 0) continue;
        if (engine::FaultInjection::shouldFail("file rename") || rename(path.c_str(), aside.c_str()) != 0) return "";
        return aside;
    }
    return "";
}

struct Owned {
    // Set to an array on every path through readOwned(), so callers use it without a null check.
    engine::Array* records;
    bool writable;  // false: a record that could not be read is still in the file's place
};

// The owned purchases as the file holds them. A file that does not read whole is moved aside
// (never written over); what can still be read of it comes back and is written anew.
Owned readOwned() {
    StoreState& s = StoreState::get();
    const std::string path = StoreMarket::storageFile();
    // The clean-up scans the directory, so it runs when the path differs from the last one opened
    // and not on each read. StoreMarket::reset() clears the remembered path, which brings on
    // another clean-up.
    if (s.openedFile != path) {
        removeTemporaries(path);
        s.openedFile = path;
    }
    Owned owned{engine::Array::create(), true};
    struct stat st {};
    // A missing file simply means that nothing is owned. Other failures must not be taken for
    // that, or the next write could replace purchases that exist; they go on below as a file that
    // can't be read.
    if (lstat(path.c_str(), &st) != 0 && errno == ENOENT) return owned;

    std::string bytes;
    bool read = false;
    // The check above doesn't follow links, so a link or a directory in the file's place isn't
    // opened and counts as unreadable.
    if (S_ISREG(st.st_mode)) {
        if (FILE* f = std::fopen(path.c_str(), "rb")) {
            char buf[65536];
            size_t n;
            while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.append(buf, n);
            read = !std::ferror(f);
            std::fclose(f);
        }
    }
    // An empty file is treated as damaged too, since writing no purchases still produces a plist
    // with content.
    if (read && !bytes.empty()) {
        if (engine::Array* stored = engine::FileUtils::getInstance()->createArrayWithContentsOfFile(path)) {
            bool whole = true;
            // One bad record is enough to send the whole file down the recovery path, where the
            // good ones are picked out and the original is kept aside.
            for (engine::Object* o : *stored) whole = whole && isRecord(o);
            if (whole) {
                owned.records = stored;
                return owned;
            }
        }
    }
    engine::Array* recovered = read ? recoverRecords(bytes) : engine::Array::create();
    const std::string aside = moveAside(path);
    if (aside.empty()) {
        StoreLog::logException("StoreInventory", "the owned purchases cannot be read and cannot be moved aside: " +
                                                     std::string(std::strerror(errno)));
        owned.records = recovered;
        // The damaged file is still in place, so what was recovered may be read but writeOwned()
        // refuses to save. Otherwise the next purchase would overwrite records that might still be
        // rescued.
        owned.writable = false;
        return owned;
    }
    StoreLog::logException("StoreInventory", "the owned purchases cannot be read: moved to " +
                                                 aside.substr(aside.rfind('/') + 1) + ", " +
                                                 std::to_string(recovered->count()) + " recovered");
    owned.records = recovered;
    // Comes after the move, so the original bytes are already kept under another name. With
    // nothing recovered, no file is written, and the next read finds none and starts empty.
    if (recovered->count() > 0 && !engine::FileUtils::getInstance()->writeToFile(recovered, path))
        StoreLog::logException("StoreInventory", "the recovered purchases cannot be written");
    return owned;
}

// Replaces the file with the full list, so callers must pass what readOwned() returned with their
// change applied, not just the new record.
bool writeOwned(const Owned& owned) {
    if (!owned.writable) {
        StoreLog::logException("StoreInventory", "the owned purchases are not written over a file that cannot be read");
        return false;
    }
    if (engine::FileUtils::getInstance()->writeToFile(owned.records, StoreMarket::storageFile())) return true;
    StoreLog::logException("StoreInventory", "the owned purchases cannot be written");
    return false;
}

std::string field(engine::Dictionary* d, const char* key) {
    auto* s = dynamic_cast<engine::String*>(d->objectForKey(key));
    return s ? s->str() : std::string();
}

}  // namespace

void StoreMarket::setStorageDirectory(const std::string& dir) {
    // Stored with a closing slash, so that storageFile() can append the file name directly. An
    // empty directory stays empty and selects the engine's writable path.
    StoreState::get().storageDir = dir.empty() || dir.back() == '/' ? dir : dir + "/";
}

std::string StoreMarket::storageFile() {
    const std::string& dir = StoreState::get().storageDir;
    return (dir.empty() ? engine::FileUtils::getInstance()->getWritablePath() : dir) + kPurchasesFile;
}

engine::Array* StoreInventory::getUnconsumedPurchases() {
    engine::Array* out = engine::Array::create();
    for (engine::Object* o : *readOwned().records) {
        // The cast is unchecked because readOwned() returns nothing but dictionaries that passed
        // as whole records.
        auto* d = static_cast<engine::Dictionary*>(o);
        out->addObject(StorePurchase::create(field(d, "product_id"), field(d, "item_id"), field(d, "transaction_id"),
                                             field(d, "receipt")));
    }
    return out;
}

void StoreInventory::consumePurchase(const std::string& transactionId, StoreError* error) {
    if (error) *error = StoreError();
    Owned owned = readOwned();
    // An empty id never enters the loop and is reported as not owned, even if a record in the file
    // holds an empty transaction id.
    for (unsigned int i = 0; !transactionId.empty() && i < owned.records->count(); ++i) {
        auto* d = static_cast<engine::Dictionary*>(owned.records->objectAtIndex(i));
        if (field(d, "transaction_id") != transactionId) continue;
        owned.records->removeObjectAtIndex(i);
        // The record was removed from the array read for this call; it takes a successful write to
        // make that last. Consuming doesn't touch the balance, which was credited when the
        // purchase completed.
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

// Returns nothing, so that callers can leave with "return fail(...)", and accepts a null error
// from callers that don't want the reason.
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
    // An id that belongs to a good or a pack fails the cast and is reported as not found, just
    // like an unknown one.
    auto* currency = dynamic_cast<VirtualCurrency*>(s.findItem(itemId));
    if (!currency) fail(error, StoreError::kItemNotFound, "no currency " + itemId);
    return currency;
}

void credit(VirtualCurrency* currency, int amount) {
    // A currency without a balance yet gets an entry starting at 0 here.
    int& balance = StoreState::get().balances[currency->getItemId()];
    // Held within int: a wild amount saturates rather than wrapping around.
    const long long sum = static_cast<long long>(balance) + amount;
    // The sum is taken in a wider type first: 2147483640 plus 100 is 2147483740, which is then
    // held at 2147483647.
    balance = static_cast<int>(std::max<long long>(INT_MIN, std::min<long long>(INT_MAX, sum)));
    const int now = balance;
    // The balance is captured as it stands now, so two credits in a row give two events with their
    // own balances instead of both showing the last one.
    postItemEvent("CurrencyBalanceChanged", currency, [now, amount](StoreEventHandler* h, VirtualItem* item) {
        h->onCurrencyBalanceChanged(static_cast<VirtualCurrency*>(item), now, amount);
    });
}

}  // namespace

int StoreInventory::getItemBalance(const std::string& itemId, StoreError* error) {
    clearError(error);
    // Zero is also a valid balance, so a caller that must tell it from a failure has to pass an
    // error and look at its code.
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
    // Checked last, so a request for an unknown or unsellable item doesn't use up the refusal; it
    // waits for the next one that would have gone through.
    if (s.refuseNext) {
        s.refuseNext = false;
        return fail(error, StoreError::kMarketRefused, s.refuseMessage);
    }
    // Notes and announces the request without charging or crediting anything. That happens in
    // completePurchase(), called with the pack's product id.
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
    // The file stores an empty text for a missing receipt, because a record without that key would
    // not count as whole. This flag lets the event still pass null, so handlers can tell a missing
    // receipt from an empty one.
    const bool hasReceipt = receipt != nullptr;
    const std::string tid = transactionId ? transactionId : "", rec = receipt ? receipt : "";
    // A purchase without a transaction id could never be registered nor told from another.
    if (tid.empty()) {
        StoreLog::logException("StoreMarket", "purchase of " + productId + " without a transaction id not charged");
        unexpectedError();
        return false;
    }
    // Owned before anything is said of it: a purchase the device cannot keep is not charged.
    Owned owned = readOwned();
    engine::Dictionary* record = engine::Dictionary::create();
    // These keys must match the ones isRecord() asks for, or the next read would treat the file as
    // damaged and the record would not be recovered.
    record->setObject(engine::String::create(productId), "product_id");
    record->setObject(engine::String::create(pack->getItemId()), "item_id");
    record->setObject(engine::String::create(tid), "transaction_id");
    record->setObject(engine::String::create(rec), "receipt");
    owned.records->addObject(record);
    // Nothing has been announced or credited at this point, so a failed write can end the purchase
    // with no balance to take back.
    if (!writeOwned(owned)) {
        unexpectedError();
        return false;
    }
    // The texts are captured by value because the event may be delivered after this call has
    // returned. It is posted ahead of the balance change that credit() announces.
    postItemEvent("MarketPurchase", pack, [=](StoreEventHandler* h, VirtualItem* item) {
        h->onMarketPurchase(item, engine::String::create(tid),
                            hasReceipt ? engine::String::create(rec) : nullptr);
    });
    // A pack whose currency is unknown still counts as completed: the purchase is already on file
    // and announced, so the problem is logged and the result stays true.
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
    // Cancelling just informs the handlers; balances, owned purchases and the list of requests are
    // left as they are.
    postItemEvent("MarketPurchaseCancelled", pack, [](StoreEventHandler* h, VirtualItem* item) { h->onMarketPurchaseCancelled(item); });
    return true;
}

void StoreMarket::unexpectedError() {
    StoreEventDispatcher::post("UnexpectedErrorInStore", [](StoreEventHandler* h) { h->onUnexpectedErrorInStore(); });
}

bool StoreMarket::sendEvent(const std::string& name) {
    using Call = void (*)(StoreEventHandler*);
    // Holds events that need no item or text from the caller. A name outside the table, such as
    // "MarketPurchase", posts nothing and gives false. The lambdas capture nothing, which lets
    // them be stored as plain function pointers.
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
        // Raised so that events still queued from before the reset are dropped when their turn
        // comes. Handlers are forgotten as well and have to register again.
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
    // Forces a fresh clean-up on the next read. The storage directory and the purchases file are
    // not touched, so what was owned before the reset is still owned after it.
    s.openedFile.clear();
}

}  // namespace store
