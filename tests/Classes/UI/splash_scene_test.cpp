// The splash: its timelines, the two logo voices on the audio log, touches, and the fade to the
// title.
#include <algorithm>
#include <string>
#include <vector>

#include "UI/Pointer.h"
#include "UI/SoundManager.h"
#include "SplashScene.h"
#include "StartScene.h"
#include "audio/Audio.h"
#include "audio/AudioLog.h"
#include "engine/device/FileUtils.h"
#include "engine/device/HostLoop.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionFade.h"
#include "host_fixture.h"

using N_UI::SplashScene;

namespace {

class SplashSceneTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        // A manager left over from elsewhere would not load the files written below, so it goes
        // first and the splash creates a new one.
        SoundManager::releaseInstance();
        for (const char* name : {"vosk.acf", "vosk_bgm.acb", "vosk_se.acb"})
            testsupport::writeFile(dir.path() + name, std::string("image of ") + name);
        audio::startSoundOutput();
        // Clears what starting the sound output has logged, so that voices() begins empty.
        audio::AudioLog::clearLogs();
    }
    void TearDown() override {
        SoundManager::releaseInstance();
        HostTest::TearDown();
    }
    // The short test splash (its last voice keyframe 0.1 s before the end), or the packaged one.
    void useLayout(bool packaged) {
        std::vector<std::string> paths = engine::FileUtils::getInstance()->getSearchPaths();
        // Put in front of the host's own paths, so this splash layout is found before any other of
        // the same name.
        paths.insert(paths.begin(),
                     testsupport::builtPath(packaged ? "resources/apps/ccbi/" : "layouts/Classes/UI/splash/"));
        engine::FileUtils::getInstance()->setSearchPaths(paths);
    }
    SplashScene* start() {
        director()->runWithScene(SplashScene::scene());
        loop.stepFrames(1);
        engine::Scene* scene = director()->getRunningScene();
        // The pointer is valid only while the splash scene lives; after the fade the tests ask
        // titleRunning() instead.
        return scene ? dynamic_cast<SplashScene*>(scene->getChildren()->objectAtIndex(0)) : nullptr;
    }
    bool titleRunning() {
        engine::Scene* scene = director()->getRunningScene();
        return scene && scene->getChildrenCount() > 0 &&
               dynamic_cast<N_UI::StartScene*>(scene->getChildren()->objectAtIndex(0)) != nullptr;
    }
    // Collects cues from both players, so music started by the title appears next to the voices.
    static std::vector<int> voices() {
        std::vector<int> out;
        for (const audio::PlayerEvent& e : audio::AudioLog::started()) out.push_back(e.cueId);
        return out;
    }

    // The last digit of the Unix second picks the first voice: 1 here gives cue 2001, while the
    // test that sets a second ending in 0 hears 2002. The clock comes before the loop, which keeps
    // a pointer to it.
    testsupport::ScopedClock clock{1400000001};
    engine::HostLoop loop{&clock.clock(), 0.05f};
};

TEST_F(SplashSceneTest, PlaysTheVoicesThenFadesToTheTitle) {
    useLayout(false);
    SplashScene* splash = start();
    ASSERT_NE(nullptr, splash);
    auto* manager = dynamic_cast<engine::LayoutAnimationManager*>(splash->getUserObject());
    ASSERT_NE(nullptr, manager);
    EXPECT_STREQ("Android_Splash", manager->getRunningSequenceName());

    // The test timelines end after 3 s; the voice keyframed 0.1 s before that end never sounds.
    loop.stepSeconds(2.9f);
    EXPECT_EQ(director()->getRunningScene()->getChildren()->objectAtIndex(0), splash);
    loop.stepSeconds(0.2f);
    auto* fade = dynamic_cast<engine::TransitionFade*>(director()->getRunningScene());
    ASSERT_NE(nullptr, fade);
    EXPECT_EQ(1.0f, fade->getDuration());
    // Forty steps of 0.05 s allow 2 s for a fade of 1 s.
    ASSERT_TRUE(loop.stepUntil([this] { return titleRunning(); }, 40));
    loop.stepSeconds(1.0f);
    std::vector<int> heard = voices();
    // Sorted because the check is about which cues were heard, not their order.
    std::sort(heard.begin(), heard.end());
    // The splash's two logo voices; the title then starts its music (1) and its voice (2004).
    EXPECT_EQ((std::vector<int>{1, 2001, 2003, 2004}), heard);
}

TEST_F(SplashSceneTest, UnixSecondEndingInZeroPlaysTheOtherVoice) {
    // Set before the splash starts, as the voice is chosen from the clock.
    clock.set(1400000000);
    useLayout(false);
    ASSERT_NE(nullptr, start());
    loop.stepSeconds(1.5f);
    std::vector<int> heard = voices();
    EXPECT_EQ(1, std::count(heard.begin(), heard.end(), 2002));
    EXPECT_EQ(0, std::count(heard.begin(), heard.end(), 2001));
}

TEST_F(SplashSceneTest, PackagedSplashBindsItsNodeAndIgnoresTouches) {
    useLayout(true);
    SplashScene* splash = start();
    ASSERT_NE(nullptr, splash);
    EXPECT_NE(nullptr, splash->getDroidSplashNode());
    EXPECT_FALSE(logged("Classes/SplashScene"));
    EXPECT_FALSE(logged("could not be read"));

    // The counter moves on with the taps, which proves that the touches arrived and that the
    // splash, not the test's input, left them without effect.
    const int spark = N_UI::Pointer::sNextPointer;
    loop.tap(engine::Point(160, 240));
    loop.tap(engine::Point(100, 100));
    EXPECT_NE(spark, N_UI::Pointer::sNextPointer);
    loop.stepSeconds(5.6f);  // still before the end of its timelines (6.5 s)
    EXPECT_EQ(director()->getRunningScene()->getChildren()->objectAtIndex(0), splash);
    EXPECT_FALSE(titleRunning());
    // Both voices sound within the packaged timelines.
    std::vector<int> heard = voices();
    std::sort(heard.begin(), heard.end());
    EXPECT_EQ((std::vector<int>{2001, 2003}), heard);
    // Up to 200 steps, or 10 s, cover the rest of the timelines and the fade, and show that the
    // taps did not block the way to the title either.
    ASSERT_TRUE(loop.stepUntil([this] { return titleRunning(); }, 200));
}

}  // namespace
