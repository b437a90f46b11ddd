#pragma once
// Base of the touch controls: state (normal 1, highlighted 2, disabled 4, selected 8), enabled,
// selected and highlighted flags, and control events sent to (target, handler) pairs.
#include <vector>

#include "engine/scene/LayerRGBA.h"

namespace engine {

class Control;
typedef void (Object::*SEL_CCControlHandler)(Object* sender, unsigned int controlEvent);

enum ControlEvent : unsigned int {
    kControlEventTouchDown = 1 << 0,
    kControlEventTouchDragInside = 1 << 1,
    kControlEventTouchDragOutside = 1 << 2,
    kControlEventTouchDragEnter = 1 << 3,
    kControlEventTouchDragExit = 1 << 4,
    kControlEventTouchUpInside = 1 << 5,
    kControlEventTouchUpOutside = 1 << 6,
    kControlEventTouchCancel = 1 << 7,
    kControlEventValueChanged = 1 << 8,
};

enum ControlState : unsigned int {
    kControlStateNormal = 1 << 0,
    kControlStateHighlighted = 1 << 1,
    kControlStateDisabled = 1 << 2,
    kControlStateSelected = 1 << 3,
};

class Control : public LayerRGBA {
public:
    Control();
    ~Control() override;
    bool init() override;

    virtual void setEnabled(bool enabled);
    virtual bool isEnabled() const { return m_enabled; }
    virtual void setSelected(bool selected);
    virtual bool isSelected() const { return m_selected; }
    virtual void setHighlighted(bool highlighted);
    virtual bool isHighlighted() const { return m_highlighted; }
    unsigned int getState() const { return m_state; }
    bool hasVisibleParents() const;

    // The handler gets (sender, event) for each event bit in the mask. The target is not retained.
    virtual void addTargetWithActionForControlEvents(Object* target, SEL_CCControlHandler action, unsigned int events);
    // A null target or action matches any.
    virtual void removeTargetWithActionForControlEvents(Object* target, SEL_CCControlHandler action, unsigned int events);
    virtual void sendActionsForControlEvents(unsigned int events);
    // The touch in the parent's space, inside the control's bounding box.
    virtual bool isTouchInside(Touch* touch);
    virtual Point getTouchLocation(Touch* touch);
    virtual void needsLayout() {}

    // Targeted, swallowing.
    void registerWithTouchDispatcher() override;
    void onExit() override;

protected:
    void updateState();
    struct Invocation {
        Object* target;
        SEL_CCControlHandler action;
        unsigned int events;
        bool removed;
    };
    std::vector<Invocation> m_invocations;
    bool m_enabled = true, m_selected = false, m_highlighted = false;
    unsigned int m_state = kControlStateNormal;
    int m_sending = 0;
};

}  // namespace engine

#define cccontrol_selector(_SELECTOR) static_cast<engine::SEL_CCControlHandler>(&_SELECTOR)
