// The age registration: opened by a pack press while the age is unregistered, its two pages, the
// year and month pickers from the clock's year, the OK rule (any picker closed once), "ym" and
// the allowance handed back.
#include <gtest/gtest.h>

#include "UI/ControlButton.h"
#include "app/BillingManager.h"
#include "UI/ItemView.h"
#include "UI/Parts/Picker.h"
#include "UI/Shop/AgeVerificationDlg.h"
#include "UI/Shop/Shop.h"
#include "UI/Shop/ShopBuyItem.h"
#include "UI/Shop/ShopStoneItem.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "model/RowValue.h"
#include "store/StoreMarket.h"
#include "support/ShopStage.h"

using N_UI::AgeVerificationDlg;
using N_UI::ShopStoneItem;

namespace {

// Puts a buyer of unregistered age in front of a single 120-yen pack, so pressing the first row
// leads to the age dialog instead of the store.
class AgeDialogTest : public testsupport::ShopStage {
protected:
    void SetUp() override {
        // The base stage is set up first, because the user, the offer and the ledger filled in
        // below belong to it.
        ShopStage::SetUp();
        setUser({{"magic_stone_num", "15"}});
        offer("pack.120", 120, 5);
        ledger().setRemainingLimits(ShopStoneItem::kAgeUnregistered);
    }
    // A tap on the button where the dialog draws it.
    void push(N_UI::ControlButton* button) {
        // A fatal check leaves the function it stands in and needs a void return type. The failure
        // is recorded and the caller goes on.
        ASSERT_NE(nullptr, button);
        tap(button);
    }
    // Looks through the dialog's direct children and gives null when no picker is open, which
    // choose relies on to see that one has closed.
    static N_UI::Picker* pickerOf(AgeVerificationDlg* dlg) {
        for (unsigned int i = 0; i < dlg->getChildrenCount(); ++i)
            if (auto* p = dynamic_cast<N_UI::Picker*>(dlg->getChildren()->objectAtIndex(i))) return p;
        return nullptr;
    }
    // Opens a picker with its button, turns it to row (-1: leaves it where it opened) and closes
    // it with its close button.
    void choose(AgeVerificationDlg* dlg, N_UI::ControlButton* button, int row) {
        push(button);
        N_UI::Picker* picker = pickerOf(dlg);
        ASSERT_NE(nullptr, picker);
        // While a picker is open, both OK and the year button are disabled, whichever of the two
        // buttons opened it.
        EXPECT_FALSE(dlg->getBtnInputOK()->isEnabled());
        EXPECT_FALSE(dlg->getBtnYear()->isEnabled());
        frames(15);
        // Rows count from 0, so 76 in the year list is 1925 + 76 = 2001 and 2 in the month list is
        // March.
        if (row >= 0) picker->setContentIndexOffset(row);
        push(picker->getCloseButton());
        frames(15);
        EXPECT_EQ(nullptr, pickerOf(dlg));
        EXPECT_EQ(AgeVerificationDlg::kPickerNone, dlg->getOpenPicker());
    }
    // Rows keep the text shown to the player apart from the value that is registered: March is
    // shown as "3月" but has the value "03".
    std::string label(engine::Array* list, int i) {
        return RowValue::text(static_cast<engine::Dictionary*>(list->objectAtIndex(i)), "label");
    }
    std::string value(engine::Array* list, int i) {
        return RowValue::text(static_cast<engine::Dictionary*>(list->objectAtIndex(i)), "value");
    }
    // The shop, the unregistered buyer's press and the dialog it opened in the host scene.
    AgeVerificationDlg* open(ShopStoneItem** listOut) {
        N_UI::Shop* shop = enterShop();
        ShopStoneItem* list = shop ? shop->getShopStoneItem() : nullptr;
        // On this path listOut is left untouched, so callers start it at null and check the
        // returned dialog before using the list.
        if (!list) return nullptr;
        *listOut = list;
        tap(list->getRow(0));
        frames(2);
        // Null when the press opened no dialog.
        return list->getAgeDlg();
    }
};

TEST_F(AgeDialogTest, ListsComeFromTheClocksYearAndOKWaitsForAPicker) {
    ShopStoneItem* list = nullptr;
    AgeVerificationDlg* dlg = open(&list);
    ASSERT_NE(nullptr, dlg);
    // The press has to stop at the age dialog: nothing may have reached the store yet.
    EXPECT_TRUE(store::StoreMarket::purchases().empty());
    EXPECT_EQ(dlg, hostDialogs().back());
    EXPECT_EQ(1.0f, scale());

    // 100 rows from 1925 end at 1925 + 99 = 2024. The picker starts on row 80, which is 2005.
    ASSERT_EQ(100u, dlg->getYearList()->count());
    EXPECT_EQ("西暦 1925年", label(dlg->getYearList(), 0));
    EXPECT_EQ("西暦 2024年", label(dlg->getYearList(), 99));
    EXPECT_EQ("1925", value(dlg->getYearList(), 0));
    EXPECT_EQ(80, dlg->getYearIndex());
    EXPECT_EQ("西暦 2005年", textOf(dlg->getSelectedYearLbl()));
    ASSERT_EQ(12u, dlg->getMonthList()->count());
    // Month values are padded to two digits, so year and month joined always make six: "2005" and
    // "03" give "200503".
    EXPECT_EQ("03", value(dlg->getMonthList(), 2));
    EXPECT_EQ("1月", textOf(dlg->getSelectedMonthLbl()));

    // The dialog starts on its first page, with the input page and its year button hidden until
    // the first OK.
    EXPECT_TRUE(dlg->getPre()->isVisible());
    EXPECT_FALSE(dlg->getInput()->isVisible());
    EXPECT_FALSE(dlg->getBtnYear()->isVisible());
    push(dlg->getBtnPreOK());
    EXPECT_EQ(AgeVerificationDlg::kPageInput, dlg->getPageState());
    EXPECT_FALSE(dlg->getPre()->isVisible());
    EXPECT_TRUE(dlg->getInput()->isVisible());
    EXPECT_TRUE(dlg->getBtnMonth()->isVisible());
    EXPECT_FALSE(dlg->getBtnInputOK()->isEnabled());

    // OK before any picker sends nothing: the button is greyed.
    push(dlg->getBtnInputOK());
    EXPECT_EQ(AgeVerificationDlg::kPageInput, dlg->getPageState());
    // Any request the press might have caused gets time to arrive before the test says there is
    // none.
    settle();
    EXPECT_TRUE(requestsFor("shop/ageregist").empty());

    // One picker opened and closed, the month's alone, and OK sends the default year with it.
    choose(dlg, dlg->getBtnMonth(), 2);
    EXPECT_EQ("3月", textOf(dlg->getSelectedMonthLbl()));
    EXPECT_EQ("西暦 2005年", textOf(dlg->getSelectedYearLbl()));
    EXPECT_TRUE(dlg->getBtnInputOK()->isEnabled());
    push(dlg->getBtnInputOK());
    // The page changes to sent at the press itself, while the dialog goes away only after the
    // answer, hence the wait that follows.
    EXPECT_EQ(AgeVerificationDlg::kPageSent, dlg->getPageState());
    pumpUntil([&] { return list->getAgeDlg() == nullptr; });
    EXPECT_EQ(1u, requestsFor("shop/ageregist").size());
    EXPECT_EQ("200503", ledger().registeredYm());
}

TEST_F(AgeDialogTest, ARegistrationHandsBackTheAllowanceWhichIsCheckedAgain) {
    // The limits lie on either side of the pack's price of 120: 5000 lets the interrupted purchase
    // go on, 100 refuses it.
    const struct {
        int limit;
        bool buys;
    } cases[] = {{5000, true}, {100, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.limit);
        // Both rounds share one fixture, so what the first one changed is put back: the age is
        // unregistered again, the store forgets its purchases and the billing manager is built
        // anew.
        ledger().setRemainingLimits(ShopStoneItem::kAgeUnregistered);
        ledger().setLimitAfterRegistration(c.limit);
        store::StoreMarket::reset();
        BillingManager::destroyInstance();
        BillingManager::getInstance()->init();
        ShopStoneItem* list = nullptr;
        AgeVerificationDlg* dlg = open(&list);
        ASSERT_NE(nullptr, dlg);
        push(dlg->getBtnPreOK());
        choose(dlg, dlg->getBtnYear(), 76);
        choose(dlg, dlg->getBtnMonth(), 2);
        push(dlg->getBtnInputOK());
        EXPECT_EQ(AgeVerificationDlg::kPageSent, dlg->getPageState());
        EXPECT_FALSE(dlg->getPre()->isVisible());
        EXPECT_FALSE(dlg->getInput()->isVisible());
        pumpUntil([&] { return list->getAgeDlg() == nullptr; });
        EXPECT_EQ("200103", ledger().registeredYm());
        // The list has to take over the allowance that came with the registration, since the
        // purchase is checked against it next.
        EXPECT_EQ(c.limit, list->getAllowance());
        N_UI::ModalDlg* done = topModal();
        ASSERT_NE(nullptr, done);
        EXPECT_EQ("認証完了", titleOf(done));
        EXPECT_EQ(ShopStoneItem::kRegisteredText, commentOf(done));
        // The completion message is the one dialog left, so the age dialog has been removed and
        // not just covered.
        EXPECT_EQ(1u, hostDialogs().size());
        EXPECT_EQ(1.0f, scale());
        // The purchase is taken up again when this message is confirmed.
        press(done, 1);
        frames(1);
        if (c.buys) {
            EXPECT_EQ(std::vector<std::string>{"pack.120"}, store::StoreMarket::purchases());
            // Ends the open purchase, so that the list is no longer buying when the next round
            // enters the shop.
            store::StoreMarket::cancelPurchase("pack.120");
            pumpUntil([&] { return !list->isBuying(); });
        } else {
            // With 100 yen left the 120-yen pack never reaches the store, and the refusal appears
            // among the network dialogs.
            EXPECT_TRUE(store::StoreMarket::purchases().empty());
            ASSERT_EQ(1u, networkDialogs().size());
            EXPECT_EQ("年齢認証エラー", titleOf(networkDialogs()[0]));
            press(networkDialogs()[0], networkDialogs()[0]->getBtnOK()->getTag());
        }
    }
}

TEST_F(AgeDialogTest, TheStandAloneListAsksTooAndCoversItself) {
    enterShop();
    // Builds by hand what the list reads from a product answer: the rows under "data" and the
    // allowance beside them, with every value a string.
    engine::Dictionary* result = engine::Dictionary::create();
    engine::Array* rows = engine::Array::create();
    engine::Dictionary* row = engine::Dictionary::create();
    // make_pair turns the literals into plain pointers, so pairs of texts of different lengths
    // share one type, as the braced list requires.
    for (const auto& kv : {std::make_pair("product_id", "pack.120"), std::make_pair("price", "120"),
                           std::make_pair("magic_stone", "5"), std::make_pair("type", "1")})
        row->setObject(engine::String::create(kv.second), kv.first);
    rows->addObject(row);
    result->setObject(rows, "data");
    result->setObject(engine::String::create("-2"), "remaining_limits");
    engine::Node* container = N_UI::BaseScene::get();
    ShopStoneItem* list = ShopStoneItem::createStandAlone(result, container, nullptr, nullptr);
    ASSERT_NE(nullptr, list);
    frames(1);
    // The stand-alone list has no screen placing it where a player sees it: a test of the list itself.
    list->itemPressed(0);
    frames(2);
    ASSERT_NE(nullptr, list->getAgeDlg());
    // Opened from the shop, the dialog was among the host scene's dialogs. Here the list itself is
    // its parent.
    EXPECT_EQ(list, list->getAgeDlg()->getParent());
    EXPECT_TRUE(store::StoreMarket::purchases().empty());
}

}  // namespace
