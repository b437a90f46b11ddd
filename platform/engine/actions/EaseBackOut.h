/*
 * Declares an ease built around another interval action; clone keeps the concrete type, while
 * reverse promises only an ActionInterval.
 */
#pragma once
// Overshoots, then settles.
#include "engine/actions/ActionEase.h"

namespace engine {

class EaseBackOut : public ActionEase {
public:    static EaseBackOut* create(ActionInterval* action);
    float ease(float t) const override;
    EaseBackOut* clone() const override;
    ActionInterval* reverse() const override;
};

}  // namespace engine
