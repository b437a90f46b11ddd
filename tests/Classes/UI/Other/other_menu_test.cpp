// The other menu with injected taps and drags: each tag's action (pages one window at a time,
// pushed screens with their init types, the support site, the fade to the title), a drag pressing
// nothing; and the support page.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "Classes/UI/Other/OtherFixture.h"
#include "UI/Other/Friend/FriendInviteToolLayer.h"
#include "UI/Other/Friend/PlayerDetaileLayer.h"
#include "UI/Other/Help/HelpLayer.h"
#include "UI/Other/Option.h"
#include "UI/Other/BannerList/BannerListLayer.h"
#include "UI/Other/OtherScene.h"
#include "UI/Other/OtherView.h"
#include "UI/Other/SupportLayer.h"
#include "UI/Other/Transfer/DataTransferIssue.h"
#include "StartScene.h"
#include "UI/WebView.h"
#include "UI/WebWin.h"
#include "audio/AudioLog.h"
#include "engine/device/GLView.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionScene.h"
#include "engine/text/LabelTTF.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/ScrollView.h"
#include "java/JavaVM.h"
#include "services/AppConfig.h"
#include "services/HttpManager.h"

using N_UI::OtherScene;
using N_UI::OtherView;

namespace othertest {
namespace {

// Menu tests run on a live host screen. SetUp puts the user, the two served replies and the host
// in place, open() loads the menu and pushes it, and a test then presses a button either by a real
// tap through pressTag or by calling the handler through pressDirect. Results are read from the
// top layer, the host's dialogs, the Java call log and the audio log, so each check sees what the
// press caused outside the menu.
class OtherMenuTest : public OtherFixture {
protected:
    void SetUp() override {
        OtherFixture::SetUp();
        AppConfig::instance().reload();
        setUser({{"user_id", "1"}, {"invited", "0"}});
        serveData("invite", R"({"invite_count":"0","invite_code":"C"})");
        serveData("transfer/prepare", R"({"password":"p"})");
        enterHost();
        // Cleared last, after the host is entered, so the openURL counts in the tests start from
        // zero whatever SetUp itself called.
        java::JavaVM::shared()->clearCalls();
    }
    // Uses EXPECT and a null return because googletest's ASSERT macros cannot be used in a
    // function that returns a value. Callers therefore assert on the result before they use it.
    OtherScene* open() {
        auto* s = dynamic_cast<OtherScene*>(N_UI::loadCCB2(OtherScene::kLoaderInfo));
        EXPECT_NE(nullptr, s);
        if (!s) return nullptr;
        push(s);
        return s;
    }
    static engine::Node* button(OtherScene* s, int tag) { return s->getView()->getChildByTag(tag); }
    // A tap on a button where it is drawn, the menu scrolled to show it and come to rest.
    void pressTag(OtherScene* s, int tag) {
        // A failed ASSERT leaves this helper but not the test that called it, so the calling test
        // goes on to its own checks after a missing button or a failed scroll.
        engine::Node* b = button(s, tag);
        ASSERT_NE(nullptr, b) << "tag " << tag;
        ASSERT_TRUE(scrollIntoView(b)) << "tag " << tag;
        frames(30);
        tap(b);
    }
    // The handler's own touch-down and release, for a press no tap reaches.
    static void pressDirect(OtherScene* s, int tag) {
        auto* b = dynamic_cast<engine::Control*>(button(s, tag));
        // Both halves of a press are sent in their natural order. The handler gets the same node
        // for each, found by tag and not by position, so this works even while a window covers the
        // button.
        s->getView()->btnPressed(b, engine::kControlEventTouchDown);
        s->getView()->btnPressed(b, engine::kControlEventTouchUpInside);
    }
    // One frame runs after each move, so a drag made of several calls is spread over as many
    // frames instead of arriving in one.
    void move(const engine::Point& p, int id = 1) {
        director()->getOpenGLView()->touchMove(id, p);
        frames(1);
    }
    // Finds the page window among the host's dialogs, not through the menu's own pointer, so a
    // test can compare the two. Dialogs of another type are passed over, and null means no page
    // window is open.
    N_UI::WebWin* window() {
        std::vector<engine::Node*> open = hostDialogs();
        for (engine::Node* n : open)
            if (auto* w = dynamic_cast<N_UI::WebWin*>(n)) return w;
        return nullptr;
    }
    // Builds the expected address with the same makeURL the app offers, so the tables name just
    // the path and follow the configured server.
    static std::string page(const char* path) { return HttpManager::getInstance()->makeURL(path, ""); }
};

TEST_F(OtherMenuTest, PushedScreensAndTheirInitTypes) {
    OtherScene* s = open();
    ASSERT_NE(nullptr, s);
    EXPECT_EQ(OtherScene::kNodeTag, s->getTag());
    // Lambdas without a capture convert to plain function pointers, which lets each row carry its
    // own check. Tag 0 needs a cast because its layer's kind must also be 2; the other rows
    // compare typeid, so a subclass of the expected screen would fail.
    const struct {
        int tag;
        bool (*is)(N_UI::DataLayer*);
    } cases[] = {
        {0, [](N_UI::DataLayer* l) {
             auto* p = dynamic_cast<N_UI::PlayerDetaileLayer*>(l);
             return p && p->getKind() == 2;
         }},
        {2, [](N_UI::DataLayer* l) { return typeid(*l) == typeid(N_UI::Option); }},
        {3, [](N_UI::DataLayer* l) { return typeid(*l) == typeid(N_UI::FriendInviteToolLayer); }},
        {4, [](N_UI::DataLayer* l) { return typeid(*l) == typeid(N_UI::HelpLayer); }},
        {5, [](N_UI::DataLayer* l) { return typeid(*l) == typeid(N_UI::DataTransferIssue); }},
        {7, [](N_UI::DataLayer* l) { return typeid(*l) == typeid(N_UI::BannerListLayer); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        pressTag(s, c.tag);
        settleHost();
        waitIdle();
        // Must stay an ASSERT before the check: typeid on a dereferenced null pointer throws
        // std::bad_typeid instead of giving a readable failure.
        ASSERT_NE(nullptr, top());
        EXPECT_TRUE(c.is(top()));
        // The pushed screen is taken off again so that the menu is on top for the next row, whose
        // tap has to land on it.
        N_UI::BaseScene::get()->popLayer(true, true);
        settleHost();
        EXPECT_EQ(s, top());
    }
    // Tags without a screen or an action, and tags outside the menu, do nothing: no drawn button
    // carries them, so the handler is called directly.
    for (int tag : {12, -1}) {
        // A bare node with a tag takes the place of the button. Both events of a press are sent,
        // so an action tied to either one would show up in the checks after the loop.
        engine::Node other;
        other.setTag(tag);
        s->getView()->btnPressed(&other, engine::kControlEventTouchDown);
        s->getView()->btnPressed(&other, engine::kControlEventTouchUpInside);
    }
    settleHost();
    // Three checks cover the three ways a tag could act: a pushed screen, a dialog, and a call out
    // to the browser.
    EXPECT_EQ(s, top());
    EXPECT_TRUE(hostDialogs().empty());
    EXPECT_TRUE(java::JavaVM::shared()->callsTo("openURL").empty());
}

TEST_F(OtherMenuTest, PagesOpenOneWindowAtATime) {
    OtherScene* s = open();
    ASSERT_NE(nullptr, s);
    const struct {
        int tag;
        const char* path;
        const char* title;
    } cases[] = {
        {1, "/whatsnew/index", "お知らせページ"},
        {9, "/static/terms", "利用規約"},
        {11, "/static/copyright", "コピーライト"},
        {10, "/static/credit", "クレジット"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        // The sound log keeps growing over the rows, so its length before the tap marks where this
        // row begins. With 5 entries before the tap, the scan below starts at index 5 and leaves
        // earlier rows' sounds out.
        const size_t started = audio::AudioLog::started().size();
        pressTag(s, c.tag);
        frames(2);
        N_UI::WebWin* win = window();
        ASSERT_NE(nullptr, win);
        // The window found in the host and the one the menu remembers must be the same object,
        // since the end of the loop checks that closing clears both.
        EXPECT_EQ(win, s->getView()->getWebWin());
        EXPECT_EQ(page(c.path), win->getWebView()->getURL());
        EXPECT_EQ(c.title, std::string(win->getTitleLabel()->getString()));
        const bool voice = c.tag == 10;
        // The tap's own button sound (an effect, below 2000) aside, the credits start one voice.
        std::vector<int> voices;
        const auto all = audio::AudioLog::started();
        for (size_t i = started; i < all.size(); ++i)
            if (all[i].cueId >= 2000) voices.push_back(all[i].cueId);
        ASSERT_EQ(voice ? 1u : 0u, voices.size());
        if (voice) {
            EXPECT_EQ(2005, voices.back());
        }
        // A second page while one is open is ignored (a tap would land on the window).
        pressDirect(s, 1);
        frames(1);
        EXPECT_EQ(1u, hostDialogs().size());
        // Closing is part of the row, not just cleanup: while a window is open another page press
        // is ignored, so the next row could not open its own page.
        tap(win->getCloseButton());
        frames(2);
        EXPECT_EQ(nullptr, s->getView()->getWebWin());
        EXPECT_TRUE(hostDialogs().empty());
    }
}

TEST_F(OtherMenuTest, SupportOpensTheBrowserAndTitleFadesWithoutAsking) {
    OtherScene* s = open();
    ASSERT_NE(nullptr, s);
    pressTag(s, 6);
    ASSERT_EQ(1u, java::JavaVM::shared()->callsTo("openURL").size());
    // The address is the first argument of the recorded Java call and is compared with the
    // configured one, so a change of configuration needs no change here.
    EXPECT_EQ(AppConfig::instance().supportSiteUrl(), java::JavaVM::shared()->callsTo("openURL")[0].args.at(0).text);
    pressTag(s, 8);
    // Checked straight after the press, before further frames run, because a confirmation dialog
    // would already be up at this point.
    EXPECT_TRUE(hostDialogs().empty());
    frames(1);
    EXPECT_NE(nullptr, dynamic_cast<engine::TransitionScene*>(director()->getRunningScene())) << "a fade";
    // During the fade the running scene is the transition itself. The clock has to pass its end
    // before the running scene is the title's own, which is why the scene is fetched again
    // afterwards.
    seconds(1.2f);
    engine::Scene* running = director()->getRunningScene();
    ASSERT_NE(nullptr, running);
    // The title is the first child of the running scene and not the scene itself, hence the cast
    // on child 0.
    EXPECT_NE(nullptr, dynamic_cast<N_UI::StartScene*>(running->getChildren()->objectAtIndex(0)));
}

TEST_F(OtherMenuTest, ADragPressesNothingAndTheNextTapActs) {
    OtherScene* s = open();
    ASSERT_NE(nullptr, s);
    EXPECT_TRUE(s->getView()->isScrolled()) << "the scroll to the top raised the flag";
    engine::Node* news = button(s, 1);
    const engine::Point start = centre(news);
    press(start);
    // Six moves of 10 each take the finger from start.y to start.y - 60, and the next line brings
    // it back. The release then falls where the press began, so the two end points alone look like
    // a tap and the path between them must decide.
    for (int i = 1; i <= 6; ++i) move(engine::Point(start.x, start.y - 10 * i));
    move(start);
    release(start);
    frames(2);
    EXPECT_EQ(nullptr, window()) << "the finger scrolled the list";
    // Back to the top once the list has come to rest, so the button is in view again.
    frames(30);
    // The content's top meets the view's top at an offset of view height minus content height: a
    // view of 400 over content of 1000 gives -600.
    s->getScrollView()->setContentOffset(
        engine::Point(0, s->getScrollView()->getViewSize().height - s->getScrollView()->getContentSize().height));
    frames(2);
    tap(button(s, 1));
    frames(2);
    EXPECT_NE(nullptr, window()) << "a plain tap acts";
}

TEST_F(OtherMenuTest, TheFirstTapAfterEnteringActs) {
    OtherScene* s = open();
    ASSERT_NE(nullptr, s);
    // A plain tap, without the scrolling and the 30 frames of rest that pressTag adds. The
    // scrolled flag is already raised on entering, as the drag test shows, and it must not swallow
    // this first press.
    tap(button(s, 0));
    settleHost();
    EXPECT_NE(nullptr, dynamic_cast<N_UI::PlayerDetaileLayer*>(top()));
    N_UI::BaseScene::get()->popLayer(true, true);
    settleHost();
    // Read after the profile has been popped, so the difference of one belongs to the menu's own
    // 戻る.
    const int depth = N_UI::BaseScene::get()->layerCount();
    tapTitled(s, "戻る");
    settleHost();
    EXPECT_EQ(depth - 1, N_UI::BaseScene::get()->layerCount());
}

TEST_F(OtherMenuTest, TheSupportPageShowsTheCreditsForInitTypeZero) {
    for (int type : {0, 1}) {
        SCOPED_TRACE(type);
        auto* s = dynamic_cast<N_UI::SupportLayer*>(N_UI::loadCCB2(N_UI::SupportLayer::kLoaderInfo));
        ASSERT_NE(nullptr, s);
        s->initialize(type);
        push(s);
        EXPECT_EQ(N_UI::SupportLayer::kNodeTag, s->getTag());
        // The web view is visible for both types. Type 0 gives it the credits path and a title,
        // while type 1 leaves both texts empty.
        EXPECT_TRUE(s->getWebView()->isVisible());
        EXPECT_EQ(type == 0 ? "/static/credit" : "", s->getWebView()->getURL());
        EXPECT_EQ(type == 0 ? "クレジット" : "", labelText(s->getTitle()));
        const int depth = N_UI::BaseScene::get()->layerCount();
        tapTitled(s, "戻る");
        settleHost();
        EXPECT_EQ(depth - 1, N_UI::BaseScene::get()->layerCount());
    }
}

}  // namespace
}  // namespace othertest
