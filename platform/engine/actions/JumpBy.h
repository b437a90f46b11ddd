#pragma once
// Jumps along an offset in parabolic hops. Adds up with moves on the same node.
#include "engine/base/Geometry.h"
#include "engine/actions/ActionInterval.h"

namespace engine {

class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float duration, const Point& delta, float height, unsigned int jumps);
    bool initWithDuration(float duration, const Point& delta, float height, unsigned int jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    JumpBy* clone() const override { return create(m_duration, m_delta, m_height, m_jumps); }
    JumpBy* reverse() const override { return create(m_duration, -m_delta, m_height, m_jumps); }
protected:
    Point m_delta, m_start, m_previous;
    float m_height = 0;
    unsigned int m_jumps = 1;
};

}  // namespace engine
