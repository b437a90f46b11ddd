#pragma once
// Makes the target visible.
#include "engine/actions/ActionInstant.h"

namespace engine {

class Show : public ActionInstant {
public:
    static Show* create();
    void update(float t) override;
    ActionInstant* reverse() const override;
    Show* clone() const override { return create(); }
};

}  // namespace engine
