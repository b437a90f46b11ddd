#include "engine/layout/LayoutUnits.h"

#include "engine/layout/LayoutProperty.h"

namespace engine {

namespace {
float percentOf(float whole, float percent) { return static_cast<float>(static_cast<int>(whole * percent / 100.0f)); }
}  // namespace

Point LayoutUnits::position(float x, float y, int type, const Size& parent, float resolutionScale) {
    switch (type) {
        case LayoutProperty::kTopLeft: return Point(x, parent.height - y);
        case LayoutProperty::kTopRight: return Point(parent.width - x, parent.height - y);
        case LayoutProperty::kBottomRight: return Point(parent.width - x, y);
        case LayoutProperty::kPercentOfParent: return Point(percentOf(parent.width, x), percentOf(parent.height, y));
        case LayoutProperty::kPositionMultiplyResolution: return Point(x * resolutionScale, y * resolutionScale);
        default: return Point(x, y);
    }
}

Size LayoutUnits::size(float width, float height, int type, const Size& parent, float resolutionScale) {
    switch (type) {
        case LayoutProperty::kRelativeToContainer: return Size(parent.width - width, parent.height - height);
        case LayoutProperty::kPercentSize: return Size(percentOf(parent.width, width), percentOf(parent.height, height));
        case LayoutProperty::kHorizontalPercent: return Size(percentOf(parent.width, width), height);
        case LayoutProperty::kVerticalPercent: return Size(width, percentOf(parent.height, height));
        case LayoutProperty::kSizeMultiplyResolution: return Size(width * resolutionScale, height * resolutionScale);
        default: return Size(width, height);
    }
}

float LayoutUnits::scaled(float value, int type, float resolutionScale) {
    return type == LayoutProperty::kScaleMultiplyResolution ? value * resolutionScale : value;
}

}  // namespace engine
