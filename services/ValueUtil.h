#pragma once
// Reads a number out of a value in whichever form it arrived: a JSON number (Integer or Double),
// a Float, a Bool or a decimal text, so "12" and 12 give the same result.
#include <cstdint>

#include "engine/base/Object.h"

class ValueUtil {
public:
    // Integer, Float, Double, Bool (0/1) or String (atof); def for null and other objects.
    static double toDouble(const engine::Object* value, double def = 0.0);
    // As toDouble, truncated toward zero and clamped to the int range; Strings with atoi rules.
    static int toInt(const engine::Object* value, int def = 0);
    // For ids beyond int: truncated toward zero and clamped; Strings with atoll rules.
    static int64_t toInt64(const engine::Object* value, int64_t def = 0);
    // True for Integer, Float, Double and Bool.
    static bool isNumber(const engine::Object* value);
};
