/*
 * Sets a fixed mirror flag; reverse sets the opposite flag and does not recall what the sprite had
 * before.
 */
#pragma once
// Mirrors a sprite horizontally.
#include "engine/actions/ActionInstant.h"

namespace engine {

class FlipX : public ActionInstant {
public:
    static FlipX* create(bool flip);
    void update(float t) override;
    FlipX* clone() const override { return create(m_flip); }
    FlipX* reverse() const override { return create(!m_flip); }
private:
    bool m_flip = false;
};

}  // namespace engine
