/*
 * Turns stored layout numbers into points by switching on the unit type; types without a case pass
 * through unchanged. Percentages are multiplied out and then cut to a whole number, while corner,
 * container and resolution units keep their fractions. The fit checks repeat the percentage
 * formula without the cut, so a caller can test values before converting them. No state is kept
 * between calls.
 */
#include "engine/layout/LayoutUnits.h"

#include <cmath>
#include <limits>

#include "engine/layout/LayoutProperty.h"

namespace engine {

namespace {
// Whole points must stay inside int, the editor runtime's cut; 2^31 is exact as a float.
constexpr float kIntBound = 2147483648.0f;

// Must keep the same formula as percentOf, so that both judge the same number. A product that
// overflows to infinity fails, and so does exactly -2^31, although int could hold it.
bool percentFits(float whole, float percent) {
    const float v = whole * percent / 100.0f;
    return std::isfinite(v) && v > -kIntBound && v < kIntBound;
}

// The cut is towards 0: 50 percent of 75 gives 37, and -50 percent gives -37.
float percentOf(float whole, float percent) {
    return static_cast<float>(LayoutUnits::wholeValue(whole * percent / 100.0f));
}
}  // namespace

int LayoutUnits::wholeValue(double v) {
    // NaN fails both range tests below, so it is caught first; those tests must precede the cast,
    // which is undefined for values int cannot hold.
    if (std::isnan(v)) return 0;
    if (v <= -static_cast<double>(kIntBound)) return std::numeric_limits<int>::min();
    if (v >= static_cast<double>(kIntBound)) return std::numeric_limits<int>::max();
    return static_cast<int>(v);
}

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
        // The stored size is what to take off the parent: 20 in a parent 320 wide gives 300.
        case LayoutProperty::kRelativeToContainer: return Size(parent.width - width, parent.height - height);
        case LayoutProperty::kPercentSize: return Size(percentOf(parent.width, width), percentOf(parent.height, height));
        case LayoutProperty::kHorizontalPercent: return Size(percentOf(parent.width, width), height);
        case LayoutProperty::kVerticalPercent: return Size(width, percentOf(parent.height, height));
        case LayoutProperty::kSizeMultiplyResolution: return Size(width * resolutionScale, height * resolutionScale);
        default: return Size(width, height);
    }
}

bool LayoutUnits::positionFits(float x, float y, int type, const Size& parent) {
    return type != LayoutProperty::kPercentOfParent || (percentFits(parent.width, x) && percentFits(parent.height, y));
}

bool LayoutUnits::sizeFits(float width, float height, int type, const Size& parent) {
    switch (type) {
        case LayoutProperty::kPercentSize: return percentFits(parent.width, width) && percentFits(parent.height, height);
        case LayoutProperty::kHorizontalPercent: return percentFits(parent.width, width);
        case LayoutProperty::kVerticalPercent: return percentFits(parent.height, height);
        default: return true;
    }
}

float LayoutUnits::scaled(float value, int type, float resolutionScale) {
    return type == LayoutProperty::kScaleMultiplyResolution ? value * resolutionScale : value;
}

}  // namespace engine
