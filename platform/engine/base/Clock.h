#pragma once
// The one clock every part of the program reads. Tests install a fixed or stepped source.
#include <cstdint>
#include <ctime>

namespace engine {

class ClockSource {
public:
    virtual ~ClockSource() = default;
    // Microseconds since the Unix epoch.
    virtual int64_t nowMicros() = 0;
};

class Clock {
public:
    // Unix time in whole seconds.
    static time_t now();
    // Milliseconds since the epoch.
    static int64_t millis();
    static int64_t micros();
    // Local calendar time of now (the process time zone).
    static struct tm localNow();
    static struct tm toLocal(time_t t);

    // Installs a source (not owned); null restores the system clock.
    static void setSource(ClockSource* source);
    static ClockSource* source();
};

// A clock that stands still until a test moves it.
class ManualClock : public ClockSource {
public:
    explicit ManualClock(int64_t startMicros = 0) : m_now(startMicros) {}
    int64_t nowMicros() override { return m_now; }
    void setSeconds(time_t t) { m_now = static_cast<int64_t>(t) * 1000000; }
    void advanceSeconds(double s) { m_now += static_cast<int64_t>(s * 1e6); }
    void advanceMicros(int64_t us) { m_now += us; }
private:
    int64_t m_now;
};

}  // namespace engine
