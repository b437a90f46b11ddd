/*
 * Numbers the checks of all threads with one atomic counter and fails the one that equals the
 * target; later checks still count but pass.
 */
#include "engine/base/FaultInjection.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<int> s_target{0};
std::atomic<int> s_checks{0};
std::atomic<const char*> s_firedAt{nullptr};
}  // namespace

void FaultInjection::arm(int n) {
    // Zero first, so checks that see it leave the counters alone during the reset.
    s_target.store(0);
    s_checks.store(0);
    s_firedAt.store(nullptr);
    s_target.store(n > 0 ? n : 0);
}

int FaultInjection::checks() { return s_checks.load(); }

bool FaultInjection::fired() { return s_firedAt.load() != nullptr; }

const char* FaultInjection::firedAt() { return s_firedAt.load(); }

bool FaultInjection::shouldFail(const char* what) {
    const int target = s_target.load(std::memory_order_relaxed);
    if (target == 0) return false;
    // fetch_add returns the old count: armed with 3, the check that finds 2 fails.
    if (s_checks.fetch_add(1) + 1 != target) return false;
    s_firedAt.store(what);
    return true;
}

}  // namespace engine
