/*
 * Follows one finger from press to lift and sorts the finished movement by distance and time.
 * Swipes and long taps are reported at the lift, while short taps are counted and reported by a
 * scheduled check, so that a second tap can still join the first. The touch is held until lift,
 * cancel or exit, and no new press is taken before then.
 */
#include "gesture/GestureLayer.h"

#include <cmath>

#include "engine/base/Clock.h"
#include "engine/base/Set.h"
#include "engine/scene/Director.h"
#include "engine/scene/Touch.h"

namespace gesture {

GestureLayer* GestureLayer::create() {
    auto* r = new GestureLayer();
    return engine::autoreleaseIfInit(r, r->init());
}

GestureLayer::~GestureLayer() {
    if (m_touch) m_touch->release();
}

bool GestureLayer::init() {
    if (!engine::Layer::init()) return false;
    setTouchMode(engine::kTouchesAllAtOnce);
    setTouchEnabled(true);
    return true;
}

engine::Touch* GestureLayer::followedIn(engine::Set* touches) const {
    if (!touches || !m_touch) return nullptr;
    return touches->containsObject(m_touch) ? m_touch : nullptr;
}

void GestureLayer::forget() { engine::assignRetained(m_touch, static_cast<engine::Touch*>(nullptr)); }

void GestureLayer::ccTouchesBegan(engine::Set* touches, engine::Event*) {
    if (m_touch || !touches || touches->count() == 0) return;
    engine::Touch* touch = static_cast<engine::Touch*>(touches->anyObject());
    engine::assignRetained(m_touch, touch);
    // The tap count is left alone here, so a second press can complete a double tap.
    m_moved = false;
    m_startTime = engine::Clock::millis();
    m_startPoint = convertTouchToNodeSpace(touch);
    m_endPoint = m_startPoint;
    onTouchBegan(m_startPoint);
}

void GestureLayer::ccTouchesMoved(engine::Set* touches, engine::Event*) {
    engine::Touch* touch = followedIn(touches);
    if (!touch) return;
    m_moved = true;
    m_endPoint = convertTouchToNodeSpace(touch);
    onTouchMoved(m_endPoint);
}

void GestureLayer::ccTouchesEnded(engine::Set* touches, engine::Event*) {
    engine::Touch* touch = followedIn(touches);
    if (!touch) return;
    // The point is read before forget(), which gives up the reference to the touch.
    m_endPoint = convertTouchToNodeSpace(touch);
    forget();
    retain();  // a callback may remove the layer
    classify();
    onTouchEnded(m_endPoint);
    release();
}

void GestureLayer::ccTouchesCancelled(engine::Set* touches, engine::Event*) {
    engine::Touch* touch = followedIn(touches);
    if (!touch) return;
    m_endPoint = convertTouchToNodeSpace(touch);
    // The movement is not classified, so a cancelled touch yields no swipe or tap.
    forget();
    retain();
    onTouchEnded(m_endPoint);
    release();
}

void GestureLayer::onExit() {
    forget();
    // A leftover count of 1 would make the next tap the second one, and only a first tap schedules
    // the check.
    m_tapCount = 0;
    engine::Layer::onExit();
}

// With the default settings, moving 24 to the right in a window 480 wide is 5 per cent, above the
// threshold of 4; held for 300 ms it is a right swipe with speed 0.08. An exact diagonal is never
// a swipe, and a still finger held between the tap and long-tap times reports nothing.
void GestureLayer::classify() {
    const int64_t held = engine::Clock::millis() - m_startTime;
    const float dx = m_startPoint.x - m_endPoint.x;
    const float dy = m_startPoint.y - m_endPoint.y;
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    // A window without a size gives 0 per cent instead of a division by zero.
    const float xPercent = win.width > 0 ? std::fabs(dx) / win.width * 100.0f : 0.0f;
    const float yPercent = win.height > 0 ? std::fabs(dy) / win.height * 100.0f : 0.0f;
    // A lift in the same millisecond as the press still gives a finite speed.
    const float heldForSpeed = held > 0 ? static_cast<float>(held) : 1.0f;

    if (std::fabs(dx) > std::fabs(dy) && xPercent > m_swipeThreshold && held < m_swipeTime) {
        onSwipe(dx < 0 ? kSwipeRight : kSwipeLeft, std::fabs(dx), std::fabs(dx) / heldForSpeed);
    } else if (std::fabs(dy) > std::fabs(dx) && yPercent > m_swipeThreshold && held < m_swipeTime) {
        onSwipe(dy < 0 ? kSwipeUp : kSwipeDown, std::fabs(dy), std::fabs(dy) / heldForSpeed);
    } else if (held >= m_longTapTime) {
        onLongTap(m_endPoint);
    } else if (held <= m_tapTime) {
        if (++m_tapCount == 1) {
            m_startTime = engine::Clock::millis();
            // The scheduler takes seconds, so 250 ms becomes 0.25.
            scheduleOnce(schedule_selector(GestureLayer::tapCheck), static_cast<float>(m_doubleTapTime) / 1000.0f);
        }
    }
}

void GestureLayer::tapCheck(float) {
    const int count = m_tapCount;
    // The count is cleared before the callbacks, so a new series can start from within them. Three
    // or more taps in the window report nothing.
    m_tapCount = 0;
    if (count == 1 && !m_moved) onTap(m_endPoint);
    else if (count == 2) onDoubleTap(m_endPoint);
}

}  // namespace gesture
