#pragma once
// The process-wide pseudo-random generator (the platform's lrand48). Tests install a source of
// their own so that every draw is known in advance. Main thread only.

namespace engine {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A non-negative integer, as lrand48 gives.
    virtual long next() = 0;
};

class Random {
public:
    // The next draw of the installed source, or of lrand48 when none is installed.
    static long next();
    // A draw in [0, n) for n > 0; 0 otherwise.
    static unsigned long below(unsigned long n);

    // Installs a source (not owned); null goes back to lrand48.
    static void setSource(RandomSource* source);
    static RandomSource* source();
};

}  // namespace engine
