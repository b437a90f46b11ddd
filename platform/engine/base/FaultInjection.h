#pragma once
// A switch for tests: armed with N, the N-th fallible operation checked from then on (a file
// open, write or rename, a zip read, an HTTP transfer, a database open or attach on the download
// and login road) fails as its real failure would. Off unless a test arms it; any thread.
namespace engine {

class FaultInjection {
public:
    // The n-th check from now fails (n >= 1); 0 disarms.
    static void arm(int n);
    static void disarm() { arm(0); }
    // Checks made since arming, and whether the armed one has failed (and where).
    static int checks();
    static bool fired();
    static const char* firedAt();
    // At each fallible operation: true when this one is to fail.
    static bool shouldFail(const char* what);
};

}  // namespace engine
