#pragma once
// From the units a layout file stores to points: reference corners and percentages of the
// parent, sizes relative to the container, and values multiplied by the resolution scale.
// Percentages of the parent are cut to whole points, as the editor's runtime always did.
#include "engine/base/Geometry.h"

namespace engine {

class LayoutUnits {
public:
    // `type` is a LayoutProperty::PositionType; `parent` is the parent's content size in points.
    static Point position(float x, float y, int type, const Size& parent, float resolutionScale);
    // `type` is a LayoutProperty::SizeType.
    static Size size(float width, float height, int type, const Size& parent, float resolutionScale);
    // `type` is a LayoutProperty::ScaleType (scale pairs and scaled floats such as font sizes).
    static float scaled(float value, int type, float resolutionScale);
    // False when a percentage of `parent` in these units leaves the range of whole points (or is
    // not a number): files carrying one are refused. Such values are clamped where met anyway.
    static bool positionFits(float x, float y, int type, const Size& parent);
    static bool sizeFits(float width, float height, int type, const Size& parent);
    // A number a file gave as a whole value: cut towards 0, held to int's ends, NaN as 0.
    static int wholeValue(double v);
};

}  // namespace engine
