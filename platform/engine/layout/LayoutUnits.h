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
};

}  // namespace engine
