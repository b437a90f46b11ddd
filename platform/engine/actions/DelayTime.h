/*
 * Fills time by running for its duration with no update of its own; its reverse is an equal delay.
 */
#pragma once
// Waits.
#include "engine/actions/ActionInterval.h"

namespace engine {

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    DelayTime* clone() const override { return create(m_duration); }
    DelayTime* reverse() const override { return create(m_duration); }
};

}  // namespace engine
