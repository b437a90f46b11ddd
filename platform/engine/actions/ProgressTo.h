#pragma once
// Moves a progress timer's percentage to a value.
#include "engine/actions/ActionInterval.h"

namespace engine {

class ProgressTo : public ActionInterval {
public:
    static ProgressTo* create(float duration, float percent);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ProgressTo* clone() const override { return create(m_duration, m_to); }

private:
    float m_to = 0, m_from = 0;
};

}  // namespace engine
