#pragma once
// The easing curves of timeline keyframes: progress in [0, 1] to eased progress (back and
// elastic curves leave [0, 1] on the way).
namespace engine {

class LayoutEasing {
public:
    // `easing` is a LayoutKeyframe::Easing; `option` the cubic rate or the elastic period.
    // Instant easing holds the start (0) until the end of the interval (1); unknown easings are linear.
    static float apply(int easing, float option, float t);
};

}  // namespace engine
