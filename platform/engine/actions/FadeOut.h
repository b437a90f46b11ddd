/*
 * Starts from full opacity whatever the target had before, so the duration is all that clone must
 * carry.
 */
#pragma once
// Opacity from 255 to 0.
#include "engine/actions/ActionInterval.h"

namespace engine {

class FadeOut : public ActionInterval {
public:
    static FadeOut* create(float duration);
    void update(float t) override;
    FadeOut* clone() const override { return create(m_duration); }
    ActionInterval* reverse() const override;
};

}  // namespace engine
