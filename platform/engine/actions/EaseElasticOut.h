#pragma once
// Elastic ease out; the period defaults to 0.3.
#include "engine/actions/ActionEase.h"

namespace engine {

class EaseElasticOut : public ActionEase {
public:    static EaseElasticOut* create(ActionInterval* action, float period = 0.3f);
    float getPeriod() const { return m_period; }
    float ease(float t) const override;
    EaseElasticOut* clone() const override;
    ActionInterval* reverse() const override;
private:
    float m_period = 0.3f;
};

}  // namespace engine
