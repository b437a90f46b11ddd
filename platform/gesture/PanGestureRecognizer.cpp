/*
 * Follows one claimed finger. ccTouchBegan stores it as the current touch, each ccTouchMoved for
 * that touch sends a fresh Pan to the target, and a lift or cancel clears the state without
 * sending a closing record.
 */
#include "gesture/PanGestureRecognizer.h"

#include "engine/scene/Touch.h"
#include "gesture/Pan.h"

namespace gesture {

PanGestureRecognizer* PanGestureRecognizer::create() {
    auto* r = new PanGestureRecognizer();
    return engine::autoreleaseIfInit(r, r->init());
}

bool PanGestureRecognizer::ccTouchBegan(engine::Touch* touch, engine::Event* event) {
    if (m_isRecognizing) {  // one finger at a time
        return false;
    }
    if (!isPositionBetweenBounds(touch->getLocation())) return false;
    m_initialLocation = touch->getLocation();
    // Reset for each touch, so every new pan can cancel the other handlers once.
    m_propagationStopped = false;
    setCurrentTouch(touch, event);
    m_isRecognizing = true;
    return true;
}

void PanGestureRecognizer::ccTouchMoved(engine::Touch* touch, engine::Event* event) {
    if (touch != m_currentTouch) return;
    if (m_cancelsTouchesInView && !m_propagationStopped) {
        // Raised before the call, so the cancel is sent only once per pan however many movements
        // follow.
        m_propagationStopped = true;
        stopTouchesPropagation(createSetWithTouch(touch), event);
    }
    Pan* pan = Pan::create();
    pan->location = touch->getLocation();
    pan->delta = touch->getDelta();
    gestureRecognized(pan);
}

void PanGestureRecognizer::ccTouchEnded(engine::Touch* touch, engine::Event*) {
    if (touch == m_currentTouch) stopGestureRecognition();
}

void PanGestureRecognizer::ccTouchCancelled(engine::Touch* touch, engine::Event*) {
    if (touch == m_currentTouch) stopGestureRecognition();
}

}  // namespace gesture
