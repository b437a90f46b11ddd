// A purchase the store charged and the server did not register: it stays with the store and goes
// to the server again when the shop next opens; refusals end it; a repeat credits nothing twice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UI/BaseScene.h"
#include "UI/ControlButton.h"
#include "UI/Maintenance.h"
#include "UI/Shop/Shop.h"
#include "UI/Shop/ShopBuyItem.h"
#include "UI/Shop/ShopStoneItem.h"
#include "app/BillingManager.h"
#include "engine/base/Array.h"
#include "engine/device/HttpClient.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "model/PointMagicStone.h"
#include "store/StoreInventory.h"
#include "store/StoreMarket.h"
#include "store/StorePurchase.h"
#include "support/ShopStage.h"
#include "support/StoneCounts.h"

using N_UI::ShopStoneItem;
using standin::ScriptedAnswer;

namespace {

const char* const kFailed = "購入に失敗しました。\nしばらく時間をおいてからもう一度お試し下さい";
const char* const kBuyFailedText = "購入したアイテムが正常に付与されていない場合、お問い合わせ下さい";

class PendingPurchaseTest : public testsupport::ShopStage {
protected:
    void SetUp() override {
        ShopStage::SetUp();
        holdStones(10, 5);
        offer("pack.60", 600, 60);
    }
    // The transaction ids the store still holds unconsumed.
    static std::vector<std::string> owned() {
        std::vector<std::string> out;
        for (engine::Object* o : *store::StoreInventory::getUnconsumedPurchases())
            out.push_back(static_cast<store::StorePurchase*>(o)->getTransactionId());
        return out;
    }
    // The shop opened, the first pack pressed and charged by the market.
    ShopStoneItem* buy(const std::string& transactionId) {
        N_UI::Shop* shop = enterShop();
        ShopStoneItem* list = shop ? shop->getShopStoneItem() : nullptr;
        if (!list || !list->getRow(0)) return nullptr;
        tap(list->getRow(0));
        if (!list->isBuying()) return nullptr;
        if (!store::StoreMarket::completePurchase("pack.60", transactionId.c_str(), ("R-" + transactionId).c_str()))
            return nullptr;
        return list;
    }
    // Steps until no registration is under way and nothing is on the wire.
    void untilRegistered() {
        frames(3);  // the store's events first
        pumpUntil([] {
            return handler()->registrationCount() == 0 && !engine::HttpClient::getInstance()->pendingRequestCount();
        });
        frames(3);
    }
    static bool maintenanceShown() {
        engine::Scene* running = engine::Director::getInstance()->getRunningScene();
        if (!running || !running->getChildren()) return false;
        for (unsigned int i = 0; i < running->getChildrenCount(); ++i)
            if (dynamic_cast<N_UI::Maintenance*>(running->getChildren()->objectAtIndex(i))) return true;
        return false;
    }
    std::string header() { return N_UI::BaseScene::get() ? textOf(N_UI::BaseScene::get()->member("userMagicStone")) : "<none>"; }
};

TEST_F(PendingPurchaseTest, EachFailureKeepsThePurchaseWhichTheNextShopRegistersOnce) {
    const struct {
        const char* what;
        std::vector<ScriptedAnswer> answers;
        const char* dialog;  // the title shown; empty: the maintenance scene
    } cases[] = {
        {"maintenance", {ScriptedAnswer::http(503)}, ""},
        {"session lost", {ScriptedAnswer::http(401), ScriptedAnswer::http(401), ScriptedAnswer::http(401),
                          ScriptedAnswer::http(401)}, "タイムアウト"},
        {"time-out", {ScriptedAnswer::http(408)}, "タイムアウト"},
        {"server error", {ScriptedAnswer::http(500)}, "エラーが発生しました(500)"},
        {"no JSON", {ScriptedAnswer::malformed(ScriptedAnswer::Malform::SealedNotJson)}, "エラーが発生しました(200)"},
        {"code 100014", {ScriptedAnswer::error("100014", "restart")}, "エラーが発生しました(100014)"},
        {"code 109999", {ScriptedAnswer::error("109999", "other")}, "エラーが発生しました(109999)"},
    };
    int n = 0, balance = 15;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string tid = "T-" + std::to_string(++n);
        for (const ScriptedAnswer& a : c.answers) m_server->script("shop/buy", a);
        ShopStoneItem* list = buy(tid);
        ASSERT_NE(nullptr, list);
        untilRegistered();
        EXPECT_EQ(std::vector<std::string>{tid}, owned());
        EXPECT_EQ(0, ledger().credits(tid));
        EXPECT_EQ(std::to_string(balance), userValue("magic_stone_num"));
        if (*c.dialog) {
            ASSERT_FALSE(networkDialogs().empty());
            EXPECT_EQ(c.dialog, titleOf(networkDialogs().back()));
            EXPECT_FALSE(list->isBuying());
            EXPECT_EQ(kFailed, commentOf(topModal()));
        } else {
            EXPECT_TRUE(pumpUntil([] { return maintenanceShown(); }));
        }
        m_server->clearScripts();

        // The shop opens again: the same receipt goes to the server, which credits it once.
        const size_t sentBefore = requestsFor("shop/buy").size();
        ASSERT_NE(nullptr, enterShop());
        untilRegistered();
        balance += 60;
        EXPECT_TRUE(owned().empty());
        EXPECT_EQ(1, ledger().credits(tid));
        EXPECT_EQ(balance, ledger().balance());
        EXPECT_EQ(std::to_string(balance), userValue("magic_stone_num"));
        EXPECT_EQ(std::to_string(balance), header());
        auto sent = requestsFor("shop/buy");
        ASSERT_EQ(sentBefore + 1, sent.size());
        EXPECT_NE(std::string::npos, sent.back().json.find("\"transaction_id\":\"" + tid + "\"")) << sent.back().json;
        EXPECT_NE(std::string::npos, sent.back().json.find("\"receipt\":\"R-" + tid + "\"")) << sent.back().json;
        // Once registered, nothing more goes out.
        ASSERT_NE(nullptr, enterShop());
        untilRegistered();
        EXPECT_EQ(sentBefore + 1, requestsFor("shop/buy").size());
    }
}

TEST_F(PendingPurchaseTest, ALostConnectionKeepsItUntilTheRetryRegistersIt) {
    m_server->script("shop/buy", ScriptedAnswer::malformed(ScriptedAnswer::Malform::DropConnection));
    ShopStoneItem* list = buy("T-1");
    ASSERT_NE(nullptr, list);
    pumpUntil([] { return !networkDialogs().empty(); });
    ASSERT_EQ(1u, networkDialogs().size());
    EXPECT_EQ("通信エラーが発生しました", titleOf(networkDialogs()[0]));
    EXPECT_EQ(std::vector<std::string>{"T-1"}, owned());
    // A product list meanwhile sends no second registration of it.
    BillingManager::getInstance()->getEventHandler()->registerPending();
    EXPECT_EQ(1u, handler()->registrationCount());
    press(networkDialogs()[0], networkDialogs()[0]->getBtnOK()->getTag());
    pumpUntil([&] { return !list->isBuying(); });
    EXPECT_EQ("購入しました\n魔石15個 → 75個", commentOf(topModal()));
    EXPECT_TRUE(owned().empty());
    EXPECT_EQ(1, ledger().credits("T-1"));
    EXPECT_EQ(2u, requestsFor("shop/buy").size());
}

// The screen's purchase made while a held one goes to the server again, the held one's answer
// kept at the server until the client has nothing else on the wire: the screen, the header and
// the models show the server's last credit.
TEST_F(PendingPurchaseTest, APurchaseMadeWhileAHeldOneIsRegisteredShowsTheLastCredit) {
    m_server->script("shop/buy", ScriptedAnswer::http(500));
    ShopStoneItem* list = buy("T-1");
    ASSERT_NE(nullptr, list);
    untilRegistered();
    ASSERT_EQ(std::vector<std::string>{"T-1"}, owned());
    ASSERT_FALSE(networkDialogs().empty());
    press(networkDialogs().back(), networkDialogs().back()->getBtnOK()->getTag());
    press(topModal(), 1);
    frames(3);

    m_server->holdNextAnswer("shop/buy");
    // As a product list does: the held purchase goes to the server again.
    EXPECT_EQ(1, handler()->registerPending());
    tap(list->getRow(0));
    ASSERT_TRUE(list->isBuying());
    ASSERT_TRUE(store::StoreMarket::completePurchase("pack.60", "T-2", "R-T-2"));
    ASSERT_TRUE(pumpUntil([&] {
        return m_server->holdsAnswer() && engine::HttpClient::getInstance()->pendingRequestCount() == 1 &&
               (handler()->isRegistering("T-2") || ledger().credits("T-2") == 1);
    }));
    m_server->releaseHeldAnswer();
    pumpUntil([&] { return !list->isBuying(); });
    untilRegistered();
    EXPECT_EQ(1, ledger().credits("T-1"));
    EXPECT_EQ(1, ledger().credits("T-2"));
    EXPECT_TRUE(owned().empty());
    EXPECT_EQ(135, ledger().balance());
    EXPECT_EQ("購入しました\n魔石75個 → 135個", commentOf(topModal()));
    EXPECT_EQ("135", userValue("magic_stone_num"));
    EXPECT_EQ(135, testsupport::StoneCounts::model());
    EXPECT_EQ(135, testsupport::StoneCounts::cache());
    EXPECT_EQ("135", header());
}

TEST_F(PendingPurchaseTest, EachRefusalCodeConsumesThePurchaseWithItsMessage) {
    int n = 0;
    for (const char* code : {"150201", "150202", "150203"}) {
        SCOPED_TRACE(code);
        const std::string tid = "T-" + std::to_string(++n);
        m_server->script("shop/buy", ScriptedAnswer::error(code, "refused"));
        ShopStoneItem* list = buy(tid);
        ASSERT_NE(nullptr, list);
        untilRegistered();
        ASSERT_FALSE(networkDialogs().empty());
        EXPECT_EQ(std::string("購入に失敗しました(") + code + ")", titleOf(networkDialogs().back()));
        EXPECT_EQ(kBuyFailedText, commentOf(networkDialogs().back()));
        EXPECT_EQ(kFailed, commentOf(topModal()));
        EXPECT_TRUE(owned().empty());
        EXPECT_EQ("15", userValue("magic_stone_num"));
        press(networkDialogs().back(), networkDialogs().back()->getBtnOK()->getTag());
    }
    // Refused for good: no later shop sends them again.
    const size_t sent = requestsFor("shop/buy").size();
    ASSERT_NE(nullptr, enterShop());
    untilRegistered();
    EXPECT_EQ(sent, requestsFor("shop/buy").size());
    EXPECT_EQ(15, ledger().balance());
}

TEST_F(PendingPurchaseTest, ARepeatRegistrationCreditsNothingTwice) {
    N_UI::Shop* shop = enterShop();
    ShopStoneItem* list = shop ? shop->getShopStoneItem() : nullptr;
    ASSERT_NE(nullptr, list);
    tap(list->getRow(0));
    // The server has T-1 already (an earlier registration whose answer never reached the device).
    ledger().answerBuy(R"({"params":{"product_id":"pack.60","transaction_id":"T-1","receipt":"R-T-1"}})");
    ASSERT_EQ(75, ledger().balance());
    ASSERT_TRUE(store::StoreMarket::completePurchase("pack.60", "T-1", "R-T-1"));
    pumpUntil([&] { return !list->isBuying(); });
    EXPECT_EQ("購入しました\n魔石15個 → 75個", commentOf(topModal()));
    EXPECT_EQ(75, ledger().balance());
    EXPECT_EQ(1, ledger().credits("T-1"));
    EXPECT_EQ(2, ledger().registrations("T-1"));
    EXPECT_EQ("75", userValue("magic_stone_num"));
    EXPECT_TRUE(owned().empty());

    // The stand-in answers a repeat as the first time, and refuses the id for another product.
    const ScriptedAnswer again =
        ledger().answerBuy(R"({"params":{"product_id":"pack.60","transaction_id":"T-1","receipt":"R-T-1"}})");
    EXPECT_NE(std::string::npos, again.body.find(R"("result":"OK")")) << again.body;
    EXPECT_NE(std::string::npos, again.body.find(R"("total_balance":"75")")) << again.body;
    const ScriptedAnswer other =
        ledger().answerBuy(R"({"params":{"product_id":"pack.5","transaction_id":"T-1","receipt":"R-T-1"}})");
    EXPECT_NE(std::string::npos, other.body.find(standin::ShopLedger::kOtherProductCode)) << other.body;
    EXPECT_EQ(75, ledger().balance());
    EXPECT_EQ(1, ledger().credits("T-1"));
}

}  // namespace
