#pragma once
// An action with a known duration, which can be reversed.
#include "engine/actions/Action.h"

namespace engine {

class FiniteTimeAction : public Action {
public:
    float getDuration() const { return m_duration; }
    void setDuration(float d) { m_duration = d; }
    FiniteTimeAction* clone() const override = 0;
    // An autoreleased action that undoes this one; null when there is none.
    virtual FiniteTimeAction* reverse() const { return nullptr; }

protected:
    float m_duration = 0;
};

}  // namespace engine
