#pragma once
// What a shown node tree draws, in window (design) points: each visible picture, text, button and
// colour layer smaller than the window with its box, each scroll view with its visible rectangle,
// and what lies in a list. Faults are lines naming the screen, the node and its box; each kind's
// lines are kept sorted, and all kinds so far are written to the file VOSK_FAULTS_FILE names.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {
class Node;
}  // namespace engine

namespace showntree {

enum class Kind { Picture, Label, Button, ColourLayer, ScrollView };

struct Drawn {
    engine::Node* node;
    Kind kind;
    engine::Rect box;
    // The scroll view the node moves with (null for the screen's own nodes).
    engine::Node* list;
    // False for a button with neither a face nor a title: a touch area, which draws nothing.
    bool draws = true;
};

using ToWorld = std::function<engine::Point(engine::Point)>;

// The smallest rectangle in window points holding node's own box (toWorld maps the tree's
// top-level space into the window).
engine::Rect worldBox(engine::Node* node, const ToWorld& toWorld);
// The same for a box of size s at node's origin.
engine::Rect boxOf(engine::Node* node, const engine::Size& s, const ToWorld& toWorld);
// What draws below root while root is shown. A button's face and title are the button's; a scroll
// view gives its visible rectangle, and its content follows with `list` set. Below the members
// named in offPages (pages parked off the window until a swipe brings them in) nothing is taken.
std::vector<Drawn> survey(engine::Node* root, const ToWorld& toWorld, const std::set<std::string>& offPages = {});

// Sharing more than an edge.
bool overlaps(const engine::Rect& a, const engine::Rect& b);
bool contains(const engine::Rect& outer, const engine::Rect& inner);
bool isAncestor(engine::Node* ancestor, engine::Node* node);
std::string boxText(const engine::Rect& r);
// The node's member name, else its class and (for a button or text) its title.
std::string nameOf(engine::Node* node);
std::string describe(const Drawn& d);

class Faults {
public:
    explicit Faults(std::string kind) : m_kind(std::move(kind)) {}
    void add(const std::string& screen, const Drawn& d, const std::string& what);
    void add(const std::string& line) { m_lines.insert(line); }
    bool empty() const { return m_lines.empty(); }
    size_t size() const { return m_lines.size(); }
    // The sorted lines under a count; records them for the faults file and rewrites it.
    std::string report();

private:
    std::string m_kind;
    std::set<std::string> m_lines;
};

// Where the window and the bars lie (window points).
struct Bars {
    engine::Rect window;
    engine::Rect header;
    engine::Rect footer;
};

// Adds a fault for each part of box outside the window or under a bar the screen is shown with.
void place(Faults& faults, const std::string& screen, const Drawn& d, const Bars& bars, bool header, bool footer);

}  // namespace showntree
