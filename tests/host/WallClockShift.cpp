#include "WallClockShift.h"

#include <atomic>

namespace {

std::atomic<time_t> g_shift{0};
std::atomic<long> g_reads{0};

}  // namespace

// Defined in the test binary, it is the one the dynamic linker binds libzip's calls to.
extern "C" time_t time(time_t* out) noexcept {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const time_t t = now.tv_sec + g_shift.load();
    g_reads.fetch_add(1);
    if (out) *out = t;
    return t;
}

WallClockShift::WallClockShift(time_t seconds) : m_readsBefore(g_reads.load()) { g_shift.store(seconds); }

WallClockShift::~WallClockShift() { g_shift.store(0); }

long WallClockShift::reads() const { return g_reads.load() - m_readsBefore; }
