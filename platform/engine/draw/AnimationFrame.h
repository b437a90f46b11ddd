#pragma once
// One frame of an animation: a sprite frame shown for a number of delay units.
#include "engine/base/Object.h"

namespace engine {

class Dictionary;
class SpriteFrame;

class AnimationFrame : public Object {
public:
    ~AnimationFrame() override;
    static AnimationFrame* create(SpriteFrame* frame, float delayUnits, Dictionary* userInfo = nullptr);
    SpriteFrame* getSpriteFrame() const { return m_spriteFrame; }
    float getDelayUnits() const { return m_delayUnits; }
    Dictionary* getUserInfo() const { return m_userInfo; }
    AnimationFrame* clone() const { return create(m_spriteFrame, m_delayUnits, m_userInfo); }

private:
    SpriteFrame* m_spriteFrame = nullptr;
    float m_delayUnits = 1;
    Dictionary* m_userInfo = nullptr;
};

}  // namespace engine
