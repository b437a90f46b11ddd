/*
 * Declares plain structs that are copied by value and own nothing; their operators return new
 * values and leave the operands alone. Equality is exact, field by field, with Point::fuzzyEquals
 * for computed positions. A rectangle stores an origin and a size and works out its far edges on
 * demand, and its hit tests build on those edges. The free functions likewise return a new value
 * and do not change their arguments.
 */
#pragma once
// Small value types of the 2D layer: points, sizes and rectangles in points (floats), colours
// and affine transforms.
#include <cmath>
#include <string>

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
    // s must not be 0 if the result is to stay finite.
    Point operator/(float s) const { return Point(x / s, y / s); }
    bool operator==(const Point& o) const { return x == o.x && y == o.y; }
    bool operator!=(const Point& o) const { return !(*this == o); }

    bool equals(const Point& o) const { return *this == o; }
    // Equal within a tolerance (positions computed through transforms rarely match exactly).
    bool fuzzyEquals(const Point& o, float variance) const {
        // Tests each axis by itself, so the tolerance is a square, not a circle: with variance 1
        // an offset of (1, 1) passes, though its distance is about 1.41.
        return std::fabs(x - o.x) <= variance && std::fabs(y - o.y) <= variance;
    }
    float getLength() const { return std::sqrt(x * x + y * y); }
    float getDistance(const Point& o) const { return (*this - o).getLength(); }
    static const Point ZERO;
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
    static const Size ZERO;
};

struct Rect {
    Point origin;
    Size size;

    Rect() = default;
    Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    Rect(const Point& o, const Size& s) : origin(o), size(s) {}

    float getMinX() const { return origin.x; }
    float getMidX() const { return origin.x + size.width / 2.f; }
    // Assumes a width of 0 or more. With a negative width this edge lies left of getMinX() and
    // containsPoint finds no point at all.
    float getMaxX() const { return origin.x + size.width; }
    float getMinY() const { return origin.y; }
    float getMidY() const { return origin.y + size.height / 2.f; }
    float getMaxY() const { return origin.y + size.height; }

    bool operator==(const Rect& o) const { return origin == o.origin && size == o.size; }
    bool operator!=(const Rect& o) const { return !(*this == o); }
    bool equals(const Rect& o) const { return *this == o; }

    // Points on the edges count as inside.
    bool containsPoint(const Point& p) const {
        // Two rectangles side by side both contain the points of their shared edge, so a hit test
        // over several may match more than one.
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    // Rectangles that only touch along an edge or a corner intersect.
    bool intersectsRect(const Rect& r) const {
        // Looks for a gap on either axis and negates the answer: x ranges 0 to 10 and 10 to 20
        // have no gap, since 10 < 10 is false.
        return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
                 r.getMaxY() < getMinY());
    }
    static const Rect ZERO;
};

struct Color3B {
    // A default colour is white, unlike Color4B and Color4F, which start with all channels at
    // zero, alpha included.
    unsigned char r = 255, g = 255, b = 255;
    Color3B() = default;
    Color3B(unsigned char r_, unsigned char g_, unsigned char b_) : r(r_), g(g_), b(b_) {}
    bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Color3B& o) const { return !(*this == o); }
    static const Color3B WHITE, BLACK, RED, GREEN, BLUE, YELLOW, GRAY;
};

struct Color4B {
    unsigned char r = 0, g = 0, b = 0, a = 0;
    Color4B() = default;
    Color4B(unsigned char r_, unsigned char g_, unsigned char b_, unsigned char a_) : r(r_), g(g_), b(b_), a(a_) {}
    bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

struct Color4F {
    float r = 0, g = 0, b = 0, a = 0;
    Color4F() = default;
    Color4F(float r_, float g_, float b_, float a_) : r(r_), g(g_), b(b_), a(a_) {}
    // Maps 0 to 255 onto 0 to 1: 255 gives 1 and 51 gives 0.2. Being explicit, it never converts a
    // byte colour unasked.
    explicit Color4F(const Color4B& c) : r(c.r / 255.f), g(c.g / 255.f), b(c.b / 255.f), a(c.a / 255.f) {}
    bool operator==(const Color4F& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

// 2D affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct AffineTransform {
    // The defaults form the identity: a and d pass x and y through, and the rest add nothing.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    AffineTransform() = default;
    AffineTransform(float a_, float b_, float c_, float d_, float tx_, float ty_)
        : a(a_), b(b_), c(c_), d(d_), tx(tx_), ty(ty_) {}
    static const AffineTransform IDENTITY;
};

Point pointApplyAffineTransform(const Point& p, const AffineTransform& t);
Size sizeApplyAffineTransform(const Size& s, const AffineTransform& t);
Rect rectApplyAffineTransform(const Rect& r, const AffineTransform& t);
// t1 applied first, then t2.
AffineTransform affineTransformConcat(const AffineTransform& t1, const AffineTransform& t2);
// The shift is measured in the coordinates before t: translating a transform that scales by 2 by
// (5, 0) moves its origin by 10.
AffineTransform affineTransformTranslate(const AffineTransform& t, float tx, float ty);
AffineTransform affineTransformScale(const AffineTransform& t, float sx, float sy);
// Takes radians, so 90 degrees must be passed as about 1.5708. A positive angle turns the x axis
// towards the y axis.
AffineTransform affineTransformRotate(const AffineTransform& t, float radians);
// Identity for a singular transform.
AffineTransform affineTransformInvert(const AffineTransform& t);

// "{x,y}", "{w,h}" and "{{x,y},{w,h}}" as property lists write them; zero when malformed.
Point pointFromString(const std::string& text);
// Needs exactly two numbers. A zero result does not tell malformed text from a real "{0,0}".
Size sizeFromString(const std::string& text);
Rect rectFromString(const std::string& text);

// Drops alpha without blending: (10, 20, 30, 0) becomes (10, 20, 30).
inline Color3B color3BFrom4B(const Color4B& c) { return Color3B(c.r, c.g, c.b); }

}  // namespace engine
