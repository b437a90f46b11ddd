/*
 * Does the arithmetic for the 2D types: applying, combining and inverting affine transforms, and
 * reading points, sizes and rectangles from brace text. Translate, scale and rotate put their step
 * before the given transform, so it acts in local coordinates, whereas affineTransformConcat puts
 * its second argument after the first. The three text readers share braceNumbers and differ in how
 * many numbers they demand.
 */
#include "engine/base/Geometry.h"

#include <cstdlib>

namespace engine {

const Point Point::ZERO;
const Size Size::ZERO;
const Rect Rect::ZERO;
const Color3B Color3B::WHITE(255, 255, 255);
const Color3B Color3B::BLACK(0, 0, 0);
const Color3B Color3B::RED(255, 0, 0);
const Color3B Color3B::GREEN(0, 255, 0);
const Color3B Color3B::BLUE(0, 0, 255);
const Color3B Color3B::YELLOW(255, 255, 0);
const Color3B Color3B::GRAY(166, 166, 166);
const AffineTransform AffineTransform::IDENTITY;

Point pointApplyAffineTransform(const Point& p, const AffineTransform& t) {
    return Point(t.a * p.x + t.c * p.y + t.tx, t.b * p.x + t.d * p.y + t.ty);
}

Size sizeApplyAffineTransform(const Size& s, const AffineTransform& t) {
    // Leaves out tx and ty, as a size has no position. A result can be negative: a quarter turn
    // makes 10 by 20 into about -20 by 10.
    return Size(t.a * s.width + t.c * s.height, t.b * s.width + t.d * s.height);
}

Rect rectApplyAffineTransform(const Rect& r, const AffineTransform& t) {
    // A rotation can make any corner the outermost, so all four are mapped and the upright box
    // around them is returned. A 10 by 20 rectangle at the origin, turned by 90 degrees, gives
    // about origin (-20, 0) and size 20 by 10.
    const Point corners[4] = {
        pointApplyAffineTransform(Point(r.getMinX(), r.getMinY()), t),
        pointApplyAffineTransform(Point(r.getMaxX(), r.getMinY()), t),
        pointApplyAffineTransform(Point(r.getMinX(), r.getMaxY()), t),
        pointApplyAffineTransform(Point(r.getMaxX(), r.getMaxY()), t),
    };
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Point& c : corners) {
        minX = std::fmin(minX, c.x);
        maxX = std::fmax(maxX, c.x);
        minY = std::fmin(minY, c.y);
        maxY = std::fmax(maxY, c.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

AffineTransform affineTransformConcat(const AffineTransform& t1, const AffineTransform& t2) {
    return AffineTransform(t1.a * t2.a + t1.b * t2.c, t1.a * t2.b + t1.b * t2.d,
                           t1.c * t2.a + t1.d * t2.c, t1.c * t2.b + t1.d * t2.d,
                           t1.tx * t2.a + t1.ty * t2.c + t2.tx, t1.tx * t2.b + t1.ty * t2.d + t2.ty);
}

AffineTransform affineTransformTranslate(const AffineTransform& t, float tx, float ty) {
    return AffineTransform(t.a, t.b, t.c, t.d, t.tx + t.a * tx + t.c * ty, t.ty + t.b * tx + t.d * ty);
}

AffineTransform affineTransformScale(const AffineTransform& t, float sx, float sy) {
    return AffineTransform(t.a * sx, t.b * sx, t.c * sy, t.d * sy, t.tx, t.ty);
}

AffineTransform affineTransformRotate(const AffineTransform& t, float radians) {
    const float s = std::sin(radians), c = std::cos(radians);
    return AffineTransform(t.a * c + t.c * s, t.b * c + t.d * s, t.c * c - t.a * s, t.d * c - t.b * s, t.tx, t.ty);
}

namespace {
// The numbers of a brace text, in order; false when the braces or numbers are malformed.
bool braceNumbers(const std::string& text, float* out, int count) {
    // Only the balance of the braces counts, not their nesting: "{1,2,3,4}" reads as a rectangle
    // just like "{{1,2},{3,4}}".
    int depth = 0, found = 0;
    std::string token;
    auto flush = [&]() -> bool {
        // An empty token passes, which lets the comma between "}" and "{" go by.
        if (token.empty()) return true;
        char* end = nullptr;
        const float v = std::strtof(token.c_str(), &end);
        // Rejects leftover characters, as in "12x", and any number beyond count, which would be
        // written past the end of out.
        if (!end || *end != 0 || found >= count) return false;
        out[found++] = v;
        token.clear();
        return true;
    };
    for (char ch : text) {
        if (ch == '{') {
            ++depth;
        } else if (ch == '}') {
            // The last number in a brace has no comma after it, so it is stored here.
            if (!flush() || --depth < 0) return false;
        } else if (ch == ',') {
            if (!flush()) return false;
        } else if (ch != ' ') {
            if (depth == 0) return false;
            token += ch;
        }
    }
    return depth == 0 && token.empty() && found == count;
}
}  // namespace

Point pointFromString(const std::string& text) {
    // Left unset, and read only when braceNumbers has filled both.
    float v[2];
    return braceNumbers(text, v, 2) ? Point(v[0], v[1]) : Point();
}

Size sizeFromString(const std::string& text) {
    float v[2];
    return braceNumbers(text, v, 2) ? Size(v[0], v[1]) : Size();
}

Rect rectFromString(const std::string& text) {
    float v[4];
    return braceNumbers(text, v, 4) ? Rect(v[0], v[1], v[2], v[3]) : Rect();
}

AffineTransform affineTransformInvert(const AffineTransform& t) {
    const float det = t.a * t.d - t.b * t.c;
    // Only an exact zero counts as singular; a tiny determinant still yields very large factors.
    if (det == 0) return AffineTransform::IDENTITY;
    const float inv = 1.0f / det;
    // The last two terms undo the translation in the inverted axes: for a uniform scale of 2 with
    // tx 6, det is 4 and the new tx is 0.25 * -12 = -3, so x' = 2x + 6 is undone by 0.5x' - 3.
    return AffineTransform(inv * t.d, -inv * t.b, -inv * t.c, inv * t.a, inv * (t.c * t.ty - t.d * t.tx),
                           inv * (t.b * t.tx - t.a * t.ty));
}

}  // namespace engine
