// Ending the director: every scene ends at the next frame, then the end hook runs once; nothing
// leaves the process.
#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

TEST(DirectorEndHookTest, EndAndPoppingTheLastSceneEndThroughTheHook) {
    engine::Director* d = engine::Director::getInstance();
    d->reset();
    int ended = 0;
    d->setEndHook([&] { ++ended; });
    d->runWithScene(engine::Scene::create());
    d->mainLoop(1.0f / 60);
    ASSERT_NE(nullptr, d->getRunningScene());

    d->end();
    EXPECT_EQ(0, ended);
    d->mainLoop(1.0f / 60);
    EXPECT_EQ(1, ended);
    EXPECT_EQ(nullptr, d->getRunningScene());
    d->mainLoop(1.0f / 60);
    EXPECT_EQ(1, ended);

    d->runWithScene(engine::Scene::create());
    d->mainLoop(1.0f / 60);
    d->popScene();
    d->mainLoop(1.0f / 60);
    EXPECT_EQ(2, ended);
    EXPECT_EQ(2u, d->endCount());

    // A reset drops the hook and the count.
    d->reset();
    d->end();
    d->mainLoop(1.0f / 60);
    EXPECT_EQ(2, ended);
    EXPECT_EQ(1u, d->endCount());
    d->reset();
}

}  // namespace
