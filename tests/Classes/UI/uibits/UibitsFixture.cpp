/*
 * Gives each test a reset framework, a hand-driven clock, a captured log and a temporary folder
 * for generated pictures and sheets. SetUp installs the clock and the log sink after the reset,
 * and TearDown resets again before it takes them out. The helpers write files into the folder,
 * which comes first on the search path, ahead of the compiled layouts.
 */
#include "UibitsFixture.h"

#include "UI/Pointer.h"
#include "UI/QZTextureAtlasMgr.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/device/FileUtils.h"
#include "engine/device/GLView.h"
#include "engine/draw/AnimationCache.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/draw/TextureCache.h"
#include "engine/layout/LayoutNodeLoaderLibrary.h"
#include "engine/layout/LayoutReader.h"
#include "support/ScreenState.h"

void UibitsFixture::resetAll() { testsupport::resetScreenState(); }

void UibitsFixture::SetUp() {
    resetAll();
    m_clock.setSeconds(1700000000);
    // Kept so that TearDown can put it back; m_clock dies with the fixture.
    m_previousClock = engine::Clock::source();
    engine::Clock::setSource(&m_clock);
    director()->setFrameSize(640, 960);
    // 640 / 320 and 960 / 480 are both 2, so the design fills the frame without borders.
    director()->getOpenGLView()->setDesignResolutionSize(320, 480, engine::kResolutionShowAll);
    engine::FileUtils::getInstance()->setSearchPaths({dir(), compiledDir()});
    engine::Log::setSink([this](const std::string& line) { m_logs.push_back(line); });
}

void UibitsFixture::TearDown() {
    resetAll();
    // The sink captures this fixture, so it must not outlive it.
    engine::Log::setSink({});
    engine::Clock::setSource(m_previousClock);
}

std::string UibitsFixture::compiledDir() { return testsupport::builtPath("layouts/Classes/UI/uibits/"); }

engine::Scene* UibitsFixture::runScene() {
    engine::Scene* s = engine::Scene::create();
    director()->runWithScene(s);
    // A step of zero seconds puts the scene on stage without moving any timeline.
    director()->mainLoop(0);
    return s;
}

void UibitsFixture::picture(const std::string& name, unsigned int width, unsigned int height) {
    testsupport::writeBlankPng(dir() + name, width, height);
}

void UibitsFixture::sheet(const std::string& plist, const std::string& image, const std::vector<std::string>& frames) {
    // Two frames give a picture of 24 x 8, one frame's width more than they fill.
    picture(image, 8 * static_cast<unsigned int>(frames.size() + 1), 8);
    testsupport::writeSheet(dir() + plist, image, frames);
}

engine::Node* UibitsFixture::readLayout(const char* layout, const char* className, engine::LayoutNodeLoader* loader) {
    auto* library = engine::LayoutNodeLoaderLibrary::newDefaultCCNodeLoaderLibrary();
    library->registerCCNodeLoader(className, loader);
    auto* reader = new engine::LayoutReader(library);
    engine::Node* root = reader->readNodeGraphFromFile(layout);
    reader->release();
    return root;
}

bool UibitsFixture::logged(const std::string& part) const {
    for (const auto& l : m_logs)
        if (l.find(part) != std::string::npos) return true;
    return false;
}
