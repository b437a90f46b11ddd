#pragma once
// A swipe recogniser's record: one direction of SwipeGestureRecognizer, where the swipe began (world
// points), its length along that direction (points) and how long it took (seconds).
#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

namespace gesture {

class Swipe : public engine::Object {
public:
    static Swipe* create() {
        auto* r = new Swipe();
        r->autorelease();
        return r;
    }
    int direction = 0;
    engine::Point location;
    float distance = 0;
    float duration = 0;
};

}  // namespace gesture
