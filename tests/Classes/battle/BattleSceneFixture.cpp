/*
 * Runs a whole battle without a window for each test and clears the process-wide engine state at
 * both ends. SetUp resets the engine, writes small pictures and generated animations into a
 * temporary directory, sets the search paths and only then starts manifest and sound, which come
 * after the paths. enter() then takes the real entry road frame by frame until battle() finds the
 * battle among the running scene's children. TearDown lets fades finish and swaps in an empty
 * scene before it resets, in an order where nothing outlives what it points to.
 */
#include "BattleSceneFixture.h"

#include "SsbaAnimation.h"
#include "SsbaText.h"
#include "SsbaWriter.h"
#include "UI/SoundManager.h"
#include "audio/Audio.h"
#include "battle/BattleAssetManifest.h"
#include "battle/BattleEnter.h"
#include "battle/BattleMain.h"
#include "battle/UnitSprite.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/Scheduler.h"
#include "engine/device/FileUtils.h"
#include "engine/device/GLView.h"
#include "engine/device/UserDefault.h"
#include "engine/draw/AnimationCache.h"
#include "engine/draw/ShaderCache.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/draw/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionScene.h"
#include "lib/SSBaLoader.h"

namespace battletest {

// The drain comes after the director and the caches have let go, so objects that wait only for the
// pool are freed here and not in the next test.
void resetEngine() {
    SoundManager::releaseInstance();
    engine::Director::getInstance()->getScheduler()->setTimeScale(1.0f);
    engine::Director::getInstance()->reset();
    SSBaLoader::releaseInstance();
    engine::AnimationCache::purgeSharedAnimationCache();
    engine::SpriteFrameCache::purgeSharedSpriteFrameCache();
    engine::TextureCache::purgeSharedTextureCache();
    engine::AutoreleasePool::current()->drain();
    engine::FileUtils::destroyInstance();
}

namespace {

// The second position number cycles through 0 to 3, so six frames give 0, 1, 2, 3, 0, 1. At 30
// fps, 30 frames last one second.
std::string animationText(int frames) {
    std::string t = "flags 8\nfps 30\nimage body.png\npart root -1 -1\npart body 0 0\n";
    for (int i = 0; i < frames; ++i) t += "frame\nentry part=1 src=0,0,16,16 pos=0," + std::to_string(i % 4) + "\n";
    return t;
}

// A failed ASSERT leaves only this helper; SetUp runs on, with the test already marked as failed.
void writeAnimation(const std::string& path, int frames) {
    ssba::Animation a;
    std::string why;
    ASSERT_TRUE(ssba::parseText(animationText(frames), a, &why)) << why;
    ASSERT_TRUE(ssba::writeFile(a, path));
}

}  // namespace

void BattleSceneTest::SetUp() {
    resetEngine();
    BattleTest::SetUp();
    // The sink holds this fixture's address, so TearDown has to clear it before the fixture is
    // destroyed.
    engine::Log::setSink([this](const std::string& line) { logs.push_back(line); });
    clock = std::make_unique<testsupport::ScopedClock>(1400000000);
    // The loop keeps the clock's address, which is why TearDown resets the loop first.
    loop = std::make_unique<engine::HostLoop>(&clock->clock(), 1.0f / 60);
    engine::Director* d = engine::Director::getInstance();
    d->setFrameSize(640, 1136);
    // The frame is twice the design size in both directions (640 / 320 and 1136 / 568), so
    // show-all leaves no borders.
    d->getOpenGLView()->setDesignResolutionSize(320, 568, engine::kResolutionShowAll);

    const std::string sss = assets.path() + "battle/sss/";
    engine::FileUtils::createDirectory(sss);
    testsupport::writeBlankPng(assets.path() + "body.png", 16, 16);
    testsupport::writeBlankPng(sss + "body.png", 16, 16);
    writeAnimation(sss + "unit_9999_01_02_stay.ssba", 30);
    writeAnimation(sss + "unit_9999_01_03_walk.ssba", 24);
    writeAnimation(sss + "unit_9999_01_01_attack.ssba", 12);
    for (const char* name : {"vosk.acf", "vosk_bgm.acb", "vosk_se.acb"})
        testsupport::writeFile(assets.path() + name, std::string("image of ") + name);

    const std::string apps = testsupport::builtPath("resources/apps/");
    engine::FileUtils::getInstance()->setSearchPaths({apps + "battle/ccb/ccbi/", apps, assets.path()});
    engine::FileUtils::getInstance()->setWritablePath(writable.path());
    voskbattle::BattleAssetManifest::reload();
    audio::startSoundOutput();
    SoundManager::getInstance();
}

void BattleSceneTest::TearDown() {
    // Let the fades end and the scene go before the director is reset. A scene replaced while a
    // fade runs would leave the fade's incoming scene (the battle's exit) on stage.
    engine::Director* d = engine::Director::getInstance();
    loop->stepUntil([d] {
        return !d->getNextScene() && !dynamic_cast<engine::TransitionScene*>(d->getRunningScene());
    }, 240);
    if (d->getRunningScene()) {
        // The switch to the empty scene needs frames to happen, hence the two steps.
        d->replaceScene(engine::Scene::create());
        loop->stepFrames(2);
    }
    resetEngine();
    engine::NotificationCenter::destroyInstance();
    engine::ShaderCache::purgeSharedShaderCache();
    voskbattle::BattleMain::releaseLoadedSpriteSheets();
    engine::Log::setSink(nullptr);
    loop.reset();
    clock.reset();
    BattleTest::TearDown();
    voskbattle::BattleAssetManifest::reload();
}

voskbattle::BattleMain* BattleSceneTest::battle() const {
    engine::Scene* s = engine::Director::getInstance()->getRunningScene();
    if (!s) return nullptr;
    for (engine::Object* o : *s->getChildren())
        if (auto* b = dynamic_cast<voskbattle::BattleMain*>(o)) return b;
    return nullptr;
}

voskbattle::BattleMain* BattleSceneTest::enter() {
    if (voskbattle::BattleEnter::setBattleData(handOff()) != 0) return nullptr;
    // The entry fades from a running scene, so an empty one is started when there is none.
    if (!engine::Director::getInstance()->getRunningScene()) {
        engine::Director::getInstance()->runWithScene(engine::Scene::create());
        frames(1);
    }
    voskbattle::BattleEnter::doEnterBattleScene();
    // Both waits give up quietly, after 4 s and 2 s, so a caller has to check the result for null.
    loop->stepUntil([this] { return battle() && battle()->getGameLayer() && !engine::Director::getInstance()->getNextScene(); }, 240);
    // The fade into the battle ends with its set-up.
    loop->stepUntil([this] { return battle() && battle()->getUILayer(); }, 120);
    return battle();
}

void BattleSceneTest::tapCard(int deckIndex) {
    engine::Node* card = engine::Node::create();
    // Card tags are one above the deck index: index 0 travels as tag 1.
    card->setTag(deckIndex + 1);
    engine::NotificationCenter::getInstance()->postNotification("btuinotificationtapcard", card);
}

void BattleSceneTest::breakPacingLayouts() {
    const std::string broken = assets.path() + "broken_layouts/";
    engine::FileUtils::createDirectory(broken);
    for (const char* file : {"cutin.ccbi", "cutin_mirror.ccbi", "skill_0001.ccbi", "skill_title.ccbi", "boss_appear.ccbi",
                             "boss_down.ccbi", "helper_come.ccbi", "win.ccbi", "win_pvp.ccbi", "lose.ccbi", "lose_pvp.ccbi"})
        testsupport::writeFile(broken + file, "not a layout");
    std::vector<std::string> paths = engine::FileUtils::getInstance()->getSearchPaths();
    // The first directory that holds a name wins, so these files hide the packaged ones. Call this
    // before enter().
    paths.insert(paths.begin(), broken);
    engine::FileUtils::getInstance()->setSearchPaths(paths);
}

// Lines gathered before a repeated SetUp in the same test still count, as nothing here empties
// logs.
bool BattleSceneTest::logged(const std::string& part) const {
    for (const std::string& l : logs)
        if (l.find(part) != std::string::npos) return true;
    return false;
}

}  // namespace battletest
