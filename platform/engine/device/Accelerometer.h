#pragma once
// The device's accelerometer. It has one delegate at a time (setting another replaces it; null
// switches the sensor off) and a sampling interval. The device side (headless: the sensor stand-in
// or a test) hands each sample to deliver(), which passes it on while a delegate is set.
#include <functional>

#include "engine/base/Object.h"

namespace engine {

class Acceleration;
class AccelerometerDelegate;

class Accelerometer : public Object {
public:
    static const double kDefaultInterval;

    void setDelegate(AccelerometerDelegate* delegate);
    AccelerometerDelegate* getDelegate() const { return m_delegate; }
    bool isEnabled() const { return m_delegate != nullptr; }
    // Seconds between samples; non-positive values are ignored.
    void setAccelerometerInterval(double seconds);
    double getAccelerometerInterval() const { return m_interval; }

    // Stamps the sample with the engine clock and hands it to the delegate. False when no one listens.
    bool deliver(double x, double y, double z);

    // Told whenever the delegate or the interval changes (the sensor stand-in follows it).
    void setChangeObserver(std::function<void()> observer) { m_observer = std::move(observer); }
    // No delegate, the default interval.
    void reset();

private:
    void changed() { if (m_observer) m_observer(); }
    AccelerometerDelegate* m_delegate = nullptr;  // not owned
    double m_interval = kDefaultInterval;
    std::function<void()> m_observer;
};

}  // namespace engine
