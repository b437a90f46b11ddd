// Headless through the host loop with touches: from the unit box to a unit's detail, its accessory
// slot, an accessory put on, taken off and put on again, back to the detail showing it; from the
// unit menu a free accessory given to a unit through the picker; a sale and the rebuilt list.
#include "Classes/UI/Unit/ListFixture.h"
#include "UI/ControlButton.h"
#include "UI/Item.h"
#include "UI/ItemScrollView.h"
#include "UI/ItemTableView.h"
#include "UI/ModalDlg.h"
#include "UI/Unit/Accessory/AccessoryItem.h"
#include "UI/Unit/Accessory/AccessoryLayer.h"
#include "UI/Unit/Accessory/AccessoryListItem.h"
#include "UI/Unit/Accessory/AccessorySaleDlg.h"
#include "UI/Unit/BaseSelect.h"
#include "UI/Unit/UnitBox/UnitBox.h"
#include "UI/Unit/UnitDetail.h"
#include "UI/Unit/UnitLayer.h"
#include "controller/AccessoryController.h"
#include "engine/base/Dictionary.h"
#include "model/Accessory.h"
#include "model/UnitBox.h"

namespace unittest {
namespace {

class AccessoryFlowTest : public ListFixture {
protected:
    void SetUp() override {
        ListFixture::SetUp();
        kind(12, "Twelve");
        kind(20, "Twenty");
        unit(12, 12);
        unit(5, 20);
        decks(1, {{5}});
        accessoryKind(1, "指輪", 2, 1500);
        accessoryKind(2, "腕輪", 3, 3000);
        accessory("71", 1);
        accessory("72", 2);
        accessory("73", 1);
        sheet("acc.plist", {"00_frm_accessory_thumb_00.png", "00_frm_accessory_thumb_02.png", "thumb_accessory_empty.png"});
    }
    N_UI::Item* cellOf(N_UI::ItemTableView* grid, const std::string& uid) {
        for (int i = 0; i < grid->poolSize(); ++i) {
            N_UI::Item* item = grid->getItem(i);
            if (item->getParent() && text(item->getItemData(), "unit_uid") == uid) return item;
        }
        return nullptr;
    }
    N_UI::AccessoryListItem* rowOf(N_UI::AccessoryLayer* list, const std::string& uid) {
        for (int i = 0; i < list->list()->numItem(); ++i)
            if (text(list->list()->getItem(i)->getItemData(), "accessory_uid") == uid)
                return static_cast<N_UI::AccessoryListItem*>(list->list()->getItem(i));
        return nullptr;
    }
    // The OK of the dialog on top, tapped; false when none came.
    bool tapOk() {
        auto* dlg = waitDialog<N_UI::ModalDlg>();
        if (!dlg) return false;
        frames(20);  // its opening timeline reveals the button
        tap(centre(dlg->getBtnOK()));
        return !host->isShowDialog();
    }
    std::string wearer(const std::string& accessoryUid) {
        Accessory* model = Accessory::getInstance();
        std::string found;
        for (engine::Object* o : model->getAllList()->objects())
            if (text(static_cast<engine::Dictionary*>(o), "accessory_uid") == accessoryUid)
                found = text(static_cast<engine::Dictionary*>(o), "unit_uid");
        Accessory::destroyInstance();
        return found;
    }
};

TEST_F(AccessoryFlowTest, FromTheDetailFromTheMenuAndASale) {
    host = enter(2, 0);
    tap(centre(findTag(top(), 1)));  // the unit box
    auto* box = waitTop<N_UI::UnitBox>();
    ASSERT_NE(box, nullptr);
    N_UI::Item* cell = cellOf(box->grid(), "12");
    ASSERT_NE(cell, nullptr);
    press(centre(cell));
    seconds(0.6f);  // a long tap: the detail
    release(centre(cell));
    auto* detail = waitTop<N_UI::UnitDetail>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->unitUid(), "12");

    detail->pressedItem(nullptr, 0);  // the accessory slot's button
    auto* list = waitTop<N_UI::AccessoryLayer>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getFromType(), N_UI::AccessoryLayer::kFromDetail);
    EXPECT_EQ(list->list()->numItem(), 3);
    EXPECT_EQ(labelText(list->num()), " 3 / 100");

    // On, off, on again: each press of the row's button, each dialog's OK.
    const char* flags[] = {"1", "0", "1"};
    for (int step = 0; step < 3; ++step) {
        SCOPED_TRACE(step);
        m_server->script("accessory/equip", standin::ScriptedAnswer::ok(
            std::string(R"({"accessory_uid":"71","unit_uid":"12","unequiped_unit_uid":"0","equip_flag":)") + flags[step] + "}"));
        N_UI::AccessoryListItem* row = rowOf(list, "71");
        ASSERT_NE(row, nullptr);
        tap(centre(row->button()));
        ASSERT_TRUE(tapOk());
        EXPECT_EQ(text(paramsOf(requestsTo("accessory/equip").back()), "equip_flg"), flags[step]);
        EXPECT_EQ(wearer("71"), step == 1 ? "" : "12");
        EXPECT_EQ(list->controller()->getSelectedUnitUid(), "12");  // kept: opened from the detail
    }
    EXPECT_NE(rowOf(list, "71")->unitThumbnail(), nullptr);
    tapTitled(list, "戻る");
    ASSERT_EQ(waitTop<N_UI::UnitDetail>(), detail);
    EXPECT_FALSE(host->member("footer")->isVisible());
    auto* slot = dynamic_cast<N_UI::AccessoryItem*>(detail->member("accessoryItem"));
    ASSERT_NE(slot, nullptr);
    EXPECT_TRUE(slot->rarityPict()->isVisible());  // the accessory, not the free slot

    // From the menu: a free accessory through the picker.
    host->replaceAllLayers(N_UI::loadCCB2(N_UI::UnitLayer::kLoaderInfo), true, true);
    ASSERT_NE(waitTop<N_UI::UnitLayer>(), nullptr);
    tap(centre(findTag(top(), 6)));
    list = waitTop<N_UI::AccessoryLayer>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getFromType(), N_UI::AccessoryLayer::kFromMenu);
    tap(centre(rowOf(list, "72")->button()));
    auto* picker = waitTop<N_UI::BaseSelect>();
    ASSERT_NE(picker, nullptr);
    m_server->script("accessory/equip", standin::ScriptedAnswer::ok(R"({"accessory_uid":"72","unit_uid":"5","equip_flag":1})"));
    N_UI::Item* five = cellOf(picker->grid(), "5");
    ASSERT_NE(five, nullptr);
    tap(centre(five));
    ASSERT_TRUE(tapOk());
    EXPECT_EQ(text(paramsOf(requestsTo("accessory/equip").back()), "accessory_uid"), "72");
    EXPECT_EQ(text(paramsOf(requestsTo("accessory/equip").back()), "unit_uid"), "5");
    ASSERT_EQ(waitTop<N_UI::AccessoryLayer>(), list);
    EXPECT_EQ(text(rowOf(list, "72")->getItemData(), "unit_uid"), "5");  // rebuilt on return
    EXPECT_NE(rowOf(list, "72")->unitThumbnail(), nullptr);

    // A sale: the sale list, the confirmation, the completion, the rebuilt list.
    tap(centre(list->changeButton()));
    ASSERT_EQ(list->getShowType(), N_UI::AccessoryLayer::kShowSale);
    EXPECT_FALSE(rowOf(list, "72")->button()->isTouchEnabled());  // worn: cannot be sold
    m_server->script("accessory/sell", standin::ScriptedAnswer::ok(
        R"({"price":"1500","money_before":"1000","money_after":"2500","accessory_uid":"73"})"));
    tap(centre(rowOf(list, "73")->button()));
    auto* confirm = waitDialog<N_UI::AccessorySaleDlg>();
    ASSERT_NE(confirm, nullptr);
    tap(centre(confirm->okButton()));
    ASSERT_TRUE(waitFor([this] { return !requestsTo("accessory/sell").empty(); }));
    auto* done = waitDialog<N_UI::AccessorySaleDlg>();
    ASSERT_NE(done, nullptr);
    ASSERT_TRUE(waitFor([done] { return !done->member("saleConfirmDlg")->isVisible(); }));
    tap(centre(done->okButton()));
    EXPECT_FALSE(host->isShowDialog());
    EXPECT_EQ(list->list()->numItem(), 2);
    EXPECT_EQ(rowOf(list, "73"), nullptr);
    EXPECT_EQ(labelText(list->num()), " 2 / 100");
}

}  // namespace
}  // namespace unittest
