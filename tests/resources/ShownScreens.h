#pragma once
// What the host shows a player, as a table: the screens it stacks in its layer area with a bar
// shown, each with the record the host reads it by (its descriptor's bars) and whether it lifts
// itself above the bars while shown, and the dialogs it holds above both bars, each opened as its
// opener does; with the models they read and sample rows for their lists. Left out: cells and
// overlay parts (they show inside these) and the full-screen screens (their area shows no bar).
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Node;
}  // namespace engine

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
    // Members holding pages parked off the window until a swipe brings them in.
    std::set<std::string> offPages;
    // What its opener gives it before the push (empty when nothing).
    std::function<void(N_UI::DataLayer*)> prepare;
};

std::vector<Screen> screens();

// A dialog the host holds above both bars, opened as the game opens it.
struct Dialog {
    const char* name;
    // Loads it as its opener does and hands it to the host's dialog holder; null when it cannot.
    std::function<engine::Node*()> open;
};

std::vector<Dialog> dialogs();

// Drops the models the table's screens read (before a stage and after it).
void dropModels();
// Drops the item readers the table's lists keep.
void releaseReaders();
// SQL statements giving the lists rows (units, decks, accessories, recipes and their materials,
// help pages), so each list shows cells.
const char* sampleRows();
// The server's answers ("data" of each function) giving the lists fed from it rows.
std::vector<std::pair<std::string, std::string>> sampleAnswers();

}  // namespace shownscreens
