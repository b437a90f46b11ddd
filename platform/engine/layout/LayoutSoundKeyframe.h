#pragma once
// A sound played at a point of a sequence.
#include <string>

namespace engine {

struct LayoutSoundKeyframe {
    float time = 0;
    std::string file;
    float pitch = 1;
    float pan = 0;
    float gain = 1;

    bool operator==(const LayoutSoundKeyframe& other) const;
    bool operator!=(const LayoutSoundKeyframe& other) const { return !(*this == other); }
};

}  // namespace engine
