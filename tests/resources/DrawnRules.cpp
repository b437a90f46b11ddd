#include "DrawnRules.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

using Box = picture::DrawnNodes::Box;
using Node = picture::DrawnNodes::Node;

namespace {

// Rounding of the drawn boxes and antialiased edges: less than a device pixel.
constexpr double kSlack = 0.5;

bool overlaps(const Box& a, const Box& b) {
    return a.x0 + kSlack < b.x1 && b.x0 + kSlack < a.x1 && a.y0 + kSlack < b.y1 && b.y0 + kSlack < a.y1;
}

bool contains(const Box& outer, const Box& inner) {
    return inner.x0 + kSlack >= outer.x0 && inner.y0 + kSlack >= outer.y0 && inner.x1 <= outer.x1 + kSlack &&
           inner.y1 <= outer.y1 + kSlack;
}

bool isPicture(const Node& n) { return n.kind == "picture" || n.kind == "nine-slice" || n.kind == "gauge"; }
bool isSurface(const Node& n) { return n.kind == "picture" || n.kind == "nine-slice" || n.kind == "colour"; }
bool isText(const Node& n) { return n.kind == "text"; }

// The window between the bars the picture shows.
Box between(const picture::DrawnNodes& d, const DrawnRules::Window& w) {
    Box b = w.window;
    if (d.header) b.y1 = std::min(b.y1, w.header.y0);
    if (d.footer) b.y0 = std::max(b.y0, w.footer.y1);
    return b;
}

// A picture or colour drawn behind its whole part of the window: the window, the window between
// the bars, or the bar it lies in.
bool isBackground(const Node& n, const picture::DrawnNodes& d, const DrawnRules::Window& w) {
    if (!isSurface(n)) return false;
    if (contains(n.box, w.window) || contains(n.box, between(d, w))) return true;
    if (n.in == "header") return contains(n.box, w.header);
    if (n.in == "footer") return contains(n.box, w.footer);
    return false;
}

double area(const Box& b) { return b.empty() ? 0 : b.width() * b.height(); }

// The screen's class a picture's name gives: "MyPage", "008-BattleEnter", "010-BattleMain-fight".
std::string screenClass(const std::string& name) {
    size_t from = 0;
    while (from < name.size() && name[from] >= '0' && name[from] <= '9') ++from;
    from = from > 0 && from < name.size() && name[from] == '-' ? from + 1 : 0;
    const size_t end = name.find('-', from);
    return name.substr(from, end == std::string::npos ? std::string::npos : end - from);
}

// Scenes that stand between two fades to black and draw nothing of their own but the loading
// animation: the battle's entry (an empty layer that hands on to the battle on its first frame)
// and its exit (which reports the result, then opens the next screen). Their black is the fades'.
bool betweenFades(const picture::DrawnNodes& d) {
    const std::string c = screenClass(d.name);
    return c == "BattleEnter" || c == "BattleExit";
}

// Each node's layer in its part of the window: how many backdrops over the whole window (a
// screen's background, a dialog's dim) are drawn up to it. What lies under a later backdrop is
// dimmed or hidden behind it (a picker over the dialog that opened it, a result over the field).
std::vector<int> layers(const std::vector<Node>& nodes, const DrawnRules::Window& w) {
    std::vector<int> layer(nodes.size(), 0);
    std::vector<std::pair<std::string, int>> count;
    for (size_t i = 0; i < nodes.size(); ++i) {
        auto at = std::find_if(count.begin(), count.end(), [&](const auto& c) { return c.first == nodes[i].in; });
        if (at == count.end()) at = count.insert(count.end(), {nodes[i].in, 0});
        if (isSurface(nodes[i]) && nodes[i].opacity > 0 && contains(nodes[i].box, w.window)) ++at->second;
        layer[i] = at->second;
    }
    return layer;
}

}  // namespace

const char* DrawnRules::name(Rule rule) {
    switch (rule) {
        case kTextsOverlap: return "texts overlapping";
        case kTextCut: return "text cut by its own box";
        case kPictureOverText: return "picture over a text that does not lie on it";
        case kRowOverOutside: return "list row over what lies outside its list";
        case kDialogOffPanel: return "dialog's node off its panel";
        case kNoBackground: return "no background between the bars";
        case kSpriteWithoutTexture: return "sprite without a texture drawn";
        case kPastTheWindow: return "drawn past the window's edge";
        case kGaugeWithoutFrame: return "gauge without the frame it fills";
        case kRuleCount: break;
    }
    return "?";
}

std::string DrawnRules::boxText(const Box& b) {
    using picture::DrawnNodes;
    return "(" + DrawnNodes::number(b.x0) + ", " + DrawnNodes::number(b.y0) + ")-(" + DrawnNodes::number(b.x1) + ", " +
           DrawnNodes::number(b.y1) + ")";
}

std::string DrawnRules::describe(const Node& n) {
    std::string text = n.className;
    if (!n.member.empty()) text += " " + n.member;
    if (isText(n)) {
        std::string t = n.text;
        // At most 40 bytes, not cutting a character.
        if (t.size() > 40) {
            size_t cut = 40;
            while (cut > 0 && (static_cast<unsigned char>(t[cut]) & 0xC0) == 0x80) --cut;
            t = t.substr(0, cut) + "...";
        }
        for (char& c : t)
            if (c == '\n') c = ' ';
        text += " \"" + t + "\"";
    } else if (n.member.empty() && !n.texture.empty()) {
        text += " <" + n.texture + ">";
    }
    if (n.in == "header" || n.in == "footer") text += " in the " + n.in;
    return text + " " + boxText(n.box);
}

std::vector<DrawnRules::Finding> DrawnRules::check(const std::string& picture, const picture::DrawnNodes& d,
                                                   const Window& w) {
    std::vector<Finding> out;
    const auto add = [&](Rule rule, const std::string& what) {
        out.push_back({rule, picture + ": " + name(rule) + ": " + what});
    };
    const std::vector<Node>& nodes = d.nodes;
    const std::vector<int> layer = layers(nodes, w);
    // A dialog's picture is looked at for the dialog, over the screen below it (which its own
    // picture shows).
    const bool dialogOnly = d.kind == "dialog";
    const auto looked = [dialogOnly](const Node& n) { return !dialogOnly || n.in == "dialog"; };
    for (size_t i = 0; i < nodes.size(); ++i) {
        const Node& a = nodes[i];
        if (!looked(a)) continue;
        if (isText(a) && a.clipped) add(kTextCut, describe(a));
        if (a.kind == "picture" && a.texture.empty()) add(kSpriteWithoutTexture, describe(a));
        // Cut by the window's edge; what lies wholly past it (a page parked until a swipe brings
        // it in) shows nothing. A world wider than the window (the battle's field, with its towers,
        // units and their bars) scrolls and zooms under it: the window's edge cuts it as it moves.
        if (!a.world && !contains(w.window, a.box) && overlaps(w.window, a.box) && !isBackground(a, d, w))
            add(kPastTheWindow, describe(a));
        // A bar gauge fills a frame drawn under it at its full size, from the frame's start: its fill
        // alone (a sliver at a low value, nothing at 0) does not read as a gauge.
        if (a.className == "GaugeSprite") {
            bool framed = false;
            for (size_t k = 0; k < i && !framed; ++k) {
                const Node& f = nodes[k];
                framed = f.in == a.in && (f.kind == "picture" || f.kind == "nine-slice") && contains(f.box, a.box) &&
                         f.box.x0 + kSlack >= a.box.x0 && f.box.y0 + kSlack >= a.box.y0 && f.box.y1 <= a.box.y1 + kSlack;
            }
            if (!framed) add(kGaugeWithoutFrame, describe(a));
        }
        for (size_t j = 0; j < nodes.size(); ++j) {
            const Node& b = nodes[j];
            if (i == j || a.in != b.in || layer[i] != layer[j] || !overlaps(a.box, b.box)) continue;
            // A text under a plate drawn over it before the other (a filter over a row, a message
            // window over the field) is dimmed or hidden behind it.
            const auto under = [&] {
                for (size_t k = i + 1; k < j; ++k)
                    if (nodes[k].in == a.in && isSurface(nodes[k]) && nodes[k].opacity > 0 && contains(nodes[k].box, a.box))
                        return true;
                return false;
            };
            if (isText(a) && isText(b) && i < j && !under()) add(kTextsOverlap, describe(a) + " and " + describe(b));
            // A text lies on a picture when it lies inside its box (a title on its face, a cell's
            // texts on its cell). Only a picture drawn after the text covers it: one drawn before
            // is behind it (a field, a map's road, a panel the text stands on).
            if (isPicture(a) && isText(b) && i > j && !contains(a.box, b.box))
                add(kPictureOverText, describe(a) + " over " + describe(b));
        }
    }

    for (const picture::DrawnNodes::List& list : d.lists) {
        const size_t end = list.first + list.count;
        for (size_t r = list.first; r < end; ++r) {
            const Node& row = nodes[r];
            if (!looked(row)) continue;
            for (size_t o = 0; o < nodes.size(); ++o) {
                if (o >= list.first && o < end) continue;
                const Node& other = nodes[o];
                // What the whole list lies on is not outside it, nor a plate drawn behind its rows
                // inside its view (a picker's focus band).
                if (other.in != row.in || layer[o] != layer[r] || !overlaps(row.box, other.box) ||
                    contains(other.box, list.box) || (o < list.first && isSurface(other) && contains(list.box, other.box)))
                    continue;
                add(kRowOverOutside, describe(row) + " in list " + list.className +
                                         (list.member.empty() ? "" : " " + list.member) + " over " + describe(other));
            }
        }
    }

    // A dialog's nodes lie on its panel: its largest picture short of a backdrop over the window;
    // a dialog with none lies on its frame over the whole window (a full-window window), if any.
    std::vector<const Node*> dialog;
    const Node* panel = nullptr;
    const Node* fullFrame = nullptr;
    for (const Node& n : nodes) {
        const bool frame = n.kind == "picture" || n.kind == "nine-slice";
        if (n.in == "dialog" && frame && contains(n.box, w.window)) fullFrame = &n;
        if (n.in != "dialog" || (isSurface(n) && contains(n.box, w.window))) continue;
        dialog.push_back(&n);
        if (frame && (!panel || area(n.box) > area(panel->box))) panel = &n;
    }
    if (!panel) panel = fullFrame;
    if (!dialog.empty() && !panel) add(kDialogOffPanel, "no panel under its " + std::to_string(dialog.size()) + " nodes");
    for (const Node* n : dialog) {
        if (!panel || n == panel || contains(panel->box, n->box)) continue;
        // A picture centred on the panel's edge hangs on it (a close mark on its corner, a badge);
        // a text lies wholly on it.
        const double cx = (n->box.x0 + n->box.x1) / 2, cy = (n->box.y0 + n->box.y1) / 2;
        if (!isText(*n) && cx >= panel->box.x0 && cx <= panel->box.x1 && cy >= panel->box.y0 && cy <= panel->box.y1)
            continue;
        add(kDialogOffPanel, describe(*n) + " off " + describe(*panel));
    }

    // The screen's pictures and colours cover the window between the bars, point by point.
    const Box room = between(d, w);
    const int x0 = static_cast<int>(room.x0), y0 = static_cast<int>(room.y0);
    const int x1 = static_cast<int>(room.x1), y1 = static_cast<int>(room.y1);
    if (!dialogOnly && !betweenFades(d) && x1 > x0 && y1 > y0) {
        const int cols = x1 - x0;
        std::vector<char> covered(static_cast<size_t>(cols) * (y1 - y0), 0);
        for (const Node& n : nodes) {
            if (n.in != "screen" || !isSurface(n)) continue;
            for (int y = std::max(y0, static_cast<int>(n.box.y0 + kSlack)); y < y1 && y + 0.5 < n.box.y1; ++y)
                for (int x = std::max(x0, static_cast<int>(n.box.x0 + kSlack)); x < x1 && x + 0.5 < n.box.x1; ++x)
                    if (y + 0.5 > n.box.y0 && x + 0.5 > n.box.x0) covered[static_cast<size_t>(y - y0) * cols + (x - x0)] = 1;
        }
        Box bare{1e9, 1e9, -1e9, -1e9};
        long missing = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (!covered[static_cast<size_t>(y - y0) * cols + (x - x0)]) {
                    ++missing;
                    bare = Box{std::min(bare.x0, double(x)), std::min(bare.y0, double(y)), std::max(bare.x1, x + 1.0),
                               std::max(bare.y1, y + 1.0)};
                }
        if (missing > 0)
            add(kNoBackground, std::to_string(missing) + " of the " + std::to_string(long(cols) * (y1 - y0)) +
                                   " points of " + boxText(room) + " bare, within " + boxText(bare));
    }
    std::sort(out.begin(), out.end(), [](const Finding& a, const Finding& b) {
        return a.rule != b.rule ? a.rule < b.rule : a.line < b.line;
    });
    out.erase(std::unique(out.begin(), out.end(),
                          [](const Finding& a, const Finding& b) { return a.rule == b.rule && a.line == b.line; }),
              out.end());
    return out;
}
