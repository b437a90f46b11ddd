/*
 * Declares an ease wrapped round an interval action by create; code calling reverse may rely only
 * on ActionInterval.
 */
#pragma once
// Bounces at the start.
#include "engine/actions/ActionEase.h"

namespace engine {

class EaseBounceIn : public ActionEase {
public:    static EaseBounceIn* create(ActionInterval* action);
    float ease(float t) const override;
    EaseBounceIn* clone() const override;
    ActionInterval* reverse() const override;
};

}  // namespace engine
