#include "engine/layout/LayoutUnits.h"

#include "engine/layout/LayoutProperty.h"

namespace engine {

namespace {
float percentOf(float whole, float percent) { return static_cast<float>(static_cast<int>(whole * percent / 100.0f)); }
}  // namespace

void LayoutUnits::position(float x, float y, int type, float parentWidth, float parentHeight,
                           float resolutionScale, float& outX, float& outY) {
    outX = x;
    outY = y;
    switch (type) {
        case LayoutProperty::kTopLeft: outY = parentHeight - y; break;
        case LayoutProperty::kTopRight:
            outX = parentWidth - x;
            outY = parentHeight - y;
            break;
        case LayoutProperty::kBottomRight: outX = parentWidth - x; break;
        case LayoutProperty::kPercentOfParent:
            outX = percentOf(parentWidth, x);
            outY = percentOf(parentHeight, y);
            break;
        case LayoutProperty::kPositionMultiplyResolution:
            outX = x * resolutionScale;
            outY = y * resolutionScale;
            break;
        default: break;
    }
}

void LayoutUnits::size(float width, float height, int type, float parentWidth, float parentHeight,
                       float resolutionScale, float& outWidth, float& outHeight) {
    outWidth = width;
    outHeight = height;
    switch (type) {
        case LayoutProperty::kRelativeToContainer:
            outWidth = parentWidth - width;
            outHeight = parentHeight - height;
            break;
        case LayoutProperty::kPercentSize:
            outWidth = percentOf(parentWidth, width);
            outHeight = percentOf(parentHeight, height);
            break;
        case LayoutProperty::kHorizontalPercent: outWidth = percentOf(parentWidth, width); break;
        case LayoutProperty::kVerticalPercent: outHeight = percentOf(parentHeight, height); break;
        case LayoutProperty::kSizeMultiplyResolution:
            outWidth = width * resolutionScale;
            outHeight = height * resolutionScale;
            break;
        default: break;
    }
}

float LayoutUnits::scaled(float value, int type, float resolutionScale) {
    return type == LayoutProperty::kScaleMultiplyResolution ? value * resolutionScale : value;
}

}  // namespace engine
