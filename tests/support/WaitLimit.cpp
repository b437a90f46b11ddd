#include "support/WaitLimit.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace testsupport {

namespace {
const double kDefaultSeconds = 120;

double readSeconds() {
    const char* text = std::getenv("VOSK_TEST_WAIT_SECONDS");
    if (!text || !*text) return kDefaultSeconds;
    char* end = nullptr;
    const double s = std::strtod(text, &end);
    if (*end == '\0' && s >= 1 && s <= 86400) return s;
    std::fprintf(stderr, "VOSK_TEST_WAIT_SECONDS=%s is no number of seconds from 1 to 86400: waiting %g s\n", text,
                 kDefaultSeconds);
    return kDefaultSeconds;
}
}  // namespace

double WaitLimit::seconds() {
    static const double s = readSeconds();
    return s;
}

long WaitLimit::wholeSeconds() { return static_cast<long>(std::ceil(seconds())); }

bool WaitLimit::until(const std::function<bool()>& cond, const std::function<void()>& between) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds());
    while (!cond()) {
        if (std::chrono::steady_clock::now() > end) return false;
        if (between) between();
        if (!cond()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace testsupport
