/*
 * Drives the gesture recognisers with simulated touches and stepped time, and checks the records
 * they report. A test places a recogniser in the running scene, sends fingers to the view and
 * steps the host loop wherever time matters. Reports come back through the target callback to a
 * receiver that keeps them for the assertions. Two plain layers can be put underneath; they write
 * what they hear into one shared log, which shows whether a touch was left to them or cancelled.
 * Scene and receiver must exist before a recogniser is placed, so the fixture makes them in SetUp.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Set.h"
#include "engine/device/HostLoop.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Touch.h"
#include "engine/scene/TouchDispatcher.h"
#include "gesture/LongPress.h"
#include "gesture/LongPressGestureRecognizer.h"
#include "gesture/Pan.h"
#include "gesture/PanGestureRecognizer.h"
#include "gesture/Pinch.h"
#include "gesture/PinchGestureRecognizer.h"
#include "gesture/Swipe.h"
#include "gesture/SwipeGestureRecognizer.h"
#include "gesture/Tap.h"
#include "gesture/TapGestureRecognizer.h"
#include "platform/engine/scene/SceneFixture.h"
#include "support/TestSupport.h"

using engine::Point;
using engine::Size;

namespace {

// Keeps every record a recogniser hands over.
class Receiver : public engine::Object {
public:
    // Gives back the references that onGesture took and clear() has not yet released.
    ~Receiver() override { clear(); }
    void clear() {
        for (engine::Object* r : records) r->release();
        records.clear();
    }
    void onGesture(engine::Object* record) {
        // The vector holds raw pointers and the tests read them after this call has returned, so
        // each record needs a reference of its own.
        record->retain();
        records.push_back(record);
    }
    template <typename T>
    T* at(size_t i) const {
        // Null for an index past the end or a record of another type, so tests assert the number
        // of records before they dereference the result.
        return i < records.size() ? dynamic_cast<T*>(records[i]) : nullptr;
    }
    // In order of arrival, one reference owned per entry.
    std::vector<engine::Object*> records;
};

// A screen's own handler under the recogniser: one targeted, one standard.
class Below : public engine::Layer {
public:
    // The log is borrowed and must outlive the layer. The mode is set before touches are enabled,
    // because registerWithTouchDispatcher() picks the kind of delegate from it.
    static Below* create(std::vector<std::string>* log, int mode) {
        auto* l = new Below();
        l->init();
        l->m_log = log;
        l->setTouchMode(mode);
        l->setTouchEnabled(true);
        l->autorelease();
        return l;
    }
    // Targeted without swallowing, so that the standard one hears the touch too.
    void registerWithTouchDispatcher() override {
        if (m_touchMode == engine::kTouchesOneByOne)
            engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 0, false);
        else
            engine::Layer::registerWithTouchDispatcher();
    }
    // The comma operator logs first and then returns true, which claims the touch; a targeted
    // delegate that returned false would not hear of its end or cancellation.
    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return note("began"), true; }
    void ccTouchEnded(engine::Touch*, engine::Event*) override { note("ended"); }
    void ccTouchCancelled(engine::Touch*, engine::Event*) override { note("cancelled"); }
    // One entry per call, however many touches the set holds.
    void ccTouchesEnded(engine::Set*, engine::Event*) override { note("setEnded"); }
    void ccTouchesCancelled(engine::Set*, engine::Event*) override { note("setCancelled"); }

private:
    void note(const char* what) { m_log->push_back(what); }
    // Shared by both layers, so one list shows the order across the two.
    std::vector<std::string>* m_log = nullptr;
};

// GoogleTest builds a new fixture object for each test, so log, clock and loop start fresh every
// time.
class RecognizerTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        scene = runScene();
        receiver = new Receiver();
    }
    void TearDown() override {
        // Drops the reference that new gave in SetUp.
        receiver->release();
        SceneFixture::TearDown();
    }
    // A recogniser with a 100 x 100 frame at (50, 50) of the window.
    template <typename R>
    R* place(R* r) {
        // The frame spans 50 to 150 on both axes: a touch at (60, 60) begins inside it, one at
        // (10, 10) outside.
        r->setContentSize(Size(100, 100));
        r->setPosition(Point(50, 50));
        r->setTarget(receiver, callfuncO_selector(Receiver::onGesture));
        scene->addChild(r);
        return r;
    }
    void addBelow() {
        // Both layers write to the same log, so a touch that reaches both ends with two entries,
        // such as "ended" and "setEnded".
        scene->addChild(Below::create(&below, engine::kTouchesOneByOne));
        scene->addChild(Below::create(&below, engine::kTouchesAllAtOnce));
    }
    // The id tells fingers apart; tests with several fingers or several touches in a row pass
    // their own.
    void down(const Point& p, int id = 1) { view()->touchBegin(id, p); }
    void move(const Point& p, int id = 1) { view()->touchMove(id, p); }
    void up(const Point& p, int id = 1) { view()->touchEnd(id, p); }

    // Must stay declared above loop: members are built in declaration order, and loop's
    // initialiser takes this clock's address.
    testsupport::ScopedClock clock{1700000000};
    engine::HostLoop loop{&clock.clock()};
    engine::Scene* scene = nullptr;
    Receiver* receiver = nullptr;
    std::vector<std::string> below;
};

TEST_F(RecognizerTest, PanHandsOverEveryMoveWithItsDelta) {
    place(gesture::PanGestureRecognizer::create());
    down(Point(60, 60));
    move(Point(65, 60));
    move(Point(65, 72));
    up(Point(65, 72));
    // Four events but two records: neither the touch down nor the lift is reported.
    ASSERT_EQ(2u, receiver->records.size());
    EXPECT_EQ(Point(65, 60), receiver->at<gesture::Pan>(0)->location);
    EXPECT_EQ(Point(5, 0), receiver->at<gesture::Pan>(0)->delta);
    // Measured from the previous position, not from the start: (65, 60) to (65, 72) is (0, 12),
    // where the start would give (5, 12).
    EXPECT_EQ(Point(0, 12), receiver->at<gesture::Pan>(1)->delta);
}

TEST_F(RecognizerTest, CancellingTouchesKeepsTheEndFromTheOtherHandlers) {
    for (bool cancels : {false, true}) {
        SCOPED_TRACE(cancels);
        // Both rounds share one scene, so the log and the previous round's layers and recogniser
        // have to go first, or the second round would log too much.
        below.clear();
        scene->removeAllChildren();
        addBelow();
        place(gesture::PanGestureRecognizer::create())->setCancelsTouchesInView(cancels);
        down(Point(60, 60));
        move(Point(90, 60));
        up(Point(90, 60));
        // "began" stands alone because Below logs the start in its targeted callback only.
        const std::vector<std::string> seen =
            cancels ? std::vector<std::string>{"began", "cancelled", "setCancelled"}
                    : std::vector<std::string>{"began", "ended", "setEnded"};
        EXPECT_EQ(seen, below);
    }
}

TEST_F(RecognizerTest, ATouchOutsideTheFrameIsLeftToOthers) {
    addBelow();
    auto* pan = place(gesture::PanGestureRecognizer::create());
    // Switched on to show that cancelling does not apply to a touch that began outside the frame.
    pan->setCancelsTouchesInView(true);
    down(Point(10, 10));
    move(Point(40, 10));
    up(Point(40, 10));
    EXPECT_TRUE(receiver->records.empty());
    EXPECT_FALSE(pan->isRecognizing());
    EXPECT_EQ((std::vector<std::string>{"began", "ended", "setEnded"}), below);
    // The frame's edges belong to it.
    EXPECT_TRUE(pan->isPositionBetweenBounds(Point(50, 150)));
    EXPECT_FALSE(pan->isPositionBetweenBounds(Point(49.9f, 60)));
}

TEST_F(RecognizerTest, LongPressFiresOnceAfterTheMinimumDuration) {
    addBelow();
    auto* press = place(gesture::LongPressGestureRecognizer::create());
    press->setCancelsTouchesInView(true);
    EXPECT_FLOAT_EQ(0.5f, press->getMinimumPressDuration());
    down(Point(70, 70));
    // 0.45 s is just short of the 0.5 s minimum; the next step brings the total to 0.55 s.
    loop.stepSeconds(0.45f);
    EXPECT_TRUE(receiver->records.empty());
    loop.stepSeconds(0.1f);
    ASSERT_EQ(1u, receiver->records.size());
    EXPECT_EQ(Point(70, 70), receiver->at<gesture::LongPress>(0)->location);
    // The others are cancelled at the moment of recognition, while the finger is still down.
    EXPECT_EQ((std::vector<std::string>{"began", "cancelled", "setCancelled"}), below);
    // Holding for another second must not produce a second record.
    loop.stepSeconds(1.0f);
    up(Point(70, 70));
    EXPECT_EQ(1u, receiver->records.size());
    EXPECT_EQ(3u, below.size());  // the others hear nothing of the lift
    EXPECT_FALSE(press->isRecognizing());
}

TEST_F(RecognizerTest, LongPressStopsWhenTheFingerLiftsOrStrays) {
    auto* press = place(gesture::LongPressGestureRecognizer::create());
    down(Point(70, 70));
    loop.stepSeconds(0.3f);
    up(Point(70, 70));
    // 0.3 s held plus this 0.5 s would pass the minimum if the lift had not stopped the count.
    loop.stepSeconds(0.5f);
    down(Point(70, 70), 2);
    // (70, 81) is still inside the frame, so it is the distance moved that ends the press, not
    // leaving the frame.
    move(Point(70, 81), 2);  // 11 points away
    loop.stepSeconds(0.6f);
    EXPECT_TRUE(receiver->records.empty());
    EXPECT_FALSE(press->isRecognizing());
    up(Point(70, 81), 2);
}

TEST_F(RecognizerTest, TheFrameFollowsAScrolledParent) {
    engine::Node* content = engine::Node::create();
    content->setPosition(Point(-200, 0));
    scene->addChild(content);
    auto* press = gesture::LongPressGestureRecognizer::create();
    press->setContentSize(Size(100, 50));
    // With the parent at x = -200 the frame covers 0 to 100 in the window. If the parent's offset
    // were ignored it would begin at 200, and (10, 10) would miss it.
    press->setPosition(Point(200, 0));
    content->addChild(press);
    EXPECT_TRUE(press->isPositionBetweenBounds(Point(10, 10)));
    EXPECT_FALSE(press->isPositionBetweenBounds(Point(110, 10)));
}

TEST_F(RecognizerTest, TapsCountWithinTheInterval) {
    auto* tap = place(gesture::TapGestureRecognizer::create());
    tap->setNumberOfTapsRequired(2);
    auto tapAt = [&](Point p, int id) {
        down(p, id);
        up(p, id);
    };
    tapAt(Point(60, 60), 1);
    loop.stepSeconds(0.2f);
    tapAt(Point(62, 61), 2);
    // Two taps 0.2 s apart make one record, which carries the place of the second tap.
    ASSERT_EQ(1u, receiver->records.size());
    EXPECT_EQ(2, receiver->at<gesture::Tap>(0)->count);
    EXPECT_EQ(Point(62, 61), receiver->at<gesture::Tap>(0)->location);

    // The reported double tap ended its series, so this tap counts as 1 again and adds no record.
    tapAt(Point(60, 60), 3);
    loop.stepSeconds(0.4f);  // too slow: the count starts again
    tapAt(Point(60, 60), 4);
    EXPECT_EQ(1u, receiver->records.size());
    // The late tap is the first of a new series, not the second of the old one.
    EXPECT_EQ(1, tap->getTapCount());

    down(Point(60, 60), 5);  // strays: no tap, count reset
    move(Point(75, 60), 5);
    up(Point(75, 60), 5);
    EXPECT_EQ(0, tap->getTapCount());
    EXPECT_EQ(1u, receiver->records.size());
}

TEST_F(RecognizerTest, PinchScalesAgainstTheStartDistance) {
    place(gesture::PinchGestureRecognizer::create());
    down(Point(100, 100), 1);
    down(Point(120, 100), 2);
    move(Point(140, 100), 2);
    move(Point(80, 100), 1);
    up(Point(80, 100), 1);
    up(Point(140, 100), 2);
    // The fingers start 20 points apart. Moving to 40 gives scale 2, moving to 60 gives scale 3
    // with the centre at (80 + 140) / 2 = 110. The first lift adds the ended record, which repeats
    // the last scale; the second lift adds none.
    ASSERT_EQ(3u, receiver->records.size());
    EXPECT_FLOAT_EQ(2.0f, receiver->at<gesture::Pinch>(0)->scale);
    EXPECT_FLOAT_EQ(3.0f, receiver->at<gesture::Pinch>(1)->scale);
    EXPECT_EQ(Point(110, 100), receiver->at<gesture::Pinch>(1)->center);
    EXPECT_FALSE(receiver->at<gesture::Pinch>(1)->ended);
    EXPECT_TRUE(receiver->at<gesture::Pinch>(2)->ended);
    EXPECT_FLOAT_EQ(3.0f, receiver->at<gesture::Pinch>(2)->scale);
}

TEST_F(RecognizerTest, PinchOfFingersOnOnePointDoesNotDivideByZero) {
    place(gesture::PinchGestureRecognizer::create());
    down(Point(100, 100), 1);
    down(Point(100, 100), 2);
    move(Point(120, 100), 2);
    ASSERT_EQ(1u, receiver->records.size());
    // The start distance is 0, so there is nothing to divide by; the scale is reported as 1
    // although the fingers are now 20 points apart.
    EXPECT_FLOAT_EQ(1.0f, receiver->at<gesture::Pinch>(0)->scale);
    up(Point(100, 100), 1);
    up(Point(120, 100), 2);
}

TEST_F(RecognizerTest, SwipeNeedsDistanceSpeedAndAnAcceptedDirection) {
    // The mask holds the directions the recogniser accepts, and direction is the one expected in
    // the record.
    struct Case {
        const char* name;
        Point to;
        float seconds;
        int mask;
        int direction;  // 0: no swipe
    };
    // Every stroke starts at (60, 60). "left" travels 50 points across and ends outside the frame,
    // which is allowed; "too short" travels 49. "no dominant axis" moves 70 both ways, and the
    // last row repeats the "right" stroke with only left accepted.
    const Case cases[] = {
        {"right", Point(130, 60), 0.2f, gesture::SwipeGestureRecognizer::kAll, gesture::SwipeGestureRecognizer::kRight},
        {"left", Point(60 - 50, 62), 0.2f, gesture::SwipeGestureRecognizer::kAll, gesture::SwipeGestureRecognizer::kLeft},
        {"up", Point(62, 140), 0.2f, gesture::SwipeGestureRecognizer::kAll, gesture::SwipeGestureRecognizer::kUp},
        {"down", Point(60, 5), 0.1f, gesture::SwipeGestureRecognizer::kAll, gesture::SwipeGestureRecognizer::kDown},
        {"too short", Point(109, 60), 0.2f, gesture::SwipeGestureRecognizer::kAll, 0},
        {"too slow", Point(130, 60), 0.6f, gesture::SwipeGestureRecognizer::kAll, 0},
        {"no dominant axis", Point(130, 130), 0.2f, gesture::SwipeGestureRecognizer::kAll, 0},
        {"direction not accepted", Point(130, 60), 0.2f, gesture::SwipeGestureRecognizer::kLeft, 0},
    };
    auto* swipe = place(gesture::SwipeGestureRecognizer::create());
    int id = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One recogniser and one receiver serve all cases, so the records of the case before must
        // be dropped.
        receiver->clear();
        swipe->setDirection(c.mask);
        down(Point(60, 60), id);
        loop.stepSeconds(c.seconds);
        // No move is sent in between: the swipe is judged from where and when the finger went down
        // and lifted. Each case uses a new finger id.
        up(c.to, id++);
        if (c.direction == 0) {
            EXPECT_TRUE(receiver->records.empty());
            continue;
        }
        ASSERT_EQ(1u, receiver->records.size());
        auto* s = receiver->at<gesture::Swipe>(0);
        EXPECT_EQ(c.direction, s->direction);
        // The record gives the start of the stroke, not its end.
        EXPECT_EQ(Point(60, 60), s->location);
        EXPECT_GE(s->distance, 50.0f);
        EXPECT_NEAR(c.seconds, s->duration, 0.02f);
    }
}

TEST_F(RecognizerTest, ATargetMayRemoveTheRecogniserWhileItReports) {
    auto* pan = place(gesture::PanGestureRecognizer::create());
    struct Remover : engine::Object {
        // Borrowed, not retained: the scene's reference is what keeps the recogniser, and
        // onGesture gives that one up.
        engine::Node* node = nullptr;
        void onGesture(engine::Object*) { node->removeFromParent(); }
    };
    auto* remover = new Remover();
    remover->node = pan;
    // Replaces the receiver that place() had set.
    pan->setTarget(remover, callfuncO_selector(Remover::onGesture));
    down(Point(60, 60));
    // A single move makes a single report, so the target runs once and the removal happens in the
    // middle of the recogniser's own call.
    move(Point(80, 60));
    up(Point(80, 60));
    // The lift and one more frame come after the removal, so that work still pending for the
    // removed node runs within the test.
    loop.stepFrames(1);
    EXPECT_EQ(0u, scene->getChildrenCount());
    remover->release();
}

}  // namespace
