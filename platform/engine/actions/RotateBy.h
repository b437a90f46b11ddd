/*
 * Turns by a relative angle from the rotation found at start; reverse negates the angle, so it can
 * be built before the action has run.
 */
#pragma once
// Rotates by an angle (degrees, clockwise).
#include "engine/actions/ActionInterval.h"

namespace engine {

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float angle);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateBy* clone() const override { return create(m_duration, m_angle); }
    RotateBy* reverse() const override { return create(m_duration, -m_angle); }
private:
    float m_angle = 0, m_start = 0;
};

}  // namespace engine
