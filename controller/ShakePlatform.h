#pragma once
// What the shake-to-match screen asks of the app shell: the location manager's entry and nearby
// search for one screen, and the shakes it detects. The screens reach the app shell only here.
namespace N_UI {
class NetworkLayer;
}

// Told about each shake of the device.
class ShakeListener {
public:
    virtual ~ShakeListener() = default;
    virtual void onShakeDetect() = 0;
};

class ShakePlatform {
public:
    // The location entry for screen (not owned), which receives every reply.
    static void start(N_UI::NetworkLayer* screen);
    // listener (not owned) hears each shake until stop().
    static void startShakeDetect(ShakeListener* listener);
    static void nearby();
    // Stops shake detection and the location service, and drops the shared manager, when they
    // still serve screen (a fresh screen may have started them anew).
    static void stop(N_UI::NetworkLayer* screen, ShakeListener* listener);
};
