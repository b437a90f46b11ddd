// The home screen's unit stage (the deck's places, the selected unit's figures, the scales, the
// hold for the status window) and its arena button (lock, unlock timeline, story, stamina).
#include <gtest/gtest.h>

#include "support/ShownPicture.h"
#include "UI/Unit/UnitItem.h"
#include "HomeStage.h"
#include "UI/BaseScene.h"
#include "UI/Arena/ColosseumTop.h"
#include "UI/Gacha/GachaProbabilityDlg.h"
#include "UI/Mission/MissionInfoLayer.h"
#include "UI/MyPage/MyPage.h"
#include "UI/Other/OtherScene.h"
#include "UI/Quest/QuestTutorialParts.h"
#include "engine/device/GLView.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/text/LabelTTF.h"
#include "lib/SSPlayer.h"

namespace {

using N_UI::MyPage;

// Checks what the home screen shows for a prepared player and how it answers touches on its unit
// stage and menu buttons. A case writes its unit, deck, user or tutorial rows first and then calls
// open(), which enters home and waits until it is idle. From there text() and shown() read the
// screen's nodes by member name, while down(), move() and up() play one finger on a point given by
// place(), each followed by one frame so that the screen has handled it before the next check.
// Cases with several rounds rebuild the stage with TearDown() and SetUp(), which also empties the
// databases, so their rows are written again.
class HomeStageTest : public hometest::HomeStage {
protected:
    MyPage* open() {
        laterVisit(10);
        badgeAnswer("{}");
        MyPage* home = enterHome();
        EXPECT_NE(nullptr, home);
        idle();
        return home;
    }
    std::string text(MyPage* home, const char* name) { return labelText(home->member(name)); }
    // A name the screen has no member for counts as not shown.
    bool shown(MyPage* home, const char* name) { return home->member(name) && home->member(name)->isVisible(); }
    // A point of place n (1 to 5) of the stage, in the window.
    engine::Point place(MyPage* home, int n) {
        // The five places are 64 wide, with centres at x = 32, 96, 160, 224 and 288; the height is
        // the middle of the stage's own box.
        engine::Node* stage = home->member("unitAnimPlace");
        const float y = stage ? stage->boundingBox().getMidY() : 0;
        return home->convertToWorldSpace(engine::Point(32 + 64 * static_cast<float>(n - 1), y));
    }
    void down(const engine::Point& p) {
        engine::Director::getInstance()->getOpenGLView()->touchBegin(1, p);
        frames(1);
    }
    void move(const engine::Point& p) {
        engine::Director::getInstance()->getOpenGLView()->touchMove(1, p);
        frames(1);
    }
    void up(const engine::Point& p) {
        engine::Director::getInstance()->getOpenGLView()->touchEnd(1, p);
        frames(1);
    }
};

TEST_F(HomeStageTest, TheDeckTakesItsPlacesAndTheLeaderIsShownFirst) {
    kinds({256, 64, 128, 100, 128});
    // Level 6 needs 100 x 5 = 500 exp, so 450 leaves the 50 checked below. Friendship 999 is one
    // short of the maximum and reads as 99, a tenth rounded down.
    unit(1, 101, 5, 30, 450, 999);
    // Level 2 needs 100 exp, so 20 leaves 80.
    unit(3, 102, 1, 30, 20, 1000);
    unit(4, 103, 30, 30, 0);
    // Slot 2 empty, slot 5 a unit the box lacks.
    deck({1, 0, 3, 4, 77}, 1);
    MyPage* home = open();
    ASSERT_NE(nullptr, home);
    // Empty slots keep their entry, so the index is the place less one whatever is missing before
    // it.
    ASSERT_EQ(5u, home->getDeck()->count());
    EXPECT_EQ(0, home->getSelectedIndex());
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(n == 1 || n == 3 || n == 4, shown(home, ("ssPNode_" + std::to_string(n)).c_str())) << n;
    EXPECT_TRUE(shown(home, "leader"));
    EXPECT_EQ("kind 101", text(home, "unitNameLabel"));
    EXPECT_EQ("1001", text(home, "hp")) << "the buffed attack, as always shown";
    EXPECT_EQ("2001", text(home, "atkPower")) << "the buffed hit points";
    EXPECT_EQ("12", text(home, "needSoul"));
    EXPECT_EQ("普通", text(home, "atkSpd")) << "2.5 + 0.5 is 3";
    EXPECT_EQ("複数", text(home, "atkArea"));
    EXPECT_EQ("Lv.5/30", text(home, "unitLevelLabel"));
    EXPECT_EQ("50", text(home, "expMore"));
    EXPECT_FALSE(shown(home, "maxLevel"));
    EXPECT_EQ("99", text(home, "friendly"));
    EXPECT_FALSE(shown(home, "friendlyMax"));
    // Scales: the leader's walk 0.13 x 1.2; place 3 (size 64) 0.338; place 4 (size 128) 0.26.
    ASSERT_NE(nullptr, home->getPlayer(0, 1));
    // Size 256 halves the 0.26 of size 128 to 0.13, but size 64 does not double it: 0.338 is 1.3
    // times 0.26. The selected unit's walk is a further 1.2 times larger.
    EXPECT_NEAR(0.156f, home->getPlayer(0, 1)->getScale(), 1e-5);
    EXPECT_NEAR(0.13f, home->getPlayer(0, 0)->getScale(), 1e-5);
    EXPECT_NEAR(0.338f, home->getPlayer(2, 0)->getScale(), 1e-5);
    EXPECT_NEAR(0.26f, home->getPlayer(3, 0)->getScale(), 1e-5);
    // The child under this tag is the player now on show: number 1, the walk, for the selected
    // unit and number 0 for the others.
    EXPECT_EQ(home->getPlayer(0, 1), home->member("ssPNode_1")->getChildByTag(MyPage::kTagSSPlayer));
    EXPECT_EQ(home->getPlayer(2, 0), home->member("ssPNode_3")->getChildByTag(MyPage::kTagSSPlayer));
    // An empty slot has no player at all, so callers have to expect null.
    EXPECT_EQ(nullptr, home->getPlayer(1, 0));

    // Place 3: level 1 counts from 0; friendship 1000 shows the maximum picture.
    const engine::Point p3 = place(home, 3);
    // Pressing and letting go on a place selects its unit; the name, level, exp and friendship
    // labels then follow that unit.
    down(p3);
    up(p3);
    EXPECT_EQ(2, home->getSelectedIndex());
    EXPECT_FALSE(shown(home, "leader"));
    EXPECT_EQ("Lv.1/30", text(home, "unitLevelLabel"));
    EXPECT_EQ("80", text(home, "expMore"));
    EXPECT_TRUE(shown(home, "friendlyMax"));
    EXPECT_FALSE(shown(home, "friendly"));
    // Selecting swaps player 0 for player 1 on the unit's node and brings the 1.2 scale with it.
    EXPECT_EQ(home->getPlayer(2, 1), home->member("ssPNode_3")->getChildByTag(MyPage::kTagSSPlayer));
    EXPECT_NEAR(0.338f * 1.2f, home->getPlayer(2, 1)->getScale(), 1e-5);

    // Place 4: at its maximum level.
    down(place(home, 4));
    up(place(home, 4));
    EXPECT_EQ("Lv. MAX", text(home, "unitLevelLabel"));
    EXPECT_EQ(engine::Color3B(255, 255, 0), dynamic_cast<engine::LabelTTF*>(home->member("unitLevelLabel"))->getColor());
    EXPECT_EQ("最大Lv. 30", text(home, "maxLevel"));
    EXPECT_TRUE(shown(home, "maxLevel"));
    // With no next level there is nothing to count, so the remaining exp, its caption and its
    // gauge all go.
    for (const char* n : {"expMore", "expMoreText", "expGagePict"}) EXPECT_FALSE(shown(home, n)) << n;
    // Takes away the sounds of the taps so far, so that the comparison below sees the empty
    // place's tap alone.
    effects();

    // The empty place: nothing changes, no status window, but the tap sounds.
    down(place(home, 2));
    // Longer than the 0.2 s hold, so a status window would be up by now if the empty place had
    // one. The selection stays on index 3 from the tap before.
    wait(0.3f);
    EXPECT_EQ(3, home->getSelectedIndex());
    EXPECT_FALSE(shown(home, "unitStatusDlg"));
    up(place(home, 2));
    EXPECT_EQ(std::vector<int>{2}, effects());
    // The unit the box lacks keeps its place empty too.
    down(place(home, 5));
    up(place(home, 5));
    EXPECT_EQ(3, home->getSelectedIndex());
}

// The hold time is 0.2 s, and the waits lie on both sides of it: 0.1 s must not show the window,
// 0.25 s must.
TEST_F(HomeStageTest, HoldingAPlaceShowsTheStatusWindowUntilLetGoOrMovedAway) {
    kinds();
    unit(1, 101, 5, 30, 450);
    unit(2, 102, 5, 30, 450);
    deck({1, 2});
    MyPage* home = open();
    ASSERT_NE(nullptr, home);
    // Let go before 0.2 s: never shown.
    down(place(home, 2));
    wait(0.1f);
    up(place(home, 2));
    wait(0.3f);
    EXPECT_FALSE(shown(home, "unitStatusDlg"));
    // Letting go also takes the pending hold off the schedule; otherwise the window would open
    // with no finger down.
    EXPECT_FALSE(home->isHoldScheduled());
    // Held: shown, moving within the place keeps it, letting go hides it.
    down(place(home, 2));
    wait(0.25f);
    EXPECT_TRUE(shown(home, "unitStatusDlg"));
    // The window shows the unit under the finger: place 2 holds kind 102, hence 0102 in the
    // picture's name.
    EXPECT_EQ("unit_thumb_0102_01.png", testsupport::shownPict(dynamic_cast<N_UI::UnitItem*>(home->member("unitItem"))));
    // 5 points from the centre is well inside the place, which reaches 32 to each side.
    move(place(home, 2) + engine::Point(5, 0));
    EXPECT_TRUE(shown(home, "unitStatusDlg"));
    up(place(home, 2));
    EXPECT_FALSE(shown(home, "unitStatusDlg"));
    // Moving to another place while holding hides it and cancels the hold.
    down(place(home, 1));
    // Only a frame after the press, so the hold is still pending when the finger changes place.
    // Place 2 has a unit as well, yet the hold does not start again for it.
    move(place(home, 2));
    EXPECT_FALSE(home->isHoldScheduled());
    wait(0.3f);
    EXPECT_FALSE(shown(home, "unitStatusDlg"));
    up(place(home, 2));
    // Outside the stage (below it, between the arena and event buttons) nothing is claimed.
    const engine::Point outside = home->convertToWorldSpace(engine::Point(115, 190));
    down(outside);
    wait(0.3f);
    EXPECT_FALSE(shown(home, "unitStatusDlg"));
    up(outside);
}

TEST_F(HomeStageTest, TheSelectedUnitLoopsItsWalkThreeTimesThenSwitches) {
    kinds();
    unit(1, 101, 5, 30, 450);
    deck({1});
    MyPage* home = open();
    ASSERT_NE(nullptr, home);
    SSPlayer* walk = home->getPlayer(0, 1);
    SSPlayer* attack = home->getPlayer(0, 2);
    ASSERT_NE(nullptr, walk);
    ASSERT_NE(nullptr, attack);
    EXPECT_EQ(3, walk->getLoop());
    EXPECT_EQ(3, attack->getLoop());
    EXPECT_EQ(walk, home->member("ssPNode_1")->getChildByTag(MyPage::kTagSSPlayer)) << "the walk comes first";
    // Two frames at 30 per second, three loops: 0.2 s each; walk and attack take turns after that.
    bool attacked = false, walkedAgain = false;
    // One walk and one attack take 0.4 s together, so the 90 frames leave room for several turns.
    for (int f = 0; f < 90; ++f) {
        frames(1);
        engine::Node* now = home->member("ssPNode_1")->getChildByTag(MyPage::kTagSSPlayer);
        // Checked on every frame: the change from one player to the other must never leave the
        // node without either.
        ASSERT_TRUE(now == walk || now == attack);
        if (now == attack) attacked = true;
        // Counts only after an attack was seen, since the walk the case starts with would satisfy
        // it at once.
        if (attacked && now == walk) walkedAgain = true;
    }
    EXPECT_TRUE(attacked);
    EXPECT_TRUE(walkedAgain);
}

// A point comes back every 60 minutes, up to three. One point 70 minutes ago makes 2, with 120 -
// 70 = 50 minutes to the next; two points 119 minutes ago make 3, and a full arena shows no time.
TEST_F(HomeStageTest, ArenaStaminaCountsDownFromTheStoredPoints) {
    const struct {
        const char* stamina;
        int minutesAgo;
        int points;
        const char* left;  // nullptr: no time shown
    } cases[] = {
        {"3", 0, 3, nullptr},
        {"1", 70, 2, "50:00"},
        {"1", 10, 1, "50:00"},
        {"0", 1, 0, "59:00"},
        {"2", 119, 3, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stamina << " " << c.minutesAgo);
        setUser({{"colosseum_stamina", c.stamina},
                 {"colosseum_stamina_updated_at", std::to_string(startTime() - c.minutesAgo * 60)}});
        MyPage* home = open();
        ASSERT_NE(nullptr, home);
        EXPECT_EQ(c.left != nullptr, shown(home, "staminaMoreTime"));
        EXPECT_EQ(c.left != nullptr, shown(home, "staminaMoreTimeLabel"));
        if (c.left) {
            // Compares the two minute digits only; the seconds on the label are left out.
            EXPECT_EQ(c.left, text(home, "staminaMoreTime").substr(0, 2) + ":00");
        }
        for (int i = 0; i < 3; ++i) EXPECT_EQ(i < c.points, shown(home, ("bpIcon" + std::to_string(i)).c_str())) << i;
        wait(2.5f);
        EXPECT_EQ(c.left != nullptr, home->isStaminaScheduled()) << "the 1 s update runs only while not full";
        TearDown();
        SetUp();
    }
}

// Three rounds: rank 7 is locked although the arena tutorial is marked seen, rank 8 with it unseen
// plays the unlock, and rank 8 with it seen is open from the start. Tutorial 4 stays at 1
// throughout, so rank and tutorial 3 make the difference.
TEST_F(HomeStageTest, ArenaLockUnlockStoryOnceThenTheTop) {
    const char* const levels = "INSERT INTO m_user_levelup_param (level, exp, stamina, battle_cost_rate) VALUES "
                               "(7, 600, 30, 1), (8, 800, 32, 1), (9, 1000, 34, 1);";
    sql(levels);
    // Rank 7: locked.
    setUser({{"level", "7"}});
    partsTutorial(3, 1);
    partsTutorial(4, 1);
    MyPage* home = open();
    ASSERT_NE(nullptr, home);
    EXPECT_TRUE(shown(home, "lockColosseum"));
    EXPECT_FALSE(dynamic_cast<engine::Layer*>(home->member("colosseumBtn"))->isTouchEnabled());
    TearDown();
    SetUp();
    // SetUp() gave clean databases, so the level rows have to go in again before the rank is set.
    sql(levels);

    // Rank 8, the arena tutorial not yet seen: the unlock timeline plays, then the button answers.
    setUser({{"level", "8"}});
    partsTutorial(3, 0);
    partsTutorial(4, 1);
    home = open();
    ASSERT_NE(nullptr, home);
    EXPECT_FALSE(shown(home, "lockColosseum"));
    EXPECT_TRUE(dynamic_cast<engine::Layer*>(home->member("colosseumBtn"))->isTouchEnabled());
    // Outlasts the unlock timeline. The guide and the press are tried only once the scene's shield
    // is off.
    wait(0.6f);
    EXPECT_FALSE(N_UI::BaseScene::get()->isShielded()) << "the timeline ended";
    EXPECT_EQ(6, home->member("colosseum")->getZOrder());
    auto* guide = dynamic_cast<N_UI::QuestTutorialParts*>(home->getChildByTag(MyPage::kTagGuide));
    ASSERT_NE(nullptr, guide) << "the guide points at the arena";
    EXPECT_EQ(N_UI::QuestTutorialParts::kToArena, guide->getTutorialNo());
    // The pointer's own origin is the fingertip, so this point has to lie in the arena button's
    // box in the window, wherever the layout puts the two.
    const engine::Point tip = guide->getPointer()->convertToWorldSpace(engine::Point(0, 0));
    EXPECT_TRUE(holds(home->member("colosseumBtn"), tip)) << "the finger's tip on the arena button at " << tip.x << "," << tip.y;
    // Without the story layout the press changes nothing.
    tapTitled(home, "闘技場");
    idle();
    EXPECT_EQ(home, top());
    TearDown();
    SetUp();
    sql(levels);

    // Seen: unlocked from the start, the press opens the arena top.
    setUser({{"level", "8"}});
    partsTutorial(3, 1);
    partsTutorial(4, 1);
    home = open();
    ASSERT_NE(nullptr, home);
    EXPECT_FALSE(shown(home, "lockColosseum"));
    EXPECT_TRUE(shown(home, "colosseum"));
    tapTitled(home, "闘技場");
    idle();
    EXPECT_NE(nullptr, topAs<N_UI::ColosseumTop>());
}

TEST_F(HomeStageTest, TheOtherMenuAndTheMissionsOpenTheirScreens) {
    MyPage* home = open();
    ASSERT_NE(nullptr, home);
    tapTitled(home, "その他");
    idle();
    EXPECT_NE(nullptr, topAs<N_UI::OtherScene>());
    // Back to home before the second button: the tap looks for its title below home, which has to
    // be the top screen again.
    N_UI::BaseScene::get()->popLayer(true, true);
    idle();
    ASSERT_EQ(home, top());
    tapTitled(home, "ミッション");
    idle();
    EXPECT_NE(nullptr, topAs<N_UI::MissionInfoLayer>());
}

TEST_F(HomeStageTest, TheHelperHistoryButtonOpensTheEmptyListDialog) {
    MyPage* home = open();
    ASSERT_NE(nullptr, home);
    tapTitled(home, "助っ人");
    auto* dialog = dynamic_cast<N_UI::GachaProbabilityDlg*>(topHostDialog());
    ASSERT_NE(nullptr, dialog);
    // The helper history has no dialog class of its own; it is kind 3 of this one. No helper is
    // stored here, so its text is empty.
    EXPECT_EQ(3, dialog->getKind());
    EXPECT_EQ("助っ人履歴", dialog->titleText());
    EXPECT_EQ("", dialog->wordText());
    // Menu buttons wait while it is up.
    tapTitled(home, "プレゼント");
    idle();
    // The dialog is held by the host, not stacked as a screen, so home stays on top under it; a
    // present screen here would mean that the tap got through.
    EXPECT_EQ(home, top());
    tapTitled(dialog, "閉じる");
    EXPECT_TRUE(hostDialogs().empty()) << "closing without a callback still removes it";
}

}  // namespace
