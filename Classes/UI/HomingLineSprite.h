#pragma once
// One flying segment of a homing line: its head (the top centre) moves on the path its node
// gave it; each frame the segment turns along the last movement and stretches over 1.2 times
// its length, pointing back from the head.
#include "engine/draw/Sprite.h"

class HomingLineSprite : public engine::Sprite {
public:
    // Null when the sprite cannot be made.
    static HomingLineSprite* createWithTexture(engine::Texture2D* texture);

    const engine::Point& getTargetPosition() const { return m_targetPosition; }
    void setTargetPosition(const engine::Point& p) { m_targetPosition = p; }
    const engine::Point& getPos() const { return m_pos; }
    void setPos(const engine::Point& p) { m_pos = p; }
    const engine::Point& getVpos() const { return m_vpos; }
    void setVpos(const engine::Point& p) { m_vpos = p; }

    // Called by the node each frame (never scheduled on its own).
    void update(float dt) override;

    // Degrees, 0 pointing up (+y), 90 right (+x): the engine's clockwise rotation.
    static float angle(const engine::Point& from, const engine::Point& to);

private:
    HomingLineSprite() = default;
    engine::Point m_targetPosition;
    engine::Point m_pos;
    engine::Point m_vpos;
};
