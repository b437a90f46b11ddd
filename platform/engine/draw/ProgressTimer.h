#pragma once
// Shows a part of a sprite, as a bar or a radial sweep, by a percentage (0 to 100).
#include "engine/scene/NodeRGBA.h"

namespace engine {

class Sprite;

enum ProgressTimerType { kProgressTimerTypeRadial = 0, kProgressTimerTypeBar = 1 };

class ProgressTimer : public NodeRGBA {
public:
    ~ProgressTimer() override;
    // Null without a sprite.
    static ProgressTimer* create(Sprite* sprite);
    virtual bool initWithSprite(Sprite* sprite);

    void setType(ProgressTimerType type) { m_type = type; }
    ProgressTimerType getType() const { return m_type; }
    // Clamped to 0..100.
    void setPercentage(float percentage);
    float getPercentage() const { return m_percentage; }
    void setMidpoint(const Point& p);
    const Point& getMidpoint() const { return m_midpoint; }
    void setBarChangeRate(const Point& r) { m_barChangeRate = r; }
    const Point& getBarChangeRate() const { return m_barChangeRate; }
    void setReverseDirection(bool on) { m_reverse = on; }
    bool isReverseDirection() const { return m_reverse; }
    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return m_sprite; }
    // The part of the sprite's box shown by a bar (in the node's space).
    Rect visibleBarRect() const;
    void setColor(const Color3B& c) override;
    void setOpacity(unsigned char o) override;
    // One draw of its sprite's shown part.
    void draw() override;

private:
    Sprite* m_sprite = nullptr;
    ProgressTimerType m_type = kProgressTimerTypeRadial;
    float m_percentage = 0;
    Point m_midpoint = Point(0.5f, 0.5f);
    Point m_barChangeRate = Point(1, 1);
    bool m_reverse = false;
};

}  // namespace engine
