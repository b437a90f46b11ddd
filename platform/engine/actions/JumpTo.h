/*
 * Reuses JumpBy's hops towards a fixed end point.
 */
#pragma once
// Jumps to a position.
#include "engine/actions/JumpBy.h"

namespace engine {

class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, const Point& position, float height, unsigned int jumps);
    void startWithTarget(Node* target) override;
    JumpTo* clone() const override { return create(m_duration, m_end, m_height, m_jumps); }
    // Null because the starting position is not known in advance; callers must check before using
    // the result.
    JumpBy* reverse() const override { return nullptr; }
private:
    Point m_end;
};

}  // namespace engine
