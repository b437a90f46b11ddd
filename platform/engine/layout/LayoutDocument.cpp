// Equality and look-ups of the document model.
#include "engine/layout/LayoutDocument.h"

#include <cmath>

namespace engine {

namespace {
// Same value, or both not-a-number (a NaN read back from a file is still the same value).
bool sameFloat(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }
}  // namespace

// Compares every float, int and text slot, without asking which ones a property type uses: a
// leftover in an unused slot makes two values differ. NaN matches NaN here, and 0.0 matches -0.0.
bool LayoutValue::operator==(const LayoutValue& other) const {
    for (int i = 0; i < kFloats; ++i)
        if (!sameFloat(floats[i], other.floats[i])) return false;
    for (int i = 0; i < kInts; ++i)
        if (ints[i] != other.ints[i]) return false;
    for (int i = 0; i < kStrings; ++i)
        if (strings[i] != other.strings[i]) return false;
    return true;
}

bool LayoutKeyframe::operator==(const LayoutKeyframe& other) const {
    return sameFloat(time, other.time) && easing == other.easing &&
           sameFloat(easingOption, other.easingOption) && value == other.value;
}

bool LayoutCallbackKeyframe::operator==(const LayoutCallbackKeyframe& other) const {
    return sameFloat(time, other.time) && name == other.name && target == other.target;
}

bool LayoutSoundKeyframe::operator==(const LayoutSoundKeyframe& other) const {
    return sameFloat(time, other.time) && file == other.file && sameFloat(pitch, other.pitch) &&
           sameFloat(pan, other.pan) && sameFloat(gain, other.gain);
}

// Callbacks and sounds are compared pairwise through the operators above, so the same keyframes in
// another order count as different.
bool LayoutSequence::operator==(const LayoutSequence& other) const {
    return sameFloat(duration, other.duration) && name == other.name && id == other.id &&
           chainedId == other.chainedId && callbacks == other.callbacks && sounds == other.sounds;
}

// Linear scan in which the first of several equal names wins. The result points into `properties`,
// so it must not be kept across a change to that list.
const LayoutProperty* LayoutNode::property(const std::string& propertyName) const {
    for (const auto& p : properties)
        if (p.name == propertyName) return &p;
    return nullptr;
}

// Looks at the custom list alone: a name present in both lists gives a different entry here than
// from property().
const LayoutProperty* LayoutNode::customProperty(const std::string& propertyName) const {
    for (const auto& p : customProperties)
        if (p.name == propertyName) return &p;
    return nullptr;
}

const LayoutSequence* LayoutDocument::sequenceNamed(const std::string& name) const {
    for (const auto& s : sequences)
        if (s.name == name) return &s;
    return nullptr;
}

// Ids are not assumed unique: the first match in file order is returned. Looking up an auto-play
// id of -1 gives null unless a sequence really has that id.
const LayoutSequence* LayoutDocument::sequenceWithId(int id) const {
    for (const auto& s : sequences)
        if (s.id == id) return &s;
    return nullptr;
}

}  // namespace engine
