#pragma once
// A named timeline of the document with its callback and sound channels.
#include <string>
#include <vector>

#include "engine/layout/LayoutCallbackKeyframe.h"
#include "engine/layout/LayoutSoundKeyframe.h"

namespace engine {

struct LayoutSequence {
    float duration = 0;
    std::string name;
    int id = 0;
    // The sequence that starts when this one ends; -1 for none.
    int chainedId = -1;
    std::vector<LayoutCallbackKeyframe> callbacks;
    std::vector<LayoutSoundKeyframe> sounds;

    bool operator==(const LayoutSequence& other) const;
    bool operator!=(const LayoutSequence& other) const { return !(*this == other); }
};

}  // namespace engine
