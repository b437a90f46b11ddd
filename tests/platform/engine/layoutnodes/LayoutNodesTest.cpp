/*
 * Gives each layout test a fresh engine and cleans up after it. Setup clears the shared engine
 * state, fixes the screen and design sizes, points file lookup at the compiled layouts and
 * collects log lines for logged() to search. Teardown clears the same state again and deletes the
 * temporary folder if one was made.
 */
#include "LayoutNodesTest.h"

#include <png.h>

#include <cstdio>
#include <fstream>

#include "engine/draw/AnimationCache.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/device/FileUtils.h"
#include "engine/device/GLView.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/draw/TextureCache.h"
#include "support/TestSupport.h"

using namespace engine;

namespace {

// Used on both sides of a test, so state left by other tests in the same process does not leak in.
void resetAll() {
    Director::getInstance()->reset();
    AnimationCache::purgeSharedAnimationCache();
    SpriteFrameCache::purgeSharedSpriteFrameCache();
    TextureCache::purgeSharedTextureCache();
    AutoreleasePool::current()->drain();
    FileUtils::destroyInstance();
}

}  // namespace

void LayoutNodesTest::SetUp() {
    resetAll();
    director()->setFrameSize(640, 960);
    director()->getOpenGLView()->setDesignResolutionSize(320, 480, kResolutionShowAll);
    FileUtils::getInstance()->setSearchPaths({compiledDir()});
    // The sink captures this, so it must be removed before the fixture is destroyed.
    Log::setSink([this](const std::string& line) { m_logs.push_back(line); });
}

void LayoutNodesTest::TearDown() {
    resetAll();
    // Done after the reset, so lines logged while the engine shuts down still reach m_logs.
    Log::setSink({});
    if (!m_temp.empty()) testsupport::runCommand("rm -rf '" + m_temp + "'");
}

std::string LayoutNodesTest::compiledDir() { return testsupport::builtPath("layouts/platform/engine/layoutnodes/"); }

const std::string& LayoutNodesTest::tempDir() {
    if (m_temp.empty()) {
        // mkdtemp replaces the X's in place, so it needs a writable array rather than a literal.
        char pattern[] = "/tmp/layoutnodes-XXXXXX";
        m_temp = std::string(mkdtemp(pattern)) + "/";
    }
    return m_temp;
}

Node* LayoutNodesTest::stage() {
    Scene* s = Scene::create();
    director()->runWithScene(s);
    director()->mainLoop(0);
    return s;
}

bool LayoutNodesTest::logged(const std::string& part) const {
    for (const auto& l : m_logs)
        if (l.find(part) != std::string::npos) return true;
    return false;
}

void writeBlankPng(const std::string& path, unsigned int width, unsigned int height) {
    testsupport::writeBlankPng(path, width, height);
}

void writeSheet(const std::string& path, const std::string& image, const std::vector<std::string>& frames) {
    testsupport::writeSheet(path, image, frames);
}
