/*
 * Drives the sound manager against a recording audio runtime and reads the result from its log of
 * calls, player events and volumes. The manager is created by the first sound() call and reads
 * files and stored settings then, so a test has to put them in place first. Time comes from a fake
 * clock that moves with stepped frames or by hand, which makes positions and repeat gaps exact.
 * Music and effects go to separate players, told apart by their creation order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "support/TestSupport.h"
#include "UI/HSound.h"
#include "UI/SoundManager.h"
#include "audio/Audio.h"
#include "audio/AudioLog.h"
#include "engine/actions/Sequence.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Scheduler.h"
#include "engine/device/FileUtils.h"
#include "engine/device/HostLoop.h"
#include "engine/device/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace {

using audio::PlayerEvent;
using audio::AudioLog;

const int kMusic = 0;    // players in creation order
const int kEffects = 1;

// SetUp() is also called by hand inside some loops, so it has to clear whatever an earlier round
// left behind.
class SoundTest : public ::testing::Test {
protected:
    // A frame lasts 0.1 s, so frame counts translate directly to playing time: 12 frames are 1200
    // ms.
    SoundTest() : clock(1400000000), host(&clock.clock(), 0.1f) {}

    void SetUp() override {
        // An old manager goes first, while the director and settings it uses still exist; the
        // purge below then drops them.
        SoundManager::releaseInstance();
        engine::Director::getInstance()->reset();
        engine::UserDefault::purgeSharedUserDefault();
        // The old instance is destroyed before the new paths are set, otherwise they would be set
        // on an object about to vanish.
        engine::FileUtils::destroyInstance();
        engine::FileUtils::getInstance()->setWritablePath(writable.path());
        engine::FileUtils::getInstance()->setSearchPaths({assets.path()});
        for (const char* name : {"vosk.acf", "vosk_bgm.acb", "vosk_se.acb"})
            testsupport::writeFile(assets.path() + name, std::string("image of ") + name);
        audio::startSoundOutput();
        // Cleared last, so a test sees nothing but the calls its own sound() causes.
        AudioLog::clearLogs();
    }
    void TearDown() override {
        // Releasing the manager stores its volumes and ends its per-frame update, so it has to
        // come before the director is reset and the settings are purged.
        SoundManager::releaseInstance();
        engine::Director::getInstance()->reset();
        engine::UserDefault::purgeSharedUserDefault();
        engine::FileUtils::destroyInstance();
        engine::AutoreleasePool::current()->drain();
    }

    // The first call creates the manager, and so does the first one after releaseInstance().
    SoundManager* sound() { return SoundManager::getInstance(); }
    // Moves the clock without stepping a frame, so no runtime update happens in between. Negative
    // values set it back.
    void advanceMs(int ms) { clock.clock().advanceMicros(ms * 1000LL); }

    // "sheet#cue" of each cue started on a player, in order.
    static std::vector<std::string> startedOn(int player) {
        std::vector<std::string> out;
        // Filters by player, as the log holds the cues of both players in one sequence.
        for (const PlayerEvent& e : AudioLog::started())
            if (e.player == player) out.push_back(e.cueSheet + "#" + std::to_string(e.cueId));
        return out;
    }
    // Needs at least one event in the log; back() on an empty list is undefined.
    static PlayerEvent lastEvent() { return AudioLog::events().back(); }
    static float category(const char* name) { return audio::getCategoryVolume(name); }

    // The clock is declared before the host loop, which takes a pointer to it. Members are built
    // in this order and destroyed in reverse, so the loop never outlives its clock.
    testsupport::TempDir writable;
    testsupport::TempDir assets;
    testsupport::ScopedClock clock;
    engine::HostLoop host;
};

TEST_F(SoundTest, StartsTheRuntimeInOrderWithItsRecords) {
    sound();
    const std::vector<std::string> expected = {
        "setErrorCallback", "setUserAllocator", "initialize", "createDbas", "allocateVoicePool",
        "registerConfiguration vosk.acf", "loadCueSheet vosk_bgm.acb", "loadCueSheet vosk_se.acb",
        "createPlayer", "createPlayer", "attachFader"};
    // The whole sequence is compared, so an added, missing or moved call fails. The configuration
    // is registered before the cue sheets load, and the players come after both.
    EXPECT_EQ(expected, AudioLog::calls());
    const audio::InitConfig& init = AudioLog::lastInitConfig();
    // The configuration is recorded as raw 32-bit words; floatOf reads a word as the float stored
    // in it.
    EXPECT_EQ(60.0f, audio::floatOf(init.words[2]));
    EXPECT_EQ(2400.0f, audio::floatOf(init.words[13]));
    EXPECT_EQ(33947648u, init.words[19]);
    EXPECT_EQ(22050u, init.words[31]);
    EXPECT_EQ(2u, init.words[32]);
    EXPECT_EQ((std::array<uint32_t, 5>{0, 8, 2, 44100, 0}), AudioLog::lastVoicePoolConfig().words);
    EXPECT_TRUE(AudioLog::errors().empty());

    // Teardown: volumes stored, everything released in the reverse order.
    sound()->setBgmVolume(0.5f);
    // Drops the start-up calls so that the list below holds the teardown alone.
    AudioLog::clearLogs();
    SoundManager::releaseInstance();
    const std::vector<std::string> down = {
        "detachFader", "freeVoicePool", "releaseCueSheet vosk_se.acb", "releaseCueSheet vosk_bgm.acb",
        "unregisterConfiguration", "destroyDbas", "finalize"};
    EXPECT_EQ(down, AudioLog::calls());
    EXPECT_EQ(0, AudioLog::liveHandles());
    EXPECT_FALSE(audio::isInitialized());
    // The default 9 cannot be a valid volume, so a value that was never stored would show up.
    EXPECT_EQ(0.5f, engine::UserDefault::getInstance()->getFloatForKey("Setting_AudioVolume_BGM", 9));
    EXPECT_EQ(nullptr, SoundManager::peekInstance());
}

TEST_F(SoundTest, StepsTheRuntimeOncePerFrameUntilReleased) {
    // Taken before the manager exists, so the last check shows that its update was really removed
    // and not just idle.
    const size_t updatesBefore = engine::Director::getInstance()->getScheduler()->updateCount();
    sound();
    host.stepFrames(3);
    EXPECT_EQ(3, AudioLog::mainSteps());
    SoundManager::releaseInstance();
    host.stepFrames(2);
    // Two more frames after the release leave the count at 3.
    EXPECT_EQ(3, AudioLog::mainSteps());
    EXPECT_EQ(updatesBefore, engine::Director::getInstance()->getScheduler()->updateCount());
}

TEST_F(SoundTest, CategoryVolumesFromStoredSettings) {
    // Fresh install: both settings read 1.0.
    EXPECT_EQ(1.0f, sound()->getBgmVolume());
    EXPECT_EQ(1.0f, sound()->getSeVolume());
    EXPECT_EQ(1.0f, sound()->getCvVolume());
    // A category's volume is the setting times a fixed share: 0.25 for music, 0.5 for SE, JINGLE
    // and SB, and 0.4 for CV.
    EXPECT_FLOAT_EQ(0.25f, category("BGM"));
    for (const char* c : {"SE", "JINGLE", "SB"}) EXPECT_FLOAT_EQ(0.5f, category(c)) << c;
    EXPECT_FLOAT_EQ(0.4f, category("CV"));

    // Released before the settings are written, because a release stores the manager's own volumes
    // and would overwrite them. The next sound() reads the new values.
    SoundManager::releaseInstance();
    engine::UserDefault::getInstance()->setFloatForKey("Setting_AudioVolume_BGM", 0.6f);
    engine::UserDefault::getInstance()->setFloatForKey("Setting_AudioVolume_SE", 0.2f);
    EXPECT_FLOAT_EQ(0.6f, sound()->getBgmVolume());
    // 0.6 × 0.25 = 0.15 for music; the effect setting 0.2 gives 0.2 × 0.5 = 0.1 and, for voices,
    // 0.2 × 0.4 = 0.08.
    EXPECT_FLOAT_EQ(0.15f, category("BGM"));
    EXPECT_FLOAT_EQ(0.1f, category("SE"));
    EXPECT_FLOAT_EQ(0.1f, category("SB"));
    EXPECT_FLOAT_EQ(0.08f, category("CV"));

    sound()->setSeVolume(0.7f);
    sound()->setConf();
    // Drops the settings object held in memory, so the 0.7 read next must have been saved by
    // setConf().
    engine::UserDefault::purgeSharedUserDefault();
    EXPECT_FLOAT_EQ(0.7f, engine::UserDefault::getInstance()->getFloatForKey("Setting_AudioVolume_SE"));
}

TEST_F(SoundTest, VolumesOutsideZeroToOneAreClamped) {
    struct Case { float in; float kept; };
    // The order matters: NaN changes nothing, so the last case expects the 0.3 left by the one
    // before it. Infinity is clamped to 1 like any large value.
    const Case cases[] = {{-0.5f, 0.0f}, {1.5f, 1.0f}, {INFINITY, 1.0f}, {0.3f, 0.3f}, {NAN, 0.3f}};
    for (const Case& c : cases) {
        sound()->setBgmVolume(c.in);
        sound()->setSeVolume(c.in);
        EXPECT_FLOAT_EQ(c.kept, sound()->getBgmVolume()) << c.in;
        EXPECT_FLOAT_EQ(c.kept, sound()->getSeVolume()) << c.in;
        EXPECT_FLOAT_EQ(c.kept * 0.25f, category("BGM")) << c.in;
        EXPECT_FLOAT_EQ(c.kept * 0.4f, category("CV")) << c.in;
    }
    // A damaged stored value comes back within range.
    SoundManager::releaseInstance();
    engine::UserDefault::getInstance()->setFloatForKey("Setting_AudioVolume_SE", 7.0f);
    EXPECT_EQ(1.0f, sound()->getSeVolume());
}

TEST_F(SoundTest, CueNumbersPerKindAndSheet) {
    // Effects add 1000 to their number and voices 2000, while playCueSe passes the number on as it
    // is: 5 becomes cue 1005 and voice 3 becomes 2003.
    sound()->playSe(5);
    sound()->playCv(3);
    sound()->playCueSe(7);
    sound()->playCueSe(0);  // raw cues are not checked
    sound()->playBgm(4, 0, false);
    EXPECT_EQ((std::vector<std::string>{"vosk_se.acb#1005", "vosk_se.acb#2003", "vosk_se.acb#7",
                                        "vosk_se.acb#0"}),
              startedOn(kEffects));
    EXPECT_EQ((std::vector<std::string>{"vosk_bgm.acb#4"}), startedOn(kMusic));

    // Numbers below 1 start nothing.
    AudioLog::clearLogs();
    sound()->playSe(0);
    sound()->playCv(-1);
    EXPECT_TRUE(AudioLog::started().empty());
}

// The zero check sits in playSe and playCv, so nothing is started there. HSound actions start
// their cues regardless and are silent through the category volume of 0.
TEST_F(SoundTest, EffectVolumeZeroSilencesPlaysButNotActions) {
    sound()->setSeVolume(0);
    sound()->playSe(2);
    sound()->playCv(2);
    EXPECT_TRUE(AudioLog::started().empty());

    engine::Scene* scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    engine::Node* node = engine::Node::create();
    scene->addChild(node);
    node->runAction(engine::Sequence::create(HSound::createSe(2), HSound::createCv(4),
                                             HSound::createBgm(6), nullptr));
    // Two frames are enough for the whole sequence, so the sound actions take no time of their
    // own.
    host.stepFrames(2);
    EXPECT_EQ((std::vector<std::string>{"vosk_se.acb#1002", "vosk_se.acb#2004"}), startedOn(kEffects));
    EXPECT_EQ((std::vector<std::string>{"vosk_bgm.acb#6"}), startedOn(kMusic));
    EXPECT_EQ(0.0f, category("SE"));
}

TEST_F(SoundTest, HSoundCopiesAndReversesItsCue) {
    HSound* a = HSound::create(1002, false);
    HSound* copy = a->clone();
    auto* back = dynamic_cast<HSound*>(a->reverse());
    ASSERT_NE(nullptr, back);
    // Both the clone and the reverse must be new objects with the same cue; reversing a sound does
    // not turn it into a stop.
    for (HSound* h : {copy, back}) {
        EXPECT_EQ(1002, h->getCue());
        EXPECT_FALSE(h->isBgm());
        EXPECT_NE(a, h);
    }
    EXPECT_TRUE(HSound::createBgm(3)->isBgm());
    EXPECT_EQ(3, HSound::createBgm(3)->getCue());
}

TEST_F(SoundTest, SameCueWithinFiftyMillisecondsPlaysOnce) {
    struct Case { int gapMs; size_t starts; };
    // The limit is exclusive: a gap of 49 ms is swallowed and one of exactly 50 ms plays again.
    for (const Case& c : {Case{49, 1}, Case{50, 2}, Case{0, 1}, Case{51, 2}}) {
        // Each case needs a fresh manager and an empty log, or the cue and the starts of the
        // previous case would count too.
        SetUp();
        sound()->playSe(2);
        advanceMs(c.gapMs);
        sound()->playSe(2);
        EXPECT_EQ(c.starts, AudioLog::started().size()) << c.gapMs << " ms";
        SoundManager::releaseInstance();
    }
}

// The guard remembers one cue and the time it last started. A swallowed repeat does not renew that
// time: the try at 30 ms is dropped, yet the one at 60 ms plays, although it is just 30 ms after
// the dropped try.
TEST_F(SoundTest, RepeatGuardIsOneRecordForEveryEffectKind) {
    sound()->playSe(2);
    sound()->playSe(3);                 // another cue plays at once
    sound()->playCueSe(1003);           // the same cue as effect 3
    advanceMs(30);
    sound()->playSe(3);                 // still within 50 ms of the first 1003
    advanceMs(30);
    sound()->playSe(3);                 // 60 ms after it
    sound()->playSe(2);                 // the record only knows the last cue
    EXPECT_EQ((std::vector<std::string>{"vosk_se.acb#1002", "vosk_se.acb#1003", "vosk_se.acb#1003",
                                        "vosk_se.acb#1002"}),
              startedOn(kEffects));
}

TEST_F(SoundTest, ClockSetBackIsNoRepeat) {
    sound()->playSe(2);
    // The gap becomes -3,600,000 ms, which is less than 50 but must not count as a repeat, or the
    // cue would stay silent until the clock caught up.
    advanceMs(-60 * 60 * 1000);  // the player set the phone's clock back an hour
    sound()->playSe(2);
    EXPECT_EQ(2u, AudioLog::started().size());
}

TEST_F(SoundTest, SameMusicAgainChangesNothingUntilStopped) {
    sound()->playBgm(3, 0, false);
    host.stepFrames(5);
    sound()->playBgm(3, 0, false);
    // Still one start: asking for the tune that is playing neither restarts it nor adds a second
    // one.
    EXPECT_EQ(1u, AudioLog::started().size());
    EXPECT_EQ(3, sound()->playingBgmId());

    sound()->stopBgm(0);
    EXPECT_EQ(0, sound()->playingBgmId());
    sound()->playBgm(3, 0, false);
    ASSERT_EQ(2u, AudioLog::started().size());
    // The last argument is false, so the position saved by the stop is not used.
    EXPECT_EQ(0, lastEvent().startTimeMs);
    EXPECT_EQ(3, sound()->playingBgmId());
}

TEST_F(SoundTest, InterruptedTuneResumesAtItsPosition) {
    sound()->playBgm(4, 0, false);
    // The position is the time stepped so far, 12 × 0.1 s, and it is saved when tune 6 takes over.
    host.stepFrames(12);  // 1.2 s of tune 4
    sound()->playBgm(6, 0, false);
    host.stepFrames(5);
    // The saved position belongs to tune 4 and resuming is asked for, so it starts at 1200 ms.
    // Tune 6 is now the saved one, at 500 ms.
    sound()->playBgm(4, 0, true);
    ASSERT_EQ(3u, AudioLog::started().size());
    EXPECT_EQ(4, lastEvent().cueId);
    EXPECT_EQ(1200, lastEvent().startTimeMs);

    // Tune 6 was saved in its turn; without resume a tune begins at 0.
    host.stepFrames(3);
    // Tune 4 went on from 1200 ms for three frames, so it is saved at 1500 ms here.
    sound()->playBgm(6, 0, false);
    EXPECT_EQ(0, lastEvent().startTimeMs);

    // Resume only for the tune that was interrupted last.
    sound()->playBgm(8, 0, true);  // the saved one is 4 (at 1.5 s), not 8
    EXPECT_EQ(0, lastEvent().startTimeMs);

    // A stop saves the position too.
    host.stepFrames(7);
    sound()->stopBgm(0);
    sound()->playBgm(8, 0, true);
    EXPECT_EQ(8, lastEvent().cueId);
    // Seven frames of tune 8 are 700 ms, saved by the stop and used because the same tune is asked
    // for again.
    EXPECT_EQ(700, lastEvent().startTimeMs);
}

TEST_F(SoundTest, PauseAndResume) {
    sound()->playBgm(2, 0, false);
    host.stepFrames(4);
    sound()->pauseBgm(0);
    // A paused tune does not count as playing, so the id reads 0 although the tune is still held.
    EXPECT_EQ(0, sound()->playingBgmId());
    host.stepFrames(10);  // paused time does not count
    sound()->pauseBgm(0);  // already paused: nothing
    // Counts pause events over the whole log, which shows that the second pauseBgm sent nothing to
    // the player.
    EXPECT_EQ(1u, std::count_if(AudioLog::events().begin(), AudioLog::events().end(),
                                [](const PlayerEvent& e) { return e.kind == PlayerEvent::kPause; }));

    // Asking for the current tune un-pauses it where it was.
    sound()->playBgm(2, 0, false);
    EXPECT_EQ(PlayerEvent::kUnpause, lastEvent().kind);
    EXPECT_EQ(1u, AudioLog::started().size());
    EXPECT_EQ(2, sound()->playingBgmId());
    sound()->pauseBgm(0);
    sound()->resumeBgm(0);
    EXPECT_EQ(2, sound()->playingBgmId());

    // A pause does not save a position for resumption.
    sound()->pauseBgm(0);
    sound()->playBgm(5, 0, false);
    EXPECT_EQ(5, sound()->playingBgmId());
    sound()->playBgm(2, 0, true);
    // Tune 2 was paused when tune 5 replaced it, so no position was kept for it and it begins at 0
    // even with resume asked for.
    EXPECT_EQ(0, lastEvent().startTimeMs);

    // Nothing to resume after a stop.
    sound()->stopBgm(0);
    AudioLog::clearLogs();
    sound()->resumeBgm(0);
    EXPECT_TRUE(AudioLog::events().empty());
}

TEST_F(SoundTest, EndedTuneStartsAgainFromTheBeginning) {
    // The length is 500 ms, so the six frames of 600 ms run past the end.
    AudioLog::setCueLength("vosk_bgm.acb", 7, 500);
    sound()->playBgm(7, 0, false);
    host.stepFrames(6);
    EXPECT_EQ(0, sound()->playingBgmId());
    // The manager must notice that the tune has ended; if it still took 7 for the current tune,
    // this call would do nothing.
    sound()->playBgm(7, 0, false);
    ASSERT_EQ(2u, AudioLog::started().size());
    EXPECT_EQ(0, lastEvent().startTimeMs);
}

TEST_F(SoundTest, FadesOfTheStatedLengths) {
    sound()->playBgm(1, 0, false);
    // A fade time of 0 means the default of 350 ms, not an immediate change.
    EXPECT_EQ(350, lastEvent().fadeInMs);
    EXPECT_EQ(350, lastEvent().fadeOutMs);
    EXPECT_TRUE(lastEvent().faded);

    sound()->playBgm(5, 1.0f, false);
    // Fade times are given in seconds and reach the player in milliseconds, the same for fading in
    // and out.
    EXPECT_EQ(1000, lastEvent().fadeInMs);
    EXPECT_EQ(1000, lastEvent().fadeOutMs);

    sound()->stopBgm(0.5f);
    EXPECT_EQ(PlayerEvent::kStop, lastEvent().kind);
    EXPECT_EQ(500, lastEvent().fadeOutMs);

    sound()->playBgm(5, 0.0019f, false);  // whole milliseconds, rounded down
    // 0.0019 s is 1.9 ms, cut down to 1.
    EXPECT_EQ(1, lastEvent().fadeInMs);
    sound()->pauseBgm(0.25f);
    EXPECT_EQ(PlayerEvent::kPause, lastEvent().kind);
    EXPECT_EQ(250, lastEvent().fadeOutMs);
    sound()->resumeBgm(2.0f);
    EXPECT_EQ(PlayerEvent::kUnpause, lastEvent().kind);
    EXPECT_EQ(2000, lastEvent().fadeInMs);

    // Every change puts the default fades back.
    sound()->playBgm(9, 0, false);
    EXPECT_EQ(350, lastEvent().fadeInMs);
    EXPECT_EQ(350, lastEvent().fadeOutMs);
    EXPECT_TRUE(AudioLog::errors().empty());
}

// Removes one file per round. Without the configuration both sheets still play; without a sheet
// just the cues of that sheet are dropped.
TEST_F(SoundTest, MissingAudioFilesSkipTheirRegistration) {
    struct Case { const char* missing; const char* skipped; };
    for (const Case& c : {Case{"vosk.acf", "registerConfiguration vosk.acf"},
                          Case{"vosk_bgm.acb", "loadCueSheet vosk_bgm.acb"},
                          Case{"vosk_se.acb", "loadCueSheet vosk_se.acb"}}) {
        SetUp();
        engine::FileUtils::getInstance()->removeFile(assets.path() + c.missing);
        sound()->playBgm(3, 0, false);
        sound()->playSe(2);
        sound()->playCv(2);
        const auto& calls = AudioLog::calls();
        // The step must be left out altogether rather than called with an empty image, which the
        // next check looks for.
        EXPECT_EQ(calls.end(), std::find(calls.begin(), calls.end(), c.skipped)) << c.missing;
        EXPECT_TRUE(AudioLog::missingImages().empty()) << "an empty image was handed on";
        const bool bgmGone = std::string(c.missing) == "vosk_bgm.acb";
        const bool seGone = std::string(c.missing) == "vosk_se.acb";
        EXPECT_EQ(bgmGone ? 0u : 1u, startedOn(kMusic).size()) << c.missing;
        EXPECT_EQ(seGone ? 0u : 2u, startedOn(kEffects).size()) << c.missing;
        // A tune that could not start must not be recorded as playing.
        EXPECT_EQ(bgmGone ? 0 : 3, sound()->playingBgmId()) << c.missing;
        SoundManager::releaseInstance();
        // The release has to cope with a partly loaded set and still leave no handle open.
        EXPECT_EQ(0, audio::AudioLog::liveHandles()) << c.missing;
    }
}

TEST_F(SoundTest, LongResourcePathsAreNotCut) {
    // The folder name is repeated until the path has at least 300 characters, longer than a
    // 256-byte buffer could hold.
    std::string deep = assets.path();
    while (deep.size() < 300) deep += "a-rather-long-folder-name/";
    engine::FileUtils::createDirectory(deep);
    for (const char* name : {"vosk.acf", "vosk_bgm.acb", "vosk_se.acb"}) {
        // The short copies are removed so that only the files under the long path can be found.
        engine::FileUtils::getInstance()->removeFile(assets.path() + name);
        testsupport::writeFile(deep + name, "image");
    }
    engine::FileUtils::getInstance()->setSearchPaths({deep});
    sound()->playBgm(1, 0, false);
    EXPECT_EQ(1, sound()->playingBgmId());
    EXPECT_TRUE(AudioLog::missingImages().empty());
}

TEST_F(SoundTest, MusicNumberByMood) {
    EXPECT_EQ(0, sound()->getBgmByMood("calm"));  // no list
    testsupport::writeFile(assets.path() + "mood_bgm_list.plist",
                           "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                           "<plist version=\"1.0\"><dict>"
                           "<key>calm</key><string>12</string>"
                           "<key>tense</key><string>8</string>"
                           "<key>odd</key><integer>5</integer>"
                           "</dict></plist>\n");
    // The file did not exist at the first lookup, so the cached result of that lookup has to go
    // before the new file can be seen.
    engine::FileUtils::getInstance()->purgeCachedEntries();
    EXPECT_EQ(12, sound()->getBgmByMood("calm"));
    EXPECT_EQ(8, sound()->getBgmByMood("tense"));
    // An unknown mood gives 0, the same answer as a missing list.
    EXPECT_EQ(0, sound()->getBgmByMood("sad"));
    EXPECT_EQ(0, sound()->getBgmByMood("odd"));  // values are texts

    testsupport::writeFile(assets.path() + "mood_bgm_list.plist",
                           "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                           "<plist version=\"1.0\"><array><string>12</string></array></plist>\n");
    EXPECT_EQ(0, sound()->getBgmByMood("calm"));  // read anew, not a dictionary
}

TEST_F(SoundTest, StopAllSeStopsEffectsAndVoices) {
    sound()->playSe(2);
    sound()->playCv(2);
    sound()->stopAllSe();
    EXPECT_EQ(PlayerEvent::kStop, lastEvent().kind);
    // Effects and voices share one player, so a single stop covers both.
    EXPECT_EQ(kEffects, lastEvent().player);
    EXPECT_FALSE(sound()->isMusicPlaying());
}

}  // namespace
