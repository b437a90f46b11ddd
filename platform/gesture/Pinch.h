#pragma once
// A pinch recogniser's record: the distance between the two fingers against their distance at the start,
// their midpoint (world points), and whether a finger has lifted (the last record of the pinch).
#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

namespace gesture {

class Pinch : public engine::Object {
public:
    static Pinch* create() {
        auto* r = new Pinch();
        r->autorelease();
        return r;
    }
    float scale = 1.0f;
    engine::Point center;
    bool ended = false;
};

}  // namespace gesture
