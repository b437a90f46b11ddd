#pragma once
// The one text form of a number wherever a value becomes text (rows, answers, request bodies,
// settings): a whole number below 1e21 in magnitude as its digits ("3000000000", never "3e+09"),
// any other finite number as the shortest text that reads back to the same value ("0.1",
// "1e-07", "1e+21"); "nan", "inf" and "-inf" for the rest. Negative zero reads "0".
#include <string>

namespace engine {

class NumberText {
public:
    static std::string fromDouble(double v);
    // Shortest for the float's own precision: 0.1f gives "0.1", not the digits of its double.
    static std::string fromFloat(float v);
};

}  // namespace engine
