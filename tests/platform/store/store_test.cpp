/*
 * Runs the store from start to purchase, restart and consume, and checks three records of it: the
 * events a handler hears, the balances, and the owned purchases kept in a file. The store classes
 * hold static state, so each test points StoreMarket at its own temporary folder and resets it.
 * Events are queued and reach handlers on a later frame, so a test calls frames(1) before it reads
 * the handler's log. Resetting StoreMarket without changing the folder acts as an app restart:
 * memory goes and the file stays. Later tests damage that file or make single file steps fail.
 */
#include <gtest/gtest.h>
#include <dirent.h>
#include <dlfcn.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/base/FaultInjection.h"
#include "platform/engine/scene/SceneFixture.h"
#include "support/TestSupport.h"
#include "store/PurchaseWithMarket.h"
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
#include "store/VirtualCategory.h"
#include "store/VirtualCurrency.h"
#include "store/VirtualCurrencyPack.h"

using namespace store;

// The file calls of this program, seen on their way to the C library: a rename, then an fsync of
// a folder, in order.
namespace {
std::vector<std::string> g_fileCalls;
// The two wrappers below note calls only while this is true, so the list holds just the calls made
// in the stretch a test is watching.
bool g_noting = false;
std::string pathOfFd(int fd) {
    char link[64], target[4096];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    // readlink writes no terminating zero, so the string is built from the returned length. An
    // error gives an empty path.
    const ssize_t n = readlink(link, target, sizeof target - 1);
    return n > 0 ? std::string(target, static_cast<size_t>(n)) : std::string();
}
}  // namespace

// Defined in the program itself, this takes the place of the C library's fsync for callers that
// link to it. RTLD_NEXT finds the library's own, since calling fsync by name here would recurse.
// The lookup is done once and kept.
extern "C" int fsync(int fd) {
    static auto real = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
    struct stat st {};
    // Syncs of plain files pass through without a note. A folder is what matters here, since
    // syncing it is what makes a rename inside it last.
    if (g_noting && fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) g_fileCalls.push_back("fsync folder " + pathOfFd(fd));
    return real(fd);
}

extern "C" int rename(const char* from, const char* to) {
    static auto real = reinterpret_cast<int (*)(const char*, const char*)>(dlsym(RTLD_NEXT, "rename"));
    const int result = real(from, to);
    // Noted after the call and only on success, so an entry means that the file really stands at
    // its new name.
    if (g_noting && result == 0) g_fileCalls.push_back(std::string("rename to ") + to);
    return result;
}

namespace {

// One currency and two packs, the way the game describes its stones.
class Assets : public StoreAssets {
public:
    // Pack i gives i * 10 stones at a price of 1.5 * i, so pack2 gives 20 for 3.0. The pack's item
    // id also serves as its product id. The result is autoreleased, so a caller that wants to keep
    // it must retain it.
    static Assets* create(int packs = 2) {
        auto* a = new Assets();
        a->m_currencies->addObject(VirtualCurrency::create("Stones", "stones", "magic_stone"));
        for (int i = 1; i <= packs; ++i) {
            const std::string id = "pack" + std::to_string(i);
            a->m_packs->addObject(VirtualCurrencyPack::create(std::to_string(i * 10) + " Stones", "title", id, i * 10,
                                                              "magic_stone", PurchaseWithMarket::create(id, 1.5 * i)));
        }
        a->m_categories->addObject(VirtualCategory::create("Stones", {"magic_stone"}));
        a->autorelease();
        return a;
    }
    ~Assets() override {
        // The arrays were made with new, so this object holds the first reference to each and
        // gives it up here.
        for (engine::Array* x : {m_currencies, m_packs, m_categories}) x->release();
    }
    int getVersion() override { return 2; }
    engine::Array* getCurrencies() override { return m_currencies; }
    engine::Array* getGoods() override { return nullptr; }
    engine::Array* getCurrencyPacks() override { return m_packs; }
    engine::Array* getCategories() override { return m_categories; }
    engine::Array* getNonConsumableItems() override { return nullptr; }
    engine::Array* m_currencies = new engine::Array();
    engine::Array* m_packs = new engine::Array();
    engine::Array* m_categories = new engine::Array();
};

// Turns each event into one line of text, so a test can compare events, their order and their
// values in a single check.
class Handler : public StoreEventHandler {
public:
    void onCurrencyBalanceChanged(VirtualCurrency* c, int balance, int added) override {
        log.push_back("balance " + c->getItemId() + " " + std::to_string(balance) + " " + std::to_string(added));
    }
    void onMarketPurchase(VirtualItem* item, engine::String* tid, engine::String* receipt) override {
        // A null id or receipt is written as (null), which keeps it apart from an empty string.
        log.push_back("purchase " + item->getItemId() + " " + (tid ? tid->getCString() : "(null)") + " " +
                      (receipt ? receipt->getCString() : "(null)"));
    }
    void onMarketPurchaseStarted(VirtualItem* item) override { log.push_back("started " + item->getItemId()); }
    void onMarketPurchaseCancelled(VirtualItem* item) override { log.push_back("cancelled " + item->getItemId()); }
    void onUnexpectedErrorInStore() override { log.push_back("error"); }
    void onStoreControllerInitialized() override { log.push_back("initialized"); }
    void onBillingSupported() override { log.push_back("supported"); }
    std::vector<std::string> log;
};

class StoreTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        StoreMarket::setStorageDirectory(device.path());
        StoreMarket::reset();
        StoreEventDispatcher::addEventHandler(&handler);
    }
    void TearDown() override {
        // Comes first, so that a fault left armed by a test that stopped early cannot fire during
        // the cleanup.
        engine::FaultInjection::disarm();
        StoreMarket::reset();
        StoreMarket::setStorageDirectory("");
        SceneFixture::TearDown();
    }
    // Gives one line per owned purchase: product id, transaction id and receipt. A purchase
    // charged with a null receipt reads back with an empty one, so its line ends in a space.
    static std::vector<std::string> owned() {
        std::vector<std::string> out;
        for (engine::Object* o : *StoreInventory::getUnconsumedPurchases()) {
            auto* p = static_cast<StorePurchase*>(o);
            out.push_back(p->getProductId() + " " + p->getTransactionId() + " " + p->getReceipt());
        }
        return out;
    }
    testsupport::TempDir device;
    void start(int packs = 2) {
        engine::Dictionary* settings = engine::Dictionary::create();
        settings->setObject(engine::String::create("KEY"), "androidPublicKey");
        // A failed ASSERT in a helper returns from the helper only. The test that called start
        // would go on with a store that is not running.
        ASSERT_TRUE(StoreController::initialize(Assets::create(packs), settings));
        // Lets the initialized event arrive and then drops it, so tests see only the events they
        // cause themselves.
        frames(1);
        handler.log.clear();
    }
    Handler handler;
};

TEST_F(StoreTest, StartingDescribesTheStoreAndTellsTheHandlersOnTheNextFrame) {
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::String::create("secret"), "customSecret");
    StoreServiceManager::setCommonParams(params);
    EXPECT_EQ(params, StoreServiceManager::getCommonParams());
    EXPECT_FALSE(StoreController::initialize(nullptr, nullptr));
    // After a refused start the list is empty, not null, so a caller can count it without a check.
    EXPECT_TRUE(StoreInfo::getCurrencyPacks()->count() == 0);
    ASSERT_TRUE(StoreController::initialize(Assets::create(), nullptr));
    // The event waits for the next frame, so a handler is not called from inside initialize.
    EXPECT_TRUE(handler.log.empty());
    frames(1);
    EXPECT_EQ(std::vector<std::string>{"initialized"}, handler.log);
    EXPECT_EQ(2, StoreController::getAssetsVersion());
    engine::Array* packs = StoreInfo::getCurrencyPacks();
    ASSERT_EQ(2u, packs->count());
    auto* second = static_cast<VirtualCurrencyPack*>(packs->objectAtIndex(1));
    EXPECT_EQ("pack2", second->getItemId());
    EXPECT_EQ(20, second->getCurrencyAmount());
    EXPECT_DOUBLE_EQ(3.0, second->getPurchaseType()->getPrice());
    EXPECT_EQ(1u, StoreInfo::getVirtualCurrencies()->count());
    // The same object is found by product id and by position, not a copy of it.
    EXPECT_EQ(second, StoreInfo::getPackByProductId("pack2"));
}

TEST_F(StoreTest, GivingMayTakeAwayAndEachChangeIsAnEvent) {
    start();
    StoreError error;
    EXPECT_EQ(0, StoreInventory::getItemBalance("magic_stone", &error));
    EXPECT_FALSE(error);
    StoreInventory::giveItem("magic_stone", 150, &error);
    StoreInventory::giveItem("magic_stone", -30, &error);
    EXPECT_EQ(120, StoreInventory::getItemBalance("magic_stone", nullptr));
    frames(1);
    // Each event carries the new balance first and then the change: 150 after +150, then 120 after
    // -30.
    EXPECT_EQ((std::vector<std::string>{"balance magic_stone 150 150", "balance magic_stone 120 -30"}), handler.log);
    // With 120 already there the sum would overflow an int. The balance stops at INT_MAX instead
    // of wrapping to a negative number.
    StoreInventory::giveItem("magic_stone", INT_MAX, nullptr);
    EXPECT_EQ(INT_MAX, StoreInventory::getItemBalance("magic_stone", nullptr));
}

TEST_F(StoreTest, UnknownItemsAreErrorsNeverNewItems) {
    StoreError error;
    // Before a start even an id that will be sold later gives kNotStarted, so that check comes
    // ahead of the item lookup.
    StoreInventory::buyItem("pack1", &error);
    EXPECT_EQ(StoreError::kNotStarted, error.code);
    start();
    StoreInventory::giveItem("gold", 5, &error);
    EXPECT_EQ(StoreError::kItemNotFound, error.code);
    EXPECT_EQ(0, StoreInventory::getItemBalance("gold", &error));
    StoreInventory::buyItem("nothing", &error);
    EXPECT_EQ(StoreError::kItemNotFound, error.code);
    StoreInventory::buyItem("magic_stone", &error);  // a currency is not sold by itself
    EXPECT_EQ(StoreError::kNotPurchasable, error.code);
    EXPECT_EQ(nullptr, StoreInfo::getItemByItemId("gold"));
    frames(1);
    // Calls that fail with an error queue no event and leave no purchase in the market.
    EXPECT_TRUE(handler.log.empty());
    EXPECT_TRUE(StoreMarket::purchases().empty());
}

TEST_F(StoreTest, APurchaseThroughTheMarket) {
    start();
    StoreError error;
    StoreInventory::buyItem("pack2", &error);
    EXPECT_FALSE(error);
    EXPECT_EQ(std::vector<std::string>{"pack2"}, StoreMarket::purchases());
    // Completing is a separate step from buying. It brings the purchase event and then the 20
    // stones of pack2, in that order.
    EXPECT_TRUE(StoreMarket::completePurchase("pack2", "T-1", nullptr));
    frames(1);
    EXPECT_EQ((std::vector<std::string>{"started pack2", "purchase pack2 T-1 (null)", "balance magic_stone 20 20"}),
              handler.log);
    EXPECT_EQ(20, StoreInventory::getItemBalance("magic_stone", nullptr));
}

TEST_F(StoreTest, RefusalsCancelsAndErrors) {
    start();
    StoreError error;
    StoreMarket::refuseNextPurchase("market down");
    StoreInventory::buyItem("pack1", &error);
    EXPECT_EQ(StoreError::kMarketRefused, error.code);
    EXPECT_EQ("market down", error.message);
    StoreInventory::buyItem("pack1", &error);  // only the next one
    EXPECT_FALSE(error);
    EXPECT_TRUE(StoreMarket::cancelPurchase("pack1"));
    StoreMarket::unexpectedError();
    EXPECT_TRUE(StoreMarket::sendEvent("BillingSupported"));
    EXPECT_FALSE(StoreMarket::sendEvent("NoSuchEvent"));
    frames(1);
    // There is one started event for two buyItem calls, since the refused one queued none. The
    // unknown event name left nothing behind either.
    EXPECT_EQ((std::vector<std::string>{"started pack1", "cancelled pack1", "error", "supported"}), handler.log);
}

TEST_F(StoreTest, AnEventForAProductTheStoreDoesNotSellGoesNowhere) {
    start();
    EXPECT_FALSE(StoreMarket::completePurchase("unknown.product", "T-9", "r"));
    EXPECT_FALSE(StoreMarket::cancelPurchase("unknown.product"));
    frames(1);
    EXPECT_TRUE(handler.log.empty());
    EXPECT_EQ(0, StoreInventory::getItemBalance("magic_stone", nullptr));
    // One line for the purchase and one for the cancel. Both calls return false and queue nothing,
    // so the log is where such a mismatch can be seen.
    ASSERT_EQ(2u, StoreLog::lines().size());
    EXPECT_EQ("E StoreMarket purchase of unknown product unknown.product", StoreLog::lines()[0]);
}

TEST_F(StoreTest, EventsReachOnlyTheHandlersStillThereAtDelivery) {
    start();
    Handler other;
    {
        Handler gone;
        StoreEventDispatcher::addEventHandler(&gone);
        StoreEventDispatcher::addEventHandler(&other);
        // The event is queued while three handlers are registered. One is then removed and one
        // goes out of scope, so delivery has to use the handlers as they stand at the frame, not a
        // list copied when the event was queued.
        StoreInventory::giveItem("magic_stone", 5, nullptr);
        StoreEventDispatcher::removeEventHandler(&handler);
    }
    frames(1);
    EXPECT_TRUE(handler.log.empty());
    EXPECT_EQ(std::vector<std::string>{"balance magic_stone 5 5"}, other.log);
    StoreEventDispatcher::removeEventHandler(&other);

    // A reset drops what was queued before it.
    StoreEventDispatcher::addEventHandler(&other);
    StoreInventory::giveItem("magic_stone", 5, nullptr);
    StoreMarket::reset();
    StoreEventDispatcher::addEventHandler(&other);
    frames(1);
    // Still the one line from before. The handler was added again after the reset, so an event
    // that survived it would have made a second line.
    EXPECT_EQ(1u, other.log.size());
}

TEST_F(StoreTest, RestartingKeepsBalancesAndLeavesOutBadItems) {
    start();
    StoreInventory::giveItem("magic_stone", 7, nullptr);
    Assets* assets = Assets::create(1);
    // The id is already taken by the pack that create(1) made, so this one is left out and the
    // first stays.
    assets->m_packs->addObject(VirtualCurrencyPack::create("dup", "", "pack1", 1, "magic_stone", nullptr));
    assets->m_packs->addObject(VirtualCurrencyPack::create("no id", "", "", 1, "magic_stone", nullptr));
    ASSERT_TRUE(StoreController::initialize(assets, nullptr));
    EXPECT_EQ(1u, StoreInfo::getCurrencyPacks()->count());
    // The second start replaces the assets but not the balances, so an item with the same id keeps
    // what was given.
    EXPECT_EQ(7, StoreInventory::getItemBalance("magic_stone", nullptr));
    // One line for each pack left out, the duplicate and the one without an id.
    EXPECT_EQ(2u, StoreLog::lines().size());
}

}  // namespace

TEST_F(StoreTest, AChargedPurchaseStaysOwnedAcrossAStopUntilConsumed) {
    start();
    ASSERT_TRUE(StoreMarket::completePurchase("pack2", "T-1", "R-1"));
    ASSERT_TRUE(StoreMarket::completePurchase("pack1", "T-2", nullptr));
    // The app stops before it hears of them: the store's memory goes, the device keeps them.
    StoreMarket::reset();
    EXPECT_FALSE(StoreController::isInitialized());
    // Read from the device without a start, in the order they were charged.
    EXPECT_EQ((std::vector<std::string>{"pack2 T-1 R-1", "pack1 T-2 "}), owned());
    auto* first = static_cast<StorePurchase*>(StoreInventory::getUnconsumedPurchases()->objectAtIndex(0));
    EXPECT_EQ("pack2", first->getItemId());

    StoreError error;
    // Consuming goes by transaction id, not product id, and works before the store is started
    // again.
    StoreInventory::consumePurchase("T-1", &error);
    EXPECT_FALSE(error);
    EXPECT_EQ((std::vector<std::string>{"pack1 T-2 "}), owned());
    StoreInventory::consumePurchase("T-1", &error);
    // The first consume removed the record, so a repeat is an error and cannot count twice.
    EXPECT_EQ(StoreError::kNotOwned, error.code);
    StoreInventory::consumePurchase("T-2", &error);
    EXPECT_FALSE(error);
    EXPECT_TRUE(owned().empty());
}

TEST_F(StoreTest, NothingIsChargedWithoutATransactionIdAndNothingConsumedByAnEmptyOne) {
    start();
    // The cast gives both entries one type. Without it the list of nullptr and a string literal
    // would not compile.
    for (const char* tid : {static_cast<const char*>(nullptr), ""}) {
        EXPECT_FALSE(StoreMarket::completePurchase("pack1", tid, "R"));
        frames(1);
        EXPECT_EQ(std::vector<std::string>{"error"}, handler.log);
        handler.log.clear();
    }
    EXPECT_TRUE(owned().empty());
    EXPECT_EQ(0, StoreInventory::getItemBalance("magic_stone", nullptr));

    // A record without one, from an older file, is never taken for an empty id.
    testsupport::writeFile(StoreMarket::storageFile(), R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><array><dict><key>product_id</key><string>pack1</string><key>item_id</key><string>pack1</string>
<key>transaction_id</key><string></string><key>receipt</key><string>R</string></dict></array></plist>)");
    StoreError error;
    // The file now holds a record whose id equals this argument, so a plain comparison would match
    // it and remove it.
    StoreInventory::consumePurchase("", &error);
    EXPECT_EQ(StoreError::kNotOwned, error.code);
    // The two spaces stand on either side of the empty transaction id. The record is still listed,
    // though it cannot be consumed by that id.
    EXPECT_EQ(std::vector<std::string>{"pack1  R"}, owned());
}

TEST_F(StoreTest, APurchaseTheDeviceCannotRecordIsNotChargedAndAFailedConsumeKeepsIt) {
    start();
    // arm(n) lets n - 1 file steps pass and fails the one after. For a charge the open is 1 and
    // the write is 2.
    engine::FaultInjection::arm(2);  // the owned record's write (open, then write)
    EXPECT_FALSE(StoreMarket::completePurchase("pack1", "T-1", "R"));
    EXPECT_STREQ("file write", engine::FaultInjection::firedAt());
    engine::FaultInjection::disarm();
    frames(1);
    EXPECT_EQ(std::vector<std::string>{"error"}, handler.log);
    // A failed record means no purchase at all: no ownership, no stones and an error event. Stones
    // given without a record could not be accounted for after a restart.
    EXPECT_TRUE(owned().empty());
    EXPECT_EQ(0, StoreInventory::getItemBalance("magic_stone", nullptr));

    ASSERT_TRUE(StoreMarket::completePurchase("pack1", "T-2", "R"));
    engine::FaultInjection::arm(3);  // the rename of the file without it
    StoreError error;
    StoreInventory::consumePurchase("T-2", &error);
    engine::FaultInjection::disarm();
    EXPECT_EQ(StoreError::kStorageFailed, error.code);
    // The new list goes to another file first, so a failed rename leaves the old one in place and
    // the purchase still owned.
    EXPECT_EQ(std::vector<std::string>{"pack1 T-2 R"}, owned());
}

namespace {

// The values go in without escaping, so pass only text that has no markup characters.
std::string recordXml(const std::string& tid, const std::string& receipt) {
    return "<dict><key>product_id</key><string>pack1</string><key>item_id</key><string>pack1</string>"
           "<key>transaction_id</key><string>" + tid + "</string><key>receipt</key><string>" + receipt +
           "</string></dict>";
}
// Ends just after the opening array tag. Each test adds its records and decides whether the file
// is closed properly or cut off.
const std::string kHead = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<array>\n";

struct DamagedFile {
    const char* name;
    std::string bytes;              // what the file holds; "(dir)" a folder in its place
    std::vector<std::string> kept;  // what can still be read of it
};
// Found by gtest when it prints a parameter. Without it a failure would show the struct as raw
// bytes.
void PrintTo(const DamagedFile& d, std::ostream* os) { *os << d.name; }

// Serves both TEST_P and TEST_F. Tests written with TEST_F have no parameter and must not call
// GetParam.
class DamagedStoreFileTest : public StoreTest, public ::testing::WithParamInterface<DamagedFile> {
protected:
    std::vector<std::string> entries() const {
        std::vector<std::string> out;
        if (DIR* d = opendir(device.path().c_str())) {
            while (dirent* e = readdir(d))
                if (e->d_name[0] != '.') out.push_back(e->d_name);
            closedir(d);
        }
        // readdir promises no order, so the names are sorted before they are compared.
        std::sort(out.begin(), out.end());
        return out;
    }
    void place(const DamagedFile& file) {
        if (file.bytes == "(dir)") {
            ASSERT_EQ(0, mkdir(StoreMarket::storageFile().c_str(), 0700));
            // With a file inside, the folder cannot be cleared by a plain rmdir, and its content
            // would be lost if something deleted it whole.
            testsupport::writeFile(StoreMarket::storageFile() + "/inside", "x");
        } else {
            testsupport::writeFile(StoreMarket::storageFile(), file.bytes);
        }
    }
    // What stands at the aside name, as read back.
    std::string aside() const {
        const std::string path = StoreMarket::storageFile() + ".unreadable-1";
        struct stat st {};
        if (stat(path.c_str(), &st) != 0) return "(none)";
        // Gives the same marker that place takes for a folder, so one comparison with file.bytes
        // serves files and folders alike.
        return S_ISDIR(st.st_mode) ? "(dir)" : testsupport::readFile(path);
    }
    static bool logged(const std::string& needle) {
        for (const std::string& line : StoreLog::lines())
            if (line.find(needle) != std::string::npos) return true;
        return false;
    }
};

}  // namespace

TEST_P(DamagedStoreFileTest, IsMovedAsideWhatStillReadsIsKeptAndTheNextChargeWritesNothingOverIt) {
    const DamagedFile& file = GetParam();
    // Must come before the start, so that the store's first look at the device already meets the
    // damage.
    place(file);
    start();
    EXPECT_EQ(file.kept, owned());
    EXPECT_EQ(file.bytes, aside()) << "the damaged file is kept as it was";
    EXPECT_TRUE(logged("the owned purchases cannot be read: moved to store_purchases.plist.unreadable-1, " +
                       std::to_string(file.kept.size()) + " recovered"));
    // The receipts in the test data contain SECRET. The log may say how many records were
    // recovered, but not what is in them.
    for (const std::string& line : StoreLog::lines()) EXPECT_EQ(std::string::npos, line.find("SECRET")) << line;

    ASSERT_TRUE(StoreMarket::completePurchase("pack2", "T-9", "R-9"));
    std::vector<std::string> expected = file.kept;
    expected.push_back("pack2 T-9 R-9");
    // Forces the next read to come from the device, which shows that the recovered records were
    // written to the new file along with the new charge.
    StoreMarket::reset();
    EXPECT_EQ(expected, owned());
    EXPECT_EQ(file.bytes, aside());
    // Exactly two names: no temporary file stays behind, and the later reads did not move a second
    // file aside.
    EXPECT_EQ((std::vector<std::string>{"store_purchases.plist", "store_purchases.plist.unreadable-1"}), entries());
}

// Whole records before the damage are recovered. Truncated holds two complete ones and the start
// of a third, so two are kept. An entry of the wrong kind also makes the file count as damaged,
// although the record before it still reads.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedStoreFileTest,
    ::testing::Values(
        DamagedFile{"Truncated", kHead + recordXml("T-1", "SECRET-1") + "\n" + recordXml("T-2", "SECRET-2") + "\n<dict><key>pro",
                    {"pack1 T-1 SECRET-1", "pack1 T-2 SECRET-2"}},
        DamagedFile{"Empty", "", {}},
        DamagedFile{"Garbage", "\x01\x02 not a list \xff", {}},
        DamagedFile{"AnOddEntryAmongRecords", kHead + recordXml("T-1", "SECRET-1") + "<string>odd</string></array></plist>",
                    {"pack1 T-1 SECRET-1"}},
        DamagedFile{"AFolderInItsPlace", "(dir)", {}}),
    [](const ::testing::TestParamInfo<DamagedFile>& info) { return std::string(info.param.name); });

TEST_F(DamagedStoreFileTest, AFileThatCannotBeMovedAsideRefusesChargesAndConsumesUntilItCan) {
    const std::string bytes = kHead + recordXml("T-1", "SECRET-1") + "<dict>";
    testsupport::writeFile(StoreMarket::storageFile(), bytes);
    start();
    engine::FaultInjection::arm(1);  // the move aside
    // The readable record is still reported while the file has to stay where it is.
    EXPECT_EQ(std::vector<std::string>{"pack1 T-1 SECRET-1"}, owned());
    engine::FaultInjection::disarm();
    EXPECT_TRUE(logged("cannot be read and cannot be moved aside"));
    // Armed again because each access tries the move anew. While it fails a charge is refused,
    // since saving the new list would replace the damaged file and lose what could not be read.
    engine::FaultInjection::arm(1);
    EXPECT_FALSE(StoreMarket::completePurchase("pack2", "T-9", "R-9"));
    engine::FaultInjection::disarm();
    frames(1);
    EXPECT_EQ(std::vector<std::string>{"error"}, handler.log);
    EXPECT_EQ(bytes, testsupport::readFile(StoreMarket::storageFile())) << "not written over";
    EXPECT_EQ(0, StoreInventory::getItemBalance("magic_stone", nullptr));
    // Once it moves, the readable record is kept.
    EXPECT_EQ(std::vector<std::string>{"pack1 T-1 SECRET-1"}, owned());
    // With the fault gone, that read alone was enough to move the file, byte for byte.
    EXPECT_EQ(bytes, aside());
}

namespace {

// Root reads a file of mode 000 anyway; without the two capabilities that let it, it may not.
class WithoutReadOverride {
public:
    // A user other than root has no override to drop, so there is nothing to change and ok is true
    // at once. For root, ok stays false if either system call fails.
    WithoutReadOverride() {
        if (geteuid() != 0) {
            m_ok = true;
            return;
        }
        // Version 3 passes the capabilities as two 32-bit halves, which is why the data arrays
        // have two elements. The pid left at zero means the calling thread.
        m_header.version = _LINUX_CAPABILITY_VERSION_3;
        if (syscall(SYS_capget, &m_header, m_saved) != 0) return;
        __user_cap_data_struct lowered[2] = {m_saved[0], m_saved[1]};
        // Both capabilities have numbers below 32, so they sit in the first half. Only the
        // effective set is cleared; the permitted set keeps them, which is what lets the
        // destructor raise them again.
        lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        m_ok = syscall(SYS_capset, &m_header, lowered) == 0;
        m_lowered = m_ok;
    }
    ~WithoutReadOverride() {
        // Runs only if the set was really lowered, since otherwise m_saved may hold nothing but
        // zeros.
        if (m_lowered) syscall(SYS_capset, &m_header, m_saved);
    }
    bool ok() const { return m_ok; }

private:
    __user_cap_header_struct m_header{};
    __user_cap_data_struct m_saved[2]{};
    bool m_ok = false, m_lowered = false;
};

}  // namespace

TEST_F(DamagedStoreFileTest, AFileThatMayNotBeReadIsMovedAsideUnread) {
    const std::string bytes = kHead + recordXml("T-1", "SECRET-1") + "</array></plist>";
    testsupport::writeFile(StoreMarket::storageFile(), bytes);
    ASSERT_EQ(0, chmod(StoreMarket::storageFile().c_str(), 0));
    start();
    {
        WithoutReadOverride unprivileged;
        if (!unprivileged.ok()) GTEST_SKIP() << "running as root and the read override cannot be dropped";
        // The file holds a good record, but nothing of it can be read, so none is recovered.
        // Moving it still works, since a rename needs rights on the folder and not on the file.
        EXPECT_TRUE(owned().empty());
        EXPECT_TRUE(logged("moved to store_purchases.plist.unreadable-1, 0 recovered"));
        ASSERT_TRUE(StoreMarket::completePurchase("pack2", "T-9", "R-9"));
    }
    // The rename kept mode 0, so the file must be made readable before its bytes can be compared.
    chmod((StoreMarket::storageFile() + ".unreadable-1").c_str(), 0600);
    EXPECT_EQ(bytes, aside());
    EXPECT_EQ(std::vector<std::string>{"pack2 T-9 R-9"}, owned());
}

TEST_F(StoreTest, AChargeIsRenamedIntoPlaceAndItsFolderSyncedSoAPowerCutKeepsIt) {
    start();
    g_fileCalls.clear();
    g_noting = true;
    const bool charged = StoreMarket::completePurchase("pack1", "T-1", "R-1");
    // Switched off before the assertion, so a failed charge cannot leave the noting on for later
    // tests.
    g_noting = false;
    ASSERT_TRUE(charged);
    char real[4096];
    // The link under /proc gives the resolved path of the folder, while the temporary path may
    // lead through a symbolic link. The rename entry keeps the path as it was passed.
    ASSERT_NE(nullptr, realpath(device.path().c_str(), real));
    // The order matters: a folder synced before the rename would not cover the new name, and a
    // power cut could bring back the old list.
    EXPECT_EQ((std::vector<std::string>{"rename to " + StoreMarket::storageFile(), "fsync folder " + std::string(real)}),
              g_fileCalls);
}

TEST_F(StoreTest, TheFirstAccessAfterAStartRemovesWhatAnInterruptedWriteLeft) {
    start();
    ASSERT_TRUE(StoreMarket::completePurchase("pack1", "T-1", "R-1"));
    const std::string left = StoreMarket::storageFile() + ".tmp-AbC123";
    // The leftover holds a complete record for T-2, so the check below also shows that an
    // unfinished write is not taken for a purchase.
    testsupport::writeFile(left, kHead + recordXml("T-2", "R-2"));
    // Has the same ending but not the store file's name in front, so a cleanup that looked at the
    // ending alone would delete it.
    const std::string other = device.path() + "/other.tmp-AbC123";
    testsupport::writeFile(other, "x");
    StoreMarket::reset();
    // This read is the first access after the reset, and it is what removes the leftover.
    EXPECT_EQ(std::vector<std::string>{"pack1 T-1 R-1"}, owned());
    struct stat st {};
    EXPECT_NE(0, stat(left.c_str(), &st));
    EXPECT_EQ(0, stat(other.c_str(), &st)) << "only the store's own";
}
