#pragma once
// The screens the host stacks in its layer area with a bar shown, each with the record the host
// reads it by (its descriptor's bars) and whether it lifts itself above the bars while shown.
// Left out: dialogs (the host holds them above both bars), cells and overlay parts, and the
// full-screen screens (their area shows no bar).
#include <functional>
#include <vector>

#include "support/ScreenFixture.h"

namespace N_UI {
class DataLayer;
}  // namespace N_UI

namespace shownscreens {

struct Screen {
    const char* name;
    bool header;
    bool footer;
    // The screen raises the host's layer area over both bars while it is shown.
    bool overBars;
    std::function<N_UI::DataLayer*()> build;
};

std::vector<Screen> screens();

// The stage for the table's screens: the models they read are dropped before and after a test.
class ScreenTableFixture : public testsupport::ScreenFixture {
protected:
    void dropModels() override;
};

}  // namespace shownscreens
