/*
 * Declares an ease with an adjustable period; create's default and the field's initial value are
 * both 0.3 and should stay equal.
 */
#pragma once
// Elastic ease in.
#include "engine/actions/ActionEase.h"

namespace engine {

class EaseElasticIn : public ActionEase {
public:    static EaseElasticIn* create(ActionInterval* action, float period = 0.3f);
    float getPeriod() const { return m_period; }
    float ease(float t) const override;
    EaseElasticIn* clone() const override;
    ActionInterval* reverse() const override;
private:
    float m_period = 0.3f;
};

}  // namespace engine
