#pragma once
// The easing curves shared by the ease actions and the layout timelines. Each maps progress
// t in [0, 1]; callers keep their own handling of the end points.
#include <cmath>

namespace engine {
namespace easing {

constexpr float kPi = 3.14159265358979f;
constexpr float kBackOvershoot = 1.70158f;

inline float bounceOut(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

inline float elasticIn(float t, float period) {
    const float s = period / 4;
    t -= 1;
    return -std::pow(2.0f, 10 * t) * std::sin((t - s) * kPi * 2 / period);
}

inline float elasticOut(float t, float period) {
    const float s = period / 4;
    return std::pow(2.0f, -10 * t) * std::sin((t - s) * kPi * 2 / period) + 1;
}

inline float backIn(float t) { return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot); }

inline float backOut(float t) {
    t -= 1;
    return t * t * ((kBackOvershoot + 1) * t + kBackOvershoot) + 1;
}

}  // namespace easing
}  // namespace engine
