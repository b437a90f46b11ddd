/*
 * Common ground for recognisers that take touches one by one: it registers the layer for touches,
 * keeps the current touch and event, and passes a recognised gesture to a target's selector.
 * Leaving the scene ends any recognition in progress.
 */
#include "gesture/GestureRecognizer.h"

#include <cmath>

#include "engine/base/Set.h"
#include "engine/scene/Director.h"
#include "engine/scene/Touch.h"
#include "engine/scene/TouchDispatcher.h"

namespace gesture {

GestureRecognizer::~GestureRecognizer() {
    if (m_currentTouch) m_currentTouch->release();
}

bool GestureRecognizer::init() {
    if (!engine::Layer::init()) return false;
    setTouchMode(engine::kTouchesOneByOne);
    setTouchEnabled(true);
    return true;
}

// The target is stored without a retain here, so its owner must keep it alive or clear it.
void GestureRecognizer::setTarget(engine::Object* target, engine::SEL_CallFuncO selector) {
    m_target = target;
    m_selector = selector;
}

void GestureRecognizer::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, m_touchPriority, false);
}

void GestureRecognizer::onExit() {
    // Done on exit so that no touch stays retained and the layer comes back idle.
    stopGestureRecognition();
    engine::Layer::onExit();
}

// The point is converted to the layer's own space, and the edges count as inside: in a layer of
// 100 by 50, (100, 50) is in and (101, 50) is out.
bool GestureRecognizer::isPositionBetweenBounds(const engine::Point& worldPoint) {
    const engine::Point p = convertToNodeSpace(worldPoint);
    return p.x >= 0 && p.y >= 0 && p.x <= m_contentSize.width && p.y <= m_contentSize.height;
}

float GestureRecognizer::distanceBetweenPoints(const engine::Point& a, const engine::Point& b) {
    return std::hypot(b.x - a.x, b.y - a.y);
}

// Wraps a single touch in the set form that stopTouchesPropagation() takes.
engine::Set* GestureRecognizer::createSetWithTouch(engine::Touch* touch) {
    engine::Set* set = engine::Set::create();
    set->addObject(touch);
    return set;
}

void GestureRecognizer::stopTouchesPropagation(engine::Set* touches, engine::Event* /*event*/) {
    if (!touches) return;
    engine::TouchDispatcher* dispatcher = engine::Director::getInstance()->getTouchDispatcher();
    for (engine::Object* o : *touches) dispatcher->cancelTouch(static_cast<engine::Touch*>(o), this);
}

void GestureRecognizer::stopGestureRecognition() {
    m_isRecognizing = false;
    setCurrentTouch(nullptr, nullptr);
}

void GestureRecognizer::gestureRecognized(engine::Object* record) {
    // Without both a target and a selector the record is dropped silently.
    if (!m_target || !m_selector) return;
    retain();  // the target may remove the recogniser
    (m_target->*m_selector)(record);
    release();
}

// The touch is retained, but the event is copied by value, so the stored one does not depend on
// the caller's. Passing null for both clears the state.
void GestureRecognizer::setCurrentTouch(engine::Touch* touch, engine::Event* event) {
    engine::assignRetained(m_currentTouch, touch);
    m_currentEvent = event ? *event : engine::Event();
}

}  // namespace gesture
