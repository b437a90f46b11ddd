#pragma once
// A callback point of a sequence: at `time` the named selector of the target is called.
#include <string>

namespace engine {

struct LayoutCallbackKeyframe {
    float time = 0;
    std::string name;
    // A LayoutNode::Target (document root or owner).
    int target = 1;

    bool operator==(const LayoutCallbackKeyframe& other) const;
    bool operator!=(const LayoutCallbackKeyframe& other) const { return !(*this == other); }
};

}  // namespace engine
