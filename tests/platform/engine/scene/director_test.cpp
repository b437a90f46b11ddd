/*
 * Steps the shared director frame by frame and checks what a frame does and in which order: the
 * queue of main-thread functions first, then the scheduler, then the autorelease pool. Probe is
 * the scheduled target that counts or logs its calls. The director is one instance for the whole
 * process, so the fixture resets it on both sides of a test, and tests that schedule a Probe
 * unschedule it before it leaves the stack.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/base/String.h"
#include "support/TestSupport.h"

using namespace engine;

namespace {

// The log is optional, so a test that only needs the count of updates leaves it null. update() is
// reached through scheduleUpdateForTarget(), tick() through a selector.
struct Probe : Object {
    std::vector<std::string>* log = nullptr;
    int updates = 0;
    void update(float) override {
        ++updates;
        if (log) log->push_back("update");
    }
    void tick(float) {
        if (log) log->push_back("tick");
    }
};

class DirectorTest : public ::testing::Test {
protected:
    void SetUp() override { Director::getInstance()->reset(); }
    void TearDown() override { Director::getInstance()->reset(); }
    Director* director() { return Director::getInstance(); }
};

}  // namespace

TEST_F(DirectorTest, FrameOrderQueueThenSchedulerThenPool) {
    std::vector<std::string> log;
    Probe p;
    p.log = &log;
    director()->getScheduler()->scheduleUpdateForTarget(&p, 0, false);
    String* temp = String::create("temp");
    // A reference of our own, so that the string can still be read after the pool has given up its
    // one.
    temp->retain();
    director()->getScheduler()->performFunctionInMainThread([&] {
        log.push_back("queue");
        // Scheduled during the frame: runs on the next one.
        director()->getScheduler()->scheduleOnce(schedule_selector(Probe::tick), &p, 0.f);
    });
    director()->mainLoop(0.5f);
    // The tick is missing although it was scheduled with a delay of 0 before the scheduler ran in
    // this frame.
    EXPECT_EQ(log, (std::vector<std::string>{"queue", "update"}));
    EXPECT_FALSE(temp->isAutoreleased());  // the pool drained at the end of the frame
    EXPECT_EQ(temp->retainCount(), 1u);
    temp->release();
    director()->mainLoop(0.5f);
    // On the second frame the queue is empty, since a queued function runs once, and the update
    // comes before the tick.
    EXPECT_EQ(log, (std::vector<std::string>{"queue", "update", "update", "tick"}));
    EXPECT_EQ(director()->getTotalFrames(), 2u);
    EXPECT_DOUBLE_EQ(director()->getTotalTime(), 1.0);
    director()->getScheduler()->unscheduleAllForTarget(&p);
}

TEST_F(DirectorTest, PausedStillDrainsQueueButNotScheduler) {
    Probe p;
    director()->getScheduler()->scheduleUpdateForTarget(&p, 0, false);
    bool ran = false;
    director()->pause();
    EXPECT_TRUE(director()->isPaused());
    director()->getScheduler()->performFunctionInMainThread([&] { ran = true; });
    director()->runFrames(3, 1.f / 60);
    EXPECT_TRUE(ran);
    EXPECT_EQ(p.updates, 0);
    // Paused frames still count as frames.
    EXPECT_EQ(director()->getTotalFrames(), 3u);
    director()->resume();
    director()->runFrames(2, 1.f / 60);
    // Two and not five: the three paused frames are not made up for after resume().
    EXPECT_EQ(p.updates, 2);
    director()->getScheduler()->unscheduleAllForTarget(&p);
}

TEST_F(DirectorTest, RunUntil) {
    Probe p;
    director()->getScheduler()->scheduleUpdateForTarget(&p, 0, false);
    EXPECT_TRUE(director()->runUntil([&] { return p.updates == 5; }, 1.f / 60, 10));
    // The condition stops the run at the fifth update, well before the limit of 10 frames.
    EXPECT_EQ(director()->getTotalFrames(), 5u);
    EXPECT_FALSE(director()->runUntil([] { return false; }, 1.f / 60, 4));
    // A condition that never holds uses up its limit: 5 + 4 = 9.
    EXPECT_EQ(director()->getTotalFrames(), 9u);
    director()->getScheduler()->unscheduleAllForTarget(&p);
}

TEST_F(DirectorTest, SettingsAndReset) {
    EXPECT_FLOAT_EQ(director()->getContentScaleFactor(), 1.f);
    EXPECT_DOUBLE_EQ(director()->getAnimationInterval(), 1.0 / 60);
    director()->setFrameSize(1080, 1920);
    director()->setContentScaleFactor(2.f);
    director()->setAnimationInterval(1.0 / 30);
    director()->setAnimationInterval(0);  // ignored
    director()->getScheduler()->setTimeScale(2.f);
    EXPECT_EQ(director()->getFrameSize(), Size(1080, 1920));
    EXPECT_FLOAT_EQ(director()->getContentScaleFactor(), 2.f);
    EXPECT_DOUBLE_EQ(director()->getAnimationInterval(), 1.0 / 30);
    director()->reset();
    // These three were all changed above, so the defaults can only come from the reset.
    EXPECT_FLOAT_EQ(director()->getContentScaleFactor(), 1.f);
    EXPECT_FLOAT_EQ(director()->getScheduler()->getTimeScale(), 1.f);
    EXPECT_DOUBLE_EQ(director()->getAnimationInterval(), 1.0 / 60);
}

TEST_F(DirectorTest, RealTimeStepsAtTheAnimationInterval) {
    director()->setAnimationInterval(0.01);
    director()->runRealTime(0.05);
    EXPECT_GE(director()->getTotalFrames(), 1u);  // a loaded machine may oversleep
    // 0.05 s at 0.01 s a frame is five frames, and the limit allows one more.
    EXPECT_LE(director()->getTotalFrames(), 6u);
    EXPECT_GE(director()->getTotalTime(), 0.05);

    // A clock that stands still must not hang the loop.
    testsupport::ScopedClock frozen(1700000000);
    director()->reset();
    // The reset has zeroed the frame count and also put the interval back to 1 / 60, so it is set
    // again.
    director()->setAnimationInterval(0.01);
    director()->runRealTime(0.03);
    // With the clock frozen the steps themselves are counted: 0.03 / 0.01 = 3.
    EXPECT_EQ(director()->getTotalFrames(), 3u);
}
