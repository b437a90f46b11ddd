#pragma once
// From the units a layout file stores to points: reference corners and percentages of the
// parent, sizes relative to the container, and values multiplied by the resolution scale.
// Percentages of the parent are cut to whole points, as the editor's runtime always did.
namespace engine {

class LayoutUnits {
public:
    // `type` is a LayoutProperty::PositionType; the parent's content size is given in points.
    static void position(float x, float y, int type, float parentWidth, float parentHeight,
                         float resolutionScale, float& outX, float& outY);
    // `type` is a LayoutProperty::SizeType.
    static void size(float width, float height, int type, float parentWidth, float parentHeight,
                     float resolutionScale, float& outWidth, float& outHeight);
    // `type` is a LayoutProperty::ScaleType (scale pairs and scaled floats such as font sizes).
    static float scaled(float value, int type, float resolutionScale);
};

}  // namespace engine
