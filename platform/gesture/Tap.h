#pragma once
// A tap recogniser's record: where the last tap ended (world points) and how many taps it took.
#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

namespace gesture {

class Tap : public engine::Object {
public:
    static Tap* create() {
        auto* r = new Tap();
        r->autorelease();
        return r;
    }
    engine::Point location;
    int count = 0;
};

}  // namespace gesture
