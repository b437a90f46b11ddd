/*
 * Filters download progress calls down to those worth printing, draws a bar for them, and closes
 * the bar when a download succeeds. A bar drawn on a terminal leaves its line open, and m_open
 * remembers that until endLine ends it.
 */
#include "ProgressPrinter.h"

#include <unistd.h>

#include <cstdio>

#include "services/CacheManager.h"

ProgressPrinter::ProgressPrinter() : m_terminal(isatty(1) == 1) {}

void ProgressPrinter::draw(int percent) {
    const int width = 40;
    int filled = percent * width / 100;
    CacheManager* cache = CacheManager::getInstance();
    std::printf("%s  package %d/%d [", m_terminal ? "\r" : "", cache->getDownloadFileIndex() + 1,
                cache->getDownloadFileCount());
    for (int i = 0; i < width; ++i) std::putchar(i < filled ? '#' : '.');
    std::printf("] %3d%%", percent);
    if (!m_terminal) std::putchar('\n');
    m_open = m_terminal;
    std::fflush(stdout);
}

void ProgressPrinter::onProgress(int percent) {
    if (percent < 0) percent = 0;
    if (percent > 100) percent = 100;
    // An empty queue reports 100 at once: there is no package to show.
    if (percent == m_lastShown || CacheManager::getInstance()->getDownloadFileCount() == 0) return;
    // Off a terminal, after 20 the values 21 to 29 are dropped and 30 prints; 0 and 100 are
    // exempt.
    if (!m_terminal && percent != 0 && percent != 100 && percent / 10 == m_lastShown / 10) return;
    m_lastShown = percent;
    draw(percent);
}

void ProgressPrinter::onSuccess(CacheManagerResult result, const char* /*text*/) {
    if (result != kCacheManagerResultDownload) return;
    endLine();
    // -1 equals no clamped percent, so the next package's 0 prints even after a 0.
    m_lastShown = -1;
}

void ProgressPrinter::endLine() {
    if (m_open) std::putchar('\n');
    m_open = false;
    std::fflush(stdout);
}
