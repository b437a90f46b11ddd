// The maintenance screen: the notice page, reload, close to a new title, and which pages it hears.
#include <string>
#include <vector>

#include "UI/Maintenance.h"
#include "StartScene.h"
#include "UI/WebView.h"
#include "engine/device/FileUtils.h"
#include "engine/scene/Scene.h"
#include "host_fixture.h"
#include "services/AppConfig.h"
#include "webview/PageViewDelegate.h"

using N_UI::Maintenance;

namespace {

const char* const kNotice = "https://info.vosk.example/maint/index.html";

// Each test starts from a configured notice address and server, and the screen under test is read
// back from the running scene, not from the pointer that created it.
class MaintenanceScreenTest : public HostTest {
protected:
    // The base set-up comes first, then reload() before the two setters. A reload after them would
    // bring back the default notice address, which DefaultNoticeAddressIsHttps relies on.
    void SetUp() override {
        HostTest::SetUp();
        AppConfig::instance().reload();
        AppConfig::instance().setMaintenancePageUrl(kNotice);
        AppConfig::instance().setServerBaseUrl("https://api.vosk.example");
    }
    void TearDown() override {
        AppConfig::instance().reload();
        HostTest::TearDown();
    }
    Maintenance* show() {
        director()->runWithScene(Maintenance::scene());
        frames(1);
        return screen<Maintenance>();
    }
    template <class T>
    T* screen() {
        // Gives null when no scene runs, when the scene is empty, or when its first child is of
        // another type, so callers can tell "not shown" from "wrong screen" without crashing.
        // Children after the first are not looked at.
        engine::Scene* scene = director()->getRunningScene();
        if (!scene || scene->getChildrenCount() == 0) return nullptr;
        return dynamic_cast<T*>(scene->getChildren()->objectAtIndex(0));
    }
};

TEST_F(MaintenanceScreenTest, ShowsTheConfiguredNoticeAndReloadsIt) {
    Maintenance* m = show();
    ASSERT_NE(nullptr, m);
    ASSERT_NE(nullptr, m->getWebView());
    EXPECT_EQ(std::vector<std::string>{kNotice}, m->getWebView()->loadedURLs());
    EXPECT_TRUE(m->getWebView()->isNativeVisible());
    EXPECT_EQ(m, webview::PageViewDelegate::getReceiver());
    EXPECT_FALSE(logged("UI_Maintenance"));

    auto reload = m->onResolveCCBCCControlSelector(m, "btnPressed");
    ASSERT_NE(nullptr, reload);
    (m->*reload)(nullptr, 0);
    (m->*reload)(nullptr, 0);
    // One load from showing the screen plus one for each of the two presses makes three equal
    // entries.
    EXPECT_EQ(std::vector<std::string>(3, kNotice), m->getWebView()->loadedURLs());
}

TEST_F(MaintenanceScreenTest, DefaultNoticeAddressIsHttps) {
    AppConfig::instance().reload();
    // rfind with start position 0 can match only at the very beginning, so the result 0 means the
    // address starts with the prefix.
    EXPECT_EQ(0u, AppConfig::instance().maintenancePageUrl().rfind("https://", 0));
}

TEST_F(MaintenanceScreenTest, CloseLeadsToANewTitleWithoutTransition) {
    Maintenance* m = show();
    ASSERT_NE(nullptr, m);
    auto close = m->onResolveCCBCCControlSelector(m, "closeBtnPressed");
    ASSERT_NE(nullptr, close);
    // A similar but unknown name must resolve to null and not to the close handler.
    EXPECT_EQ(nullptr, m->onResolveCCBCCControlSelector(m, "closePressed"));
    (m->*close)(nullptr, 0);
    // The frame lets the scene change happen; m must not be used after it.
    frames(1);  // the screen is gone now
    EXPECT_NE(nullptr, screen<N_UI::StartScene>());
}

TEST_F(MaintenanceScreenTest, PageMessagesCloseThePageOnlyFromTrustedSites) {
    Maintenance* m = show();
    ASSERT_NE(nullptr, m);
    N_UI::WebView* view = m->getWebView();
    view->loadURL("https://elsewhere.example/");
    // postMessage returns true for the ignored message as well, so its result does not tell
    // whether the page was closed. The native view and the log do.
    EXPECT_TRUE(view->postMessage("cocos2dx://closeDlg"));
    EXPECT_TRUE(view->hasNativeView());
    EXPECT_TRUE(logged("ignored a page message"));
    view->loadURL(kNotice);
    EXPECT_TRUE(view->postMessage("cocos2dx://closeDlg"));
    EXPECT_FALSE(view->hasNativeView());
}

TEST_F(MaintenanceScreenTest, UnreadableLayoutStillGivesAScreen) {
    // With the search path reduced to the test's own directory the layout is not found, yet
    // scene() must still return a scene whose first child is a Maintenance.
    engine::FileUtils::getInstance()->setSearchPaths({dir.path()});
    engine::Scene* scene = Maintenance::scene();
    ASSERT_NE(nullptr, scene);
    EXPECT_NE(nullptr, dynamic_cast<Maintenance*>(scene->getChildren()->objectAtIndex(0)));
    EXPECT_TRUE(logged("Maintenance.ccbi could not be read"));
}

}  // namespace
