#pragma once
// Moves by an offset. Moves running together on one node add up.
#include "engine/base/Geometry.h"
#include "engine/actions/ActionInterval.h"

namespace engine {

class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Point& delta);
    bool initWithDuration(float duration, const Point& delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveBy* clone() const override { return create(m_duration, m_delta); }
    MoveBy* reverse() const override { return create(m_duration, -m_delta); }
protected:
    Point m_delta, m_start, m_previous;
};

}  // namespace engine
