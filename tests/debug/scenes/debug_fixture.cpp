/*
 * Gives each debug scene test a clean engine by tearing down the shared instances both before and
 * after it. SetUp then rebuilds the screen, the file paths and the sound output in that order, and
 * show puts a scene on the director. What was played is read back from the audio log.
 */
#include "debug_fixture.h"

#include "UI/SoundManager.h"
#include "audio/Audio.h"
#include "audio/AudioLog.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/device/FileUtils.h"
#include "engine/device/GLView.h"
#include "engine/device/UserDefault.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/draw/TextureCache.h"
#include "services/AssetDownLoader.h"
#include "services/CacheManager.h"
#include "services/HttpManager.h"

using namespace engine;

namespace {

void resetAll() {
    SoundManager::releaseInstance();
    UserDefault::purgeSharedUserDefault();
    Director::getInstance()->reset();
    // The session and the package cache start over: a request an earlier scene left must not
    // hold the next test's.
    HttpManager::destroyInstance();
    AssetDownLoader::destroyInstance();
    CacheManager::destroyInstance();
    SpriteFrameCache::purgeSharedSpriteFrameCache();
    TextureCache::purgeSharedTextureCache();
    AutoreleasePool::current()->drain();
    FileUtils::destroyInstance();
}

}  // namespace

void DebugSceneTest::SetUp() {
    resetAll();
    director()->setFrameSize(640, 960);
    // The frame is exactly twice the design size in both directions, so showing all of it leaves
    // no borders.
    director()->getOpenGLView()->setDesignResolutionSize(320, 480, kResolutionShowAll);
    // The sound files are short texts, enough for files of these names to be found.
    for (const char* name : {"vosk.acf", "vosk_bgm.acb", "vosk_se.acb"})
        testsupport::writeFile(dir.path() + name, std::string("image of ") + name);
    // Paths must be set after the reset, which destroyed the previous FileUtils.
    FileUtils::getInstance()->setSearchPaths({testsupport::builtPath("layouts/debug/scenes/"),
                                              testsupport::builtPath("resources/apps/"), dir.path()});
    FileUtils::getInstance()->setWritablePath(dir.path());
    audio::startSoundOutput();
    audio::AudioLog::clearLogs();
}

void DebugSceneTest::TearDown() { resetAll(); }

void DebugSceneTest::show(Scene* scene) {
    // The director takes its first scene through runWithScene; later ones replace it.
    if (director()->getRunningScene())
        director()->replaceScene(scene);
    else
        director()->runWithScene(scene);
    // A replacement takes effect in the frame loop, so top() needs this step to see the new scene.
    frames(1);
}

std::vector<std::string> DebugSceneTest::cues() {
    std::vector<std::string> out;
    for (const audio::PlayerEvent& e : audio::AudioLog::started())
        out.push_back(e.cueSheet + "#" + std::to_string(e.cueId));
    return out;
}
