// The medal exchange: both tabs and their cells (medal count, closing date, button title and
// state), the confirmation, an exchanged unit revealed, goods mirrored then "交換しました", the
// box warning, empty lists and refills.
#include <gtest/gtest.h>

#include "GachaStage.h"
#include "UI/ControlButton.h"
#include "UI/Gacha/CoinTradeItem.h"
#include "UI/Gacha/CoinTradeLayer.h"
#include "UI/Gacha/CoinTradeUnitItem.h"
#include "UI/FirstDescriptionDlg.h"
#include "UI/Gacha/GachaGetUnit.h"
#include "UI/Gacha/GachaListScene.h"
#include "UI/Gacha/GachaListView.h"
#include "UI/ItemScrollView.h"
#include "UI/Shop/Shop.h"
#include "UI/Unit/UnitLayer.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/text/LabelProtocol.h"
#include "server/StandinServer.h"

using N_UI::CoinTradeItem;
using N_UI::CoinTradeLayer;
using N_UI::CoinTradeUnitItem;

namespace {

std::string label(engine::Node* n) {
    auto* l = dynamic_cast<engine::LabelProtocol*>(n);
    return l && l->getString() ? l->getString() : "<none>";
}

// Reads the title of the normal state, also for a button that is disabled.
std::string title(engine::Node* button) {
    auto* b = dynamic_cast<engine::ControlButton*>(button);
    return b ? b->getTitleForState(engine::kControlStateNormal) : "<none>";
}

// False also stands for a null node or one that is no button, so the tests check the title next to
// a false result.
bool enabled(engine::Node* button) {
    auto* b = dynamic_cast<engine::ControlButton*>(button);
    return b && b->isEnabled();
}

// Offer 1 is the unit 101, used once out of three times. The other three are goods: offer 2 has no
// limit, offer 3 is used 7 times with a limit of 5, and offer 4 costs 5000 without a limit. Offers
// 3 and 4 carry no closing date. The text is a printf format whose only argument is the medal
// count, so a literal percent sign would have to be doubled.
const char* const kOffers = R"({"coin":"%s","item":[
    {"exchange_id":"1","item_type":"3","item_id":"101","view_order":"1","price":"1500","exchange_limit":"3",
     "exchange_count":"1","close_date":"2025-06-30 23:59:59","value":"1"},
    {"exchange_id":"2","item_type":"2","item_id":"1","view_order":"2","price":"300","exchange_limit":"0",
     "exchange_count":"0","close_date":"2025-06-30 23:59:59","value":"5"},
    {"exchange_id":"3","item_type":"2","item_id":"2","view_order":"3","price":"100","exchange_limit":"5",
     "exchange_count":"7","value":"10"},
    {"exchange_id":"4","item_type":"2","item_id":"2","view_order":"4","price":"5000","exchange_limit":"0",
     "exchange_count":"0","value":"10"}]})";

// Brings the player from the lottery list into the exchange and presses the cells' buttons at the
// place where they are drawn.
class CoinTradeTest : public gachatest::GachaStage {
protected:
    void SetUp() override {
        GachaStage::SetUp();
        // Room for 100 units keeps the full-box warning away from the tests that don't ask for it.
        // The 10 friend points are the starting value that an exchange of goods changes later.
        setUser({{"friend_point", "10"}, {"unit_num", "100"}});
        masters();
        // These names appear in the texts under test: N in the unit's confirmation, the two item
        // names in the goods cells and their confirmation.
        sql("UPDATE m_unit SET name = 'N' WHERE unit_id = 101;"
            "INSERT INTO m_item (item_type, item_id, name) VALUES (2, 1, '魔石'), (2, 2, 'フレンドpt');");
    }
    // The medal count goes into the answer as text. Call this before the request it is meant for:
    // before enterTrade for the first list, or before an exchange for the list asked for after it.
    void offers(const std::string& coin) {
        char body[2048];
        std::snprintf(body, sizeof body, kOffers, coin.c_str());
        m_server->setStandingAnswer("exchange/list", standin::ScriptedAnswer::ok(body));
    }
    CoinTradeLayer* enterTrade() {
        auto* list = enterLottery();
        // A function that returns a value can't use ASSERT, so the failure is recorded here and
        // null is returned for the test's own ASSERT to stop on.
        EXPECT_NE(nullptr, list);
        if (!list) return nullptr;
        tap(tagged(list->getListView(), 2));
        idle();
        return topAs<CoinTradeLayer>();
    }
    // Tag 1 is the goods tab; the screen opens on the unit tab.
    void tab(CoinTradeLayer* t, int tag) { tap(tagged(t, tag)); }
    // The player's press on a cell's trade button, where the cell draws it inside its list's view.
    template <class T>
    void trade(N_UI::ItemScrollView* view, int i) {
        // T has to be the class of the cells in that view: a cell of another class gives null here
        // and fails at the assertion below.
        T* item = cell<T>(view, i);
        engine::Node* button = item ? item->member("trade") : nullptr;
        ASSERT_NE(nullptr, button);
        // A lower cell can start outside the list's visible part, so its button is scrolled in
        // first. The position is measured only afterwards, since scrolling moves it.
        ASSERT_TRUE(scrollIntoView(button)) << "cell " << i << " scrolled into the list's view";
        const engine::Size size = button->getContentSize();
        const engine::Point at = button->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
        // Checks that the player could reach the button: its centre has to lie inside the part of
        // the list that is shown.
        ASSERT_TRUE(view->getViewRect().containsPoint(at))
            << "cell " << i << "'s button at (" << at.x << ", " << at.y << ") inside the list's view";
        tap(button);
    }
    // The index counts cells within one view, not offers: cell 0 of the goods view is offer 2.
    template <class T>
    static T* cell(N_UI::ItemScrollView* view, int i) {
        return dynamic_cast<T*>(view->getItem(i));
    }
};

// The list is split by item type: offer 1 alone fills the unit view, offers 2 to 4 the goods view
// in that order.
TEST_F(CoinTradeTest, BothTabsWithTheirCells) {
    offers("1234567");
    CoinTradeLayer* t = enterTrade();
    ASSERT_NE(nullptr, t);
    EXPECT_EQ(CoinTradeLayer::kNodeTag, t->getTag());
    EXPECT_TRUE(t->getUnitView()->isVisible());
    EXPECT_FALSE(t->getGoodsView()->isVisible());
    ASSERT_EQ(1, t->getUnitView()->numItem());
    auto* unit = cell<CoinTradeUnitItem>(t->getUnitView(), 0);
    ASSERT_NE(nullptr, unit);
    // The count shown stops at 999,999 although the answer holds 1234567.
    EXPECT_EQ("所持メダル：999,999枚", label(unit->member("totalCoin")));
    EXPECT_TRUE(unit->member("coinNode")->isVisible());
    EXPECT_EQ("!2025/06/30まで交換可能!", label(unit->member("limitTradeTime")));
    // The limit of 3 less 1 exchange already made leaves 2.
    EXPECT_EQ("1500枚で交換する\n（あと2回まで）", title(unit->member("trade")));
    EXPECT_TRUE(enabled(unit->member("trade")));
    // The picture name carries the unit id padded to four digits, 101 as 0101.
    EXPECT_EQ("banner_medal_0101.png", unit->getPictName());

    tab(t, 1);
    EXPECT_FALSE(t->getUnitView()->isVisible());
    EXPECT_TRUE(t->getGoodsView()->isVisible());
    ASSERT_EQ(3, t->getGoodsView()->numItem());
    auto* unlimited = cell<CoinTradeItem>(t->getGoodsView(), 0);
    EXPECT_TRUE(unlimited->member("coinNode")->isVisible());
    EXPECT_EQ("300枚で交換する（無制限）", title(unlimited->member("trade")));
    // Offer 2 does have a close_date in the answer; the cell hides it because the offer is
    // unlimited.
    EXPECT_FALSE(unlimited->member("limitTradeTime")->isVisible()) << "no limit, no closing date";
    EXPECT_EQ("魔石x5", label(unlimited->member("itemName")));
    EXPECT_EQ("300", label(unlimited->member("needCoinTotal")));
    auto* usedUp = cell<CoinTradeItem>(t->getGoodsView(), 1);
    EXPECT_FALSE(usedUp->member("coinNode")->isVisible()) << "only the first cell counts medals";
    EXPECT_EQ("交換上限回数を超えました", title(usedUp->member("trade")));
    EXPECT_FALSE(enabled(usedUp->member("trade")));
    auto* dear = cell<CoinTradeItem>(t->getGoodsView(), 2);
    ASSERT_NE(nullptr, dear);
    EXPECT_TRUE(enabled(dear->member("trade"))) << "5000 within 1234567 medals";
}

// These rules are static functions of plain numbers, so they are checked here without entering the
// screen.
TEST_F(CoinTradeTest, CellRulesForMedalsLimitsAndPrice) {
    EXPECT_EQ("所持メダル：12,345枚", CoinTradeItem::medalText(12345));
    EXPECT_EQ("所持メダル：999,999枚", CoinTradeItem::medalText(1234567));
    // A limit of 0 means unlimited. Reaching the limit (5 of 5) and passing it (7 of 5) give the
    // same title. In the last case 2 exchanges are left but 600 medals are more than the 500 held,
    // so the button keeps its normal title and is only disabled.
    const struct {
        int limit, count, price, coins;
        const char* title;
        bool on;
    } cases[] = {
        {0, 0, 300, 500, "300枚で交換する（無制限）", true},
        {5, 5, 10, 500, "交換上限回数を超えました", false},
        {5, 7, 10, 500, "交換上限回数を超えました", false},
        {3, 1, 600, 500, "600枚で交換する\n（あと2回まで）", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.title, CoinTradeItem::buttonTitle(c.limit, c.count, c.price));
        EXPECT_EQ(c.on, CoinTradeItem::buttonEnabled(c.limit, c.count, c.price, c.coins)) << c.title;
    }
}

TEST_F(CoinTradeTest, TheConfirmationAndNoSendsNothing) {
    offers("5000");
    CoinTradeLayer* t = enterTrade();
    ASSERT_NE(nullptr, t);
    // Counted after the screen has loaded, so that only a request sent by the dialogs below could
    // change it.
    const size_t sent = funcs().size();
    trade<CoinTradeUnitItem>(t->getUnitView(), 0);
    ASSERT_NE(nullptr, topModal());
    // The confirmation writes the price with a thousands separator, unlike the cell's button, and
    // adds the remaining count because this offer has a limit.
    EXPECT_EQ("Nと\nメダル1,500枚を交換しますか？\n \nあと2回交換可能です", commentOf(topModal()));
    // The exchange id is already held while the dialog is open, before an answer is given.
    EXPECT_EQ("1", t->getSelectedExchangeId());
    press(topModal(), 0);
    frames(2);
    EXPECT_EQ(sent, funcs().size());
    tab(t, 1);
    trade<CoinTradeItem>(t->getGoodsView(), 0);
    // An offer without a limit has no line about remaining exchanges.
    EXPECT_EQ("魔石と\nメダル300枚を交換しますか？", commentOf(topModal()));
    press(topModal(), 0);
    frames(2);
    EXPECT_EQ(sent, funcs().size());
}

TEST_F(CoinTradeTest, AnExchangedUnitIsRevealedAndKeptInTheBox) {
    offers("5000");
    CoinTradeLayer* t = enterTrade();
    ASSERT_NE(nullptr, t);
    // The answer fits the offer: 5000 medals less the price of 1500 leaves 3500, and item type 3
    // comes with a unit record.
    m_server->script("exchange/exchange", standin::ScriptedAnswer::ok(
                                              R"({"exchange_id":"1","coin_after":"3500","item_id":"101","item_type":"3",
        "value_after":"1","value_before":"0","unit":{"unit_uid":"777","unit_id":"101","level":"1"}})"));
    trade<CoinTradeUnitItem>(t->getUnitView(), 0);
    press(topModal(), 1);
    idle();
    EXPECT_EQ("exchange/exchange", funcs().back());
    auto* reveal = topAs<N_UI::GachaGetUnit>();
    ASSERT_NE(nullptr, reveal);
    EXPECT_EQ(1, reveal->getCount());
    EXPECT_EQ(0, reveal->getType());
    // The unit record from the answer must have been written to the box table by the time the
    // reveal is on top.
    EXPECT_EQ(1u, countOf("SELECT * FROM u_unitbox WHERE unit_uid = 777"));
    EXPECT_TRUE(hostDialogs().empty()) << "no 交換しました after a unit";
}

TEST_F(CoinTradeTest, ExchangedGoodsAreMirroredThenConfirmed) {
    offers("5000");
    CoinTradeLayer* t = enterTrade();
    ASSERT_NE(nullptr, t);
    tab(t, 1);
    // value_before matches the 10 friend points of SetUp, and value_after is what the user's row
    // must hold afterwards.
    m_server->script("exchange/exchange", standin::ScriptedAnswer::ok(
                                              R"({"item_id":"2","item_type":"2","value_after":"20","value_before":"10"})"));
    // Cell 2 is offer 4, whose price of 5000 equals the medals held, so this also covers a price
    // that is only just met.
    trade<CoinTradeItem>(t->getGoodsView(), 2);
    press(topModal(), 1);
    idle();
    // The first idle covers the exchange itself. The short wait and the second idle give the
    // screen time to ask for the list again and refill its cells, and the notice is checked after
    // that.
    wait(0.2f);
    idle();
    ASSERT_NE(nullptr, topModal());
    EXPECT_EQ("交換しました", commentOf(topModal()));
    EXPECT_EQ("exchange/list", funcs().back());
    EXPECT_EQ("20", userValue("friend_point"));
    EXPECT_TRUE(t->isGoodsViewFilled());
    press(topModal(), 1);
    frames(2);
    EXPECT_TRUE(hostDialogs().empty());
}

TEST_F(CoinTradeTest, EmptyListsShowTheMedalCountOnlyAndRefillsRebuild) {
    // Registers frames under the icon names of the two goods, so that the cells have a picture to
    // show and the children of itemPict can be counted at the end.
    for (const char* name : {"02_icn_diamond.png", "02_icn_friend_point.png"})
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::create("icons.png", engine::Rect(0, 0, 8, 8)), name);
    m_server->setStandingAnswer("exchange/list", standin::ScriptedAnswer::ok(R"({"coin":"12345","item":[]})"));
    CoinTradeLayer* t = enterTrade();
    ASSERT_NE(nullptr, t);
    // An empty list still makes one cell, which carries the medal count and hides its offer part.
    ASSERT_EQ(1, t->getUnitView()->numItem());
    auto* only = cell<CoinTradeUnitItem>(t->getUnitView(), 0);
    EXPECT_EQ("所持メダル：12,345枚", label(only->member("totalCoin")));
    EXPECT_FALSE(only->member("unitNode")->isVisible());
    tab(t, 1);
    ASSERT_EQ(1, t->getGoodsView()->numItem());
    auto* goods = cell<CoinTradeItem>(t->getGoodsView(), 0);
    EXPECT_FALSE(goods->member("itemNode")->isVisible());
    EXPECT_TRUE(goods->member("coinNode")->isVisible());

    // A reply without "data" reads as an empty list; a list of another size rebuilds the cells.
    engine::Dictionary* bare = engine::Dictionary::create();
    bare->retain();
    // Hands the screen a reply directly, without a request, since the server here always answers
    // in the full form.
    t->onControllerCompleted(bare);
    EXPECT_EQ(1, t->getGoodsView()->numItem());
    // From here the list asked for after an exchange holds three goods, so the view has to grow
    // from its single medal cell to three.
    offers("5000");
    m_server->script("exchange/exchange", standin::ScriptedAnswer::ok(
                                              R"({"item_id":"1","item_type":"2","value_after":"5","value_before":"0"})"));
    // The empty list's cell opens no confirmation to tap: the confirmation's answer is given directly.
    t->dlgCallback(1);
    idle();
    wait(0.2f);
    idle();
    EXPECT_EQ(3, t->getGoodsView()->numItem());
    // Refilled in place, each goods cell keeps one picture.
    for (int round = 0; round < 2; ++round) {
        m_server->script("exchange/exchange", standin::ScriptedAnswer::ok(
                                                  R"({"item_id":"1","item_type":"2","value_after":"5","value_before":"0"})"));
        t->dlgCallback(1);
        idle();
        wait(0.2f);
        idle();
        ASSERT_EQ(3, t->getGoodsView()->numItem());
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(1u, cell<CoinTradeItem>(t->getGoodsView(), i)->member("itemPict")->getChildrenCount()) << i;
    }
}

TEST_F(CoinTradeTest, AFullBoxIsWarnedOnEntry) {
    offers("5000");
    // Replaces the 100 places of SetUp with 1, and the two box rows below exceed it. Both have to
    // be in place before entering, as the warning appears on entry.
    setUser({{"unit_num", "1"}});
    sql("INSERT INTO u_unitbox (unit_uid, unit_id) VALUES (1, 101), (2, 102);");
    CoinTradeLayer* t = enterTrade();
    ASSERT_NE(nullptr, t);
    ASSERT_NE(nullptr, topModal());
    EXPECT_EQ("モンスターBOXがいっぱいです。\nモンスターBOXの拡張か\nモンスターの合成・売却を\n行ってください",
              commentOf(topModal()));
    // Answer 1 leads to the shop, and the footer's selected button has to follow to 4.
    press(topModal(), 1);
    idle();
    auto* shop = topAs<N_UI::Shop>();
    ASSERT_NE(nullptr, shop);
    EXPECT_EQ(4, N_UI::BaseScene::get()->getSelectedButton());
}

}  // namespace

namespace {

// The help button opens explanation 4 once; closing it lets the button open it again.
TEST_F(CoinTradeTest, TheHelpButtonShowsExplanationFourOnce) {
    offers("100");
    CoinTradeLayer* t = enterTrade();
    ASSERT_NE(nullptr, t);
    // Looks only among the screen's direct children, so a button with the same tag inside a cell
    // can't be picked up.
    engine::Node* help = t->getChildByTag(2);
    ASSERT_NE(nullptr, dynamic_cast<engine::ControlButton*>(help));
    N_UI::BaseScene* host = N_UI::BaseScene::get();
    // Measured once before a dialog is open; both rounds touch the same point, since the button
    // doesn't move.
    const engine::Point at = help->convertToWorldSpace(
        engine::Point(help->getContentSize().width / 2, help->getContentSize().height / 2));
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        touchAt(at.x, at.y);
        auto* dlg = dynamic_cast<N_UI::FirstDescriptionDlg*>(host->getTopModalDlg());
        ASSERT_NE(nullptr, dlg);
        EXPECT_EQ(4, dlg->getNumber());
        EXPECT_EQ(N_UI::FirstDescriptionDlg::kTypeFeature, dlg->getType());
        // Calls the handler directly because the open dialog lies over the button. The modal count
        // must stay at 1, which shows that the second press adds no dialog.
        t->btnHelpPressed(nullptr, 0);  // pressed again while it is open
        EXPECT_EQ(1u, host->modalDlgCount());
        wait(1.0f);
        dlg->pressed(0);
        frames(2);
        EXPECT_FALSE(host->hasModalDlg());
        // Closing the explanation must leave the same exchange screen on top, not a new one.
        EXPECT_EQ(t, topAs<CoinTradeLayer>());
    }
}

}  // namespace
