// The present box from the home screen: its rows, one present, receive-all with every box-full
// combination, the unit and accessory gates before sending, and the ways out of a full box.
#include <gtest/gtest.h>

#include "HomeStage.h"
#include "UI/BaseScene.h"
#include "support/NodeSearch.h"
#include "engine/widgets/ControlButton.h"
#include "UI/Gacha/GachaProbabilityDlg.h"
#include "UI/ItemScrollView.h"
#include "UI/ModalDlg.h"
#include "UI/MyPage/MyPage.h"
#include "UI/MyPage/PresentBoxItem.h"
#include "UI/MyPage/PresentBoxLayer.h"
#include "UI/Shop/Shop.h"
#include "UI/Unit/Accessory/AccessoryLayer.h"
#include "UI/Unit/UnitItem.h"
#include "UI/Unit/UnitLayer.h"
#include "engine/base/Array.h"
#include "server/StandinServer.h"

namespace {

using N_UI::PresentBoxLayer;

// The tests address these rows by index: 0 is gold, 1 stones, 2 a single unit with a shortened
// date, and 3 three accessories. Changing the order or the counts changes what the unit and
// accessory gates are tested with.
const char* const kRows = R"([
    {"present_uid":"11","item_type":"1","item_id":"0","num":"12000","comment":"メンテナンスのお詫び","reg_datetime":"2014-05-01 12:34:56"},
    {"present_uid":"12","item_type":"2","item_id":"1","num":"1200","comment":"c2","reg_datetime":"2014-05-02 08:00:00"},
    {"present_uid":"13","item_type":"3","item_id":"101","num":"1","comment":"c3","reg_datetime":"2014-05"},
    {"present_uid":"14","item_type":"7","item_id":"5","num":"3","comment":"c4","reg_datetime":"2014-05-04 10:00:00"}])";

class PresentBoxTest : public hometest::HomeStage {
protected:
    void SetUp() override {
        HomeStage::SetUp();
        kinds();
        unit(1, 101, 5, 30, 0);
        deck({1});
    }
    // The user values and answers have to be in place before enterHome(). The visit ten seconds
    // after the last login keeps the login post away, so only the badges and the list are
    // requested. unitNum is the number of places in the unit box. The list answer is a standing
    // one because several tests fetch the list twice.
    PresentBoxLayer* openBox(const std::string& rows = kRows, const std::string& unitNum = "100") {
        setUser({{"unit_num", unitNum}, {"colosseum_stamina", "3"}});
        laterVisit(10);
        badgeAnswer("{}");
        m_server->setStandingAnswer("presentbox/list", standin::ScriptedAnswer::ok(rows));
        home = enterHome();
        EXPECT_NE(nullptr, home);
        idle();
        // A missing home screen has been reported above; returning here keeps the search for its
        // button from using a null pointer.
        if (!home) return nullptr;
        tap(testsupport::NodeSearch::buttonTitled(home, "プレゼント"));
        idle();
        return topAs<PresentBoxLayer>();
    }
    // Gives nullptr when the list has no such item or the item is of another type.
    N_UI::PresentBoxItem* row(PresentBoxLayer* box, int i) {
        return dynamic_cast<N_UI::PresentBoxItem*>(box->getScrollView()->getItem(i));
    }
    // The player's press on a row's receive button, where the row draws it inside the list's view.
    void receive(PresentBoxLayer* box, int i) {
        // A missing row is turned into a null button, so that the assertion below reports it. A
        // failed assertion leaves only this helper, not the test that called it.
        engine::Node* button = row(box, i) ? row(box, i)->member("acceptButton") : nullptr;
        ASSERT_NE(nullptr, button);
        const engine::Size size = button->getContentSize();
        // The middle of the button in world coordinates. It must lie inside the list's visible
        // part, since a player could not press a row that is scrolled out of view.
        const engine::Point at = button->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
        ASSERT_TRUE(box->getScrollView()->getViewRect().containsPoint(at))
            << "row " << i << "'s button at (" << at.x << ", " << at.y << ") inside the list's view";
        tap(button);
    }
    // Counts exact matches of the name; each comparison adds 0 or 1.
    unsigned int sent(const std::string& func) {
        unsigned int n = 0;
        for (const std::string& f : funcs()) n += f == func;
        return n;
    }
    // Builds one INSERT with n value groups, for n = 2 ('a1', …),('a2', …). It needs n of at least
    // 1, because without a group the statement would be incomplete. Call it before openBox().
    void accessories(int n) {
        std::string values;
        for (int i = 1; i <= n; ++i) values += std::string(i > 1 ? "," : "") + "('a" + std::to_string(i) + "', '5', '', '')";
        sql("INSERT INTO u_accessory (accessory_uid, accessory_id, unit_uid, unit_id) VALUES " + values + ";");
    }
    N_UI::MyPage* home = nullptr;
};

TEST_F(PresentBoxTest, RowsShowNameCountReasonAndTheDateToTheMinute) {
    PresentBoxLayer* box = openBox();
    ASSERT_NE(nullptr, box);
    EXPECT_EQ(PresentBoxLayer::kNodeTag, box->getTag());
    EXPECT_FALSE(home->member("ssPNode")->isVisible()) << "the stage hides behind other screens";
    ASSERT_EQ(4, box->getScrollView()->numItem());
    // The time stamp is cut to its first 16 characters, which drops the seconds. A shorter text,
    // as in row 2, has nothing to cut.
    EXPECT_EQ("2014-05-01 12:34", labelText(row(box, 0)->member("getDay")));
    EXPECT_EQ("メンテナンスのお詫び", labelText(row(box, 0)->member("getReason")));
    EXPECT_EQ("ゴールド   ×   12,000", labelText(row(box, 0)->member("itemName")));
    EXPECT_EQ("魔石   ×   1200", labelText(row(box, 1)->member("itemName")));
    EXPECT_EQ("2014-05", labelText(row(box, 2)->member("getDay"))) << "a short date shows whole";
    EXPECT_EQ("kind 101   ×   1", labelText(row(box, 2)->member("itemName")));
    auto* thumb = dynamic_cast<N_UI::UnitItem*>(row(box, 2)->picture());
    ASSERT_NE(nullptr, thumb);
    // The thumbnail must not claim a level or rarity for a unit not yet received. Having no item
    // data at all is accepted as well.
    EXPECT_EQ(nullptr, thumb->getItemData() ? thumb->getItemData()->objectForKey("level") : nullptr);
    EXPECT_EQ(nullptr, thumb->getItemData() ? thumb->getItemData()->objectForKey("rarity") : nullptr);
    EXPECT_NE(nullptr, row(box, 3)->picture());
    EXPECT_EQ(std::vector<std::string>({"badges", "presentbox/list"}), funcs());
}

TEST_F(PresentBoxTest, AnEmptyBoxSaysSoAndItsOKClosesTheBox) {
    PresentBoxLayer* box = openBox("[]");
    ASSERT_NE(nullptr, box);
    ASSERT_NE(nullptr, topModal());
    EXPECT_EQ("受け取れるアイテムがありません", commentOf(topModal()));
    // The empty box takes no receive-all (a tap would land on the dialog: the handler directly).
    box->btnAllGet(nullptr, 0);
    idle();
    EXPECT_EQ(0u, sent("presentbox/receive"));
    // One press closes both the dialog and the empty box, so the home screen is on top again.
    press(topModal(), 1);
    idle();
    EXPECT_EQ(home, top());
}

TEST_F(PresentBoxTest, OnePresentIsReceivedAndTheListComesAgainAfterOK) {
    PresentBoxLayer* box = openBox();
    ASSERT_NE(nullptr, box);
    m_server->script("presentbox/receive", standin::ScriptedAnswer::ok(R"({"item_type":"1","item_id":"0","num":"12000"})"));
    // The result is dropped on purpose: the call takes the sounds played while the box was
    // opening, so that the later call shows those of the receipt.
    effects();
    receive(box, 0);
    idle();
    ASSERT_NE(nullptr, topModal());
    EXPECT_EQ("アイテムを受け取りました", commentOf(topModal()));
    // The receive request is still the last one here, because the list is fetched again only after
    // OK.
    EXPECT_NE(std::string::npos, m_server->requests().back().json.find(R"("present_uid":"11")"));
    const std::vector<int> played = effects();
    EXPECT_NE(played.end(), std::find(played.begin(), played.end(), 45));
    EXPECT_EQ(1u, sent("presentbox/list")) << "not before OK";
    press(topModal(), 1);
    idle();
    EXPECT_EQ(2u, sent("presentbox/list"));
}

TEST_F(PresentBoxTest, TheUnitAndAccessoryGatesAskBeforeAnythingIsSent) {
    // One unit held: a box of one place is exactly full and still takes the unit present.
    PresentBoxLayer* box = openBox(kRows, "1");
    ASSERT_NE(nullptr, box);
    receive(box, 2);
    idle();
    // Only the sending matters in this part, so no answer is scripted for it.
    EXPECT_EQ(1u, sent("presentbox/receive"));
    TearDown();
    SetUp();

    // With one unit held and no places the gate closes. Answer 1 leads to the shop and 0 to the
    // unit screen. Both replace all layers, so the box is opened anew on a fresh stage for each
    // answer.
    for (int answer : {1, 0}) {
        SCOPED_TRACE(answer);
        box = openBox(kRows, "0");
        ASSERT_NE(nullptr, box);
        receive(box, 2);
        idle();
        ASSERT_NE(nullptr, topModal());
        EXPECT_EQ(PresentBoxLayer::kUnitBoxFull, commentOf(topModal()));
        EXPECT_EQ(0u, sent("presentbox/receive"));
        press(topModal(), answer);
        idle();
        if (answer) {
            auto* shop = topAs<N_UI::Shop>();
            ASSERT_NE(nullptr, shop);
            EXPECT_EQ(4, N_UI::BaseScene::get()->getSelectedButton());
        } else {
            EXPECT_NE(nullptr, topAs<N_UI::UnitLayer>());
        }
        EXPECT_EQ(1, N_UI::BaseScene::get()->layerCount()) << "all layers replaced";
        TearDown();
        SetUp();
    }

    // Three accessories onto 98 held are too many; onto 97 they fit.
    for (int held : {98, 97}) {
        SCOPED_TRACE(held);
        accessories(held);
        box = openBox();
        ASSERT_NE(nullptr, box);
        receive(box, 3);
        idle();
        if (held == 98) {
            ASSERT_NE(nullptr, topModal());
            EXPECT_EQ("アクセサリーBOXがいっぱいです", titleOf(topModal()));
            EXPECT_EQ("アクセサリーの売却を\n行ってください", commentOf(topModal()));
            EXPECT_EQ(0u, sent("presentbox/receive"));
            press(topModal(), 1);
            idle();
            auto* sale = topAs<N_UI::AccessoryLayer>();
            ASSERT_NE(nullptr, sale);
            EXPECT_EQ(1, sale->getFromType());
            EXPECT_EQ(N_UI::AccessoryLayer::kShowSale, sale->getShowType()) << "the sale list";
        } else {
            EXPECT_EQ(1u, sent("presentbox/receive"));
        }
        TearDown();
        SetUp();
    }
}

TEST_F(PresentBoxTest, ReceiveAllWithEveryBoxFullCombination) {
    // Both flags together give one general sentence, and a single flag names the box that is full.
    // Flags may arrive as strings or numbers. The received list opens only when something was
    // received, as kind 2 if has_error is set and as kind 1 otherwise.
    const struct {
        const char* what;
        const char* data;
        const char* comment;  // the modal dialog, nullptr none
        int listKind;         // the received list's kind, 0 none
    } cases[] = {
        {"both full", R"({"receive":[],"error_reason_unitbox":"1","error_reason_accessory":"1"})",
         "受け取れないプレゼントがあります。", 0},
        {"unit box", R"({"receive":[],"error_reason_unitbox":"1","error_reason_accessory":"0"})",
         PresentBoxLayer::kUnitBoxFull, 0},
        {"accessory box", R"({"receive":[],"error_reason_unitbox":0,"error_reason_accessory":1})",
         "アクセサリーBOXがいっぱいです。\nアクセサリーの売却を行ってください", 0},
        {"neither", R"({"receive":[]})", nullptr, 0},
        {"some stayed", R"({"receive":[{"name":"魔石","num":"1200","item_type":"2","item_id":"1"}],"has_error":"1"})",
         nullptr, 2},
        {"all", R"({"receive":[{"name":"ゴールド","num":"12000","item_type":"1","item_id":"0"}],"has_error":"0"})",
         nullptr, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PresentBoxLayer* box = openBox();
        ASSERT_NE(nullptr, box);
        // The scripted answer is set after the box has opened, right before the tap that asks for
        // it.
        m_server->script("presentbox/receive", standin::ScriptedAnswer::ok(c.data));
        effects();
        tap(testsupport::NodeSearch::buttonTitled(box, "一括受け取り"));
        idle();
        // The missing uid is what tells a request for all presents from one for a single row.
        EXPECT_EQ(std::string::npos, m_server->requests().back().json.find("present_uid")) << "all, no uid";
        if (c.comment) {
            ASSERT_NE(nullptr, topModal());
            EXPECT_EQ(c.comment, commentOf(topModal()));
        }
        auto* list = dynamic_cast<N_UI::GachaProbabilityDlg*>(topHostDialog());
        EXPECT_EQ(c.listKind != 0, list != nullptr);
        if (list) {
            EXPECT_EQ(c.listKind, list->getKind());
            EXPECT_EQ("下記のプレゼントを受け取りました", list->titleText());
            EXPECT_EQ(c.listKind == 2 ? "魔石 × 1200\n一部受け取れないアイテムがあります\n" : "ゴールド × 12,000\n",
                      list->wordText());
            // The list must not be fetched again while the received items are still on show;
            // closing them triggers it.
            EXPECT_EQ(1u, sent("presentbox/list"));
            tapTitled(list, "閉じる");
            idle();
            EXPECT_EQ(2u, sent("presentbox/list")) << "the list again after the close";
        }
        const std::vector<int> played = effects();
        const bool se = std::find(played.begin(), played.end(), 45) != played.end();
        // Effect 45 is expected with a received list and when both boxes are full, but not for a
        // single full box or an empty result. The case is recognised by its name, so renaming
        // "both full" in the table changes this expectation.
        EXPECT_EQ(c.listKind != 0 || std::string(c.what) == "both full", se);
        TearDown();
        SetUp();
    }
}

// The same home screen must come back, not a new one, and its unit stage, hidden while the box was
// open, must be visible again.
TEST_F(PresentBoxTest, BackReturnsHome) {
    PresentBoxLayer* box = openBox();
    ASSERT_NE(nullptr, box);
    tapTitled(box, "戻る");
    idle();
    EXPECT_EQ(home, top());
    EXPECT_TRUE(home->member("ssPNode")->isVisible());
}

}  // namespace
