// The area screen: its two tabs, numbering and reversed lists, the sub-quest badge, the first-visit
// note, the campaign's time left, and presses on enabled and disabled rows.
#include <typeinfo>

#include "Classes/UI/Quest/Select/QuestSelFixture.h"
#include "UI/ControlButton.h"
#include "UI/FirstDescriptionDlg.h"
#include "UI/ItemScrollView.h"
#include "UI/Quest/HelperLayer.h"
#include "UI/Quest/QuestArea.h"
#include "UI/Quest/QuestAreaItem.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/device/UserDefault.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/text/LabelBMFont.h"
#include "engine/text/LabelTTF.h"
#include "model/RowValue.h"

using N_UI::QuestArea;

namespace unittest {
namespace {

class QuestAreaTest : public QuestSelFixture {
protected:
    // Gives null both for a missing host and for a top layer of another class, so one ASSERT_NE in
    // the test covers a failed entry and a wrong screen.
    QuestArea* screen(N_UI::BaseScene* host) { return host ? dynamic_cast<QuestArea*>(host->_topLayer()) : nullptr; }
    // Lists the stage ids in row order; a null array gives an empty list instead of a crash.
    static std::vector<std::string> ids(engine::Array* rows) {
        std::vector<std::string> out;
        for (unsigned int i = 0; rows && i < rows->count(); ++i)
            out.push_back(RowValue::text(static_cast<engine::Dictionary*>(rows->objectAtIndex(i)), "stage_id"));
        return out;
    }
};

// Six stages of one area cover each filter: the normal tab keeps open stages, the sub tab drops a
// cleared unit quest but keeps a cleared time attack, and the badge counts only what is still to
// be done.
TEST_F(QuestAreaTest, TabsNumberingAndOrder) {
    player(50);
    world(1, "W1");
    area(3, 1, "Forest");
    stage(101, 3, 1, 0, 5, true, 1);
    stage(102, 3, 2, 1, 5, true, 0);  // unit sub quest, open
    stage(103, 3, 1, 0, 5, true, 0);
    stage(104, 3, 2, 3, 5, true, 1);  // cleared time attack: listed, not counted
    stage(105, 3, 2, 2, 5, true, 1);  // cleared unit sub quest: not listed
    stage(106, 3, 1, 0, 5, false);    // locked: not listed
    N_UI::BaseScene* host = enterArea(3);
    QuestArea* area = screen(host);
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->getTag(), QuestArea::kNodeTag);
    EXPECT_EQ(labelText(area->areaName()), "Forest");
    // Newest first: 101 and 103 are the open normal stages, numbered 1 and 2, then reversed. The
    // locked 106 takes neither a place nor a number.
    EXPECT_EQ(ids(area->normalList()), (std::vector<std::string>{"103", "101"}));
    // The number is given before the reversal, so the top row carries 2, which its label below
    // shows after the area as 3-2.
    EXPECT_EQ(RowValue::text(static_cast<engine::Dictionary*>(area->normalList()->objectAtIndex(0)), "stage_no"), "2");
    EXPECT_TRUE(area->normalView()->isVisible());
    EXPECT_FALSE(area->subView()->isVisible());
    EXPECT_EQ(area->normalView()->numItem(), 2);
    auto* first = static_cast<N_UI::QuestAreaItem*>(area->normalView()->getItem(0));
    EXPECT_EQ(labelText(first->member("no")), "3-2");
    EXPECT_FALSE(area->normalTab()->isHighlighted());
    EXPECT_TRUE(area->badgePict()->isVisible());
    // The sub list holds two rows, 102 and 104, but 104 is cleared, so the badge shows 1.
    EXPECT_EQ(labelText(area->badgeItem()), "1");

    tap(centre(area->subTab()));
    frames(2);
    EXPECT_EQ(area->getTab(), 1);
    EXPECT_EQ(ids(area->subList()), (std::vector<std::string>{"104", "102"}));
    EXPECT_TRUE(area->subView()->isVisible());
    EXPECT_FALSE(area->normalView()->isVisible());
    // The highlight does not simply mark the chosen tab: the normal tab is plain while chosen and
    // highlighted once the sub tab is, and then both are.
    EXPECT_TRUE(area->normalTab()->isHighlighted());
    EXPECT_TRUE(area->subTab()->isHighlighted());
    EXPECT_FALSE(area->noQuestLabel()->isVisible());
}

TEST_F(QuestAreaTest, EmptyListsAndTheFirstVisitNote) {
    player(50);
    world(1, "W1");
    area(3, 1, "Forest");
    // The only stage is a normal one, so the sub list is empty, which hides the badge and brings
    // up the text for no quests.
    stage(101, 3, 1);
    N_UI::BaseScene* host = enterArea(3);
    QuestArea* area = screen(host);
    ASSERT_NE(area, nullptr);
    EXPECT_FALSE(area->badgePict()->isVisible());
    EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey(QuestArea::kFirstVisitKey, false));
    tap(area->subTab());
    EXPECT_TRUE(area->noQuestLabel()->isVisible());
    EXPECT_EQ(labelText(area->noQuestLabel()), "サブクエストは\nまだ出現していません");
    // The flag is written by the press itself, before the note is closed.
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey(QuestArea::kFirstVisitKey, false));
    ASSERT_EQ(host->modalDlgCount(), 1u);
    EXPECT_NE(dynamic_cast<N_UI::FirstDescriptionDlg*>(host->getTopModalDlg()), nullptr);
    // Calls the handler for the note's closing directly; the handler is what takes the dialog off
    // the host.
    area->firstDescriptionDlgClosed();
    EXPECT_EQ(host->modalDlgCount(), 0u);
    // Later presses show no note.
    tap(area->normalTab());
    tap(area->subTab());
    EXPECT_EQ(host->modalDlgCount(), 0u);
}

TEST_F(QuestAreaTest, BadgeCounts) {
    // Provides the wide badge's frame before it is looked up by name below, where the result is
    // used at once.
    frames({"00_icn_badge_wide.png"});
    struct Case {
        int open;
        bool shown, wide;
        const char* text;
    };
    // The counts sit on both sides of each limit: 9 to 10 changes to the wide picture, 99 to 100
    // changes the number to 99+.
    const std::vector<Case> cases = {{0, false, false, ""}, {9, true, false, "9"}, {10, true, true, "10"},
                                     {99, true, true, "99"}, {100, true, true, "99+"}};
    player(50);
    world(1, "W1");
    const engine::Rect wide = engine::SpriteFrameCache::getInstance()->spriteFrameByName("00_icn_badge_wide.png")->getRect();
    // Each case gets its own area, so stages made for earlier counts are not counted again.
    int areaId = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.open);
        area(areaId, 1, "A");
        // Ids are unique across the areas as long as a case has fewer than 1000 stages: area 14
        // takes 14000 to 14099, clear of area 13's 13000 to 13098.
        for (int i = 0; i < c.open; ++i) stage(areaId * 1000 + i, areaId, 2, 1);
        QuestArea* a = screen(enterArea(areaId));
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->badgePict()->isVisible(), c.shown);
        const engine::Rect r = a->badgePict()->getTextureRect();
        // The picture in use is told by its place in the texture: the same left edge and width as
        // the wide frame mean the wide badge.
        EXPECT_EQ(r.origin.x == wide.origin.x && r.size.width == wide.size.width, c.wide);
        if (c.shown) {
            EXPECT_EQ(labelText(a->badgeItem()), c.text);
        }
        ++areaId;
    }
}

TEST_F(QuestAreaTest, CampaignTimeLeft) {
    player(50);
    world(1, "W1");
    area(3, 1, "Forest");
    stage(101, 3, 1);
    stage(102, 3, 2, 1);
    areaCampaign(3, 3, 2.0f, "00:00:00", "18:00:00");
    // The clock is set before the screen is entered, as time_left is stored in the rows: 17:30 to
    // 18:00 is 30 minutes, 1800 seconds.
    at(2023, 11, 15, 17, 30, 0);
    QuestArea* a = screen(enterArea(3));
    ASSERT_NE(a, nullptr);
    // The campaign belongs to the area, so the single row of each tab must carry it.
    for (engine::Array* list : {a->normalList(), a->subList()}) {
        ASSERT_EQ(list->count(), 1u);
        auto* row = static_cast<engine::Dictionary*>(list->objectAtIndex(0));
        EXPECT_EQ(RowValue::text(row, "time_left"), "1800");
        EXPECT_EQ(RowValue::text(row, "campaignName"), "ゴールド2倍");
        EXPECT_EQ(RowValue::text(row, "campaign_type_id"), "3");
    }
}

// Checks the seconds from now to a daily end, where an end already past today counts as
// tomorrow's, and the splitting it relies on.
TEST_F(QuestAreaTest, TimeOfDayLeft) {
    at(2023, 11, 15, 23, 30, 0);
    struct Case {
        const char* end;
        bool ok;
        int seconds;
    };
    // Now is 23:30:00, or 84600 seconds into the day. 01:00:00 is 3600, and 3600 - 84600 = -81000,
    // plus 86400 gives 5400. An end equal to now gives 0, not a whole day. Two or three numeric
    // parts are accepted, while one, four or a non-number is refused; the doubled colon in
    // 18::00:00 leaves no empty part, so it still reads as three.
    const std::vector<Case> cases = {{"23:59:59", true, 1799},          {"01:00:00", true, 5400},
                                     {"23:30:00", true, 0},             {"", false, 0},
                                     {"18:00", true, -19800 + 86400},   {"23:45", true, 900},
                                     {"ab:00:00", false, 0},            {"18", false, 0},
                                     {"18:00:00:00", false, 0},         {"18::00:00", true, -19800 + 86400}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.end);
        int s = -1;
        EXPECT_EQ(QuestArea::timeLeft(c.end, s), c.ok);
        if (c.ok) {
            EXPECT_EQ(s, c.seconds);
        }
    }
    // Empty parts are dropped at the start, in the middle and at the end, so the result holds only
    // a and b.
    EXPECT_EQ(QuestArea::split("::a::b:", ':'), (std::vector<std::string>{"a", "b"}));
}

// A running stamina campaign on a row the player could not enter without it, whatever form its
// daily end takes: the label and the halved cost on the row, the row entered by a tap, and a
// countdown only where there is an end to count to.
TEST_F(QuestAreaTest, ARunningCampaignIsOnEveryRowWhateverItsEnd) {
    struct Case {
        const char* what;
        const char* start;
        const char* end;
        const char* countdown;  // empty: none shown
    };
    // The same campaign runs in each case and only the form of its times changes. At 17:30 an end
    // of 18:00 leaves 30 minutes; no end, or one that cannot be read, leaves the countdown empty
    // but the campaign in force.
    const std::vector<Case> cases = {
        {"all day", "", "", ""},
        {"hours and minutes", "09:00", "18:00", "あと30分"},
        {"hours, minutes and seconds", "09:00:00", "18:00:00", "あと30分"},
        {"an end that is no time of day", "09:00", "18h", ""},
    };
    // Exactly enough for the reduced cost and too little for the full 5, so a row that missed the
    // campaign could not be entered.
    player(3);
    world(1, "W1");
    at(2023, 11, 15, 17, 30, 0);
    int areaId = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        area(areaId, 1, "Forest");
        const int stageId = areaId * 100 + 1;
        stage(stageId, areaId, 1, 0, 5);
        areaCampaign(areaId, 6, 0.5f, c.start, c.end);
        N_UI::BaseScene* host = enterArea(areaId);
        QuestArea* a = screen(host);
        ASSERT_NE(a, nullptr);
        ASSERT_EQ(a->normalView()->numItem(), 1);
        auto* row = static_cast<N_UI::QuestAreaItem*>(a->normalView()->getItem(0));
        EXPECT_TRUE(row->member("campaignNode")->isVisible());
        EXPECT_EQ(labelText(row->member("campaignInfo")), "スタミナ1/2");
        // Half of 5 is 2.5, and the row rounds it up to 3, which the player's 3 just covers.
        EXPECT_EQ(labelText(row->member("needStamina")), "-3");
        EXPECT_FALSE(row->member("shield")->isVisible());
        EXPECT_EQ(row->member("campaignTime")->isVisible(), *c.countdown != '\0');
        EXPECT_EQ(labelText(row->member("campaignTime")), c.countdown);

        // Counted before the tap, so the check below measures only the layer that this tap adds.
        const int layers = host->layerCount();
        tap(row);
        settleHost();
        EXPECT_EQ(host->layerCount(), layers + 1) << "the helper choice follows";
        EXPECT_EQ(RowValue::text(host->getSendDictionary(true), "stage_id"), std::to_string(stageId));
        ++areaId;
    }
}

TEST_F(QuestAreaTest, PressingRows) {
    player(7);
    world(1, "W1");
    area(3, 1, "Forest");
    stage(101, 3, 1, 0, 5);
    // The player has 7, so 5 can be paid and 8 cannot. The list is reversed, which puts this later
    // stage at row 0 and 101 at row 1.
    stage(102, 3, 1, 0, 8);  // too dear: listed first, disabled
    // The second argument opens the screen on the sub tab, so the normal tab has to be pressed
    // before its rows can be tapped.
    N_UI::BaseScene* host = enterArea(3, 1);
    QuestArea* a = screen(host);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->getTab(), 1);
    EXPECT_TRUE(a->subView()->isVisible());
    tap(a->normalTab());
    engine::Dictionary* send = host->getSendDictionary(true);
    ASSERT_NE(send, nullptr);
    const int layers = host->layerCount();
    tap(a->normalView()->getItem(0));
    settleHost();
    EXPECT_EQ(host->layerCount(), layers);
    // A press on a disabled row must leave no trace: no new layer and no stage_id in the request
    // data.
    EXPECT_FALSE(RowValue::has(send, "stage_id"));
    tap(a->normalView()->getItem(1));
    settleHost();
    EXPECT_EQ(RowValue::text(send, "stage_id"), "101");
    ASSERT_NE(host->_topLayer(), nullptr);
    EXPECT_EQ(testsupport::dynamicType(host->_topLayer()), typeid(N_UI::HelperLayer));
    // The host's own header and footer stay on screen while the helper choice is on top.
    EXPECT_TRUE(host->member("header")->isVisible());
    EXPECT_TRUE(host->member("footer")->isVisible());
    // Popping back keeps the lists.
    host->popLayer(true, true);
    settleHost();
    // The same object comes back on top, not a newly made screen, with both of its rows still in
    // the list.
    EXPECT_EQ(screen(host), a);
    EXPECT_EQ(a->normalList()->count(), 2u);
    // After the direct pop above, a window (a ModalLayer at -138) still stands over the area and
    // takes a tap at the drawn 戻る (reported): the handler directly.
    a->prevPressed(nullptr, 0);
    settleHost();
    // One fewer than before any row was pressed: the helper choice is already gone, and the
    // handler has taken the area screen off too.
    EXPECT_EQ(host->layerCount(), layers - 1);
}

}  // namespace
}  // namespace unittest
