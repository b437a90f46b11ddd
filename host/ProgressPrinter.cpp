#include "ProgressPrinter.h"

#include <unistd.h>

ProgressPrinter::ProgressPrinter() : ProgressPrinter(stdout, stderr, isatty(STDOUT_FILENO) == 1) {}

ProgressPrinter::ProgressPrinter(std::FILE* out, std::FILE* err, bool terminal)
    : m_out(out), m_err(err), m_terminal(terminal) {}

void ProgressPrinter::draw(int percent) {
    const int width = 40;
    const int filled = percent * width / 100;
    std::string bar(static_cast<size_t>(filled), '#');
    bar.append(static_cast<size_t>(width - filled), '.');
    std::fprintf(m_out, "%s  package %d/%d [%s] %3d%%", m_terminal ? "\r" : "", m_index + 1, m_count, bar.c_str(),
                 percent);
    // A complete bar is not drawn again: its line ends at once.
    m_open = m_terminal && percent < 100;
    if (!m_open) std::fputc('\n', m_out);
    if (!m_terminal) m_printed = percent;
    std::fflush(m_out);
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
        draw(0);
        if (percent == 0) return;
    }
    const bool fell = percent < m_percent;
    m_percent = percent;
    // A terminal redraws every step; a log keeps a line per tenth, so that it reads the same
    // however the transfer's pieces fall. A bar that falls back (a new try) is always shown.
    if (m_terminal || fell) {
        draw(percent);
        return;
    }
    for (int tenth = m_printed / 10 * 10 + 10; tenth <= percent; tenth += 10) draw(tenth);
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
    if (m_open) std::fputs("\r\033[K", m_out);
    for (const std::string& text : texts) std::fprintf(m_out, "%s\n", text.c_str());
    if (m_open) draw(m_percent);
    std::fflush(m_out);
}

void ProgressPrinter::errorLines(const std::string& text, const std::string& prefix) {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_open) {
        std::fputs("\r\033[K", m_out);
        std::fflush(m_out);
    }
    size_t from = 0;
    for (;;) {
        const size_t end = text.find('\n', from);
        const std::string line = text.substr(from, end == std::string::npos ? std::string::npos : end - from);
        std::fprintf(m_err, "%s%s\n", prefix.c_str(), line.c_str());
        if (end == std::string::npos) break;
        from = end + 1;
    }
    std::fflush(m_err);
    if (m_open) draw(m_percent);
}

void ProgressPrinter::finish() {
    std::lock_guard<std::mutex> lock(m_mutex);
    finishLocked();
}

void ProgressPrinter::finishLocked() {
    if (m_open) std::fputc('\n', m_out);
    m_open = false;
    // A bar closed at 100 % stays the last one shown: the full gauge seen again draws nothing.
    if (m_percent < 100) m_percent = -1;
    std::fflush(m_out);
}
