#include "ProgressPrinter.h"

#include <unistd.h>

#include <cstdio>

ProgressPrinter::ProgressPrinter() : m_terminal(isatty(STDOUT_FILENO) == 1) {}

void ProgressPrinter::draw() {
    const int width = 40;
    const int filled = m_percent * width / 100;
    std::string bar(static_cast<size_t>(filled), '#');
    bar.append(static_cast<size_t>(width - filled), '.');
    std::printf("%s  package %d/%d [%s] %3d%%", m_terminal ? "\r" : "", m_index + 1, m_count, bar.c_str(), m_percent);
    // A complete bar is not drawn again: its line ends at once.
    m_open = m_terminal && m_percent < 100;
    if (!m_open) std::putchar('\n');
    std::fflush(stdout);
}

void ProgressPrinter::show(int index, int count, int percent) {
    std::lock_guard<std::mutex> lock(m_mutex);
    showLocked(index, count, percent);
}

void ProgressPrinter::showLocked(int index, int count, int percent) {
    if (percent < 0) percent = 0;
    if (percent > 100) percent = 100;
    const bool samePackage = index == m_index && count == m_count && m_percent >= 0;
    if (samePackage && percent == m_percent) return;
    if (!samePackage) {
        finishLocked();
        m_index = index;
        m_count = count;
        // Seen first part-way (or the gauge still full from the package before): it began at 0 %.
        m_percent = 0;
        draw();
        if (percent == 0) return;
    }
    // A log keeps one line per tenth; a terminal redraws every step. A bar that falls back (a new
    // try) is always shown.
    if (!m_terminal && percent > m_percent && percent != 100 && percent / 10 == m_percent / 10) return;
    m_percent = percent;
    draw();
}

void ProgressPrinter::complete(int index, int count) {
    std::lock_guard<std::mutex> lock(m_mutex);
    const bool samePackage = index == m_index && count == m_count && m_percent >= 0;
    if (!samePackage || m_percent < 100) showLocked(index, count, 100);
    finishLocked();
}

void ProgressPrinter::lines(const std::vector<std::string>& texts) {
    if (texts.empty()) return;
    std::lock_guard<std::mutex> lock(m_mutex);
    // Erase the bar, print the lines where it stood, and draw the bar again below them.
    if (m_open) std::fputs("\r\033[K", stdout);
    for (const std::string& text : texts) std::printf("%s\n", text.c_str());
    if (m_open) draw();
    std::fflush(stdout);
}

void ProgressPrinter::errorLines(const std::string& text, const std::string& prefix) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_open) {
        std::fputs("\r\033[K", stdout);
        std::fflush(stdout);
    }
    size_t from = 0;
    for (;;) {
        const size_t end = text.find('\n', from);
        const std::string line = text.substr(from, end == std::string::npos ? std::string::npos : end - from);
        std::fprintf(stderr, "%s%s\n", prefix.c_str(), line.c_str());
        if (end == std::string::npos) break;
        from = end + 1;
    }
    std::fflush(stderr);
    if (m_open) draw();
}

void ProgressPrinter::finish() {
    std::lock_guard<std::mutex> lock(m_mutex);
    finishLocked();
}

void ProgressPrinter::finishLocked() {
    if (m_open) std::putchar('\n');
    m_open = false;
    // A bar closed at 100 % stays the last one shown: the full gauge seen again draws nothing.
    if (m_percent < 100) m_percent = -1;
    std::fflush(stdout);
}
