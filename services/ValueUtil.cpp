/*
 * Turns a loosely typed engine value into a double, int or 64-bit integer. Numeric classes go
 * through numberOf, and the integer readers then truncate and clamp the result; texts use the
 * conversions of String instead. The default answers only null and foreign classes, not a text
 * without digits.
 */
#include "services/ValueUtil.h"

#include <cmath>
#include <limits>

#include "engine/base/String.h"
#include "engine/base/Value.h"

using namespace engine;

namespace {

template <typename T>
T clampTruncate(double v) {
    if (std::isnan(v)) return 0;
    v = std::trunc(v);
    // Comparing before the cast avoids undefined conversions. The int64_t maximum rounds up to
    // 2^63 as a double, so >= is needed to catch that value too.
    if (v <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
    if (v >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
    return static_cast<T>(v);
}

// Leaves out untouched when it returns false, so callers may read it only after true.
bool numberOf(const Object* value, double& out) {
    if (auto* i = dynamic_cast<const Integer*>(value)) out = i->getValue();
    else if (auto* d = dynamic_cast<const Double*>(value)) out = d->getValue();
    else if (auto* f = dynamic_cast<const Float*>(value)) out = f->getValue();
    else if (auto* b = dynamic_cast<const Bool*>(value)) out = b->getValue() ? 1 : 0;
    else return false;
    return true;
}

}  // namespace

bool ValueUtil::isNumber(const Object* value) {
    double v;
    return value && numberOf(value, v);
}

double ValueUtil::toDouble(const Object* value, double def) {
    if (!value) return def;
    double v;
    if (numberOf(value, v)) return v;
    if (auto* s = dynamic_cast<const String*>(value)) return s->doubleValue();
    return def;
}

int ValueUtil::toInt(const Object* value, int def) {
    if (!value) return def;
    if (auto* i = dynamic_cast<const Integer*>(value)) return i->getValue();
    double v;
    if (numberOf(value, v)) return clampTruncate<int>(v);
    if (auto* s = dynamic_cast<const String*>(value)) return s->intValue();
    return def;
}

int64_t ValueUtil::toInt64(const Object* value, int64_t def) {
    if (!value) return def;
    if (auto* i = dynamic_cast<const Integer*>(value)) return i->getValue();
    double v;
    if (numberOf(value, v)) return clampTruncate<int64_t>(v);
    if (auto* s = dynamic_cast<const String*>(value)) return s->longValue();
    return def;
}
