/*
 * Looks for a position with a chain of one-shot timers: a firing either finds none and arms the
 * next timer, or sends the position through the search controller, whose answer comes back to
 * onCompleted and goes on to the screen. The answer to a registration also turns on the
 * accelerometer, whose samples didAccelerate judges for shakes. A screen has to be set by start
 * first, since without one entry and nearby do nothing. m_requestRunning ties the parts together:
 * it bars a second request and marks which answers are still expected.
 */
#include "app/LocationManager.h"

#include <cmath>
#include <cstdio>

#include "UI/NetworkLayer.h"
#include "app/NativeCodeLauncher.h"
#include "controller/GeoSearchController.h"
#include "engine/base/Clock.h"
#include "engine/base/Dictionary.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/Scheduler.h"
#include "engine/base/String.h"
#include "engine/device/Acceleration.h"
#include "engine/device/Accelerometer.h"
#include "engine/scene/Director.h"

namespace {

LocationManager* s_instance = nullptr;

engine::Accelerometer* accelerometer() { return engine::Director::getInstance()->getAccelerometer(); }

// Six decimals, so 35.5 becomes "35.500000".
std::string fixed(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%f", v);
    return buf;
}

}  // namespace

LocationManager* LocationManager::getInstance() {
    if (!s_instance) s_instance = new LocationManager();
    return s_instance;
}

bool LocationManager::hasInstance() { return s_instance != nullptr; }

void LocationManager::destroyInstance() {
    if (!s_instance) return;
    LocationManager* manager = s_instance;
    // Cleared before the clean-up: the destructor may run later if someone still holds a
    // reference, and its check against s_instance then leaves a newer instance alone.
    s_instance = nullptr;
    manager->unscheduleTimers();
    manager->leaveAccelerometer();
    NativeCodeLauncher::stopLocationManager();
    engine::safeRelease(manager->m_controller);
    manager->release();
}

LocationManager::~LocationManager() {
    if (s_instance == this) s_instance = nullptr;
    // A search answer still on its way must not reach the manager that went.
    ControllerBase::forgetTarget(this);
    engine::safeRelease(m_controller);
    engine::safeRelease(m_scheduler);
}

void LocationManager::start(N_UI::NetworkLayer* screen) {
    m_screen = screen;
    engine::safeRelease(m_controller);
    m_controller = GeoSearchController::create();
    // The member holds its own reference, given back by the next start, by destroyInstance or by
    // the destructor.
    m_controller->retain();
    NativeCodeLauncher::startLocationManager();
    armTimer();
}

void LocationManager::setSearchController(GeoSearchController* controller) {
    engine::assignRetained(m_controller, controller);
}

// The screen and the controller stay set, and a request already sent still has its answer passed
// on.
void LocationManager::stop() {
    unscheduleTimers();
    leaveAccelerometer();
    NativeCodeLauncher::stopLocationManager();
}

void LocationManager::startShakeDetect(LocationManagerDelegate* delegate) {
    m_shakeDelegate = delegate;
    listenToAccelerometer();
}

void LocationManager::stopShakeDetect() { leaveAccelerometer(); }

// With firings about 3 s apart, the sixth brings the total to 18 s and still tries; the seventh
// brings it to 21 s, past the 20 s limit, and reports the timeout. The timer is dropped first
// because entry may arm a new one.
void LocationManager::onTimer(float dt) {
    unscheduleTimers();
    m_elapsed += dt;
    if (m_elapsed <= kTimeout) {
        entry();
        return;
    }
    if (!m_screen) return;
    engine::Dictionary* result = engine::Dictionary::create();
    result->setObject(engine::String::create("TIMEOUT"), "result");
    engine::NotificationCenter* centre = engine::NotificationCenter::getInstance();
    // The screen observes only for the length of this post. Delivery has to happen inside
    // postNotification, as the observer is removed right after it.
    centre->addObserver(m_screen, callfuncO_selector(N_UI::NetworkLayer::onNetworkLayerCompleted), kNotificationName,
                        nullptr);
    centre->postNotification(kNotificationName, result);
    centre->removeObserver(m_screen, kNotificationName);
}

bool LocationManager::readPosition() {
    NativeCodeLauncher::getLocation(&m_latitude, &m_longitude);
    // getLocation answers zeros when it has no position, so a zero here means wait and try again.
    if (m_latitude == 0.0 || m_longitude == 0.0) {
        armTimer();
        return false;
    }
    unscheduleTimers();
    // Set before the controller is called, because onCompleted drops an answer that finds the mark
    // down. Whoever gets true from here must go on to requestMade, which clears the mark if
    // nothing was sent.
    m_requestRunning = true;
    return true;
}

void LocationManager::entry() {
    // readPosition has to be tested last: it arms the timer or sets the request mark, which must
    // not happen without a screen or during another request.
    if (!m_screen || m_requestRunning || !readPosition()) return;
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::String::create(fixed(m_latitude)), "latitude");
    params->setObject(engine::String::create(fixed(m_longitude)), "longitude");
    m_screen->startLoadingAnime(false);
    // A missing controller counts as a request not sent, so the loading animation ends again.
    requestMade(m_controller &&
                m_controller->entry(this, callfuncO_selector(LocationManager::onCompleted), params));
}

// The coordinates are not passed on; a position only has to be available before the players are
// asked for.
void LocationManager::nearby() {
    if (!m_screen || m_requestRunning || !readPosition()) return;
    m_screen->startLoadingAnime(false);
    requestMade(m_controller && m_controller->nearby(this, callfuncO_selector(LocationManager::onCompleted)));
}

// Uses m_screen unchecked, since both callers return early without one.
void LocationManager::requestMade(bool sent) {
    if (sent) return;
    m_screen->endLoadingAnime();
    // No answer will come: a mark left set would block every later try.
    m_requestRunning = false;
}

void LocationManager::onCompleted(engine::Object* result) {
    // Drops an answer nobody is waiting for.
    if (!m_requestRunning) return;
    retain();  // the screen may let the manager go while it takes the answer
    if (m_screen) m_screen->onNetworkLayerCompleted(result);
    auto* dict = dynamic_cast<engine::Dictionary*>(result);
    auto* request = dict ? dynamic_cast<engine::String*>(dict->objectForKey("request")) : nullptr;
    if (request && request->str() == "geosearch-entry") listenToAccelerometer();
    // Cleared only after the screen has taken the answer, so an entry or nearby called from within
    // its completion does nothing.
    m_requestRunning = false;
    release();
}

void LocationManager::didAccelerate(engine::Acceleration* sample) {
    if (!sample) return;
    // Whole seconds times 1000, so the gap between two samples is a multiple of 1000 and the 200
    // limit below lets through the first sample of a new second.
    const int64_t t = static_cast<int64_t>(engine::Clock::now()) * 1000;
    if (!m_sampled) {
        m_sampled = true;
        m_lastSampleTime = t;
        m_lastShakeTime = t;
        // All three at -1 mean no earlier sample to compare with. The first sample stops at the
        // gap check, the next one looked at only fills these in, and comparison starts with the
        // one after.
        m_lastX = m_lastY = m_lastZ = -1;
    }
    const int64_t since = t - m_lastSampleTime;
    if (since <= 200) return;
    if (m_lastX != -1 || m_lastY != -1 || m_lastZ != -1) {
        const double change = std::fabs(sample->x - m_lastX) + std::fabs(sample->y - m_lastY) +
                              std::fabs(sample->z - m_lastZ);
        // With a gap of 1000, a change of 1.2 over the three axes gives a speed of 12 and counts
        // as a shake; a change of 0.9 gives 9 and does not.
        const double speed = change / static_cast<double>(since) * 10000;
        if (speed > 10 && t - m_lastShakeTime > 100 && m_shakeDelegate) {
            m_lastShakeTime = t;
            m_shakeDelegate->onShakeDetect();
        }
    }
    m_lastSampleTime = t;
    m_lastX = static_cast<float>(sample->x);
    m_lastY = static_cast<float>(sample->y);
    m_lastZ = static_cast<float>(sample->z);
}

void LocationManager::armTimer() {
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    if (!scheduler) return;
    scheduler->scheduleOnce(schedule_selector(LocationManager::onTimer), this, kRetryDelay);
    // The scheduler is kept with a reference so that unscheduleTimers reaches the same one the
    // timer was set on. The pointer doubles as the armed flag that isTimerArmed reads.
    if (m_scheduler != scheduler) {
        scheduler->retain();
        engine::safeRelease(m_scheduler);
        m_scheduler = scheduler;
    }
}

void LocationManager::unscheduleTimers() {
    if (!m_scheduler) return;
    m_scheduler->unscheduleAllForTarget(this);
    engine::safeRelease(m_scheduler);
}

void LocationManager::listenToAccelerometer() {
    accelerometer()->setDelegate(this);
    accelerometer()->setAccelerometerInterval(kSamplingInterval);
}

void LocationManager::leaveAccelerometer() {
    // Lets go only while still the delegate, so a listener that has taken the accelerometer over
    // keeps it.
    if (accelerometer()->getDelegate() == this) accelerometer()->setDelegate(nullptr);
}
