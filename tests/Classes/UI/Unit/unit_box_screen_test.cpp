// The unit box screen: every order's keys as numbers, the stored order, the count, the popup and
// the detail from a tap and a long tap, the offset kept and reset, and back acting once.
#include "Classes/UI/Unit/ListFixture.h"
#include "UI/ControlButton.h"
#include "UI/Item.h"
#include "UI/ItemTableView.h"
#include "UI/OrderDlg.h"
#include "UI/Unit/UnitBox/UnitBox.h"
#include "UI/Unit/UnitDetail.h"
#include "UI/Unit/UnitInfo.h"
#include "UI/Unit/UnitLayer.h"
#include "engine/base/Dictionary.h"
#include "engine/device/UserDefault.h"
#include "model/ModelContainer.h"
#include "model/UnitBox.h"
#include "support/NodeSearch.h"

namespace unittest {
namespace {

class UnitBoxScreenTest : public ListFixture {
protected:
    N_UI::UnitBox* openBox() {
        host = enter(2, 0);
        auto* menu = dynamic_cast<N_UI::UnitLayer*>(top());
        if (!menu) return nullptr;
        tap(centre(findTag(menu, 1)));
        auto* box = waitTop<N_UI::UnitBox>();
        if (box) waitFor([box] { return !box->getLoading(); });
        return box;
    }
    std::vector<std::string> order() {
        std::vector<std::string> uids;
        ::UnitBox* box = ::UnitBox::getInstance();
        ModelContainer* list = box->getList();
        for (unsigned int i = 0; i < list->count(); ++i)
            uids.push_back(text(static_cast<engine::Dictionary*>(list->objectAtIndex(i, true)), "unit_uid"));
        ::UnitBox::destroyInstance();
        return uids;
    }
    void many(int n) {
        kind(10, "Ten");
        for (int uid = 1; uid <= n; ++uid) unit(uid, 10, 1 + uid % 7);
        decks(1, {{1}});
    }
};

TEST_F(UnitBoxScreenTest, EveryOrderComparesAsNumbers) {
    kind(10, "Ten");
    // Values chosen so that text order and number order differ in every column.
    struct U {
        int uid, fav, level, cost, atk, hp, rarity, race, type;
    };
    const U units[] = {{9, 0, 9, 100, 10, 9, 10, 9, 100},
                       {10, 1, 100, 9, 9, 100, 9, 100, 10},
                       {100, 0, 10, 10, 100, 10, 100, 10, 9},
                       {2, 0, 1, 1, 1, 1, 1, 1, 1}};
    for (const U& u : units) {
        unit(u.uid, 10, u.level, 0, u.uid == 2);
        sql("UPDATE u_unitbox SET favorite_flg = '" + std::to_string(u.fav) + "', cost = '" + std::to_string(u.cost) +
            "', buffed_atk = '" + std::to_string(u.atk) + "', buffed_hp = '" + std::to_string(u.hp) + "', rarity = '" +
            std::to_string(u.rarity) + "', race_id = '" + std::to_string(u.race) + "', unit_type = '" +
            std::to_string(u.type) + "' WHERE unit_uid = '" + std::to_string(u.uid) + "';");
    }
    decks(1, {{2}});
    N_UI::UnitBox* box = openBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->sortIndex(), 0);  // nothing stored
    EXPECT_EQ(labelText(box->nowOrder()), "お気に入り");
    EXPECT_EQ(labelText(box->numUnit()), "4/100");
    EXPECT_EQ(box->getTag(), N_UI::UnitBox::kNodeTag);

    // Touches: a cell opens the popup, its close button (tag 2) closes it.
    N_UI::Item* cell = nullptr;
    for (int i = 0; i < box->grid()->poolSize(); ++i)
        if (box->grid()->getItem(i)->getParent() && text(box->grid()->getItem(i)->getItemData(), "unit_uid") == "9")
            cell = box->grid()->getItem(i);
    ASSERT_NE(cell, nullptr);
    tap(centre(cell));
    auto* popup = dynamic_cast<N_UI::UnitInfo*>(host->getTopModalDlg());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->unitUid(), "9");
    tap(centre(findTag(popup, N_UI::UnitInfo::kTagClose)));
    EXPECT_FALSE(host->isShowDialog());

    const std::vector<std::vector<std::string>> expected = {
        {"2", "10", "9", "100"}, {"2", "9", "10", "100"}, {"2", "10", "100", "9"},
        {"2", "9", "100", "10"}, {"2", "100", "9", "10"}, {"2", "10", "100", "9"},
        {"2", "100", "9", "10"}, {"2", "9", "100", "10"}, {"2", "100", "10", "9"},
    };
    for (int index = 0; index < 9; ++index) {
        SCOPED_TRACE(index);
        tap(box->orderButton());
        auto* dlg = dynamic_cast<N_UI::OrderDlg*>(host->getTopModalDlg());
        ASSERT_NE(dlg, nullptr);
        EXPECT_FALSE(box->orderButton()->isTouchEnabled());
        tap(dlg->getChoice((index + 1) % 9));  // from 1 round to 0: every pick is a change
        EXPECT_FALSE(host->isShowDialog());
        EXPECT_TRUE(box->orderButton()->isTouchEnabled());
        EXPECT_EQ(order(), expected[(index + 1) % 9]);
        EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("sUnitList", -1), (index + 1) % 9);
        EXPECT_EQ(labelText(box->nowOrder()), N_UI::UnitBox::kOrderTitle[(index + 1) % 9]);
    }
}

TEST_F(UnitBoxScreenTest, OffsetKeptAcrossPopupDetailAndDialogResetByANewOrder) {
    many(40);
    engine::UserDefault::getInstance()->setIntegerForKey("sUnitList", 1);
    N_UI::UnitBox* box = openBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(labelText(box->numUnit()), "40/100");
    N_UI::ItemTableView* grid = box->grid();
    const float top = grid->minContainerOffset().y;
    EXPECT_FLOAT_EQ(grid->getContentOffset().y, top);
    const size_t requests = requestsTo("unit").size();
    grid->setContentOffset(engine::Point(0, top + 150), false);

    // Tap: the popup; closing it re-sorts in place.
    N_UI::Item* thirteenth = cellAt(grid, 12);
    ASSERT_NE(thirteenth, nullptr);
    engine::Point scrolled = grid->getContentOffset();
    tap(thirteenth);
    auto* popup = dynamic_cast<N_UI::UnitInfo*>(host->getTopModalDlg());
    ASSERT_NE(popup, nullptr);
    frames(1);
    EXPECT_EQ(popup->getType(), N_UI::UnitInfo::kTypeBox);
    EXPECT_EQ(popup->unitUid(), "13");
    EXPECT_FALSE(box->orderButton()->isTouchEnabled());
    EXPECT_TRUE(box->orderButton()->isEnabled()) << "touches off, not the disabled look";
    tapInDialog(testsupport::NodeSearch::buttonTitled(popup, "閉じる"), "閉じる");
    EXPECT_FALSE(host->isShowDialog());
    EXPECT_TRUE(box->orderButton()->isTouchEnabled());
    EXPECT_FLOAT_EQ(grid->getContentOffset().y, scrolled.y);

    // Long tap: the detail of that unit; back keeps the offset.
    N_UI::Item* fourth = cellAt(grid, 3);
    ASSERT_NE(fourth, nullptr);
    scrolled = grid->getContentOffset();
    longPressRow(grid, 3);
    auto* detail = waitTop<N_UI::UnitDetail>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->unitUid(), "4");
    EXPECT_FALSE(host->member("footer")->isVisible());
    tapBack(detail);
    ASSERT_EQ(waitTop<N_UI::UnitBox>(), box);
    EXPECT_FLOAT_EQ(grid->getContentOffset().y, scrolled.y);
    EXPECT_EQ(requestsTo("unit").size(), requests);

    // The same order again: nothing stored (a marker stays), nothing moved; another order: the top.
    engine::UserDefault::getInstance()->setIntegerForKey("sUnitList", 7);
    tap(box->orderButton());
    tap(static_cast<N_UI::OrderDlg*>(host->getTopModalDlg())->getChoice(1));
    EXPECT_FALSE(host->isShowDialog());
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("sUnitList", -1), 7);
    EXPECT_FLOAT_EQ(grid->getContentOffset().y, scrolled.y);
    tap(box->orderButton());
    tap(box->orderButton());  // the dialog holds the touch: one dialog at a time
    EXPECT_EQ(host->modalDlgCount(), 1u);
    tap(static_cast<N_UI::OrderDlg*>(host->getTopModalDlg())->getChoice(2));
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("sUnitList", -1), 2);
    EXPECT_FLOAT_EQ(grid->getContentOffset().y, top);
}

TEST_F(UnitBoxScreenTest, BackActsOnceAndStopsTheOrderButton) {
    many(3);
    N_UI::UnitBox* box = openBox();
    ASSERT_NE(box, nullptr);
    box->retain();  // the second press reaches the screen on its way out
    const engine::Point backAt = centre(testsupport::NodeSearch::buttonTitled(box, "戻る"));
    press(backAt);
    release(backAt);
    // Presses on a screen already leaving: the transition holds the touches, so only a call reaches it.
    box->prevPressed(nullptr, 0);
    box->orderPressed(nullptr, 0);
    EXPECT_FALSE(host->isShowDialog());
    ASSERT_NE(waitTop<N_UI::UnitLayer>(), nullptr);
    EXPECT_EQ(host->layerCount(), 1);
    box->release();
}

}  // namespace
}  // namespace unittest
