/*
 * Hands samples to the engine's accelerometer, either one on request or repeatedly from a held
 * reading. Changes to the reading and the accelerometer's change observer both lead to follow(),
 * which alone decides whether the scheduler steps update(). From there update() turns frame time
 * into samples that are due and delivers them until one is not taken.
 */
#include "sensors/MotionSensor.h"

#include <cmath>

#include "engine/base/Scheduler.h"
#include "engine/device/Accelerometer.h"
#include "engine/scene/Director.h"

namespace sensors {

namespace {
bool finite3(double x, double y, double z) { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }
engine::Accelerometer* accelerometer() { return engine::Director::getInstance()->getAccelerometer(); }
}  // namespace

MotionSensor* MotionSensor::getInstance() {
    static MotionSensor* s_sensor = [] {
        auto* sensor = new MotionSensor();
        // The observer captures the pointer, because calling getInstance() again while this static
        // is still being initialised is not allowed.
        accelerometer()->setChangeObserver([sensor] { sensor->follow(); });
        return sensor;
    }();
    return s_sensor;
}

bool MotionSensor::sendSample(double x, double y, double z) {
    if (!finite3(x, y, z)) return false;
    if (!accelerometer()->deliver(x, y, z)) return false;
    ++m_sent;
    return true;
}

bool MotionSensor::setReading(double x, double y, double z) {
    if (!finite3(x, y, z)) return false;
    m_x = x;
    m_y = y;
    m_z = z;
    m_hasReading = true;
    follow();
    return true;
}

void MotionSensor::clearReading() {
    m_hasReading = false;
    follow();
}

void MotionSensor::follow() {
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    const bool wanted = m_hasReading && accelerometer()->isEnabled();
    const bool scheduled = scheduler->isUpdateScheduled(this);
    if (wanted && !scheduled) {
        m_elapsed = 0;
        scheduler->scheduleUpdateForTarget(this, 0, false);
    } else if (!wanted && scheduled) {
        scheduler->unscheduleUpdateForTarget(this);
    }
}

void MotionSensor::update(float dt) {
    const double interval = accelerometer()->getAccelerometerInterval();
    m_elapsed += dt;
    // Every sample due in this frame, capped so that one very long frame cannot flood the delegate.
    int due = 0;
    // With an interval of 0.1 and 0.25 elapsed, two samples are due and about 0.05 carries over to
    // the next frame.
    while (m_elapsed >= interval && due < 1000) {
        m_elapsed -= interval;
        ++due;
    }
    // A reading cleared during a delivery ends the rest of the burst.
    for (int i = 0; i < due && m_hasReading; ++i) {
        if (!accelerometer()->deliver(m_x, m_y, m_z)) break;
        ++m_sent;
    }
}

void MotionSensor::reset() {
    m_hasReading = false;
    m_x = m_y = m_z = 0;
    m_elapsed = 0;
    m_sent = 0;
    follow();
}

}  // namespace sensors
