// Failures injected one at a time into every fallible step of the purchase road (the store's
// events, the file of its owned purchases, the HTTP transfer, the reading of the answer), each
// followed by a stop of the app and a clean start.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>

#include "app/AppFixture.h"
#include "app/BillingAssets.h"
#include "app/BillingManager.h"
#include "controller/ShopController.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/FaultInjection.h"
#include "engine/base/Scheduler.h"
#include "engine/base/String.h"
#include "engine/device/HttpClient.h"
#include "engine/scene/Director.h"
#include "model/PointMagicStone.h"
#include "server/ShopLedger.h"
#include "services/HttpManager.h"
#include "store/StoreInventory.h"
#include "store/StoreMarket.h"
#include "store/StorePurchase.h"

namespace {

const char* const kProduct = "com.vosk.stone60";

class Buyer : public engine::Object {
public:
    void onBuy(int, int, int) { ++calls; }
    int calls = 0;
};

class PurchaseFaultTest : public apptest::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        BillingManager::destroyInstance();
        store::StoreMarket::reset();
        m_server->shop().setBalance(100);
        m_server->shop().setProduct(kProduct, 60);
        buyer = keep(new Buyer());
        buyer->release();
    }
    void TearDown() override {
        engine::FaultInjection::disarm();
        BillingManager::destroyInstance();
        store::StoreMarket::reset();
        releaseKept();
        AppTest::TearDown();
    }
    static BillingEventHandler* handler() { return BillingManager::getInstance()->getEventHandler(); }
    static bool owns(const std::string& tid) {
        for (engine::Object* o : *store::StoreInventory::getUnconsumedPurchases())
            if (static_cast<store::StorePurchase*>(o)->getTransactionId() == tid) return true;
        return false;
    }
    static int stones() {
        PointMagicStone* model = PointMagicStone::getInstance();
        const int n = model->getPoint();
        PointMagicStone::destroyInstance();
        return n;
    }
    // A start: the store's handler registered (which sends what the store still holds) and the
    // shop's product list handed to the store, with a session logged in.
    void startApp() {
        BillingManager* bm = BillingManager::getInstance();
        bm->init();
        engine::Array* products = engine::Array::create();
        engine::Dictionary* row = engine::Dictionary::create();
        row->setObject(engine::String::create(kProduct), "product_id");
        row->setObject(engine::String::create("魔石60個"), "title");
        row->setObject(engine::String::create("1200"), "price");
        row->setObject(engine::String::create("60"), "magic_stone");
        products->addObject(row);
        bm->setupItems(BillingAssets::create(products), m_server->shop().balance());
        untilQuiet();
        if (!HttpManager::getInstance()->isLoggedIn()) {
            auto* lister = new ShopController();
            lister->getBalances(nullptr, nullptr);
            untilQuiet();
            lister->release();
        }
    }
    // The app stopped: its dialogs, session and store handler go, the store's memory too; what
    // the device stored stays.
    void stopApp() {
        BillingManager::destroyInstance();
        HttpManager::destroyInstance();
        store::StoreMarket::reset();
        engine::Director::getInstance()->reset();
        settle();
    }
    void untilQuiet() {
        // The store's events reach the handler on the next frames.
        engine::Director::getInstance()->runFrames(3, 1.0f / 60);
        // Until no registration runs, or one waits for the player (the dialog of a failed
        // transfer) with nothing on the wire or queued for the main thread to move it on.
        ASSERT_TRUE(pumpUntil([] {
            return engine::HttpClient::getInstance()->pendingRequestCount() == 0 &&
                   (handler()->registrationCount() == 0 ||
                    engine::Director::getInstance()->getScheduler()->pendingMainThreadFunctions() == 0);
        }));
        settle();
    }
    // The player buys the pack; true when the market charged it.
    bool purchase(const std::string& tid) {
        BillingManager::getInstance()->buyItem(0, buyer, billing_selector(Buyer::onBuy));
        const bool charged = store::StoreMarket::completePurchase(kProduct, tid.c_str(), ("R-" + tid).c_str());
        untilQuiet();
        return charged;
    }

    Buyer* buyer = nullptr;
};

TEST_F(PurchaseFaultTest, NoFailureLosesOrDoublesAPurchaseAndACleanStartCompletesIt) {
    int points = 0;
    std::map<std::string, int> byKind;
    for (int n = 1;; ++n) {
        SCOPED_TRACE("failure point " + std::to_string(n));
        const std::string tid = "T-" + std::to_string(n);
        startApp();
        const int before = m_server->shop().balance();
        ASSERT_EQ(before, stones());

        engine::FaultInjection::arm(n);
        const bool charged = purchase(tid);
        const bool fired = engine::FaultInjection::fired();
        const std::string where = fired ? engine::FaultInjection::firedAt() : "";
        engine::FaultInjection::disarm();

        // Whatever failed: charged means the store holds it or the server has it; the server
        // credits a transaction at most once; the device shows nothing the server has not.
        const int credits = m_server->shop().credits(tid);
        EXPECT_LE(credits, 1);
        EXPECT_EQ(before + 60 * credits, m_server->shop().balance());
        if (charged) {
            EXPECT_TRUE(owns(tid) || credits == 1) << where;
        } else {
            EXPECT_FALSE(owns(tid));
            EXPECT_EQ(0, credits);
        }
        EXPECT_TRUE(stones() == before || (credits == 1 && stones() == before + 60)) << stones();
        if (!fired) {
            EXPECT_TRUE(charged);
            EXPECT_EQ(1, credits);
            EXPECT_FALSE(owns(tid));
            EXPECT_EQ(before + 60, stones());
            break;
        }
        ++points;
        ++byKind[where];
        SCOPED_TRACE(where);

        // The next start, without failures, registers what the store still holds; a purchase
        // that was never charged is bought again.
        stopApp();
        startApp();
        std::string bought = tid;
        if (!charged) {
            bought = tid + "-again";
            ASSERT_TRUE(purchase(bought));
        }
        EXPECT_EQ(1, m_server->shop().credits(bought));
        EXPECT_FALSE(owns(bought));
        EXPECT_EQ(0u, store::StoreInventory::getUnconsumedPurchases()->count());
        EXPECT_EQ(before + 60, m_server->shop().balance());
        EXPECT_EQ(before + 60, stones());
        stopApp();
        if (HasFailure() || points > 200) break;
    }
    std::string kinds;
    for (const auto& k : byKind) kinds += " " + k.first + " " + std::to_string(k.second) + ",";
    std::printf("failure points tried: %d (by kind:%s)\n", points, kinds.c_str());
    for (const char* kind : {"store event", "file open", "file write", "file rename", "HTTP transfer", "answer parse"})
        EXPECT_GT(byKind[kind], 0) << kind;
}

}  // namespace
