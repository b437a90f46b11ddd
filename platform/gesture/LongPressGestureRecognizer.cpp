/*
 * Races a one-shot timer against the finger. ccTouchBegan arms the timer, and a stray, a lift or a
 * cancel disarms it through stopGestureRecognition. If timerDidEnd comes first, it hands a
 * LongPress to the target and leaves the touch held, so the recognising flag outlives the record.
 */
#include "gesture/LongPressGestureRecognizer.h"

#include "engine/scene/Touch.h"
#include "gesture/LongPress.h"

namespace gesture {

LongPressGestureRecognizer* LongPressGestureRecognizer::create() {
    auto* r = new LongPressGestureRecognizer();
    return engine::autoreleaseIfInit(r, r->init());
}

bool LongPressGestureRecognizer::ccTouchBegan(engine::Touch* touch, engine::Event* event) {
    // Another finger landing during a press is refused and also ends that press.
    if (m_isRecognizing) {
        stopGestureRecognition();
        return false;
    }
    if (!isPositionBetweenBounds(touch->getLocation())) return false;
    m_initialLocation = touch->getLocation();
    setCurrentTouch(touch, event);
    scheduleOnce(schedule_selector(LongPressGestureRecognizer::timerDidEnd), m_minimumPressDuration);
    m_isRecognizing = true;
    return true;
}

void LongPressGestureRecognizer::ccTouchMoved(engine::Touch* touch, engine::Event*) {
    if (touch != m_currentTouch) return;
    // Strictly greater: with 10 points allowed, a drift of 6 across and 8 up (exactly 10) still
    // counts as resting.
    if (distanceBetweenPoints(m_initialLocation, touch->getLocation()) > m_allowableMovement) stopGestureRecognition();
}

void LongPressGestureRecognizer::ccTouchEnded(engine::Touch* touch, engine::Event*) {
    if (touch == m_currentTouch) stopGestureRecognition();
}

void LongPressGestureRecognizer::ccTouchCancelled(engine::Touch* touch, engine::Event*) {
    if (touch == m_currentTouch) stopGestureRecognition();
}

void LongPressGestureRecognizer::stopGestureRecognition() {
    // Without this, the timer of an ended press could fire during the next one and report it too
    // early.
    unschedule(schedule_selector(LongPressGestureRecognizer::timerDidEnd));
    GestureRecognizer::stopGestureRecognition();
}

void LongPressGestureRecognizer::timerDidEnd(float) {
    if (!m_isRecognizing || !m_currentTouch) return;
    engine::Touch* touch = m_currentTouch;
    // Keeps the touch readable below even if cancelling the other handlers makes this recogniser
    // drop its own reference.
    touch->retain();
    if (m_cancelsTouchesInView) stopTouchesPropagation(createSetWithTouch(touch), &m_currentEvent);
    LongPress* press = LongPress::create();
    press->location = touch->getLocation();
    touch->release();
    // The finger stays down: recognising lasts until it lifts.
    gestureRecognized(press);
}

}  // namespace gesture
