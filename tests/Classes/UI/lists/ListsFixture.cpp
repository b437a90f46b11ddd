/*
 * Builds and takes down the stage around each test, and turns test calls into injected touches and
 * stepped frames. SetUp first clears state shared across the process, then installs its own clock,
 * search paths and log sink before it starts the sound and runs an empty scene. A touch call goes
 * to the GL view and one frame follows, so its effect can be checked straight away. Layouts are
 * read through a loader library built anew for each read.
 */
#include "ListsFixture.h"

#include "ListsCell.h"
#include "support/ScreenState.h"

#include "UI/CCBAnimationLayer.h"
#include "UI/ItemScrollView.h"
#include "UI/ItemTableView.h"
#include "UI/ItemView.h"
#include "UI/Pointer.h"
#include "UI/QZTextureAtlasMgr.h"
#include "UI/SoundManager.h"
#include "UI/WidgetLoaders.h"
#include "audio/Audio.h"
#include "audio/AudioLog.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/device/FileUtils.h"
#include "engine/device/GLView.h"
#include "engine/draw/AnimationCache.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/draw/TextureCache.h"
#include "engine/layout/LayoutNodeLoaderLibrary.h"
#include "engine/layout/LayoutReader.h"

namespace {

// Runs at both ends of a test, so sprite sheets, the sound manager and screen state pass neither
// in from an earlier test nor on to the next.
void resetAll() {
    CCBAnimationLayer::releaseLoadedSpriteSheets();
    SoundManager::releaseInstance();
    testsupport::resetScreenState();
}

}  // namespace

void ListsFixture::SetUp() {
    resetAll();
    m_clock.setSeconds(1700000000);
    // The clock is a member of the fixture, so TearDown has to put this source back before the
    // fixture is destroyed.
    m_previousClock = engine::Clock::source();
    engine::Clock::setSource(&m_clock);
    director()->setFrameSize(640, 960);
    // 640 / 320 and 960 / 480 both give 2, so the design fills the frame without borders.
    director()->getOpenGLView()->setDesignResolutionSize(320, 480, engine::kResolutionShowAll);
    engine::FileUtils::getInstance()->setSearchPaths(
        {dir(), testsupport::builtPath("layouts/Classes/UI/lists/")});
    engine::FileUtils::getInstance()->setWritablePath(m_writable.path());
    // The sink captures the fixture; TearDown swaps in an empty one so that no later line reaches
    // a destroyed m_logs.
    engine::Log::setSink([this](const std::string& line) { m_logs.push_back(line); });
    for (const char* name : {"vosk.acf", "vosk_bgm.acb", "vosk_se.acb"})
        testsupport::writeFile(dir() + name, std::string("image of ") + name);
    audio::startSoundOutput();
    SoundManager::getInstance();
    audio::AudioLog::clearLogs();
    screen = new liststest::Screen();
    m_scene = engine::Scene::create();
    director()->runWithScene(m_scene);
    director()->mainLoop(0);
}

void ListsFixture::TearDown() {
    resetAll();
    engine::safeRelease(screen);
    engine::Log::setSink({});
    engine::Clock::setSource(m_previousClock);
}

int64_t ListsFixture::nowMs() const { return engine::Clock::millis(); }

void ListsFixture::press(const engine::Point& p, int id) {
    director()->getOpenGLView()->touchBegin(id, p);
    loop().stepFrames(1);
}

void ListsFixture::move(const engine::Point& p, int id) {
    director()->getOpenGLView()->touchMove(id, p);
    loop().stepFrames(1);
}

void ListsFixture::release(const engine::Point& p, int id) {
    director()->getOpenGLView()->touchEnd(id, p);
    loop().stepFrames(1);
}

void ListsFixture::cancel(const engine::Point& p, int id) {
    director()->getOpenGLView()->touchCancel(id, p);
    loop().stepFrames(1);
}

void ListsFixture::tap(const engine::Point& p) {
    press(p);
    release(p);
    loop().stepSeconds(0.1f);
}

engine::LayoutNodeLoaderLibrary* ListsFixture::library() {
    auto* library = engine::LayoutNodeLoaderLibrary::newDefaultCCNodeLoaderLibrary();
    N_UI::registerWidgetLoaders(library);
    liststest::registerCells(library);
    library->registerCCNodeLoader("ItemScrollView", N_UI::ItemScrollViewLoader::loader());
    library->registerCCNodeLoader("ItemView", N_UI::ItemViewLoader::loader());
    library->registerCCNodeLoader("ItemTableView", N_UI::ItemTableViewLoader::loader());
    return library;
}

engine::Node* ListsFixture::readLayout(const char* layout) {
    auto* reader = new engine::LayoutReader(library());
    engine::Node* root = reader->readNodeGraphFromFile(layout);
    reader->release();
    return root;
}

std::vector<int> ListsFixture::takeEffects() {
    std::vector<int> cues;
    // Starts from other cue sheets are left out of the result, but the clear below forgets them
    // too.
    for (const audio::PlayerEvent& e : audio::AudioLog::started())
        if (e.cueSheet == "vosk_se.acb") cues.push_back(e.cueId);
    audio::AudioLog::clearLogs();
    return cues;
}

bool ListsFixture::logged(const std::string& part) const {
    for (const auto& l : m_logs)
        if (l.find(part) != std::string::npos) return true;
    return false;
}
