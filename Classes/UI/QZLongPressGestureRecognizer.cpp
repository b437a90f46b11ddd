/*
 * Accepts a touch that lands in the recogniser's own area and starts the one-shot timer that ends
 * the wait for a long press.
 */
#include "UI/QZLongPressGestureRecognizer.h"

#include "engine/scene/Touch.h"

QZLongPressGestureRecognizer* QZLongPressGestureRecognizer::create() {
    auto* r = new QZLongPressGestureRecognizer();
    return engine::autoreleaseIfInit(r, r->init());
}

bool QZLongPressGestureRecognizer::ccTouchBegan(engine::Touch* touch, engine::Event* event) {
    if (m_isRecognizing) {
        // A second touch during a recognition stops that recognition and is itself refused.
        stopGestureRecognition();
        return false;
    }
    m_initialLocation = touch->getLocation();
    const engine::Point p = getParent() ? getParent()->convertToNodeSpace(m_initialLocation) : m_initialLocation;
    const engine::Size size = getContentSize();
    // The edges count as inside.
    if (p.x < 0 || p.y < 0 || p.x > size.width || p.y > size.height) return false;
    setCurrentTouch(touch, event);
    scheduleOnce(schedule_selector(QZLongPressGestureRecognizer::timerDidEnd), getMinimumPressDuration());
    m_isRecognizing = true;
    return true;
}
