#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/AppFixture.h"
#include "app/BillingAssets.h"
#include "app/BillingManager.h"
#include "controller/ShopController.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/base/Value.h"
#include "engine/base/Scheduler.h"
#include "engine/device/HttpClient.h"
#include "engine/scene/Director.h"
#include "model/PointMagicStone.h"
#include "server/ShopLedger.h"
#include "services/AppConfig.h"
#include "services/HttpManager.h"
#include "store/StoreController.h"
#include "store/StoreEventDispatcher.h"
#include "store/StoreInfo.h"
#include "store/StoreInventory.h"
#include "store/StoreLog.h"
#include "store/StoreMarket.h"
#include "store/StorePurchase.h"
#include "store/StoreServiceManager.h"
#include "store/VirtualCategory.h"
#include "store/VirtualCurrency.h"
#include "store/VirtualCurrencyPack.h"
#include "support/WaitLimit.h"

namespace {

using standin::ScriptedAnswer;
using Calls = std::vector<std::string>;

// The shop's stone item as far as the store sees it: it notes each listener call.
class PackBuyer : public engine::Object {
public:
    // In the tests below kind is 0 when the server settled the purchase, 1 when it was cancelled
    // and 2 when it failed; balance and added are 0 for the last two. Buying 60 stones on top of
    // 100 is noted as "0 160 60".
    void onBuy(int kind, int balance, int added) {
        calls.push_back(std::to_string(kind) + " " + std::to_string(balance) + " " + std::to_string(added));
    }
    Calls calls;
};

// Price and stones are passed as engine objects because a row may carry either one as a number or
// as text.
engine::Dictionary* product(const char* id, const char* title, engine::Object* price, engine::Object* stones) {
    engine::Dictionary* d = engine::Dictionary::create();
    d->setObject(engine::String::create(id), "product_id");
    d->setObject(engine::String::create(title), "title");
    d->setObject(price, "price");
    d->setObject(stones, "magic_stone");
    return d;
}

// The two rows swap types: the first has its price as text and its stones as an integer, the
// second its price as a double and its stones as text. Both forms of each field are therefore read
// whenever assets are built from this list.
engine::Array* twoProducts() {
    engine::Array* list = engine::Array::create();
    list->addObject(product("com.vosk.stone5", "魔石5個", engine::String::create("120"), engine::Integer::create(5)));
    list->addObject(product("com.vosk.stone60", "魔石60個", engine::Double::create(1200.5), engine::String::create("60")));
    return list;
}

// The store's local cache, not what the player owns: during a purchase it can read 60 while the
// model still says 100.
int storeBalance() { return store::StoreInventory::getItemBalance("magic_stone", nullptr); }

class StoreTest : public apptest::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        BillingManager::destroyInstance();
        store::StoreMarket::reset();
        // keep takes its own reference, so the one from new is released right away and the buyer
        // lives until releaseKept.
        buyer = keep(new PackBuyer());
        buyer->release();
    }
    void TearDown() override {
        BillingManager::destroyInstance();
        store::StoreMarket::reset();
        // The settings outlive a test too, and the init test writes one of them.
        AppConfig::instance().reload();
        // The buyer goes after the manager: a test may end with a purchase still waiting, and the
        // event handler then still has the buyer as its listener.
        releaseKept();
        AppTest::TearDown();
    }
    // The store started with the two packs, its cache holding `cached` and the server `balance`.
    BillingManager* startStore(int cached, int balance) {
        BillingManager* bm = BillingManager::getInstance();
        bm->init();
        // Giving stones needs a store that is already initialized, so a filled cache takes an
        // extra initialize before setupItems does its own work. With cached at 0 the cache is
        // still empty when setupItems sees it.
        if (cached) {
            store::StoreController::initialize(BillingAssets::create(twoProducts()), nullptr);
            store::StoreInventory::giveItem("magic_stone", cached, nullptr);
        }
        bm->setupItems(BillingAssets::create(twoProducts()), balance);
        deliver();
        return bm;
    }
    // Frames until the store's events and every answer are delivered and nothing is on the wire.
    void deliver() {
        // Both counts have to be zero at once, since an answer can lead to further main-thread
        // work and that work can send a new request. A timeout marks the test as failed but only
        // leaves this helper; the caller goes on.
        ASSERT_TRUE(pumpUntil([] {
            return engine::Director::getInstance()->getScheduler()->pendingMainThreadFunctions() == 0 &&
                   engine::HttpClient::getInstance()->pendingRequestCount() == 0;
        }));
    }
    // The index counts in twoProducts order: 0 is the pack of 5 stones, 1 the pack of 60.
    void buy(int index) {
        BillingManager::getInstance()->buyItem(index, buyer, billing_selector(PackBuyer::onBuy));
    }
    std::vector<standin::ReceivedRequest> buyRequests() const {
        std::vector<standin::ReceivedRequest> out;
        for (const auto& r : m_server->requests())
            if (r.func == "shop/buy") out.push_back(r);
        return out;
    }
    // The model is destroyed after each reading, so the next call builds a new instance instead of
    // repeating a number the old one held.
    static int stones() {
        PointMagicStone* model = PointMagicStone::getInstance();
        const int n = model->getPoint();
        PointMagicStone::destroyInstance();
        return n;
    }

    // Borrowed pointer; the reference belongs to keep, and the buyer is valid until TearDown.
    PackBuyer* buyer = nullptr;
};

TEST_F(StoreTest, AssetsDescribeTheStonesAndOnePackPerProductInListOrder) {
    BillingAssets* assets = BillingAssets::create(twoProducts());
    EXPECT_EQ(2, assets->getVersion());
    ASSERT_EQ(1u, assets->getCurrencies()->count());
    auto* currency = dynamic_cast<store::VirtualCurrency*>(assets->getCurrencies()->objectAtIndex(0));
    ASSERT_NE(nullptr, currency);
    EXPECT_EQ("Stones", currency->getName());
    EXPECT_EQ("魔石", currency->getDescription());
    EXPECT_EQ("magic_stone", currency->getItemId());
    ASSERT_EQ(1u, assets->getCategories()->count());
    auto* category = dynamic_cast<store::VirtualCategory*>(assets->getCategories()->objectAtIndex(0));
    ASSERT_NE(nullptr, category);
    EXPECT_EQ("Stones", category->getName());
    EXPECT_EQ(std::vector<std::string>{"magic_stone"}, category->getItemIds());
    EXPECT_EQ(0u, assets->getGoods()->count());
    EXPECT_EQ(0u, assets->getNonConsumableItems()->count());

    ASSERT_EQ(2u, assets->getCurrencyPacks()->count());
    // The name is made from the stone count and the description from the product's title. The
    // price compares as a double even for the row that gave it as the text "120".
    const struct {
        const char* name;
        const char* title;
        const char* id;
        int amount;
        double price;
    } want[] = {{"5 Stones", "魔石5個", "com.vosk.stone5", 5, 120.0}, {"60 Stones", "魔石60個", "com.vosk.stone60", 60, 1200.5}};
    for (unsigned int i = 0; i < 2; ++i) {
        SCOPED_TRACE(want[i].name);
        auto* pack = dynamic_cast<store::VirtualCurrencyPack*>(assets->getCurrencyPacks()->objectAtIndex(i));
        ASSERT_NE(nullptr, pack);
        EXPECT_EQ(want[i].name, pack->getName());
        EXPECT_EQ(want[i].title, pack->getDescription());
        EXPECT_EQ(want[i].id, pack->getItemId());
        EXPECT_EQ(want[i].amount, pack->getCurrencyAmount());
        EXPECT_EQ("magic_stone", pack->getCurrencyItemId());
        ASSERT_NE(nullptr, pack->getPurchaseType());
        EXPECT_EQ(want[i].id, pack->getPurchaseType()->getProductId());
        EXPECT_DOUBLE_EQ(want[i].price, pack->getPurchaseType()->getPrice());
    }

    // A null list and an empty one both mean no packs, yet the currency itself is still described.
    EXPECT_EQ(0u, BillingAssets::create(nullptr)->getCurrencyPacks()->count());
    EXPECT_EQ(0u, BillingAssets::create(engine::Array::create())->getCurrencyPacks()->count());
    EXPECT_EQ(1u, BillingAssets::create(nullptr)->getCurrencies()->count());
}

TEST_F(StoreTest, InitHandsOverTheSecretAndTheHandlerWhichTheEndTakesBack) {
    AppConfig::instance().setStoreCustomSecret("S3cr3tS3cr3tS3cr3tX");
    BillingManager* bm = BillingManager::getInstance();
    // The second call must not add another handler; the count of 1 below would become 2 if it did.
    bm->init();
    bm->init();
    engine::Dictionary* common = store::StoreServiceManager::getCommonParams();
    ASSERT_NE(nullptr, common);
    EXPECT_EQ("S3cr3tS3cr3tS3cr3tX", common->valueForKey("customSecret")->str());
    EXPECT_EQ(1u, store::StoreEventDispatcher::handlerCount());
    BillingEventHandler* handler = bm->getEventHandler();
    EXPECT_TRUE(store::StoreEventDispatcher::hasEventHandler(handler));
    // Only a fragment of the secret is searched for, so a line holding just part of it is caught
    // as well.
    for (const auto& line : store::StoreLog::lines()) EXPECT_EQ(std::string::npos, line.find("S3cr3t")) << line;

    bm->setupItems(BillingAssets::create(twoProducts()), 0);
    EXPECT_EQ(392u, store::StoreController::getSettings()->valueForKey("androidPublicKey")->str().size());
    BillingManager::destroyInstance();
    EXPECT_EQ(0u, store::StoreEventDispatcher::handlerCount());
}

TEST_F(StoreTest, SetupBringsTheStonesAndAFilledCacheToTheServersBalance) {
    // A filled cache follows the server in either direction: 150 falls to 120 and 10 rises to 40.
    // An empty cache stays at 0 although the server has 50, while the model shows the server's
    // number in each case.
    const struct {
        int cached, server, cacheAfter;
    } cases[] = {{150, 120, 120}, {0, 50, 0}, {30, 30, 30}, {10, 40, 40}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.cached) + " -> " + std::to_string(c.server));
        // Together with destroyInstance this clears what the case before left behind; otherwise
        // the second case would start from a cache of 120 instead of 0.
        store::StoreMarket::reset();
        BillingManager::destroyInstance();
        startStore(c.cached, c.server);
        EXPECT_EQ(c.cacheAfter, storeBalance());
        EXPECT_EQ(c.server, stones());
    }
}

TEST_F(StoreTest, OnlyTheServersAnswerCreditsAPurchase) {
    BillingManager* bm = startStore(0, 100);
    // The balance given to setupItems does not reach the ledger, so the ledger is set to the same
    // 100 by hand. setProduct tells it how many stones a product is worth.
    m_server->shop().setBalance(100);
    m_server->shop().setProduct("com.vosk.stone5", 5);
    m_server->shop().setProduct("com.vosk.stone60", 60);
    buy(1);
    EXPECT_EQ(Calls{"com.vosk.stone60"}, store::StoreMarket::purchases());
    ASSERT_TRUE(store::StoreMarket::completePurchase("com.vosk.stone60", "T-1", "R-1"));
    // The store credits its cache at once; that alone is no success.
    pumpUntil([&] { return storeBalance() == 60; });
    // This is the moment between the store's own credit and the server's answer: the cache went
    // from 0 to 60, the model still holds 100 and the buyer has heard nothing.
    EXPECT_TRUE(buyer->calls.empty());
    EXPECT_EQ(100, stones());
    pumpUntil([&] { return !buyer->calls.empty(); });
    // Further frames give a repeated delivery the chance to show up, so the comparison below also
    // proves that the buyer was called just once.
    settle();
    EXPECT_EQ(Calls{"0 160 60"}, buyer->calls);
    EXPECT_EQ(160, stones());
    // The cache held 60 from the store's own credit and now takes the server's total, 100 + 60 =
    // 160.
    EXPECT_EQ(160, storeBalance());
    EXPECT_FALSE(bm->getEventHandler()->hasListener());
    auto sent = buyRequests();
    ASSERT_EQ(1u, sent.size());
    EXPECT_NE(std::string::npos, sent[0].json.find(R"("product_id":"com.vosk.stone60")")) << sent[0].json;
    EXPECT_NE(std::string::npos, sent[0].json.find(R"("transaction_id":"T-1")")) << sent[0].json;
    EXPECT_NE(std::string::npos, sent[0].json.find(R"("receipt":"R-1")")) << sent[0].json;

    // A second purchase through the same manager shows that the first left nothing behind: 160 + 5
    // = 165.
    buy(0);
    store::StoreMarket::completePurchase("com.vosk.stone5", "T-2", "R-2");
    pumpUntil([&] { return buyer->calls.size() == 2; });
    EXPECT_EQ("0 165 5", buyer->calls.back());
    EXPECT_EQ(165, m_server->shop().balance());
}

TEST_F(StoreTest, PurchasesInFlightTogetherKeepTheirOwnRegistrations) {
    BillingManager* bm = startStore(0, 100);
    m_server->shop().setBalance(100);
    m_server->shop().setProduct("com.vosk.stone5", 5);
    m_server->shop().setProduct("com.vosk.stone60", 60);
    // A session first, so each registration goes out the moment its purchase is reported.
    auto* lister = keep(new ShopController());
    lister->release();
    ASSERT_TRUE(lister->getBalances(nullptr, nullptr));
    settle();
    ASSERT_TRUE(HttpManager::getInstance()->isLoggedIn());
    buy(1);
    ASSERT_TRUE(store::StoreMarket::completePurchase("com.vosk.stone60", "T-1", "R-1"));
    // The first registration is on its way when the second purchase starts.
    ASSERT_TRUE(pumpUntil([&] { return bm->getEventHandler()->registrationCount() == 1; }));
    // With frames held until the server's answer to it is back on the device (still undelivered),
    // the server credits the two in order and the later balance is delivered last.
    engine::HttpClient* client = engine::HttpClient::getInstance();
    ASSERT_TRUE(testsupport::WaitLimit::until(
        [client] { return client->arrivedResponseCount() >= client->pendingRequestCount(); }));
    // These three checks pin down the overlap: one registration is open and its answer has arrived
    // but is not delivered. Without them the purchases might simply run one after the other and
    // the test would prove nothing about two in flight.
    ASSERT_EQ(1u, bm->getEventHandler()->registrationCount());
    ASSERT_EQ(1u, client->pendingRequestCount());
    ASSERT_EQ(1u, client->arrivedResponseCount());
    buy(0);
    ASSERT_TRUE(store::StoreMarket::completePurchase("com.vosk.stone5", "T-2", "R-2"));
    pumpUntil([&] { return buyer->calls.size() == 2; });
    settle();
    ASSERT_EQ(2u, buyer->calls.size());
    // Both purchases count once: 100 + 60 + 5 = 165.
    EXPECT_EQ(165, stones());
    EXPECT_EQ(0u, bm->getEventHandler()->registrationCount());
    auto sent = buyRequests();
    ASSERT_EQ(2u, sent.size());
    std::vector<std::string> receipts;
    for (const auto& r : sent) {
        for (const char* receipt : {"R-1", "R-2"})
            if (r.json.find(std::string("\"receipt\":\"") + receipt + "\"") != std::string::npos) receipts.push_back(receipt);
    }
    // Sorted because only the set matters here. A registration that went out with the other
    // purchase's receipt would show as the same receipt twice.
    std::sort(receipts.begin(), receipts.end());
    EXPECT_EQ((std::vector<std::string>{"R-1", "R-2"}), receipts);
    // Neither receipts nor transaction ids reach the logs.
    for (const auto& line : store::StoreLog::lines()) {
        EXPECT_EQ(std::string::npos, line.find("R-1")) << line;
        EXPECT_EQ(std::string::npos, line.find("T-2")) << line;
    }
}

TEST_F(StoreTest, TheServersAnswerDecidesWhetherTheStoreLetsThePurchaseGo) {
    // The call column is the single line the buyer should note. T-0 is used up by the purchase
    // before the loop, so the ledger adds nothing for it and reports 160. An answer without a
    // usable balance still ends the purchase as settled and leaves the 160 alone. Only the HTTP
    // error leaves it open, and so the store keeps it.
    const struct {
        const char* what;
        bool scripted;  // else the server's ledger answers
        ScriptedAnswer answer;
        const char* transaction;
        const char* receipt;
        const char* call;
        bool kept;  // still with the store for a later registration
    } cases[] = {
        {"product the server does not sell", false, {}, "T-1", "R", "2 0 0", false},
        {"transaction registered before", false, {}, "T-0", "R", "0 160 0", false},
        {"no balance in the answer", true, ScriptedAnswer::ok("{}"), "T-3", "R", "0 160 0", false},
        {"balance as text", true, ScriptedAnswer::ok(R"({"total_balance":"abc"})"), "T-4", "R", "0 160 0", false},
        {"HTTP 500", true, ScriptedAnswer::http(500), "T-5", "R", "2 0 0", true},
    };
    BillingManager* bm = startStore(0, 100);
    m_server->shop().setBalance(100);
    m_server->shop().setProduct("com.vosk.stone60", 60);
    // Raises the balance from 100 to 160, the starting point of each case, and registers T-0 for
    // the repeated transaction below.
    buy(1);
    store::StoreMarket::completePurchase("com.vosk.stone60", "T-0", "R");
    pumpUntil([&] { return !buyer->calls.empty(); });
    ASSERT_EQ(Calls{"0 160 60"}, buyer->calls);
    // The kept case has to come last: its second registration lifts the ledger to 220, while each
    // case expects to find 160.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        buyer->calls.clear();
        if (c.scripted) m_server->script("shop/buy", c.answer);
        // The ledger was told only about the 60-stone product, so buying index 0 gives it one it
        // does not sell.
        const bool sells = std::string(c.what) != "product the server does not sell";
        buy(sells ? 1 : 0);
        store::StoreMarket::completePurchase(sells ? "com.vosk.stone60" : "com.vosk.stone5", c.transaction, c.receipt);
        pumpUntil([&] { return !buyer->calls.empty(); });
        settle();
        EXPECT_EQ(Calls{c.call}, buyer->calls);
        EXPECT_EQ(160, stones());
        EXPECT_EQ(160, m_server->shop().balance());
        pumpUntil([] { return storeBalance() == 160; });
        EXPECT_EQ(160, storeBalance());  // what the store credited itself is taken back
        EXPECT_FALSE(bm->getEventHandler()->hasListener());
        std::vector<std::string> owned;
        for (engine::Object* o : *store::StoreInventory::getUnconsumedPurchases())
            owned.push_back(static_cast<store::StorePurchase*>(o)->getTransactionId());
        EXPECT_EQ(c.kept ? Calls{c.transaction} : Calls{}, owned);
        // The new registration below must be answered by the ledger, not by a script.
        m_server->clearScripts();
        if (c.kept) {
            // Registered again (as at the next start): credited once, then let go.
            EXPECT_EQ(1, bm->getEventHandler()->registerPending());
            pumpUntil([&] { return bm->getEventHandler()->registrationCount() == 0; });
            settle();
            // The failed attempt left the ledger at 160, so the same transaction is new to it and
            // adds its 60 once.
            EXPECT_EQ(220, stones());
            EXPECT_EQ(220, m_server->shop().balance());
            EXPECT_TRUE(store::StoreInventory::getUnconsumedPurchases()->count() == 0);
        }
    }
}

// What the market gave too little for is never sent for the server to refuse, and so never
// consumed: the store keeps it and the log says why.
TEST_F(StoreTest, APurchaseThatCannotBeRegisteredProperlyIsKeptNotConsumed) {
    BillingManager* bm = startStore(0, 100);
    m_server->shop().setBalance(100);
    m_server->shop().setProduct("com.vosk.stone60", 60);
    buy(1);
    EXPECT_FALSE(store::StoreMarket::completePurchase("com.vosk.stone60", nullptr, "R"));  // not charged
    pumpUntil([&] { return !buyer->calls.empty(); });
    EXPECT_EQ(Calls{"2 0 0"}, buyer->calls);
    buyer->calls.clear();
    buy(1);
    // With a transaction id but no receipt the market does complete the purchase. It now belongs
    // to the player, so it must stay with the store although the buyer is told of a failure.
    ASSERT_TRUE(store::StoreMarket::completePurchase("com.vosk.stone60", "T-2", nullptr));
    pumpUntil([&] { return !buyer->calls.empty(); });
    settle();
    EXPECT_EQ(Calls{"2 0 0"}, buyer->calls);
    EXPECT_EQ(0u, buyRequests().size());
    EXPECT_EQ(1u, store::StoreInventory::getUnconsumedPurchases()->count());
    // Returns the number of registrations it started, which is 0 here: a later attempt passes over
    // a purchase without a receipt just as the first one did.
    EXPECT_EQ(0, bm->getEventHandler()->registerPending());
    settle();
    EXPECT_EQ(0u, buyRequests().size());
    EXPECT_EQ(1u, store::StoreInventory::getUnconsumedPurchases()->count());
    const auto& lines = store::StoreLog::lines();
    EXPECT_NE(lines.end(), std::find(lines.begin(), lines.end(),
                                     "E BillingEventHandler purchase kept, not registered: no receipt"));
    EXPECT_EQ(100, stones());
}

TEST_F(StoreTest, CancelStoreErrorsAndBadIndexes) {
    BillingManager* bm = startStore(0, 100);
    BillingEventHandler* handler = bm->getEventHandler();

    buy(0);
    store::StoreMarket::cancelPurchase("com.vosk.stone5");
    pumpUntil([&] { return !buyer->calls.empty(); });
    EXPECT_EQ(Calls{"1 0 0"}, buyer->calls);
    EXPECT_FALSE(handler->hasListener());

    buyer->calls.clear();
    buy(1);
    // This error names no product, yet the waiting buyer still gets its failure call.
    store::StoreMarket::unexpectedError();
    pumpUntil([&] { return !buyer->calls.empty(); });
    EXPECT_EQ(Calls{"2 0 0"}, buyer->calls);

    // The package refuses at once: reported before buyItem returns, logged under the shop item.
    buyer->calls.clear();
    store::StoreMarket::refuseNextPurchase("market closed");
    buy(0);
    EXPECT_EQ(Calls{"2 0 0"}, buyer->calls);
    EXPECT_FALSE(handler->hasListener());
    const auto& lines = store::StoreLog::lines();
    EXPECT_NE(lines.end(), std::find(lines.begin(), lines.end(), "E ShopStoneItem::onBuy market closed"));
    bm->buyItem(0, nullptr, nullptr);  // no target: nothing to tell

    buyer->calls.clear();
    // The list has two packs, so 2 is the first index past its end and -1 lies before its start.
    // Either one is dropped without a listener being set, a call to the buyer or a purchase at the
    // market.
    const size_t purchases = store::StoreMarket::purchases().size();
    for (int index : {2, -1}) {
        buy(index);
        EXPECT_FALSE(handler->hasListener()) << index;
    }
    settle();
    EXPECT_TRUE(buyer->calls.empty());
    EXPECT_EQ(purchases, store::StoreMarket::purchases().size());

    // finishBuy and a new product list forget a waiting purchase.
    buy(0);
    EXPECT_TRUE(handler->hasListener());
    bm->finishBuy();
    EXPECT_FALSE(handler->hasListener());
    // Another purchase has to be waiting here, since finishBuy has just cleared the first.
    buy(0);
    bm->setupItems(BillingAssets::create(twoProducts()), 100);
    EXPECT_FALSE(handler->hasListener());
}

TEST_F(StoreTest, StoreBalanceEventsAreOnlyACacheAndEveryEventIsLogged) {
    BillingManager* bm = startStore(0, 100);
    // A purchase is left waiting on purpose of the check: if one of the events below were taken
    // for its result, the buyer would be called or the listener would be gone.
    buy(0);
    // Raises only the cache, by 40; the model must stay at the server's 100.
    store::StoreInventory::giveItem("magic_stone", 40, nullptr);
    store::StoreMarket::sendEvent("BillingSupported");
    store::StoreMarket::sendEvent("IabServiceStarted");
    deliver();
    EXPECT_EQ(100, stones());
    EXPECT_TRUE(buyer->calls.empty());
    EXPECT_TRUE(bm->getEventHandler()->hasListener());
    const auto& lines = store::StoreLog::lines();
    // The first three events come from starting the store, buying and giving stones; the last two
    // are the ones sent by hand above.
    for (const char* word : {"StoreControllerInitialized", "MarketPurchaseStarted", "CurrencyBalanceChanged",
                             "BillingSupported", "IabServiceStarted"}) {
        const std::string line = std::string("D BillingEventHandler >>> ") + word;
        EXPECT_NE(lines.end(), std::find(lines.begin(), lines.end(), line)) << line;
    }
}

}  // namespace
