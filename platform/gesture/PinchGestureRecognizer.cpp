/*
 * Keeps up to two retained touches in m_fingers and reports their spread as a scale. The first
 * finger only waits; the second fixes the start distance and switches recognising on. Moves then
 * go out through deliver(false), and a lift or cancel through fingerUp, which sends the closing
 * record while both fingers are still listed. The remaining finger stays listed, so a new second
 * finger starts a fresh pinch.
 */
#include "gesture/PinchGestureRecognizer.h"

#include <algorithm>

#include "engine/base/Set.h"
#include "engine/scene/Touch.h"
#include "gesture/Pinch.h"

namespace gesture {

PinchGestureRecognizer* PinchGestureRecognizer::create() {
    auto* r = new PinchGestureRecognizer();
    return engine::autoreleaseIfInit(r, r->init());
}

PinchGestureRecognizer::~PinchGestureRecognizer() {
    for (engine::Touch* t : m_fingers) t->release();
}

bool PinchGestureRecognizer::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    if (m_fingers.size() >= 2 || !isPositionBetweenBounds(touch->getLocation())) return false;
    touch->retain();
    m_fingers.push_back(touch);
    if (m_fingers.size() == 2) {
        m_startDistance = distanceBetweenPoints(m_fingers[0]->getLocation(), m_fingers[1]->getLocation());
        m_lastScale = 1.0f;
        m_propagationStopped = false;
        m_isRecognizing = true;
    }
    return true;
}

void PinchGestureRecognizer::ccTouchMoved(engine::Touch* touch, engine::Event* event) {
    if (!m_isRecognizing || std::find(m_fingers.begin(), m_fingers.end(), touch) == m_fingers.end()) return;
    if (m_cancelsTouchesInView && !m_propagationStopped) {
        m_propagationStopped = true;
        engine::Set* both = createSetWithTouch(m_fingers[0]);
        both->addObject(m_fingers[1]);
        stopTouchesPropagation(both, event);
    }
    deliver(false);
}

void PinchGestureRecognizer::ccTouchEnded(engine::Touch* touch, engine::Event*) { fingerUp(touch); }

void PinchGestureRecognizer::ccTouchCancelled(engine::Touch* touch, engine::Event*) { fingerUp(touch); }

void PinchGestureRecognizer::fingerUp(engine::Touch* touch) {
    auto it = std::find(m_fingers.begin(), m_fingers.end(), touch);
    if (it == m_fingers.end()) return;
    // The target may drop the recogniser from within its selector; this reference keeps the
    // members valid until the function ends.
    retain();
    if (m_isRecognizing) {
        // Cleared before the closing record goes out, so the target already sees the pinch as
        // over.
        m_isRecognizing = false;
        deliver(true);
    }
    it = std::find(m_fingers.begin(), m_fingers.end(), touch);  // the target may have stopped us
    if (it != m_fingers.end()) {
        m_fingers.erase(it);
        touch->release();
    }
    release();
}

void PinchGestureRecognizer::deliver(bool ended) {
    if (m_fingers.size() < 2) return;
    const engine::Point a = m_fingers[0]->getLocation();
    const engine::Point b = m_fingers[1]->getLocation();
    // Two fingers that came down on one point have no scale to measure against.
    if (!ended && m_startDistance > 0) m_lastScale = distanceBetweenPoints(a, b) / m_startDistance;
    Pinch* pinch = Pinch::create();
    // With 100 points at the start and 150 now the scale is 1.5. The closing record repeats the
    // last scale, while the centre is measured afresh.
    pinch->scale = m_lastScale;
    pinch->center = engine::Point((a.x + b.x) / 2, (a.y + b.y) / 2);
    pinch->ended = ended;
    gestureRecognized(pinch);
}

void PinchGestureRecognizer::stopGestureRecognition() {
    for (engine::Touch* t : m_fingers) t->release();
    // The pointers must go together with their references, or the destructor would release them a
    // second time.
    m_fingers.clear();
    m_startDistance = 0;
    GestureRecognizer::stopGestureRecognition();
}

}  // namespace gesture
