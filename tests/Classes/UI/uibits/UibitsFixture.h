#pragma once
// A fresh director, caches, pool and framework singletons for every test of the framework's small
// pieces (atlas counts, loading animation, tap spark, window layers); a 640 x 960 phone showing
// the 320 x 480 design, with a temporary picture folder and this folder's compiled layouts on the
// search path.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/device/HostLoop.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/TestSupport.h"

namespace engine {
class LayoutNodeLoader;
}

class UibitsFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    static void resetAll();
    // build/layouts/Classes/UI/uibits/, where NAME.layout of this folder is compiled.
    static std::string compiledDir();
    const std::string& dir() const { return m_dir.path(); }

    engine::Director* director() { return engine::Director::getInstance(); }
    // Runs a new scene and steps once so that it is on stage.
    engine::Scene* runScene();
    engine::HostLoop& loop() { return m_loop; }

    // A blank picture in the temporary folder.
    void picture(const std::string& name, unsigned int width, unsigned int height);
    // A sheet (format 0) over a new picture `image`, frames of 8 x 8 side by side.
    void sheet(const std::string& plist, const std::string& image, const std::vector<std::string>& frames);

    // The root of a layout of this folder read with one custom class's loader (null when unread).
    static engine::Node* readLayout(const char* layout, const char* className, engine::LayoutNodeLoader* loader);

    bool logged(const std::string& part) const;
    std::vector<std::string> m_logs;

private:
    testsupport::TempDir m_dir;
    engine::ManualClock m_clock;
    engine::HostLoop m_loop{&m_clock, 1.0f / 60};
    engine::ClockSource* m_previousClock = nullptr;
};
