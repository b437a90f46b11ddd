/*
 * Gives animation tests a clean engine and a way to make their input on disk or in memory. The
 * fixture clears the shared singletons before and after each test, points the file search at a
 * temporary directory and collects log lines for logged(). The free functions build an animation
 * from parts and entries, which the fixture then writes as a file or encodes and parses at once. A
 * fixture that overrides SetUp or TearDown has to call the base version too.
 */
#pragma once
// Shared set-up of the animation tests: a temporary search path for images and files, a clean
// director, texture cache, loader cache and shader, captured log lines, and small builders of
// animations for the writer.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SsbaAnimation.h"
#include "SsbaWriter.h"
#include "UI/QZTextureAtlasMgr.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/device/FileUtils.h"
#include "engine/draw/GLProgram.h"
#include "engine/draw/TextureCache.h"
#include "engine/scene/Director.h"
#include "lib/SSBaLoader.h"
#include "lib/SSData.h"
#include "lib/SSSprite.h"
#include "support/TestSupport.h"

namespace animtest {

class AnimationTest : public ::testing::Test {
protected:
    // The reset comes first because it destroys the FileUtils instance, and a search path set
    // earlier would go with it.
    void SetUp() override {
        reset();
        engine::FileUtils::getInstance()->setSearchPaths({dir.path()});
        engine::Log::setSink([this](const std::string& line) { logLines.push_back(line); });
    }
    // The sink captures this fixture, so it is taken off before the fixture goes away.
    void TearDown() override {
        engine::Log::setSink(nullptr);
        reset();
    }
    // Order matters: the loader and the autoreleased objects go while the texture counts and the
    // texture cache, to which image lists give their textures back, still exist.
    static void reset() {
        SSBaLoader::releaseInstance();
        engine::AutoreleasePool::current()->drain();
        QZTextureAtlasMgr::dispose();
        engine::Director::getInstance()->reset();
        engine::TextureCache::purgeSharedTextureCache();
        engine::GLProgram::setLinkShouldFail(false);
        SSSprite::purgeCustomShaderProgram();
        engine::FileUtils::destroyInstance();
    }

    // A blank picture under the search path (folders made as needed).
    void png(const std::string& relative, unsigned int w = 64, unsigned int h = 64) {
        const std::string path = dir.path() + relative;
        engine::FileUtils::createDirectory(path.substr(0, path.rfind('/')));
        testsupport::writeBlankPng(path, w, h);
    }
    void writeAnimation(const std::string& relative, const ssba::Animation& a) {
        const std::string path = dir.path() + relative;
        engine::FileUtils::createDirectory(path.substr(0, path.rfind('/')));
        // ASSERT leaves only this helper on failure; the calling test is marked failed but runs
        // on.
        ASSERT_TRUE(ssba::writeFile(a, path));
    }
    // A function that returns a value cannot use ASSERT, so a failure is recorded with the reason
    // and the caller gets null.
    static std::unique_ptr<SSData> data(const ssba::Animation& a) {
        std::string why;
        std::unique_ptr<SSData> d = SSData::create(ssba::encode(a), &why);
        EXPECT_TRUE(d) << why;
        return d;
    }
    bool logged(const std::string& part) const {
        for (const std::string& l : logLines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }

    testsupport::TempDir dir;
    std::vector<std::string> logLines;
};

// The parent is an index into the animation's parts and the image one into its images; -1 means
// none, as for the root.
inline ssba::Part part(const std::string& name, int parent, int image) {
    ssba::Part p;
    p.name = name;
    p.parent = static_cast<int16_t>(parent);
    p.image = static_cast<int16_t>(image);
    return p;
}

// In an animation built below, part 0 is the root, so entry(1) shows the first image and entry(2)
// the second.
inline ssba::Entry entry(int part, int x = 0, int y = 0, int w = 16, int h = 16, uint32_t flags = 0) {
    ssba::Entry e;
    e.part = static_cast<uint16_t>(part);
    e.width = static_cast<int16_t>(w);
    e.height = static_cast<int16_t>(h);
    e.x = static_cast<int16_t>(x);
    e.y = static_cast<int16_t>(y);
    e.flags = flags;
    return e;
}

// frames copies of one frame made of the given entries; parts root (no image) plus one per image.
inline ssba::Animation animation(const std::vector<std::string>& images, int frames,
                                 const std::vector<ssba::Entry>& entries, int fps = 30, int32_t flags = 0) {
    ssba::Animation a;
    a.flags = flags;
    a.fps = static_cast<int16_t>(fps);
    a.images = images;
    a.parts.push_back(part("root", -1, -1));
    // Image i belongs to part i + 1, a child of the root: two images give root, part1 with image 0
    // and part2 with image 1.
    for (size_t i = 0; i < images.size(); ++i)
        a.parts.push_back(part("part" + std::to_string(i + 1), 0, static_cast<int>(i)));
    ssba::Frame f;
    f.entries = entries;
    a.frames.assign(static_cast<size_t>(frames), f);
    return a;
}

}  // namespace animtest
