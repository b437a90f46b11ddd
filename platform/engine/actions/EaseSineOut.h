/*
 * Declares an ease whose only input is the wrapped interval action; reverse is typed loosely, as
 * any ActionInterval.
 */
#pragma once
// Sine ease out.
#include "engine/actions/ActionEase.h"

namespace engine {

class EaseSineOut : public ActionEase {
public:    static EaseSineOut* create(ActionInterval* action);
    float ease(float t) const override;
    EaseSineOut* clone() const override;
    ActionInterval* reverse() const override;
};

}  // namespace engine
