#pragma once
// The screens the host stacks in its layer area with a bar shown, each with the record the host
// reads it by (its descriptor's bars) and whether it lifts itself above the bars while shown.
// Left out: dialogs (the host holds them above both bars), cells and overlay parts, and the
// full-screen screens (their area shows no bar). The screens' tests check them; the screens'
// picture tool draws them.
#include <functional>
#include <vector>

namespace N_UI {
class DataLayer;
}  // namespace N_UI

namespace shownscreens {

struct Screen {
    // The screen's class, without its namespace.
    const char* name;
    bool header;
    bool footer;
    // The screen raises the host's layer area over both bars while it is shown.
    bool overBars;
    // The screen read as the host reads it (its layout, not entered), or null.
    std::function<N_UI::DataLayer*()> build;
};

// In the order of their names.
std::vector<Screen> screens();

}  // namespace shownscreens
