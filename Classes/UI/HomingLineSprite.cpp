/*
 * Each update takes the difference between the current and the stored position as the segment's
 * direction and length, then stores the current one for the next frame.
 */
#include "UI/HomingLineSprite.h"

#include <cmath>

HomingLineSprite* HomingLineSprite::createWithTexture(engine::Texture2D* texture) {
    auto* s = new HomingLineSprite();
    if (!texture || !s->initWithTexture(texture)) {
        delete s;
        return nullptr;
    }
    s->autorelease();
    return s;
}

float HomingLineSprite::angle(const engine::Point& from, const engine::Point& to) {
    return static_cast<float>(std::atan2(to.x - from.x, to.y - from.y) * 57.29578);
}

void HomingLineSprite::update(float) {
    const engine::Point now = getPosition();
    m_vpos = now - m_pos;
    setRotation(angle(engine::Point(), m_vpos));
    const float height = getContentSize().height;
    const float moved = std::sqrt(m_vpos.x * m_vpos.x + m_vpos.y * m_vpos.y);
    // A move of 25 with a picture 50 high gives a scale of 0.6, drawn 30 long; a line that did not
    // move shrinks to nothing.
    setScaleY(height > 0 ? moved / height * 1.2f : 0.0f);
    m_pos = now;
}
