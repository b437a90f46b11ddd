// The accessory list: rows from the local model (the server asked only when it holds none), the
// count, the decision of every row press, the replies by tag, the selected unit kept or cleared by
// the from type, the offset after a sale from short and long lists, the last accessory sold, and
// the error dialogs.
#include "Classes/UI/Unit/ListFixture.h"
#include "UI/ControlButton.h"
#include "UI/Item.h"
#include "UI/ItemScrollView.h"
#include "UI/ModalDlg.h"
#include "UI/NetworkModalDlg.h"
#include "UI/Unit/Accessory/AccessoryLayer.h"
#include "UI/Unit/Accessory/AccessoryListItem.h"
#include "UI/Unit/Accessory/AccessorySaleDlg.h"
#include "UI/Unit/BaseSelect.h"
#include "UI/Unit/UnitInfo.h"
#include "UI/Unit/UnitLayer.h"
#include "controller/AccessoryController.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/text/LabelTTF.h"
#include "model/Accessory.h"

namespace unittest {
namespace {

using N_UI::AccessoryLayer;

// Seeds two units, uid 12 of kind 12 and uid 5 of kind 20, and two accessory kinds priced 1500 and
// 3000. No accessory is owned at the start: a test adds its own, or leaves the table empty to make
// the list ask the server.
class AccessoryListTest : public ListFixture {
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
    }
    // The list pushed over the unit menu, with what an opener sets.
    AccessoryLayer* openList(int fromType, const std::string& unitId = "", const std::string& unitUid = "",
                             int showType = 0) {
        // A new host scene is entered on each call, so tests can reopen the list inside a loop.
        // The selected unit, from type and show type are set before the push, so they are in place
        // when the layer enters. With an empty unitUid no unit is selected and unitId is ignored.
        // The result is null if the list does not come to the top, hence the callers' ASSERTs.
        host = enter(2, 0);
        auto* list = static_cast<AccessoryLayer*>(N_UI::loadCCB2(AccessoryLayer::kLoaderInfo));
        if (!unitUid.empty()) list->setSelectedUnit(unitId, unitUid);
        list->setFromType(fromType);
        list->setShowType(showType);
        host->pushLayer(list, true, true);
        return waitTop<AccessoryLayer>();
    }
    // The index is a position in the layer's data rows, or -1 when the uid is absent; the sale
    // test uses -1 to show that a row is gone.
    int rowOf(AccessoryLayer* list, const std::string& uid) {
        engine::Array* rows = list->accessoryList();
        for (unsigned int i = 0; rows && i < rows->count(); ++i)
            if (text(static_cast<engine::Dictionary*>(rows->objectAtIndex(i)), "accessory_uid") == uid)
                return static_cast<int>(i);
        return -1;
    }
    // A tap on the row's button, the list scrolled to it as a player scrolls.
    void press(AccessoryLayer* list, const std::string& uid) {
        // This overload hides the fixture's press(point) inside these tests. A failed ASSERT here
        // ends the helper but not the test, and a missing row is recorded as a failure without a
        // tap.
        for (int i = 0; i < list->list()->numItem(); ++i) {
            auto* row = dynamic_cast<N_UI::AccessoryListItem*>(list->list()->getItem(i));
            if (!row || text(row->getItemData(), "accessory_uid") != uid) continue;
            ASSERT_TRUE(scrollIntoView(row->button())) << uid;
            tap(row->button());
            return;
        }
        ADD_FAILURE() << "no row of accessory " << uid;
    }
    std::vector<std::string> shownUids(AccessoryLayer* list) {
        std::vector<std::string> out;
        for (int i = 0; i < list->list()->numItem(); ++i) out.push_back(text(list->list()->getItem(i)->getItemData(), "accessory_uid"));
        return out;
    }
    size_t ownedCount() {
        Accessory* model = Accessory::getInstance();
        // The count is copied out before destroyInstance, as the list belongs to the model.
        const size_t n = model->getAllList()->count();
        Accessory::destroyInstance();
        return n;
    }
};

// Runs one press per case and checks where it leads. What decides is the show type, whether the
// opener selected a unit, and whether the pressed accessory is worn and by whom.
TEST_F(AccessoryListTest, RowPressDecisions) {
    struct Case {
        const char* name;
        int show;
        std::string unitId, unitUid;  // the opener's selected unit
        const char* row;              // "worn" by uid 12, or "free"
        const char* outcome;          // "off", "on", "popup", "picker", "sale", "nothing"
    };
    const std::vector<Case> cases = {
        {"its own accessory, the uid spelt with zeros", 0, "12", "0012", "worn", "off"},
        {"another unit's accessory moves", 0, "20", "5", "worn", "on"},
        {"a free accessory", 0, "20", "5", "free", "on"},
        {"no unit selected, a worn accessory", 0, "", "", "worn", "popup"},
        {"no unit selected, a free accessory", 0, "", "", "free", "picker"},
        {"sale of a worn accessory", 1, "", "", "worn", "nothing"},
        {"sale of a free accessory", 1, "", "", "free", "sale"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one database, so the accessories and their links to units are wiped and
        // laid down afresh: 70 worn by unit 12, 71 free.
        sql("DELETE FROM u_accessory; UPDATE u_unitbox SET accessory_uid = '';");
        accessory("70", 1, "12", "12");
        accessory("71", 2);
        // Without this, requestsTo(...)[0] below could be a request from an earlier case.
        m_server->clearRequests();
        // The same answer serves each case, even where it does not match the pressed row: the
        // checks here are on the request sent, and the reply just has to bring up the dialog.
        m_server->script("accessory/equip", standin::ScriptedAnswer::ok(R"({"accessory_uid":"70","unit_uid":"5","equip_flag":1})"));
        // A case without a selected unit opens with from type 1, one with a unit with 0.
        AccessoryLayer* list = openList(c.unitUid.empty() ? 1 : 0, c.unitId, c.unitUid, c.show);
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->accessoryList()->count(), 2u);
        const std::string uid = std::string(c.row) == "worn" ? "70" : "71";
        press(list, uid);
        const std::string outcome = c.outcome;
        if (outcome == "off" || outcome == "on") {
            ASSERT_TRUE(waitFor([this] { return !requestsTo("accessory/equip").empty(); }));
            engine::Dictionary* sent = paramsOf(requestsTo("accessory/equip")[0]);
            EXPECT_EQ(text(sent, "equip_flg"), outcome == "off" ? "0" : "1");
            // The uid goes out as the opener spelt it: the first case sends "0012", although it
            // was matched with the wearer "12" to choose taking off.
            EXPECT_EQ(text(sent, "unit_uid"), c.unitUid);
            EXPECT_EQ(text(sent, "accessory_uid"), uid);
            ASSERT_NE(waitDialog<N_UI::ModalDlg>(), nullptr);  // the reply mirrored before the next case
        } else {
            // Gives an unwanted request time to go out before its absence is checked.
            frames(2);
            EXPECT_TRUE(requestsTo("accessory/equip").empty());
        }
        if (outcome == "popup") {
            auto* popup = dynamic_cast<N_UI::UnitInfo*>(host->getTopModalDlg());
            ASSERT_NE(popup, nullptr);
            EXPECT_EQ(popup->getType(), N_UI::UnitInfo::kTypeAccessory);
            // The popup is about the wearer. Its unit was stored with an empty nickname, so the
            // label shows the kind's name, "Twelve".
            EXPECT_EQ(popup->unitUid(), "12");
            EXPECT_EQ(labelText(popup->member("nickName")), "Twelve");
        } else if (outcome == "picker") {
            auto* picker = waitTop<N_UI::BaseSelect>();
            ASSERT_NE(picker, nullptr);
            EXPECT_EQ(picker->getType(), N_UI::BaseSelect::kTypeAccessory);
        } else if (outcome == "sale") {
            auto* dlg = dynamic_cast<N_UI::AccessorySaleDlg*>(host->getTopModalDlg());
            ASSERT_NE(dlg, nullptr);
            // Accessory 71 is of kind 2, hence this name and its price of 3000 written with a
            // separator.
            EXPECT_EQ(labelText(dlg->member("confirmMsg")), "腕輪 を売却します");
            EXPECT_EQ(labelText(dlg->member("confirmPrice")), "3,000");
            EXPECT_EQ(list->controller()->getSelectedAccessoryUid(), "71");
        } else if (outcome == "nothing") {
            // A worn accessory cannot be sold: the press opens no dialog and leaves the list on
            // top.
            EXPECT_FALSE(host->isShowDialog());
            EXPECT_EQ(top(), list);
        }
    }
}

// No accessory is inserted here, so the first list has to fetch. The answer holds one worn and one
// free accessory, the free one with empty unit fields.
TEST_F(AccessoryListTest, TheListComesFromTheServerOnlyWhenTheModelIsEmpty) {
    m_server->script("accessory/index", standin::ScriptedAnswer::ok(
        R"({"accessories":[{"accessory_uid":"80","accessory_id":"1","unit_id":"12","unit_uid":"12"},
                           {"accessory_uid":"81","accessory_id":"2","unit_id":"","unit_uid":""}],"materials":[]})"));
    AccessoryLayer* list = openList(1);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getTag(), AccessoryLayer::kNodeTag);
    ASSERT_TRUE(waitFor([list] { return list->list()->numItem() == 2; }));
    // One request for the first list; the same total after the second list shows that the stored
    // rows were used.
    EXPECT_EQ(requestsTo("accessory/index").size(), 1u);
    EXPECT_EQ(labelText(list->num()), " 2 / 100");
    EXPECT_TRUE(list->changeButton()->isVisible());
    EXPECT_FALSE(list->noItem()->isVisible());
    EXPECT_EQ(labelText(list->viewTitle()), "アクセサリー装備");
    engine::Dictionary* worn = list->list()->getItem(0)->getItemData();
    // The answer carries ids alone. The name and price come from the accessory kind and the unit
    // name from the unit's kind, so this checks that the rows are joined with the local tables.
    EXPECT_EQ(text(worn, "accessory_name"), "指輪");
    EXPECT_EQ(text(worn, "accessory_price"), "1500");
    EXPECT_EQ(text(worn, "unit_name"), "Twelve");
    EXPECT_EQ(ownedCount(), 2u);

    // Now stored: a second list sends nothing.
    list = openList(1);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->list()->numItem(), 2);
    EXPECT_EQ(requestsTo("accessory/index").size(), 1u);

    // The change button and back.
    tap(findNamed(list, "btnChange"));
    EXPECT_EQ(list->getShowType(), AccessoryLayer::kShowSale);
    EXPECT_EQ(labelText(list->viewTitle()), "アクセサリー売却");
    EXPECT_EQ(list->changeButton()->getTitleForState(engine::kControlStateNormal), "戻る");
    // From the sale list, back returns to the equip list within the same layer. A second back,
    // from the equip list, leaves for the unit menu, where the footer shows again.
    tapNode(findNamed(list, "prevBtn"), "prevBtn");
    EXPECT_EQ(list->getShowType(), AccessoryLayer::kShowEquip);
    EXPECT_EQ(list->changeButton()->getTitleForState(engine::kControlStateNormal), "売却");
    EXPECT_EQ(top(), list);
    tapNode(findNamed(list, "prevBtn"), "prevBtn");
    ASSERT_NE(waitTop<N_UI::UnitLayer>(), nullptr);
    EXPECT_TRUE(host->member("footer")->isVisible());
}

// The answer has no "accessories" key at all, which must count as an empty list and not as an
// error.
TEST_F(AccessoryListTest, NoAccessoryAtAll) {
    m_server->script("accessory/index", standin::ScriptedAnswer::ok(R"({"materials":[]})"));
    AccessoryLayer* list = openList(1, "", "", AccessoryLayer::kShowSale);  // as the present box opens it
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(waitFor([this] { return !requestsTo("accessory/index").empty(); }));
    // The request being sent does not mean the reply has been handled, so the empty notice is
    // awaited separately.
    ASSERT_TRUE(waitFor([list] { return list->noItem()->isVisible(); }));
    EXPECT_EQ(labelText(list->num()), " 0 / 100");
    EXPECT_FALSE(list->changeButton()->isVisible());
    EXPECT_FALSE(list->changeButton()->isTouchEnabled());
    EXPECT_EQ(labelText(list->viewTitle()), "アクセサリー売却");
    tapNode(findNamed(list, "prevBtn"), "prevBtn");  // first back: the equip list
    EXPECT_EQ(labelText(list->viewTitle()), "アクセサリー装備");
    EXPECT_EQ(top(), list);
}

// The reply's equip flag picks the dialog title, and the from type decides whether the selected
// unit survives: 0 keeps it, 1 clears it. The selected accessory is cleared in both cases.
TEST_F(AccessoryListTest, EquipRepliesAndTheSelectedUnitByFromType) {
    accessory("70", 1, "12", "12");
    accessory("71", 2);
    struct Case {
        int fromType;
        const char* pressed;
        const char* answer;
        const char* title;
        bool unitKept;
    };
    const std::vector<Case> cases = {
        {0, "71", R"({"accessory_uid":"71","unit_uid":"5","unequiped_unit_uid":"0","equip_flag":1})", "装備しました", true},
        {1, "70", R"({"accessory_uid":"70","unit_uid":"12","unequiped_unit_uid":"0","equip_flag":0})", "解除しました", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fromType);
        m_server->script("accessory/equip", standin::ScriptedAnswer::ok(c.answer));
        // Both cases pass a selected unit, even from type 1. Otherwise the uid would be empty from
        // the start and the check that it gets cleared would prove nothing.
        AccessoryLayer* list = openList(c.fromType, c.fromType == 0 ? "20" : "12", c.fromType == 0 ? "5" : "12");
        ASSERT_NE(list, nullptr);
        press(list, c.pressed);
        auto* done = waitDialog<N_UI::ModalDlg>();
        ASSERT_NE(done, nullptr);
        EXPECT_EQ(done->getTitle()->getString(), std::string(c.title));
        EXPECT_EQ(list->controller()->getSelectedUnitUid().empty(), !c.unitKept);
        EXPECT_TRUE(list->controller()->getSelectedAccessoryUid().empty());
        EXPECT_TRUE(list->controller()->getSelectedAccessoryId().empty());
        tapInDialog(done->getBtnOK());
        frames(1);
        EXPECT_FALSE(host->isShowDialog());
        // The row is looked up again after the dialog closes, because the list has been rebuilt by
        // then. The data index is used as the item index, so the two must keep the same order.
        engine::Dictionary* row = list->list()->getItem(rowOf(list, c.pressed))->getItemData();
        EXPECT_EQ(text(row, "unit_uid"), c.fromType == 0 ? "5" : "");  // rebuilt from the model
    }
}

// After a sale a short list goes back to its top, while a long one keeps the player's place. Three
// and twenty accessories stand for the two sides.
TEST_F(AccessoryListTest, SaleFromShortAndLongLists) {
    struct Case {
        int accessories;
        bool toTop;
    };
    for (const Case& c : std::vector<Case>{{3, true}, {20, false}}) {
        SCOPED_TRACE(c.accessories);
        // The previous case leaves its unsold accessories behind, and their uids would be used
        // again below.
        sql("DELETE FROM u_accessory;");
        // Kinds alternate from uid 100, so 102 (i = 2) is of kind 1, the 1500 ring that the sale
        // answer and the completion message refer to.
        for (int i = 0; i < c.accessories; ++i) accessory(std::to_string(100 + i), 1 + i % 2);
        m_server->script("accessory/sell", standin::ScriptedAnswer::ok(
            R"({"price":"1500","money_before":"1000","money_after":"2500","accessory_uid":"102"})"));
        AccessoryLayer* list = openList(1, "", "", AccessoryLayer::kShowSale);
        ASSERT_NE(list, nullptr);
        const float top = list->savedOffset().y;
        list->list()->setContentOffset(engine::Point(0, top + 120), false);
        // Read back from the list instead of reusing top + 120, so the final comparison starts
        // from the offset the list really took.
        const float scrolled = list->list()->getContentOffset().y;
        press(list, "102");
        auto* confirm = dynamic_cast<N_UI::AccessorySaleDlg*>(host->getTopModalDlg());
        ASSERT_NE(confirm, nullptr);
        tapInDialog(confirm->okButton());
        auto* done = waitDialog<N_UI::AccessorySaleDlg>();
        ASSERT_NE(done, nullptr);
        // The same dialog type serves confirmation and completion; the hidden confirm part tells
        // that this is the completion.
        EXPECT_FALSE(done->member("saleConfirmDlg")->isVisible());
        auto sent = requestsTo("accessory/sell");
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(text(paramsOf(sent.back()), "accessory_uid"), "102");
        EXPECT_EQ(labelText(done->member("completeMsg")), "指輪 を\n 1,500 ゴールドで売却しました");
        EXPECT_EQ(labelText(done->member("afterMoney")), "2,500");
        // Checked before the OK, since the choice between top and kept place is already made when
        // the sale completes.
        EXPECT_EQ(list->isOffsetSaved(), !c.toTop);
        tapInDialog(done->okButton());
        frames(1);
        EXPECT_EQ(list->list()->numItem(), c.accessories - 1);
        EXPECT_EQ(rowOf(list, "102"), -1);
        EXPECT_EQ(labelText(list->num()), " " + std::to_string(c.accessories - 1) + " / 100");
        if (c.toTop) {
            // The smallest offset is the one that shows the first row.
            EXPECT_FLOAT_EQ(list->list()->getContentOffset().y, list->list()->minContainerOffset().y);
        } else {
            EXPECT_GT(list->rowHeight(), 0);
            // The content is one row shorter after the sale, so its offset must rise by one row
            // height to keep the view in place. With a row of 100, an offset of -900 becomes -800.
            EXPECT_FLOAT_EQ(list->list()->getContentOffset().y, scrolled + list->rowHeight());
        }
    }
}

// Covers the step from one row to none: the model, the rows, the count, the notice and the change
// button must all follow.
TEST_F(AccessoryListTest, SellingTheLastAccessoryEmptiesTheList) {
    accessory("90", 2);
    m_server->script("accessory/sell", standin::ScriptedAnswer::ok(
        R"({"price":"3000","money_before":"1000","money_after":"4000","accessory_uid":"90"})"));
    AccessoryLayer* list = openList(1, "", "", AccessoryLayer::kShowSale);
    ASSERT_NE(list, nullptr);
    press(list, "90");
    tapInDialog(static_cast<N_UI::AccessorySaleDlg*>(host->getTopModalDlg())->okButton());
    auto* done = waitDialog<N_UI::AccessorySaleDlg>();
    ASSERT_NE(done, nullptr);
    tapInDialog(done->okButton());
    frames(1);
    EXPECT_EQ(ownedCount(), 0u);
    EXPECT_EQ(list->list()->numItem(), 0);
    EXPECT_EQ(labelText(list->num()), " 0 / 100");
    EXPECT_TRUE(list->noItem()->isVisible());
    EXPECT_FALSE(list->changeButton()->isVisible());
}

TEST_F(AccessoryListTest, ErrorDialogs) {
    // A master row missing: the generic error, the rows still laid out.
    accessory("70", 1);
    // Kind 9 has no master row, as SetUp adds kinds 1 and 2. The error must not stop the layout,
    // so both rows are still expected.
    accessory("79", 9);
    AccessoryLayer* list = openList(1);
    ASSERT_NE(list, nullptr);
    N_UI::NetworkModalDlg* error = networkDialog();
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->getTitle()->getString(), std::string("エラーが発生しました"));
    EXPECT_EQ(list->list()->numItem(), 2);
    tapInDialog(error->getBtnOK());
    ASSERT_NE(waitTop<N_UI::UnitLayer>(), nullptr);
    // Confirming the error removes the list layer, leaving the unit menu alone on the host.
    EXPECT_EQ(host->layerCount(), 1);

    // The server's "in use" refusal, then its other errors: the list keeps its state.
    sql("DELETE FROM u_accessory WHERE accessory_uid = '79';");
    // Accessory 79 is gone by now, so the missing-master error cannot hide the server's refusals.
    // The first code has a message of its own; for the second, it is enough that the error dialog
    // comes up.
    for (const char* code : {"1180101", "109999"}) {
        SCOPED_TRACE(code);
        m_server->script("accessory/sell", standin::ScriptedAnswer::error(code, "refused"));
        list = openList(1, "", "", AccessoryLayer::kShowSale);
        ASSERT_NE(list, nullptr);
        press(list, "70");
        tapInDialog(static_cast<N_UI::AccessorySaleDlg*>(host->getTopModalDlg())->okButton());
        error = networkDialog();
        ASSERT_NE(error, nullptr);
        if (code == std::string("1180101")) {
            EXPECT_EQ(error->getComment()->getString(), std::string("使用中のアクセサリーです"));
        }
        // A refused sale must change neither the model nor the shown rows.
        EXPECT_EQ(ownedCount(), 1u);
        EXPECT_EQ(list->list()->numItem(), 1);
        // This OK also leads back to the unit menu, which is why the loop opens the list anew for
        // each code.
        tapInDialog(error->getBtnOK());
        ASSERT_NE(waitTop<N_UI::UnitLayer>(), nullptr);
    }
}

// Leading zeros do not matter when both uids are whole numbers, up to the largest signed 64-bit
// value. "12a" must not be read as 12, nor an empty uid as 0, and equal texts that are not numbers
// still match.
TEST_F(AccessoryListTest, UidsCompareAsNumbers) {
    const std::vector<std::tuple<std::string, std::string, bool>> cases = {
        {"12", "0012", true}, {"12", "12", true}, {"12", "13", false}, {"9223372036854775807", "09223372036854775807", true},
        {"12", "12a", false}, {"abc", "abc", true}, {"", "0", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AccessoryLayer::sameUid(std::get<0>(c), std::get<1>(c)), std::get<2>(c)) << std::get<0>(c) << " " << std::get<1>(c);
}

}  // namespace
}  // namespace unittest
