#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <vector>

namespace engine {

namespace {
std::mutex s_mutex;
std::function<void(const std::string&)> s_sink;
bool s_enabled = true;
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

void log(const char* format, ...) {
    if (!format || !Log::isEnabled()) return;
    va_list ap;
    va_start(ap, format);
    va_list copy;
    va_copy(copy, ap);
    int n = vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string line;
    if (n > 0) {
        std::vector<char> buf(static_cast<size_t>(n) + 1);
        vsnprintf(buf.data(), buf.size(), format, ap);
        line.assign(buf.data(), static_cast<size_t>(n));
    }
    va_end(ap);
    Log::write(line);
}

}  // namespace engine
