/*
 * Plain 2D value types that own nothing and can be copied freely. A Rect keeps a corner point and
 * a size and works out its edges and centre on each call, so nothing has to be refreshed after a
 * field is changed. Its hit and overlap tests compare those edges and expect a width and height
 * that are not negative. Equality is an exact float comparison.
 */
#pragma once
// Small value types of the 2D layer: points, sizes and rectangles in points (floats).
#include <cmath>

namespace engine {

struct Point {
    float x = 0.f;
    float y = 0.f;

    Point() = default;
    Point(float x_, float y_) : x(x_), y(y_) {}

    Point operator+(const Point& o) const { return Point(x + o.x, y + o.y); }
    Point operator-(const Point& o) const { return Point(x - o.x, y - o.y); }
    Point operator-() const { return Point(-x, -y); }
    Point operator*(float s) const { return Point(x * s, y * s); }
    // The divisor is not checked: with IEEE floats a zero gives infinity or NaN, which then
    // spreads through later results.
    Point operator/(float s) const { return Point(x / s, y / s); }
    bool operator==(const Point& o) const { return x == o.x && y == o.y; }
    bool operator!=(const Point& o) const { return !(*this == o); }

    bool equals(const Point& o) const { return *this == o; }
    // Equal within a tolerance (positions computed through transforms rarely match exactly).
    bool fuzzyEquals(const Point& o, float variance) const {
        // Each axis is tested alone, so the tolerance is a square: with variance 1, (0, 0) and (1,
        // 1) match although they lie 1.41 apart.
        return std::fabs(x - o.x) <= variance && std::fabs(y - o.y) <= variance;
    }
    float getLength() const { return std::sqrt(x * x + y * y); }
    float getDistance(const Point& o) const { return (*this - o).getLength(); }
};

struct Size {
    float width = 0.f;
    float height = 0.f;

    Size() = default;
    Size(float w, float h) : width(w), height(h) {}

    Size operator*(float s) const { return Size(width * s, height * s); }
    Size operator/(float s) const { return Size(width / s, height / s); }
    bool operator==(const Size& o) const { return width == o.width && height == o.height; }
    bool operator!=(const Size& o) const { return !(*this == o); }
    bool equals(const Size& o) const { return *this == o; }
};

struct Rect {
    Point origin;
    Size size;

    Rect() = default;
    Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    Rect(const Point& o, const Size& s) : origin(o), size(s) {}

    float getMinX() const { return origin.x; }
    float getMidX() const { return origin.x + size.width / 2.f; }
    float getMaxX() const { return origin.x + size.width; }
    float getMinY() const { return origin.y; }
    float getMidY() const { return origin.y + size.height / 2.f; }
    float getMaxY() const { return origin.y + size.height; }

    bool operator==(const Rect& o) const { return origin == o.origin && size == o.size; }
    bool operator!=(const Rect& o) const { return !(*this == o); }
    bool equals(const Rect& o) const { return *this == o; }

    // Points on the edges count as inside.
    bool containsPoint(const Point& p) const {
        // A rectangle of zero size still contains its own origin; with a negative width the
        // maximum lies below the minimum and no point is inside.
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    // Rectangles that only touch along an edge or a corner intersect.
    bool intersectsRect(const Rect& r) const {
        // They are apart if there is a gap on either axis: x ranges 0 to 10 and 10 to 20 meet, 0
        // to 10 and 11 to 20 do not.
        return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
                 r.getMaxY() < getMinY());
    }
};

}  // namespace engine
