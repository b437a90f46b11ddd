#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Scheduler.h"

using namespace engine;

namespace {

struct Ticker : Object {
    std::vector<float> ticks;
    std::vector<float> updates;
    std::function<void(Ticker*)> onTick;
    std::vector<std::string>* order = nullptr;
    std::string name;
    bool* destroyed = nullptr;
    ~Ticker() override {
        if (destroyed) *destroyed = true;
    }
    void tick(float dt) {
        ticks.push_back(dt);
        if (onTick) onTick(this);
    }
    void other(float dt) { ticks.push_back(-dt); }
    void update(float dt) override {
        updates.push_back(dt);
        if (order) order->push_back(name);
    }
};

const float kFrame = 1.f / 60.f;

}  // namespace

TEST(Scheduler, TimerTable) {
    struct Case {
        const char* what;
        float interval;
        unsigned int repeat;
        float delay;
        float dt;
        int frames;
        size_t calls;
        float firstArg;  // what the first call receives
    };
    const Case cases[] = {
        {"once, no delay: the next frame", 0.f, 0, 0.f, kFrame, 5, 1, kFrame},
        {"once after 0.5 s", 0.f, 0, 0.5f, 0.1f, 20, 1, 0.5f},
        {"every frame", 0.f, kRepeatForever, 0.f, kFrame, 7, 7, kFrame},
        {"every 0.1 s gets the accumulated time", 0.1f, kRepeatForever, 0.f, kFrame, 60, 10, 0.1f},
        {"every 0.3 s with 0.1 s frames", 0.3f, kRepeatForever, 0.f, 0.1f, 9, 3, 0.3f},
        {"1 + 2 calls then stops", 0.2f, 2, 0.f, 0.1f, 30, 3, 0.2f},
        {"delay, then the interval", 1.f, kRepeatForever, 2.f, 0.5f, 10, 4, 2.f},
        {"interval longer than a frame fires once a frame at most", 0.01f, kRepeatForever, 0.f, 0.05f, 4, 4, 0.05f},
    };
    for (const Case& c : cases) {
        Scheduler s;
        Ticker t;
        s.scheduleSelector(schedule_selector(Ticker::tick), &t, c.interval, c.repeat, c.delay, false);
        for (int i = 0; i < c.frames; ++i) s.update(c.dt);
        ASSERT_EQ(t.ticks.size(), c.calls) << c.what;
        EXPECT_NEAR(t.ticks[0], c.firstArg, 1e-4) << c.what;
        if (c.repeat != kRepeatForever) {
            EXPECT_FALSE(s.isScheduled(schedule_selector(Ticker::tick), &t)) << c.what;
        }
    }
}

TEST(Scheduler, OneShotScheduledInsideAFrameWaitsForTheNextFrame) {
    Scheduler s;
    Ticker a, b;
    int frame = 0;
    std::vector<int> firedAt;
    // Two hops of delay 0: a fires on frame 1 and schedules b, which must fire on frame 2.
    a.onTick = [&](Ticker*) {
        firedAt.push_back(frame);
        s.scheduleOnce(schedule_selector(Ticker::tick), &b, 0.f);
    };
    b.onTick = [&](Ticker*) { firedAt.push_back(frame); };
    s.scheduleOnce(schedule_selector(Ticker::tick), &a, 0.f);
    for (frame = 1; frame <= 4; ++frame) s.update(kFrame);
    EXPECT_EQ(firedAt, (std::vector<int>{1, 2}));

    // Inside frame brackets (the director's frame) the same holds for work done before the update.
    Ticker c;
    s.beginFrame();
    s.scheduleOnce(schedule_selector(Ticker::tick), &c, 0.f);
    s.update(kFrame);
    s.endFrame();
    EXPECT_TRUE(c.ticks.empty());
    s.update(kFrame);
    EXPECT_EQ(c.ticks.size(), 1u);
}

TEST(Scheduler, TimersRetainTargetsUpdatesDoNot) {
    Scheduler s;
    auto* t = new Ticker();
    s.scheduleSelector(schedule_selector(Ticker::tick), t, 0.f, false);
    s.scheduleSelector(schedule_selector(Ticker::other), t, 0.f, false);
    EXPECT_EQ(t->retainCount(), 3u);
    s.scheduleUpdateForTarget(t, 0, false);
    EXPECT_EQ(t->retainCount(), 3u);
    s.unscheduleSelector(schedule_selector(Ticker::tick), t);
    EXPECT_EQ(t->retainCount(), 2u);
    // Rescheduling replaces the entry rather than adding a second one.
    s.scheduleSelector(schedule_selector(Ticker::other), t, 1.f, false);
    EXPECT_EQ(t->retainCount(), 2u);
    EXPECT_EQ(s.timerCount(), 1u);
    s.unscheduleAllForTarget(t);
    EXPECT_EQ(t->retainCount(), 1u);
    EXPECT_EQ(s.updateCount(), 0u);
    t->release();
}

TEST(Scheduler, UnschedulingFromCallbacks) {
    Scheduler s;
    long before = Object::liveObjects();
    auto* self = new Ticker();
    auto* victim = new Ticker();
    auto* updater = new Ticker();
    bool selfDead = false, selfAliveInCallback = false, victimRan = false, victimDead = false;
    self->destroyed = &selfDead;
    victim->destroyed = &victimDead;
    victim->onTick = [&](Ticker*) { victimRan = true; };
    self->onTick = [&](Ticker* me) {
        s.unscheduleSelector(schedule_selector(Ticker::tick), me);
        s.unscheduleAllForTarget(victim);
        s.unscheduleUpdateForTarget(updater);
        // Released only once the frame's callbacks are done.
        selfAliveInCallback = !selfDead && !victimDead;
    };
    s.scheduleUpdateForTarget(updater, 0, false);
    s.scheduleSelector(schedule_selector(Ticker::tick), self, 0.f, false);
    s.scheduleSelector(schedule_selector(Ticker::tick), victim, 0.f, false);
    // The scheduler holds the only references to self and victim from here on.
    self->release();
    victim->release();
    s.update(kFrame);
    EXPECT_TRUE(selfAliveInCallback);
    EXPECT_FALSE(victimRan);
    EXPECT_TRUE(selfDead);
    EXPECT_TRUE(victimDead);
    EXPECT_EQ(updater->updates.size(), 1u);  // ran before the timers, in this frame
    s.update(kFrame);
    EXPECT_EQ(updater->updates.size(), 1u);
    EXPECT_EQ(s.timerCount(), 0u);
    updater->release();
    EXPECT_EQ(Object::liveObjects(), before);
}

TEST(Scheduler, RunningTimerCanRescheduleItselfOnItsLastCall) {
    Scheduler s;
    Ticker t;
    t.onTick = [&](Ticker* me) {
        if (me->ticks.size() < 3) s.scheduleOnce(schedule_selector(Ticker::tick), me, 0.f);
    };
    s.scheduleOnce(schedule_selector(Ticker::tick), &t, 0.f);
    for (int i = 0; i < 6; ++i) s.update(kFrame);
    EXPECT_EQ(t.ticks.size(), 3u);
    EXPECT_EQ(t.retainCount(), 1u);
}

TEST(Scheduler, UpdatePriorityOrder) {
    Scheduler s;
    std::vector<std::string> order;
    Ticker a, b, c, d;
    a.name = "p5"; b.name = "m1"; c.name = "zero1"; d.name = "zero2";
    for (Ticker* t : {&a, &b, &c, &d}) t->order = &order;
    s.scheduleUpdateForTarget(&a, 5, false);
    s.scheduleUpdateForTarget(&c, 0, false);
    s.scheduleUpdateForTarget(&b, -1, false);
    s.scheduleUpdateForTarget(&d, 0, false);
    s.scheduleUpdateForTarget(&d, -10, false);  // ignored: already scheduled
    s.update(kFrame);
    EXPECT_EQ(order, (std::vector<std::string>{"m1", "zero1", "zero2", "p5"}));
    s.unscheduleAll();
}

// Bookkeeping kept beside each target: an update scheduled again joins the end of its priority,
// and a target's pause lasts while one of its entries lives, then is forgotten with the last.
TEST(Scheduler, ReScheduledUpdatesAndPausesKeptPerTarget) {
    Scheduler s;
    std::vector<std::string> order;
    Ticker a, b, c;
    a.name = "a"; b.name = "b"; c.name = "c";
    for (Ticker* t : {&a, &b, &c}) {
        t->order = &order;
        s.scheduleUpdateForTarget(t, 0, false);
    }
    s.unscheduleUpdateForTarget(&a);
    s.scheduleUpdateForTarget(&a, 0, false);
    s.update(kFrame);  // scheduled again between frames: it runs in the next, after the others
    EXPECT_EQ(order, (std::vector<std::string>{"b", "c", "a"}));
    EXPECT_TRUE(s.isUpdateScheduled(&a));

    s.scheduleSelector(schedule_selector(Ticker::tick), &b, 0.f, false);
    s.pauseTarget(&b);
    s.unscheduleUpdateForTarget(&b);
    EXPECT_TRUE(s.isTargetPaused(&b)) << "its timer still lives";
    s.update(kFrame);
    EXPECT_TRUE(b.ticks.empty());
    s.unscheduleSelector(schedule_selector(Ticker::tick), &b);
    EXPECT_FALSE(s.isTargetPaused(&b)) << "forgotten with its last entry";
    s.scheduleUpdateForTarget(&b, 0, false);
    order.clear();
    s.update(kFrame);
    EXPECT_EQ(order, (std::vector<std::string>{"c", "a", "b"}));
    EXPECT_EQ(2u, b.updates.size());
    s.unscheduleAll();
    EXPECT_EQ(0u, s.updateCount());
    EXPECT_EQ(0u, s.timerCount());
}

// Entries changed from inside an update: a pause or a removal counts at once, a new or renewed
// entry waits for the next frame, and a freed place taken by another target keeps nothing of the old.
TEST(Scheduler, UpdatesChangedDuringTheWalk) {
    Scheduler s;
    std::vector<std::string> order;
    Ticker a, b, c, d;
    a.name = "a"; b.name = "b"; c.name = "c"; d.name = "d";
    std::vector<std::unique_ptr<Ticker>> many(100);
    for (auto& t : many) t = std::make_unique<Ticker>();
    for (Ticker* t : {&a, &b, &c, &d}) {
        t->order = &order;
        s.scheduleUpdateForTarget(t, 0, false);
    }
    struct First : Ticker {
        std::function<void()> then;
        void update(float dt) override {
            Ticker::update(dt);
            if (then) then();
            then = nullptr;
        }
    } first;
    first.name = "first";
    first.order = &order;
    first.then = [&] {
        s.pauseTarget(&c);
        s.unscheduleUpdateForTarget(&b);
        s.scheduleUpdateForTarget(&b, 0, false);
        for (auto& t : many) s.scheduleUpdateForTarget(t.get(), -1, false);
    };
    s.scheduleUpdateForTarget(&first, -5, false);
    s.update(kFrame);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "a", "d"}));
    for (auto& t : many) EXPECT_TRUE(t->updates.empty());

    order.clear();
    s.update(kFrame);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "a", "d", "b"}));
    for (auto& t : many) EXPECT_EQ(t->updates.size(), 1u);
    EXPECT_EQ(s.updateCount(), 105u);

    // c leaves paused; e takes a freed place and runs, at the end of its priority.
    for (auto& t : many) s.unscheduleUpdateForTarget(t.get());
    s.unscheduleUpdateForTarget(&c);
    Ticker e;
    e.name = "e";
    e.order = &order;
    s.scheduleUpdateForTarget(&e, 0, false);
    s.scheduleUpdateForTarget(&c, 0, false);
    EXPECT_FALSE(s.isTargetPaused(&c));
    order.clear();
    s.update(kFrame);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "a", "d", "b", "e", "c"}));
    s.unscheduleAll();
}

// A resume takes effect at once too, for an update later in the same walk and for a target that
// was scheduled paused; an entry removed while paused stays out after its target is resumed.
TEST(Scheduler, ResumedUpdatesRunInTheSameWalk) {
    Scheduler s;
    std::vector<std::string> order;
    Ticker a, b, c;
    a.name = "a"; b.name = "b"; c.name = "c";
    for (Ticker* t : {&a, &b, &c}) t->order = &order;
    struct Resumer : Ticker {
        std::function<void()> then;
        void update(float) override {
            if (then) then();
        }
    } first;
    s.scheduleUpdateForTarget(&first, -1, false);
    s.scheduleUpdateForTarget(&a, 0, true);
    s.scheduleUpdateForTarget(&b, 0, false);
    s.scheduleUpdateForTarget(&c, 0, false);
    s.pauseTarget(&b);
    s.update(kFrame);
    EXPECT_EQ(order, (std::vector<std::string>{"c"}));

    first.then = [&] {
        s.resumeTarget(&a);
        s.resumeTarget(&b);
        s.pauseTarget(&c);
        first.then = nullptr;
    };
    order.clear();
    s.update(kFrame);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));

    s.unscheduleUpdateForTarget(&c);
    s.resumeTarget(&c);
    order.clear();
    s.update(kFrame);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));
    s.unscheduleAll();
}

TEST(Scheduler, PauseResumeAndTimeScale) {
    Scheduler s;
    Ticker t;
    s.scheduleSelector(schedule_selector(Ticker::tick), &t, 0.5f, false);
    s.scheduleUpdateForTarget(&t, 0, false);
    s.setTimeScale(2.f);
    s.update(0.1f);
    EXPECT_NEAR(t.updates.back(), 0.2f, 1e-6);
    s.pauseTarget(&t);
    EXPECT_TRUE(s.isTargetPaused(&t));
    for (int i = 0; i < 10; ++i) s.update(0.1f);
    EXPECT_EQ(t.updates.size(), 1u);
    EXPECT_TRUE(t.ticks.empty());  // paused time does not count
    s.resumeTarget(&t);
    s.update(0.1f);
    EXPECT_TRUE(t.ticks.empty());
    s.update(0.1f);
    ASSERT_EQ(t.ticks.size(), 1u);
    EXPECT_NEAR(t.ticks[0], 0.6f, 1e-5);  // 3 frames of 0.2 scaled seconds
    s.unscheduleAll();
    EXPECT_FALSE(s.isTargetPaused(&t));

    // The paused flag applies to a target with nothing scheduled yet.
    Ticker u;
    s.setTimeScale(1.f);
    s.scheduleOnce(schedule_selector(Ticker::tick), &u, 0.f);
    s.scheduleSelector(schedule_selector(Ticker::other), &u, 0.f, true);
    EXPECT_FALSE(s.isTargetPaused(&u));
    s.unscheduleAll();
    s.scheduleSelector(schedule_selector(Ticker::other), &u, 0.f, true);
    s.update(kFrame);
    EXPECT_TRUE(s.isTargetPaused(&u));
    EXPECT_TRUE(u.ticks.empty());
    s.unscheduleAll();
}

// A pause reaches every timer of the target: one made after the pause, and one later in the frame
// that a callback paused.
TEST(Scheduler, PauseReachesTimersMadeLaterAndLaterInTheFrame) {
    Scheduler s;
    Ticker a, b;
    s.scheduleUpdateForTarget(&a, 0, false);
    s.pauseTarget(&a);
    s.scheduleSelector(schedule_selector(Ticker::tick), &a, 0.f, false);
    b.onTick = [&](Ticker*) { s.pauseTarget(&a); };
    s.update(kFrame);
    EXPECT_TRUE(a.ticks.empty());
    s.resumeTarget(&a);
    s.unscheduleAll();
    s.scheduleSelector(schedule_selector(Ticker::tick), &b, 0.f, false);
    s.scheduleSelector(schedule_selector(Ticker::tick), &a, 0.f, false);
    s.update(kFrame);
    EXPECT_EQ(b.ticks.size(), 1u);
    EXPECT_TRUE(a.ticks.empty()) << "paused by b's call before its turn";
    EXPECT_TRUE(s.isTargetPaused(&a));
    s.unscheduleAll();
}

TEST(Scheduler, MainThreadQueue) {
    Scheduler s;
    std::atomic<int> ran{0};
    std::vector<std::thread> posters;
    for (int i = 0; i < 4; ++i) {
        posters.emplace_back([&] {
            for (int k = 0; k < 250; ++k) s.performFunctionInMainThread([&] { ++ran; });
        });
    }
    for (auto& p : posters) p.join();
    EXPECT_EQ(s.pendingMainThreadFunctions(), 1000u);
    const std::thread::id mainId = std::this_thread::get_id();
    bool onMain = false, laterRan = false;
    s.performFunctionInMainThread([&] {
        onMain = std::this_thread::get_id() == mainId;
        s.performFunctionInMainThread([&] { laterRan = true; });
    });
    EXPECT_EQ(s.drainMainThreadQueue(), 1001u);
    EXPECT_EQ(ran.load(), 1000);
    EXPECT_TRUE(onMain);
    EXPECT_FALSE(laterRan);  // posted while draining: next drain
    EXPECT_EQ(s.drainMainThreadQueue(), 1u);
    EXPECT_TRUE(laterRan);
}
