#pragma once
// What a player last set on one part's sprite, and the part's accumulated transform (parent
// transforms followed down the hierarchy). A plain value: a player holds one per part and remakes
// them on every change of animation.
#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

class SSPartState {
public:
    void init() { *this = SSPartState(); }

    float x = 0, y = 0, scaleX = 1.f, scaleY = 1.f, rotation = 0;
    // Not retained: the sprite belongs to the player, which outlives its part states' use of it.
    engine::Node* node = nullptr;
    engine::AffineTransform transform;
};
