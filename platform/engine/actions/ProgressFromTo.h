#pragma once
// Moves a progress timer's percentage from one value to another.
#include "engine/actions/ActionInterval.h"

namespace engine {

class ProgressFromTo : public ActionInterval {
public:
    static ProgressFromTo* create(float duration, float from, float to);
    void update(float t) override;
    ProgressFromTo* clone() const override { return create(m_duration, m_from, m_to); }
    ProgressFromTo* reverse() const override { return create(m_duration, m_to, m_from); }

private:
    float m_from = 0, m_to = 0;
};

}  // namespace engine
