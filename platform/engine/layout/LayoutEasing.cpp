/*
 * Maps linear progress to eased progress with one switch over the keyframe's easing. The file's
 * elastic helpers pin both ends before the curve is evaluated, while the bounce and back curves
 * build on the shared easing functions. Nothing is stored between calls, and t is not clamped, so
 * callers keep it in [0, 1].
 */
#include "engine/layout/LayoutEasing.h"

#include <cmath>

#include "engine/actions/EasingCurves.h"
#include "engine/layout/LayoutKeyframe.h"

namespace engine {

namespace {

using easing::bounceOut;
using easing::kPi;

float elasticIn(float t, float period) {
    if (t == 0 || t == 1) return t;
    return easing::elasticIn(t, period);
}

float elasticOut(float t, float period) {
    if (t == 0 || t == 1) return t;
    return easing::elasticOut(t, period);
}

float elasticInOut(float t, float period) {
    // The formula only comes near its ends: at t = 0 the wave is still scaled by 2^-10, so 0 and 1
    // are returned exactly.
    if (t == 0 || t == 1) return t;
    t *= 2;
    float s = period / 4;
    t -= 1;
    // Growing wave for the first half, decaying wave for the second. Both give 0.5 at the middle,
    // since s is a quarter period and the sine is -1 there.
    if (t < 0) return -0.5f * std::pow(2.0f, 10 * t) * std::sin((t - s) * kPi * 2 / period);
    return std::pow(2.0f, -10 * t) * std::sin((t - s) * kPi * 2 / period) * 0.5f + 1;
}

}  // namespace

float LayoutEasing::apply(int easing, float option, float t) {
    switch (easing) {
        case LayoutKeyframe::kInstant: return t >= 1 ? 1.0f : 0.0f;
        case LayoutKeyframe::kCubicIn: return std::pow(t, option);
        // Inverse power of the ease-in: rate 2 turns 0.25 into 0.5. A rate of 0 has no inverse and
        // jumps to the end.
        case LayoutKeyframe::kCubicOut: return option == 0 ? 1.0f : std::pow(t, 1 / option);
        case LayoutKeyframe::kCubicInOut:
            // Two mirrored halves: with rate 2, 0.25 gives 0.125 and 0.75 gives 0.875.
            t *= 2;
            if (t < 1) return 0.5f * std::pow(t, option);
            return 1 - 0.5f * std::pow(2 - t, option);
        // A zero period would divide by zero: such keyframes move straight to the end.
        case LayoutKeyframe::kElasticIn: return option == 0 ? t : elasticIn(t, option);
        case LayoutKeyframe::kElasticOut: return option == 0 ? t : elasticOut(t, option);
        case LayoutKeyframe::kElasticInOut: return option == 0 ? t : elasticInOut(t, option);
        case LayoutKeyframe::kBounceIn: return 1 - bounceOut(1 - t);
        case LayoutKeyframe::kBounceOut: return bounceOut(t);
        case LayoutKeyframe::kBounceInOut:
            // Each half runs a whole bounce at double speed, squeezed into half the range:
            // mirrored up to 0.5, plain after it.
            if (t < 0.5f) return (1 - bounceOut(1 - t * 2)) * 0.5f;
            return bounceOut(t * 2 - 1) * 0.5f + 0.5f;
        case LayoutKeyframe::kBackIn: return easing::backIn(t);
        case LayoutKeyframe::kBackOut: return easing::backOut(t);
        case LayoutKeyframe::kBackInOut: {
            const float o = easing::kBackOvershoot * 1.525f;
            // At the midpoint t becomes 1, then -1, and the second formula gives 0.5 whatever the
            // overshoot.
            t *= 2;
            if (t < 1) return (t * t * ((o + 1) * t - o)) / 2;
            t -= 2;
            return (t * t * ((o + 1) * t + o)) / 2 + 1;
        }
        default: return t;
    }
}

}  // namespace engine
