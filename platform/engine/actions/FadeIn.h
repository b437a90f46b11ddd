/*
 * Sets opacity from progress alone; the target's earlier opacity is never read, so clone needs
 * just the duration.
 */
#pragma once
// Opacity from 0 to 255.
#include "engine/actions/ActionInterval.h"

namespace engine {

class FadeIn : public ActionInterval {
public:
    static FadeIn* create(float duration);
    void update(float t) override;
    FadeIn* clone() const override { return create(m_duration); }
    ActionInterval* reverse() const override;
};

}  // namespace engine
