// The shop menu: the split of the product list, the stone services with their dialogs and
// arithmetic, the held-stones dialog, the limited offers and the transaction notice.
#include <gtest/gtest.h>

#include "UI/ControlButton.h"
#include "UI/ItemScrollView.h"
#include "UI/ItemView.h"
#include "UI/Shop/Shop.h"
#include "UI/Shop/ShopBuyItem.h"
#include "UI/Shop/ShopLimitedItem.h"
#include "UI/Shop/ShopLimitedLayer.h"
#include "UI/Shop/ShopStoneItem.h"
#include "UI/Shop/StoneDetailDlg.h"
#include "app/NativeCodeLauncher.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "model/RowValue.h"
#include "store/StoreMarket.h"
#include "support/NodeSearch.h"
#include "support/ShopStage.h"

using ShopMenu = N_UI::Shop;
using standin::ScriptedAnswer;

namespace {

// The wording is shared by the client's own check of the stones, for stamina, BP and box alike,
// and by the server's refusal of an extension.
const char* const kNotEnough = "必要な魔石の数が足りません";

// Enters the shop with chosen balances and offers, presses its buttons by their titles and follows
// the dialogs. Two conditions recur: the pack list is locked while a dialog is up, and the content
// scale factor is 1 again once a dialog has been built.
class ShopMenuTest : public testsupport::ShopStage {
protected:
    // Every dialog of the screen ends with the factor back at 1.
    void expectScaleOne() { EXPECT_EQ(1.0f, scale()); }
    // Keeps the order of the rows, and gives an empty list for a null array, so a missing list
    // shows up as a failed comparison and not as a crash.
    std::vector<std::string> types(engine::Array* rows) {
        std::vector<std::string> out;
        for (unsigned int i = 0; rows && i < rows->count(); ++i)
            out.push_back(RowValue::text(static_cast<engine::Dictionary*>(rows->objectAtIndex(i)), "type"));
        return out;
    }
    // Reads the types from the rows the pack list really built, not from the data handed to it.
    std::vector<std::string> packTypes(ShopMenu* shop) {
        std::vector<std::string> out;
        N_UI::ShopStoneItem* list = shop->getShopStoneItem();
        for (int i = 0; i < list->getItemView()->numItem(); ++i)
            out.push_back(RowValue::text(list->getRow(i)->getRow(), "type"));
        return out;
    }
    // Locked means that the pack list's item view takes no touches.
    bool listLocked(ShopMenu* shop) { return !shop->getShopStoneItem()->getItemView()->isTouchEnabled(); }
    // The stage's start time as decimal text, the form in which setUser takes values. The tests
    // put it into the user's recovery time fields.
    std::string stamp() { return std::to_string(static_cast<long long>(startTime())); }
};

// Types 1 and 4 go to the packs, 2 and 3 to the limited offers. Both parts keep the server's
// order, and a type that comes twice stays twice, as the second case shows with its two offers of
// type 3.
TEST_F(ShopMenuTest, TheProductListIsSplitIntoPacksAndLimitedOffersWithTheTime) {
    const struct {
        std::vector<std::string> order;
        std::vector<std::string> packs;
        std::vector<std::string> limited;
    } cases[] = {
        {{"1", "2", "4", "3"}, {"1", "4"}, {"2", "3"}},
        {{"2", "3", "1", "3"}, {"1"}, {"2", "3", "3"}},
    };
    for (const auto& c : cases) {
        // Without this the offers of the first case would still be in the second one's product
        // list.
        ledger().clear();
        ledger().setTime("1748746800");
        for (size_t i = 0; i < c.order.size(); ++i) offer("p" + std::to_string(i), 100, 5, 0, c.order[i]);
        ShopMenu* shop = enterShop();
        ASSERT_NE(nullptr, shop);
        EXPECT_EQ(c.packs, packTypes(shop));
        EXPECT_EQ(c.limited, types(shop->getLimitedOffers()));
        // The time set on the ledger for the whole answer has to be found in each limited offer's
        // own row.
        for (unsigned int i = 0; i < shop->getLimitedOffers()->count(); ++i)
            EXPECT_EQ("1748746800",
                      RowValue::text(static_cast<engine::Dictionary*>(shop->getLimitedOffers()->objectAtIndex(i)), "time"));
        EXPECT_FALSE(shop->getLimitShopPict()->isVisible());
        EXPECT_EQ(ShopMenu::kNodeTag, shop->getTag());
    }
}

TEST_F(ShopMenuTest, StaminaAndBPRecoveriesTheirMessagesAndShortages) {
    const std::string now = stamp();
    // Fullness is checked before the stones: the first case holds none and still gets the "already
    // full" text. A recovery costs 3 stones, so 2 are refused and exactly 3 are enough, which the
    // last case spends down to 0.
    const struct {
        const char* what;
        bool stamina;
        std::string current;  // stamina or BP held
        int stones;
        const char* title;    // null: a plain message
        const char* text;
    } cases[] = {
        {"stamina full, no stones", true, "20", 0, nullptr, "スタミナは既に最大なため\n回復できません"},
        {"stamina short of stones", true, "3", 2, nullptr, kNotEnough},
        {"stamina offered", true, "3", 5, "スタミナ回復", "魔石を3個使用して\nスタミナを全回復します\n所持魔石数: 5個"},
        {"BP full", false, "3", 5, nullptr, "BPは既に最大なため\n回復できません"},
        {"BP 2, 2 stones", false, "2", 2, nullptr, kNotEnough},
        {"BP 2, 3 stones", false, "2", 3, "BP回復", "魔石を3個使用して\nBPを全回復します\n所持魔石数: 3個"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The value that is not under test is set to its full amount, 20 for stamina and 3 for BP,
        // so a mix-up of the two services would show the wrong text.
        setUser({{"stamina", c.stamina ? c.current : "20"},
                 {"stamina_all_recovery_time", now},
                 {"colosseum_stamina", c.stamina ? "3" : c.current},
                 {"colosseum_stamina_updated_at", now},
                 {"magic_stone_num", std::to_string(c.stones)},
                 {"pay_magic_stone_num", std::to_string(c.stones)}});
        // The server's ledger has to hold the same stones as the user, because the product list
        // fetched on entering the shop brings the server's balances with it.
        ledger().setStones(c.stones, 0);
        ShopMenu* shop = enterShop();
        ASSERT_NE(nullptr, shop);
        if (c.stamina)
            tap(testsupport::NodeSearch::buttonTitled(shop, "スタミナ回復"));
        else
            tap(testsupport::NodeSearch::buttonTitled(shop, "BP回復"));
        N_UI::ModalDlg* dialog = topModal();
        ASSERT_NE(nullptr, dialog);
        EXPECT_EQ(c.text, commentOf(dialog));
        EXPECT_TRUE(listLocked(shop));
        expectScaleOne();
        // A plain message asks nothing: its button closes it, unlocks the packs and leaves no
        // dialog behind.
        if (!c.title) {
            press(dialog, 1);
            EXPECT_FALSE(listLocked(shop));
            EXPECT_TRUE(hostDialogs().empty());
            continue;
        }
        EXPECT_EQ(c.title, titleOf(dialog));
        // The shop notes which of the two recoveries the open confirmation stands for.
        EXPECT_EQ(c.stamina, shop->isStaminaRecovery());
        press(dialog, 1);
        // The wait ends at the first modal dialog it sees, so the confirmation must have gone with
        // the press for this to be the result.
        pumpUntil([&] { return topModal() != nullptr; });
        EXPECT_EQ("回復しました", commentOf(topModal()));
        // 5 stones leave 2 and 3 leave 0. The stored total and the number in the header have to
        // agree.
        EXPECT_EQ(std::to_string(c.stones - 3), userValue("magic_stone_num"));
        EXPECT_EQ(std::to_string(c.stones - 3), textOf(N_UI::BaseScene::get()->member("userMagicStone")));
        if (!c.stamina) {
            EXPECT_EQ("3", userValue("colosseum_stamina"));
        }
        expectScaleOne();
        press(topModal(), 1);
        EXPECT_FALSE(listLocked(shop));
        // Exactly one request goes to the address that belongs to the chosen recovery.
        EXPECT_EQ(1u, requestsFor(c.stamina ? "player/stamina" : "player/colosseum_stamina").size());
    }
}

TEST_F(ShopMenuTest, ACancelledConfirmationUnlocksThePacks) {
    setUser({{"stamina", "3"}, {"stamina_all_recovery_time", stamp()}, {"magic_stone_num", "9"}});
    ledger().setStones(9, 0);
    ShopMenu* shop = enterShop();
    ASSERT_NE(nullptr, shop);
    tap(testsupport::NodeSearch::buttonTitled(shop, "スタミナ回復"));
    EXPECT_EQ("スタミナ回復", titleOf(topModal()));
    // Button 0 is the confirmation's cancel, button 1 its OK.
    press(topModal(), 0);
    EXPECT_TRUE(hostDialogs().empty());
    EXPECT_FALSE(listLocked(shop));
    // Gives a wrongly sent request time to arrive before the check that none did.
    settle();
    EXPECT_TRUE(requestsFor("player/stamina").empty());
}

TEST_F(ShopMenuTest, TheBoxExtensionItsLimitsAndItsArithmetic) {
    // Free stones are spent before paid ones. With 2 free and 10 paid, a cost of 3 takes both free
    // ones and 1 paid, leaving 0 and 9; with 5 free, 2 stay and the paid 10 are untouched. A
    // stored box size of 0 is shown as 50. The last step goes from 495 to 500, where extending
    // ends.
    const struct {
        const char* unitNum;
        int free, paid;
        const char* text;      // the dialog's text, or its first line
        const char* newNum;    // null: no extension offered
        int freeAfter, paidAfter, totalAfter;
        const char* done;
    } cases[] = {
        {"50", 2, 10, "魔石を3個使用して\nモンスターBOXを5つ拡張します\n現在の枠数: 50\n所持魔石数: 12個", "55", 0, 9, 9,
         "拡張しました\n50 → 55"},
        {"0", 2, 10, "魔石を3個使用して\nモンスターBOXを5つ拡張します\n現在の枠数: 50\n所持魔石数: 12個", nullptr, 0, 0, 0,
         nullptr},
        {"495", 5, 10, "魔石を3個使用して\nモンスターBOXを5つ拡張します\n現在の枠数: 495\n所持魔石数: 15個", "500", 2, 10, 12,
         "拡張しました\n495 → 500"},
        {"500", 5, 10, "これ以上モンスターBOXを拡張することは出来ません", nullptr, 0, 0, 0, nullptr},
        {"50", 0, 2, kNotEnough, nullptr, 0, 0, 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unitNum);
        // Takes away the previous case's offer, since exactly one limited offer is expected below.
        ledger().clear();
        setUser({{"unit_num", c.unitNum},
                 {"magic_stone_num", std::to_string(c.free + c.paid)},
                 {"pay_magic_stone_num", std::to_string(c.paid)},
                 {"free_magic_stone_num", std::to_string(c.free)}});
        ledger().setStones(c.paid, c.free);
        // An offer of type 2 lands among the limited ones, which gives the extension's result
        // something to empty.
        offer("limited", 500, 40, 0, "2");
        ShopMenu* shop = enterShop();
        ASSERT_NE(nullptr, shop);
        ASSERT_EQ(1u, shop->getLimitedOffers()->count());
        tap(testsupport::NodeSearch::buttonTitled(shop, "BOX拡張"));
        N_UI::ModalDlg* dialog = topModal();
        ASSERT_NE(nullptr, dialog);
        EXPECT_EQ(c.text, commentOf(dialog));
        expectScaleOne();
        // Covers two kinds of case: messages that offer nothing, and the box size of 0, whose
        // confirmation is opened for its text and then cancelled.
        if (!c.newNum) {
            // A message's OK, or the confirmation's cancel.
            press(dialog, 0);
            EXPECT_FALSE(listLocked(shop));
            EXPECT_TRUE(hostDialogs().empty());
            continue;
        }
        EXPECT_EQ("モンスターBOXの拡張", titleOf(dialog));
        // The pieces join to an answer such as {"unit_num":"55"}. It holds the new box size but no
        // stones, so the balances checked below are worked out by the client.
        m_server->script("unit/extends_unitbox", ScriptedAnswer::ok(std::string(R"({"unit_num":")") + c.newNum + "\"}"));
        press(dialog, 1);
        pumpUntil([&] { return topModal() != nullptr; });
        // The text names the size before and after, so the old one has to be kept until the
        // message is built.
        EXPECT_EQ(c.done, commentOf(topModal()));
        EXPECT_EQ(c.newNum, userValue("unit_num"));
        EXPECT_EQ(std::to_string(c.freeAfter), userValue("free_magic_stone_num"));
        EXPECT_EQ(std::to_string(c.paidAfter), userValue("pay_magic_stone_num"));
        EXPECT_EQ(std::to_string(c.totalAfter), userValue("magic_stone_num"));
        // Every result empties the limited offers until the next product list.
        EXPECT_EQ(0u, shop->getLimitedOffers()->count());
        expectScaleOne();
        press(topModal(), 1);
        EXPECT_FALSE(listLocked(shop));
    }
}

TEST_F(ShopMenuTest, ARefusedExtensionWarnsAndUnlocks) {
    // 9 stones pass the client's own check, so the request is really sent and the refusal comes
    // from the server.
    setUser({{"unit_num", "100"}, {"magic_stone_num", "9"}});
    ledger().setStones(9, 0);
    ShopMenu* shop = enterShop();
    ASSERT_NE(nullptr, shop);
    tap(testsupport::NodeSearch::buttonTitled(shop, "BOX拡張"));
    // The answer's own text "no" is not what the player reads: the code 180202 is turned into the
    // shop's message.
    m_server->script("unit/extends_unitbox", ScriptedAnswer::error("180202", "no"));
    press(topModal(), 1);
    pumpUntil([] { return !networkDialogs().empty(); });
    ASSERT_EQ(1u, networkDialogs().size());
    EXPECT_EQ(kNotEnough, commentOf(networkDialogs()[0]));
    press(networkDialogs()[0], networkDialogs()[0]->getBtnOK()->getTag());
    frames(1);
    // A refusal has to undo what the request began: the loading display is gone, the packs take
    // touches again and the box size is as before.
    EXPECT_FALSE(shop->getLoading());
    EXPECT_FALSE(listLocked(shop));
    EXPECT_EQ("100", userValue("unit_num"));
}

TEST_F(ShopMenuTest, DialogTypeOneOpensTheExtensionOnceTheScreenIsIn) {
    setUser({{"unit_num", "60"}, {"magic_stone_num", "9"}});
    ledger().setStones(9, 0);
    ASSERT_NE(nullptr, enterShop());
    // The box-full dialogs' road: a new shop of dialog type 1 replaces every layer.
    auto* shop = dynamic_cast<ShopMenu*>(N_UI::loadCCB2(ShopMenu::kLoaderInfo));
    ASSERT_NE(nullptr, shop);
    // The type is set before the shop is put on the scene, because the shop acts on it by itself
    // when it comes in, without a press.
    shop->setDlgType(1);
    N_UI::BaseScene::get()->replaceAllLayers(shop, true, true);
    waitIdle();
    ASSERT_NE(nullptr, topModal());
    EXPECT_EQ("モンスターBOXの拡張", titleOf(topModal()));
    // One product list for the shop entered first and one for the shop that replaced it.
    EXPECT_EQ(2u, requestsFor("shop").size());
}

TEST_F(ShopMenuTest, HeldStonesDialogShowsBothPartsAndClosesBackToThePacks) {
    // The parts differ, 10 paid and 2 free, so swapped lines in the dialog would be noticed.
    setUser({{"magic_stone_num", "12"}, {"pay_magic_stone_num", "10"}, {"free_magic_stone_num", "2"}});
    ledger().setStones(10, 2);
    ShopMenu* shop = enterShop();
    ASSERT_NE(nullptr, shop);
    tap(testsupport::NodeSearch::buttonTitled(shop, "所持魔石"));
    ASSERT_EQ(1u, hostDialogs().size());
    auto* dlg = dynamic_cast<N_UI::StoneDetailDlg*>(hostDialogs()[0]);
    ASSERT_NE(nullptr, dlg);
    expectScaleOne();
    EXPECT_EQ("10個", textOf(dlg->getBuyStone()));
    EXPECT_EQ("2個", textOf(dlg->getFreeStone()));
    // The close button takes no touch at first. After 20 frames it does, so a tap made any earlier
    // would not close the dialog.
    EXPECT_FALSE(dlg->getBtnClose()->isTouchEnabled());
    frames(20);
    EXPECT_TRUE(dlg->getBtnClose()->isTouchEnabled());
    EXPECT_TRUE(listLocked(shop));
    tap(dlg->getBtnClose());
    EXPECT_TRUE(hostDialogs().empty());
    EXPECT_FALSE(listLocked(shop));
}

TEST_F(ShopMenuTest, LimitedOffersAreShownOnlyAndEmptyAfterAResult) {
    setUser({{"stamina", "3"}, {"stamina_all_recovery_time", stamp()}, {"magic_stone_num", "9"}});
    ledger().setStones(9, 0);
    // This offer, given no type, goes to the packs, so the limited layer has to show one row
    // although two products are on sale.
    offer("pack", 100, 5);
    offer("limited.a", 500, 40, 0, "3");
    ShopMenu* shop = enterShop();
    ASSERT_NE(nullptr, shop);
    N_UI::BaseScene* host = N_UI::BaseScene::get();
    tap(testsupport::NodeSearch::buttonTitled(shop, "限定パック"));
    waitIdle();
    auto* layer = dynamic_cast<N_UI::ShopLimitedLayer*>(host->_topLayer());
    ASSERT_NE(nullptr, layer);
    ASSERT_EQ(1, layer->getScrollView()->numItem());
    auto* row = dynamic_cast<N_UI::ShopLimitedItem*>(layer->getScrollView()->getItem(0));
    ASSERT_NE(nullptr, row);
    EXPECT_EQ("04_thumb_03.png", row->getPictFile());
    EXPECT_EQ("魔石40個", textOf(row->getTitle()));
    EXPECT_EQ("offer limited.a", textOf(row->getComment()));
    EXPECT_EQ("期間限定", textOf(row->getTimeLimit()));
    // The tap goes to where the button is drawn, so the row has to be scrolled into view first.
    ASSERT_TRUE(scrollIntoView(row->getBuy()));
    tap(row->getBuy());
    frames(2);
    // The buy button does nothing here: the layer stays on top, no dialog opens and nothing
    // reaches the store.
    EXPECT_EQ(layer, host->_topLayer());
    EXPECT_TRUE(hostDialogs().empty());
    EXPECT_TRUE(store::StoreMarket::purchases().empty());
    tap(testsupport::NodeSearch::buttonTitled(layer, "戻る"));
    waitIdle();
    // Going back uncovers the same shop object and does not build a new one with a fresh product
    // list, which the second half of the test depends on.
    ASSERT_EQ(shop, host->_topLayer());

    // Back on the shop a recovery's result empties them: the list then shows none.
    tap(testsupport::NodeSearch::buttonTitled(shop, "スタミナ回復"));
    press(topModal(), 1);
    // Waits for the recovery's result, because it is the result and not the confirmation that
    // empties the offers.
    pumpUntil([&] { return topModal() != nullptr; });
    press(topModal(), 1);
    EXPECT_EQ(0u, shop->getLimitedOffers()->count());
    tap(testsupport::NodeSearch::buttonTitled(shop, "限定パック"));
    waitIdle();
    layer = dynamic_cast<N_UI::ShopLimitedLayer*>(host->_topLayer());
    ASSERT_NE(nullptr, layer);
    // The layer still opens with no offers left, as an empty list.
    EXPECT_EQ(0, layer->getScrollView()->numItem());
}

TEST_F(ShopMenuTest, TheTransactionNoticeOpensInTheBrowser) {
    ShopMenu* shop = enterShop();
    ASSERT_NE(nullptr, shop);
    tap(testsupport::NodeSearch::buttonTitled(shop, "特定商取引法に基づく表記"));
    // The page's address is built on the server's base address, so it follows whichever server the
    // game is using.
    EXPECT_EQ(m_server->baseUrl() + "/static/transaction", NativeCodeLauncher::lastOpenedURL());
}

}  // namespace
