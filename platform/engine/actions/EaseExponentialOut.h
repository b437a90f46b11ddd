#pragma once
// Exponential ease out (end points exact).
#include "engine/actions/ActionEase.h"

namespace engine {

class EaseExponentialOut : public ActionEase {
public:    static EaseExponentialOut* create(ActionInterval* action);
    float ease(float t) const override;
    EaseExponentialOut* clone() const override;
    ActionInterval* reverse() const override;
};

}  // namespace engine
