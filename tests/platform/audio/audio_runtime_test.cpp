/*
 * Checks the audio runtime against a hand-moved clock, so playback times and ends are exact
 * numbers instead of real waits. The fixture initializes the runtime, loads one cue sheet and
 * creates one player before each test, then finalizes it afterwards. Tests start cues, move the
 * clock, and compare the player's status and time with what AudioLog recorded. Runtime state and
 * the error list outlive a single test, so SetUp has to clear them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "audio/Audio.h"
#include "audio/CueSheet.h"
#include "audio/Player.h"
#include "audio/AudioLog.h"
#include "support/TestSupport.h"

namespace {

using audio::Player;
using audio::PlayerEvent;
using audio::AudioLog;

// Filled in call order, so a test can compare the sequence of errors as well as the ids.
std::vector<int> s_callbackErrors;
void onError(int id, void*) { s_callbackErrors.push_back(id); }

int s_allocations = 0;
int s_frees = 0;
void* countingAlloc(size_t size) {
    ++s_allocations;
    return malloc(size);
}
void countingFree(void* p) {
    ++s_frees;
    free(p);
}

class AudioRuntimeTest : public ::testing::Test {
protected:
    // The clock takes seconds while events are logged in milliseconds: 1400000000 here reads
    // 1400000000000 in atMs.
    AudioRuntimeTest() : clock(1400000000) {}
    void SetUp() override {
        // A second initialize is refused, so a runtime still running has to go first.
        if (audio::isInitialized()) audio::finalize();
        audio::setErrorCallback(onError, nullptr);
        audio::setUserAllocator(nullptr, nullptr);
        audio::startSoundOutput();
        AudioLog::clearLogs();
        // Emptied before initialize, so an error raised from there on still shows up in a test's
        // count.
        s_callbackErrors.clear();
        ASSERT_TRUE(audio::initialize(audio::InitConfig{}));
        sheet = audio::loadCueSheet("music.acb", image.data(), image.size());
        player = audio::createPlayer(audio::PlayerConfig{});
    }
    void TearDown() override {
        if (audio::isInitialized()) audio::finalize();
        audio::setErrorCallback(nullptr, nullptr);
    }
    void advanceMs(int ms) { clock.clock().advanceMicros(ms * 1000LL); }
    // Sets the start time on each call, so an offset from an earlier play does not carry over. The
    // result is 0 when nothing started.
    uint32_t play(int cue, int64_t from = 0) {
        player->setCueId(sheet, cue);
        player->setStartTime(from);
        return player->start();
    }

    testsupport::ScopedClock clock;
    std::string image = "cue sheet bytes";
    audio::CueSheet* sheet = nullptr;
    Player* player = nullptr;
};

TEST_F(AudioRuntimeTest, PlaybackTimeFollowsTheEngineClock) {
    EXPECT_EQ(Player::kStop, player->getStatus());
    EXPECT_EQ(-1, player->getTime());
    // Time is the start offset plus the time actually played: 250 + 400 = 650, held for the 1000
    // ms pause, 750 after 100 more, held for 5000 ms without output, then 800.
    ASSERT_NE(0u, play(3, 250));
    EXPECT_EQ(Player::kPlaying, player->getStatus());
    EXPECT_EQ(250, player->getTime());
    advanceMs(400);
    EXPECT_EQ(650, player->getTime());

    // Pause and a stopped output both hold the time.
    player->pause(true);
    advanceMs(1000);
    EXPECT_EQ(650, player->getTime());
    EXPECT_EQ(Player::kPlaying, player->getStatus());
    player->pause(false);
    advanceMs(100);
    audio::stopSoundOutput();
    advanceMs(5000);
    EXPECT_EQ(750, player->getTime());
    EXPECT_FALSE(audio::isSoundOutputRunning());
    audio::startSoundOutput();
    advanceMs(50);
    EXPECT_EQ(800, player->getTime());

    player->stop();
    EXPECT_EQ(Player::kStop, player->getStatus());
    EXPECT_EQ(-1, player->getTime());

    const std::vector<PlayerEvent> started = AudioLog::started();
    ASSERT_EQ(1u, started.size());
    EXPECT_EQ("music.acb", started[0].cueSheet);
    EXPECT_EQ(3, started[0].cueId);
    EXPECT_EQ(250, started[0].startTimeMs);
    // The clock had not yet moved at the start, and the 250 ms offset is not mixed into it.
    EXPECT_EQ(1400000000000LL, started[0].atMs);
    EXPECT_EQ(4u, AudioLog::events().size());  // start, pause, unpause, stop
}

TEST_F(AudioRuntimeTest, FaderKeepsOneSoundWithoutItPlaybacksOverlap) {
    // Cue 2 gets no length, so it outlasts the 300 ms of cue 1 at the 400 ms check.
    AudioLog::setCueLength("music.acb", 1, 300);
    play(1);
    play(2);  // no fader: both play
    advanceMs(400);
    EXPECT_EQ(Player::kPlaying, player->getStatus());  // cue 2 still plays, cue 1 ended
    player->stop();

    player->attachFader();
    player->setFadeInTime(700);
    player->setFadeOutTime(900);
    play(2);
    advanceMs(100);
    // Cue 2 has run 100 ms by now, so a time of 0 can only come from cue 4.
    play(4);
    EXPECT_EQ(0, player->getTime());  // the time is the new sound's
    const PlayerEvent e = AudioLog::events().back();
    EXPECT_TRUE(e.faded);
    EXPECT_EQ(700, e.fadeInMs);
    EXPECT_EQ(900, e.fadeOutMs);

    // Fade times need a fader and are never negative.
    player->setFadeInTime(-5);
    // The refused -5 leaves the earlier 700 in place.
    EXPECT_EQ(700, player->getFadeInTime());
    player->detachFader();
    player->setFadeOutTime(100);
    // Detaching drops the 900 set before, and the refused 100 does not replace it. The two
    // refusals give one error each, in this order.
    EXPECT_EQ(0, player->getFadeOutTime());
    EXPECT_EQ((std::vector<int>{audio::kErrorInvalidArgument, audio::kErrorNoFader}), s_callbackErrors);
}

TEST_F(AudioRuntimeTest, ScriptedCueLengthEndsThePlayback) {
    AudioLog::setCueLength("music.acb", 9, 500);
    // Starting 200 ms into a 500 ms cue leaves 300 ms: after 299 it still plays, and 1 more ends
    // it.
    play(9, 200);
    advanceMs(299);
    audio::executeMain();
    EXPECT_EQ(Player::kPlaying, player->getStatus());
    advanceMs(1);
    audio::executeMain();
    EXPECT_EQ(Player::kPlayEnd, player->getStatus());
    EXPECT_EQ(-1, player->getTime());
    // One step for each executeMain call; moving the clock adds none.
    EXPECT_EQ(2, AudioLog::mainSteps());
}

TEST_F(AudioRuntimeTest, AStartResumesWhatAPauseHeld) {
    AudioLog::setCueLength("music.acb", 1, 300);
    AudioLog::setCueLength("music.acb", 2, 50);
    play(1);
    // Paused at 0 ms, so the next 1000 ms use up none of cue 1's 300.
    player->pause(true);
    advanceMs(1000);
    play(2);
    advanceMs(100);  // cue 2 has ended; cue 1 plays on from where the pause held it
    EXPECT_EQ(Player::kPlaying, player->getStatus());
    // Cue 1 stood at 100 ms, so 250 more carry it past its end at 300, and with both cues over the
    // player reports the end.
    advanceMs(250);
    EXPECT_EQ(Player::kPlayEnd, player->getStatus());
}

// A long session: the logs keep their newest entries, the player its latest sounds.
TEST_F(AudioRuntimeTest, LongSessionsStayBounded) {
    // Enough starts to pass twice the kept count, so the log must drop old entries on the way.
    const int plays = static_cast<int>(2 * AudioLog::kKeptEntries) + 10;
    for (int i = 0; i < plays; ++i) {
        // No length is scripted for these cues, so earlier sounds do not end by themselves and
        // pile up on the player.
        play(i, 40);
        advanceMs(1);
    }
    EXPECT_GE(AudioLog::events().size(), AudioLog::kKeptEntries);
    EXPECT_LE(AudioLog::events().size(), 2 * AudioLog::kKeptEntries);
    EXPECT_EQ(plays - 1, AudioLog::events().back().cueId);
    // The start offset of 40 plus the last 1 ms advance.
    EXPECT_EQ(41, player->getTime());
    player->stop();
    EXPECT_EQ(Player::kStop, player->getStatus());
    play(7);
    advanceMs(5);
    EXPECT_EQ(5, player->getTime());  // a recycled record starts afresh
    EXPECT_EQ(Player::kPlaying, player->getStatus());
}

TEST_F(AudioRuntimeTest, BadCallsReportAndAnswerEmpty) {
    // Empty images are refused and recorded by name.
    EXPECT_EQ(nullptr, audio::loadCueSheet("se.acb", nullptr, 0));
    EXPECT_EQ(nullptr, audio::loadCueSheet("se.acb", image.data(), 0));
    EXPECT_FALSE(audio::registerConfiguration("game.acf", nullptr, 0));
    EXPECT_EQ((std::vector<std::string>{"se.acb", "se.acb", "game.acf"}), AudioLog::missingImages());

    // No sheet, a refused cue or a released sheet: nothing starts, not even the previous cue.
    Player* other = audio::createPlayer(audio::PlayerConfig{});
    EXPECT_EQ(0u, other->start());
    play(1);
    // The refused cue also clears the earlier choice; otherwise start would play cue 1 again.
    player->setCueId(sheet, -1);
    EXPECT_EQ(0u, player->start());
    player->setCueId(sheet, 2);
    // Cue 2 was set while the sheet was loaded, so start itself has to notice that the sheet is
    // gone.
    audio::releaseCueSheet(sheet);
    EXPECT_EQ(0u, player->start());
    EXPECT_EQ(1u, AudioLog::started().size());

    audio::releaseCueSheet(sheet);  // twice
    audio::destroyPlayer(nullptr);
    audio::freeVoicePool(nullptr);
    audio::unregisterConfiguration();  // none registered
    EXPECT_FALSE(audio::initialize(audio::InitConfig{}));
    audio::finalize();
    EXPECT_EQ(nullptr, audio::createPlayer(audio::PlayerConfig{}));
    EXPECT_EQ(nullptr, audio::loadCueSheet("music.acb", image.data(), image.size()));
    EXPECT_EQ(AudioLog::errors(), s_callbackErrors);
    // Three refused images, three failed starts and the refused cue make 7. The second release,
    // two null handles, the unregister and the second initialize bring it to 12, and the two calls
    // after finalize to 14.
    EXPECT_EQ(14u, s_callbackErrors.size());  // one for each bad call above
    for (int id : s_callbackErrors) EXPECT_STRNE("unknown error", audio::errorMessage(id));
}

TEST_F(AudioRuntimeTest, FinalizeReleasesEverythingAndUsesTheUserAllocator) {
    audio::setUserAllocator(countingAlloc, countingFree);
    // Reset after SetUp has finished, so only this test's own calls are counted.
    s_allocations = s_frees = 0;
    audio::VoicePoolConfig pool{{0, 8, 2, 44100, 0}};
    EXPECT_GT(audio::calculateVoicePoolWorkSize(pool), 8 * 2);
    ASSERT_NE(nullptr, audio::allocateVoicePool(pool));
    ASSERT_NE(nullptr, audio::createDbas());
    EXPECT_EQ(nullptr, audio::createDbas());  // only one
    ASSERT_TRUE(audio::registerConfiguration("game.acf", image.data(), image.size()));
    audio::setCategoryVolume("BGM", 0.25f);
    EXPECT_EQ(1, s_allocations);
    // The sheet and player from SetUp, the pool, the first Dbas and the configuration; the refused
    // second Dbas adds none.
    EXPECT_EQ(5, AudioLog::liveHandles());

    // The counting pair must still be installed here, or the matching free would go uncounted.
    audio::finalize();
    EXPECT_EQ(0, AudioLog::liveHandles());
    EXPECT_EQ(1, s_frees);
    EXPECT_EQ(1.0f, audio::getCategoryVolume("BGM"));
    audio::setUserAllocator(nullptr, nullptr);
}

TEST_F(AudioRuntimeTest, CategoryVolumesAndRecorderBridge) {
    audio::setCategoryVolume("SE", 0.5f);
    audio::setCategoryVolume("SE", 0.1f);
    audio::setCategoryVolume("CV", 0.4f);
    EXPECT_FLOAT_EQ(0.1f, audio::getCategoryVolume("SE"));
    EXPECT_FLOAT_EQ(1.0f, audio::getCategoryVolume("JINGLE"));  // never set
    // Each set is logged, including the 0.5 that was overwritten, while the reads add nothing.
    EXPECT_EQ(3u, AudioLog::volumeLog().size());

    audio::startRecorderBridge();  // not set up: refused
    EXPECT_FALSE(AudioLog::recorderBridgeRecording());
    audio::setupRecorderBridge(44100);
    audio::startRecorderBridge();
    EXPECT_EQ(44100, AudioLog::recorderBridgeSampleRate());
    EXPECT_TRUE(AudioLog::recorderBridgeRecording());
    audio::stopRecorderBridge();
    EXPECT_FALSE(AudioLog::recorderBridgeRecording());
}

}  // namespace
