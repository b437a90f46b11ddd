#pragma once
// The device side of the shake-to-match search, for one screen at a time: starts the device's
// location service, waits for a position (a try every 3 s, up to 20 s of timer time, then the
// screen gets {"result": "TIMEOUT"}), registers it with the server, then watches the
// accelerometer and reports each shake. One request at a time; answers go to the screen's
// completion unchanged. Process singleton, main thread only.
//
// Shakes are judged on a clock of whole seconds: at most one sample per second is looked at, and
// a shake is more than 1.0 g of change over the three axes between two such samples.
#include <cstdint>

#include "app/LocationManagerDelegate.h"
#include "engine/base/Object.h"
#include "engine/device/AccelerometerDelegate.h"

class GeoSearchController;

namespace engine {
class Scheduler;
}

namespace N_UI {
class NetworkLayer;
}

class LocationManager : public engine::Object, public engine::AccelerometerDelegate {
public:
    static constexpr float kRetryDelay = 3.0f;
    static constexpr float kTimeout = 20.0f;
    static constexpr double kSamplingInterval = 0.01;
    static constexpr const char* kNotificationName = "LocationManager";

    static LocationManager* getInstance();
    // Stops the timers, the accelerometer and the device's location service.
    static void destroyInstance();
    static bool hasInstance();

    // The screen (not owned) receives every answer; the first try comes 3 s later.
    void start(N_UI::NetworkLayer* screen);
    void stop();
    void startShakeDetect(LocationManagerDelegate* delegate);
    void stopShakeDetect();
    // Register the position / ask for the players near it. Nothing without a screen or while a
    // request runs; without a position yet, the timer is armed again.
    void entry();
    void nearby();

    void onTimer(float dt);
    // The search controller's answer (the manager is the controller's target).
    void onCompleted(engine::Object* result);
    void didAccelerate(engine::Acceleration* sample) override;

    // Read-back for the screen and tests.
    N_UI::NetworkLayer* getScreen() const { return m_screen; }
    GeoSearchController* getSearchController() const { return m_controller; }
    // Replaces the controller start() made (retained).
    void setSearchController(GeoSearchController* controller);
    bool isRequestRunning() const { return m_requestRunning; }
    bool isTimerArmed() const { return m_scheduler != nullptr; }
    float getElapsed() const { return m_elapsed; }
    double getLatitude() const { return m_latitude; }
    double getLongitude() const { return m_longitude; }

private:
    LocationManager() = default;
    ~LocationManager() override;
    // False (timer armed again) while either coordinate is exactly 0.0.
    bool readPosition();
    void armTimer();
    void unscheduleTimers();
    void listenToAccelerometer();
    void leaveAccelerometer();
    // A request was handed to the controller, or not.
    void requestMade(bool sent);

    GeoSearchController* m_controller = nullptr;  // retained
    double m_latitude = 0;
    double m_longitude = 0;
    float m_elapsed = 0;
    bool m_requestRunning = false;
    N_UI::NetworkLayer* m_screen = nullptr;
    LocationManagerDelegate* m_shakeDelegate = nullptr;
    engine::Scheduler* m_scheduler = nullptr;  // while a timer is armed
    bool m_sampled = false;
    float m_lastX = -1, m_lastY = -1, m_lastZ = -1;
    int64_t m_lastSampleTime = 0;
    int64_t m_lastShakeTime = 0;
};
