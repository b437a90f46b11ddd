/*
 * Flattens a node tree into boxes in window points and turns the boxes that break the window or
 * bar rules into lines of text. survey starts the recursion in walk, which measures nodes through
 * boxOf and the caller's toWorld; place then tests one record at a time and adds its findings to a
 * Faults. The records keep plain node pointers, so the tree must stay alive until the last
 * describe or place on them. Faults::report copies its lines into a map that lives as long as the
 * process, which lets one output file gather several kinds.
 */
#include "ShownTree.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <typeinfo>

#include "engine/base/Array.h"
#include "engine/draw/Scale9Sprite.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Node.h"
#include "engine/text/LabelBMFont.h"
#include "engine/text/LabelTTF.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/ScrollView.h"

namespace showntree {

namespace {

// Rounding of scaled boxes.
constexpr float kSlack = 0.5f;

// Null means the node is no label, while an empty string is a label without text yet; walk treats
// the two differently.
const char* labelString(engine::Node* node) {
    if (auto* l = dynamic_cast<engine::LabelTTF*>(node)) return l->getString();
    if (auto* l = dynamic_cast<engine::LabelBMFont*>(node)) return l->getString();
    return nullptr;
}

// Follows the length prefixes and keeps the last part: "N4N_UI4TeamE" gives first "N_UI", then
// "Team", and stops at the E. A name without a length prefix comes back whole.
std::string className(engine::Node* node) {
    std::string name = typeid(*node).name();
    // Itanium names: digits then the name, nested ones wrapped in N...E.
    std::string out;
    size_t i = name[0] == 'N' ? 1 : 0;
    while (i < name.size() && std::isdigit(static_cast<unsigned char>(name[i]))) {
        const size_t n = std::strtoul(name.c_str() + i, nullptr, 10);
        while (i < name.size() && std::isdigit(static_cast<unsigned char>(name[i]))) ++i;
        out = name.substr(i, n);
        i += n;
    }
    return out.empty() ? name : out;
}

// Parents are recorded before their children. list is passed by value, so a scroll view changes it
// for its own subtree and not for its siblings.
void walk(engine::Node* node, const ToWorld& toWorld, const std::set<std::string>& offPages, engine::Node* list,
          std::vector<Drawn>& out) {
    // Returning here drops the whole subtree, so a visible child of a hidden node is not recorded
    // either.
    if (!node || !node->isVisible() || offPages.count(node->getLayoutMemberName())) return;
    const auto add = [&](Kind kind, const engine::Rect& box) {
        if (box.size.width > 0 && box.size.height > 0) out.push_back({node, kind, box, list});
    };
    // A picture or text the screen fills in as it runs: where it will draw from.
    const auto addPoint = [&](Kind kind) {
        // The anchor is a fraction of the size: a 100 by 40 node with anchor (0.5, 0.5) gives the
        // local point (50, 20). The box keeps zero size, which is how place recognises a point.
        const engine::Size& s = node->getContentSize();
        const engine::Point anchor = node->getAnchorPoint();
        out.push_back({node, kind, engine::Rect(toWorld(node->convertToWorldSpace(
                                                    engine::Point(s.width * anchor.x, s.height * anchor.y))),
                                                engine::Size()),
                       list});
    };
    engine::Node* face = nullptr;
    engine::Node* title = nullptr;
    if (auto* view = dynamic_cast<engine::ScrollView*>(node)) {
        // Recorded before list changes, so a scroll view inside another one names the outer view
        // as its list, not itself.
        add(Kind::ScrollView, boxOf(node, view->getViewSize(), toWorld));
        list = node;
    } else if (auto* b = dynamic_cast<engine::ControlButton*>(node)) {
        add(Kind::Button, worldBox(node, toWorld));
        face = b->getBackgroundSprite();
        title = b->getTitleLabel();
        // add skips a box without width or height, so the last record may belong to another node
        // and must not be touched then.
        if (!out.empty() && out.back().node == node)
            out.back().draws = !b->getCurrentTitle().empty() ||
                               (b->getBackgroundSprite() && b->getBackgroundSprite()->getTexture());
    } else if (const char* text = labelString(node)) {
        if (*text)
            add(Kind::Label, worldBox(node, toWorld));
        else
            addPoint(Kind::Label);
    } else if (dynamic_cast<engine::Scale9Sprite*>(node)) {
        add(Kind::Picture, worldBox(node, toWorld));
    } else if (auto* s = dynamic_cast<engine::Sprite*>(node)) {
        if (s->getTexture())
            add(Kind::Picture, worldBox(node, toWorld));
        else
            addPoint(Kind::Picture);
    } else if (dynamic_cast<engine::LayerColor*>(node)) {
        add(Kind::ColourLayer, worldBox(node, toWorld));
    }
    if (!node->getChildren()) return;
    for (engine::Object* o : node->getChildren()->objects()) {
        auto* child = dynamic_cast<engine::Node*>(o);
        // The button's own record already stands for its face and title; its other children are
        // still walked.
        if (child && child != face && child != title) walk(child, toWorld, offPages, list, out);
    }
}

// Keyed by kind and shared by all Faults objects; a later report of the same kind replaces the
// earlier lines.
std::map<std::string, std::set<std::string>>& recorded() {
    static std::map<std::string, std::set<std::string>> all;
    return all;
}

}  // namespace

engine::Rect worldBox(engine::Node* node, const ToWorld& toWorld) {
    return boxOf(node, node->getContentSize(), toWorld);
}

engine::Rect boxOf(engine::Node* node, const engine::Size& s, const ToWorld& toWorld) {
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    // All four corners are needed because scaling or rotation can swap which one is lowest: a 100
    // by 40 box turned by a quarter becomes 40 by 100.
    for (const engine::Point& corner : {engine::Point(0, 0), engine::Point(s.width, 0), engine::Point(0, s.height),
                                        engine::Point(s.width, s.height)}) {
        const engine::Point p = toWorld(node->convertToWorldSpace(corner));
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    return engine::Rect(minX, minY, maxX - minX, maxY - minY);
}

std::vector<Drawn> survey(engine::Node* root, const ToWorld& toWorld, const std::set<std::string>& offPages) {
    std::vector<Drawn> out;
    walk(root, toWorld, offPages, nullptr, out);
    return out;
}

bool overlaps(const engine::Rect& a, const engine::Rect& b) {
    // The shared depth must exceed kSlack on both axes. With a ending at x 100, b starting at 99.6
    // does not overlap it, but b starting at 99.4 does.
    return a.origin.x + kSlack < b.getMaxX() && b.origin.x + kSlack < a.getMaxX() &&
           a.origin.y + kSlack < b.getMaxY() &&
           b.origin.y + kSlack < a.getMaxY();
}

bool contains(const engine::Rect& outer, const engine::Rect& inner) {
    // Each side may stick out by up to kSlack and still count as inside.
    return inner.origin.x + kSlack >= outer.origin.x && inner.origin.y + kSlack >= outer.origin.y &&
           inner.getMaxX() <= outer.getMaxX() + kSlack && inner.getMaxY() <= outer.getMaxY() + kSlack;
}

bool isAncestor(engine::Node* ancestor, engine::Node* node) {
    // The climb starts at node itself, so a node counts as its own ancestor; a null node gives
    // false.
    for (engine::Node* n = node; n; n = n->getParent())
        if (n == ancestor) return true;
    return false;
}

std::string boxText(const engine::Rect& r) {
    char text[96];
    std::snprintf(text, sizeof text, "(%g, %g)-(%g, %g)", r.origin.x, r.origin.y, r.getMaxX(), r.getMaxY());
    return text;
}

std::string nameOf(engine::Node* node) {
    if (!node->getLayoutMemberName().empty()) return "\"" + node->getLayoutMemberName() + "\"";
    std::string name = className(node);
    if (auto* b = dynamic_cast<engine::ControlButton*>(node)) {
        if (!b->getCurrentTitle().empty()) name += " \"" + b->getCurrentTitle() + "\"";
    } else if (const char* text = labelString(node)) {
        std::string t = text;
        if (t.size() > 40) t = t.substr(0, 40) + "...";
        // A line break in a label would split its fault over two lines of the report.
        for (char& c : t)
            if (c == '\n') c = ' ';
        name += " \"" + t + "\"";
    }
    return name;
}

std::string describe(const Drawn& d) {
    std::string text = nameOf(d.node) + " " + boxText(d.box);
    if (d.list) text += " in list " + nameOf(d.list);
    return text;
}

void Faults::add(const std::string& screen, const Drawn& d, const std::string& what) {
    // The set merges equal lines, so size counts distinct texts rather than calls.
    m_lines.insert(screen + ": " + describe(d) + ": " + what);
}

std::string Faults::report() {
    recorded()[m_kind] = m_lines;
    if (const char* path = std::getenv("VOSK_FAULTS_FILE")) {
        // The file is rewritten whole from the map, so the latest report leaves every kind
        // reported so far in it.
        std::ofstream file(path, std::ios::trunc);
        for (const auto& kind : recorded())
            for (const std::string& line : kind.second) file << kind.first << ": " << line << "\n";
    }
    std::string text = std::to_string(m_lines.size()) + " " + m_kind + ":\n";
    for (const std::string& line : m_lines) text += "  " + line + "\n";
    return text;
}

void place(Faults& faults, const std::string& screen, const Drawn& d, const Bars& bars, bool header, bool footer) {
    if (!contains(bars.window, d.box)) faults.add(screen, d, "leaves the window");
    // Records from addPoint land here. The point is tested strictly and without slack, so one
    // exactly on a bar's edge is not under it.
    if (d.box.size.width <= 0) {
        const engine::Point p = d.box.origin;
        const auto inside = [&p](const engine::Rect& r) {
            return p.x > r.origin.x && p.x < r.getMaxX() && p.y > r.origin.y && p.y < r.getMaxY();
        };
        if (header && inside(bars.header)) faults.add(screen, d, "under the header");
        if (footer && inside(bars.footer)) faults.add(screen, d, "under the footer");
        return;
    }
    if (header && overlaps(d.box, bars.header)) faults.add(screen, d, "under the header");
    if (footer && overlaps(d.box, bars.footer)) faults.add(screen, d, "under the footer");
}

}  // namespace showntree
