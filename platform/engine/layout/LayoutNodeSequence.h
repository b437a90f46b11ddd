#pragma once
// What one sequence does to one node: its animated properties.
#include <vector>

#include "engine/layout/LayoutAnimatedProperty.h"

namespace engine {

struct LayoutNodeSequence {
    int sequenceId = 0;
    std::vector<LayoutAnimatedProperty> properties;

    bool operator==(const LayoutNodeSequence& other) const {
        return sequenceId == other.sequenceId && properties == other.properties;
    }
    bool operator!=(const LayoutNodeSequence& other) const { return !(*this == other); }
};

}  // namespace engine
