#pragma once
// A fresh director, settings store, sound manager and audio log for each debug scene test, with
// the test layouts of this folder and the packaged resources on the search path.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/TestSupport.h"

class DebugSceneTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    engine::Director* director() { return engine::Director::getInstance(); }
    void frames(int n) { director()->runFrames(n, 1.0f / 60); }
    // Runs (or replaces with) scene and steps a frame.
    void show(engine::Scene* scene);
    template <class T>
    T* top() {
        engine::Scene* scene = director()->getRunningScene();
        if (!scene || scene->getChildrenCount() == 0) return nullptr;
        return dynamic_cast<T*>(scene->getChildren()->objectAtIndex(0));
    }
    // "sheet#cue" of every cue started, in order.
    static std::vector<std::string> cues();

    testsupport::TempDir dir;
    testsupport::ScopedClock clock{1400000000};
};
