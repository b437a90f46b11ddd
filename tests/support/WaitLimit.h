#pragma once
// The one bound on a test's wait for what another thread does: an answer from the stand-in
// server, a worker's end, a request handed on. It is there only to end a test that hangs, never
// to decide a pass, so it is far beyond what any machine takes however busy or instrumented:
// 120 s, or the seconds VOSK_TEST_WAIT_SECONDS gives.
#include <functional>

namespace testsupport {

class WaitLimit {
public:
    // The bound in seconds.
    static double seconds();
    // The bound in whole seconds, for the timeouts of a transfer.
    static long wholeSeconds();
    // Until cond holds, running between() and then pausing a millisecond each time it does not;
    // false once the bound has passed.
    static bool until(const std::function<bool()>& cond, const std::function<void()>& between = {});
};

}  // namespace testsupport
