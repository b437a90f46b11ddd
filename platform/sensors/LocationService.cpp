/*
 * Simulates a location sensor whose position is scripted through setPosition and read through
 * getLocation. A reading needs both a running service and a fix, which are set independently and
 * in any order. Starts, stops and reads are counted until reset.
 */
#include "sensors/LocationService.h"

#include <cmath>

namespace sensors {

namespace {

struct State {
    bool running = false;
    bool fix = false;
    double latitude = 0;
    double longitude = 0;
    int starts = 0;
    int stops = 0;
    int reads = 0;
};

State& state() {
    static State s_state;
    return s_state;
}

}  // namespace

void LocationService::start() {
    state().running = true;
    ++state().starts;
}

void LocationService::stop() {
    state().running = false;
    ++state().stops;
}

bool LocationService::isRunning() { return state().running; }

// Without a reading both outputs become 0, which is also a valid position, so check isRunning and
// hasFix to tell them apart. Null outputs are skipped, and the read counts regardless.
void LocationService::getLocation(double* latitude, double* longitude) {
    ++state().reads;
    const bool known = state().running && state().fix;
    if (latitude) *latitude = known ? state().latitude : 0.0;
    if (longitude) *longitude = known ? state().longitude : 0.0;
}

// The limits are inclusive: 90, -180 is accepted, 90.5, 0 refused. A refusal leaves the earlier
// fix untouched.
bool LocationService::setPosition(double latitude, double longitude) {
    if (!std::isfinite(latitude) || !std::isfinite(longitude) || std::fabs(latitude) > 90.0 ||
        std::fabs(longitude) > 180.0)
        return false;
    state().fix = true;
    state().latitude = latitude;
    state().longitude = longitude;
    return true;
}

void LocationService::clearPosition() { state().fix = false; }
bool LocationService::hasFix() { return state().fix; }
int LocationService::startCount() { return state().starts; }
int LocationService::stopCount() { return state().stops; }
int LocationService::readCount() { return state().reads; }
void LocationService::reset() { state() = State(); }

}  // namespace sensors
