// Headless through the host loop with taps: the unit menu to a reinforcement sent and back to idle.
#include "Classes/UI/Unit/StrengthFixture.h"
#include "UI/ControlButton.h"
#include "UI/Item.h"
#include "UI/ItemTableView.h"
#include "UI/ItemView.h"
#include "UI/Unit/Reinforce/MaterialSelect.h"
#include "UI/Unit/Reinforce/ReinforceScene.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

namespace unittest {
namespace {

// Drives the reinforcement flow by taps, from the unit picker through the material picker to the
// result. The database rows are seeded first, then each tap is followed by a wait or an assert
// before the next one uses the new screen. The server's answer is scripted just before the request
// goes out, and the final checks read the labels and buttons once the screen takes touches again.
class StrengthFlowTest : public StrengthFixture {};

TEST_F(StrengthFlowTest, UnitMenuToEnhanceAndBackToIdle) {
    kind(10, "Ten", 3, 1, 1, 5);
    kind(20, "Twenty", 2, 2, 1, 5);
    unit(1, 10);
    unit(2, 20);
    decks(1, {{}});
    sql("INSERT INTO m_unit_mix_material_base (rarity, exp) VALUES (2, 150);");
    money(100000);
    N_UI::BaseSelect* picker = openPicker(2);
    ASSERT_NE(picker, nullptr);
    // Looks only at cells with a parent, since the grid's pool can hold cells that are not
    // attached. It returns null when no attached cell shows the uid, so callers assert before
    // tapping.
    auto cellOf = [](N_UI::ItemTableView* grid, const char* uid) -> N_UI::Item* {
        for (int i = 0; i < grid->poolSize(); ++i) {
            N_UI::Item* item = grid->getItem(i);
            engine::Dictionary* row = item->getItemData();
            if (item->getParent() && row && row->valueForKey("unit_uid") && row->valueForKey("unit_uid")->str() == uid)
                return item;
        }
        return nullptr;
    };
    N_UI::Item* base = cellOf(picker->grid(), "1");
    ASSERT_NE(base, nullptr);
    tap(centre(base));
    auto* screen = waitTop<N_UI::ReinforceScene>();
    ASSERT_NE(screen, nullptr);
    tap(centre(screen->slots()->getItem(0)));
    auto* materials = waitTop<N_UI::MaterialSelect>();
    ASSERT_NE(materials, nullptr);
    N_UI::Item* cell = cellOf(materials->grid(), "2");
    ASSERT_NE(cell, nullptr);
    tap(centre(cell));
    ASSERT_EQ(materials->grid()->getSelectedUnits(), (std::vector<long long>{2}));
    tapTitled(materials, "OK");
    screen = waitTop<N_UI::ReinforceScene>();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->okButton()->isEnabled());
    // The answer must be scripted before the OK tap sends the request. It raises level and skill
    // level from 1 to 2.
    m_server->script("enhance", standin::ScriptedAnswer::ok(
        R"({"success_status":"2","unit_id":"10","unit_uid":"1","before_level":"1","after_level":"2",
        "before_exp":"0","after_exp":"150","after_atk":"120","after_hp":"220","before_unit_skill_level":"1",
        "after_unit_skill_level":"2","after_money":"99000","unlock_stage_ids":[]})"));
    tap(centre(screen->okButton()));
    ASSERT_TRUE(waitFor([this] { return !requestsTo("enhance").empty(); }));
    EXPECT_EQ(paramsOf(requestsTo("enhance")[0])->valueForKey("materials")->str(), "2");
    // The one level in the answer (1 to 2) must be counted exactly once, and the slots must accept
    // touches again, before the labels are read.
    ASSERT_TRUE(waitFor([screen] { return screen->levelUpCount() == 1 && screen->slots()->isTouchEnabled(); }));
    EXPECT_EQ(labelText(screen->member("lv")), "2");
    EXPECT_EQ(labelText(screen->member("skillLv")), "2");
    EXPECT_FALSE(screen->okButton()->isEnabled());
    EXPECT_FALSE(screen->skipButton()->isVisible());
    EXPECT_FALSE(host->isShowDialog());
}

}  // namespace
}  // namespace unittest
