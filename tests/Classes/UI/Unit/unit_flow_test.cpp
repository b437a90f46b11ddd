// Headless through the host loop: the unit tab, the team pages, a slot, a unit added, back (the
// deck saved and the page redrawn), the next page, leaving (that deck made active).
#include "Classes/UI/Unit/TeamFixture.h"
#include "UI/ControlButton.h"
#include "UI/Item.h"
#include "UI/Unit/Team/TeamOrgView.h"
#include "UI/Unit/UnitLayer.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "model/UnitBox.h"

namespace unittest {
namespace {

class UnitFlowTest : public TeamFixture {};

std::string text(engine::Dictionary* d, const char* key) {
    return d && d->valueForKey(key) ? d->valueForKey(key)->str() : "";
}

TEST_F(UnitFlowTest, TeamEditedSavedPagedAndMadeActive) {
    host = enter(0, 0);
    waitIdle();
    // The home screen opens its news window over the footer on entry, which turns the footer's
    // touches off; this flow starts past it, at the unit tab's handler.
    host->btnPressed(host->button(2), 0);
    ASSERT_TRUE(waitFor([this] { return dynamic_cast<N_UI::UnitLayer*>(host->_topLayer()) && !host->getIsTransition(); }));
    settleHost();
    tap(centre(findTag(host->_topLayer(), 0)));  // team
    ASSERT_TRUE(waitFor([this] { return dynamic_cast<N_UI::Team*>(host->_topLayer()) && !host->getIsTransition(); }));
    settleHost();
    auto* team = static_cast<N_UI::Team*>(host->_topLayer());
    ASSERT_EQ(team->shownPage(), 0);

    N_UI::TeamOrg2* org = openOrg(team, 3);
    ASSERT_NE(org, nullptr);
    // Unit 6 (in no deck) is in the grid: tap its cell.
    N_UI::Item* cell = nullptr;
    for (int i = 0; i < org->grid()->poolSize(); ++i) {
        N_UI::Item* item = org->grid()->getItem(i);
        if (item->getParent() && text(item->getItemData(), "unit_uid") == "6") cell = item;
    }
    ASSERT_NE(cell, nullptr);
    tap(centre(cell));
    ASSERT_EQ(text(static_cast<engine::Dictionary*>(org->lineUp()->objectAtIndex(3)), "unit_uid"), "6");

    tapBack(org);
    ASSERT_TRUE(waitFor([this, team] { return host->_topLayer() == team && !host->getIsTransition(); }));
    settleHost();
    auto saved = requestsTo("deck/save");
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(text(paramsOf(saved[0]), "unit_uid_4"), "6");
    EXPECT_EQ(team->panel(0)->unitUid(3), 6);
    ::UnitBox* box = ::UnitBox::getInstance();
    EXPECT_EQ(text(box->getUnitItem("6", false), "is_using"), "1");
    ::UnitBox::destroyInstance();

    tap(centre(team->rightButton()));
    seconds(0.3f);
    ASSERT_EQ(team->shownPage(), 1);
    tapBack(team);
    ASSERT_TRUE(waitFor([this] { return dynamic_cast<N_UI::UnitLayer*>(host->_topLayer()) && !host->getIsTransition(); }));
    auto active = requestsTo("deck/active");
    ASSERT_EQ(active.size(), 1u);
    EXPECT_EQ(text(paramsOf(active[0]), "deck_id"), "2");
    EXPECT_EQ(deckValue(2, "active"), "1");
    EXPECT_EQ(deckValue(1, "active"), "0");
}

TEST_F(UnitFlowTest, LeavingByASlotTapSavesTheShownDeckAsActive) {
    N_UI::Team* team = openTeam();
    ASSERT_NE(team, nullptr);
    tap(team->rightButton());
    seconds(0.3f);
    ASSERT_NE(openOrg(team, 0), nullptr);
    ASSERT_TRUE(waitFor([this] { return !requestsTo("deck/active").empty(); }));
    EXPECT_EQ(text(paramsOf(requestsTo("deck/active")[0]), "deck_id"), "2");
    ASSERT_TRUE(waitFor([this] { return deckValue(2, "active") == "1"; }));
    EXPECT_EQ(team->startPage(), 1);
}

}  // namespace
}  // namespace unittest
