#pragma once
// A number of seconds on a command line: a plain decimal number (digits, optionally a point and more
// digits) above 0 and at most a whole bound, compared as written. What strtod takes besides ("1e3",
// "+5", " 5", "0x10", "inf", "nan", ".5", "5.") is refused, so that tools/run.sh, which checks the
// host's values by the same rule, agrees with the program on every value.
#include <cstdlib>
#include <string>

class CommandLineValue {
public:
    static bool seconds(const std::string& text, unsigned most, double& out) {
        const size_t point = text.find('.');
        std::string whole = text.substr(0, point);
        const std::string fraction = point == std::string::npos ? "" : text.substr(point + 1);
        if (!digits(whole) || (point != std::string::npos && !digits(fraction))) return false;
        whole.erase(0, whole.find_first_not_of('0'));
        const bool fractionZero = fraction.find_first_not_of('0') == std::string::npos;
        if (whole.empty() && fractionZero) return false;
        const std::string bound = std::to_string(most);
        if (whole.size() != bound.size() ? whole.size() > bound.size() : whole > bound || (whole == bound && !fractionZero))
            return false;
        out = std::strtod(text.c_str(), nullptr);
        return true;
    }

private:
    static bool digits(const std::string& s) {
        return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
    }
};
