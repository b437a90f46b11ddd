/*
 * Pins down the edge rules of rectangles and the arithmetic of points and sizes, using small
 * figures that can be checked by hand.
 */
#include <gtest/gtest.h>

#include "engine/base/Geometry.h"

using namespace engine;

TEST(Geometry, RectContainsPointWithEdges) {
    // Spans x from 10 to 110 and y from 20 to 70, with all four edges counted as inside. The
    // misses lie 0.1 beyond one edge each.
    Rect r(10, 20, 100, 50);
    struct Case { float x, y; bool inside; };
    const Case cases[] = {
        {10, 20, true},   {110, 70, true},  {60, 45, true},  {110, 20, true},
        {9.9f, 20, false}, {110.1f, 45, false}, {60, 70.1f, false}, {60, 19.9f, false},
    };
    for (const Case& c : cases) EXPECT_EQ(r.containsPoint(Point(c.x, c.y)), c.inside) << c.x << "," << c.y;
    EXPECT_FLOAT_EQ(r.getMidX(), 60.f);
    EXPECT_FLOAT_EQ(r.getMaxY(), 70.f);
}

TEST(Geometry, RectIntersection) {
    Rect a(0, 0, 10, 10);
    EXPECT_TRUE(a.intersectsRect(Rect(5, 5, 10, 10)));
    EXPECT_TRUE(a.intersectsRect(Rect(10, 10, 5, 5)));  // touching corner
    EXPECT_TRUE(a.intersectsRect(Rect(2, 2, 1, 1)));    // inside
    EXPECT_FALSE(a.intersectsRect(Rect(10.5f, 0, 5, 5)));
    // Spans y from -6 to -1, so it stops 1 short of the other rectangle's edge at 0.
    EXPECT_FALSE(a.intersectsRect(Rect(0, -6, 5, 5)));
}

TEST(Geometry, PointArithmetic) {
    Point p = Point(3, 4) + Point(1, 1) - Point(1, 1);
    EXPECT_EQ(p, Point(3, 4));
    EXPECT_FLOAT_EQ(p.getLength(), 5.f);
    EXPECT_EQ(p * 2.f, Point(6, 8));
    EXPECT_TRUE(Point(1.f, 1.f).fuzzyEquals(Point(1.001f, 0.999f), 0.01f));
    EXPECT_EQ(Size(640, 960) / 2.f, Size(320, 480));
}
