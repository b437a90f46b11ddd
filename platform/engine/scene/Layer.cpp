/*
 * Ties a node's time on stage to the director's touch, keypad and accelerometer services. The
 * setters store a flag or value and reach the services only while the layer is running. onEnter
 * applies what was stored, and onExit withdraws it without clearing the flags, so a layer that
 * enters again registers again.
 */
#include "engine/scene/Layer.h"

#include "engine/device/Accelerometer.h"
#include "engine/scene/Director.h"
#include "engine/scene/KeypadDispatcher.h"
#include "engine/scene/TouchDispatcher.h"

namespace engine {

Layer::Layer() {
    // Position places the lower-left corner, while scaling and rotation still work about the
    // centre.
    m_ignoreAnchorPointForPosition = true;
    setAnchorPoint(Point(0.5f, 0.5f));
}

Layer* Layer::create() {
    Layer* l = new Layer();
    if (!l->init()) { delete l; return nullptr; }
    l->autorelease();
    return l;
}

bool Layer::init() {
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

void Layer::registerWithTouchDispatcher() {
    TouchDispatcher* d = Director::getInstance()->getTouchDispatcher();
    if (m_touchMode == kTouchesAllAtOnce) d->addStandardDelegate(this, m_touchPriority);
    else d->addTargetedDelegate(this, m_touchPriority, true);
}

void Layer::onEnter() {
    // Touches are registered before the children enter and the keypad after, so child layers
    // entered by Node::onEnter stand earlier in the keypad order, and this layer takes the
    // accelerometer over from them.
    if (m_touchEnabled) registerWithTouchDispatcher();
    Node::onEnter();
    if (m_keypadEnabled) Director::getInstance()->getKeypadDispatcher()->addDelegate(this);
    if (m_accelerometerEnabled) Director::getInstance()->getAccelerometer()->setDelegate(this);
}

void Layer::onExit() {
    if (m_touchEnabled) Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
    if (m_keypadEnabled) Director::getInstance()->getKeypadDispatcher()->removeDelegate(this);
    releaseAccelerometer();
    Node::onExit();
}

void Layer::setTouchEnabled(bool enabled) {
    if (m_touchEnabled == enabled) return;
    m_touchEnabled = enabled;
    if (!m_isRunning) return;
    if (enabled) registerWithTouchDispatcher();
    else Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
}

void Layer::setTouchMode(int mode) {
    if (m_touchMode == mode) return;
    m_touchMode = mode;
    // The dispatcher was given the old mode at registration, so the layer is taken out and
    // registered again; off stage the stored mode simply waits for onEnter.
    if (m_touchEnabled && m_isRunning) {
        setTouchEnabled(false);
        setTouchEnabled(true);
    }
}

void Layer::setTouchPriority(int priority) {
    if (m_touchPriority == priority) return;
    m_touchPriority = priority;
    if (m_touchEnabled && m_isRunning) {
        setTouchEnabled(false);
        setTouchEnabled(true);
    }
}

void Layer::setKeypadEnabled(bool enabled) {
    if (m_keypadEnabled == enabled) return;
    m_keypadEnabled = enabled;
    if (!m_isRunning) return;
    KeypadDispatcher* d = Director::getInstance()->getKeypadDispatcher();
    if (enabled) d->addDelegate(this);
    else d->removeDelegate(this);
}

void Layer::releaseAccelerometer() {
    Accelerometer* sensor = Director::getInstance()->getAccelerometer();
    // Another layer may have taken the sensor since, and its claim must survive this layer's exit.
    if (sensor->getDelegate() == this) sensor->setDelegate(nullptr);
}

void Layer::setAccelerometerEnabled(bool enabled) {
    if (m_accelerometerEnabled == enabled) return;
    m_accelerometerEnabled = enabled;
    if (!m_isRunning) return;
    if (enabled) Director::getInstance()->getAccelerometer()->setDelegate(this);
    else releaseAccelerometer();
}

void Layer::setAccelerometerInterval(double seconds) {
    Director::getInstance()->getAccelerometer()->setAccelerometerInterval(seconds);
}

}  // namespace engine
