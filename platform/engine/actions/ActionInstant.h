#pragma once
// An action that happens at once.
#include "engine/actions/FiniteTimeAction.h"

namespace engine {

class ActionInstant : public FiniteTimeAction {
public:
    bool isDone() const override { return true; }
    void step(float /*dt*/) override { update(1); }
    ActionInstant* clone() const override = 0;
    ActionInstant* reverse() const override { return clone(); }
};

}  // namespace engine
