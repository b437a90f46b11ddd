#pragma once
// The battle's number conversions. Damage and hit points saturate where a float meets an
// integer: the float maximum as damage takes every hit point there is, never wraps to a gain.
#include <cmath>
#include <cstdint>
#include <limits>

namespace voskbattle {
namespace battlemath {

// Truncation toward zero, clamped to T's range; NaN gives 0.
template <typename T>
inline T saturate(double v) {
    if (std::isnan(v)) return 0;
    const double lo = static_cast<double>(std::numeric_limits<T>::min());
    const double hi = static_cast<double>(std::numeric_limits<T>::max());
    if (v <= lo) return std::numeric_limits<T>::min();
    if (v >= hi) return std::numeric_limits<T>::max();
    return static_cast<T>(v);
}

// A summed rate floored at −0.75.
inline float floorRate(float r) { return r <= -0.75f ? -0.75f : r; }

// v + ceil(v × r'): the product in single precision, the ceiling and the sum in double.
template <typename T>
inline T applyRate(T v, float r) {
    const float product = static_cast<float>(v) * floorRate(r);
    return saturate<T>(static_cast<double>(v) + std::ceil(static_cast<double>(product)));
}

// An addition to a stacked modifier, floored at −0.75 right after it is made.
inline void addFloored(float& rate, float amount) { rate = floorRate(rate + amount); }

}  // namespace battlemath
}  // namespace voskbattle
