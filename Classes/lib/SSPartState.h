#pragma once
// What a player last set on one part's sprite, and the part's accumulated transform (parent
// transforms followed down the hierarchy).
#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

namespace engine {
class Node;
}

class SSPartState : public engine::Object {
public:
    static SSPartState* create() {
        SSPartState* s = new SSPartState();
        s->autorelease();
        return s;
    }
    void init() {
        x = y = 0;
        scaleX = scaleY = 1.f;
        rotation = 0;
        node = nullptr;
        transform = engine::AffineTransform::IDENTITY;
    }

    float x = 0, y = 0, scaleX = 1.f, scaleY = 1.f, rotation = 0;
    // Not retained: the sprite belongs to the player, which outlives its part states' use of it.
    engine::Node* node = nullptr;
    engine::AffineTransform transform;
};
