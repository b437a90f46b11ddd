#pragma once
// The keyframes of one property of one node within one sequence.
#include <string>
#include <vector>

#include "engine/layout/LayoutKeyframe.h"
#include "engine/layout/LayoutProperty.h"

namespace engine {

struct LayoutAnimatedProperty {
    std::string name;
    // Only position, scale, rotation, opacity, colour, visibility, frame and float pairs animate.
    LayoutProperty::Type type = LayoutProperty::kPosition;
    std::vector<LayoutKeyframe> keyframes;

    bool operator==(const LayoutAnimatedProperty& other) const {
        return name == other.name && type == other.type && keyframes == other.keyframes;
    }
    bool operator!=(const LayoutAnimatedProperty& other) const { return !(*this == other); }
};

}  // namespace engine
