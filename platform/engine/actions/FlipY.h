/*
 * Sets a fixed vertical mirror flag; reverse applies the opposite value, which need not be the
 * sprite's earlier state.
 */
#pragma once
// Mirrors a sprite vertically.
#include "engine/actions/ActionInstant.h"

namespace engine {

class FlipY : public ActionInstant {
public:
    static FlipY* create(bool flip);
    void update(float t) override;
    FlipY* clone() const override { return create(m_flip); }
    FlipY* reverse() const override { return create(!m_flip); }
private:
    bool m_flip = false;
};

}  // namespace engine
