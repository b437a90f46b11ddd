#pragma once
// One stream of the battle's random numbers: the 48-bit linear congruential recurrence
// x' = (0x5DEECE66D x + 0xB) mod 2^48, the high 31 bits of x' drawn (as lrand48 draws).
// The battle keeps two: one for the rules and one for what is only shown, so a presentation
// draw can never shift a rule draw. Seeded per battle; main thread only.
#include <cstdint>

namespace voskbattle {

class BattleRandom {
public:
    explicit BattleRandom(uint64_t seed = 0) { seed48(seed); }

    // As srand48: the seed's low 32 bits above 0x330E.
    void seed48(uint64_t seed);
    // The next draw in [0, 2^31).
    long next();
    // next() / 2^31 in single precision, always below 1 (a draw that rounds up to 1 gives the
    // largest float below 1).
    float rand_0_1();
    // 2 × rand_0_1() − 1, in [−1, 1).
    float rand_minus1_1();
    // An index in [0, n) by integer arithmetic; 0 for n ≤ 0.
    int below(int n);

    uint64_t state() const { return m_state; }
    void setState(uint64_t state) { m_state = state & kMask; }

    static constexpr uint64_t kMultiplier = 0x5DEECE66DULL;
    static constexpr uint64_t kIncrement = 0xBULL;
    static constexpr uint64_t kMask = (1ULL << 48) - 1;

private:
    uint64_t m_state = 0;
};

}  // namespace voskbattle
