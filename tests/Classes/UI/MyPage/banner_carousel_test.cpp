// The home screen's banner carousel: wrap-around pages, the automatic cadence, swipes on both
// sides of their thresholds, and where each tap action leads.
#include <gtest/gtest.h>

#include "HomeStage.h"
#include "UI/BaseScene.h"
#include "UI/Other/Friend/FriendInviteToolLayer.h"
#include "UI/Gacha/CoinTradeLayer.h"
#include "UI/Gacha/GachaFriendLayer.h"
#include "UI/Gacha/GachaLayer.h"
#include "UI/MyPage/MyPage.h"
#include "UI/Other/BannerList/BannerScrollView.h"
#include "UI/Other/BannerList/BannerView.h"
#include "UI/Other/Transfer/DataTransferIssue.h"
#include "UI/Other/FliFliLayer.h"
#include "UI/Quest/QuestMap.h"
#include "UI/Quest/QuestSpecial.h"
#include "UI/Shop/Shop.h"
#include "UI/WebView.h"
#include "UI/WebWin.h"
#include "engine/base/Array.h"
#include "engine/device/GLView.h"
#include "engine/draw/Sprite.h"
#include "engine/text/LabelTTF.h"
#include "engine/scene/Director.h"
#include "java/JavaVM.h"
#include "services/AppConfig.h"

namespace {

using N_UI::BannerScrollView;

// Drives the home screen's banner strip through stepped frames and raw touches, then reads its
// page offset, current index, lit mark and shown banners. Each case starts with open(), which
// stores the banners, enters home and hands back the strip; litMark() reads the home pointer that
// open() sets, so it has to come after it. Time is counted from the end of open(), where the
// strip's rest begins anew. The cases that loop over a table call TearDown() and SetUp() by hand
// after each row, which makes every earlier pointer useless until the next open().
class BannerCarouselTest : public hometest::HomeStage {
protected:
    // Gives null when home is not reached or its "banner" member is not a BannerScrollView. The
    // EXPECT here does not stop the case, so callers assert on the result.
    BannerScrollView* open(int count, int action = 0, const std::string& option = "opt1") {
        laterVisit(10);
        badgeAnswer("{}");
        banners(count, action, option);
        home = enterHome();
        EXPECT_NE(nullptr, home);
        idle();
        auto* c = home ? dynamic_cast<BannerScrollView*>(home->member("banner")) : nullptr;
        // The rest starts again from here.
        if (c) c->moveViewEnd();
        return c;
    }
    // A mark counts as lit when its texture rect is 10 wide; -1 means none is. The loop goes on
    // after a hit so that a second lit mark fails the case.
    int litMark() {
        int lit = -1;
        for (unsigned int i = 0; i < home->getMarks()->count(); ++i)
            if (static_cast<engine::Sprite*>(home->getMarks()->objectAtIndex(i))->getTextureRect().size.width == 10) {
                EXPECT_EQ(-1, lit) << "one lit mark";
                lit = static_cast<int>(i);
            }
        return lit;
    }
    // A drag of d points from the strip's centre (after a first step that only starts the drag).
    void swipe(BannerScrollView* c, float d) {
        const engine::Point p = c->convertToWorldSpace(engine::Point(150, 30));
        engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
        view->touchBegin(1, p);
        frames(1);
        // These 30 points are not part of d: for d = 89 the finger ends 119 points from where it
        // touched, for d = -91 it ends 61 points to the left.
        view->touchMove(1, engine::Point(p.x + 30, p.y));
        frames(1);
        view->touchMove(1, engine::Point(p.x + 30 + d, p.y));
        frames(1);
        // Released where the last move ended, so letting go adds no distance to the drag.
        view->touchEnd(1, engine::Point(p.x + 30 + d, p.y));
        frames(1);
    }
    // Presses the middle of the page on show, which right after open() is the first banner, the
    // one that carries the action and option.
    void tap(BannerScrollView* c) {
        const engine::Point p = c->convertToWorldSpace(engine::Point(150, 30));
        touch(p.x, p.y);
    }
    N_UI::MyPage* home = nullptr;
};

// Each step waits 3.9 + 0.2 + 0.4 = 4.5 s, one whole period. A period a tenth of a second off
// would add up over the steps and miss a check.
TEST_F(BannerCarouselTest, PagesWrapRoundEveryFourAndAHalfSeconds) {
    BannerScrollView* c = open(3);
    ASSERT_NE(nullptr, c);
    N_UI::BannerView* view = c->getView();
    ASSERT_NE(nullptr, view);
    EXPECT_FLOAT_EQ(300, c->getPageWidth());
    // Three pages of 300 lie side by side and the strip rests on the middle one, so page 1 is the
    // current banner and pages 0 and 2 its neighbours.
    EXPECT_FLOAT_EQ(-300, c->getContentOffset().x);
    EXPECT_EQ(2, view->shownBanner(0)) << "left of the first is the last";
    EXPECT_EQ(1, view->shownBanner(2));
    // Four steps for three banners, to cross the wrap: step 3 rests on 2, moves to 0, and then has
    // 2 on its left and 1 on its right.
    for (int step = 1; step <= 4; ++step) {
        SCOPED_TRACE(step);
        wait(3.9f);
        EXPECT_EQ((step - 1) % 3, c->getCurrentIndex()) << "resting";
        EXPECT_TRUE(c->isTouchEnabled());
        wait(0.2f);
        // The index and the lit mark change when the move begins, not when it ends.
        EXPECT_EQ(step % 3, c->getCurrentIndex()) << "moving";
        EXPECT_FALSE(c->isTouchEnabled()) << "no touch while a page moves";
        EXPECT_EQ(step % 3, litMark());
        wait(0.4f);
        // After the move the offset is back at the middle page and the three pages are filled anew
        // around the new current banner.
        EXPECT_FLOAT_EQ(-300, c->getContentOffset().x);
        EXPECT_EQ(step % 3, view->shownBanner(1));
        EXPECT_EQ((step + 2) % 3, view->shownBanner(0));
        EXPECT_EQ((step + 1) % 3, view->shownBanner(2));
    }
}

TEST_F(BannerCarouselTest, OneBannerShowsOnEveryPageAndStaysCurrent) {
    BannerScrollView* c = open(1);
    ASSERT_NE(nullptr, c);
    for (int page = 0; page < 3; ++page) EXPECT_EQ(0, c->getView()->shownBanner(page));
    wait(4.2f);
    // A single banner still slides; only the index stays, as its next banner is itself.
    EXPECT_LT(c->getContentOffset().x, -300) << "sliding out";
    wait(0.4f);
    EXPECT_EQ(0, c->getCurrentIndex());
    EXPECT_FLOAT_EQ(-300, c->getContentOffset().x);
}

TEST_F(BannerCarouselTest, SwipesPageOnlyBeyondThreeTenthsOfAPage) {
    const struct {
        float d;
        // The threshold is 0.3 x 300 = 90 points, so 89 falls short and 91 pages. A drag to the
        // right goes to the previous banner (0 to 2), one to the left to the next (0 to 1).
        int index;  // from banner 0 of three
    } cases[] = {{89, 0}, {91, 2}, {-89, 0}, {-91, 1}};
    for (const auto& s : cases) {
        SCOPED_TRACE(s.d);
        BannerScrollView* c = open(3);
        ASSERT_NE(nullptr, c);
        swipe(c, s.d);
        // Holds for the short drags too: the strip takes no touch while it slides back.
        EXPECT_FALSE(c->isTouchEnabled());
        EXPECT_EQ(s.index, c->getCurrentIndex());
        EXPECT_EQ(s.index, litMark());
        wait(0.35f);
        EXPECT_FLOAT_EQ(-300, c->getContentOffset().x) << "0.3 s by hand, then back at the centre";
        EXPECT_TRUE(c->isTouchEnabled());
        EXPECT_EQ(s.index, c->getView()->shownBanner(1));
        // The next automatic move comes 4 s after the hand's.
        wait(3.8f);
        // 4.15 s after letting go and still resting, because the 4 s count from the end of the 0.3
        // s slide. The move is due at 4.3 s and seen at 4.45 s.
        EXPECT_EQ(s.index, c->getCurrentIndex());
        wait(0.3f);
        EXPECT_EQ((s.index + 1) % 3, c->getCurrentIndex());
        TearDown();
        SetUp();
    }
}

TEST_F(BannerCarouselTest, ARestingFingerStopsThePaging) {
    BannerScrollView* c = open(3);
    ASSERT_NE(nullptr, c);
    const engine::Point p = c->convertToWorldSpace(engine::Point(150, 30));
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    wait(2);
    view->touchBegin(1, p);
    // 2 s of the rest are gone already, so without the finger the page would have moved 2 s into
    // this wait.
    wait(6);
    EXPECT_EQ(0, c->getCurrentIndex());
    view->touchEnd(1, p);
    frames(1);
    // The rest starts over in full on release; the 2 s spent before the touch do not count.
    wait(3.9f);
    EXPECT_EQ(0, c->getCurrentIndex());
    wait(0.2f);
    EXPECT_EQ(1, c->getCurrentIndex());
}

TEST_F(BannerCarouselTest, EveryTapActionAndWhereItLeads) {
    java::JavaVM::shared()->clearCalls();
    const struct {
        int action;
        const char* option;
        const char* lands;  // the top screen's class afterwards ("MyPage" stays)
        int footer;         // the active footer button, -1 unchecked
    } cases[] = {
        {0, "opt1", "MyPage", 0},         {1, "?id=5", "MyPage", 0},
        {2, "", "GachaLayer", 5},         {3, "", "Shop", 4},
        {4, "", "MyPage", 0},             {5, "", "FriendInviteToolLayer", -1},
        {6, "", "FliFliLayer", -1},       {7, "", "DataTransferIssue", -1},
        {8, "", "MyPage", 0},             {9, "", "GachaFriendLayer", 5},
        {10, "", "CoinTradeLayer", 5},    {11, "", "QuestSpecial", 1},
        {12, "", "QuestMap", 1},          {13, "https://news.example/page", "MyPage", 0},
        {13, "javascript:alert(1)", "MyPage", 0}, {14, "", "MyPage", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.action << " " << c.option);
        BannerScrollView* carousel = open(3, c.action, c.option);
        ASSERT_NE(nullptr, carousel);
        java::JavaVM::shared()->clearCalls();
        tap(carousel);
        idle();
        N_UI::DataLayer* t = top();
        ASSERT_NE(nullptr, t);
        EXPECT_STREQ(c.lands, static_cast<const char*>(t->getUserData()));
        if (c.footer >= 0) {
            EXPECT_EQ(c.footer, N_UI::BaseScene::get()->getSelectedButton());
        }
        const auto urls = java::JavaVM::shared()->callsTo("openURL");
        // Only action 8 leaves through openURL; the web pages of actions 1 and 13 open in a window
        // inside the home screen.
        EXPECT_EQ(c.action == 8 ? 1u : 0u, urls.size());
        if (c.action == 8 && !urls.empty()) {
            EXPECT_EQ(AppConfig::instance().storePageUrl(), urls[0].args.at(0).text);
        }
        if (c.action == 1) {
            ASSERT_NE(nullptr, newsWindow());
            EXPECT_NE(std::string::npos, newsWindow()->getWebView()->getURL().find("/whatsnew/index?id=5"));
        }
        if (c.action == 13) {
            // The same action with two addresses: the https one gets a window, the javascript one
            // gets none.
            const bool web = std::string(c.option).compare(0, 8, "https://") == 0;
            EXPECT_EQ(web, home->getWebWin() != nullptr);
            if (web) {
                EXPECT_EQ(home, home->getWebWin()->getParent()) << "a child of the screen, not a dialog";
                EXPECT_EQ("お知らせページ", labelText(home->getWebWin()->getTitleLabel()));
            }
        }
        if (c.action == 0) {
            EXPECT_EQ(0, carousel->getCurrentIndex());
            wait(4.2f);
            EXPECT_EQ(1, carousel->getCurrentIndex()) << "the paging goes on";
        }
        // A row may end on another screen, so the next one needs a stage of its own. The last
        // SetUp() here is matched by the TearDown() that gtest runs itself.
        TearDown();
        SetUp();
    }
}

}  // namespace
