/*
 * Draws a bar by resizing a nine-slice to a fraction of its full size, and can move its value
 * there in integer steps. setupGaugeInfo resets the counters and draws the start, startAnimation
 * lets render act, and each render moves the value and redraws until the remainder is used up,
 * then calls back. render is called from outside or, after autoAnimation, by the gauge's own
 * update. The frame count must be set before setupGaugeInfo, which derives the step from it, and
 * the full size before anything is drawn.
 */
#include "UI/GaugeSprite.h"

#include "engine/base/Log.h"
#include "engine/draw/SpriteBatchNode.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/draw/Texture2D.h"
#include "engine/draw/TextureCache.h"

using namespace engine;

namespace N_UI {

float GaugeSprite::s_sharedSeconds = 0;

namespace {

// Turns cap percentages into the stretchable centre: a width of 200 with capX 10 gives x 20 and a
// centre 160 wide. A cap of 50 or more leaves no centre.
Rect percentInsets(float w, float h, float capX, float capY) {
    const float x = w * capX / 100, y = h * capY / 100;
    return Rect(x, y, w - 2 * x, h - 2 * y);
}

// Runs init() first so the defaults are in place before the picture is set, and deletes the gauge
// if either step fails. The result is autoreleased, so a caller that keeps it must retain it or
// add it to a parent.
template <typename F>
GaugeSprite* make(F init) {
    GaugeSprite* g = new GaugeSprite();
    if (!g->init() || !init(g)) {
        delete g;
        return nullptr;
    }
    g->autorelease();
    return g;
}

}  // namespace

GaugeSprite* GaugeSprite::create() {
    return make([](GaugeSprite*) { return true; });
}

GaugeSprite* GaugeSprite::createWithSpriteFrameName(const char* frame, float capX, float capY) {
    return make([&](GaugeSprite* g) { return g->initWithSpriteFrameName(frame, capX, capY); });
}

GaugeSprite* GaugeSprite::createWithFile(const char* file, float capX, float capY) {
    return make([&](GaugeSprite* g) { return g->initWithFile(file, capX, capY); });
}

bool GaugeSprite::init() {
    if (!Scale9Sprite::init()) return false;
    m_maxFrameCount = 30;
    m_direction = kDirectionWidth;
    m_moveType = kMoveUp;
    m_minValue = m_maxValue = m_nowValue = 1;
    m_moveValue = 0;
    m_selfDriven = false;
    initParam();
    deleteCallback();
    m_minutesUpdate = false;
    return true;
}

bool GaugeSprite::initWithSpriteFrameName(const char* frame, float capX, float capY) {
    SpriteFrame* f = SpriteFrameCache::getInstance()->spriteFrameByName(frame ? frame : "");
    if (!f) {
        log("GaugeSprite: no sprite frame %s", frame ? frame : "");
        return false;
    }
    const Rect r = f->getRect();
    return Scale9Sprite::initWithSpriteFrame(f, percentInsets(r.size.width, r.size.height, capX, capY));
}

bool GaugeSprite::initWithFile(const char* file, float capX, float capY) {
    Texture2D* t = TextureCache::getInstance()->addImage(file ? file : "");
    if (!t) return false;
    SpriteBatchNode* batch = SpriteBatchNode::createWithTexture(t, 9);
    if (!batch) return false;
    const Size s = t->getContentSize();
    return initWithBatchNode(batch, Rect(0, 0, s.width, s.height), percentInsets(s.width, s.height, capX, capY));
}

void GaugeSprite::initParam() {
    m_frameUpValue = 0;
    m_remaining = 0;
    m_running = false;
    m_gaugeMax = m_gaugeMin = false;
    m_moveValue = 0;
}

void GaugeSprite::setupGaugeInfo(int min, int max, int now, int amount) {
    initParam();
    m_minValue = static_cast<float>(min);
    m_maxValue = static_cast<float>(max);
    m_nowValue = static_cast<float>(now);
    // A frame count of 0 or less would divide by zero: the whole amount goes in one step.
    m_frameUpValue = m_maxFrameCount > 0 ? amount / m_maxFrameCount : amount;
    // Integer division rounds down: 100 over 30 frames gives 3 per render and takes 34 renders,
    // the last one moving 1. An amount smaller than the frame count gives 0, and a zero step would
    // never use up the remainder.
    if (m_frameUpValue < 1) m_frameUpValue = 1;
    m_totalUpValue = static_cast<float>(amount);
    m_remaining = amount;
    m_moveValue = 0;
    updateDispRect(getMoveScale());
}

void GaugeSprite::startAnimation() { m_running = true; }

// Keeps the remainder and does not call back, so startAnimation can go on from the same value. A
// self-driven gauge also needs autoAnimation again.
void GaugeSprite::stopAnimation() {
    if (m_selfDriven) {
        unscheduleUpdate();
        m_selfDriven = false;
    }
    m_running = false;
}

void GaugeSprite::render() {
    if (!m_running) return;
    // The last step is cut to what remains, so the value lands exactly on the start plus or minus
    // the amount.
    m_moveValue = m_remaining < m_frameUpValue ? m_remaining : m_frameUpValue;
    if (m_moveType == kMoveDown)
        m_nowValue -= m_moveValue;
    else
        m_nowValue += m_moveValue;
    m_remaining -= m_moveValue;
    move();
    if (m_remaining > 0) return;
    // Cleared before the callback, so that a callback which sets up and starts the next animation
    // is not stopped again on return.
    m_running = false;
    callbackExec();
}

void GaugeSprite::move() { updateDispRect(getMoveScale()); }

void GaugeSprite::skipAnimaton() {
    if (m_moveType == kMoveDown)
        m_nowValue -= m_remaining;
    else
        m_nowValue += m_remaining;
    m_remaining = 0;
    move();
    m_running = false;
    callbackExec();
}

// Besides computing the fraction, this latches the full and empty flags, which stay set until
// initParam clears them. Equal minimum and maximum count as full, which avoids a division by zero.
// With 0, 200 and a current value of 50 the result is 0.25.
float GaugeSprite::getMoveScale() {
    float f = m_minValue == m_maxValue ? 1.0f : (m_nowValue - m_minValue) / (m_maxValue - m_minValue);
    if (f <= 0) f = 0;
    if (f >= 1) f = 1;
    if (f == 1) m_gaugeMax = true;
    if (f == 0) m_gaugeMin = true;
    return f;
}

int GaugeSprite::getMaxRemainingValue() const {
    const int r = static_cast<int>(m_maxValue - m_nowValue);
    return r > 0 ? r : 0;
}

void GaugeSprite::setCallback(SEL_CallFunc selector, Object* target) {
    m_callback = selector;
    m_callbackTarget = target;
}

void GaugeSprite::deleteCallback() {
    m_callback = nullptr;
    m_callbackTarget = nullptr;
}

void GaugeSprite::callbackExec() {
    if (m_callbackTarget && m_callback) (m_callbackTarget->*m_callback)();
}

// Only schedules the update: startAnimation is still needed, as render does nothing while not
// running. The update stays scheduled after the animation ends, until stopAnimation.
void GaugeSprite::autoAnimation() {
    m_selfDriven = true;
    scheduleUpdate();
}

void GaugeSprite::update(float dt) {
    if (!m_minutesUpdate) {
        render();
        return;
    }
    s_sharedSeconds += dt;
    if (s_sharedSeconds < 1) return;
    // Subtracting 1 instead of zeroing carries the overshoot over: 1.02 leaves 0.02 for the next
    // second.
    s_sharedSeconds -= 1;
    render();
}

void GaugeSprite::updateDispRect(float fraction) {
    // 0.257 is shown as 0.25, and anything below 0.01 becomes 0 and hides the bar.
    const float f = static_cast<float>(static_cast<int>(fraction * 100)) / 100;
    setVisible(f > 0);
    if (m_direction == kDirectionWidth) {
        float w = m_fullGaugeSize.width * f;
        // With a full width of 200 and a minimum of 20, a fraction of 0.05 gives 10 and is raised
        // to 20. The full size is checked last, so it wins over a larger minimum.
        if (w < m_minGaugeSize.width) w = m_minGaugeSize.width;
        if (w > m_fullGaugeSize.width) w = m_fullGaugeSize.width;
        setPreferredSize(Size(w, m_fullGaugeSize.height));
    } else if (m_direction == kDirectionHeight) {
        float h = m_fullGaugeSize.height * f;
        if (h < m_minGaugeSize.height) h = m_minGaugeSize.height;
        if (h > m_fullGaugeSize.height) h = m_fullGaugeSize.height;
        setPreferredSize(Size(m_fullGaugeSize.width, h));
    }
}

}  // namespace N_UI
