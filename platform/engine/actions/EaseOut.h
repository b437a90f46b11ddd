#pragma once
// t to the power 1 / rate.
#include "engine/actions/EaseRateAction.h"

namespace engine {

class EaseOut : public EaseRateAction {
public:    static EaseOut* create(ActionInterval* action, float rate);
    float ease(float t) const override;
    EaseOut* clone() const override;
    ActionInterval* reverse() const override;
};

}  // namespace engine
