/*
 * Reuses MoveBy with an offset found at start.
 */
#pragma once
// Moves to a position.
#include "engine/actions/MoveBy.h"

namespace engine {

class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Point& position);
    void startWithTarget(Node* target) override;
    MoveTo* clone() const override { return create(m_duration, m_end); }
    // Hides MoveBy's negated offset, which means nothing before a start; callers must handle null.
    MoveBy* reverse() const override { return nullptr; }
private:
    Point m_end;
};

}  // namespace engine
