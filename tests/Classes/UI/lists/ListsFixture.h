#pragma once
// The stage of the list and timeline-layer tests: a fresh director on a 640 x 960 phone showing
// the 320 x 480 design, a virtual clock that the frames move, the sound manager over the headless
// audio runtime, this folder's compiled layouts and a temporary picture folder on the search path,
// and touches injected one phase at a time in design points.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/device/HostLoop.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/TestSupport.h"

namespace liststest {
class Screen;
}

namespace engine {
class LayoutNodeLoader;
class LayoutNodeLoaderLibrary;
class Node;
}  // namespace engine

class ListsFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    engine::Director* director() { return engine::Director::getInstance(); }
    engine::HostLoop& loop() { return m_loop; }
    engine::Scene* scene() const { return m_scene; }
    const std::string& dir() const { return m_dir.path(); }
    void advanceMs(int ms) { m_clock.advanceMicros(static_cast<int64_t>(ms) * 1000); }
    int64_t nowMs() const;

    // Each phase ends with one frame stepped.
    void press(const engine::Point& p, int id = 1);
    void move(const engine::Point& p, int id = 1);
    void release(const engine::Point& p, int id = 1);
    void cancel(const engine::Point& p, int id = 1);
    // A press and release at p, then enough frames for the tap spark's gate to open again.
    void tap(const engine::Point& p);

    // The library every list layout of these tests is read with: the framework's widgets, the
    // list classes and the test items.
    static engine::LayoutNodeLoaderLibrary* library();
    // The root of a compiled layout of this folder (null when unread).
    static engine::Node* readLayout(const char* layout);
    // Effect cues started since the last call.
    std::vector<int> takeEffects();
    bool logged(const std::string& part) const;
    std::vector<std::string> m_logs;
    // The receiver of the lists' callbacks, new for every test.
    liststest::Screen* screen = nullptr;

private:
    testsupport::TempDir m_dir;
    testsupport::TempDir m_writable;
    engine::ManualClock m_clock;
    engine::HostLoop m_loop{&m_clock, 1.0f / 60};
    engine::ClockSource* m_previousClock = nullptr;
    engine::Scene* m_scene = nullptr;
};
