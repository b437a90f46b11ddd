#pragma once
// The payload of one property or keyframe value. Which slots a type uses is fixed by
// LayoutWire (for example a position fills floats[0..1] and ints[0] with its reference corner).
#include <string>

namespace engine {

struct LayoutValue {
    static constexpr int kFloats = 8;
    static constexpr int kInts = 3;
    static constexpr int kStrings = 2;

    float floats[kFloats] = {0, 0, 0, 0, 0, 0, 0, 0};
    int ints[kInts] = {0, 0, 0};
    std::string strings[kStrings];

    bool operator==(const LayoutValue& other) const;
    bool operator!=(const LayoutValue& other) const { return !(*this == other); }
};

}  // namespace engine
