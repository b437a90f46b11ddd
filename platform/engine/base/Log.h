#pragma once
// The debug log. Never pass secrets (keys, session values, passwords) to it.
#include <functional>
#include <string>

namespace engine {

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
// A developer's debug message: a line of the log at the debug level, written only while the
// debug dumps are on.
void logDebug(const char* format, ...) __attribute__((format(printf, 1, 2)));
// A debug dump (a data tree or a server answer for developers): one message, often of many lines.
void logDump(const char* format, ...) __attribute__((format(printf, 1, 2)));

class Log {
public:
    // Receives every line instead of standard error (tests capture lines with it); empty restores stderr.
    static void setSink(std::function<void(const std::string&)> sink);
    // Lines are dropped while disabled (player builds).
    static void setEnabled(bool enabled);
    static bool isEnabled();
    static void write(const std::string& line);

    // Receives each debug dump whole instead of the log; empty: a dump's lines go to the log one by one.
    static void setDumpSink(std::function<void(const std::string&)> sink);
    // The debug level: dumps and debug messages are not built while it is off (or while the log is).
    static void setDumpsEnabled(bool enabled);
    static bool dumpsEnabled();
    static void writeDump(const std::string& text);
};

}  // namespace engine
