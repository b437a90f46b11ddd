#pragma once
// The host program's running output: each change of the chain's download state, each request the
// stand-in server and its asset host received, the host's own lines (scene changes, taps) and the
// download bar as the download screen shows it, printed in the order they happened.
#include <cstddef>
#include <string>

#include "ProgressPrinter.h"

namespace standin {
class StandinServer;
}
namespace N_UI {
class DlScene;
}

class HostTrace {
public:
    explicit HostTrace(standin::StandinServer& server);

    static const char* stateText(int state);

    // Prints what happened since the last call: a change of state first (a request can only
    // follow the state change of its own frame, or have caused one in a later frame), then the
    // requests in the order they arrived.
    void poll();
    // The last poll; a bar still open ends its line.
    void end();

    // A line of the host's own (a scene change, a tap), printed at once: what the frame that
    // changed the scene sent follows it.
    void note(const std::string& text);
    // The download bar as the download screen shows it: its "k/n" counter and its gauge.
    void showDownload(N_UI::DlScene* screen);
    // The visible screen changes: a bar still open ends its line where it stands.
    void leaveScreen();
    // Lines on standard error (the engine's log), each with prefix, kept off the bar; any thread.
    void errorLines(const std::string& text, const std::string& prefix) { m_bar.errorLines(text, prefix); }
    // Every game-server request with its parameters (otherwise only the tutorial's saves and the
    // quest and friend requests).
    void showAllParams() { m_allParams = true; }


private:
    standin::StandinServer& m_server;
    ProgressPrinter m_bar;
    int m_state = -1;
    size_t m_seen = 0;
    size_t m_seenAssets = 0;
    std::string m_counter;
    int m_percent = -1;
    bool m_allParams = false;
};
