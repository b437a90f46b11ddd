// The team pages and their panels: the first page per opener, paging with wrap-around and the
// 30 % rule, leader mode, the active deck on leaving, the long tap, the display dictionary.
#include <typeinfo>

#include "Classes/UI/Unit/TeamFixture.h"
#include "UI/ControlButton.h"
#include "UI/QZPanGestureRecognizer.h"
#include "UI/Unit/Team/TeamUnit.h"
#include "UI/Unit/UnitDetail.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "model/UnitBox.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/text/LabelBMFont.h"
#include "lib/SSPlayer.h"
#include "support/NodeSearch.h"

using N_UI::Team;
using N_UI::TeamInfo;

namespace unittest {
namespace {

// Exercises the team pages from the deck rows in the database to the requests sent on leaving.
// Most tests seed or change rows, open the screen, page or tap, advance time so animations end,
// and then compare panels, requests and local deck rows. Pages, slots and leader indexes count
// from 0, while deck ids and the sent leader position count from 1, so page 2 is deck 3. Checks
// that nothing was sent come after a settle where a late request could still arrive.
class TeamPagesTest : public TeamFixture {};

// Only the given pairs become keys, so a test can tell a missing key from one holding an empty
// string. For example, deckRow({}) has no "active" key at all.
engine::Dictionary* deckRow(std::vector<std::pair<std::string, std::string>> values) {
    engine::Dictionary* d = engine::Dictionary::create();
    for (auto& kv : values) d->setObject(engine::String::create(kv.second), kv.first);
    return d;
}

// A null dictionary, as from a failed cast, and a missing key both read as "". An expected ""
// therefore does not prove that the key exists.
std::string text(engine::Dictionary* d, const char* key) {
    return d && d->valueForKey(key) ? d->valueForKey(key)->str() : "";
}

// The screen's back button (the layout gives it no member name).
engine::Node* backButton(engine::Node* node) { return testsupport::NodeSearch::buttonTitled(node, "戻る"); }

TEST_F(TeamPagesTest, DisplayDictionaryOfADeckRow) {
    ::UnitBox* box = ::UnitBox::getInstance();
    // Slot 2 names a unit the box lacks, slot 1 is empty, the leader names the empty slot.
    engine::Dictionary* shown = N_UI::makeDeckUnitData(
        deckRow({{"deck_id", "3"}, {"leader_pos", "1"}, {"unit_uid_1", ""}, {"unit_uid_2", "99"}, {"unit_uid_3", "4"},
                 {"unit_uid_5", "5"}}),
        box);
    ::UnitBox::destroyInstance();
    // The result is read after the box is destroyed, so it must stay usable without it. The stage
    // has five entries whatever the row holds: an empty uid (slot 1), an unknown one (99) and a
    // missing key (slot 4) each leave a blank entry in place, so later units keep their index.
    auto* stage = dynamic_cast<engine::Array*>(shown->objectForKey("stage"));
    ASSERT_NE(stage, nullptr);
    ASSERT_EQ(stage->count(), 5u);
    std::vector<std::string> uids;
    for (engine::Object* o : stage->objects()) uids.push_back(text(dynamic_cast<engine::Dictionary*>(o), "unit_uid"));
    EXPECT_EQ(uids, (std::vector<std::string>{"", "", "4", "", "5"}));
    // The first slot whose uid is set, even if the box lacks that unit.
    EXPECT_EQ(text(shown, "leaderIndex"), "1");
    // The leader check above gives "1" because leader_pos 1 means index 0, which is empty, and the
    // next slot with a uid is index 1.
    EXPECT_EQ(text(shown, "teamId"), "3");
    EXPECT_EQ(text(dynamic_cast<engine::Dictionary*>(stage->objectAtIndex(2)), "leader_skill_name"), "LS");
    EXPECT_TRUE(N_UI::isActiveDeck(deckRow({{"active", "1"}})));
    EXPECT_FALSE(N_UI::isActiveDeck(deckRow({{"active", "0"}})));
    // A row without the key counts as inactive, just like "0".
    EXPECT_FALSE(N_UI::isActiveDeck(deckRow({})));
}

TEST_F(TeamPagesTest, FirstPageByOpener) {
    // Leaves deck 3 as the only active one, so the menu's opening must land on page 2.
    sql("UPDATE u_deck SET active = CASE deck_id WHEN '3' THEN '1' ELSE '0' END;");
    Team* fromMenu = openTeam();
    ASSERT_NE(fromMenu, nullptr);
    EXPECT_EQ(fromMenu->shownPage(), 2);
    EXPECT_EQ(fromMenu->lightFrame(2), "00_icn_scr_light_01.png");
    // Three holders serve six pages: the shown panel sits in holder 1, the previous page in holder
    // 0 and the next in holder 2.
    EXPECT_EQ(fromMenu->holder(1)->getChildrenCount(), 1u);
    EXPECT_EQ(fromMenu->panel(2)->getParent(), fromMenu->holder(1));
    EXPECT_EQ(fromMenu->panel(1)->getParent(), fromMenu->holder(0));
    EXPECT_EQ(fromMenu->panel(3)->getParent(), fromMenu->holder(2));
    EXPECT_EQ(fromMenu->getTag(), 14);
    host->popLayer(true, true);
    settleHost();

    // The page passed in wins over the active deck, which would give page 2.
    Team* fromDeparture = openTeam(3);
    ASSERT_NE(fromDeparture, nullptr);
    EXPECT_EQ(fromDeparture->shownPage(), 3);
    host->popLayer(true, true);
    settleHost();

    // No active row: page 0; a short list is padded with empty decks.
    sql("DELETE FROM u_deck WHERE deck_id IN ('4', '5', '6'); UPDATE u_deck SET active = '0';");
    // Three rows are left, yet the list must still have six entries. The last is an empty team 6
    // whose slots read uid 0.
    Team* unmarked = openTeam();
    ASSERT_NE(unmarked, nullptr);
    EXPECT_EQ(unmarked->shownPage(), 0);
    EXPECT_EQ(unmarked->displayList()->count(), 6u);
    EXPECT_EQ(unmarked->panel(5)->getTeamNumber(), 6);
    EXPECT_EQ(unmarked->panel(5)->unitUid(0), 0);
}

TEST_F(TeamPagesTest, PagingWrapsAndFollowsTheThirtyPercentRule) {
    Team* team = openTeam();
    ASSERT_NE(team, nullptr);
    ASSERT_FLOAT_EQ(team->getContentSize().width, 320);
    // The resting position is half the 320 width. Every finished page change must return here,
    // because the panels change holders instead of the strip moving on.
    const float rest = team->teams()->getPositionX();
    EXPECT_FLOAT_EQ(rest, 160);

    swipe(-96);  // 30 % of 320: springs back in 0.2 s
    EXPECT_EQ(team->shownPage(), 0);
    EXPECT_NE(team->teams()->getPositionX(), rest);
    // After 0.1 s the 0.2 s spring is still running; the next 0.15 s takes it past its end.
    seconds(0.1f);
    EXPECT_NE(team->teams()->getPositionX(), rest);
    seconds(0.15f);
    EXPECT_FLOAT_EQ(team->teams()->getPositionX(), rest);

    // One point over the limit turns the page: 320 * 0.3 = 96, so 96 stays and 97 moves on. A
    // leftward drag goes to the next page.
    swipe(-97);
    EXPECT_EQ(team->shownPage(), 1);
    seconds(0.3f);
    EXPECT_FLOAT_EQ(team->teams()->getPositionX(), rest);
    EXPECT_EQ(team->lightFrame(0), "00_icn_scr_light_02.png");
    EXPECT_EQ(team->lightFrame(1), "00_icn_scr_light_01.png");

    // The first swipe returns from page 1 to page 0; only the second one crosses the wrap to page
    // 5.
    swipe(120);
    seconds(0.3f);
    swipe(120);  // from the first page to the sixth
    seconds(0.3f);
    EXPECT_EQ(team->shownPage(), 5);
    tapNode(findNamed(team, "rightBtn"), "rightBtn");  // and from the sixth to the first
    seconds(0.3f);
    EXPECT_EQ(team->shownPage(), 0);
    // The neighbours wrap as well, so page 5 waits in the left holder beside page 0.
    EXPECT_EQ(team->panel(0)->getParent(), team->holder(1));
    EXPECT_EQ(team->panel(5)->getParent(), team->holder(0));

    // A touch that never moves 20 points snaps back at once.
    press(engine::Point(200, 150));
    // The strip follows the finger point for point. Being under 20 points, the release restores it
    // with no animation, so it is checked without advancing time.
    move(engine::Point(190, 150));
    EXPECT_FLOAT_EQ(team->teams()->getPositionX(), rest - 10);
    release(engine::Point(190, 150));
    EXPECT_FLOAT_EQ(team->teams()->getPositionX(), rest);
    EXPECT_TRUE(requestsTo("deck/active").empty());  // paging alone sends nothing
}

TEST_F(TeamPagesTest, ActiveDeckAfterPagingMarkedAfterTheReply) {
    Team* team = openTeam();
    ASSERT_NE(team, nullptr);
    tapNode(findNamed(team, "rightBtn"), "rightBtn");
    seconds(0.3f);
    tapNode(findNamed(team, "rightBtn"), "rightBtn");
    seconds(0.3f);
    ASSERT_EQ(team->shownPage(), 2);
    // Clears what was recorded so far, so that the count of one below covers only this leave.
    m_server->clearRequests();
    const engine::Point backAt = centre(backButton(team));
    // Pressed and released by hand so that the second call comes directly after the first, before
    // any further step of the test.
    press(backAt);
    release(backAt);
    team->prevPressed(nullptr, 0);  // the back acts once: a press on a screen already leaving, which only a call reaches
    frames(1);
    EXPECT_EQ(deckValue(1, "active"), "1");  // not before the reply
    ASSERT_TRUE(waitFor([this] { return !requestsTo("deck/active").empty(); }));
    // Waits for the screen to be gone as well, since the local active mark is checked only after
    // the reply has been handled.
    ASSERT_TRUE(waitFor([this] { return host->layerCount() == 1 && !host->getIsTransition(); }));
    auto sent = requestsTo("deck/active");
    // Exactly one request shows that the repeated back press was ignored.
    ASSERT_EQ(sent.size(), 1u);
    engine::Dictionary* params = paramsOf(sent[0]);
    EXPECT_EQ(text(params, "deck_id"), "3");
    EXPECT_EQ(text(params, "unit_uid_1"), "5");
    // The mark moves in the local table: deck 3 gains it and deck 1 loses it, so a single deck
    // stays active.
    EXPECT_EQ(deckValue(3, "active"), "1");
    EXPECT_EQ(deckValue(1, "active"), "0");

    // Leaving on the page it opened on sends nothing.
    m_server->clearRequests();
    // Reopening lands on page 2 because the local row now marks deck 3. Leaving from there is no
    // change.
    Team* again = openTeam();
    ASSERT_EQ(again->shownPage(), 2);
    tapBack(again);
    settleHost();
    settle();
    EXPECT_TRUE(requestsTo("deck/active").empty());
}

TEST_F(TeamPagesTest, LeaderModeSavesOnlyAChangedLeader) {
    Team* team = openTeam();
    ASSERT_NE(team, nullptr);
    TeamInfo* panel = team->panel(0);
    tap(findNamed(team, "leaderBtn"));
    EXPECT_TRUE(team->isLeaderMode());
    EXPECT_EQ(labelText(team->titleName()), "リーダー変更");
    EXPECT_TRUE(team->shield()->isVisible());
    swipe(-150);  // locked
    EXPECT_EQ(team->shownPage(), 0);
    tap(centre(panel->slot(4)));  // empty: nothing changes
    EXPECT_EQ(panel->leaderNo(), 0);
    tap(centre(panel->slot(0)));  // same leader
    // In leader mode, back ends the mode and keeps the screen on top. Leaving the screen takes
    // another press.
    tapBack(team);
    EXPECT_FALSE(team->isLeaderMode());
    EXPECT_EQ(labelText(team->titleName()), "チーム");
    EXPECT_EQ(host->_topLayer(), team);
    // Gives a wrongly sent save time to show up before the check for none.
    settle();
    EXPECT_TRUE(requestsTo("deck/save").empty());

    tap(findNamed(team, "leaderBtn"));
    // Picking slot index 2 updates the badges and the panel's data at once, but the save goes out
    // only when back ends the mode. It is sent as leader_pos 3.
    tap(centre(panel->slot(2)));
    EXPECT_EQ(panel->leaderNo(), 2);
    EXPECT_TRUE(panel->slot(2)->leader()->isVisible());
    EXPECT_FALSE(panel->slot(0)->leader()->isVisible());
    EXPECT_EQ(text(panel->getData(), "leaderIndex"), "2");
    tapBack(team);
    ASSERT_TRUE(waitFor([this] { return !requestsTo("deck/save").empty(); }));
    // Waits until the request is no longer pending, so the last check proves that the reply does
    // not close the screen.
    ASSERT_TRUE(waitFor([team] { return team->requestKind() == Team::kNone; }));
    engine::Dictionary* params = paramsOf(requestsTo("deck/save")[0]);
    EXPECT_EQ(text(params, "deck_id"), "1");
    EXPECT_EQ(text(params, "leader_pos"), "3");
    EXPECT_EQ(host->_topLayer(), team);
}

// Leader mode stops the touches of the leader and arrow buttons without greying them; back
// gives the touches back.
TEST_F(TeamPagesTest, LeaderModeStopsTheButtonsTouchesWithoutGreyingThem) {
    Team* team = openTeam();
    ASSERT_NE(team, nullptr);
    auto* leader = dynamic_cast<N_UI::ControlButton*>(findNamed(team, "leaderBtn"));
    auto* left = dynamic_cast<N_UI::ControlButton*>(findNamed(team, "leftBtn"));
    engine::Node* back = backButton(team);
    ASSERT_TRUE(leader && left && team->rightButton() && back);
    // The same three buttons are checked in both loops, so what the mode switches off is exactly
    // what back must restore.
    const N_UI::ControlButton* buttons[] = {leader, left, team->rightButton()};

    tap(centre(leader));
    ASSERT_TRUE(team->isLeaderMode());
    for (const N_UI::ControlButton* b : buttons) {
        // Names the button in a failure message, since the loop shares its expectations.
        SCOPED_TRACE(b->getLayoutMemberName());
        EXPECT_FALSE(b->isTouchEnabled());
        EXPECT_TRUE(b->isEnabled()) << "touches off, not the disabled look";
    }
    tap(centre(leader));  // takes no touches now
    EXPECT_TRUE(team->isLeaderMode());

    tap(centre(back));
    ASSERT_FALSE(team->isLeaderMode());
    EXPECT_EQ(host->_topLayer(), team);
    for (const N_UI::ControlButton* b : buttons) {
        SCOPED_TRACE(b->getLayoutMemberName());
        EXPECT_TRUE(b->isTouchEnabled());
        EXPECT_TRUE(b->isEnabled());
    }
    // A real tap shows that the touches work again, beyond the flag being set.
    tap(centre(team->rightButton()));
    seconds(0.3f);
    EXPECT_EQ(team->shownPage(), 1);
}

TEST_F(TeamPagesTest, LongTapOpensTheDetailWithoutMakingTheDeckActive) {
    Team* team = openTeam();
    ASSERT_NE(team, nullptr);
    // Moves off the opening page first, so that leaving would send deck/active. Opening the detail
    // must not count as leaving.
    tapNode(findNamed(team, "rightBtn"), "rightBtn");
    seconds(0.3f);
    TeamInfo* panel = team->panel(1);
    // A move of more than 10 points before 0.5 s opens nothing.
    press(centre(panel->slot(0)));
    // 11 points is just over the limit of 10, so the hold is cancelled even though it lasts 0.6 s.
    move(centre(panel->slot(0)) + engine::Point(0, 11));
    seconds(0.6f);
    release(centre(panel->slot(0)) + engine::Point(0, 11));
    settleHost();
    EXPECT_EQ(host->_topLayer(), team);

    press(centre(panel->slot(0)));
    // Held past 0.5 s without moving, which opens the detail of the unit in that slot.
    seconds(0.6f);
    release(centre(panel->slot(0)));
    settleHost();
    auto* detail = dynamic_cast<N_UI::UnitDetail*>(host->_topLayer());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(labelText(detail->member("unitId")), "No.13");
    settle();
    EXPECT_TRUE(requestsTo("deck/active").empty());
    EXPECT_FALSE(host->member("footer")->isVisible());
    tapBack(detail);
    settleHost();
    EXPECT_EQ(host->_topLayer(), team);
    // The page survives the detail, so the pending change of active deck is still there for the
    // real leave.
    EXPECT_EQ(team->shownPage(), 1);
    // A later leave does.
    tapBack(team);
    ASSERT_TRUE(waitFor([this] { return !requestsTo("deck/active").empty(); }));
}

}  // namespace
}  // namespace unittest

namespace unittest {
namespace {

TEST_F(TeamPagesTest, SlotsShowTheirUnits) {
    // The sheet, the animations and the changed rows must be in place before the screen opens,
    // because the slots are filled from them.
    sheet("slots.plist", {"00_frm_thumb_type_01.png", "00_frm_thumb_type_02.png", "03_frm_unit_status_01.png"});
    animations(10);
    // Level 50 brings this unit to its maximum, so its label reads MAX in yellow instead of a
    // number. Type 0 selects the first type frame.
    sql("UPDATE u_unitbox SET level = '50' WHERE unit_uid = '1'; UPDATE m_unit SET unit_type = 0 WHERE unit_id = 10;");
    N_UI::Team* team = openTeam();
    ASSERT_NE(team, nullptr);
    N_UI::TeamUnit* slot = team->panel(0)->slot(0);
    EXPECT_EQ(labelText(slot->levelLabel()), "MAX");
    EXPECT_TRUE(slot->levelLabel()->getColor() == engine::Color3B(255, 255, 0));
    EXPECT_TRUE(slot->lvLabel()->getColor() == engine::Color3B(255, 255, 0));
    auto* frames = engine::SpriteFrameCache::getInstance();
    // The rectangle within the sheet tells which frame is shown, so comparing rectangles
    // identifies the icon.
    EXPECT_TRUE(slot->typeIcon()->displayFrame()->getRect() == frames->spriteFrameByName("00_frm_thumb_type_01.png")->getRect());
    EXPECT_TRUE(slot->isExist());
    ASSERT_NE(slot->player(), nullptr);
    EXPECT_EQ(slot->player()->getParent(), slot->unitPos());
    EXPECT_FLOAT_EQ(slot->player()->getScale(), 0.4f);
    EXPECT_EQ(labelText(slot->energyLabel()), "5");
    EXPECT_EQ(labelText(slot->hpLabel()), "201");
    EXPECT_TRUE(slot->leader()->isVisible());
    // The second slot is the contrast: below the maximum the level is a plain number, and the
    // leader badge stays hidden.
    N_UI::TeamUnit* second = team->panel(0)->slot(1);
    EXPECT_EQ(labelText(second->levelLabel()), "2");
    EXPECT_FALSE(second->leader()->isVisible());
    // Slot index 3 has no unit in this deck and must report itself empty.
    EXPECT_FALSE(team->panel(0)->slot(3)->isExist());
    EXPECT_EQ(labelText(team->panel(0)->skillName()), "LS");
}

}  // namespace
}  // namespace unittest

namespace unittest {
namespace {

TEST_F(TeamPagesTest, ALongTapOnAUidPastThirtyTwoBitsOpensThatUnit) {
    // Above 2147483647, the signed 32-bit maximum. Cut to 32 bits it would become -1294967295 and
    // match no unit, so the uid must stay 64-bit or text all the way.
    const long long big = 3000000001LL;
    unit(big, 14, 7);
    // Must run before the screen opens. Deck 2 is page 1, hence the single step to the right
    // below.
    sql("UPDATE u_deck SET unit_uid_1 = '3000000001' WHERE deck_id = '2';");
    Team* team = openTeam();
    ASSERT_NE(team, nullptr);
    tapNode(findNamed(team, "rightBtn"), "rightBtn");
    seconds(0.3f);
    TeamInfo* panel = team->panel(1);
    EXPECT_EQ(panel->unitUid(0), big);
    press(centre(panel->slot(0)));
    seconds(0.6f);
    release(centre(panel->slot(0)));
    settleHost();
    auto* detail = dynamic_cast<N_UI::UnitDetail*>(host->_topLayer());
    ASSERT_NE(detail, nullptr);
    // The detail carries the uid as text with every digit kept, and the number label confirms that
    // the unit found is the one of kind 14.
    EXPECT_EQ(detail->unitUid(), "3000000001");
    EXPECT_EQ(labelText(detail->member("unitId")), "No.14");
}

}  // namespace
}  // namespace unittest
