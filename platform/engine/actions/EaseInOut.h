#pragma once
// Rate ease in for the first half, out for the second.
#include "engine/actions/EaseRateAction.h"

namespace engine {

class EaseInOut : public EaseRateAction {
public:    static EaseInOut* create(ActionInterval* action, float rate);
    float ease(float t) const override;
    EaseInOut* clone() const override;
    ActionInterval* reverse() const override;
};

}  // namespace engine
