/*
 * Judges a stroke only when the finger lifts, so movements in between are not looked at.
 * ccTouchBegan notes the start point and time; ccTouchEnded measures travel and duration, resets
 * the recogniser, and then decides whether to deliver a Swipe.
 */
#include "gesture/SwipeGestureRecognizer.h"

#include <cmath>

#include "engine/base/Clock.h"
#include "engine/scene/Touch.h"
#include "gesture/Swipe.h"

namespace gesture {

SwipeGestureRecognizer* SwipeGestureRecognizer::create() {
    auto* r = new SwipeGestureRecognizer();
    return engine::autoreleaseIfInit(r, r->init());
}

bool SwipeGestureRecognizer::ccTouchBegan(engine::Touch* touch, engine::Event* event) {
    if (m_isRecognizing || !isPositionBetweenBounds(touch->getLocation())) return false;
    m_initialLocation = touch->getLocation();
    m_startMicros = engine::Clock::micros();
    setCurrentTouch(touch, event);
    m_isRecognizing = true;
    return true;
}

void SwipeGestureRecognizer::ccTouchEnded(engine::Touch* touch, engine::Event* event) {
    if (touch != m_currentTouch) return;
    const engine::Point end = touch->getLocation();
    const float dx = end.x - m_initialLocation.x;
    const float dy = end.y - m_initialLocation.y;
    // Subtracted before the conversion, since a float cannot hold a large microsecond count
    // exactly; 250000 microseconds become 0.25 s.
    const float duration = static_cast<float>(engine::Clock::micros() - m_startMicros) / 1e6f;
    // The reset below gives up the recogniser's hold on the touch, which is still needed for the
    // cancel.
    touch->retain();
    stopGestureRecognition();
    int direction = 0;
    float distance = 0;
    // A travel of 60 right and 20 down gives kRight with distance 60; the smaller part is dropped.
    // Equal travel, or none, leaves direction at 0.
    if (std::fabs(dx) > std::fabs(dy)) {
        direction = dx > 0 ? kRight : kLeft;
        distance = std::fabs(dx);
    } else if (std::fabs(dy) > std::fabs(dx)) {
        direction = dy > 0 ? kUp : kDown;
        distance = std::fabs(dy);
    }
    // The mask test takes one bit: a mask of 3 accepts kRight and kLeft but not kUp (4).
    if (direction != 0 && (m_directions & direction) && distance >= m_minimumDistance &&
        duration <= m_maximumDuration) {
        if (m_cancelsTouchesInView) stopTouchesPropagation(createSetWithTouch(touch), event);
        Swipe* swipe = Swipe::create();
        swipe->direction = direction;
        swipe->location = m_initialLocation;
        swipe->distance = distance;
        swipe->duration = duration;
        gestureRecognized(swipe);
    }
    touch->release();
}

void SwipeGestureRecognizer::ccTouchCancelled(engine::Touch* touch, engine::Event*) {
    if (touch == m_currentTouch) stopGestureRecognition();
}

}  // namespace gesture
