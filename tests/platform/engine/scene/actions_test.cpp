/*
 * Runs actions on a node that is already on stage and checks it after frames of a chosen length.
 * Time passes only through frames, so a test knows exactly how much of an action has elapsed. Many
 * steps are 0.25 s, which a float holds exactly, so four of them make one second without rounding.
 * Callbacks capture locals by reference, so no frame may run once a test body has ended.
 */
#include <cmath>
#include <functional>

#include "SceneFixture.h"
#include "engine/scene/ActionManager.h"
#include "engine/scene/NodeRGBA.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Scheduler.h"
#include "engine/actions/Blink.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/CallFuncN.h"
#include "engine/actions/CallFuncND.h"
#include "engine/actions/CallFuncO.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseBackIn.h"
#include "engine/actions/EaseBackOut.h"
#include "engine/actions/EaseBounceOut.h"
#include "engine/actions/EaseElasticOut.h"
#include "engine/actions/EaseExponentialIn.h"
#include "engine/actions/EaseExponentialOut.h"
#include "engine/actions/EaseIn.h"
#include "engine/actions/EaseInOut.h"
#include "engine/actions/EaseOut.h"
#include "engine/actions/EaseSineOut.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Hide.h"
#include "engine/actions/JumpBy.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Place.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/actions/Spawn.h"
#include "engine/actions/TintTo.h"

using namespace engine;

class ActionsTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        scene = runScene();
        node = NodeRGBA::create();
        scene->addChild(node);
    }
    Scene* scene = nullptr;
    NodeRGBA* node = nullptr;
};

// One row of the table below. make is a function so that the action is built only when its row
// runs, read picks the property to compare, and the three floats are the values expected after 25,
// 50 and 100 percent of a one second action.
struct ValueCase {
    const char* name;
    std::function<FiniteTimeAction*()> make;
    std::function<float(NodeRGBA*)> read;
    float at25, at50, at100;
};

TEST_F(ActionsTest, ValuesAtQuarterHalfAndEnd) {
    auto x = [](NodeRGBA* n) { return n->getPositionX(); };
    auto y = [](NodeRGBA* n) { return n->getPositionY(); };
    // The sine ease maps time t to sin(t * pi / 2). A quarter of the way that is about 0.3827, so
    // the move of 100 stands near 38.27.
    const float sine25 = std::sin(0.25f * 3.14159265f / 2);
    // The figures assume the start state set in the loop. ScaleTo 3 starts at 1, so a quarter
    // gives 1 + 2 * 0.25 = 1.5. Opacity drops its fraction: FadeIn at a quarter is 63.75, read as
    // 63. RotateTo 270 turns the short way, to -90. The jump is a parabola, 4 * 40 * t * (1 - t),
    // so 30 at a quarter and 40 at the top. EaseIn raises time to the rate, 0.25 squared giving
    // 6.25, while EaseOut takes the root and gives 50.
    const ValueCase cases[] = {
        {"MoveBy", [] { return MoveBy::create(1, Point(100, 0)); }, x, 25, 50, 100},
        {"MoveTo", [] { return MoveTo::create(1, Point(40, 0)); }, x, 10, 20, 40},
        {"ScaleTo", [] { return ScaleTo::create(1, 3); }, [](NodeRGBA* n) { return n->getScaleX(); }, 1.5f, 2, 3},
        {"ScaleBy", [] { return ScaleBy::create(1, 1, 5); }, [](NodeRGBA* n) { return n->getScaleY(); }, 2, 3, 5},
        {"RotateBy", [] { return RotateBy::create(1, 360); }, [](NodeRGBA* n) { return n->getRotation(); }, 90, 180, 360},
        {"RotateTo short way", [] { return RotateTo::create(1, 270); }, [](NodeRGBA* n) { return n->getRotation(); }, -22.5f, -45, -90},
        {"JumpBy height", [] { return JumpBy::create(1, Point(0, 0), 40, 1); }, y, 30, 40, 0},
        {"FadeIn", [] { return FadeIn::create(1); }, [](NodeRGBA* n) { return float(n->getOpacity()); }, 63, 127, 255},
        {"FadeOut", [] { return FadeOut::create(1); }, [](NodeRGBA* n) { return float(n->getOpacity()); }, 191, 127, 0},
        {"FadeTo", [] { return FadeTo::create(1, 55); }, [](NodeRGBA* n) { return float(n->getOpacity()); }, 205, 155, 55},
        {"TintTo", [] { return TintTo::create(1, 55, 255, 255); }, [](NodeRGBA* n) { return float(n->getColor().r); }, 205, 155, 55},
        {"EaseIn rate 2", [] { return EaseIn::create(MoveBy::create(1, Point(100, 0)), 2); }, x, 6.25f, 25, 100},
        {"EaseOut rate 2", [] { return EaseOut::create(MoveBy::create(1, Point(100, 0)), 2); }, x, 50, 70.7107f, 100},
        {"EaseInOut rate 2", [] { return EaseInOut::create(MoveBy::create(1, Point(100, 0)), 2); }, x, 12.5f, 50, 100},
        {"EaseSineOut", [] { return EaseSineOut::create(MoveBy::create(1, Point(100, 0))); }, x, 100 * sine25, 70.7107f, 100},
        {"EaseExponentialOut", [] { return EaseExponentialOut::create(MoveBy::create(1, Point(100, 0))); }, x, 82.3223f, 96.875f, 100},
        {"EaseExponentialIn", [] { return EaseExponentialIn::create(MoveBy::create(1, Point(100, 0))); }, x, 0.5524f, 3.125f, 100},
        {"EaseBounceOut", [] { return EaseBounceOut::create(MoveBy::create(1, Point(100, 0))); }, x, 47.2656f, 76.5625f, 100},
        {"EaseBackOut", [] { return EaseBackOut::create(MoveBy::create(1, Point(100, 0))); }, x, 81.741f, 108.7698f, 100},
        {"EaseBackIn", [] { return EaseBackIn::create(MoveBy::create(1, Point(100, 0))); }, x, -6.4137f, -8.7698f, 100},
        {"EaseElasticOut", [] { return EaseElasticOut::create(MoveBy::create(1, Point(100, 0))); }, x, 91.1612f, 101.5625f, 100},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts from the same state. Stopping everything first matters after a failed
        // row, since EXPECT carries on and a leftover action would move the node during the next
        // one.
        node->stopAllActions();
        node->setPosition(0, 0);
        node->setScale(1);
        node->setRotation(0);
        node->setOpacity(255);
        node->setColor(Color3B::WHITE);
        node->runAction(c.make());
        frames(1, 0.25f);
        // The tolerance covers the rounding of the eased figures in the table, which carry four
        // decimals at most.
        EXPECT_NEAR(c.read(node), c.at25, 0.02f);
        frames(1, 0.25f);
        EXPECT_NEAR(c.read(node), c.at50, 0.02f);
        // Two more quarters bring the total to exactly one second, so the action ends in this step
        // and the manager should have dropped it.
        frames(2, 0.25f);
        EXPECT_NEAR(c.read(node), c.at100, 1e-4f);  // end points are exact
        EXPECT_EQ(node->numberOfRunningActions(), 0u);
    }
}

TEST_F(ActionsTest, MovesRunningTogetherAddUp) {
    // Both moves write the same position, so each must add its own change to what is there. If
    // each set its start plus its own change, the one stepped last would wipe out the other's axis
    // and leave x or y at 0.
    node->runAction(Spawn::create(MoveBy::create(1, Point(100, 0)),
                                  EaseBounceOut::create(MoveBy::create(1, Point(0, -50))), nullptr));
    frames(4, 0.25f);
    EXPECT_NEAR(node->getPositionX(), 100, 1e-4);
    EXPECT_NEAR(node->getPositionY(), -50, 1e-4);
}

TEST_F(ActionsTest, SequenceFinishesEachStepAcrossFrameBoundaries) {
    std::vector<std::string> events;
    // The steps last 0.3 + 0.2 = 0.5 s in all, far less than the single 5 s frame. The first
    // callback notes x at the moment it runs, which shows that the move was brought to its end
    // before the next step began.
    node->runAction(Sequence::create(MoveBy::create(0.3f, Point(30, 0)),
                                     CallFunc::create([&] { events.push_back("a@" + std::to_string(int(node->getPositionX()))); }),
                                     DelayTime::create(0.2f), Hide::create(),
                                     CallFuncN::create([&](Node* n) { events.push_back(n == node ? "b" : "?"); }), nullptr));
    // One long frame jumps over every step: each still runs once and in order.
    frames(1, 5.0f);
    // int() cuts the fraction, so a move stopped just short of its end would be logged as a@29.
    EXPECT_EQ(events, (std::vector<std::string>{"a@30", "b"}));
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

// Member callbacks of a derived class, as the scroll view and game screens use them.
struct CallbackReceiver : Node {
    // Filled in call order, so one comparison checks the order of the callbacks as well as their
    // arguments.
    std::vector<std::string> calls;
    void plain() { calls.push_back("plain"); }
    void withNode(Node* n) { calls.push_back(n ? "node" : "no node"); }
    // Reads d as a pointer to a char, so it must never be null here.
    void withData(Node*, void* d) { calls.push_back(*static_cast<const char*>(d) == 'x' ? "data" : "bad data"); }
    void withObject(Object* o) { calls.push_back(o ? "object" : "no object"); }
};

TEST_F(ActionsTest, MemberCallbacksReachTheirTargetWithTheirArguments) {
    // Made with new, so the test owns a reference and gives it back at the end, after the sequence
    // has finished. The receiver is not in the scene: a callback target need not be the node that
    // runs the action.
    CallbackReceiver* r = new CallbackReceiver();
    // A plain pointer carries no ownership, so what it points to has to outlive the action. Static
    // storage sees to that.
    static const char data = 'x';
    Node* payload = Node::create();
    // All four steps are instant, so a single frame is enough to run the whole sequence.
    node->runAction(Sequence::create(CallFunc::create(r, callfunc_selector(CallbackReceiver::plain)),
                                     CallFuncN::create(r, callfuncN_selector(CallbackReceiver::withNode)),
                                     CallFuncND::create(r, callfuncND_selector(CallbackReceiver::withData), const_cast<char*>(&data)),
                                     CallFuncO::create(r, callfuncO_selector(CallbackReceiver::withObject), payload), nullptr));
    frames(1);
    EXPECT_EQ(r->calls, (std::vector<std::string>{"plain", "node", "data", "object"}));
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    r->release();
}

TEST_F(ActionsTest, SequenceStepsInsideOrdinaryFrames) {
    int calls = 0;
    node->runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([&] { ++calls; }),
                                     MoveBy::create(0.5f, Point(10, 0)), nullptr));
    frames(2, 0.2f);  // 0.4 s
    EXPECT_EQ(calls, 0);
    frames(1, 0.2f);  // 0.6 s: past the delay
    EXPECT_EQ(calls, 1);
    // The part of the frame beyond the delay is not lost. At 0.6 s the move has had 0.1 of its 0.5
    // s, a fifth, so x is 2 of 10.
    EXPECT_NEAR(node->getPositionX(), 2, 1e-3);
    // Takes the total to 1.2 s, past the full length of 1 s. The callback must not run again when
    // the sequence ends.
    frames(3, 0.2f);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(node->getPositionX(), 10, 1e-4);
}

TEST_F(ActionsTest, RepeatRunsEveryCycleOnceAndRepeatForeverKeepsGoing) {
    int calls = 0;
    // A cycle lasts 0.1 s, so the first frame of 0.25 s completes two and stops halfway through
    // the third. The ten frames after it would cover many more cycles, but the count has to stay
    // at 3.
    node->runAction(Repeat::create(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { ++calls; }), nullptr), 3));
    frames(1, 0.25f);
    EXPECT_EQ(calls, 2);
    frames(10, 0.25f);
    EXPECT_EQ(calls, 3);
    int forever = 0;
    node->runAction(RepeatForever::create(Sequence::create(DelayTime::create(0.5f), CallFunc::create([&] { ++forever; }), nullptr)));
    frames(10, 0.25f);  // 2.5 s
    // 2.5 s divided by 0.5 s is five cycles, the last ending exactly on the last frame. Time left
    // over from one cycle must go into the next, or the count would fall behind.
    EXPECT_EQ(forever, 5);
    // The finished Repeat is gone, so only the endless action is left.
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    // An instant action repeated n times runs n times in one step.
    int instant = 0;
    node->runAction(Repeat::create(CallFunc::create([&] { ++instant; }), 50));
    frames(1);
    EXPECT_EQ(instant, 50);
}

TEST_F(ActionsTest, BlinkRestoresVisibilityAndReverseOfAMove) {
    // Two blinks in one second give 0.5 s each, hidden for the first 0.25 s and shown for the
    // rest. At 0.1 s the node is therefore hidden, and at 0.6 s it is hidden again, 0.1 s into the
    // second blink.
    node->runAction(Blink::create(1, 2));
    frames(1, 0.1f);
    EXPECT_FALSE(node->isVisible());
    frames(1, 0.25f);  // 0.35 s: second half of the first blink
    EXPECT_TRUE(node->isVisible());
    frames(1, 0.25f);  // 0.6 s
    EXPECT_FALSE(node->isVisible());
    // Reaches 1.1 s, past the end, where the node has to be left as visible as it was before the
    // blink.
    frames(2, 0.25f);
    EXPECT_TRUE(node->isVisible());
    MoveBy* there = MoveBy::create(0.5f, Point(20, 10));
    node->setPosition(0, 0);
    // reverse gives a separate action with the opposite change, so both can sit in one sequence.
    // The way out takes two frames of 0.25 s and the way back two more.
    node->runAction(Sequence::create(there, there->reverse(), nullptr));
    frames(2, 0.25f);
    EXPECT_NEAR(node->getPositionX(), 20, 1e-4);
    frames(2, 0.25f);
    EXPECT_NEAR(node->getPositionX(), 0, 1e-4);
    EXPECT_NEAR(node->getPositionY(), 0, 1e-4);
}

TEST_F(ActionsTest, TagsStopAndPause) {
    Action* a = node->runAction(MoveBy::create(1, Point(100, 0)));
    a->setTag(7);
    Action* b = node->runAction(RotateBy::create(1, 90));
    b->setTag(9);
    EXPECT_EQ(node->getActionByTag(7), a);
    EXPECT_EQ(node->getActionByTag(8), nullptr);
    node->stopActionByTag(7);
    EXPECT_EQ(node->getActionByTag(7), nullptr);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    // The second of frames that follows must not count for a paused target, nor be made up later.
    // After resuming, two frames give half of the 90 degrees, which is 45.
    director()->getActionManager()->pauseTarget(node);
    frames(4, 0.25f);
    EXPECT_NEAR(node->getRotation(), 0, 1e-4);
    director()->getActionManager()->resumeTarget(node);
    frames(2, 0.25f);
    EXPECT_NEAR(node->getRotation(), 45, 1e-3);
    node->stopAction(b);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    // A finished action may still be held and asked about.
    Action* kept = node->runAction(MoveBy::create(0.1f, Point(1, 0)));
    // The manager lets go of an action once it is done. Without this extra reference, isDone would
    // be asked of an object that may already be gone.
    kept->retain();
    frames(2, 0.25f);
    EXPECT_TRUE(kept->isDone());
    kept->release();
    EXPECT_EQ(node->runAction(nullptr), nullptr);
}

// Actions removed and added while the frame runs: a target emptied and given a new action in the
// same frame keeps one reference, the others keep what is left, and a target is let go once done.
TEST_F(ActionsTest, TargetsEmptiedAndRefilledWithinAFrame) {
    Node* b = Node::create();
    Node* c = Node::create();
    scene->addChild(b);
    scene->addChild(c);
    // New nodes may still have a reference waiting in the pool. Draining first leaves only the
    // lasting ones in bRefs, so a drain during a frame cannot upset the later comparisons.
    AutoreleasePool::current()->drain();
    const unsigned int bRefs = b->retainCount();
    // c and b get their actions before node does, and are stepped before it. Their actions thus
    // move for one frame before the callback on node changes them.
    c->runAction(MoveBy::create(1, Point(10, 0)));
    Action* spin = c->runAction(RotateBy::create(1, 90));
    b->runAction(MoveBy::create(1, Point(100, 0)));
    // Changes the action lists of two other targets while the manager is in the middle of stepping
    // them all. The delay after it keeps node's own sequence alive for the final count.
    node->runAction(Sequence::create(CallFunc::create([&] {
                                         b->stopAllActions();
                                         b->runAction(MoveBy::create(0.5f, Point(0, 40)));
                                         c->stopAction(spin);
                                     }),
                                     DelayTime::create(1), nullptr));
    frames(1, 0.25f);
    // The manager holds a target once, however many actions it has. Emptying and refilling b must
    // leave exactly one reference on top of the baseline, neither dropped nor taken twice.
    EXPECT_EQ(b->retainCount(), bRefs + 1);
    EXPECT_EQ(b->numberOfRunningActions(), 1u);
    EXPECT_EQ(c->numberOfRunningActions(), 1u);
    frames(1, 0.25f);
    // x keeps the 25 from the first frame, when the old move was still running. The new move was
    // added after b's turn, so it has had only this frame: 0.25 of 0.5 s, half of 40, gives y 20.
    EXPECT_NEAR(b->getPositionX(), 25, 1e-3);
    EXPECT_NEAR(b->getPositionY(), 20, 1e-3);
    // One frame's worth of the 90 degrees, as spin was stopped during that frame. The move on c
    // was left alone and has had both frames.
    EXPECT_NEAR(c->getRotation(), 22.5f, 1e-3);
    EXPECT_NEAR(c->getPositionX(), 5, 1e-3);
    frames(1, 0.25f);
    EXPECT_NEAR(b->getPositionY(), 40, 1e-3);
    EXPECT_EQ(b->numberOfRunningActions(), 0u);
    EXPECT_EQ(b->retainCount(), bRefs);
    EXPECT_EQ(c->numberOfRunningActions(), 1u);
    // What remains is the move on c and the delay on node.
    EXPECT_EQ(director()->getActionManager()->numberOfRunningActions(), 2u);
}

TEST_F(ActionsTest, TimeScaleSpeedsActionsUp) {
    // At scale 2 a frame of 0.25 s counts as 0.5 s, so the move is halfway. Back at 1, the next
    // frame adds a plain quarter and the progress already made is kept, giving 75.
    director()->getScheduler()->setTimeScale(2);
    node->runAction(MoveBy::create(1, Point(100, 0)));
    frames(1, 0.25f);
    EXPECT_NEAR(node->getPositionX(), 50, 1e-3);
    director()->getScheduler()->setTimeScale(1);
    frames(1, 0.25f);
    EXPECT_NEAR(node->getPositionX(), 75, 1e-3);
}

TEST_F(ActionsTest, StoppingAnActionFromItsOwnCallbackAndBadArguments) {
    int after = 0;
    // Declared first and captured by reference because runAction returns the action only after the
    // callback has been built. This works because the callback waits for the next frame, when seq
    // is set.
    Action* seq = nullptr;
    seq = node->runAction(Sequence::create(CallFunc::create([&] { node->stopAction(seq); }),
                                           CallFunc::create([&] { ++after; }), nullptr));
    frames(1);
    // Both callbacks are instant and would run in the same frame, so the stop must take effect at
    // once and not at the end of the step.
    EXPECT_EQ(after, 0);
    // With no usable action to wrap, these return nullptr instead of an object that would fail
    // once it ran.
    EXPECT_EQ(Sequence::create(static_cast<FiniteTimeAction*>(nullptr), nullptr), nullptr);
    EXPECT_EQ(Repeat::create(nullptr, 3), nullptr);
    EXPECT_EQ(RepeatForever::create(nullptr), nullptr);
    EXPECT_EQ(EaseIn::create(nullptr, 2), nullptr);
    // Zero and negative durations finish at once.
    node->setPosition(0, 0);
    // The two moves run in the same frame and add up, 5 + 5 = 10, which shows that a duration of
    // zero or less still applies the full change.
    node->runAction(MoveBy::create(0, Point(5, 0)));
    node->runAction(MoveBy::create(-1, Point(5, 0)));
    frames(1);
    EXPECT_NEAR(node->getPositionX(), 10, 1e-4);
    // Actions on a node that never entered the stage wait.
    Node* off = Node::create();
    // Place would set x to 3 in its first step, so an x still at 0 after two frames shows that it
    // never ran.
    off->runAction(Place::create(Point(3, 3)));
    frames(2);
    EXPECT_NEAR(off->getPositionX(), 0, 1e-4);
}
