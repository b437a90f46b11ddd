#pragma once
// The debug log. Never pass secrets (keys, session values, passwords) to it.
#include <functional>
#include <string>

namespace engine {

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

class Log {
public:
    // Receives every line instead of standard error (tests capture lines with it); empty restores stderr.
    static void setSink(std::function<void(const std::string&)> sink);
    // Lines are dropped while disabled (player builds).
    static void setEnabled(bool enabled);
    static bool isEnabled();
    static void write(const std::string& line);
};

}  // namespace engine
