#include "battle/BattleRandom.h"

#include <cmath>

namespace voskbattle {

void BattleRandom::seed48(uint64_t seed) {
    m_state = ((static_cast<uint64_t>(static_cast<uint32_t>(seed)) << 16) | 0x330EULL) & kMask;
}

long BattleRandom::next() {
    m_state = (kMultiplier * m_state + kIncrement) & kMask;
    return static_cast<long>(m_state >> 17);
}

float BattleRandom::rand_0_1() {
    const float f = static_cast<float>(static_cast<double>(next()) / 2147483648.0);
    // The nearest float of a draw just under 2^31 is 1.0.
    return f < 1.0f ? f : std::nextafter(1.0f, 0.0f);
}

float BattleRandom::rand_minus1_1() { return 2.0f * rand_0_1() - 1.0f; }

int BattleRandom::below(int n) {
    if (n <= 0) return 0;
    // (draw × n) >> 31 stays below n for every draw below 2^31.
    return static_cast<int>((static_cast<uint64_t>(next()) * static_cast<uint64_t>(n)) >> 31);
}

}  // namespace voskbattle
