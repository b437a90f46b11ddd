// A purchase the store charged while the app stopped before the server's answer was read: the
// next start registers it, once, after the login, and the stones are the server's.
#include <functional>
#include <string>
#include <vector>

#include "StartScene.h"
#include "UI/NetworkModalDlg.h"
#include "engine/scene/Scene.h"
#include "app/BillingAssets.h"
#include "app/BillingManager.h"
#include "app/GameApp.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/device/FileUtils.h"
#include "engine/device/HttpClient.h"
#include "engine/device/UserDefault.h"
#include "engine/scene/Director.h"
#include "model/PointMagicStone.h"
#include "model/RowValue.h"
#include "model/Tutorial.h"
#include "model/User.h"
#include "server/PackageBuilder.h"
#include "server/PackageCatalog.h"
#include "server/ShopLedger.h"
#include "services/AssetDownLoader.h"
#include "services/CacheManager.h"
#include "services/DataManager.h"
#include "services/HttpManager.h"
#include "services/driver/DriverFixture.h"
#include "store/StoreInventory.h"
#include "store/StoreMarket.h"
#include "support/DatabaseFixture.h"
#include "support/StoneCounts.h"
#include "support/WaitLimit.h"

using namespace drivertest;
using standin::ScriptedAnswer;

namespace {

bool hasDialog(engine::Node* node) {
    if (!node) return false;
    if (dynamic_cast<N_UI::NetworkModalDlg*>(node)) return true;
    if (engine::Array* children = node->getChildren())
        for (engine::Object* o : *children)
            if (hasDialog(dynamic_cast<engine::Node*>(o))) return true;
    return false;
}

class Buyer : public engine::Object {
public:
    void onBuy(int kind, int balance, int added) {
        calls.push_back(std::to_string(kind) + " " + std::to_string(balance) + " " + std::to_string(added));
    }
    std::vector<std::string> calls;
};

// A returning player whose device holds every package the server names.
class PurchaseRestartTest : public DriverTest {
protected:
    void SetUp() override {
        DriverTest::SetUp();
        store::StoreMarket::reset();
        setUpReturningPlayer();
        m_server->shop().setBalance(100);
        m_server->shop().setProduct("com.vosk.stone60", 60);
    }
    void TearDown() override {
        BillingManager::destroyInstance();
        store::StoreMarket::reset();
        User::exec(3);
        DriverTest::TearDown();
    }

    // From the login until the chain rests with nothing on the wire.
    void start() {
        GameApp::login();
        pumpUntil([] {
            return AssetDownLoader::getInstance()->state() == kDownloadComplete &&
                   engine::HttpClient::getInstance()->pendingRequestCount() == 0 &&
                   !BillingManager::getInstance()->getEventHandler()->isWaitingForStart() &&
                   BillingManager::getInstance()->getEventHandler()->registrationCount() == 0;
        });
        settle();
    }
    // The app stopped as the host program stops it: the services and models go, the store's
    // memory with them; what the device stored stays.
    void stopApp() {
        // Everything goes at once: no frame runs, so the store's queued events and an answer
        // already on the device are never read.
        store::StoreMarket::reset();
        GameApp::destroyInstance();
        BillingManager::destroyInstance();
        AssetDownLoader::destroyInstance();
        CacheManager::destroyInstance();
        DataManager::destroyInstance();
        HttpManager::destroyInstance();
        engine::Director* director = engine::Director::getInstance();
        director->reset();
        director->setFrameSize(640, 1136);
        engine::AutoreleasePool::current()->drain();
        Tutorial::exec(3);
        User::exec(3);
        N_UI::StartScene::mInit = false;
        // What the old process had on the wire reaches nobody.
        settle();
    }
    // The shop's product list reached the store, with the server's balance.
    void openShop() {
        engine::Array* products = engine::Array::create();
        engine::Dictionary* row = engine::Dictionary::create();
        row->setObject(engine::String::create("com.vosk.stone60"), "product_id");
        row->setObject(engine::String::create("魔石60個"), "title");
        row->setObject(engine::String::create("1200"), "price");
        row->setObject(engine::String::create("60"), "magic_stone");
        products->addObject(row);
        BillingManager::getInstance()->setupItems(BillingAssets::create(products), m_server->shop().balance());
    }
    static std::string stones() {
        User* user = User::getInstance();
        const std::string n = RowValue::text(user->getUserBase(), "magic_stone_num");
        User::destroyInstance();
        return n;
    }
    static size_t owned() { return store::StoreInventory::getUnconsumedPurchases()->count(); }
    static bool rested() {
        BillingEventHandler* handler = BillingManager::getInstance()->getEventHandler();
        return AssetDownLoader::getInstance()->state() == kDownloadComplete &&
               engine::HttpClient::getInstance()->pendingRequestCount() == 0 && !handler->isWaitingForStart() &&
               handler->registrationCount() == 0;
    }

    // Charges a purchase of the pack and stops the app: at once, or once the server has
    // registered it and its answer is on the device, unread.
    void chargeAndStop(bool afterTheServer) {
        start();
        openShop();
        settle();
        auto* buyer = new Buyer();
        BillingManager::getInstance()->buyItem(0, buyer, billing_selector(Buyer::onBuy));
        ASSERT_TRUE(store::StoreMarket::completePurchase("com.vosk.stone60", "T-1", "R-1"));
        if (afterTheServer) {
            engine::HttpClient* client = engine::HttpClient::getInstance();
            ASSERT_TRUE(pumpUntil([&] {
                return BillingManager::getInstance()->getEventHandler()->registrationCount() == 1 &&
                       client->pendingRequestCount() == 1;
            }));
            // No frame from here: the answer arrives and waits for the main thread.
            ASSERT_TRUE(testsupport::WaitLimit::until([&] {
                return m_server->shop().credits("T-1") > 0 && client->arrivedResponseCount() > 0;
            }));
            ASSERT_EQ(1, m_server->shop().credits("T-1"));
            ASSERT_EQ(1u, client->arrivedResponseCount());
        }
        stopApp();
        EXPECT_TRUE(buyer->calls.empty());
        buyer->release();
        EXPECT_EQ(1u, owned());
    }

    // The start after the stop: registered once, the store lets it go, the stones are the
    // server's; a product list afterwards sends nothing more.
    void expectRegisteredAfterRestart(int registrations) {
        start();
        EXPECT_EQ(1, m_server->shop().credits("T-1"));
        EXPECT_EQ(registrations, m_server->shop().registrations("T-1"));
        EXPECT_EQ(0u, owned());
        EXPECT_EQ(160, m_server->shop().balance());
        EXPECT_EQ("160", stones());
        openShop();
        settle();
        EXPECT_EQ(registrations, m_server->shop().registrations("T-1"));
        EXPECT_EQ("160", stones());
    }
};

// A registration at the start that fails, whatever the failure: the start goes on to its end
// without an error state, a dialog or another scene, and the purchase waits for the next try.
TEST_F(PurchaseRestartTest, AFailedRegistrationAtTheStartLeavesTheStartAloneAndKeepsThePurchase) {
    const struct {
        const char* what;
        ScriptedAnswer answer;
    } cases[] = {
        {"HTTP 401", ScriptedAnswer::http(401)},     {"HTTP 500", ScriptedAnswer::http(500)},
        {"HTTP 503", ScriptedAnswer::http(503)},     {"HTTP 408", ScriptedAnswer::http(408)},
        {"code 100014", ScriptedAnswer::error("100014", "session")},
        {"code 109999", ScriptedAnswer::error("109999", "server")},
    };
    chargeAndStop(false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_server->setStandingAnswer("shop/buy", c.answer);
        engine::Scene* before = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(before);
        settle();
        std::vector<int> states;
        GameApp::login();
        pumpUntil([&] {
            const int state = AssetDownLoader::getInstance()->state();
            if (states.empty() || states.back() != state) states.push_back(state);
            return state >= kDownloadComplete && engine::HttpClient::getInstance()->pendingRequestCount() == 0 &&
                   !BillingManager::getInstance()->getEventHandler()->isWaitingForStart() &&
                   BillingManager::getInstance()->getEventHandler()->registrationCount() == 0;
        });
        settle();
        EXPECT_EQ(kDownloadComplete, AssetDownLoader::getInstance()->state());
        for (int state : states) EXPECT_LE(state, kDownloadComplete) << "passed through state " << state;
        EXPECT_EQ(before, engine::Director::getInstance()->getRunningScene()) << "the start was sent elsewhere";
        EXPECT_FALSE(hasDialog(engine::Director::getInstance()->getRunningScene()));
        EXPECT_EQ(1u, owned());
        EXPECT_EQ(0, m_server->shop().credits("T-1"));
        size_t tried = 0;
        for (const auto& r : m_server->requests()) tried += r.func == "shop/buy";
        EXPECT_GE(tried, 1u) << "it was tried";
        m_server->clearRequests();
        stopApp();
    }
    m_server->clearScripts();
    setUpReturningPlayer();
    expectRegisteredAfterRestart(1);
}

TEST_F(PurchaseRestartTest, StoppedBeforeTheAppHeardOfThePurchase) {
    chargeAndStop(false);
    EXPECT_EQ(0, m_server->shop().registrations("T-1"));
    expectRegisteredAfterRestart(1);
}

TEST_F(PurchaseRestartTest, StoppedAfterTheServerRegisteredItBeforeItsAnswerWasRead) {
    chargeAndStop(true);
    expectRegisteredAfterRestart(2);
}

// The server registered the purchase and its stones never came (no balances in the answer, none
// in the "shop" asked for them): the store lets it go, and the next start asks for them once.
TEST_F(PurchaseRestartTest, StonesAnAcceptedPurchaseLeftUnknownAreAskedForAtTheNextStart) {
    start();
    openShop();
    settle();
    m_server->shop().setBuyAnswer(false, false);
    m_server->script("shop", ScriptedAnswer::ok("{}"));
    m_server->clearRequests();
    auto* buyer = new Buyer();
    BillingManager::getInstance()->buyItem(0, buyer, billing_selector(Buyer::onBuy));
    ASSERT_TRUE(store::StoreMarket::completePurchase("com.vosk.stone60", "T-1", "R-1"));
    pumpUntil([&] { return !buyer->calls.empty(); });
    settle();
    EXPECT_EQ(std::vector<std::string>{"2 0 0"}, buyer->calls);
    buyer->release();
    ASSERT_EQ(1, m_server->shop().credits("T-1"));
    EXPECT_EQ(0u, owned());
    EXPECT_EQ("100", stones()) << "nothing told the device";
    stopApp();

    m_server->clearRequests();
    start();
    EXPECT_EQ("160", stones());
    EXPECT_EQ(1u, requestsOf("shop").size());
    EXPECT_EQ(1, m_server->shop().registrations("T-1"));
    // Known now: the start after it asks nothing.
    stopApp();
    m_server->clearRequests();
    start();
    EXPECT_EQ(0u, requestsOf("shop").size());
    EXPECT_EQ("160", stones());
}

// Two purchases held at a start, the first registration's answer held at the server until the
// client has nothing else on the wire: the stones are those of the server's last credit.
TEST_F(PurchaseRestartTest, TwoHeldPurchasesAtAStartShowTheLastCreditWhicheverAnswerComesLast) {
    start();
    openShop();
    settle();
    ASSERT_TRUE(store::StoreMarket::completePurchase("com.vosk.stone60", "T-1", "R-1"));
    ASSERT_TRUE(store::StoreMarket::completePurchase("com.vosk.stone60", "T-2", "R-2"));
    stopApp();
    ASSERT_EQ(2u, owned());

    m_server->holdNextAnswer("shop/buy");
    GameApp::login();
    // Whatever else the client sent meanwhile has been answered and delivered.
    ASSERT_TRUE(pumpUntil([&] {
        return m_server->holdsAnswer() && engine::HttpClient::getInstance()->pendingRequestCount() == 1;
    }));
    m_server->releaseHeldAnswer();
    ASSERT_TRUE(pumpUntil(rested));
    settle();
    EXPECT_EQ(1, m_server->shop().credits("T-1"));
    EXPECT_EQ(1, m_server->shop().credits("T-2"));
    EXPECT_EQ(0u, owned());
    EXPECT_EQ(220, m_server->shop().balance());
    EXPECT_EQ("220", stones());
    EXPECT_EQ(220, testsupport::StoneCounts::model());
}

// The stones owed from an earlier start are asked for; a credit answered while that answer is
// held is newer than it, and stays.
TEST_F(PurchaseRestartTest, StonesOwedAskedForAtAStartNeverUndoALaterCredit) {
    start();
    stopApp();
    BillingEventHandler::setBalancesOwed(true);
    m_server->clearRequests();
    m_server->holdNextAnswer("shop");
    GameApp::login();
    ASSERT_TRUE(pumpUntil([&] { return m_server->holdsAnswer(); }));
    openShop();
    engine::Director::getInstance()->runFrames(3, 1.0f / 60);
    auto* buyer = new Buyer();
    BillingManager::getInstance()->buyItem(0, buyer, billing_selector(Buyer::onBuy));
    ASSERT_TRUE(store::StoreMarket::completePurchase("com.vosk.stone60", "T-1", "R-1"));
    pumpUntil([&] { return !buyer->calls.empty(); });
    EXPECT_EQ(std::vector<std::string>{"0 160 60"}, buyer->calls);
    buyer->release();
    m_server->releaseHeldAnswer();
    ASSERT_TRUE(pumpUntil(rested));
    settle();
    EXPECT_EQ(1u, requestsOf("shop").size());
    EXPECT_EQ(160, m_server->shop().balance());
    EXPECT_EQ("160", stones());
    EXPECT_EQ(160, testsupport::StoneCounts::model());
    EXPECT_EQ(160, testsupport::StoneCounts::cache());
    EXPECT_FALSE(BillingEventHandler::balancesOwed());
}

// Forwards the chain to the application object; the moment the loading is done it puts the
// state back to the login, as the login-time download's login does: state 2 is never seen.
class NoDoneWindow : public CacheManagerDelegateProtocol {
public:
    void onError(CacheManager::ErrorCode code, CacheManagerResult result) override {
        GameApp::getInstance()->onError(code, result);
    }
    void onProgress(int percent) override { GameApp::getInstance()->onProgress(percent); }
    void onSuccess(CacheManagerResult result, const char* text) override {
        GameApp::getInstance()->onSuccess(result, text);
        AssetDownLoader* loader = AssetDownLoader::getInstance();
        if (loader->state() == kDownloadComplete) {
            loader->setState(kDownloadLogin);
            ended = true;
        }
    }
    bool ended = false;
};

TEST_F(PurchaseRestartTest, AHeldPurchaseIsRegisteredWhenTheStartsDoneStateIsNeverSeen) {
    chargeAndStop(false);
    NoDoneWindow view;
    GameApp::login();
    AssetDownLoader::getInstance()->setView(&view);
    BillingEventHandler* handler = nullptr;
    EXPECT_TRUE(pumpUntil([&] {
        handler = BillingManager::getInstance()->getEventHandler();
        return view.ended && engine::HttpClient::getInstance()->pendingRequestCount() == 0 &&
               !handler->isWaitingForStart() && handler->registrationCount() == 0;
    }));
    settle();
    AssetDownLoader::getInstance()->setView(nullptr);
    EXPECT_EQ(1, m_server->shop().credits("T-1"));
    EXPECT_EQ(0u, owned());
    EXPECT_EQ("160", stones());
}

}  // namespace
