// The recording facade: what a supported device is set up with, that an unsupported one (the
// default) gets nothing, and the texts and values handed to the recorder's screens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/LobiInterface.h"
#include "audio/Audio.h"
#include "audio/AudioLog.h"
#include "recording/Recorder.h"
#include "recording/RecordingCore.h"
#include "recording/RecordingLog.h"

using recording::Recorder;
using recording::RecordingCore;
using recording::RecordingLog;

namespace {

// Drives LobiInterface and checks what arrives below it: the ordered lines of RecordingLog, the
// audio calls in AudioLog, and the state kept by Recorder and RecordingCore. All of these are
// static, so the fixture clears them before and after each test. Support is off after a reset, and
// a test that wants a recording has to switch it on before recStart.
class RecordingFacade : public ::testing::Test {
protected:
    void SetUp() override { clear(); }
    void TearDown() override {
        // Stops a bridge that a test left running, and does so before clear() so that traces of
        // the stop do not stay in the logs.
        audio::stopRecorderBridge();
        clear();
    }
    static void clear() {
        Recorder::reset();
        RecordingCore::reset();
        RecordingLog::clear();
        audio::AudioLog::clearLogs();
    }
    static std::vector<std::string> log() { return RecordingLog::lines(); }
};

TEST_F(RecordingFacade, StartOnASupportedDeviceSetsUpTheRecordingInOrder) {
    Recorder::setSupported(true);
    LobiInterface::recStart(false, true);  // the flags change nothing
    // Compared as a whole, so the order counts too: microphone, volumes and sticky mode are set
    // before startCapturing. The odd microphone volume is the float 1.4f widened to double and
    // written with 15 digits.
    const std::vector<std::string> expected = {
        "isSupported",          "setMicEnable 1",       "setCapturePerFrame 3", "setMicVolume 1.39999997615814",
        "setGameSoundVolume 0.5", "setStickyRecording 1", "startCapturing",
    };
    EXPECT_EQ(expected, log());
    EXPECT_EQ(44100, audio::AudioLog::recorderBridgeSampleRate());
    EXPECT_TRUE(audio::AudioLog::recorderBridgeRecording());
    // Compared with the widened float, because the double 1.4 is a different number and would not
    // match.
    EXPECT_EQ(static_cast<double>(1.4f), Recorder::getMicVolume());
    EXPECT_TRUE(LobiInterface::isRecording());

    LobiInterface::recPause();
    EXPECT_TRUE(Recorder::isPaused());
    LobiInterface::recResume();
    EXPECT_FALSE(Recorder::isPaused());

    // Only the recording log is cleared; the audio log keeps the setup and start entries needed
    // for the sequence checked at the end.
    RecordingLog::clear();
    LobiInterface::recStop();
    EXPECT_EQ(std::vector<std::string>{"stopCapturing"}, log());
    EXPECT_FALSE(LobiInterface::isRecording());
    EXPECT_FALSE(audio::AudioLog::recorderBridgeRecording());
    const auto& calls = audio::AudioLog::calls();
    // Guards the range below, since end() - 3 on a shorter list would be undefined.
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ((std::vector<std::string>{"setupRecorderBridge", "startRecorderBridge", "stopRecorderBridge"}),
              std::vector<std::string>(calls.end() - 3, calls.end()));
}

TEST_F(RecordingFacade, RecordingIsSwitchedOffByDefault) {
    EXPECT_FALSE(LobiInterface::isSupported());
    for (bool a : {false, true})
        for (bool b : {false, true}) LobiInterface::recStart(a, b);
    // One line from the direct isSupported call and one from each of the four recStart calls,
    // which ask and then go no further whatever the flags.
    EXPECT_EQ(std::vector<std::string>(5, "isSupported"), log());
    EXPECT_FALSE(LobiInterface::isRecording());
    EXPECT_FALSE(audio::AudioLog::recorderBridgeRecording());
    EXPECT_TRUE(audio::AudioLog::calls().empty());
}

TEST_F(RecordingFacade, ScreensAndPassThroughsReachTheSdkWithTheirValues) {
    Recorder::setUploadQueueCount(2);
    RecordingCore::setSignedIn(true);
    char exid[] = "u123", token[] = "tok", name[] = "ゼルモ";
    LobiInterface::presentShare();
    LobiInterface::presentLobiPlay();
    LobiInterface::presentLobiPlay("u9", "battle", true, "meta");
    EXPECT_TRUE(LobiInterface::isSignedIn());
    LobiInterface::prepareExternalId(exid, token, name);
    LobiInterface::enableStrictExid();
    LobiInterface::initOpenSLAudio();
    LobiInterface::removeUnretainedVideo();
    EXPECT_EQ(2, LobiInterface::uploadQueueCount());
    // These five calls, up to wipePostion, add nothing to the log: the expected list ends with
    // uploadQueueCount.
    LobiInterface::presentProfile();
    LobiInterface::presentChat();
    LobiInterface::presentRanking();
    LobiInterface::sendRanking();
    LobiInterface::wipePostion(1, 2);
    // Arguments follow the name, separated by bars, with true written as 1. presentShare takes no
    // arguments and supplies its own fixed texts, and its last field is empty.
    const std::vector<std::string> expected = {
        "presentVideoPost ゼルモの動画を投稿します！|ステージ攻略しましたー|0|",
        "presentVideoPlay",
        "presentVideoPlay u9|battle|1|meta",
        "isSignedIn",
        "prepareExternalId u123|tok|ゼルモ",
        "enableStrictExid",
        "initOpenSLAudio 22050",
        "removeUnretainedVideo",
        "uploadQueueCount",
    };
    EXPECT_EQ(expected, log());
    EXPECT_TRUE(RecordingCore::isStrictExid());
    // The OpenSL rate is separate from the 44100 that recStart gives the recorder bridge.
    EXPECT_EQ(22050, Recorder::getOpenSLSampleRate());
}

}  // namespace
