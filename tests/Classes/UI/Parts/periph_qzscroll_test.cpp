/*
 * Checks how a vertical QZScrollView answers a finger, frame by frame: the drag threshold, damping
 * past the limits, coasting after the release and the way back inside. view() builds a view over
 * content of a chosen height, startDrag() gets the drag recognised and moveBy() then scrolls by
 * known steps. The finger's height is kept in y, so moveBy() relies on startDrag() having run
 * first. For content taller than the 300-point view the offset runs from 300 minus the content
 * height up to 0.
 */
#include <cmath>

#include "PeriphFixture.h"
#include "UI/Parts/QZScrollView.h"
#include "engine/scene/Layer.h"

using namespace engine;
using N_UI::QZScrollView;

namespace {

class QZScrollTest : public PeriphTest {
protected:
    // A vertical 320 x 300 view at the window's origin over content `height` high.
    QZScrollView* view(float height) {
        QZScrollView* v = QZScrollView::create();
        v->setViewSize(Size(320, 300));
        v->setDirection(kScrollViewDirectionVertical);
        Layer* c = Layer::create();
        c->setContentSize(Size(320, height));
        v->setContainer(c);
        scene->addChild(v);
        frames(1);
        return v;
    }
    // Finger down at y 100 and a move past the threshold, which moves nothing.
    void startDrag(float x = 100) {
        down(Point(x, 100));
        move(Point(x, 108));
        // Must match the last move, or the first moveBy() would scroll by the difference as well.
        y = 108;
    }
    void moveBy(float dy, float x = 100) {
        y += dy;
        move(Point(x, y));
    }
    float y = 0;
};

TEST_F(QZScrollTest, DragThresholdInInchesThenFullMoves) {
    QZScrollView* v = view(1000);
    v->setContentOffset(Point(0, -300));
    down(Point(100, 100));
    move(Point(100, 103.2f));  // 3.2 points at scale 2 and 160 dpi: 0.04 inch
    EXPECT_FALSE(v->isTouchMoved());
    move(Point(100, 104));  // 4 points from the touch-down: past 7/160 inch, moves nothing
    EXPECT_TRUE(v->isTouchMoved());
    EXPECT_FLOAT_EQ(-300, v->getContentOffset().y);
    move(Point(100, 114));
    EXPECT_FLOAT_EQ(-290, v->getContentOffset().y);
    EXPECT_FLOAT_EQ(10, v->getScrollDistance().y);
}

TEST_F(QZScrollTest, DragPastALimitIsDampedAndDoesNotFling) {
    QZScrollView* v = view(1000);  // limits -700 .. 0
    v->setContentOffset(Point(0, -9));
    startDrag();
    // The step is divided by five times the overshoot it would cause: an overshoot of 1 turns 10
    // into 2, and -9 into -7.
    moveBy(10);  // would end 1 past the top: 10 / 5
    EXPECT_FLOAT_EQ(-7, v->getContentOffset().y);
    EXPECT_FLOAT_EQ(0, v->getScrollDistance().y);

    v->setContentOffset(Point(0, 0));
    moveBy(10);  // 10 past: 10 / 50
    EXPECT_NEAR(0.2f, v->getContentOffset().y, 1e-5);
    // The overshoot now counts from the damped 0.2, so 10 is divided by 5 x 10.2 = 51.
    moveBy(10);
    EXPECT_NEAR(0.2f + 10 / (10.2f / 0.2f), v->getContentOffset().y, 1e-5);
    up(Point(100, y));
    frames(30);  // no fling; the band lets go back to the top
    EXPECT_FLOAT_EQ(0, v->getContentOffset().y);
}

TEST_F(QZScrollTest, TouchOutsideTheTouchAreaScrollsNothing) {
    QZScrollView* v = view(1000);
    v->setContentOffset(Point(0, -300));
    startDrag(310);
    moveBy(10, 310);
    EXPECT_TRUE(v->isTouchMoved());
    EXPECT_FLOAT_EQ(-300, v->getContentOffset().y);
}

TEST_F(QZScrollTest, ShortContentSitsAtTheTop) {
    QZScrollView* v = view(200);
    // Both limits are 300 - 200 = 100, which leaves the content no room to scroll.
    EXPECT_FLOAT_EQ(100, v->maxContainerOffset().y);
    EXPECT_FLOAT_EQ(100, v->minContainerOffset().y);
    EXPECT_FLOAT_EQ(0, v->maxContainerOffset().x);
    // A new container moves the limits with it.
    Layer* c = Layer::create();
    c->setContentSize(Size(320, 250));
    v->setContainer(c);
    EXPECT_FLOAT_EQ(50, v->maxContainerOffset().y);
    EXPECT_FLOAT_EQ(50 + 300 * 0.2f, v->getMaxInset().y);
}

TEST_F(QZScrollTest, CoastingDecaysAndStopsAtHalfAPoint) {
    QZScrollView* v = view(10000);
    v->setContentOffset(Point(0, -5000));
    startDrag();
    // Two even moves give a release speed of 10. The limits are -9700 and 0, and the coasting
    // covers about 190 points, so no end damps it.
    moveBy(10);
    moveBy(10);
    up(Point(100, y));
    std::vector<float> steps;
    float last = v->getContentOffset().y;
    for (int i = 0; i < 120; ++i) {
        frames(1);
        const float now = v->getContentOffset().y;
        // Frames without movement are left out, so the size of steps is the number of coasting
        // frames.
        if (now != last) steps.push_back(now - last);
        last = now;
    }
    // 10 x 0.95^58 > 0.5 >= 10 x 0.95^59: 59 steps.
    ASSERT_EQ(59u, steps.size());
    EXPECT_NEAR(10, steps[0], 1e-4);
    for (size_t i = 1; i < steps.size(); ++i) EXPECT_NEAR(steps[i - 1] * 0.95f, steps[i], 1e-3);
    EXPECT_FALSE(v->isScheduled(schedule_selector(ScrollView::deaccelerateScrolling)));
}

TEST_F(QZScrollTest, CoastingOutsideTheLimitsIsDampedHarder) {
    QZScrollView* v = view(1000);
    // 5 is past the top limit of 0. The speed of 10 is cut to 4, which moves the content from 5 to
    // 9, and then decays by 0.95 to 3.8.
    v->getContainer()->setPosition(Point(0, 5));
    v->setScrollDistance(Point(0, 10));
    v->deaccelerateScrolling(0);
    EXPECT_FLOAT_EQ(9, v->getContentOffset().y);
    EXPECT_FLOAT_EQ(3.8f, v->getScrollDistance().y);
}

TEST_F(QZScrollTest, ZeroSpeedEndsCoastingAndReturnsInside) {
    QZScrollView* v = view(1000);
    v->setContentOffset(Point(0, -300));
    startDrag();
    moveBy(20);
    up(Point(100, y));
    frames(3);
    ASSERT_TRUE(v->isScheduled(schedule_selector(ScrollView::deaccelerateScrolling)));
    // Puts the content 30 past the top with no speed left: one frame ends the coasting, and later
    // frames bring it back to 0.
    v->getContainer()->setPosition(Point(0, 30));
    v->setScrollDistance(Point());
    frames(1);
    EXPECT_FALSE(v->isScheduled(schedule_selector(ScrollView::deaccelerateScrolling)));
    frames(20);
    EXPECT_FLOAT_EQ(0, v->getContentOffset().y);
}

}  // namespace
