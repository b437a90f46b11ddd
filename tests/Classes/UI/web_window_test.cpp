// The web window: its placement, touch priorities, loading, and the messages pages send it.
#include <string>
#include <vector>

#include "UI/BaseScene.h"
#include "UI/Gacha/GachaListScene.h"
#include "UI/Quest/QuestMap.h"
#include "UI/Gacha/CoinTradeLayer.h"
#include "UI/TouchPriority.h"
#include "UI/WebView.h"
#include "UI/WebWin.h"
#include "app/NativeCodeLauncher.h"
#include "app/Resolution.h"
#include "engine/base/String.h"
#include "engine/device/HostLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Touch.h"
#include "host_scene_fixture.h"
#include "java/JavaVM.h"
#include "services/AppConfig.h"
#include "webview/PageViewDelegate.h"

using N_UI::BaseScene;
using N_UI::WebWin;

namespace {

// Lies under the server base address that SetUp configures, so the window acts on messages while
// it shows this page.
const char* const kNews = "https://api.vosk.example/whatsnew/index";

// Counts the close callbacks it hears.
class Opener : public engine::Object {
public:
    void closed(engine::Object* window) {
        ++calls;
        // Kept as a bare pointer without a retain. It is meant for comparison, so a test that
        // looks at the window after its close must hold its own reference.
        last = window;
    }
    int calls = 0;
    engine::Object* last = nullptr;
};

// Gives the window a known server and notice site, plays the page's part by posting messages to
// the web view, and reads opened links back from the recorded Java calls.
class WebWindowTest : public HostSceneTest {
protected:
    void SetUp() override {
        HostSceneTest::SetUp();
        // Reload first, then override: the other way round, the reload would undo the addresses
        // set here.
        AppConfig::instance().reload();
        AppConfig::instance().setServerBaseUrl("https://api.vosk.example");
        AppConfig::instance().setMaintenancePageUrl("https://info.vosk.example/maint/index.html");
        // The call record belongs to the shared Java machine, so it is emptied for opened() to see
        // only this test's links.
        java::JavaVM::shared()->clearCalls();
    }
    void TearDown() override {
        AppConfig::instance().reload();
        HostSceneTest::TearDown();
    }

    // A window built the way openers build it, shown as the host scene's modal dialog.
    WebWin* open(BaseScene* host, const char* page = kNews) {
        auto* win = dynamic_cast<WebWin*>(N_UI::loadCCB(WebWin::kLoaderInfo, host->getContentSize()));
        // A non-fatal check plus a null return, because ASSERT cannot be used in a function that
        // returns a value. Callers assert on the result themselves.
        EXPECT_NE(nullptr, win);
        if (!win) return nullptr;
        win->setCloseCallback(static_cast<engine::SEL_CallFuncO>(&Opener::closed), &opener);
        win->loadUrl(page);
        win->setTouchPriority(N_UI::TouchPriority::kDialogButton);
        host->addModalDlg(win, 11);
        frames(1);
        return win;
    }
    void post(WebWin* win, const std::string& message) {
        // ASSERT leaves only this helper, not the calling test. It proves that the view delivered
        // the message, not that the window acted on it, so an ignored message passes here as well.
        ASSERT_TRUE(win->getWebView()->postMessage(message)) << message;
    }
    std::vector<std::string> opened() const {
        std::vector<std::string> out;
        for (const auto& c : java::JavaVM::shared()->callsTo("openURL")) out.push_back(c.args.at(0).text);
        return out;
    }

    Opener opener;
};

TEST_F(WebWindowTest, PageViewFillsTheWindowBelowTheCloseBand) {
    auto* win = dynamic_cast<WebWin*>(N_UI::loadCCB(WebWin::kLoaderInfo));
    ASSERT_NE(nullptr, win);
    ASSERT_NE(nullptr, win->getCloseButton());
    EXPECT_NE(nullptr, win->getTitleLabel());
    EXPECT_FALSE(logged("UI_WebWin"));  // every member bound
    // The button gets its size first, because the window's own resize lays out the page view from
    // it.
    win->getCloseButton()->setContentSize(engine::Size(60, 60));
    win->setContentSize(engine::Size(640, 900));
    const N_UI::WebView* view = win->getWebView();
    // Centred on (321, 422), a view of 620 x 836 spans 11 to 631 across and 4 to 840 up. Its top
    // edge is thus exactly the button's 60 points below the window's top at 900.
    EXPECT_EQ(engine::Size(620, 836), view->getContentSize());
    EXPECT_EQ(engine::Point(321, 422), view->getPosition());
    EXPECT_TRUE(win->isPartsLaidOut());
    // The native view follows the node, in world points.
    EXPECT_EQ(620, view->getNativeRect().size.width);
    EXPECT_EQ(836, view->getNativeRect().size.height);
}

TEST_F(WebWindowTest, TallScreenWindowIsTwentyPointsLower) {
    window(true);
    // A static flag shared by the whole test program: it is on while the window is loaded and
    // resized, then put back so that later tests see the ordinary aspect. The height asked for,
    // 500, comes out as 480.
    Resolution::sIsIPhone5Aspect = true;
    auto* win = dynamic_cast<WebWin*>(N_UI::loadCCB(WebWin::kLoaderInfo));
    ASSERT_NE(nullptr, win);
    win->setContentSize(engine::Size(320, 500));
    Resolution::sIsIPhone5Aspect = false;
    EXPECT_EQ(480, win->getContentSize().height);
}

TEST_F(WebWindowTest, TouchPrioritiesAndClaim) {
    auto* win = dynamic_cast<WebWin*>(N_UI::loadCCB(WebWin::kLoaderInfo, engine::Size(200, 200)));
    ASSERT_NE(nullptr, win);
    EXPECT_EQ(N_UI::TouchPriority::kWindow, win->getTouchPriority());
    EXPECT_EQ(engine::kTouchesOneByOne, win->getTouchMode());
    // The window hands its priority on to the close button, so the two stay level when an opener
    // raises the dialog.
    win->setTouchPriority(-132);
    EXPECT_EQ(-132, win->getTouchPriority());
    EXPECT_EQ(-132, win->getCloseButton()->getTouchPriority());

    engine::Scene* scene = engine::Scene::create();
    scene->addChild(win);
    win->setPosition(engine::Point(150, 150));  // by its centre: the window spans (50, 50)-(250, 250)
    director()->runWithScene(scene);
    frames(1);
    engine::Touch inside, outside;
    inside.setTouchInfo(1, engine::Point(), engine::Point(160, 100));
    outside.setTouchInfo(1, engine::Point(), engine::Point(20, 20));
    // Asked directly, without the dispatcher, so the answer is the window's own claim: (160, 100)
    // is within its span, (20, 20) is not, and a hidden window claims nothing.
    EXPECT_TRUE(win->ccTouchBegan(&inside, nullptr));
    EXPECT_FALSE(win->ccTouchBegan(&outside, nullptr));
    win->setVisible(false);
    EXPECT_FALSE(win->ccTouchBegan(&inside, nullptr));
}

TEST_F(WebWindowTest, PendingUrlLoadsOnceAfterEntranceAndLoadUrlAtOnce) {
    auto* later = dynamic_cast<WebWin*>(N_UI::loadCCB(WebWin::kLoaderInfo));
    auto* now = dynamic_cast<WebWin*>(N_UI::loadCCB(WebWin::kLoaderInfo));
    ASSERT_TRUE(later && now);
    // setUrl only stores the address until the window has entered a scene, while loadUrl loads
    // even off the stage. The null address is ignored and adds no load.
    later->setUrl(kNews);
    now->loadUrl("https://api.vosk.example/static/terms");
    now->loadUrl(nullptr);
    EXPECT_TRUE(later->getWebView()->loadedURLs().empty());
    EXPECT_EQ(std::vector<std::string>{"https://api.vosk.example/static/terms"}, now->getWebView()->loadedURLs());

    engine::Scene* scene = engine::Scene::create();
    scene->addChild(later);
    director()->runWithScene(scene);
    // Several frames are run on purpose: the list must still hold the address once, not once per
    // frame.
    frames(3);
    EXPECT_EQ(std::vector<std::string>{kNews}, later->getWebView()->loadedURLs());
    // Entering the scene also makes this window the receiver of page messages.
    EXPECT_EQ(later, webview::PageViewDelegate::getReceiver());
    EXPECT_TRUE(later->getWebView()->isNativeVisible());
}

TEST_F(WebWindowTest, UrlPropertyLoadsOnlyANonEmptyAddress) {
    engine::Node* root = N_UI::loadCCB("web_url_views", WebWin::kLoaderInfo);
    ASSERT_NE(nullptr, root);
    std::vector<const N_UI::WebView*> views;
    for (int i = 0; i < 2; ++i)
        views.push_back(dynamic_cast<N_UI::WebView*>(static_cast<engine::Node*>(root->getChildren()->objectAtIndex(i))));
    ASSERT_TRUE(views[0] && views[1]);
    // The first view's address is empty and must not start a load; the second shows that the
    // property itself works.
    EXPECT_TRUE(views[0]->loadedURLs().empty());
    EXPECT_EQ(std::vector<std::string>{"https://api.vosk.example/static/credit"}, views[1]->loadedURLs());
    EXPECT_FALSE(logged("url"));  // handled, so not reported as an unknown property
}

TEST_F(WebWindowTest, OpenAndCloseMessages) {
    struct Case {
        const char* message;
        std::vector<std::string> opened;
        bool closes;
    };
    // The text after the first semicolon is the argument and ends at the next one, so "a;b" opens
    // only "a". Just http, https and market addresses are opened here; other schemes, an empty
    // argument and a missing one open nothing. Command names are case-sensitive, and closeDlg
    // disregards anything after it.
    const std::vector<Case> cases = {
        {"cocos2dx://sendUrl;https://example.org/a;b", {"https://example.org/a"}, false},
        {"cocos2dx://sendUrl;http://example.org/", {"http://example.org/"}, false},
        {"cocos2dx://sendUrl;market://details?id=x", {"market://details?id=x"}, false},
        {"cocos2dx://sendUrl;", {}, false},
        {"cocos2dx://sendUrl", {}, false},
        {"cocos2dx://sendUrl;javascript:alert(1)", {}, false},
        {"cocos2dx://sendUrl;file:///data/data/x", {}, false},
        {"cocos2dx://sendUrl;intent://scan", {}, false},
        {"cocos2dx://func", {}, false},
        {"cocos2dx://CLOSEDLG", {}, false},
        {"cocos2dx://other;1", {}, false},
        {"", {}, false},
        {"cocos2dx://closeDlg", {}, true},
        {"cocos2dx://closeDlg;anything", {}, true},
    };
    BaseScene* host = enter(0, 0);
    ASSERT_NE(nullptr, host);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // The call record and the opener outlive a case, so both are cleared before the next
        // window opens.
        java::JavaVM::shared()->clearCalls();
        opener.calls = 0;
        WebWin* win = open(host);
        ASSERT_NE(nullptr, win);
        // A closing message drops the host's hold on the window, yet its parent is read
        // afterwards; this reference keeps it valid until the release below.
        win->retain();
        post(win, c.message);
        EXPECT_EQ(c.opened, opened());
        EXPECT_EQ(c.closes, win->getParent() == nullptr);
        EXPECT_EQ(c.closes ? 1 : 0, opener.calls);
        if (c.closes) {
            EXPECT_EQ(win, opener.last);
        }
        // Windows that stayed open are closed by hand, so the next case starts with no dialog on
        // the host.
        if (win->getParent()) win->commandClose();
        win->release();
        host->removeModalDlg();
    }
}

TEST_F(WebWindowTest, ClosePressedClosesThroughTheCallback) {
    BaseScene* host = enter(0, 0);
    WebWin* win = open(host);
    ASSERT_NE(nullptr, win);
    win->closePressed(nullptr, 0);
    EXPECT_EQ(1, opener.calls);
    EXPECT_FALSE(host->hasModalDlg());
}

TEST_F(WebWindowTest, MessagesFromOtherPagesAreIgnored) {
    BaseScene* host = enter(0, 0);
    // The sender is matched on scheme and exact host. In turn: another host, the right host over
    // http, the server's name as the mere beginning of a longer host, the server's name as the
    // user part before "@", and a page with no host.
    for (const char* page : {"https://evil.example/whatsnew", "http://api.vosk.example/whatsnew/index",
                             "https://api.vosk.example.evil.example/x", "https://api.vosk.example@evil.example/",
                             "about:blank"}) {
        SCOPED_TRACE(page);
        WebWin* win = open(host, page);
        post(win, "cocos2dx://closeDlg");
        post(win, "cocos2dx://sendUrl;https://example.org/");
        EXPECT_NE(nullptr, win->getParent());
        EXPECT_TRUE(opened().empty());
        EXPECT_TRUE(logged("ignored a page message"));
        win->commandClose();
        host->removeModalDlg();
    }
    // The maintenance notice site is trusted too.
    WebWin* win = open(host, "https://info.vosk.example/other/page");
    win->retain();  // the close lets the window go: hold it to look at it
    post(win, "cocos2dx://closeDlg");
    EXPECT_EQ(nullptr, win->getParent());
    win->release();
}

TEST_F(WebWindowTest, FunctionMessagesJumpAndRemoveTheWindowAndItsDialog) {
    struct Case {
        const char* number;
        const char* screen;  // the layout of the new top screen, "" for none
        int button;          // the active footer button afterwards
        bool replaces;
    };
    // Function 8 is missing from the table because it opens a link instead of a screen and has its
    // own test. Numbers without a function, text that is no number and a value too large for int
    // change neither the screen nor the footer button, but still remove the window.
    const std::vector<Case> cases = {
        {"2", "GachaListScene.ccbi", 5, false},
        {"3", "Shop.ccbi", 4, false},
        {"5", "FriendInviteToolLayer.ccbi", 0, false},
        {"6", "FliFliLayer.ccbi", 0, false},
        {"7", "DataTransferIssue.ccbi", 0, false},
        {"9", "GachaFriendLayer.ccbi", 5, false},
        {"10", "CoinTradeLayer.ccbi", 5, false},
        {"11", "QuestMap.ccbi", 1, true},
        {"12", "QuestMap.ccbi", 1, true},
        {"0", "", -1, false},
        {"1", "", -1, false},
        {"4", "", -1, false},
        {"13", "", -1, false},
        {"-2", "", -1, false},
        {"abc", "", -1, false},
        {"99999999999999999999", "", -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        BaseScene* host = enter(0, 0);
        ASSERT_NE(nullptr, host);
        const int before = host->layerCount();
        const int buttonBefore = host->getSelectedButton();
        director()->setContentScaleFactor(1);
        opener.calls = 0;
        WebWin* win = open(host);
        // The number travels as text after the semicolon, so the window's own parsing is part of
        // what is tested.
        post(win, std::string("cocos2dx://func;") + c.number);
        EXPECT_EQ(1, director()->getContentScaleFactor());
        EXPECT_FALSE(host->hasModalDlg());
        // Unlike closeDlg, a function message takes the window away without telling the opener.
        EXPECT_EQ(0, opener.calls);
        frames(30);  // the transitions end
        if (*c.screen) {
            ASSERT_NE(nullptr, host->_topLayer());
            const char* name = static_cast<const char*>(host->_topLayer()->getUserData());
            // A layer carries its layout's name without the extension as user data; it may be
            // null, so it is read as an empty string then.
            EXPECT_EQ(std::string(c.screen), std::string(name ? name : "") + ".ccbi");
            // An added screen makes the stack one higher, while the quest map takes the place of
            // an existing layer and leaves the count as it was.
            EXPECT_EQ(c.replaces ? before : before + 1, host->layerCount());
            EXPECT_EQ(c.button, host->getSelectedButton());
        } else {
            EXPECT_EQ(before, host->layerCount());
            EXPECT_EQ(buttonBefore, host->getSelectedButton());
        }
    }
}

TEST_F(WebWindowTest, FunctionEightOpensTheStorePage) {
    AppConfig::instance().setStoreSiteUrl("https://store.example");
    BaseScene* host = enter(0, 0);
    WebWin* win = open(host);
    win->retain();  // the jump lets the window go: hold it to look at it
    post(win, "cocos2dx://func;8");
    // The link is the configured store site followed by the fixed details path and the
    // application's package name.
    EXPECT_EQ(std::vector<std::string>{"https://store.example/store/apps/details?id=com.orvo.zelmora"}, opened());
    EXPECT_EQ(nullptr, win->getParent());
    win->release();
}

TEST_F(WebWindowTest, WithoutANativeViewTheWindowStillOpensAndCloses) {
    // The switch must be on while open() builds the window, as that is when the native view is
    // made. It is static, so it is turned off again at once, before any check can end the test.
    webview::PageView::setCreationFails(true);
    BaseScene* host = enter(0, 0);
    WebWin* win = open(host);
    webview::PageView::setCreationFails(false);
    ASSERT_NE(nullptr, win);
    EXPECT_FALSE(win->getWebView()->hasNativeView());
    // Uses the view directly, because the post() helper would fail the test on this expected
    // refusal.
    EXPECT_FALSE(win->getWebView()->postMessage("cocos2dx://closeDlg"));
    win->closePressed(nullptr, 0);
    EXPECT_EQ(1, opener.calls);
}

}  // namespace

namespace {

TEST_F(WebWindowTest, WrongKindOfMemberIsLoggedAndLeftEmpty) {
    auto* win = dynamic_cast<WebWin*>(N_UI::loadCCB("web_wrong_member", WebWin::kLoaderInfo));
    ASSERT_NE(nullptr, win);
    EXPECT_EQ(nullptr, win->getWebView());
    EXPECT_TRUE(logged("Classes/UI/UI_WebWin function:onAssignCCBMemberVariable line:"));
    // With the member left null, neither the resize nor the load may touch the web view. The parts
    // count as not laid out.
    win->setContentSize(engine::Size(300, 300));
    win->loadUrl(kNews);
    EXPECT_FALSE(win->isPartsLaidOut());
}

}  // namespace
