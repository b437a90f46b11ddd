#pragma once
// An ease with a rate (power).
#include "engine/actions/ActionEase.h"

namespace engine {

class EaseRateAction : public ActionEase {
public:
    float getRate() const { return m_rate; }
    void setRate(float rate) { m_rate = rate; }
protected:
    float m_rate = 2;
};

}  // namespace engine
