/*
 * Plays fingers on the scene's view and checks what the pan and long-press recognisers report.
 * Each report reaches Receiver as a record object, which it keeps for later inspection, while
 * Below stands in for a screen's own handler and logs whether its touch ended or was cancelled.
 * placePan() wires these together for the pan tests. Time comes from a scoped clock stepped by the
 * loop, so a press duration passes without real waiting.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UI/Pointer.h"
#include "UI/QZLongPressGestureRecognizer.h"
#include "UI/QZPan.h"
#include "UI/QZPanGestureRecognizer.h"
#include "engine/device/FileUtils.h"
#include "engine/device/HostLoop.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Touch.h"
#include "engine/scene/TouchDispatcher.h"
#include "engine/scene/TouchHandler.h"
#include "gesture/LongPress.h"
#include "platform/engine/scene/SceneFixture.h"
#include "support/TestSupport.h"

using engine::Point;
using engine::Size;

namespace {

// Owns one reference to each record it has been given. Whoever empties the list by hand has to
// release the entries first, since the vector holds bare pointers.
class Receiver : public engine::Object {
public:
    ~Receiver() override {
        for (engine::Object* r : records) r->release();
    }
    void onGesture(engine::Object* record) {
        // The pointer is kept beyond the callback, so it needs a reference of its own.
        record->retain();
        records.push_back(record);
    }
    template <typename T>
    T* at(size_t i) const {
        // Null for an index past the end as well as for a record of another type, so a test can
        // assert on one result.
        return i < records.size() ? dynamic_cast<T*>(records[i]) : nullptr;
    }
    QZPan* last() const { return records.empty() ? nullptr : dynamic_cast<QZPan*>(records.back()); }
    std::vector<engine::Object*> records;
};

// A screen's own targeted handler under the recogniser.
class Below : public engine::Layer {
public:
    static Below* create(std::vector<std::string>* log) {
        auto* l = new Below();
        l->init();
        l->m_log = log;
        l->setTouchMode(engine::kTouchesOneByOne);
        l->setTouchEnabled(true);
        l->autorelease();
        return l;
    }
    void registerWithTouchDispatcher() override {
        // Priority 0 comes after the pan's -129, and not swallowing leaves the touch available to
        // others.
        engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 0, false);
    }
    // The comma logs first and then returns true; without that claim no ended or cancelled call
    // would follow.
    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return m_log->push_back("began"), true; }
    void ccTouchEnded(engine::Touch*, engine::Event*) override { m_log->push_back("ended"); }
    void ccTouchCancelled(engine::Touch*, engine::Event*) override { m_log->push_back("cancelled"); }

private:
    std::vector<std::string>* m_log = nullptr;
};

class GestureTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // The spark cache and its visible flag are static and outlive a test, so they are reset
        // both before and after each one.
        clearSparks();
        // The tap spark's layout, as the widget tests compile it.
        engine::FileUtils::getInstance()->setSearchPaths({testsupport::builtPath("layouts/Classes/UI/uibits/")});
        scene = runScene();
        receiver = new Receiver();
    }
    void TearDown() override {
        receiver->release();
        clearSparks();
        SceneFixture::TearDown();
        // Discards the search path set above, so that it does not reach the next test.
        engine::FileUtils::destroyInstance();
    }
    static void clearSparks() {
        N_UI::Pointer::clearPointerCache();
        N_UI::Pointer::sIsVisible = false;
    }
    // A pan recogniser with a 100 x 100 frame at (50, 50), over a handler of the screen.
    QZPanGestureRecognizer* placePan(bool cancels) {
        // Set up afresh on each call; the single frame at the end passes before any touch is sent.
        scene->addChild(Below::create(&below));
        auto* pan = QZPanGestureRecognizer::create();
        pan->setContentSize(Size(100, 100));
        pan->setPosition(Point(50, 50));
        pan->setTarget(receiver, callfuncO_selector(Receiver::onGesture));
        pan->setCancelsTouchesInView(cancels);
        scene->addChild(pan);
        frames(1);
        return pan;
    }
    void down(const Point& p, int id = 1) { view()->touchBegin(id, p); }
    void move(const Point& p, int id = 1) { view()->touchMove(id, p); }
    void up(const Point& p, int id = 1) { view()->touchEnd(id, p); }

    // Has to stay above the loop, which takes the clock's address: members are built in this order
    // and destroyed in reverse.
    testsupport::ScopedClock clock{1700000000};
    engine::HostLoop loop{&clock.clock()};
    engine::Scene* scene = nullptr;
    Receiver* receiver = nullptr;
    std::vector<std::string> below;
};

TEST_F(GestureTest, PanEndsWithWhetherTheFingerMovedMoreThanTwentyPoints) {
    const Point start(60, 60);
    // The limit is straight-line distance and must be exceeded: 20 points do not count, but 15 by
    // 15 does, being about 21.2. Going 30 away and coming back still counts as moved, although the
    // translation ends at zero.
    const struct {
        const char* what;
        std::vector<Point> path;  // moves after the start; the touch ends at the last
        bool cancels;
        bool moved;
        Point translation;
        std::vector<std::string> below;
    } cases[] = {
        {"15 points", {{67, 60}, {75, 60}}, true, false, {0, 0}, {"began", "ended"}},
        {"exactly 20 points", {{80, 60}}, true, false, {0, 0}, {"began", "ended"}},
        {"25 points right", {{70, 60}, {85, 60}}, true, true, {25, 0}, {"began", "cancelled"}},
        {"25 points, not cancelling", {{85, 60}}, false, true, {25, 0}, {"began", "ended"}},
        {"30 away and back", {{90, 60}, {60, 60}}, true, true, {0, 0}, {"began", "cancelled"}},
        {"diagonal 15, 15", {{75, 75}}, false, true, {15, 15}, {"began", "ended"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the previous case's recogniser and handler, which would otherwise answer the
        // same touches and add to the records and the log.
        scene->removeAllChildren();
        below.clear();
        for (engine::Object* r : receiver->records) r->release();
        receiver->records.clear();
        QZPanGestureRecognizer* pan = placePan(c.cancels);

        down(start);
        EXPECT_TRUE(pan->isRecognizing());
        Point last = start;
        for (const Point& p : c.path) move(p);
        up(c.path.back());
        // One record for each move and one for the end; touching down sends none.
        ASSERT_EQ(c.path.size() + 1, receiver->records.size());
        for (size_t i = 0; i < c.path.size(); ++i) {
            QZPan* r = receiver->at<QZPan>(i);
            ASSERT_NE(nullptr, r);
            EXPECT_EQ(c.path[i], r->location);
            // Each delta runs from the previous point, the first from where the finger went down:
            // the 15-point path gives 7 and then 8.
            EXPECT_EQ(c.path[i] - last, r->delta);
            EXPECT_FALSE(r->ended);
            // Stays false even past the limit; only the closing record tells whether the finger
            // moved, and how far.
            EXPECT_FALSE(r->moved);
            EXPECT_EQ(Point(0, 0), r->translation);
            last = c.path[i];
        }
        QZPan* end = receiver->last();
        EXPECT_TRUE(end->ended);
        EXPECT_EQ(c.moved, end->moved);
        EXPECT_EQ(c.translation, end->translation);
        // The closing record carries no place or step, so a receiver must work from the
        // translation or from earlier records.
        EXPECT_EQ(Point(0, 0), end->location);
        EXPECT_EQ(Point(0, 0), end->delta);
        // The handler below is cancelled only when the pan both cancels touches and has passed the
        // limit; otherwise its touch ends normally.
        EXPECT_EQ(c.below, below);
        EXPECT_FALSE(pan->isRecognizing());
    }
}

TEST_F(GestureTest, PanShowsTheSparkForEveryTouchButTakesOnlyThoseInItsFrame) {
    QZPanGestureRecognizer* pan = placePan(true);
    engine::TouchHandler* handler = director()->getTouchDispatcher()->findHandler(pan);
    ASSERT_NE(nullptr, handler);
    EXPECT_EQ(-129, handler->priority);
    EXPECT_FALSE(handler->swallows);

    // Outside the frame, which spans 50 to 150 both ways: the spark appears, yet no record is sent
    // and the handler below gets the whole touch.
    down(Point(10, 10));
    EXPECT_TRUE(N_UI::Pointer::sIsVisible);
    EXPECT_FALSE(pan->isRecognizing());
    move(Point(40, 10));
    up(Point(40, 10));
    EXPECT_TRUE(receiver->records.empty());
    // The extra parentheses keep the macro from splitting the list at its comma.
    EXPECT_EQ((std::vector<std::string>{"began", "ended"}), below);

    // A second finger while the first is down is refused and resets the flag.
    down(Point(60, 60), 1);
    EXPECT_TRUE(pan->isRecognizing());
    down(Point(70, 70), 2);
    EXPECT_FALSE(pan->isRecognizing());
    up(Point(70, 70), 2);
    up(Point(60, 60), 1);
}

TEST_F(GestureTest, LongPressTestsItsAreaInTheParentsSpaceAndWaitsItsDuration) {
    engine::Node* content = engine::Node::create();
    content->setPosition(Point(200, 100));  // scrolled by 200 points
    scene->addChild(content);
    auto* press = QZLongPressGestureRecognizer::create();
    // With no position set, the area is 0 to 100 by 0 to 50 in the parent's space, which is 200 to
    // 300 by 100 to 150 in the world.
    press->setContentSize(Size(100, 50));
    press->setTarget(receiver, callfuncO_selector(Receiver::onGesture));
    press->setMinimumPressDuration(1.0f);
    content->addChild(press);
    frames(1);

    // Ten points past the right edge: 310 in the world, where the area stops at 300.
    down(content->convertToWorldSpace(Point(110, 10)));
    EXPECT_FALSE(press->isRecognizing());
    up(content->convertToWorldSpace(Point(110, 10)));

    const Point inside = content->convertToWorldSpace(Point(10, 10));
    down(inside);
    EXPECT_TRUE(press->isRecognizing());
    // 0.95 s falls short of the 1 s duration and 0.1 s more passes it, so the check does not hang
    // on the exact frame.
    loop.stepSeconds(0.95f);
    EXPECT_TRUE(receiver->records.empty());
    loop.stepSeconds(0.1f);
    ASSERT_EQ(1u, receiver->records.size());
    // The record gives the world point, here (210, 110), not the one in the parent's space.
    EXPECT_EQ(inside, receiver->at<gesture::LongPress>(0)->location);
    up(inside);

    // The parent scrolls back: the area follows it.
    content->setPosition(Point(0, 100));
    // The far corner, now at (100, 150) in the world. Before the scroll the area began at x = 200,
    // so a stale area would refuse this touch.
    down(content->convertToWorldSpace(Point(100, 50)));  // edges included
    EXPECT_TRUE(press->isRecognizing());
    up(content->convertToWorldSpace(Point(100, 50)));
}

}  // namespace
