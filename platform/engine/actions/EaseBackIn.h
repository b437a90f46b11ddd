#pragma once
// Backs off before moving in.
#include "engine/actions/ActionEase.h"

namespace engine {

class EaseBackIn : public ActionEase {
public:    static EaseBackIn* create(ActionInterval* action);
    float ease(float t) const override;
    EaseBackIn* clone() const override;
    ActionInterval* reverse() const override;
};

}  // namespace engine
