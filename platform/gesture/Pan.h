#pragma once
// A pan recogniser's record: where the finger is and how far it went since the last one (points, world).
#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

namespace gesture {

class Pan : public engine::Object {
public:
    static Pan* create() {
        auto* r = new Pan();
        r->autorelease();
        return r;
    }
    engine::Point location;
    engine::Point delta;
};

}  // namespace gesture
