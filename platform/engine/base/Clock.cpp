/*
 * Derives all readings from one microsecond count, taken from the installed source or else the
 * system clock. The source is not owned, so it must outlive its installation.
 */
#include "engine/base/Clock.h"

#include <atomic>
#include <chrono>

namespace engine {

namespace {
std::atomic<ClockSource*> s_source{nullptr};

int64_t systemMicros() {
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}
}  // namespace

int64_t Clock::micros() {
    // Loaded once, so a source removed by another thread between test and call cannot turn s into
    // null.
    ClockSource* s = s_source.load();
    return s ? s->nowMicros() : systemMicros();
}

int64_t Clock::millis() { return micros() / 1000; }

time_t Clock::now() { return static_cast<time_t>(micros() / 1000000); }

struct tm Clock::toLocal(time_t t) {
    struct tm out {};
    localtime_r(&t, &out);
    return out;
}

struct tm Clock::localNow() { return toLocal(now()); }

void Clock::setSource(ClockSource* source) { s_source.store(source); }

ClockSource* Clock::source() { return s_source.load(); }

}  // namespace engine
