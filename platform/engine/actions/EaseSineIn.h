/*
 * Declares an ease with no settings of its own, so create needs nothing but the interval action to
 * wrap.
 */
#pragma once
// Sine ease in.
#include "engine/actions/ActionEase.h"

namespace engine {

class EaseSineIn : public ActionEase {
public:    static EaseSineIn* create(ActionInterval* action);
    float ease(float t) const override;
    EaseSineIn* clone() const override;
    ActionInterval* reverse() const override;
};

}  // namespace engine
