/*
 * Keeps the state of a progress display around one sprite and lets two timed actions drive its
 * percentage. The timer takes its content size from the sprite and forwards later colour and
 * opacity changes to it; draw() just adds one to the RenderState counter. ProgressTo and
 * ProgressFromTo both interpolate linearly and end in setPercentage(), so its clamp to 0..100 also
 * covers values coming from actions.
 */
#include "engine/draw/ProgressTimer.h"
#include "engine/draw/RenderState.h"

#include <algorithm>

#include "engine/draw/Sprite.h"
#include "engine/actions/ProgressFromTo.h"
#include "engine/actions/ProgressTo.h"

namespace engine {

ProgressTimer::~ProgressTimer() { safeRelease(m_sprite); }

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    ProgressTimer* p = new ProgressTimer();
    if (!p->initWithSprite(sprite)) {
        delete p;
        return nullptr;
    }
    p->autorelease();
    return p;
}

bool ProgressTimer::initWithSprite(Sprite* sprite) {
    if (!sprite) return false;
    setAnchorPoint(Point(0.5f, 0.5f));
    setSprite(sprite);
    m_percentage = 0;
    m_type = kProgressTimerTypeRadial;
    m_midpoint = Point(0.5f, 0.5f);
    m_barChangeRate = Point(1, 1);
    return true;
}

// The size is read once here, so a later resize of the sprite does not reach the timer by itself.
// A null keeps the current sprite.
void ProgressTimer::setSprite(Sprite* sprite) {
    if (!sprite) return;
    assignRetained(m_sprite, sprite);
    setContentSize(sprite->getContentSize());
}

void ProgressTimer::setPercentage(float p) { m_percentage = std::max(0.0f, std::min(100.0f, p)); }

void ProgressTimer::setMidpoint(const Point& p) {
    m_midpoint = Point(std::max(0.0f, std::min(1.0f, p.x)), std::max(0.0f, std::min(1.0f, p.y)));
}

// A rate of 0 on an axis keeps that side full, and 1 scales it with the percentage. For a 200 by
// 50 box at 25 percent with rate (1, 0) and midpoint (0.5, 0.5), w is 50, h stays 50, x is 75 and
// y is 0.
Rect ProgressTimer::visibleBarRect() const {
    const float a = m_percentage / 100.0f;
    const Size s = m_contentSize;
    // The shown part grows from the midpoint along the axes the change rate allows.
    const float w = s.width * (1 - m_barChangeRate.x + m_barChangeRate.x * a);
    const float h = s.height * (1 - m_barChangeRate.y + m_barChangeRate.y * a);
    const float x = (s.width - w) * m_midpoint.x;
    const float y = (s.height - h) * m_midpoint.y;
    return Rect(x, y, w, h);
}

void ProgressTimer::setColor(const Color3B& c) {
    NodeRGBA::setColor(c);
    if (m_sprite) m_sprite->setColor(c);
}

void ProgressTimer::setOpacity(unsigned char o) {
    NodeRGBA::setOpacity(o);
    if (m_sprite) m_sprite->setOpacity(o);
}

ProgressTo* ProgressTo::create(float duration, float percent) {
    ProgressTo* a = new ProgressTo();
    a->initWithDuration(duration);
    a->m_to = percent;
    a->autorelease();
    return a;
}

void ProgressTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (ProgressTimer* p = dynamic_cast<ProgressTimer*>(target)) {
        // Read at the start rather than in create(), so the bar moves on from wherever it stands
        // by then.
        m_from = p->getPercentage();
        // A full bar starts again from empty.
        if (m_from == 100) m_from = 0;
    }
}

void ProgressTo::update(float t) {
    if (ProgressTimer* p = dynamic_cast<ProgressTimer*>(m_target)) p->setPercentage(m_from + (m_to - m_from) * t);
}

ProgressFromTo* ProgressFromTo::create(float duration, float from, float to) {
    ProgressFromTo* a = new ProgressFromTo();
    a->initWithDuration(duration);
    a->m_from = from;
    a->m_to = to;
    a->autorelease();
    return a;
}

void ProgressFromTo::update(float t) {
    if (ProgressTimer* p = dynamic_cast<ProgressTimer*>(m_target)) p->setPercentage(m_from + (m_to - m_from) * t);
}

void ProgressTimer::draw() {
    if (m_sprite) RenderState::getInstance()->addDraws(1);
}

}  // namespace engine
