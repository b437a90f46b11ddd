#include "controller/ShakePlatform.h"

#include "app/LocationManager.h"

namespace {

// Passes the manager's shakes on to the screen's listener.
class Relay : public LocationManagerDelegate {
public:
    void onShakeDetect() override {
        if (listener) listener->onShakeDetect();
    }
    ShakeListener* listener = nullptr;
};

Relay& relay() {
    static Relay r;
    return r;
}

}  // namespace

void ShakePlatform::start(N_UI::NetworkLayer* screen) { LocationManager::getInstance()->start(screen); }

void ShakePlatform::startShakeDetect(ShakeListener* listener) {
    relay().listener = listener;
    LocationManager::getInstance()->startShakeDetect(&relay());
}

void ShakePlatform::nearby() { LocationManager::getInstance()->nearby(); }

void ShakePlatform::stop() {
    relay().listener = nullptr;
    if (!LocationManager::hasInstance()) return;
    LocationManager* manager = LocationManager::getInstance();
    manager->stopShakeDetect();
    manager->stop();
    LocationManager::destroyInstance();
}
