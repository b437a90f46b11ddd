/*
 * Draws from the installed source or lrand48(), and makes the result non-negative before below()
 * reduces it to a range.
 */
#include "engine/base/Random.h"

#include <climits>
#include <cstdlib>

namespace engine {

namespace {
RandomSource* s_source = nullptr;
}  // namespace

long Random::next() {
    long v = s_source ? s_source->next() : lrand48();
    // LONG_MIN has no positive counterpart, so negating it would overflow; it becomes 0.
    if (v < 0) v = v == LONG_MIN ? 0 : -v;
    return v;
}

unsigned long Random::below(unsigned long n) {
    if (n == 0) return 0;
    return static_cast<unsigned long>(next()) % n;
}

void Random::setSource(RandomSource* source) { s_source = source; }

RandomSource* Random::source() { return s_source; }

}  // namespace engine
