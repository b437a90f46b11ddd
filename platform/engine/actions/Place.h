#pragma once
// Puts the target at a position.
#include "engine/base/Geometry.h"
#include "engine/actions/ActionInstant.h"

namespace engine {

class Place : public ActionInstant {
public:
    static Place* create(const Point& position);
    void update(float t) override;
    Place* clone() const override { return create(m_position); }
private:
    Point m_position;
};

}  // namespace engine
