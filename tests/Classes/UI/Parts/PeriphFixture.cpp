/*
 * Brings the engine to the same state for each test and supplies touches, frame steps and layout
 * reading. The director, the file utilities and the log sink are shared by the whole process, so
 * both SetUp and TearDown reset them. SetUp has to reset first, because the search paths it sets
 * afterwards belong to the FileUtils instance that the reset destroys.
 */
#include "PeriphFixture.h"

#include "UI/WidgetLoaders.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/device/FileUtils.h"
#include "engine/device/GLView.h"
#include "engine/layout/LayoutNodeLoader.h"
#include "engine/layout/LayoutNodeLoaderLibrary.h"
#include "engine/layout/LayoutReader.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {
void resetAll() {
    Director::getInstance()->getOpenGLView()->resetTouches();
    Director::getInstance()->reset();
    // Drained after the director's reset, so that autoreleased objects are freed here and not
    // during the next test.
    AutoreleasePool::current()->drain();
    FileUtils::destroyInstance();
}
}  // namespace

void PeriphTest::SetUp() {
    resetAll();
    Director* d = Director::getInstance();
    d->setFrameSize(640, 960);
    d->getOpenGLView()->setDesignResolutionSize(320, 480, kResolutionShowAll);
    testsupport::writeBlankPng(dir.path() + "btn.png", 40, 20);
    FileUtils::getInstance()->setSearchPaths({testsupport::builtPath("layouts/Classes/UI/Parts/"), dir.path()});
    Log::setSink([this](const std::string& line) { logs.push_back(line); });
    scene = Scene::create();
    d->runWithScene(scene);
    d->mainLoop(0);
}

void PeriphTest::TearDown() {
    resetAll();
    // The sink captures this fixture, so it must be removed before the fixture is destroyed.
    Log::setSink({});
}

void PeriphTest::frames(int n) { Director::getInstance()->runFrames(n, 1.0f / 60); }
void PeriphTest::down(const Point& p) { Director::getInstance()->getOpenGLView()->touchBegin(1, p); }
void PeriphTest::move(const Point& p) { Director::getInstance()->getOpenGLView()->touchMove(1, p); }
void PeriphTest::up(const Point& p) { Director::getInstance()->getOpenGLView()->touchEnd(1, p); }

Node* PeriphTest::readLayout(const char* name, const std::vector<std::pair<const char*, Object*>>& loaders) {
    LayoutNodeLoaderLibrary* library = LayoutNodeLoaderLibrary::newDefaultCCNodeLoaderLibrary();
    N_UI::registerWidgetLoaders(library);
    // The cast is static, so each object passed in must really be a LayoutNodeLoader.
    for (const auto& l : loaders) library->registerCCNodeLoader(l.first, static_cast<LayoutNodeLoader*>(l.second));
    auto* reader = new LayoutReader(library);
    Node* root = reader->readNodeGraphFromFile(name);
    reader->release();
    return root;
}

bool PeriphTest::logged(const std::string& part) const {
    for (const auto& l : logs)
        if (l.find(part) != std::string::npos) return true;
    return false;
}
