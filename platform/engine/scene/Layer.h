#pragma once
// A full-screen node that can take touches (targeted or standard) and the device keys.
// Registration happens when the layer enters the stage and ends when it leaves.
#include "engine/scene/KeypadDelegate.h"
#include "engine/scene/Node.h"
#include "engine/scene/TouchDelegate.h"

namespace engine {

enum TouchesMode { kTouchesAllAtOnce = 0, kTouchesOneByOne = 1 };

class Layer : public Node, public TouchDelegate, public KeypadDelegate {
public:
    Layer();
    static Layer* create();
    bool init() override;

    void onEnter() override;
    void onExit() override;

    virtual void setTouchEnabled(bool enabled);
    virtual bool isTouchEnabled() const { return m_touchEnabled; }
    virtual void setTouchMode(int mode);
    virtual int getTouchMode() const { return m_touchMode; }
    // Lower is asked first. Changing it while registered registers the layer again.
    virtual void setTouchPriority(int priority);
    virtual int getTouchPriority() const { return m_touchPriority; }
    // Targeted mode swallows claimed touches by default.
    virtual void registerWithTouchDispatcher();
    virtual void setKeypadEnabled(bool enabled);
    virtual bool isKeypadEnabled() const { return m_keypadEnabled; }

protected:
    bool m_touchEnabled = false;
    bool m_keypadEnabled = false;
    int m_touchMode = kTouchesAllAtOnce;
    int m_touchPriority = 0;
};

}  // namespace engine
