/*
 * Turns one touch at a time into a stream of QZPan records. The start shows the spark and fixes
 * the initial location, moves report location and delta, and the end reports the verdict in
 * m_moved together with the whole drag.
 */
#include "UI/QZPanGestureRecognizer.h"

#include "UI/Pointer.h"
#include "UI/QZPan.h"
#include "UI/TouchPriority.h"
#include "engine/scene/Director.h"
#include "engine/scene/Touch.h"
#include "engine/scene/TouchDispatcher.h"

constexpr float QZPanGestureRecognizer::kMoveDist;

QZPanGestureRecognizer* QZPanGestureRecognizer::create() {
    auto* r = new QZPanGestureRecognizer();
    return engine::autoreleaseIfInit(r, r->init());
}

void QZPanGestureRecognizer::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, N_UI::TouchPriority::kWindow,
                                                                               false);
}

bool QZPanGestureRecognizer::ccTouchBegan(engine::Touch* touch, engine::Event* event) {
    N_UI::Pointer::showTapPoint(touch->getLocation());
    if (m_isRecognizing) {  // the previous touch never ended
        m_isRecognizing = false;
        return false;
    }
    m_initialLocation = touch->getLocation();
    // Reset before the bounds test, so hasMoved() never keeps the verdict of an earlier drag.
    m_moved = false;
    if (!isPositionBetweenBounds(m_initialLocation)) return false;
    setCurrentTouch(touch, event);
    m_isRecognizing = true;
    return true;
}

void QZPanGestureRecognizer::updateMoved(engine::Touch* touch) {
    // The verdict latches: a finger that goes 25 points out and comes back to 5 still counts as
    // moved, while exactly 20 does not.
    if (!m_moved) m_moved = distanceBetweenPoints(m_initialLocation, touch->getLocation()) > kMoveDist;
}

void QZPanGestureRecognizer::ccTouchMoved(engine::Touch* touch, engine::Event*) {
    updateMoved(touch);
    QZPan* pan = QZPan::create();
    pan->location = touch->getLocation();
    pan->delta = touch->getDelta();
    gestureRecognized(pan);
}

void QZPanGestureRecognizer::ccTouchEnded(engine::Touch* touch, engine::Event* event) {
    // The end point is measured too, since it may be the first one beyond the limit.
    updateMoved(touch);
    QZPan* pan = QZPan::create();
    pan->moved = m_moved;
    pan->ended = true;
    if (m_moved) pan->translation = touch->getLocation() - m_initialLocation;
    retain();  // the receiver may remove the recogniser
    gestureRecognized(pan);
    if (m_moved && m_cancelsTouchesInView) stopTouchesPropagation(createSetWithTouch(touch), event);
    stopGestureRecognition();
    release();
}
