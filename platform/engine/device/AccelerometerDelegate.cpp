#include "engine/device/AccelerometerDelegate.h"

#include "engine/device/Accelerometer.h"
#include "engine/scene/Director.h"

namespace engine {

// A delegate that dies while it is still set would leave the sensor pointing at freed memory.
AccelerometerDelegate::~AccelerometerDelegate() {
    Accelerometer* sensor = Director::getInstance()->getAccelerometer();
    if (sensor->getDelegate() == this) sensor->setDelegate(nullptr);
}

}  // namespace engine
