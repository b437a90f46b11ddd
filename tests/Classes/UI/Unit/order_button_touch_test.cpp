// The order button of every unit list while its order dialog is open: it takes no touches but
// keeps its normal look (no greyed disabled state), and takes touches again once a choice closes
// the dialog, so that a second tap opens the dialog anew.
#include <ostream>
#include <string>

#include "Classes/UI/Unit/ListFixture.h"
#include "UI/BaseScene.h"
#include "UI/ControlButton.h"
#include "UI/Item.h"
#include "UI/ItemTableView.h"
#include "UI/ItemView.h"
#include "UI/OrderDlg.h"
#include "UI/Unit/BaseSelect.h"
#include "UI/Unit/Reinforce/MaterialSelect.h"
#include "UI/Unit/Reinforce/ReinforceScene.h"
#include "UI/Unit/Team/Team.h"
#include "UI/Unit/Team/TeamInfo.h"
#include "UI/Unit/Team/TeamOrg2.h"
#include "UI/Unit/Team/TeamUnit.h"
#include "UI/Unit/UnitBox/UnitBox.h"
#include "UI/Unit/UnitCaching/UnitCaching.h"
#include "UI/Unit/UnitLayer.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/device/UserDefault.h"

namespace unittest {
namespace {

// One parameterised test runs for five unit lists. open() taps its way from the unit menu to the
// list in question and gives null when a step on the way fails. The test then finds the order
// button by its layout name and goes twice through opening the dialog and choosing an entry. The
// second round depends on the first: the dialog must be gone and the touches back, or the tap
// opens nothing.
enum class Screen { kUnitBox, kUnitSale, kBasePicker, kMaterialPicker, kTeamOrganisation };

// One row for each list. name also becomes the suffix of the test's name, so it must be unique and
// made of letters, digits or underscores.
struct OrderScreen {
    const char* name;
    Screen screen;
    const char* button;  // the order button's layout member
};

// GoogleTest finds this function through the parameter's namespace and prints the name instead of
// the bytes of the struct.
void PrintTo(const OrderScreen& s, std::ostream* os) { *os << s.name; }

const OrderScreen kScreens[] = {
    {"UnitBox", Screen::kUnitBox, "orderBtn"},
    {"UnitSale", Screen::kUnitSale, "btnOrder"},
    {"BasePicker", Screen::kBasePicker, "btnOrder"},
    {"MaterialPicker", Screen::kMaterialPicker, "btnOrder"},
    {"TeamOrganisation", Screen::kTeamOrganisation, "btnOrder"},
};

class OrderButtonTouchTest : public ListFixture, public ::testing::WithParamInterface<OrderScreen> {
protected:
    void SetUp() override {
        ListFixture::SetUp();
        engine::UserDefault::getInstance()->setBoolForKey("fSale", true);
        kind(10, "Ten", 3, 1, 1, 5);
        kind(20, "Twenty", 2, 2, 1, 5);
        unit(1, 10);
        for (int uid = 2; uid <= 4; ++uid) unit(uid, 20, 1, 0, uid == 2);
        decks(1, {{2}});
        sql("INSERT INTO m_unit_mix_material_base (rarity, exp) VALUES (2, 100), (3, 120);");
        // The rows are in place before the scene is entered. orderDialog() gives null until host
        // is set here.
        host = enter(2, 0);
    }
    // The screen behind the unit menu's button with that tag.
    template <class T>
    T* fromMenu(int tag) {
        // The unit menu must be on top when this is called. The tag chooses the button and T just
        // says which layer to wait for, so the two have to match.
        auto* menu = dynamic_cast<N_UI::UnitLayer*>(top());
        if (!menu) return nullptr;
        tap(centre(findTag(menu, tag)));
        return waitTop<T>();
    }
    // A tap on the grid's visible cell of that unit.
    bool tapUnit(N_UI::ItemTableView* grid, const std::string& uid) {
        // The search covers the grid's pooled cells. A unit shown in none of them, or a null grid,
        // ends in false.
        for (int i = 0; grid && i < grid->poolSize(); ++i) {
            N_UI::Item* cell = grid->getItem(i);
            // A pooled cell without a parent is not attached to the grid, so it is passed over
            // even if it still holds a row.
            engine::Dictionary* row = cell && cell->getParent() ? cell->getItemData() : nullptr;
            const engine::String* value = row ? row->valueForKey("unit_uid") : nullptr;
            if (value && value->str() == uid) {
                tap(centre(cell));
                return true;
            }
        }
        return false;
    }
    // Each screen reached the way the player reaches it.
    N_UI::DataLayer* open(Screen screen) {
        switch (screen) {
        case Screen::kUnitBox: {
            auto* box = fromMenu<N_UI::UnitBox>(1);
            // The layer can be on top before its data has loaded, so the wait goes on until
            // getLoading() turns false.
            if (box) waitFor([box] { return !box->getLoading(); });
            return box;
        }
        case Screen::kUnitSale:
            return fromMenu<N_UI::UnitCaching>(4);
        case Screen::kBasePicker:
            return fromMenu<N_UI::BaseSelect>(2);
        case Screen::kMaterialPicker: {
            auto* picker = fromMenu<N_UI::BaseSelect>(2);
            // This list lies two screens deeper: base 1 first, then slot 0. A missing step returns
            // null, which the test's first assertion reports.
            if (!picker || !tapUnit(picker->grid(), "1")) return nullptr;
            auto* reinforce = waitTop<N_UI::ReinforceScene>();
            if (!reinforce || !reinforce->slots() || !reinforce->slots()->getItem(0)) return nullptr;
            tap(centre(reinforce->slots()->getItem(0)));
            return waitTop<N_UI::MaterialSelect>();
        }
        case Screen::kTeamOrganisation: {
            auto* team = fromMenu<N_UI::Team>(0);
            // A tap goes to a place on the screen, so the slot is taken from the page now shown.
            N_UI::TeamInfo* panel = team ? team->panel(team->shownPage()) : nullptr;
            if (!panel) return nullptr;
            tap(centre(panel->slot(0)));
            return waitTop<N_UI::TeamOrg2>();
        }
        }
        return nullptr;
    }
    // A tap near the button's lower edge: the grid below it must not take it.
    void tapButton(engine::Node* button) {
        // An eighth of the height up from the lower edge: a button 80 high is hit 10 above it,
        // halfway across.
        const engine::Size& size = button->getContentSize();
        tap(button->convertToWorldSpace(engine::Point(size.width / 2, size.height / 8)));
    }
    // Null when no dialog is open and also when the top one is of another kind.
    N_UI::OrderDlg* orderDialog() { return host ? dynamic_cast<N_UI::OrderDlg*>(host->getTopModalDlg()) : nullptr; }
};

TEST_P(OrderButtonTouchTest, TouchesOffNotGreyedWhileTheDialogIsOpen) {
    N_UI::DataLayer* screen = open(GetParam().screen);
    ASSERT_NE(screen, nullptr);
    auto* button = dynamic_cast<N_UI::ControlButton*>(findNamed(screen, GetParam().button));
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isTouchEnabled());

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        tapButton(button);  // the second round proves the touches came back
        N_UI::OrderDlg* dlg = orderDialog();
        ASSERT_NE(dlg, nullptr);
        // Touches and the enabled state are separate switches: the first goes off here while the
        // second stays on.
        EXPECT_FALSE(button->isTouchEnabled());
        EXPECT_TRUE(button->isEnabled()) << "the button must not show its disabled look";
        EXPECT_NE(button->getState(), engine::kControlStateDisabled);

        // Takes the entry after the selected one and wraps round, so with the last index selected
        // it picks 0. The choice is thus a change of order and not the current one again.
        tap(centre(dlg->getChoice((dlg->getSelected() + 1) % N_UI::OrderDlg::kChoiceCount)));
        ASSERT_TRUE(waitFor([this] { return orderDialog() == nullptr; }));
        EXPECT_TRUE(button->isTouchEnabled());
        EXPECT_TRUE(button->isEnabled());
    }
}

// The generator builds test names ending in the screen's name, such as
// TouchesOffNotGreyedWhileTheDialogIsOpen/UnitBox.
INSTANTIATE_TEST_SUITE_P(Screens, OrderButtonTouchTest, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<OrderScreen>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace unittest
