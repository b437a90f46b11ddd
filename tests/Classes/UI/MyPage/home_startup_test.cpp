// The home screen's start-up sequence on the virtual clock against the stand-in server: the news
// window, the login post and its 900 s rule, the bonus and helper dialogs, the badges, the
// campaign claim and the hand-over to the unit stage; the banner markers.
#include <gtest/gtest.h>

#include "HomeStage.h"
#include "UI/BaseScene.h"
#include "UI/MyPage/LoginDlg.h"
#include "UI/MyPage/LoginDlgView.h"
#include "UI/MyPage/MyPage.h"
#include "UI/Quest/QuestTutorialParts.h"
#include "UI/Other/BannerList/BannerScrollView.h"
#include "UI/WebWin.h"
#include "engine/base/Array.h"
#include "engine/device/HttpClient.h"
#include "engine/device/UserDefault.h"
#include "engine/draw/Sprite.h"
#include "engine/text/LabelTTF.h"
#include "model/Friend.h"
#include "model/RowValue.h"
#include "server/StandinServer.h"

namespace {

using N_UI::MyPage;

// Both entries are written with string values. The day count 3 of the type 20 entry is the one the
// first test expects in the bonus dialog's heading.
const char* const kCampaigns =
    R"([{"type":"20","campaign_id":"7","days":"3"},{"type":"21","campaign_id":"8","days":"10"}])";

class HomeStartupTest : public hometest::HomeStage {
protected:
    // The base set-up has to come first, as the other calls write into the stage it builds. The
    // deck refers to unit 1, so the unit is added before it. Parts 3 and 4 of the tutorial are set
    // to 1. With part 4 at 0 the screen shows the guide to the quests instead, as HomeGuideTest
    // checks.
    void SetUp() override {
        HomeStage::SetUp();
        kinds();
        unit(1, 101, 5, 30, 450);
        deck({1});
        partsTutorial(3, 1);
        partsTutorial(4, 1);
    }
    // Gives nullptr when no dialog is open or the top one is of another type, so callers assert on
    // it. Call it again after every tap, because the pointer from before belongs to a dialog that
    // has gone.
    N_UI::LoginDlg* loginDlg() { return dynamic_cast<N_UI::LoginDlg*>(topHostDialog()); }
};

TEST_F(HomeStartupTest, FirstVisitRunsNewsLoginBonusHelperLogBadgesThenTheStage) {
    // The 2 and 3 are the helping friends and other persons. They earn 2 × 10 + 3 × 5 = 35 points,
    // the number looked for in the helper log below.
    loginAnswer(kCampaigns, 2, 3);
    badgeAnswer(R"({"present":"3","friend_approval":"12","friend_new":"2"})", R"([{"cleared":"0"},{"cleared":"1"}])");
    MyPage* home = enterHome();
    ASSERT_NE(nullptr, home);
    idle();
    // The news window first; nothing is sent while it is open.
    N_UI::WebWin* news = newsWindow();
    ASSERT_NE(nullptr, news);
    EXPECT_EQ("お知らせ", labelText(news->getTitleLabel()));
    EXPECT_TRUE(funcs().empty());
    // A second request for the news while the window is open must leave the dialog count at one.
    home->showInfomationDlg("again");
    EXPECT_EQ(1u, hostDialogs().size()) << "never two news windows";
    news->pressed(0);
    idle();
    // The whole list is compared, so this also shows that closing the news sends the login post
    // once and that no badge request goes with it.
    EXPECT_EQ(std::vector<std::string>{"login"}, funcs());
    // The empty default makes a key that was never written fail the comparison.
    EXPECT_EQ("2025-06-02 05:00:00", engine::UserDefault::getInstance()->getStringForKey(MyPage::kNextBonusDateKey, ""));

    N_UI::LoginDlg* bonus = loginDlg();
    ASSERT_NE(nullptr, bonus);
    EXPECT_EQ(1, bonus->getKind());
    EXPECT_EQ("ログインボーナス", labelText(bonus->getTitle()));
    // A find() result of 0 means that the text begins with this part. What follows it is left open
    // here and is covered in full by the text tests.
    EXPECT_EQ(0, labelText(bonus->getView()->getWord()).find("◆連続ログイン 3日目！\n1,000 ゴールドゲット！\n\n"));
    tapTitled(bonus, "OK");
    N_UI::LoginDlg* helpers = loginDlg();
    ASSERT_NE(nullptr, helpers);
    EXPECT_EQ(1u, hostDialogs().size()) << "the bonus dialog went";
    EXPECT_EQ(2, helpers->getKind());
    EXPECT_EQ("助っ人履歴", labelText(helpers->getTitle()));
    EXPECT_NE(std::string::npos, labelText(helpers->getView()->getWord()).find("35フレンドptゲット!"));
    EXPECT_EQ(std::vector<std::string>{"login"}, funcs()) << "badges wait for the helper log";
    tapTitled(helpers, "OK");
    idle();
    // The badge request goes out only after the last login dialog has been closed, which keeps the
    // start-up steps strictly one after another.
    EXPECT_EQ((std::vector<std::string>{"login", "badges"}), funcs());
    EXPECT_TRUE(hostDialogs().empty());

    EXPECT_TRUE(home->member("presentBatch")->isVisible());
    EXPECT_EQ("3", labelText(home->member("presentCount")));
    EXPECT_EQ("12", labelText(home->member("friendCount")));
    EXPECT_TRUE(home->member("missionBatch")->isVisible());
    Friend* friends = Friend::getInstance();
    // The count of new friends has no label checked here. The screen passes it on to the Friend
    // singleton, so the test reads it there.
    EXPECT_EQ("2", RowValue::textOf(friends->getProperty("friend_new_count")));
    // The singleton would otherwise outlive this test and carry its count into the next one.
    Friend::destroyInstance();
    // The claim is skipped (no campaign link), so the stage takes over.
    EXPECT_FALSE(MyPage::isFirstVisit());
    EXPECT_FALSE(home->isCheckScheduled());
    EXPECT_TRUE(home->isTouchEnabled());
    EXPECT_TRUE(home->member("ssPNode")->isVisible());
    EXPECT_NE(nullptr, home->getPlayer(0, 1));
    EXPECT_EQ(0, N_UI::BaseScene::get()->getSelectedButton());
}

// The limit is exclusive: 900 s after the last answered post nothing is sent, and 901 s after it
// the login goes out again. The badges are asked for in each case, with or without the login.
TEST_F(HomeStartupTest, TheLoginPostWaitsNineHundredSecondsAfterTheLastAnsweredOne) {
    const struct {
        int ago;
        std::vector<std::string> sent;
    } cases[] = {
        {-1, {"login", "badges"}},
        {900, {"badges"}},
        {901, {"login", "badges"}},
        {100000, {"login", "badges"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ago);
        laterVisit(c.ago);
        loginAnswer("");
        badgeAnswer("{}");
        MyPage* home = enterHome();
        ASSERT_NE(nullptr, home);
        // No dialog is tapped in this test, so the badge request must follow the login answer by
        // itself for the expected list to come true.
        idle();
        EXPECT_EQ(c.sent, funcs());
        EXPECT_EQ(nullptr, newsWindow());
        // Two expected requests mean that the login was posted. Only then must the stored time
        // have moved to the start time of this visit, and the badge request must be the last one.
        if (c.sent.size() == 2) {
            EXPECT_EQ(static_cast<int>(startTime()),
                      engine::UserDefault::getInstance()->getIntegerForKey("lastPostLoginTime", 0));
            EXPECT_NE(std::string::npos, m_server->requests().back().path.find("/app/multi/badges"));
        }
        // Each case needs a fresh stage. The pair ends with SetUp() because the framework calls
        // TearDown() once more after the body. An early return from a failed ASSERT also leaves
        // exactly one stage to take down.
        TearDown();
        SetUp();
    }
}

// A count of 0 or a missing one hides the badge. 1 to 9 use the narrow picture, 10 and above the
// wide one, and above 99 the text stops at "99+".
TEST_F(HomeStartupTest, BadgesByTheirThresholds) {
    const struct {
        const char* badges;
        bool shown;
        bool wide;
        const char* text;
    } cases[] = {
        {R"({"present":"0"})", false, false, ""},  {R"({})", false, false, ""},
        {R"({"present":"1"})", true, false, "1"},  {R"({"present":"9"})", true, false, "9"},
        {R"({"present":"10"})", true, true, "10"}, {R"({"present":"99"})", true, true, "99"},
        {R"({"present":"100"})", true, true, "99+"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.badges);
        // Ten seconds is well within the 900 s rule, so no login is posted and no dialog stands
        // between entering and the badges.
        laterVisit(10);
        badgeAnswer(c.badges);
        MyPage* home = enterHome();
        ASSERT_NE(nullptr, home);
        idle();
        auto* badge = dynamic_cast<engine::Sprite*>(home->member("presentBatch"));
        ASSERT_NE(nullptr, badge);
        EXPECT_EQ(c.shown, badge->isVisible());
        // The picture in use is told by the width of its texture rectangle, 30 for the wide one. A
        // hidden badge must not have the wide rectangle either.
        EXPECT_EQ(c.wide, badge->getTextureRect().size.width == 30);
        if (c.shown) {
            EXPECT_EQ(c.text, labelText(home->member("presentCount")));
        }
        EXPECT_FALSE(home->member("friendBatch")->isVisible());
        EXPECT_FALSE(home->member("missionBatch")->isVisible());
        TearDown();
        SetUp();
    }
}

TEST_F(HomeStartupTest, ABonusWithoutHelpersShowsOneDialogThenTheBadges) {
    laterVisit(-1);
    // Without the two helper counts the login answer leads to the bonus dialog alone, so a single
    // OK has to release the badge request.
    loginAnswer(kCampaigns);
    badgeAnswer("{}");
    MyPage* home = enterHome();
    ASSERT_NE(nullptr, home);
    idle();
    ASSERT_NE(nullptr, loginDlg());
    tapTitled(loginDlg(), "OK");
    idle();
    EXPECT_TRUE(hostDialogs().empty());
    EXPECT_EQ((std::vector<std::string>{"login", "badges"}), funcs());
}

TEST_F(HomeStartupTest, BannerMarkersAreCentredWithGapsOfThree) {
    laterVisit(10);
    badgeAnswer("{}");
    MyPage* home = enterHome();
    ASSERT_NE(nullptr, home);
    // With no banners set the row stays hidden, no marks are created and the scroll view takes no
    // touches.
    EXPECT_FALSE(home->member("bannerNode")->isVisible());
    EXPECT_EQ(nullptr, home->getMarks());
    EXPECT_FALSE(dynamic_cast<N_UI::BannerScrollView*>(home->member("banner"))->isTouchEnabled());
    TearDown();
    SetUp();

    laterVisit(10);
    badgeAnswer("{}");
    // The banners have to be there before enterHome(), since the marks are checked straight after
    // it without an idle().
    banners(3);
    home = enterHome();
    ASSERT_NE(nullptr, home);
    ASSERT_NE(nullptr, home->getMarks());
    ASSERT_EQ(3u, home->getMarks()->count());
    engine::Node* row = home->member("bannerPointNode");
    // Laid out at the unlit width (the first mark lights afterwards).
    const float w = static_cast<engine::Sprite*>(home->getMarks()->objectAtIndex(1))->getContentSize().width;
    // The row's total is three marks plus 3 for each mark and 3 more. With w = 6 that is 18 + 3 +
    // 9 = 30, so in a row 100 wide the marks would stand at 38, 47 and 56.
    const float first = (row->getContentSize().width - (3 * w + 3 + 3 * 3)) * 0.5f + 3;
    for (unsigned int i = 0; i < 3; ++i) {
        auto* mark = static_cast<engine::Sprite*>(home->getMarks()->objectAtIndex(i));
        EXPECT_EQ(row, mark->getParent());
        EXPECT_FLOAT_EQ(first + static_cast<float>(i) * (w + 3), mark->getPositionX());
        EXPECT_FLOAT_EQ(row->getContentSize().height * 0.5f, mark->getPositionY());
        // The first banner's mark is lit.
        EXPECT_EQ(i == 0 ? 10.0f : 6.0f, mark->getTextureRect().size.width);
    }
}

TEST_F(HomeStartupTest, AReplyAfterTheScreenWentReachesNobody) {
    laterVisit(-1);
    m_server->setStandingAnswer("login", standin::ScriptedAnswer::ok(R"({"helpers":{"friends":"0","persons":"0"}})"));
    MyPage* home = enterHome();
    ASSERT_NE(nullptr, home);
    // The home screen leaves before the login answer arrives.
    N_UI::BaseScene::get()->replaceLayer(N_UI::loadCCB2(N_UI::MyPage::kLoaderInfo), true, true);
    // The answer in and handed on; the new screen stays loading, so idle() would never hold.
    ASSERT_TRUE(pumpUntil([] {
        return engine::HttpClient::getInstance()->pendingRequestCount() == 0 && !N_UI::BaseScene::get()->getIsTransition();
    }));
    // A few more frames give a wrongly delivered answer the time to open a dialog.
    frames(3);
    // The old pointer is only compared and never followed, because its layer has been replaced.
    EXPECT_NE(home, top());
    EXPECT_TRUE(hostDialogs().empty());
}

}  // namespace

namespace {

// Uses the plain stage without the unit, deck and tutorial parts of HomeStartupTest, so each test
// sets what it depends on.
class HomeGuideTest : public hometest::HomeStage {};

TEST_F(HomeGuideTest, AWebPageWaitsWhileTheNewsWindowIsOpen) {
    N_UI::MyPage* home = enterHome();
    ASSERT_NE(nullptr, home);
    N_UI::WebWin* news = newsWindow();
    ASSERT_NE(nullptr, news);
    // The press must be ignored: the window the screen holds is still the news, it hangs on
    // another node than the home screen, and no second dialog appears.
    home->pressedBannerWebView("https://news.example/page");
    EXPECT_EQ(news, home->getWebWin());
    EXPECT_NE(home, news->getParent());
    EXPECT_EQ(1u, hostDialogs().size());
}

TEST_F(HomeGuideTest, BeforeTheQuestMapGuideOnlyTheQuestButtonLeadsOn) {
    // Has to be set before enterHome(). HomeStartupTest sets the same part to 1 and ends with
    // button 0 selected, while here button 1 is expected, with the footer shielded and the bars
    // off.
    partsTutorial(4, 0);
    laterVisit(10);
    badgeAnswer("{}");
    N_UI::MyPage* home = enterHome();
    ASSERT_NE(nullptr, home);
    idle();
    N_UI::BaseScene* host = N_UI::BaseScene::get();
    EXPECT_EQ(1, host->getSelectedButton());
    EXPECT_TRUE(host->member("fooderShield")->isVisible());
    EXPECT_FALSE(host->areBarsEnabled());
    N_UI::QuestTutorialParts* guide = nullptr;
    // The child list can be null when a node has no children, hence the check in the loop
    // condition.
    for (unsigned int i = 0; home->getChildren() && i < home->getChildren()->count(); ++i)
        if (auto* g = dynamic_cast<N_UI::QuestTutorialParts*>(home->getChildren()->objectAtIndex(i))) guide = g;
    ASSERT_NE(nullptr, guide) << "the guide to the quests";
    EXPECT_EQ(N_UI::QuestTutorialParts::kToQuest, guide->getTutorialNo());
    // The pointer's own origin is the tip of the finger. It is turned into world coordinates
    // because the guide hangs on the home screen while the footer belongs to the host scene.
    const engine::Point tip = guide->getPointer()->convertToWorldSpace(engine::Point(0, 0));
    EXPECT_TRUE(holds(host->member("footer")->getChildByTag(1), tip))
        << "the finger's tip on the footer's quest button at " << tip.x << "," << tip.y;
}

}  // namespace
