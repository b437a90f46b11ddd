#pragma once
// One keyframe of an animated property: its time in the sequence, the easing towards the
// next keyframe and the value (slots as for a property of the channel's type).
#include "engine/layout/LayoutValue.h"

namespace engine {

struct LayoutKeyframe {
    enum Easing {
        kInstant = 0,
        kLinear,
        kCubicIn,
        kCubicOut,
        kCubicInOut,
        kElasticIn,
        kElasticOut,
        kElasticInOut,
        kBounceIn,
        kBounceOut,
        kBounceInOut,
        kBackIn,
        kBackOut,
        kBackInOut,
        kEasingCount
    };

    // Cubic easings carry a rate, elastic ones a period.
    static bool easingHasOption(int easing) { return easing >= kCubicIn && easing <= kElasticInOut; }

    float time = 0;
    int easing = kLinear;
    float easingOption = 0;
    LayoutValue value;

    bool operator==(const LayoutKeyframe& other) const;
    bool operator!=(const LayoutKeyframe& other) const { return !(*this == other); }
};

}  // namespace engine
