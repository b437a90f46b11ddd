#include <gtest/gtest.h>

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

namespace {

// One currency and two packs, the way the game describes its stones.
class Assets : public StoreAssets {
public:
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

class Handler : public StoreEventHandler {
public:
    void onCurrencyBalanceChanged(VirtualCurrency* c, int balance, int added) override {
        log.push_back("balance " + c->getItemId() + " " + std::to_string(balance) + " " + std::to_string(added));
    }
    void onMarketPurchase(VirtualItem* item, engine::String* tid, engine::String* receipt) override {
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
        engine::FaultInjection::disarm();
        StoreMarket::reset();
        StoreMarket::setStorageDirectory("");
        SceneFixture::TearDown();
    }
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
        ASSERT_TRUE(StoreController::initialize(Assets::create(packs), settings));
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
    EXPECT_TRUE(StoreInfo::getCurrencyPacks()->count() == 0);
    ASSERT_TRUE(StoreController::initialize(Assets::create(), nullptr));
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
    EXPECT_EQ((std::vector<std::string>{"balance magic_stone 150 150", "balance magic_stone 120 -30"}), handler.log);
    StoreInventory::giveItem("magic_stone", INT_MAX, nullptr);
    EXPECT_EQ(INT_MAX, StoreInventory::getItemBalance("magic_stone", nullptr));
}

TEST_F(StoreTest, UnknownItemsAreErrorsNeverNewItems) {
    StoreError error;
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
    EXPECT_TRUE(handler.log.empty());
    EXPECT_TRUE(StoreMarket::purchases().empty());
}

TEST_F(StoreTest, APurchaseThroughTheMarket) {
    start();
    StoreError error;
    StoreInventory::buyItem("pack2", &error);
    EXPECT_FALSE(error);
    EXPECT_EQ(std::vector<std::string>{"pack2"}, StoreMarket::purchases());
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
    EXPECT_EQ((std::vector<std::string>{"started pack1", "cancelled pack1", "error", "supported"}), handler.log);
}

TEST_F(StoreTest, AnEventForAProductTheStoreDoesNotSellGoesNowhere) {
    start();
    EXPECT_FALSE(StoreMarket::completePurchase("unknown.product", "T-9", "r"));
    EXPECT_FALSE(StoreMarket::cancelPurchase("unknown.product"));
    frames(1);
    EXPECT_TRUE(handler.log.empty());
    EXPECT_EQ(0, StoreInventory::getItemBalance("magic_stone", nullptr));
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
    EXPECT_EQ(1u, other.log.size());
}

TEST_F(StoreTest, RestartingKeepsBalancesAndLeavesOutBadItems) {
    start();
    StoreInventory::giveItem("magic_stone", 7, nullptr);
    Assets* assets = Assets::create(1);
    assets->m_packs->addObject(VirtualCurrencyPack::create("dup", "", "pack1", 1, "magic_stone", nullptr));
    assets->m_packs->addObject(VirtualCurrencyPack::create("no id", "", "", 1, "magic_stone", nullptr));
    ASSERT_TRUE(StoreController::initialize(assets, nullptr));
    EXPECT_EQ(1u, StoreInfo::getCurrencyPacks()->count());
    EXPECT_EQ(7, StoreInventory::getItemBalance("magic_stone", nullptr));
    EXPECT_EQ(2u, StoreLog::lines().size());
}

}  // namespace

TEST_F(StoreTest, AChargedPurchaseStaysOwnedAcrossAStopUntilConsumed) {
    start();
    ASSERT_TRUE(StoreMarket::completePurchase("pack2", "T-1", "R-1"));
    ASSERT_TRUE(StoreMarket::completePurchase("pack1", nullptr, nullptr));
    // The app stops before it hears of them: the store's memory goes, the device keeps them.
    StoreMarket::reset();
    EXPECT_FALSE(StoreController::isInitialized());
    EXPECT_EQ((std::vector<std::string>{"pack2 T-1 R-1", "pack1  "}), owned());
    auto* first = static_cast<StorePurchase*>(StoreInventory::getUnconsumedPurchases()->objectAtIndex(0));
    EXPECT_EQ("pack2", first->getItemId());

    StoreError error;
    StoreInventory::consumePurchase("T-1", &error);
    EXPECT_FALSE(error);
    EXPECT_EQ((std::vector<std::string>{"pack1  "}), owned());
    StoreInventory::consumePurchase("T-1", &error);
    EXPECT_EQ(StoreError::kNotOwned, error.code);
    StoreInventory::consumePurchase("", &error);
    EXPECT_FALSE(error);
    EXPECT_TRUE(owned().empty());
}

TEST_F(StoreTest, APurchaseTheDeviceCannotRecordIsNotChargedAndAFailedConsumeKeepsIt) {
    start();
    engine::FaultInjection::arm(2);  // the owned record's write (open, then write)
    EXPECT_FALSE(StoreMarket::completePurchase("pack1", "T-1", "R"));
    EXPECT_STREQ("file write", engine::FaultInjection::firedAt());
    engine::FaultInjection::disarm();
    frames(1);
    EXPECT_EQ(std::vector<std::string>{"error"}, handler.log);
    EXPECT_TRUE(owned().empty());
    EXPECT_EQ(0, StoreInventory::getItemBalance("magic_stone", nullptr));

    ASSERT_TRUE(StoreMarket::completePurchase("pack1", "T-2", "R"));
    engine::FaultInjection::arm(3);  // the rename of the file without it
    StoreError error;
    StoreInventory::consumePurchase("T-2", &error);
    engine::FaultInjection::disarm();
    EXPECT_EQ(StoreError::kStorageFailed, error.code);
    EXPECT_EQ(std::vector<std::string>{"pack1 T-2 R"}, owned());

    // A file that does not read holds nothing, and says so.
    testsupport::writeFile(StoreMarket::storageFile(), "not a list");
    EXPECT_TRUE(owned().empty());
    const auto& lines = StoreLog::lines();
    EXPECT_NE(lines.end(), std::find(lines.begin(), lines.end(), "E StoreInventory the owned purchases cannot be read"));
}
