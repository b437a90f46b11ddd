#pragma once
// Shows the chain's download progress as a bar on standard output: redrawn in place on a
// terminal, one line per tenth otherwise.
#include <string>

#include "services/CacheManagerDelegateProtocol.h"

class ProgressPrinter : public CacheManagerDelegateProtocol {
public:
    ProgressPrinter();

    void onProgress(int percent) override;
    void onSuccess(CacheManagerResult result, const char* text) override;
    // Ends a bar drawn in place, so that other output starts on a line of its own.
    void endLine();

private:
    void draw(int percent);
    bool m_terminal;
    int m_lastShown = -1;
    bool m_open = false;  // a bar is on the current line
};
