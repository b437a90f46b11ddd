#pragma once
// A full-screen node that can take touches (targeted or standard) and the device keys.
// Registration happens when the layer enters the stage and ends when it leaves. The accelerometer has
// one delegate: the enabled layer that entered last.
#include "engine/device/AccelerometerDelegate.h"
#include "engine/scene/KeypadDelegate.h"
#include "engine/scene/Node.h"
#include "engine/scene/TouchDelegate.h"

namespace engine {

enum TouchesMode { kTouchesAllAtOnce = 0, kTouchesOneByOne = 1 };

class Layer : public Node, public TouchDelegate, public KeypadDelegate, public AccelerometerDelegate {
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
    virtual void setAccelerometerEnabled(bool enabled);
    virtual bool isAccelerometerEnabled() const { return m_accelerometerEnabled; }
    // Sets the sensor's interval (shared by every delegate).
    virtual void setAccelerometerInterval(double seconds);
    void didAccelerate(Acceleration*) override {}

protected:
    // Stops being the sensor's delegate when it still is.
    void releaseAccelerometer();
    bool m_touchEnabled = false;
    bool m_keypadEnabled = false;
    bool m_accelerometerEnabled = false;
    int m_touchMode = kTouchesAllAtOnce;
    int m_touchPriority = 0;
};

}  // namespace engine
