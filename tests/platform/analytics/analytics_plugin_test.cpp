/*
 * Checks that a plugin created by name records the calls made on it in order, and that an unknown
 * name or a failed load gives no plugin. The recorded calls and requested names are read through
 * static methods, so the fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analytics/AnalyticsPlugins.h"
#include "analytics/AnalyticsRecorder.h"
#include "engine/base/AutoreleasePool.h"

using namespace analytics;

namespace {

class AnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override { AnalyticsPlugins::reset(); }
    void TearDown() override {
        AnalyticsPlugins::reset();
        engine::AutoreleasePool::current()->drain();
    }
};

TEST_F(AnalyticsTest, TheKnownPluginRecordsEveryCallInOrder) {
    AnalyticsProtocol* plugin = AnalyticsPlugins::create("AnalyticsFlurry");
    ASSERT_NE(nullptr, plugin);
    EXPECT_STREQ("AnalyticsFlurry", plugin->getPluginName());
    plugin->setDebugMode(false);
    plugin->setCaptureUncaughtException(true);
    plugin->setSessionContinueMillis(10000);
    plugin->startSession("ABCDEFGHIJ0123456789");
    // The log shows message before type although type is given first, because parameters are
    // written in key order.
    LogEventParamMap params = {{"type", "GameApp"}, {"message", "start"}};
    plugin->logEvent("GameApp", &params);
    LogEventParamMap onlyType = {{"type", "StartScene"}};
    plugin->logEvent("StartScene", &onlyType);
    // A null name is logged as (null), while null parameters leave out the braces altogether.
    plugin->logEvent(nullptr, nullptr);
    plugin->logError("E1", nullptr);
    EXPECT_EQ((std::vector<std::string>{"setDebugMode 0", "setCaptureUncaughtException 1",
                                        "setSessionContinueMillis 10000", "startSession ABCDEFGHIJ0123456789",
                                        "logEvent GameApp {message=start, type=GameApp}",
                                        "logEvent StartScene {type=StartScene}", "logEvent (null)",
                                        "logError E1 (null)"}),
              AnalyticsRecorder::calls());
    EXPECT_TRUE(static_cast<AnalyticsRecorder*>(plugin)->isSessionStarted());
}

TEST_F(AnalyticsTest, UnknownNamesAndFailedLoadsGiveNoPlugin) {
    EXPECT_EQ(nullptr, AnalyticsPlugins::create("AnalyticsOther"));
    EXPECT_EQ(nullptr, AnalyticsPlugins::create(""));
    // From here on even the known name fails. Requests are still listed, the empty name included,
    // whether or not a plugin came back.
    AnalyticsPlugins::setLoadingFails(true);
    EXPECT_EQ(nullptr, AnalyticsPlugins::create("AnalyticsFlurry"));
    EXPECT_EQ((std::vector<std::string>{"AnalyticsOther", "", "AnalyticsFlurry"}), AnalyticsPlugins::requests());
    EXPECT_TRUE(AnalyticsRecorder::calls().empty());
}

}  // namespace
