#pragma once
// Scales by a factor of the scale at the start.
#include "engine/actions/ScaleTo.h"

namespace engine {

class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float scale) { return create(duration, scale, scale); }
    static ScaleBy* create(float duration, float sx, float sy);
    void startWithTarget(Node* target) override;
    ScaleBy* clone() const override { return create(m_duration, m_endX, m_endY); }
    ScaleBy* reverse() const override;
};

}  // namespace engine
