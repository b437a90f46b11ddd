#pragma once
// The download bar on standard output. On a terminal it is redrawn in place (carriage return) and
// other lines are printed above it, so that each package leaves one bar line; otherwise it prints
// plain lines: at 0 %, at each new tenth and at 100 %.
#include <string>
#include <vector>

class ProgressPrinter {
public:
    ProgressPrinter();

    bool terminal() const { return m_terminal; }
    // The bar of package index (from 0) of count at percent (clamped to 0..100).
    void show(int index, int count, int percent);
    // Lines of other output, above the bar.
    void lines(const std::vector<std::string>& texts);
    // The current package's bar is complete: its line ends.
    void finish();

private:
    void draw();

    bool m_terminal;
    bool m_open = false;  // a bar drawn in place holds the current line
    int m_index = 0;
    int m_count = 0;
    int m_percent = -1;   // the bar last shown; -1: none since the last finish
};
