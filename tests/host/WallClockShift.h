#pragma once
// Moves the wall clock that the C library's time() gives this test binary's libraries (libzip
// dates what it adds by it) some seconds on, for the object's scope. The binary's own time()
// takes the place of the C library's for every library it loads; it reads the system clock itself
// and adds the shift, none outside a shift. The engine's clock, an injectable source of its own,
// is not moved.
#include <ctime>

class WallClockShift {
public:
    explicit WallClockShift(time_t seconds);
    ~WallClockShift();
    WallClockShift(const WallClockShift&) = delete;
    WallClockShift& operator=(const WallClockShift&) = delete;

    // How many times time() was read during the shift: none means the clock was not the one moved.
    long reads() const;

private:
    long m_readsBefore;
};
