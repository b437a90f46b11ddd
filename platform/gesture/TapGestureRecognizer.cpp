/*
 * Counts touches that lift close to where they began. ccTouchEnded adds to m_taps and either arms
 * the interval timer to wait for the next tap or delivers the Tap. m_taps lives on between
 * touches; the timer, a stray, a cancel or the final tap sets it back to zero.
 */
#include "gesture/TapGestureRecognizer.h"

#include "engine/scene/Touch.h"
#include "gesture/Tap.h"

namespace gesture {

TapGestureRecognizer* TapGestureRecognizer::create() {
    auto* r = new TapGestureRecognizer();
    return engine::autoreleaseIfInit(r, r->init());
}

bool TapGestureRecognizer::ccTouchBegan(engine::Touch* touch, engine::Event* event) {
    if (m_isRecognizing) return false;  // a second finger is no tap
    if (!isPositionBetweenBounds(touch->getLocation())) return false;
    // The interval runs from a lift to the next touch down, so it must not expire while this
    // finger is still pressing.
    unschedule(schedule_selector(TapGestureRecognizer::tapIntervalDidEnd));
    m_initialLocation = touch->getLocation();
    m_strayed = false;
    setCurrentTouch(touch, event);
    m_isRecognizing = true;
    return true;
}

void TapGestureRecognizer::ccTouchMoved(engine::Touch* touch, engine::Event*) {
    if (touch != m_currentTouch) return;
    // The mark sticks: a finger that wanders off and comes back is still no tap.
    if (distanceBetweenPoints(m_initialLocation, touch->getLocation()) > m_allowableMovement) m_strayed = true;
}

void TapGestureRecognizer::ccTouchEnded(engine::Touch* touch, engine::Event* event) {
    if (touch != m_currentTouch) return;
    const bool strayed = m_strayed ||
                         distanceBetweenPoints(m_initialLocation, touch->getLocation()) > m_allowableMovement;
    const engine::Point at = touch->getLocation();
    if (strayed) {
        stopGestureRecognition();
        return;
    }
    // stopGestureRecognition would also zero m_taps, so only the touch is let go here.
    m_isRecognizing = false;
    setCurrentTouch(nullptr, nullptr);
    // With two taps required, the first lift makes 1 and arms the timer; the second makes 2 and
    // goes on to the record.
    if (++m_taps < m_tapsRequired) {
        scheduleOnce(schedule_selector(TapGestureRecognizer::tapIntervalDidEnd), m_maximumInterval);
        return;
    }
    m_taps = 0;
    if (m_cancelsTouchesInView) stopTouchesPropagation(createSetWithTouch(touch), event);
    Tap* tap = Tap::create();
    tap->location = at;
    tap->count = m_tapsRequired;
    gestureRecognized(tap);
}

void TapGestureRecognizer::ccTouchCancelled(engine::Touch* touch, engine::Event*) {
    if (touch == m_currentTouch) stopGestureRecognition();
}

void TapGestureRecognizer::stopGestureRecognition() {
    unschedule(schedule_selector(TapGestureRecognizer::tapIntervalDidEnd));
    m_taps = 0;
    GestureRecognizer::stopGestureRecognition();
}

void TapGestureRecognizer::tapIntervalDidEnd(float) { m_taps = 0; }

}  // namespace gesture
