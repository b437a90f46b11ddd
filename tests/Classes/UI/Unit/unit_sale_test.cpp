// The unit sale: picks up to ten with their sounds and totals (capped), the warning that lists
// only rare units, the confirmation, "unit/sell" in pick order, the result message with effect 92
// and the reset after it, the sale's own orders, and the first-visit explanation once.
#include "Classes/UI/Unit/ListFixture.h"
#include "UI/ControlButton.h"
#include "UI/FirstDescriptionDlg.h"
#include "UI/ItemTableView.h"
#include "UI/ModalDlg.h"
#include "UI/OrderDlg.h"
#include "UI/Unit/UnitCaching/UnitCaching.h"
#include "UI/Unit/UnitCaching/UnitCachingDlg.h"
#include "UI/Unit/UnitDetail.h"
#include "UI/Unit/UnitItem.h"
#include "UI/Unit/UnitLayer.h"
#include "UI/Unit/UnitWarnDlg.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/device/UserDefault.h"
#include "engine/text/LabelTTF.h"
#include "model/ModelContainer.h"
#include "model/Player.h"
#include "model/UnitBox.h"
#include "support/NodeSearch.h"

namespace unittest {
namespace {

// Sets up three kinds with known prices and medals, so the totals in the tests can be worked out
// by hand. A test adds its units and decks first, then calls openSale(), picks with pick() and
// reads the labels, the sounds and the requests.
class UnitSaleTest : public ListFixture {
protected:
    void SetUp() override {
        ListFixture::SetUp();
        // Marks the explanation as already seen, so it does not open over the sale. The last test
        // sets the flag back to false to get it.
        engine::UserDefault::getInstance()->setBoolForKey("fSale", true);
        kind(10, "Ten", 2);
        kind(11, "Eleven", 3);
        kind(12, "Twelve", 1);
        // The base price goes by rarity: kind 10 (rarity 2) brings 200 and kind 11 (rarity 3)
        // brings 300 at level 1. Kind 12 has a special row, so it brings 5000 instead of the 100
        // of its rarity. It gets no rare_coin here, and the tests expect no medals for it.
        sql("UPDATE m_unit SET rare_coin = 2 WHERE unit_id = 10; UPDATE m_unit SET rare_coin = 7 WHERE unit_id = 11;"
            "INSERT INTO m_unit_sell_base (rarity, money) VALUES (1, 100), (2, 200), (3, 300);"
            "INSERT INTO m_unit_sell_special (unit_id, money) VALUES (12, 5000);");
    }
    // Goes in through the unit menu, whose node with tag 4 opens the sale. Units and decks must be
    // in the database before this call. Gives null when the menu is not on top. The last effects()
    // call throws away the sounds of the way in, so a test hears just its own.
    N_UI::UnitCaching* openSale() {
        syncBoxColumns();
        host = enter(2, 0);
        auto* menu = dynamic_cast<N_UI::UnitLayer*>(top());
        if (!menu) return nullptr;
        tap(centre(findTag(menu, 4)));
        auto* sale = waitTop<N_UI::UnitCaching>();
        effects();
        return sale;
    }
    // The player's press of the sale's "売却" button.
    void tapSell(N_UI::UnitCaching* sale) { tapTitled(sale, "売却"); }
    int rowOf(int uid) {
        ::UnitBox* box = ::UnitBox::getInstance();
        ModelContainer* list = box->getList();
        int found = -1;
        for (unsigned int i = 0; i < list->count(); ++i)
            if (text(static_cast<engine::Dictionary*>(list->objectAtIndex(i, true)), "unit_uid") == std::to_string(uid))
                found = static_cast<int>(i);
        ::UnitBox::destroyInstance();
        return found;
    }
    // Reads the unit uids in the order of the box's list, which is how the tests see the result of
    // a sort or a sale. The strings are copies, so they stay valid after the box instance is
    // destroyed.
    std::vector<std::string> order() {
        std::vector<std::string> uids;
        ::UnitBox* box = ::UnitBox::getInstance();
        ModelContainer* list = box->getList();
        for (unsigned int i = 0; i < list->count(); ++i)
            uids.push_back(text(static_cast<engine::Dictionary*>(list->objectAtIndex(i, true)), "unit_uid"));
        ::UnitBox::destroyInstance();
        return uids;
    }
    // A tap on the unit's cell, then time enough for the next sound to be heard.
    void pick(N_UI::UnitCaching* sale, int uid) {
        // The same tap picks a unit and takes the pick back, so a second call for one uid undoes
        // the first.
        tapCell(sale->grid(), uid);
        seconds(0.06f);
    }
};

TEST_F(UnitSaleTest, PicksSoundsTotalsAndTheLimit) {
    unit(1, 10, 3);   // 200 + 3 x 50, 2 medals
    unit(2, 10, 1);   // 200 at level 1, 2 medals
    unit(3, 12, 20);  // the special row: 5000 at any level, no medals
    unit(4, 11, 1, 0, true);  // in a deck
    unit(5, 10, 1);
    sql("UPDATE u_unitbox SET favorite_flg = '1' WHERE unit_uid = '5';");
    // Nine more units at the special price. With the earlier picks they are enough to go one past
    // the limit of ten.
    for (int uid = 6; uid <= 14; ++uid) unit(uid, 12, 1);
    decks(1, {{4}});
    N_UI::UnitCaching* sale = openSale();
    ASSERT_NE(sale, nullptr);
    EXPECT_EQ(sale->getTag(), N_UI::UnitCaching::kNodeTag);
    EXPECT_EQ(host->layerCount(), 1);
    EXPECT_EQ(sale->sortIndex(), 1);  // nothing stored: the sale starts at 1
    EXPECT_EQ(labelText(sale->numUnit()), "14/100");
    EXPECT_FALSE(host->isShowDialog());  // explanation seen before

    tapSell(sale);  // nothing picked
    effects();      // the button's own sound
    EXPECT_FALSE(host->isShowDialog());

    struct Step {
        int uid;
        std::vector<std::string> picks;
        const char* gold;
        const char* medals;
        int se;
    };
    // Gold goes 350, then 350 + 200 = 550, then 550 + 5000 = 5,550, and back to 5,200 when unit 1
    // is unpicked. The sound follows the number of picks after the tap: 50 for one, 51 for two, 52
    // for three, and 51 again after the unpick.
    const std::vector<Step> steps = {
        {1, {"1"}, "350", "2", 50},
        {2, {"1", "2"}, "550", "4", 51},
        {4, {"1", "2"}, "550", "4", 51},  // in a deck: refused, nothing changes
        {5, {"1", "2"}, "550", "4", 51},  // a favourite: refused
        {3, {"1", "2", "3"}, "5,550", "4", 52},
        {1, {"2", "3"}, "5,200", "2", 51},  // unpicked
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.uid);
        const std::string goldBefore = labelText(sale->sellPrice());
        pick(sale, s.uid);
        EXPECT_EQ(sale->picks(), s.picks);
        EXPECT_EQ(labelText(sale->sellPrice()), s.gold);
        EXPECT_EQ(labelText(sale->totalCoin()), s.medals);
        const std::vector<int> heard = effects();
        // Both refusals leave the picks alone but sound different: the unit in a deck gives just
        // 2, while the favourite still gives the sound for the present number of picks before it.
        if (s.uid == 4) {
            EXPECT_EQ(heard, (std::vector<int>{2}));
        } else {
            EXPECT_EQ(heard, (std::vector<int>{s.se, 2}));
        }
    }
    // Units 2 and 3 are still picked, so 6 to 13 fill the ten places and 14 is the one refused.
    // The gold is 200 for unit 2 plus 9 x 5000 = 45,200, and the sound has climbed to 50 + 9 = 59.
    for (int uid = 6; uid <= 14; ++uid) pick(sale, uid);
    EXPECT_EQ(sale->picks().size(), 10u);  // the eleventh pick refused
    EXPECT_EQ(sale->picks().back(), "13");
    EXPECT_EQ(sale->grid()->getSelectedUnits().size(), 10u);
    EXPECT_EQ(sale->selectSe(), 59);
    EXPECT_EQ(labelText(sale->sellPrice()), "45,200");
    // Rarities 1 and 2 do not count as rare.
    EXPECT_EQ(sale->rareCount(), 0);

    // Unpicking all: 50 for the last one, zero totals.
    for (const std::string& uid : std::vector<std::string>(sale->picks())) pick(sale, std::stoi(uid));
    // The loop walks a copy of the picks, because a pick() on a picked unit takes it out of the
    // sale's own list.
    EXPECT_TRUE(sale->picks().empty());
    EXPECT_EQ(sale->selectSe(), 50);
    EXPECT_EQ(labelText(sale->sellPrice()), "0");
    EXPECT_EQ(labelText(sale->totalCoin()), "0");
}

TEST_F(UnitSaleTest, TotalsAreCappedOnScreenNotInTheRequest) {
    kind(13, "Rich", 1);
    // The amounts are chosen so that nine units go past both limits: the gold above 99,999,999 and
    // the medals above 999,999.
    sql("INSERT INTO m_unit_sell_special (unit_id, money) VALUES (13, 13717421);"
        "UPDATE m_unit SET rare_coin = 200000 WHERE unit_id = 13;");
    for (int uid = 1; uid <= 9; ++uid) unit(uid, 13, 1);
    decks(1, {{}});
    N_UI::UnitCaching* sale = openSale();
    ASSERT_NE(sale, nullptr);
    for (int uid = 1; uid <= 9; ++uid) pick(sale, uid);  // 123456789 gold, 1800000 medals
    EXPECT_EQ(labelText(sale->sellPrice()), "99,999,999");
    EXPECT_EQ(labelText(sale->totalCoin()), "999,999");
    tapSell(sale);
    auto* confirm = dynamic_cast<N_UI::UnitCachingDlg*>(host->getTopModalDlg());
    ASSERT_NE(confirm, nullptr);
    // The confirmation caps its totals in the same way, yet its list still holds the nine units.
    EXPECT_EQ(labelText(confirm->sellPrice()), "99,999,999");
    EXPECT_EQ(labelText(confirm->totalCoin()), "999,999");
    EXPECT_EQ(confirm->uidList()->count(), 9u);
    // Below the limit the number is just grouped by thousands.
    EXPECT_EQ(N_UI::UnitCachingDlg::formatCapped(1234, 99999999), "1,234");
}

TEST_F(UnitSaleTest, WarningConfirmationSaleAndReset) {
    unit(3, 11, 1);  // rarity 3: 300, 7 medals
    unit(5, 10, 2);  // rarity 2: 300, 2 medals
    unit(8, 11, 4, 0, true);
    decks(1, {{8}});
    // The reply agrees with the units picked below: 300 + 300 = 600 gold takes 1000 to 1600, and 2
    // + 7 = 9 medals take 1200 to 1209.
    m_server->script("unit/sell", standin::ScriptedAnswer::ok(
        R"({"price":"600","money_before":"1000","money_after":"1600","rare_coin":"9","rare_coin_before":"1200",
            "rare_coin_after":"1209","sold_list":["5","3"]})"));
    Player::setup();
    N_UI::UnitCaching* sale = openSale();
    ASSERT_NE(sale, nullptr);
    ASSERT_NE(Player::get(), nullptr);
    // Unit 5 is picked before unit 3, so pick order differs from uid order and the checks below
    // can tell them apart.
    pick(sale, 5);
    pick(sale, 3);
    EXPECT_EQ(sale->rareCount(), 1);

    // The warning lists only the rare unit; "いいえ" keeps the picks.
    for (int answer : {0, 1}) {
        SCOPED_TRACE(answer);
        tapSell(sale);
        // Two units are picked but one cell is expected: unit 5 has rarity 2 and is left out.
        auto* warning = dynamic_cast<N_UI::UnitWarnDlg*>(host->getTopModalDlg());
        ASSERT_NE(warning, nullptr);
        EXPECT_EQ(warning->cellCount(), 1);
        EXPECT_EQ(warning->getTitle()->getString(), std::string("警告"));
        EXPECT_EQ(warning->getComment()->getString(),
                  std::string("★3以上のレアモンスターが含まれています。\n売却をしてよろしいですか？"));
        // The first round answers no, and the next press of the sell button has to bring the
        // warning up again. The second round answers yes, which leads on to the confirmation.
        tapInDialog(answer ? warning->getBtnOK() : warning->getBtnCancel());
        frames(1);
        EXPECT_EQ(sale->picks(), (std::vector<std::string>{"5", "3"}));
    }
    auto* confirm = dynamic_cast<N_UI::UnitCachingDlg*>(host->getTopModalDlg());
    ASSERT_NE(confirm, nullptr);
    EXPECT_FALSE(sale->orderButton()->isTouchEnabled());
    EXPECT_TRUE(sale->orderButton()->isEnabled()) << "touches off, not the disabled look";
    EXPECT_EQ(labelText(confirm->sellPrice()), "600");
    EXPECT_EQ(labelText(confirm->totalCoin()), "9");
    EXPECT_EQ(text(confirm->thumbnail(0)->getItemData(), "unit_uid"), "5");
    EXPECT_EQ(text(confirm->thumbnail(1)->getItemData(), "unit_uid"), "3");
    // A place beyond the picks still has its thumbnail, but one without item data.
    EXPECT_EQ(confirm->thumbnail(2)->getItemData(), nullptr);

    // Clears the sounds made so far, so the list checked after the sale holds just the touch and
    // the effect.
    effects();
    tap(centre(findTag(confirm, N_UI::UnitCachingDlg::kConfirmTag)));  // a touch on its sell button
    auto* result = waitDialog<N_UI::ModalDlg>();
    ASSERT_NE(result, nullptr);
    auto sent = requestsTo("unit/sell");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(text(paramsOf(sent[0]), "unit_list"), "5,3");
    EXPECT_EQ(result->getComment()->getString(),
              std::string("モンスターを600ゴールドで売却しました\n \nゴールド　1,000 → 1,600\nメダル　1,200 → 1,209"));
    EXPECT_EQ(effects(), (std::vector<int>{2, 92}));  // the button's touch, then the sale
    EXPECT_EQ(Player::get()->money(), 1600);

    // The reset is checked after OK on the result message. The two sold units are gone from the
    // box as well, which leaves unit 8 of the three.
    tapInDialog(result->getBtnOK());
    frames(1);
    EXPECT_TRUE(sale->picks().empty());
    EXPECT_TRUE(sale->grid()->getSelectedUnits().empty());
    EXPECT_EQ(labelText(sale->sellPrice()), "0");
    EXPECT_EQ(labelText(sale->totalCoin()), "0");
    EXPECT_EQ(labelText(sale->numUnit()), "1/100");
    EXPECT_EQ(order(), (std::vector<std::string>{"8"}));
    EXPECT_TRUE(sale->orderButton()->isTouchEnabled());
}

// Rarities 2 and 1 bring no warning, so the confirmation is on top right after the sell button.
// The back key then works as a cancel: the picks keep their order, the order button takes touches
// again and nothing is sent.
TEST_F(UnitSaleTest, LowRarityGoesStraightToTheConfirmationAndCancelKeepsPicks) {
    unit(1, 10, 1);
    unit(2, 12, 1);
    decks(1, {{}});
    N_UI::UnitCaching* sale = openSale();
    ASSERT_NE(sale, nullptr);
    pick(sale, 2);
    pick(sale, 1);
    tapSell(sale);
    auto* confirm = dynamic_cast<N_UI::UnitCachingDlg*>(host->getTopModalDlg());
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(labelText(confirm->sellPrice()), "5,200");
    confirm->keyBackClickedDlg();  // the back key: no finger
    EXPECT_FALSE(host->isShowDialog());
    EXPECT_TRUE(sale->orderButton()->isTouchEnabled());
    EXPECT_EQ(sale->picks(), (std::vector<std::string>{"2", "1"}));
    EXPECT_TRUE(requestsTo("unit/sell").empty());
}

TEST_F(UnitSaleTest, TheSaleSortsItsOwnWay) {
    kind(14, "Fourteen", 2, 3, 2);
    // Pickable: 2 (race 3, type 2, level 2, skill 1), 4 (race 1, type 1, level 1, skill 9), 6 (race 1,
    // type 1, level 30, skill 1); 1 a favourite; 3 in use.
    unit(1, 10, 9);
    unit(2, 14, 2);
    unit(3, 10, 50, 0, true);
    unit(4, 10, 1);
    unit(6, 10, 30);
    sql("UPDATE u_unitbox SET unit_skill_level = '9' WHERE unit_uid = '4';"
        "UPDATE u_unitbox SET favorite_flg = '1' WHERE unit_uid = '1';");
    decks(1, {{3}});
    // The stored index is read when the sale opens, so this must be set before openSale().
    engine::UserDefault::getInstance()->setIntegerForKey("sUnitList", 2);
    N_UI::UnitCaching* sale = openSale();
    ASSERT_NE(sale, nullptr);
    EXPECT_EQ(labelText(sale->nowOrder()), "レベル");
    struct Case {
        int index;
        std::vector<std::string> uids;
    };
    // Pickable first, then favourites, then units in use; "レベル" by skill level; 7 and 8 descending.
    const std::vector<Case> cases = {
        {2, {"4", "2", "6", "1", "3"}}, {7, {"2", "4", "6", "1", "3"}}, {8, {"2", "4", "6", "1", "3"}},
        {6, {"2", "4", "6", "1", "3"}}, {1, {"2", "4", "6", "1", "3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        // The first case is the index the sale opened with, so it checks the stored order without
        // a tap. The later cases go through the order dialog.
        if (c.index != sale->sortIndex()) {
            tap(sale->orderButton());
            auto* dlg = dynamic_cast<N_UI::OrderDlg*>(host->getTopModalDlg());
            ASSERT_NE(dlg, nullptr);
            tap(dlg->getChoice(c.index));
        }
        EXPECT_EQ(order(), c.uids);
        EXPECT_FALSE(sale->getLoading());
    }
    std::vector<std::string> keys;
    std::vector<bool> descending;
    // sortKeys() fills two lists that run in parallel, one direction for each key. The first two
    // keys put units in use and favourites last, and the uid at the end settles ties.
    N_UI::UnitCaching::sortKeys(2, keys, descending);
    EXPECT_EQ(keys, (std::vector<std::string>{"is_using", "favorite_flg", "u_unitbox.unit_skill_level", "u_unitbox.unit_uid"}));
    EXPECT_EQ(descending, (std::vector<bool>{false, false, true, false}));
    N_UI::UnitCaching::sortKeys(7, keys, descending);
    EXPECT_EQ(keys[2], "u_unitbox.race_id");
    EXPECT_TRUE(descending[2]);
    N_UI::UnitCaching::sortKeys(8, keys, descending);
    EXPECT_EQ(keys[2], "u_unitbox.unit_type");
    EXPECT_TRUE(descending[2]);
    N_UI::UnitCaching::sortKeys(1, keys, descending);
    // The same lists are passed again, and four keys have become three, so a call replaces what
    // was in them.
    EXPECT_EQ(keys, (std::vector<std::string>{"is_using", "favorite_flg", "u_unitbox.unit_uid"}));
    // An index without a sort of its own still gives three keys, as index 1 does.
    N_UI::UnitCaching::sortKeys(42, keys, descending);
    EXPECT_EQ(keys.size(), 3u);
}

TEST_F(UnitSaleTest, TheExplanationComesOnceAndBackActsOnce) {
    // Undoes the flag from SetUp, so this sale opens as a first visit.
    engine::UserDefault::getInstance()->setBoolForKey("fSale", false);
    unit(1, 10, 1);
    decks(1, {{}});
    N_UI::UnitCaching* sale = openSale();
    ASSERT_NE(sale, nullptr);
    auto* explanation = waitDialog<N_UI::FirstDescriptionDlg>();
    ASSERT_NE(explanation, nullptr);
    EXPECT_EQ(explanation->getNumber(), 3);
    // The flag is stored while the explanation is still open, not when it is closed.
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("fSale", false));
    tapInDialog(findNamed(explanation, "closeBtn"), "closeBtn");
    frames(1);
    EXPECT_FALSE(host->isShowDialog());
    EXPECT_EQ(labelText(sale->numUnit()), "1/100");

    // The detail and back: no second explanation.
    longPressRow(sale->grid(), 0);
    auto* detail = waitTop<N_UI::UnitDetail>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->unitUid(), "1");
    tapBack(detail);
    // The pointer comparison shows that back returns to the same sale screen and does not build a
    // new one.
    ASSERT_EQ(waitTop<N_UI::UnitCaching>(), sale);
    // A second explanation would need some time to open, so its absence is checked after a wait.
    seconds(0.5f);
    EXPECT_FALSE(host->isShowDialog());

    sale->retain();  // the second press reaches the screen on its way out
    // The button's place is worked out before the press, while the sale is still on top.
    const engine::Point backAt = centre(testsupport::NodeSearch::buttonTitled(sale, "戻る"));
    press(backAt);
    release(backAt);
    sale->prevPressed(nullptr, 0);  // a press on a screen already leaving: only a call reaches it
    ASSERT_NE(waitTop<N_UI::UnitLayer>(), nullptr);
    // One layer left shows that the second back call did not act again.
    EXPECT_EQ(host->layerCount(), 1);
    // Pairs with the retain() above, and has to stay after prevPressed(), which still needs the
    // object.
    sale->release();
}

}  // namespace
}  // namespace unittest
