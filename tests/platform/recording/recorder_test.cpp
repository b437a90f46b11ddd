/*
 * Runs scripts of calls against the static Recorder and RecordingCore classes, then checks the
 * state they report and the exact lines left in RecordingLog. Both classes write to the one log,
 * so the order of calls in a test must match the order of its expected lines. That state is static
 * and outlives a test, so the fixture resets both classes before and after each one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "recording/Recorder.h"
#include "recording/RecordingCore.h"
#include "recording/RecordingLog.h"

using namespace recording;

namespace {

class RecorderTest : public ::testing::Test {
protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
    static void reset() {
        Recorder::reset();
        RecordingCore::reset();
    }
};

TEST_F(RecorderTest, UnsupportedByDefaultSoStartingDoesNothing) {
    EXPECT_FALSE(Recorder::isSupported());
    Recorder::startCapturing();
    EXPECT_FALSE(Recorder::isCapturing());
    // The refused start is logged all the same: a line shows that a call was made, not that it had
    // an effect. The support query writes a line too.
    EXPECT_EQ((std::vector<std::string>{"isSupported", "startCapturing"}), RecordingLog::lines());
}

TEST_F(RecorderTest, SetUpValuesAndTheCaptureStates) {
    Recorder::setSupported(true);
    Recorder::setMicEnable(true);
    Recorder::setCapturePerFrame(3);
    Recorder::setMicVolume(1.4f);  // a float, widened
    Recorder::setGameSoundVolume(0.5);
    Recorder::setStickyRecording(true);
    Recorder::startCapturing();
    EXPECT_TRUE(Recorder::isCapturing());
    Recorder::pauseCapturing();
    EXPECT_TRUE(Recorder::isPaused());
    Recorder::resumeCapturing();
    EXPECT_FALSE(Recorder::isPaused());
    Recorder::stopCapturing();
    EXPECT_FALSE(Recorder::isCapturing());
    Recorder::pauseCapturing();  // nothing to pause
    EXPECT_FALSE(Recorder::isPaused());
    EXPECT_EQ(3, Recorder::getCapturePerFrame());
    // Widened, 1.4f is about 1.39999997615814, so a comparison with the double 1.4 would fail. The
    // log line below shows that value to 15 significant digits.
    EXPECT_DOUBLE_EQ(static_cast<double>(1.4f), Recorder::getMicVolume());
    // setSupported and the state reads write no line, and the pause after the stop is logged
    // although it changed nothing.
    const std::vector<std::string> expected = {
        "setMicEnable 1", "setCapturePerFrame 3", "setMicVolume 1.39999997615814", "setGameSoundVolume 0.5",
        "setStickyRecording 1", "startCapturing", "pauseCapturing", "resumeCapturing", "stopCapturing",
        "pauseCapturing"};
    EXPECT_EQ(expected, RecordingLog::lines());
}

TEST_F(RecorderTest, ScreensAndTheCoreArePassedThrough) {
    Recorder::presentVideoPost("ゼルモの動画を投稿します！", "ステージ攻略しましたー", 0, "");
    Recorder::presentVideoPlay();
    Recorder::presentVideoPlay("u", nullptr, true, "m");
    Recorder::setUploadQueueCount(2);
    EXPECT_EQ(2, Recorder::uploadQueueCount());
    Recorder::initOpenSLAudio(22050);
    RecordingCore::setSignedIn(true);
    EXPECT_TRUE(RecordingCore::isSignedIn());
    RecordingCore::prepareExternalId("a", "b", "c");
    RecordingCore::enableStrictExid();
    EXPECT_TRUE(RecordingCore::isStrictExid());
    EXPECT_EQ(22050, Recorder::getOpenSLSampleRate());
    // Arguments are joined with |, a null string shows as (null), true as 1, and an empty last
    // argument leaves a trailing |.
    const std::vector<std::string> expected = {
        "presentVideoPost ゼルモの動画を投稿します！|ステージ攻略しましたー|0|", "presentVideoPlay",
        "presentVideoPlay u|(null)|1|m", "uploadQueueCount", "initOpenSLAudio 22050", "isSignedIn",
        "prepareExternalId a|b|c", "enableStrictExid"};
    EXPECT_EQ(expected, RecordingLog::lines());
}

}  // namespace
