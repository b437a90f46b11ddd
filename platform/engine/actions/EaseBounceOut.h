/*
 * Declares an ease made from an interval action; clone returns this type, but reverse may return
 * another ActionInterval.
 */
#pragma once
// Bounces at the end.
#include "engine/actions/ActionEase.h"

namespace engine {

class EaseBounceOut : public ActionEase {
public:    static EaseBounceOut* create(ActionInterval* action);
    float ease(float t) const override;
    EaseBounceOut* clone() const override;
    ActionInterval* reverse() const override;
};

}  // namespace engine
