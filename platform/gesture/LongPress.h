#pragma once
// A long-press recogniser's record: where the finger rests (world points).
#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

namespace gesture {

class LongPress : public engine::Object {
public:
    static LongPress* create() {
        auto* r = new LongPress();
        r->autorelease();
        return r;
    }
    engine::Point location;
};

}  // namespace gesture
