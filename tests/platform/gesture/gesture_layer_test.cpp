/*
 * Checks how one finger's path and timing become a tap, double tap, long tap or swipe. A recording
 * layer writes down what it is told, the view supplies the touches, and a loop on a controlled
 * clock supplies the time, so durations are exact and no test has to wait. Touches have to go down
 * before the loop is stepped and up after it, because the time between them is what the layer
 * measures.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/device/HostLoop.h"
#include "gesture/GestureLayer.h"
#include "platform/engine/scene/SceneFixture.h"
#include "support/TestSupport.h"

using engine::Point;

namespace {

// Cuts the coordinates to whole numbers, so the log entries can be compared as plain text.
std::string pt(const Point& p) { return std::to_string(int(p.x)) + "," + std::to_string(int(p.y)); }

// Writes every callback down.
class Recording : public gesture::GestureLayer {
public:
    static Recording* create() {
        auto* l = new Recording();
        l->init();
        l->autorelease();
        return l;
    }
    void onTouchBegan(const Point& p) override { log.push_back("began " + pt(p)); }
    void onTouchMoved(const Point&) override { log.push_back("moved"); }
    void onTouchEnded(const Point& p) override { log.push_back("ended " + pt(p)); }
    void onTap(const Point& p) override { log.push_back("tap " + pt(p)); }
    void onDoubleTap(const Point& p) override { log.push_back("doubleTap " + pt(p)); }
    void onLongTap(const Point& p) override { log.push_back("longTap " + pt(p)); }
    // Direction is 0 for right, 1 for left, 2 for down and 3 for up. Distance is in points and
    // speed in points per millisecond.
    void onSwipe(int direction, float distance, float speed) override {
        char buf[64];
        snprintf(buf, sizeof buf, "swipe %d %.0f %.2f", direction, distance, speed);
        log.push_back(buf);
    }
    std::vector<std::string> log;
};

class GestureLayerTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();  // a 320 x 480 window
        scene = runScene();
        layer = Recording::create();
        scene->addChild(layer);
    }
    // The battle screen's settings.
    void battleSettings() {
        layer->setSwipeThreshold(3);
        layer->setSwipeTime(500);
        layer->setTapTime(400);
        layer->setLongTapTime(1000);
        // With no time set aside for a second tap, a single tap can be reported soon after the
        // release.
        layer->setDoubleTapTime(0);
    }
    // A finger held for `seconds` of frames, moved straight from `from` to `to` on the way.
    void stroke(Point from, Point to, float seconds, int id = 1) {
        view()->touchBegin(id, from);
        // The move is left out when the finger stays put, because a moved touch no longer counts
        // as a tap.
        if (!(from == to)) view()->touchMove(id, to);
        loop.stepSeconds(seconds);
        view()->touchEnd(id, to);
    }
    // Declared before the loop, which takes its address: members are built in order of
    // declaration.
    testsupport::ScopedClock clock{1700000000};
    engine::HostLoop loop{&clock.clock()};
    engine::Scene* scene = nullptr;
    Recording* layer = nullptr;
};

// The swipe distance is the travel along the larger axis: 64 across and 10 up give 64, and 64 /
// 200 ms gives 0.32. Ten points left pass the 9.6 limit, while nine to the right do not. A move of
// 30 by 30 has no larger axis, so it is no swipe.
TEST_F(GestureLayerTest, EachLiftIsOneGestureThenTheTouchEnd) {
    struct Case {
        const char* name;
        Point to;
        float seconds;
        std::vector<std::string> log;  // after "began 100,100", up to the frame after the lift
    };
    // 3 % of 320 is 9.6 points, of 480 it is 14.4.
    const std::vector<Case> cases = {
        {"swipe right", Point(164, 110), 0.2f, {"moved", "swipe 0 64 0.32", "ended 164,110"}},
        {"swipe left", Point(90, 102), 0.1f, {"moved", "swipe 1 10 0.10", "ended 90,102"}},
        {"swipe up", Point(95, 160), 0.25f, {"moved", "swipe 3 60 0.24", "ended 95,160"}},
        {"swipe down", Point(100, 80), 0.25f, {"moved", "swipe 2 20 0.08", "ended 100,80"}},
        {"too little travel", Point(109, 100), 0.1f, {"moved", "ended 109,100"}},
        {"too slow for a swipe, too short for a long tap", Point(164, 100), 0.5f, {"moved", "ended 164,100"}},
        {"equal travel is no swipe", Point(130, 130), 0.1f, {"moved", "ended 130,130"}},
        {"long tap", Point(100, 100), 1.0f, {"longTap 100,100", "ended 100,100"}},
        {"tap, after the release", Point(100, 100), 0.2f, {"ended 100,100", "tap 100,100"}},
        {"a moved tap is no tap", Point(101, 100), 0.2f, {"moved", "ended 101,100"}},
        {"held between tap and long tap", Point(100, 100), 0.6f, {"ended 100,100"}},
    };
    battleSettings();
    int id = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        layer->log.clear();
        stroke(Point(100, 100), c.to, c.seconds, id++);
        // A tap is reported after the touch has ended, in a later frame, so the loop has to run on
        // before the log is complete.
        loop.stepFrames(2);
        std::vector<std::string> expected = {"began 100,100"};
        expected.insert(expected.end(), c.log.begin(), c.log.end());
        EXPECT_EQ(expected, layer->log);
    }
}

TEST_F(GestureLayerTest, TwoQuickTapsAreADoubleTap) {
    EXPECT_EQ(250, layer->getDoubleTapTime());  // the defaults
    EXPECT_EQ(250, layer->getTapTime());
    EXPECT_FLOAT_EQ(4.0f, layer->getSwipeThreshold());
    stroke(Point(50, 50), Point(50, 50), 0.05f, 1);
    stroke(Point(52, 50), Point(52, 50), 0.05f, 2);
    // This passes the 250 ms double tap time, so a single tap still waiting to be reported would
    // show up in the log. The double tap takes the place of the second finger's position, and no
    // separate tap appears.
    loop.stepSeconds(0.3f);
    EXPECT_EQ((std::vector<std::string>{"began 50,50", "ended 50,50", "began 52,50", "ended 52,50", "doubleTap 52,50"}),
              layer->log);
}

TEST_F(GestureLayerTest, OnlyTheFollowedFingerCounts) {
    battleSettings();
    view()->touchBegin(1, Point(100, 100));
    // The first finger is still down, so this one is ignored from beginning to end. Its long move
    // neither makes a swipe nor spoils the first finger's tap.
    view()->touchBegin(2, Point(200, 200));
    view()->touchMove(2, Point(10, 10));
    view()->touchEnd(2, Point(10, 10));
    loop.stepSeconds(0.1f);
    view()->touchEnd(1, Point(100, 100));
    loop.stepFrames(1);
    EXPECT_EQ((std::vector<std::string>{"began 100,100", "ended 100,100", "tap 100,100"}), layer->log);
}

TEST_F(GestureLayerTest, PointsAreInTheLayersSpaceAndACancelOnlyEndsTheTouch) {
    layer->setPosition(Point(20, 30));
    view()->touchBegin(1, Point(100, 100));
    view()->touchCancel(1, Point(100, 100));
    loop.stepFrames(2);
    // The layer's position is taken off: 100 - 20 = 80 and 100 - 30 = 70. The cancel is reported
    // as an end, with no tap in the frames after it.
    EXPECT_EQ((std::vector<std::string>{"began 80,70", "ended 80,70"}), layer->log);
}

TEST_F(GestureLayerTest, ALiftInTheSameMillisecondStillHasAFiniteSpeed) {
    battleSettings();
    view()->touchBegin(1, Point(100, 100));
    view()->touchMove(1, Point(150, 100));
    view()->touchEnd(1, Point(150, 100));
    // The loop is not stepped, so the measured time is 0 ms. The speed comes out as if it were 1
    // ms, 50 / 1 = 50, which avoids a division by zero.
    EXPECT_EQ((std::vector<std::string>{"began 100,100", "moved", "swipe 0 50 50.00", "ended 150,100"}), layer->log);
}

}  // namespace
