// The pack list in the shop menu with the stand-in server and the headless store: the rows, the
// allowance gate, and the purchase road to each of its ends.
#include <gtest/gtest.h>

#include <algorithm>

#include "UI/ControlButton.h"
#include "UI/ItemView.h"
#include "UI/Shop/Shop.h"
#include "UI/Shop/ShopBuyItem.h"
#include "UI/Shop/ShopStoneItem.h"
#include "app/BillingManager.h"
#include "controller/ShopController.h"
#include "UI/LayerLoaderOf.h"
#include "engine/scene/Director.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/draw/Texture2D.h"
#include "engine/draw/TextureCache.h"
#include "model/Player.h"
#include "model/RowValue.h"
#include "store/StoreMarket.h"
#include "support/ShopStage.h"

using ShopMenu = N_UI::Shop;
using N_UI::ShopBuyItem;
using N_UI::ShopStoneItem;
using standin::ScriptedAnswer;

namespace {

// Three of the four ends in EveryOtherEndShowsItsTextAndCreditsNothing share this text: a server
// refusal, a store error and a store that stays silent. Only a cancelled purchase reads
// differently there.
const char* const kFailed = "購入に失敗しました。\nしばらく時間をおいてからもう一度お試し下さい";

// Gives the pack list tests a player with 15 stones and six distinguishable button pictures. The
// helpers take the list as an argument because a test may open the shop more than once, which
// leaves it with a new list each time.
class PackListTest : public testsupport::ShopStage {
protected:
    void SetUp() override {
        ShopStage::SetUp();
        // 10 paid and 5 free stones. The totals expected below start from these: 15 before a
        // purchase, 75 after a pack of 60.
        holdStones(10, 5);
        // Pictures 1 to 6 of the pack buttons, each a rectangle of its own.
        engine::Texture2D* texture = engine::Texture2D::create(64, 64);
        // The x origin of each rectangle equals the picture's number, so a test can tell from the
        // texture rectangle alone which picture a button shows.
        for (int i = 1; i <= 6; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "04_btn_shop_%02d.png", i);
            engine::SpriteFrameCache::getInstance()->addSpriteFrame(
                engine::SpriteFrame::createWithTexture(texture, engine::Rect(i, 0, 10, 10)), name);
        }
    }
    // A null shop gives a null list, so a test needs just one check, on the list, before it goes
    // on.
    ShopStoneItem* list(ShopMenu* shop) { return shop ? shop->getShopStoneItem() : nullptr; }
    std::string rowId(ShopStoneItem* l, int i) {
        ShopBuyItem* row = l->getRow(i);
        return row && row->getRow() ? RowValue::text(row->getRow(), "product_id") : "<none>";
    }
    // Taps row i and waits until the purchase has started (or a dialog came).
    void pressRow(ShopStoneItem* l, int i) {
        // A failed ASSERT leaves this helper only; the calling test carries on with its next line.
        ASSERT_NE(nullptr, l->getRow(i));
        tap(l->getRow(i));
    }
    // The message the list showed at the end of a purchase.
    std::string outcome() {
        // The dialog is fetched after the wait, since there is none to fetch before the purchase
        // ends.
        pumpUntil([&] { return topModal() != nullptr; });
        return commentOf(topModal());
    }
    std::vector<std::string> purchases() { return store::StoreMarket::purchases(); }
};

TEST_F(PackListTest, SixRowsWithPicturesAndMarksTheRestHiddenAndInert) {
    // The last argument is the offer's type. Types "2" and "3" are limited offers and get no row
    // here, while "1" and "4" do; "4" also lights the campaign mark.
    offer("limited.a", 500, 40, 0, "2");
    // The third argument is the whole number of stones and the fourth the bonus contained in it.
    // Pack 3 costs 300 and brings 30 stones, 3 of them as a bonus.
    for (int i = 1; i <= 8; ++i)
        offer("pack." + std::to_string(i), 100 * i, 10 * i, i, i == 3 || i == 8 ? "4" : "1");
    offer("limited.b", 800, 80, 0, "3");
    ShopMenu* shop = enterShop();
    ShopStoneItem* l = list(shop);
    ASSERT_NE(nullptr, l);
    // Ten offers less the two limited ones leave eight items. Packs 7 and 8 still count as items
    // although their rows stay empty.
    ASSERT_EQ(8, l->getItemView()->numItem());
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        // Row 5 holds pack.6, the last one shown; rows 6 and 7 exist but carry no product.
        EXPECT_EQ(i < 6 ? "pack." + std::to_string(i + 1) : "<none>", rowId(l, i));
        EXPECT_EQ(i < 6, l->getRow(i)->isVisible());
    }
    for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(i + 1, l->getRow(i)->getButtonPict()->getTextureRect().origin.x) << i;
    // Pack 3 has type "4" and stands among the first six, which is enough for the mark.
    EXPECT_TRUE(l->getCampaign()->isVisible());
    EXPECT_EQ("30個", textOf(l->getRow(2)->getStoneLabel()));
    EXPECT_EQ("¥300", textOf(l->getRow(2)->getPriceLabel()));
    // The detail splits the total into its parts: 30 stones less the bonus of 3 leaves 27.
    EXPECT_EQ("27＋オマケ3", textOf(l->getRow(2)->getStoneDetailLabel()));

    // Hidden rows take no press (no tap reaches a hidden row: the handler is called directly).
    l->itemPressed(6);
    l->itemPressed(7);
    frames(2);
    EXPECT_TRUE(purchases().empty());
    EXPECT_FALSE(l->isBuying());
    // No limit was set in this test, and -1 is what the list then holds. The gate test shows that
    // a negative allowance lets a purchase through.
    EXPECT_EQ(-1, l->getAllowance());
}

TEST_F(PackListTest, TheCampaignMarkComesOnlyFromTheFirstSixAndPricesGetCommas) {
    // Type "4" is given to pack 7 alone, which falls just outside the six rows shown, so the mark
    // must stay dark.
    for (int i = 1; i <= 7; ++i) offer("pack." + std::to_string(i), i == 1 ? 10000 : 100, 110, 10, i == 7 ? "4" : "1");
    ShopStoneItem* l = list(enterShop());
    ASSERT_NE(nullptr, l);
    EXPECT_FALSE(l->getCampaign()->isVisible());
    EXPECT_EQ("¥10,000", textOf(l->getRow(0)->getPriceLabel()));
    EXPECT_EQ("100＋オマケ10", textOf(l->getRow(0)->getStoneDetailLabel()));
    // The comma belongs to the label; the row's price stays a plain number, fit for comparing with
    // the allowance.
    EXPECT_EQ(10000, l->getRow(0)->getStonePrice());
}

TEST_F(PackListTest, TheAllowanceGatesEachPriceAndTheWarningUnlocksTheRows) {
    offer("pack.1200", 1200, 60);
    offer("pack.1201", 1201, 61);
    // A price equal to the allowance passes and one yen more is refused. Zero refuses even the
    // cheaper pack, while a negative value, -5 as well as -1, means no limit.
    const struct {
        int allowance;
        int row;
        bool buys;
    } cases[] = {{1200, 0, true}, {1200, 1, false}, {0, 0, false}, {-1, 1, true}, {-5, 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.allowance) + " row " + std::to_string(c.row));
        // Each case starts with a fresh market and billing manager, or purchases() would still
        // list what an earlier case bought. The limit has to be set before the shop opens, because
        // the list already holds it right after opening.
        store::StoreMarket::reset();
        BillingManager::destroyInstance();
        BillingManager::getInstance()->init();
        ledger().setRemainingLimits(c.allowance);
        ShopStoneItem* l = list(enterShop());
        ASSERT_NE(nullptr, l);
        ASSERT_EQ(c.allowance, l->getAllowance());
        pressRow(l, c.row);
        if (c.buys) {
            EXPECT_EQ(std::vector<std::string>{rowId(l, c.row)}, purchases());
            EXPECT_TRUE(l->isBuying());
            // Cancelling ends the purchase without a charge, so the balance does not change from
            // case to case.
            store::StoreMarket::cancelPurchase(rowId(l, c.row));
            EXPECT_EQ("購入をキャンセルしました", outcome());
            press(topModal(), 1);
        } else {
            // The gate answers before the store is involved: a dialog comes up, no purchase is
            // recorded and the rows stay locked until OK is pressed.
            ASSERT_EQ(1u, networkDialogs().size());
            EXPECT_EQ("年齢認証エラー", titleOf(networkDialogs()[0]));
            EXPECT_EQ(ShopStoneItem::kLimitText, commentOf(networkDialogs()[0]));
            EXPECT_TRUE(purchases().empty());
            EXPECT_FALSE(l->getItemView()->isTouchEnabled());
            press(networkDialogs()[0], networkDialogs()[0]->getBtnOK()->getTag());
        }
        EXPECT_EQ(1.0f, scale());
        EXPECT_TRUE(l->getItemView()->isTouchEnabled());
    }
}

TEST_F(PackListTest, AnAcceptedPurchaseCreditsTheServersBalancesAndTheHeader) {
    // With this offer first in the store, a row that passed its own index on as the pack's index
    // would buy limited.first instead of pack.60.
    offer("limited.first", 300, 30, 0, "2");
    offer("pack.60", 600, 60);
    offer("pack.5", 120, 5);
    ShopMenu* shop = enterShop();
    ShopStoneItem* l = list(shop);
    ASSERT_NE(nullptr, l);
    ASSERT_EQ("pack.60", rowId(l, 0));
    // The limited offer stands first among the store's packs: the pressed row still names its own.
    pressRow(l, 0);
    EXPECT_EQ(std::vector<std::string>{"pack.60"}, purchases());
    EXPECT_NE(nullptr, shop->getLoadingLayer());
    ASSERT_TRUE(store::StoreMarket::completePurchase("pack.60", "T-1", "R-1"));
    // 10 paid and 5 free stones make 15, and the pack adds 60. It has no bonus, so the paid count
    // goes from 10 to 70 and the free count stays at 5.
    EXPECT_EQ("購入しました\n魔石15個 → 75個", outcome());
    EXPECT_EQ(nullptr, shop->getLoadingLayer());
    EXPECT_EQ("75", userValue("magic_stone_num"));
    EXPECT_EQ("70", userValue("pay_magic_stone_num"));
    EXPECT_EQ("5", userValue("free_magic_stone_num"));
    EXPECT_EQ("75", textOf(N_UI::BaseScene::get()->member("userMagicStone")));
    EXPECT_EQ(1.0f, scale());
    // The rows stay locked while the message is up, not just while the purchase runs.
    EXPECT_FALSE(l->getItemView()->isTouchEnabled());
    press(topModal(), 1);
    EXPECT_TRUE(l->getItemView()->isTouchEnabled());

    // A second purchase sends its own receipt; an answer without the balances brings a fresh list's.
    ledger().setBuyAnswer(false, false);
    pressRow(l, 1);
    ASSERT_TRUE(store::StoreMarket::completePurchase("pack.5", "T-2", "R-2"));
    // The old balance in the message is the one the first purchase left: 75 plus 5 makes 80.
    EXPECT_EQ("購入しました\n魔石75個 → 80個", outcome());
    EXPECT_EQ("80", userValue("magic_stone_num"));
    EXPECT_EQ("75", userValue("pay_magic_stone_num"));
    auto sent = requestsFor("shop/buy");
    ASSERT_EQ(2u, sent.size());
    EXPECT_NE(std::string::npos, sent[0].json.find(R"("receipt":"R-1")"));
    EXPECT_NE(std::string::npos, sent[1].json.find(R"("transaction_id":"T-2")"));
    EXPECT_NE(std::string::npos, sent[1].json.find(R"("receipt":"R-2")"));
    // One list request came from opening the shop and one from the buy answer without balances.
    // The first purchase, whose answer had them, caused none.
    EXPECT_EQ(2u, requestsFor("shop").size());
}

TEST_F(PackListTest, EveryOtherEndShowsItsTextAndCreditsNothing) {
    offer("pack.60", 600, 60);
    const struct {
        const char* what;
        const char* text;
    } cases[] = {
        {"refused by the server", kFailed},
        {"cancelled", "購入をキャンセルしました"},
        {"store error", kFailed},
        {"no event", kFailed},
    };
    ShopMenu* shop = enterShop();
    ShopStoneItem* l = list(shop);
    ASSERT_NE(nullptr, l);
    int transaction = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string what = c.what;
        // The answer is scripted before the row is pressed, so it is in place when the
        // registration reaches the server.
        if (what == "refused by the server") m_server->script("shop/buy", ScriptedAnswer::error("150202", "no"));
        pressRow(l, 0);
        ASSERT_TRUE(l->isBuying());
        if (what == "refused by the server") {
            store::StoreMarket::completePurchase("pack.60", ("T-" + std::to_string(++transaction)).c_str(), "R");
            // A refusal shows two messages in turn: the network dialog with the code, then, once
            // that is confirmed, the list's own text read by outcome().
            pumpUntil([] { return !networkDialogs().empty(); });
            ASSERT_EQ(1u, networkDialogs().size());
            EXPECT_EQ("購入に失敗しました(150202)", titleOf(networkDialogs()[0]));
            press(networkDialogs()[0], networkDialogs()[0]->getBtnOK()->getTag());
        } else if (what == "cancelled") {
            store::StoreMarket::cancelPurchase("pack.60");
        } else if (what == "store error") {
            store::StoreMarket::unexpectedError();
        } else {
            // The store reports nothing: the wait ends on the scheduler's clock.
            engine::Director::getInstance()->runFrames(ShopStoneItem::kStoreWaitSeconds - 1, 1.0f);
            EXPECT_TRUE(l->isBuying());
            engine::Director::getInstance()->runFrames(2, 1.0f);
        }
        EXPECT_EQ(c.text, outcome());
        EXPECT_FALSE(l->isBuying());
        EXPECT_EQ(nullptr, shop->getLoadingLayer());
        EXPECT_EQ("15", userValue("magic_stone_num"));
        EXPECT_EQ(15, Player::get()->stone());
        press(topModal(), 1);
        EXPECT_TRUE(l->getItemView()->isTouchEnabled());
    }
    // Whichever way a purchase ends, the list must take its listener off the event handler.
    EXPECT_FALSE(BillingManager::getInstance()->getEventHandler()->hasListener());
}

TEST_F(PackListTest, ARegistrationWithoutAnAnswerIsRetriedWithItsOwnReceipt) {
    offer("pack.60", 600, 60);
    ShopMenu* shop = enterShop();
    ShopStoneItem* l = list(shop);
    ASSERT_NE(nullptr, l);
    m_server->script("shop/buy", ScriptedAnswer::malformed(ScriptedAnswer::Malform::DropConnection));
    pressRow(l, 0);
    ASSERT_TRUE(store::StoreMarket::completePurchase("pack.60", "T-9", "R-9"));
    pumpUntil([] { return !networkDialogs().empty(); });
    ASSERT_EQ(1u, networkDialogs().size());
    EXPECT_EQ("通信エラーが発生しました", titleOf(networkDialogs()[0]));
    // A lost connection does not end the purchase: the list keeps waiting while the dialog is up,
    // and OK sends the registration again.
    EXPECT_TRUE(l->isBuying());
    press(networkDialogs()[0], networkDialogs()[0]->getBtnOK()->getTag());
    EXPECT_EQ("購入しました\n魔石15個 → 75個", outcome());
    auto sent = requestsFor("shop/buy");
    ASSERT_EQ(2u, sent.size());
    // The retry must name the same receipt and transaction as the dropped request, since the store
    // charged just once.
    EXPECT_NE(std::string::npos, sent[1].json.find(R"("receipt":"R-9")"));
    EXPECT_NE(std::string::npos, sent[1].json.find(R"("transaction_id":"T-9")"));
    // The receipt must not appear in any log line, even after a failed attempt and a retry.
    for (const auto& line : logs) EXPECT_EQ(std::string::npos, line.find("R-9")) << line;
}

TEST_F(PackListTest, StandAloneListHasItsOwnCloseAndMessageBox) {
    offer("limited.a", 500, 40, 0, "2");
    offer("pack.60", 600, 60);
    ledger().setRemainingLimits(-1);
    enterShop();
    // The continue dialog's road: its own product list, the limited offers taken out.
    ShopController* controller = keep(new ShopController());
    controller->release();
    struct Sink : N_UI::DataLayer {
        static Sink* create() { return N_UI::createNode<Sink>(); }
        void onControllerCompleted(engine::Object* r) override {
            if (result) result->release();
            result = dynamic_cast<engine::Dictionary*>(r);
        }
        // Keeps the tag the list closes with; -1 means the callback has not run.
        void closed(int tag) { closedWith = tag; }
        ~Sink() override { engine::safeRelease(result); }
        engine::Dictionary* result = nullptr;
        int closedWith = -1;
    };
    Sink* sink = Sink::create();
    N_UI::BaseScene::get()->addChild(sink, 20);
    sink->setContentSize(engine::Size(320, 480));
    controller->load(sink, static_cast<engine::SEL_CallFuncO>(&N_UI::NetworkLayer::onNetworkLayerCompleted));
    pumpUntil([&] { return sink->result != nullptr; });
    ASSERT_NE(nullptr, sink->result);
    ShopStoneItem* l = ShopStoneItem::createStandAlone(sink->result, sink, callfuncI_selector(Sink::closed), sink);
    ASSERT_NE(nullptr, l);
    frames(1);
    EXPECT_EQ(ShopStoneItem::kModeStandAlone, l->getMode());
    EXPECT_TRUE(l->getBtnEnd()->isVisible());
    EXPECT_EQ(1, l->getItemView()->numItem());
    EXPECT_EQ("pack.60", rowId(l, 0));

    pressRow(l, 0);
    store::StoreMarket::cancelPurchase("pack.60");
    // In this mode the end of a purchase appears in the list's own box, so the test waits for that
    // box instead of a modal dialog.
    pumpUntil([&] { return l->getDlg()->isVisible(); });
    EXPECT_EQ("購入をキャンセルしました", textOf(l->getComment()));
    EXPECT_TRUE(l->getBtnOK()->isVisible());
    EXPECT_EQ(1.0f, scale());
    EXPECT_FALSE(l->getItemView()->isTouchEnabled());
    l->keyBackClickedDlg();  // the message box is up: nothing
    EXPECT_EQ(sink, l->getParent());
    EXPECT_EQ(-1, sink->closedWith);
    tap(l->getBtnOK());
    EXPECT_FALSE(l->getDlg()->isVisible());
    EXPECT_TRUE(l->getItemView()->isTouchEnabled());
    // Closing takes the list off its parent, which may hold the last reference; this one keeps it
    // alive for the checks that follow.
    l->retain();
    l->keyBackClickedDlg();
    EXPECT_EQ(nullptr, l->getParent());
    // The back key reports the close button's tag, so the owner cannot tell the two ways of
    // closing apart.
    EXPECT_EQ(l->getBtnEnd()->getTag(), sink->closedWith);
    l->release();
}

}  // namespace
