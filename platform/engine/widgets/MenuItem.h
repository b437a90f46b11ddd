#pragma once
// A selectable item of a menu that calls (target, selector) with itself when activated.
#include <functional>

#include "engine/scene/NodeRGBA.h"

namespace engine {

class MenuItem : public NodeRGBA {
public:
    ~MenuItem() override;
    static MenuItem* create();
    static MenuItem* create(Object* target, SEL_MenuHandler selector);
    virtual bool initWithTarget(Object* target, SEL_MenuHandler selector);
    // The target is not retained (it usually owns the menu).
    void setTarget(Object* target, SEL_MenuHandler selector);
    void setCallback(std::function<void(Object*)> callback) { m_callback = std::move(callback); }

    // Calls the handler when enabled.
    virtual void activate();
    virtual void selected() { m_selected = true; }
    virtual void unselected() { m_selected = false; }
    bool isSelected() const { return m_selected; }
    virtual void setEnabled(bool enabled) { m_enabled = enabled; }
    virtual bool isEnabled() const { return m_enabled; }
    // The item's box in its parent's space.
    Rect rect();

protected:
    Object* m_target = nullptr;
    SEL_MenuHandler m_selector = nullptr;
    std::function<void(Object*)> m_callback;
    bool m_selected = false;
    bool m_enabled = true;
};

}  // namespace engine
