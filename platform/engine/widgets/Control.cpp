/*
 * Folds three flags into one state number and calls stored (target, handler) pairs for control
 * events. Each flag setter recomputes the state before it calls needsLayout, so an override lays
 * out for the new state. Handlers may add or remove pairs while a send runs: m_sending counts the
 * sends in progress, and entries are erased only when there is none.
 */
#include "engine/widgets/Control.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "engine/scene/Touch.h"
#include "engine/scene/TouchDispatcher.h"

namespace engine {

Control::Control() { m_touchMode = kTouchesOneByOne; }
Control::~Control() = default;

bool Control::init() {
    Layer::init();
    setTouchEnabled(true);
    m_touchPriority = 1;
    return true;
}

void Control::registerWithTouchDispatcher() {
    Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, getTouchPriority(), true);
}

void Control::onExit() { LayerRGBA::onExit(); }

// One state at a time, by priority: a control both highlighted and selected gets 2, not 10.
void Control::updateState() {
    if (!m_enabled) m_state = kControlStateDisabled;
    else if (m_highlighted) m_state = kControlStateHighlighted;
    else if (m_selected) m_state = kControlStateSelected;
    else m_state = kControlStateNormal;
}

void Control::setEnabled(bool enabled) {
    m_enabled = enabled;
    updateState();
    needsLayout();
}

void Control::setSelected(bool selected) {
    m_selected = selected;
    updateState();
    needsLayout();
}

void Control::setHighlighted(bool highlighted) {
    m_highlighted = highlighted;
    updateState();
    needsLayout();
}

bool Control::hasVisibleParents() const {
    for (Node* p = getParent(); p; p = p->getParent())
        if (!p->isVisible()) return false;
    return true;
}

void Control::addTargetWithActionForControlEvents(Object* target, SEL_CCControlHandler action, unsigned int events) {
    if (!target || !action || !events) return;
    // A pair already listed takes the new bits, so its handler still runs once per event bit.
    for (Invocation& i : m_invocations) {
        if (!i.removed && i.target == target && i.action == action) {
            i.events |= events;
            return;
        }
    }
    m_invocations.push_back(Invocation{target, action, events, false});
}

void Control::removeTargetWithActionForControlEvents(Object* target, SEL_CCControlHandler action, unsigned int events) {
    for (Invocation& i : m_invocations) {
        if ((target && i.target != target) || (action && i.action != action)) continue;
        i.events &= ~events;
        if (!i.events) i.removed = true;
    }
    // During a send the entry is only marked, as erasing would shift the indexes the send is
    // looping over.
    if (!m_sending)
        m_invocations.erase(std::remove_if(m_invocations.begin(), m_invocations.end(), [](const Invocation& i) { return i.removed; }),
                            m_invocations.end());
}

void Control::sendActionsForControlEvents(unsigned int events) {
    // A handler may release the last outside reference; this one keeps the object alive to the
    // end.
    retain();
    ++m_sending;
    for (unsigned int bit = 1; bit && bit <= kControlEventValueChanged; bit <<= 1) {
        if (!(events & bit)) continue;
        // Pairs added by a handler wait for the next bit or the next send.
        const size_t n = m_invocations.size();
        for (size_t k = 0; k < n; ++k) {
            // A copy, since a handler that adds a pair can make the vector reallocate.
            const Invocation inv = m_invocations[k];
            if (inv.removed || !(inv.events & bit)) continue;
            (inv.target->*inv.action)(this, bit);
        }
    }
    if (--m_sending == 0)
        m_invocations.erase(std::remove_if(m_invocations.begin(), m_invocations.end(), [](const Invocation& i) { return i.removed; }),
                            m_invocations.end());
    release();
}

Point Control::getTouchLocation(Touch* touch) {
    if (!touch) return Point();
    return m_parent ? m_parent->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
}

bool Control::isTouchInside(Touch* touch) { return touch && boundingBox().containsPoint(getTouchLocation(touch)); }

}  // namespace engine
