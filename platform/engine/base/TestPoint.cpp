/*
 * Holds one process-wide handler in an atomic pointer, so that reach() costs a single relaxed load
 * while none is set.
 */
#include "engine/base/TestPoint.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<TestPoint::Handler> s_handler{nullptr};
}  // namespace

void TestPoint::setHandler(Handler handler) { s_handler.store(handler); }

void TestPoint::reach(const char* point, const char* detail) {
    if (Handler handler = s_handler.load(std::memory_order_relaxed)) handler(point, detail ? detail : "");
}

}  // namespace engine
