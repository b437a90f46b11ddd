// The application's launch, its resolution and search paths, background and foreground, the GL
// context's return, the deep link and the teardown, read from the layers' own records.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UI/LoadAnim.h"
#include "UI/QZTextureAtlasMgr.h"
#include "app/AnalyticsManager.h"
#include "app/AppEntryPoints.h"
#include "app/AppFileUtils.h"
#include "app/AppFixture.h"
#include "app/GameApp.h"
#include "app/Resolution.h"
#include "archive/Binder.h"
#include "audio/Audio.h"
#include "engine/base/NotificationCenter.h"
#include "engine/device/GLView.h"
#include "engine/device/UserDefault.h"
#include "engine/draw/GLState.h"
#include "engine/draw/ShaderCache.h"
#include "engine/draw/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/device/PluginManager.h"
#include "java/JavaVM.h"
#include "java/JniHelper.h"
#include "model/Player.h"
#include "services/AppConfig.h"
#include "server/PackageBuilder.h"
#include "services/AssetDownLoader.h"
#include "support/TestSupport.h"

using apptest::AppTest;

namespace {

// Searches the whole record of events, so once a message has been logged the answer stays true.
// Events with another name, or without a "message" parameter, are passed over. The launch marks
// look for "start" and the teardown test for "end".
bool analyticsLogged(const char* message) {
    for (const auto& e : AnalyticsManager::getInstance()->events()) {
        auto m = e.params.find("message");
        if (e.name == "GameApp" && m != e.params.end() && m->second == message) return true;
    }
    return false;
}

// Nothing is launched in SetUp: a test calls nativeInit() when it is ready, so it can first
// install a step hook or take Java methods away. The deep link test never launches at all.
class LaunchTest : public AppTest {
protected:
    void SetUp() override {
        // The base comes first because usePackagedAssets() reads vosk_public out of the writable
        // directory, which has to be there by then.
        AppTest::SetUp();
        usePackagedAssets();
    }

    // A packaged archive of this test's own: the splash layout and the server's public key.
    void usePackagedAssets() {
        const std::string assets = writable() + "assets/";
        engine::FileUtils::createDirectory(assets);
        // An ASSERT in a helper leaves only the helper. If the archive cannot be written, the
        // asset directory below stays unset and the test itself still runs on.
        ASSERT_TRUE(standin::PackageBuilder::write(
            assets + "apps.cpk",
            {{"ccbi/Splash.ccbi", "splash"}, {"vosk_public", testsupport::readFile(writable() + "vosk_public")}}, ""));
        // The launch learns where its assets are from the Java side, so this answer has to be in
        // place before nativeInit().
        java::JavaVM::shared()->answers().assetDirectory = assets;
    }

    void TearDown() override {
        // The recorder is a member of the fixture, so the notification centre must let go of it
        // before the fixture dies. Tests that never registered it pass through here as well.
        engine::NotificationCenter::getInstance()->removeAllObservers(&recorder);
        AppTest::TearDown();
    }

    // Each launch step turns one of these on, in launch order.
    static std::vector<std::pair<const char*, std::function<bool()>>> launchMarks() {
        // The marks keep these two pointers, so a list taken before the singletons are dropped
        // must not be evaluated afterwards. marks() avoids this by building a new list on each
        // call.
        engine::Director* d = engine::Director::getInstance();
        java::JavaVM* vm = java::JavaVM::shared();
        // The cast gives null while the shared file utilities are not the app's own, hence the
        // null tests in the marks. AppFileUtils::getInstance() is no substitute: asking it starts
        // the layer, which would turn the "file layer" mark on by itself.
        auto files = [] { return dynamic_cast<AppFileUtils*>(engine::FileUtils::getInstance()); };
        return {
            {"device texts", [vm] { return !vm->callsTo("getUserAgent").empty(); }},
            {"analytics", [] { return analyticsLogged("start"); }},
            {"director", [d] { return d->isOpenGLViewSet() && d->getAnimationInterval() == 1.0 / 60; }},
            {"resolution", [d] { return d->getOpenGLView()->getResolutionPolicy() == engine::kResolutionShowAll; }},
            {"status bar", [vm] { return vm->callsTo("setStatusBarHidden").size() == 1; }},
            {"file layer", [files] { return files() && files()->isInitialized(); }},
            {"bind", [files] { return files() && !files()->binder()->log().empty(); }},
            {"search paths", [] { return engine::FileUtils::getInstance()->getSearchPaths().size() == 16; }},
            {"atlas manager", [] { return QZTextureAtlasMgr::get() != nullptr; }},
            {"loading animation", [] { return N_UI::LoadAnim::sThis != nullptr; }},
            {"splash", [d] { return d->getNextScene() != nullptr || d->getRunningScene() != nullptr; }},
            {"login", [] { return AssetDownLoader::getInstance()->getView() == GameApp::peekInstance(); }},
        };
    }

    // One character for each of the twelve steps, in launch order: after the first three steps
    // have taken effect the result is "111000000000".
    static std::string marks() {
        std::string s;
        for (auto& m : launchMarks()) s += m.second() ? '1' : '0';
        return s;
    }

    // A fresh process for another frame size.
    void relaunch(int width, int height) {
        // A second nativeInit() in the same process only restores the GL state, so another frame
        // size needs the singletons dropped before the launch is run again.
        settle();
        dropSingletons();
        resetStage();
        // The launch ends by starting the login, so the server's address has to be known before
        // nativeInit().
        AppConfig::instance().setServerBaseUrl(m_server->baseUrl());
        // The key file comes before usePackagedAssets(), which copies it into the archive, and the
        // archive comes before nativeInit(), which binds it.
        ASSERT_TRUE(m_server->writeKeyFile(writable()));
        usePackagedAssets();
        nativeInit(width, height);
    }

    struct Recorder : engine::Object {
        // Ignores its argument and writes down the director's and the sound's state at the moment
        // of the call. That shows on which side of a state change a notification was sent.
        void note(engine::Object*) {
            engine::Director* d = engine::Director::getInstance();
            log.push_back(std::string(d->isPaused() ? "paused" : "running") + (d->isAnimating() ? " animating" : " still") +
                          (audio::isSoundOutputRunning() ? " sound" : " silent"));
        }
        std::vector<std::string> log;
    } recorder;
};

TEST_F(LaunchTest, TheLaunchRunsItsStepsInOrder) {
    engine::Director::getInstance()->setFrameSize(100, 100);  // the renderer sets the real frame
    std::vector<std::string> steps, seen;
    // Taken before the launch and used for the names and the number of steps only; the marks
    // themselves are evaluated afresh through marks().
    const auto all = launchMarks();
    GameApp::setStepHook([&](const char* step) {
        steps.push_back(step);
        // Every earlier step has had its effect, this one and the later ones not yet.
        std::string expected(all.size(), '0');
        // Sets a '1' for each step ahead of the reported one and stops at its own place. For
        // "director", third in the list, that gives "110000000000". The names are compared as
        // text, not as pointers. A name that is not in the list would run to the end and expect
        // all ones.
        for (size_t i = 0; i < all.size() && all[i].first != std::string(step); ++i) expected[i] = '1';
        seen.push_back(std::string(step) + " " + marks());
        EXPECT_EQ(std::string(step) + " " + expected, seen.back());
    });
    nativeInit(720, 1280);
    // The hook holds references to this test's locals, so it is removed before they go out of
    // scope.
    GameApp::setStepHook(nullptr);

    std::vector<std::string> names;
    for (auto& m : all) names.push_back(m.first);
    // The hook checks only the steps that are reported. This comparison also catches one that is
    // left out, repeated or renamed.
    EXPECT_EQ(names, steps);
    // The hook runs ahead of each step's effect, so the effect of the last step, the login, can be
    // seen only after the launch has returned.
    EXPECT_EQ(std::string(all.size(), '1'), marks());

    // The Java side saw the four device reads in order, then the status bar, then the context.
    std::vector<std::string> java = java::JavaVM::shared()->describeCalls();
    // Cuts off whatever the launch asked for later. With fewer than six calls the list is padded
    // with empty strings, so the comparison below fails without reading past the end.
    java.resize(6);
    EXPECT_EQ((std::vector<std::string>{"getUUID()", "getVersion()", "getDeviceInfo()", "getUserAgent()",
                                        "setStatusBarHidden(false)", "getContext()"}),
              java);
    EXPECT_FALSE(engine::Director::getInstance()->isDisplayStats());
    EXPECT_EQ(GameApp::peekInstance(), engine::Application::sharedApplication());
    // No download has been written to tmpdir in this test, so the packaged archive is the only one
    // to bind.
    EXPECT_EQ((std::vector<std::string>{"apps.cpk"}), GameApp::boundArchives());
    // The splash's layout is found in the packaged archive through the search paths.
    EXPECT_EQ("/ccbi/Splash.ccbi", engine::FileUtils::getInstance()->fullPathForFilename("Splash.ccbi"));
    // The login chain is under way with the packaged key.
    EXPECT_TRUE(pumpUntil([&] { return m_server->requestCount() > 0; }));
    // Only the first request is fixed here; how many more have followed by now depends on timing.
    EXPECT_EQ("/session/login", m_server->requests().at(0).func);
}

TEST_F(LaunchTest, MissingJavaMethodsLeaveTheirAnswersOutAndTheLaunchGoesOn) {
    // All six methods that the launch test above sees called first are taken away. A call to a
    // missing method leaves no record, which is why the list of calls is expected to be empty.
    for (const char* m : {"getUUID", "getVersion", "getDeviceInfo", "getUserAgent", "setStatusBarHidden", "getContext"})
        java::JavaVM::shared()->setMissing(m);
    nativeInit(720, 1280);
    EXPECT_TRUE(java::JavaVM::shared()->calls().empty());
    // Without the context there are no packaged assets: nothing to bind, no splash layout found.
    EXPECT_TRUE(GameApp::boundArchives().empty());
    EXPECT_FALSE(engine::FileUtils::getInstance()->isFileExist("Splash.ccbi"));
    engine::Director* d = engine::Director::getInstance();
    // The splash may still be waiting as the next scene or may already be running, depending on
    // whether a frame has passed, so either one counts.
    EXPECT_TRUE(d->getNextScene() != nullptr || d->getRunningScene() != nullptr);
    EXPECT_EQ(AssetDownLoader::getInstance()->getView(), GameApp::peekInstance());
}

TEST_F(LaunchTest, ResolutionAndSearchPathsFollowTheFrame) {
    // The design height follows the frame's shape: 720/1280 = 0.5625 and 480/800 = 0.6 lie below
    // 0.66 and get 568, while 320/480 = 0.667 gets 480. Scale and resource set do not follow the
    // shape: 330x500 gets height 480 but scale 2 and ccbResHD. The status bar call is a separate
    // matter again, since 480x800 is tall and makes none.
    const struct {
        int w, h;
        float designHeight;
        bool tall;
        float scale;
        const char* set;
        bool statusBar;
    } frames[] = {
        {720, 1280, 568, true, 2.f, "ccbResHD", true},
        {320, 480, 480, false, 1.f, "ccbRes", false},
        {480, 800, 568, true, 2.f, "ccbResHD", false},
        // 330 / 500 is 0.66 in single precision: not below it.
        {330, 500, 480, false, 2.f, "ccbResHD", false},
    };
    for (const auto& f : frames) {
        SCOPED_TRACE(std::to_string(f.w) + "x" + std::to_string(f.h));
        relaunch(f.w, f.h);
        engine::Director* d = engine::Director::getInstance();
        EXPECT_EQ(engine::Size(320, f.designHeight), d->getOpenGLView()->getDesignResolutionSize());
        EXPECT_EQ(f.tall, Resolution::IsIPhone5Aspect());
        EXPECT_EQ(f.scale, d->getContentScaleFactor());
        const std::string r = f.set;
        // Sixteen entries, the number the "search paths" launch mark waits for. Only the first and
        // the third change with the resource set. The last is the empty string, which counts as an
        // entry too.
        EXPECT_EQ((std::vector<std::string>{r + "/", "ccbi/", r + "/font/", "sound/", "battle/ui/", "battle/etc/",
                                            "battle/font/", "battle/ccb/ccbResources/", "battle/ccb/ccbi/",
                                            "battle/lh/sh/", "battle/lh/", "etc/particle/", "etc/shapes/", "etc/",
                                            "fonts/", ""}),
                  engine::FileUtils::getInstance()->getSearchPaths());
        // Counts the calls of one launch only. This relies on relaunch() starting with an empty
        // Java call record, or the call made for 720x1280 would still be counted for the frames
        // after it.
        EXPECT_EQ(f.statusBar ? 1u : 0u, java::JavaVM::shared()->callsTo("setStatusBarHidden").size());
    }
}

TEST_F(LaunchTest, BackgroundIsAnnouncedBeforePausingAndForegroundAfterResuming) {
    nativeInit(720, 1280);
    auto* center = engine::NotificationCenter::getInstance();
    for (const char* name : {GameApp::kBackgroundNotification, GameApp::kForegroundNotification})
        center->addObserver(&recorder, callfuncO_selector(Recorder::note), name, nullptr);
    // The names are compared as literal text, so changing a constant's value fails here even
    // though the observers above would still work.
    EXPECT_STREQ("OnVoskEventComeToBackground", GameApp::kBackgroundNotification);
    EXPECT_STREQ("OnVoskEventComeToForeground", GameApp::kForegroundNotification);

    engine::Application* app = engine::Application::sharedApplication();
    app->applicationDidEnterBackground();
    EXPECT_TRUE(engine::Director::getInstance()->isPaused());
    EXPECT_FALSE(engine::Director::getInstance()->isAnimating());
    EXPECT_FALSE(audio::isSoundOutputRunning());
    app->applicationWillEnterForeground();
    // Both entries read the same because both announcements are made while the app is fully
    // running. A background notice sent after the pause would read "paused still silent", and so
    // would a foreground notice sent before the resume.
    EXPECT_EQ((std::vector<std::string>{"running animating sound", "running animating sound"}), recorder.log);
    EXPECT_FALSE(engine::Director::getInstance()->isPaused());
}

TEST_F(LaunchTest, ASecondRendererStartRestoresTheGLStateAndLaunchesNothing) {
    // The library's load hands the Java VM on.
    EXPECT_EQ(0x00010004, JNI_OnLoad(java::JavaVM::shared(), nullptr));
    EXPECT_EQ(java::JavaVM::shared(), java::JniHelper::getJavaVM());
    EXPECT_EQ(static_cast<void*>(java::JavaVM::shared()), engine::PluginManager::getJavaVM());
    nativeInit(720, 1280);
    GameApp* app = GameApp::peekInstance();
    // Clears what the first launch counted, so the counts of 1 below belong to the second start.
    // The shader and texture caches are not reset here, so their counters are remembered and
    // compared as one more than before.
    engine::GLState::resetCounts();
    unsigned int shaders = engine::ShaderCache::getInstance()->reloadCount();
    unsigned int textures = engine::TextureCache::getInstance()->reloadCount();
    engine::NotificationCenter::getInstance()->addObserver(&recorder, callfuncO_selector(Recorder::note),
                                                           GameApp::kContextRestoredNotification, nullptr);
    // An unchanged number of Java calls shows that the second start repeats neither the device
    // reads nor the status bar call.
    size_t javaCalls = java::JavaVM::shared()->calls().size();

    nativeInit(720, 1280);
    EXPECT_EQ(app, GameApp::peekInstance());
    EXPECT_EQ(1u, recorder.log.size());
    EXPECT_EQ(1u, engine::GLState::stateCacheInvalidations());
    EXPECT_EQ(shaders + 1, engine::ShaderCache::getInstance()->reloadCount());
    EXPECT_EQ(1u, engine::GLState::drawPrimitiveInits());
    EXPECT_EQ(textures + 1, engine::TextureCache::getInstance()->reloadCount());
    EXPECT_EQ(1u, engine::Director::getInstance()->glDefaultsSetCount());
    EXPECT_EQ(javaCalls, java::JavaVM::shared()->calls().size());
}

TEST_F(LaunchTest, TeardownReleasesTheServicesInOrder) {
    nativeInit(720, 1280);
    settle();
    // Makes sure there is a player to lose. Without one, its check could already be true before
    // the "player" step is reached.
    Player::setup();
    const std::vector<std::pair<const char*, std::function<bool()>>> gone = {
        // Read the shared object as it stands: AppFileUtils::getInstance() would start it again.
        {"file layer", [] { return !dynamic_cast<AppFileUtils*>(engine::FileUtils::getInstance())->isInitialized(); }},
        {"loading animation", [] { return N_UI::LoadAnim::sThis == nullptr; }},
        {"atlas manager", [] { return QZTextureAtlasMgr::get() == nullptr; }},
        {"player", [] { return Player::get() == nullptr; }},
        {"analytics end", [] { return analyticsLogged("end"); }},
    };
    std::vector<std::string> steps;
    // Steps are reported before they act, as in the launch. At the third one, "atlas manager",
    // steps.size() is 3, so the file layer and the loading animation must be gone and the other
    // three must still stand.
    GameApp::setStepHook([&](const char* step) {
        steps.push_back(step);
        // The last two steps, "plug-ins" and "services", have no check of their own in the list;
        // only their names and places are compared further down.
        if (steps.size() > gone.size()) return;
        for (size_t i = 0; i < gone.size(); ++i)
            EXPECT_EQ(i + 1 < steps.size(), gone[i].second()) << "at " << step << ": " << gone[i].first;
    });
    GameApp::destroyInstance();
    GameApp::setStepHook(nullptr);
    EXPECT_EQ((std::vector<std::string>{"file layer", "loading animation", "atlas manager", "player", "analytics end",
                                        "plug-ins", "services"}),
              steps);
    EXPECT_EQ(nullptr, engine::Application::sharedApplication());
    // Destroying the application leaves the director alone: it is never asked to end.
    EXPECT_EQ(0u, engine::Director::getInstance()->endCount());
}

TEST_F(LaunchTest, TheDeepLinkStoresOnlyAPlainIdAndSerial) {
    const std::string serial64(64, 'S');
    const struct {
        const char* link;
        const char* id;  // null: nothing stored
        const char* serial;
    } cases[] = {
        {"vosk.oxal://?cid=42&serial=AB7", "42", "AB7"},
        {"https://x.example/open?to=vosk.oxal://?cid=7&serial=a-b_C9", "7", "a-b_C9"},
        {"vosk.oxal://?serial=AB7&cid=42", nullptr, nullptr},
        // Keys reversed: the serial would be "AB7&cid=42".
        {"vosk.oxal://?a=1&serial=AB7&cid=42", nullptr, nullptr},
        {"vosk://?cid=42&serial=AB7", nullptr, nullptr},
        {"vosk.oxal://?cid=&serial=AB7", nullptr, nullptr},
        {"vosk.oxal://?cid=42&serial=", nullptr, nullptr},
        {"vosk.oxal://?cid=12345678901234567890&serial=X", "12345678901234567890", "X"},
        {"vosk.oxal://?cid=123456789012345678901&serial=X", nullptr, nullptr},
        {"vosk.oxal://?cid=-4&serial=X", nullptr, nullptr},
        {"vosk.oxal://?cid=4&serial=%41", nullptr, nullptr},
        {"vosk.oxal://?cid=4&serial=A'; DROP TABLE x;--", nullptr, nullptr},
        {"vosk.oxal://?cid=4&serial=ＡＢ", nullptr, nullptr},
        {"vosk.oxal://?cid=4&serial=A B", nullptr, nullptr},
        {"vosk.oxal://?cid=4&serial=A\nB", nullptr, nullptr},
    };
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    for (const auto& c : cases) {
        // Both keys are set again for every case, so a refused link shows as "before" in both. A
        // link stored by half would fail one of the two comparisons.
        settings->setStringForKey("oxal_cid", "before");
        settings->setStringForKey("oxal_serial", "before");
        Java_com_orvo_zelmora_Vosk_applicationDidAnnotation(nullptr, nullptr, c.link);
        EXPECT_EQ(c.id ? c.id : "before", settings->getStringForKey("oxal_cid")) << c.link;
        EXPECT_EQ(c.serial ? c.serial : "before", settings->getStringForKey("oxal_serial")) << c.link;
    }
    // The longest serial that is accepted has 64 characters.
    GameApp::applicationDidAnnotation(("x.oxal://?cid=1&serial=" + serial64).c_str());
    EXPECT_EQ(serial64, settings->getStringForKey("oxal_serial"));
    // One character more refuses the whole link: the id stays "1" from the call before and does
    // not become "2".
    GameApp::applicationDidAnnotation(("x.oxal://?cid=2&serial=" + serial64 + "S").c_str());
    EXPECT_EQ("1", settings->getStringForKey("oxal_cid"));
    // A null link is accepted without effect; the id read below is still "1".
    GameApp::applicationDidAnnotation(nullptr);
    // Stored at once: a fresh settings object reads them from the file.
    engine::UserDefault::purgeSharedUserDefault();
    EXPECT_EQ("1", engine::UserDefault::getInstance()->getStringForKey("oxal_cid"));
    // No application object is needed.
    EXPECT_EQ(nullptr, GameApp::peekInstance());
}

}  // namespace
