// The terms-of-use consent: the terms window, agree by download state, decline and its reminder.
#include <string>

#include "UI/BaseScene.h"
#include "UI/Start/FirstDlScene.h"
#include "UI/Start/PolicyLayer.h"
#include "UI/WebView.h"
#include "UI/WebWin.h"
#include "services/AppConfig.h"
#include "services/AssetDownLoader.h"
#include "startup_fixture.h"

using N_UI::PolicyLayer;

namespace {

class PolicyLayerTest : public StartupTest {
protected:
    PolicyLayer* open() {
        // The server address has to be set before the terms are opened, as the terms page is
        // addressed relative to it: the base plus "/static/terms".
        AppConfig::instance().setServerBaseUrl("https://api.vosk.example");
        show(PolicyLayer::scene());
        return top<PolicyLayer>();
    }
    // ASSERT_NE returns from this helper alone, so an unknown selector skips the call through a
    // null handler but does not end the calling test.
    static void press(PolicyLayer* p, const char* selector) {
        auto handler = p->onResolveCCBCCControlSelector(p, selector);
        ASSERT_NE(nullptr, handler) << selector;
        (p->*handler)(nullptr, 0);
    }
    template <class T>
    T* afterFade() {
        // Looks before it steps, so a screen that is already on top costs no frame. After 200
        // frames without a T it gives null.
        for (int i = 0; i < 200; ++i) {
            if (T* t = top<T>()) return t;
            frames(1);
        }
        return nullptr;
    }
};

TEST_F(PolicyLayerTest, TheTermsOpenOnceInTheWebWindowFromTheGameServer) {
    PolicyLayer* p = open();
    ASSERT_NE(nullptr, p);
    EXPECT_FALSE(logged("PolicyLayer"));
    press(p, "btnPressed");
    N_UI::WebWin* window = p->getTermsWindow();
    ASSERT_NE(nullptr, window);
    press(p, "btnPressed");  // a second press opens no second window
    EXPECT_EQ(window, p->getTermsWindow());
    // Counting the children catches a second window that was added without being recorded, which
    // the pointer comparison above would miss.
    int windows = 0;
    for (unsigned int i = 0; i < p->getChildren()->count(); ++i)
        windows += dynamic_cast<N_UI::WebWin*>(p->getChildren()->objectAtIndex(i)) != nullptr;
    EXPECT_EQ(1, windows);
    frames(30);
    ASSERT_NE(nullptr, window->getWebView());
    ASSERT_FALSE(window->getWebView()->loadedURLs().empty());
    EXPECT_EQ("https://api.vosk.example/static/terms", window->getWebView()->loadedURLs().back());
    EXPECT_EQ(engine::Point(0.5f, 0), window->getAnchorPoint());
    // Reports the window as closed by hand; the layer then forgets it.
    p->webWinClosed(window);
    EXPECT_EQ(nullptr, p->getTermsWindow());
}

TEST_F(PolicyLayerTest, DecliningRemindsOnceAndTheBackKeyClosesTheReminder) {
    PolicyLayer* p = open();
    ASSERT_NE(nullptr, p);
    press(p, "cancelPressed");
    press(p, "cancelPressed");
    // From here on the name open means this list and hides the fixture's open().
    auto open = dialogs();
    ASSERT_EQ(1u, open.size());
    EXPECT_EQ(" | ゼルモラで\n遊ぶには、利用規約の\n同意が必要です", dialogText(open[0]));
    EXPECT_TRUE(p->isReminderOpen());
    // The back key has two meanings: with the reminder showing it closes it, otherwise it counts
    // as declining and brings the reminder up.
    p->keyBackClicked();
    EXPECT_FALSE(p->isReminderOpen());
    p->keyBackClicked();  // now it declines again
    EXPECT_TRUE(p->isReminderOpen());
    EXPECT_EQ(p, top<PolicyLayer>());
}

TEST_F(PolicyLayerTest, AgreeingGoesToTheTutorialOnlyOnceEveryPackageIsBound) {
    // Still checking: the first-start download follows and shows the rest of the chain.
    setState(kDownloadChecking);
    PolicyLayer* p = open();
    press(p, "okPressed");
    press(p, "okPressed");  // a second press during the fade does nothing
    EXPECT_TRUE(p->isAgreed());
    EXPECT_NE(nullptr, afterFade<N_UI::FirstDlScene>());
    // Gives the first transition time to finish before the second half sets a new state and shows
    // a fresh consent screen.
    frames(120);

    // Set before the screen opens and agrees, since the download state decides where agreeing
    // leads.
    setState(kDownloadComplete);
    p = open();
    press(p, "okPressed");
    N_UI::BaseScene* host = afterFade<N_UI::BaseScene>();
    ASSERT_NE(nullptr, host);
    EXPECT_EQ(1, N_UI::BaseScene::sInitLayer);
    EXPECT_FALSE(N_UI::BaseScene::sIsShowH);
    EXPECT_FALSE(N_UI::BaseScene::sIsShowF);
}

}  // namespace
