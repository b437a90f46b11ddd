#include "engine/base/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace engine {

namespace {

// From 1e21 on the exponent form, where JavaScript's number text switches too: the digits there
// are mostly zeros the value does not hold.
constexpr double kDigitsBelow = 1e21;

template <typename T>
std::string format(T v) {
    if (std::isnan(v)) return "nan";
    if (std::isinf(v)) return v < 0 ? "-inf" : "inf";
    if (v == 0) return "0";
    char buf[64];
    if (std::fabs(v) < kDigitsBelow && v == std::floor(v)) {
        std::snprintf(buf, sizeof buf, "%.0f", static_cast<double>(v));
        return buf;
    }
    const std::to_chars_result r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

}  // namespace

std::string NumberText::fromDouble(double v) { return format(v); }

std::string NumberText::fromFloat(float v) { return format(v); }

}  // namespace engine
