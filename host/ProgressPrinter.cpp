#include "ProgressPrinter.h"

#include <unistd.h>

#include <cstdio>

ProgressPrinter::ProgressPrinter() : m_terminal(isatty(STDOUT_FILENO) == 1) {}

void ProgressPrinter::draw() {
    const int width = 40;
    const int filled = m_percent * width / 100;
    std::string bar(static_cast<size_t>(filled), '#');
    bar.append(static_cast<size_t>(width - filled), '.');
    std::printf("%s  package %d/%d [%s] %3d%%%s", m_terminal ? "\r" : "", m_index + 1, m_count, bar.c_str(),
                m_percent, m_terminal ? "" : "\n");
    m_open = m_terminal;
    std::fflush(stdout);
}

void ProgressPrinter::show(int index, int count, int percent) {
    if (percent < 0) percent = 0;
    if (percent > 100) percent = 100;
    const bool samePackage = index == m_index && count == m_count && m_percent >= 0;
    if (samePackage && percent == m_percent) return;
    // A log keeps one line per tenth; a terminal redraws every step. A bar that falls back (a new
    // try) is always shown.
    if (!m_terminal && samePackage && percent > m_percent && percent != 100 && percent / 10 == m_percent / 10)
        return;
    m_index = index;
    m_count = count;
    m_percent = percent;
    draw();
}

void ProgressPrinter::lines(const std::vector<std::string>& texts) {
    if (texts.empty()) return;
    // Erase the bar, print the lines where it stood, and draw the bar again below them.
    if (m_open) std::fputs("\r\033[K", stdout);
    for (const std::string& text : texts) std::printf("%s\n", text.c_str());
    if (m_open) draw();
    std::fflush(stdout);
}

void ProgressPrinter::finish() {
    if (m_open) std::putchar('\n');
    m_open = false;
    m_percent = -1;
    std::fflush(stdout);
}
