#pragma once
// The device's motion sensor (headless), feeding the engine's accelerometer. A test either sends
// one sample at once (sendSample), or holds a reading that the sensor then samples at the
// accelerometer's interval as frames pass (setReading; stepped by the director's scheduler while
// the accelerometer has a delegate). Samples are in g; non-finite ones are refused.
#include "engine/base/Object.h"

namespace sensors {

class MotionSensor : public engine::Object {
public:
    static MotionSensor* getInstance();

    // False when refused or nobody listens.
    bool sendSample(double x, double y, double z);
    // False (no change) for non-finite values.
    bool setReading(double x, double y, double z);
    void clearReading();
    bool hasReading() const { return m_hasReading; }
    // Samples sent so far (both ways).
    unsigned long samplesSent() const { return m_sent; }

    void update(float dt) override;
    // No reading, counters 0, unscheduled.
    void reset();

private:
    MotionSensor() = default;
    // Schedules or unschedules the per-frame step as the accelerometer's delegate comes and goes.
    void follow();
    bool m_hasReading = false;
    double m_x = 0, m_y = 0, m_z = 0;
    double m_elapsed = 0;
    unsigned long m_sent = 0;
};

}  // namespace sensors
