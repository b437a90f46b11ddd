#pragma once
// Rotates to an angle (degrees, clockwise) the short way round.
#include "engine/actions/ActionInterval.h"

namespace engine {

class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float angle);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateTo* clone() const override { return create(m_duration, m_end); }
private:
    float m_end = 0, m_start = 0, m_diff = 0;
};

}  // namespace engine
