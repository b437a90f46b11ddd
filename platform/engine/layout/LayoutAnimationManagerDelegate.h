#pragma once
// Told when a sequence of a layout's timeline manager has played to its end.
namespace engine {

class LayoutAnimationManagerDelegate {
public:
    virtual ~LayoutAnimationManagerDelegate() = default;
    virtual void completedAnimationSequenceNamed(const char* name) = 0;
};

}  // namespace engine
