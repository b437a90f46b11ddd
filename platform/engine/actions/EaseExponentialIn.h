#pragma once
// Exponential ease in (end points exact).
#include "engine/actions/ActionEase.h"

namespace engine {

class EaseExponentialIn : public ActionEase {
public:    static EaseExponentialIn* create(ActionInterval* action);
    float ease(float t) const override;
    EaseExponentialIn* clone() const override;
    ActionInterval* reverse() const override;
};

}  // namespace engine
