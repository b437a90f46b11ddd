/*
 * Formats printf-style messages and routes them to a replaceable sink, or to standard error when
 * none is set. log() and logDebug() build a line with vformat() and pass it to Log::write();
 * logDump() goes through Log::writeDump(), which falls back to write() line by line. The switches
 * and both sinks are shared between threads, so they are read and changed under one mutex. The
 * entry points test the switches before formatting, which spares the cost of building text that
 * would be dropped.
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <vector>

namespace engine {

namespace {
std::mutex s_mutex;
std::function<void(const std::string&)> s_sink;
std::function<void(const std::string&)> s_dumpSink;
bool s_enabled = true;
bool s_dumpsEnabled = true;

std::string vformat(const char* format, va_list ap) {
    va_list copy;
    // The measuring pass consumes its argument list, so it works on a copy and leaves ap fresh for
    // the second pass.
    va_copy(copy, ap);
    int n = vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string line;
    if (n > 0) {
        // The measured length leaves out the terminating zero: "%d items" with 12 gives n = 8 and
        // needs 9 bytes. An empty result or a formatting error (n <= 0) yields an empty string.
        std::vector<char> buf(static_cast<size_t>(n) + 1);
        vsnprintf(buf.data(), buf.size(), format, ap);
        line.assign(buf.data(), static_cast<size_t>(n));
    }
    return line;
}
}  // namespace

void Log::setSink(std::function<void(const std::string&)> sink) {
    std::lock_guard<std::mutex> lock(s_mutex);
    s_sink = std::move(sink);
}

void Log::setEnabled(bool enabled) {
    std::lock_guard<std::mutex> lock(s_mutex);
    s_enabled = enabled;
}

bool Log::isEnabled() {
    std::lock_guard<std::mutex> lock(s_mutex);
    return s_enabled;
}

void Log::write(const std::string& line) {
    // The sink is copied under the lock and called after it is released, because the mutex is not
    // recursive: a sink that itself logs or changes a setting would otherwise deadlock.
    std::function<void(const std::string&)> sink;
    {
        std::lock_guard<std::mutex> lock(s_mutex);
        if (!s_enabled) return;
        sink = s_sink;
    }
    if (sink)
        sink(line);
    else
        fprintf(stderr, "%s\n", line.c_str());
}

void Log::setDumpSink(std::function<void(const std::string&)> sink) {
    std::lock_guard<std::mutex> lock(s_mutex);
    s_dumpSink = std::move(sink);
}

void Log::setDumpsEnabled(bool enabled) {
    std::lock_guard<std::mutex> lock(s_mutex);
    s_dumpsEnabled = enabled;
}

bool Log::dumpsEnabled() {
    std::lock_guard<std::mutex> lock(s_mutex);
    // Both switches must be on, so turning the log off also silences dumps while s_dumpsEnabled
    // keeps its value.
    return s_enabled && s_dumpsEnabled;
}

void Log::writeDump(const std::string& text) {
    std::function<void(const std::string&)> sink;
    {
        std::lock_guard<std::mutex> lock(s_mutex);
        if (!s_enabled || !s_dumpsEnabled) return;
        sink = s_dumpSink;
    }
    if (sink) {
        sink(text);
        return;
    }
    // Without a dump sink the text is split at newlines: "a\nb" writes "a" and "b", while "a\n"
    // writes "a" and then an empty line. Each piece takes the lock anew, so lines from other
    // threads may fall in between.
    size_t from = 0;
    for (;;) {
        const size_t end = text.find('\n', from);
        write(text.substr(from, end == std::string::npos ? std::string::npos : end - from));
        if (end == std::string::npos) break;
        from = end + 1;
    }
}

void log(const char* format, ...) {
    if (!format || !Log::isEnabled()) return;
    va_list ap;
    va_start(ap, format);
    std::string line = vformat(format, ap);
    va_end(ap);
    Log::write(line);
}

void logDebug(const char* format, ...) {
    if (!format || !Log::dumpsEnabled()) return;
    va_list ap;
    va_start(ap, format);
    std::string line = vformat(format, ap);
    va_end(ap);
    // Debug messages are gated by the dump switch but go to the line sink, not to the dump sink.
    Log::write(line);
}

void logDump(const char* format, ...) {
    if (!format || !Log::dumpsEnabled()) return;
    va_list ap;
    va_start(ap, format);
    std::string text = vformat(format, ap);
    va_end(ap);
    Log::writeDump(text);
}

}  // namespace engine
