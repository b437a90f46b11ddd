#pragma once
// Told by the location manager about each shake of the device.
class LocationManagerDelegate {
public:
    virtual ~LocationManagerDelegate() = default;
    virtual void onShakeDetect() = 0;
};
