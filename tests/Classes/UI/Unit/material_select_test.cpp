// The material picker: picks in order with renumbering, the sixth refused, greyed units, the
// pickable units first, the live preview, the selection kept by OK and back, emptied by a tab.
#include "Classes/UI/Unit/StrengthFixture.h"
#include <algorithm>

#include "UI/ControlButton.h"
#include "UI/Item.h"
#include "UI/ItemTableView.h"
#include "UI/ItemView.h"
#include "UI/Unit/Reinforce/MaterialSelect.h"
#include "UI/Unit/Reinforce/ReinforceScene.h"
#include "UI/Unit/UnitLayer.h"
#include "UI/OrderDlg.h"
#include "controller/ReinforcementController.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "model/UnitBox.h"
#include "support/NodeSearch.h"

using N_UI::MaterialSelect;

namespace unittest {
namespace {

// The tests drive the material picker by taps: SetUp seeds the unit tables, opens the base picker,
// taps base 1 and goes through the reinforcement screen's first slot to the material picker. The
// tests then compare two records of the choice, the grid's own list of uids and the controller's
// array of rows. The controller is reached through the base picker, which stays on the stack
// below. ms is out of date once its screen is left, so a test that comes back fetches it again.
// The last test walks the same route with its own data, for a uid beyond the signed 32-bit range.
std::string text(engine::Dictionary* d, const char* key) {
    return d && d->valueForKey(key) ? d->valueForKey(key)->str() : "";
}

class MaterialSelectTest : public StrengthFixture {
protected:
    void SetUp() override {
        StrengthFixture::SetUp();
        kind(10, "Ten", 3, 1, 1, 5);
        kind(20, "Twenty", 2, 2, 1, 5);
        unit(1, 10);
        // Units 2 to 9 are of kind 20. The last argument is true for uid 9 alone, the same unit
        // that the deck below holds.
        for (int uid = 2; uid <= 9; ++uid) unit(uid, 20, 1, 0, uid == 9);
        favourite(8);
        decks(1, {{9}});
        sql("INSERT INTO m_unit_mix_material_base (rarity, exp) VALUES (2, 100);");
        picker = openPicker(2);
        ASSERT_NE(picker, nullptr);
        // The base goes first: a slot tapped without one brings up a dialog asking for a base
        // instead of the material picker.
        tapCell(picker->grid(), 1);
        auto* screen = waitTop<N_UI::ReinforceScene>();
        ASSERT_NE(screen, nullptr);
        tapNode(screen->slots()->getItem(0), "material slot");
        ms = waitTop<MaterialSelect>();
        ASSERT_NE(ms, nullptr);
    }
    // Gives a unit's position in the box's current list by comparing uids as text, or -1 when it
    // is not there. The order of the list depends on the sort, so callers look the position up
    // instead of keeping it.
    int row(int uid) {
        ModelContainer* list = ::UnitBox::getInstance()->getList();
        int found = -1;
        for (unsigned int i = 0; i < list->count(); ++i)
            if (text(dynamic_cast<engine::Dictionary*>(list->objectAtIndex(i, true)), "unit_uid") == std::to_string(uid))
                found = static_cast<int>(i);
        ::UnitBox::destroyInstance();
        return found;
    }
    void pick(int uid) { tapCell(ms->grid(), uid); }
    // Turns the controller's rows into uid strings in array order, so that a comparison checks the
    // order of the picks too. A null array gives an empty vector, the same as an empty selection.
    std::vector<std::string> shared() {
        std::vector<std::string> out;
        engine::Array* a = rc()->getSelectedMaterialItem();
        for (unsigned int i = 0; a && i < a->count(); ++i)
            out.push_back(text(static_cast<engine::Dictionary*>(a->objectAtIndex(i)), "unit_uid"));
        return out;
    }
    ReinforcementController* rc() { return picker->reinforcementController(); }
    N_UI::BaseSelect* picker = nullptr;
    MaterialSelect* ms = nullptr;
};

TEST_F(MaterialSelectTest, PicksInOrderRenumberedAndAtMostFive) {
    // The uids are not in numeric order, so a selection sorted by uid would fail the next check.
    for (int uid : {6, 2, 5, 3, 4}) pick(uid);
    EXPECT_EQ(ms->grid()->getSelectedUnits(), (std::vector<long long>{6, 2, 5, 3, 4}));
    EXPECT_EQ(shared(), (std::vector<std::string>{"6", "2", "5", "3", "4"}));
    pick(7);  // a sixth
    EXPECT_EQ(ms->grid()->getSelectedUnits().size(), 5u);
    pick(2);  // the second out: the rest renumbered
    EXPECT_EQ(ms->grid()->getSelectedUnits(), (std::vector<long long>{6, 5, 3, 4}));
    // Numbers start at 1. Once 2 has left {6, 2, 5, 3, 4}, unit 5 moves from number 3 to 2 and
    // unit 4 from 5 to 4.
    EXPECT_EQ(ms->grid()->getSelectionNumber(5), 2);
    EXPECT_EQ(ms->grid()->getSelectionNumber(4), 4);
    // The preview follows: four materials of rarity 2 give 400.
    EXPECT_EQ(labelText(ms->getExp()), ms->preview().at("getExp"));
    EXPECT_EQ(labelText(ms->needMoney()), ms->preview().at("needMoney"));
    // The label and the preview could agree on nothing gained, so zero is ruled out separately.
    EXPECT_NE(labelText(ms->getExp()), "0");
}

TEST_F(MaterialSelectTest, TheBaseDeckUnitsAndFavouritesAreGreyAndCannotBePicked) {
    for (int uid : {1, 8, 9}) {
        SCOPED_TRACE(uid);
        // A grey cell still takes touches, so the refusal has to come from the pick itself, which
        // leaves the selection empty.
        EXPECT_TRUE(ms->grid()->isItemTouchEnabled(row(uid)));
        pick(uid);
    }
    EXPECT_TRUE(ms->grid()->getSelectedUnits().empty());
    EXPECT_EQ(labelText(ms->getExp()), "0");
    EXPECT_EQ(labelText(ms->needMoney()), "0");
    // Units in decks and favourites come last whatever the order (the base is sorted as any other).
    for (int order : {0, 2, 6}) {
        tap(findNamed(ms, "btnOrder"));
        ASSERT_NE(ms->orderDialog(), nullptr);
        tap(ms->orderDialog()->getChoice(order));
        ModelContainer* list = ::UnitBox::getInstance()->getList();
        std::vector<std::string> last;
        // count() is unsigned, so this start needs at least two rows in the list. With the nine
        // units of SetUp it begins at 7.
        for (unsigned int i = list->count() - 2; i < list->count(); ++i)
            last.push_back(text(dynamic_cast<engine::Dictionary*>(list->objectAtIndex(i, true)), "unit_uid"));
        ::UnitBox::destroyInstance();
        // Which of the two comes first may change with the sort, so they are put in a fixed order
        // before the comparison.
        std::sort(last.begin(), last.end());
        EXPECT_EQ(last, (std::vector<std::string>{"8", "9"})) << order;
    }
}

TEST_F(MaterialSelectTest, OkAndBackKeepTheSelectionATabEmptiesIt) {
    pick(3);
    pick(2);
    tapTitled(ms, "OK");
    auto* screen = waitTop<N_UI::ReinforceScene>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(shared(), (std::vector<std::string>{"3", "2"}));
    EXPECT_FALSE(screen->preview().empty());
    EXPECT_EQ(screen->materialCount(), 2);

    tapNode(screen->slots()->getItem(1), "material slot");
    ms = waitTop<MaterialSelect>();
    ASSERT_NE(ms, nullptr);
    EXPECT_EQ(ms->grid()->getSelectedUnits(), (std::vector<long long>{3, 2}));  // picked before, in order
    pick(4);
    // Keeps the picker alive for the direct call to prevPressed() after the tapped button has
    // begun to take the screen away.
    ms->retain();
    const engine::Point backAt = centre(testsupport::NodeSearch::buttonTitled(ms, "戻る"));
    press(backAt);
    release(backAt);
    ms->prevPressed(nullptr, 0);  // once: a press on a screen already leaving, which only a call reaches
    ms->release();
    screen = waitTop<N_UI::ReinforceScene>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(shared(), (std::vector<std::string>{"3", "2", "4"}));
    EXPECT_EQ(screen->materialCount(), 3);

    tapNode(screen->slots()->getItem(0), "material slot");
    ms = waitTop<MaterialSelect>();
    ASSERT_NE(ms, nullptr);
    // Left another way (as a footer tab does), with the base picker still below.
    ms->replaceLayer(N_UI::loadCCB2(N_UI::UnitLayer::kLoaderInfo), true, true);
    waitFor([this] { return !dynamic_cast<MaterialSelect*>(top()) && !host->getIsTransition(); });
    settleHost();
    // Objects held by nothing but the pool go here, so their cleanup has run before the selection
    // is read.
    engine::AutoreleasePool::current()->drain();
    // A wrong depth stops the test, because shared() reads through the base picker, which must
    // still be on the stack.
    ASSERT_EQ(host->layerCount(), 3);
    EXPECT_TRUE(shared().empty());
}

}  // namespace
}  // namespace unittest

namespace unittest {
namespace {

class BigUidMaterialTest : public StrengthFixture {};

TEST_F(BigUidMaterialTest, AMaterialWithAUidPastThirtyTwoBitsStaysInTheSelection) {
    // 3000000001 is above 2147483647, the largest signed 32-bit value; squeezed into such an int
    // it would become -1294967295.
    const long long big = 3000000001LL;
    kind(10, "Ten", 3, 1, 1, 5);
    kind(20, "Twenty", 2, 2, 1, 5);
    unit(1, 10);
    unit(big, 20);
    unit(2, 20);
    sql("INSERT INTO m_unit_mix_material_base (rarity, exp) VALUES (2, 100);");
    N_UI::BaseSelect* picker = openPicker(2);
    ASSERT_NE(picker, nullptr);
    tapCell(picker->grid(), 1);
    auto* screen = waitTop<N_UI::ReinforceScene>();
    ASSERT_NE(screen, nullptr);
    tapNode(screen->slots()->getItem(0), "material slot");
    auto* ms = waitTop<MaterialSelect>();
    ASSERT_NE(ms, nullptr);
    tapCell(ms->grid(), big);
    tapCell(ms->grid(), 2);
    EXPECT_EQ(ms->grid()->getSelectedUnits(), (std::vector<long long>{big, 2}));
    EXPECT_EQ(ms->grid()->getSelectionNumber(big), 1);
    engine::Array* chosen = picker->reinforcementController()->getSelectedMaterialItem();
    ASSERT_NE(chosen, nullptr);
    std::vector<std::string> uids;
    for (unsigned int i = 0; i < chosen->count(); ++i)
        uids.push_back(text(static_cast<engine::Dictionary*>(chosen->objectAtIndex(i)), "unit_uid"));
    // The rows carry the uid as text, so this checks the controller's side separately from the
    // numbers kept by the grid.
    EXPECT_EQ(uids, (std::vector<std::string>{"3000000001", "2"}));
    EXPECT_EQ(ms->preview().at("getExp"), labelText(ms->getExp()));
}

}  // namespace
}  // namespace unittest
