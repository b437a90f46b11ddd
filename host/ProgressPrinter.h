#pragma once
// The download bar on standard output. On a terminal it is redrawn in place (carriage return) until
// its line ends, at 100 % or when it is closed (its screen left): other lines, the engine's log on
// standard error included, are printed above an open bar, so that each package leaves one bar line.
// Otherwise it prints plain lines: at 0 %, at each tenth the bar reaches or passes (the tenth
// itself, each one of a jump over several), and where it falls back to (a new try), after which
// its tenths count again. Each package's bar starts at 0 %. Safe to call from any thread.
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

class ProgressPrinter {
public:
    // Into standard output and error; a terminal when standard output is one.
    ProgressPrinter();
    // Into out and err, drawn as on a terminal or not.
    ProgressPrinter(std::FILE* out, std::FILE* err, bool terminal);

    bool terminal() const { return m_terminal; }
    // The bar of package index (from 0) of count at percent (clamped to 0..100).
    void show(int index, int count, int percent);
    // The bar of package index (from 0) of count is complete: shown at 100 % unless it already was.
    void complete(int index, int count);
    // Lines of other output, above the bar.
    void lines(const std::vector<std::string>& texts);
    // Lines on standard error (each text may hold several), above the bar.
    void errorLines(const std::string& text, const std::string& prefix);
    // The bar's line ends where it stands; the next bar is a new one.
    void finish();

private:
    void showLocked(int index, int count, int percent);
    // The bar at percent: redrawn in place on a terminal, a line of its own otherwise.
    void draw(int percent);
    void finishLocked();

    std::mutex m_mutex;
    std::FILE* m_out;
    std::FILE* m_err;
    bool m_terminal;
    bool m_open = false;  // a bar drawn in place holds the current line
    int m_index = 0;
    int m_count = 0;
    int m_percent = -1;  // the bar last shown; -1: none since a finish short of 100 %
    int m_printed = 0;   // the value of the bar's last plain line
};
