/*
 * Tests how the analytics manager starts a session through a plug-in, passes events and errors on,
 * and stays quiet when there is no usable plug-in. The calls that reach the service are recorded
 * as lines of text, and the tests compare these lines in order. The manager, the plug-in manager
 * and the recorder are shared by the whole process, so the fixture resets them on both sides of
 * each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analytics/AnalyticsPlugins.h"
#include "analytics/AnalyticsRecorder.h"
#include "app/AnalyticsManager.h"
#include "app/GameApp.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/device/PluginManager.h"
#include "services/AppConfig.h"

namespace {

using Calls = std::vector<std::string>;

class AnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        AnalyticsManager::destroyInstance();
        engine::PluginManager::end();
        analytics::AnalyticsPlugins::reset();
        // Set before the manager is first used, because the key is sent with the session start.
        // TearDown reloads the configuration to undo it.
        AppConfig::instance().setAnalyticsAppKey("APPKEY0123456789ABCD");
    }
    void TearDown() override {
        AnalyticsManager::destroyInstance();
        engine::PluginManager::end();
        analytics::AnalyticsPlugins::reset();
        AppConfig::instance().reload();
        engine::AutoreleasePool::current()->drain();
    }
    static void registerPlugin() { GameApp::loadPlugins(); }
    static const Calls& calls() { return analytics::AnalyticsRecorder::calls(); }
};

TEST_F(AnalyticsTest, FirstUseStartsTheSessionThenSendsEventsAndErrors) {
    registerPlugin();
    ASSERT_NE(nullptr, AnalyticsManager::getInstance()->plugin());
    // The settings must come before the session starts, so the order is compared as well as the
    // content.
    EXPECT_EQ((Calls{"setDebugMode 0", "setCaptureUncaughtException 1", "setSessionContinueMillis 10000",
                     "startSession APPKEY0123456789ABCD"}),
              calls());
    EXPECT_EQ((std::vector<std::string>{"load AnalyticsFlurry"}), engine::PluginManager::getInstance()->callLog());

    // Drops the start-up lines so that the next comparison sees only the events and the error.
    analytics::AnalyticsRecorder::clearCalls();
    AnalyticsManager* am = AnalyticsManager::getInstance();
    am->logEvent("Vosk", "StartScene", "start");
    am->logEvent("Vosk", "MyPage", nullptr);
    am->logEvent("Vosk", nullptr, "completed");
    am->logError("E1", "boom");
    // The category never reaches the service; a null text leaves its parameter out.
    EXPECT_EQ((Calls{"logEvent StartScene {message=start, type=StartScene}", "logEvent MyPage {type=MyPage}",
                     "logEvent (null) {message=completed}", "logError E1 boom"}),
              calls());
}

TEST_F(AnalyticsTest, EachNewInstanceStartsANewSession) {
    registerPlugin();
    AnalyticsManager::getInstance();
    AnalyticsManager::destroyInstance();
    // Destroying the manager also unloads its plug-in, so the next use has to load it and start
    // again.
    EXPECT_FALSE(engine::PluginManager::getInstance()->isLoaded("AnalyticsFlurry"));
    AnalyticsManager::getInstance()->logEvent("Vosk", "GameApp", "start");
    size_t sessions = 0;
    // Searching backwards from position 0 can match only at the start of the line, so this adds 1
    // for each line beginning with that word.
    for (const auto& c : calls()) sessions += c.rfind("startSession", 0) == 0;
    EXPECT_EQ(2u, sessions);
    EXPECT_EQ("logEvent GameApp {message=start, type=GameApp}", calls().back());
}

TEST_F(AnalyticsTest, WithoutAPluginEveryCallDoesNothing) {
    struct Case {
        const char* what;
        void (*prepare)();
    };
    const Case cases[] = {
        {"nothing registered", [] {}},
        {"loading fails", [] {
             GameApp::loadPlugins();
             AnalyticsManager::destroyInstance();
             analytics::AnalyticsPlugins::reset();
             // Set after the reset and with the plug-in registered, so that loading is the step
             // that fails.
             analytics::AnalyticsPlugins::setLoadingFails(true);
         }},
        {"not an analytics plug-in", [] {
             // The name is the expected one but the object is a plain engine object, so the
             // manager must notice the wrong type and end up with no plug-in.
             engine::PluginManager::getInstance()->registerPlugin("AnalyticsFlurry", [](const std::string&) {
                 auto* o = new engine::Object();
                 o->autorelease();
                 return o;
             });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.prepare();
        AnalyticsManager* am = AnalyticsManager::getInstance();
        am->logEvent("Vosk", "GameApp", "start");
        am->logError("E1", "boom");
        EXPECT_EQ(nullptr, am->plugin());
        EXPECT_TRUE(calls().empty());
        EXPECT_TRUE(am->events().empty());
        // Runs the fixture by hand between rows, so that one row's registration does not reach the
        // next.
        TearDown();
        SetUp();
    }
}

}  // namespace
