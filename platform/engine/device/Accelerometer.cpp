/*
 * Keeps the delegate and the interval, runs the observer when they are set, and stamps samples on
 * their way to the delegate.
 */
#include "engine/device/Accelerometer.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/device/Acceleration.h"
#include "engine/device/AccelerometerDelegate.h"

namespace engine {

const double Accelerometer::kDefaultInterval = 1.0 / 60.0;

void Accelerometer::setDelegate(AccelerometerDelegate* delegate) {
    if (m_delegate == delegate) return;
    m_delegate = delegate;
    changed();
}

void Accelerometer::setAccelerometerInterval(double seconds) {
    // Written as a negation so that NaN is refused too.
    if (!(seconds > 0.0)) {
        log("Accelerometer: ignored interval %f", seconds);
        return;
    }
    m_interval = seconds;
    changed();
}

bool Accelerometer::deliver(double x, double y, double z) {
    if (!m_delegate) return false;
    // Microseconds become seconds: 1500000 gives 1.5. The sample lives on the stack, so a delegate
    // must copy what it keeps.
    Acceleration sample(x, y, z, static_cast<double>(Clock::micros()) / 1e6);
    m_delegate->didAccelerate(&sample);
    return true;
}

void Accelerometer::reset() {
    m_delegate = nullptr;
    m_interval = kDefaultInterval;
    changed();
}

}  // namespace engine
