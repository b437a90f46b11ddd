/*
 * Forwards the shake screen's calls to the shared LocationManager, with one static relay standing
 * between the manager and the current listener. stop() unhooks the listener first and tears the
 * manager down only if it does not serve another screen.
 */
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

void ShakePlatform::stop(N_UI::NetworkLayer* screen, ShakeListener* listener) {
    // A listener registered since by a newer screen stays in place.
    if (relay().listener == listener) relay().listener = nullptr;
    if (!LocationManager::hasInstance()) return;
    LocationManager* manager = LocationManager::getInstance();
    // If screen B started before screen A stops, getScreen() is B and the manager keeps running; a
    // manager without a screen is torn down.
    if (manager->getScreen() && manager->getScreen() != screen) return;
    manager->stopShakeDetect();
    manager->stop();
    LocationManager::destroyInstance();
}
