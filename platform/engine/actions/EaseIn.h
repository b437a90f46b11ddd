#pragma once
// t to the power rate.
#include "engine/actions/EaseRateAction.h"

namespace engine {

class EaseIn : public EaseRateAction {
public:    static EaseIn* create(ActionInterval* action, float rate);
    float ease(float t) const override;
    EaseIn* clone() const override;
    ActionInterval* reverse() const override;
};

}  // namespace engine
