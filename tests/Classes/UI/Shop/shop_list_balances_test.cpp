// The shop's product list carries the stones and the monthly allowance as the server held them
// when it was asked for: one asked for before a purchase's registration changed them and answered
// after it changes nothing and is asked for again, so the stones and the allowance shown and
// checked are the newest; one asked for after applies its own.
#include <gtest/gtest.h>

#include <string>

#include "UI/BaseScene.h"
#include "UI/ControlButton.h"
#include "UI/NetworkModalDlg.h"
#include "UI/Shop/Shop.h"
#include "UI/Shop/ShopBuyItem.h"
#include "UI/Shop/ShopStoneItem.h"
#include "UI/Shop/StoneDetailDlg.h"
#include "app/BillingManager.h"
#include "engine/base/Array.h"
#include "engine/device/HttpClient.h"
#include "engine/scene/Director.h"
#include "model/Player.h"
#include "store/StoreMarket.h"
#include "support/ShopStage.h"
#include "support/StoneCounts.h"

using N_UI::ShopStoneItem;
using standin::ScriptedAnswer;

namespace {

const char* const kFailed = "購入に失敗しました。\nしばらく時間をおいてからもう一度お試し下さい";

class ShopListBalancesTest : public testsupport::ShopStage {
protected:
    void SetUp() override {
        ShopStage::SetUp();
        holdStones(10, 5);
        offer("pack.60", 600, 60);
    }

    // The player buys the first pack; the store's screens say nothing until the shop gives up
    // waiting: the market charges it later.
    void startPurchaseTheMarketReportsLate() {
        N_UI::Shop* shop = enterShop();
        ShopStoneItem* list = shop ? shop->getShopStoneItem() : nullptr;
        ASSERT_NE(nullptr, list);
        ASSERT_NE(nullptr, list->getRow(0));
        tap(list->getRow(0));
        ASSERT_TRUE(list->isBuying());
        engine::Director::getInstance()->runFrames(ShopStoneItem::kStoreWaitSeconds + 1, 1.0f);
        ASSERT_FALSE(list->isBuying());
        ASSERT_EQ(kFailed, commentOf(topModal()));
        press(topModal(), 1);
        frames(3);
    }

    // The stones in every place the player or the store reads them: total, paid and free.
    struct Shown {
        std::string user, pay, free, header;
        int player, model, cache;
    };
    Shown shown() {
        N_UI::BaseScene* host = N_UI::BaseScene::get();
        Player* player = Player::get();
        return {userValue("magic_stone_num"),
                userValue("pay_magic_stone_num"),
                userValue("free_magic_stone_num"),
                host ? textOf(host->member("userMagicStone")) : "<none>",
                player ? player->stone() : -1,
                testsupport::StoneCounts::model(),
                testsupport::StoneCounts::cache()};
    }
    void expectShown(int total, int pay, int free) {
        const Shown s = shown();
        EXPECT_EQ(std::to_string(total), s.user);
        EXPECT_EQ(std::to_string(pay), s.pay);
        EXPECT_EQ(std::to_string(free), s.free);
        EXPECT_EQ(std::to_string(total), s.header);
        EXPECT_EQ(total, s.player);
        EXPECT_EQ(total, s.model);
        EXPECT_EQ(total, s.cache);
    }
    // The held-stones dialog as the player opens it from the shop: its paid and free lines.
    std::string heldStonesDialog(N_UI::Shop* shop) {
        N_UI::ControlButton* button = nullptr;
        for (engine::Object* o : *shop->getChildren()) {
            auto* b = dynamic_cast<N_UI::ControlButton*>(o);
            if (b && b->getTag() == 1) button = b;
        }
        if (!button) return "<no button>";
        tap(button);
        auto* dlg = hostDialogs().empty() ? nullptr : dynamic_cast<N_UI::StoneDetailDlg*>(hostDialogs().back());
        if (!dlg) return "<no dialog>";
        const std::string text = textOf(dlg->getBuyStone()) + " " + textOf(dlg->getFreeStone());
        frames(20);
        dlg->getBtnClose()->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
        frames(3);
        return text;
    }
};

// The shop is opened again while the market still owes its report; its product list waits at
// the server until the late purchase's registration has been answered and applied, which spends
// 600 yen of the month's 1000.
TEST_F(ShopListBalancesTest, AListAskedForBeforeARegistrationIsAskedForAgainAndTheNewerOneShown) {
    const struct {
        const char* what;
        bool balancesAnswered;    // the registration's answer carries the stones
        int total, pay, free;     // what the registration leaves
        bool owed;
    } cases[] = {
        {"credited with the server's balances", true, 75, 70, 5, false},
        {"registered, its stones left unknown", false, 15, 10, 5, true},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string tid = "T-" + std::to_string(++n);
        holdStones(10, 5);
        ledger().setRemainingLimits(1000);
        ledger().setBuyAnswer(c.balancesAnswered, c.balancesAnswered);
        startPurchaseTheMarketReportsLate();

        m_server->holdNextAnswer("shop");
        N_UI::Shop* shop = openShop();
        ASSERT_NE(nullptr, shop);
        ASSERT_TRUE(pumpUntil([&] { return m_server->holdsAnswer(); }));
        // The stones' own ask after an answer without them finds none either.
        if (!c.balancesAnswered) m_server->script("shop", ScriptedAnswer::ok("{}"));
        ASSERT_TRUE(store::StoreMarket::completePurchase("pack.60", tid.c_str(), ("R-" + tid).c_str()));
        ASSERT_TRUE(pumpUntil([&] {
            return ledger().credits(tid) == 1 && handler()->registrationCount() == 0 &&
                   engine::HttpClient::getInstance()->pendingRequestCount() == 1;
        }));
        frames(3);
        ASSERT_TRUE(m_server->holdsAnswer());
        expectShown(c.total, c.pay, c.free);
        EXPECT_EQ(c.owed, BillingEventHandler::balancesOwed());
        ASSERT_EQ(400, ledger().remainingLimits());
        const size_t asked = requestsFor("shop").size();

        // The older answer is followed by the list asked for again, whose stones and allowance count.
        m_server->releaseHeldAnswer();
        waitIdle();
        EXPECT_EQ(asked + 2, requestsFor("shop").size()) << "the held list (counted once answered) and the new one";
        expectShown(75, 70, 5);
        EXPECT_FALSE(BillingEventHandler::balancesOwed());
        EXPECT_EQ("70個 5個", heldStonesDialog(shop));
        ShopStoneItem* list = shop->getShopStoneItem();
        ASSERT_NE(nullptr, list);
        ASSERT_NE(nullptr, list->getRow(0));
        EXPECT_TRUE(list->getRow(0)->isVisible());
        EXPECT_EQ("60個", textOf(list->getRow(0)->getStoneLabel()));
        EXPECT_EQ(400, list->getAllowance());
        // 400 yen left this month: the 600-yen pack is refused with the limit's warning, not bought.
        tap(list->getRow(0));
        EXPECT_FALSE(list->isBuying());
        ASSERT_EQ(1u, networkDialogs().size());
        EXPECT_EQ(ShopStoneItem::kLimitTitle, titleOf(networkDialogs()[0]));
        press(networkDialogs()[0], networkDialogs()[0]->getBtnOK()->getTag());
        frames(3);

        // Asked for after it, the next list's balances are the server's and are applied.
        ledger().setStones(70, 25);
        ASSERT_NE(nullptr, shop = enterShop());
        expectShown(95, 70, 25);
        EXPECT_FALSE(BillingEventHandler::balancesOwed());
        EXPECT_EQ("70個 25個", heldStonesDialog(shop));
    }
}

}  // namespace
