// The rules over what a picture draws, each on a small drawn state it holds or breaks: what is
// found, in the words of the finding, and what passes (a title on its face, a cell's texts on its
// cell, what a list lies on, a dialog's backdrop, a background or the battle's field past the
// window's edge, the black of the battle's entry between two fades, a gauge on its frame).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DrawnRules.h"

namespace {

using picture::DrawnNodes;

// Makes a node with the fields the rules need. A box reads left, bottom, right, top with y growing
// upward, so {10, 10, 50, 20} is 40 wide and 10 high and prints in a finding as (10, 10)-(50, 20).
DrawnNodes::Node node(const char* kind, const char* member, DrawnNodes::Box box, const char* in = "screen") {
    DrawnNodes::Node n;
    n.kind = kind;
    // kind is a plain char pointer, so it is wrapped in a string to compare letters and not
    // addresses. A nine-slice falls through to Sprite, which is why the expected lines speak of
    // "Sprite panel" and "Sprite close".
    n.className = std::string(kind) == "text" ? "LabelTTF" : std::string(kind) == "colour" ? "LayerColor" : "Sprite";
    n.member = member;
    n.in = in;
    n.box = box;
    // A text shows its member's name, so a finding names it twice, as in LabelTTF a "a".
    if (n.kind == "text") n.text = member;
    // A nine-slice keeps an empty texture and still passes in the cases below; the rule on missing
    // textures is tried on a picture.
    if (n.kind == "picture") n.texture = "/p.png";
    return n;
}

// A bar gauge's fill as the picture records it.
DrawnNodes::Node gauge(const char* member, DrawnNodes::Box box, const char* in = "screen") {
    // The kind is the same as a frame's, so the class name and the texture are what tell a fill
    // from a frame. In the gauge case expImage passes because track, drawn before it, spans the
    // same 430 to 438. The fill onPanel, 8 high on a panel 100 high, is reported, and so is under,
    // whose frame of the right height is drawn after it.
    DrawnNodes::Node n = node("nine-slice", member, box, in);
    n.className = "GaugeSprite";
    n.texture = "/00_gage_exp.png";
    return n;
}

// A node of the battle's field, the world that scrolls under the window.
DrawnNodes::Node fieldNode(const char* kind, DrawnNodes::Box box) {
    DrawnNodes::Node n = node(kind, "", box);
    n.texture = "/battle/lh/sh/gamelayer_obj_etc.png";
    // Lets the node cross the window's edge. A field picture from x -300 to 1380 passes, while
    // ndLVSphere, which lacks this mark and reaches 322 in a window 320 wide, is reported.
    n.world = true;
    return n;
}

// Fills the whole window, so a case that starts with it gives no finding about bare ground and
// shows just the rule it is about. It does not count as a gauge's frame or a dialog's panel: the
// fill alone and the dialog of texts alone both lie over it and are reported.
const DrawnNodes::Node kBackground = node("picture", "bg", {0, 0, 320, 480});

// One drawn state with the findings it must give. The rows below fill the fields by position, so a
// new field belongs at the end with a default, and a row that names its picture must spell out
// kind first.
struct Case {
    const char* name;
    // In drawing order, the later over the earlier, and the rules depend on it. The texts detail
    // and notCreate share ground but pass, since the filter is drawn between them; a plate drawn
    // before its caption passes, while an icon drawn after a text it partly covers is reported.
    std::vector<DrawnNodes::Node> nodes;
    // The two numbers after a list's box are the index of its first node and the count of its
    // nodes. With 3, 2 the list holds nodes 3 and 4, cell and row; frame and band come before them
    // and pass, and badge, node 5, is outside the list and meets the cell between y 140 and 150.
    std::vector<DrawnNodes::List> lists;
    // Compared in order as well as in content. In the dialog case the caption's line stands before
    // the close button's, though the button is drawn first.
    std::vector<std::string> found;
    // Chooses which nodes are looked at. In a picture of kind "dialog" the two screen texts on the
    // same spot give nothing and no background is asked for, while a "screen" picture still has
    // the dialog nodes in it checked.
    const char* kind = "screen";
    // The picture's name, as the road names it.
    const char* picture = "";
};

// The window, then the header and the footer. Between the bars lie 320 by 333 points, 106560 in
// all, which must be covered. The half screen leaves (160, 400)-(320, 414) open, 160 by 14, hence
// the 2240 bare points it expects.
const DrawnRules::Window kWindow{{0, 0, 320, 480}, {0, 414, 320, 480}, {0, 0, 320, 81}};

TEST(DrawnRules, EachRuleFindsWhatBreaksItAndPassesWhatLiesWhereItShould) {
    // Its box lies well inside the window and meets no other node, so the clipped mark alone
    // brings the finding.
    DrawnNodes::Node cut = node("text", "cut", {10, 10, 50, 20});
    cut.clipped = true;
    // Made as a picture first and then stripped, so that it differs from a passing picture in
    // nothing but the texture.
    DrawnNodes::Node bare = node("picture", "bare", {10, 300, 20, 310});
    bare.texture = "";
    // Boundaries to keep when adding rows: texts c and d share the edge x 140 and do not overlap;
    // the text parked starts at 330, wholly past the window, and passes, while off runs from 300
    // to 340 across the edge and does not. A close mark centred on the panel's corner (300, 380)
    // passes, but a button starting at y 390, above the panel's top of 380, is off it.
    const Case cases[] = {
        {"a screen with its background and nothing else", {kBackground}, {}, {}},
        {"texts overlapping; two texts side by side",
         {kBackground, node("text", "a", {10, 10, 50, 20}), node("text", "b", {40, 15, 90, 25}),
          node("text", "c", {100, 10, 140, 20}), node("text", "d", {140, 10, 180, 20})},
         {},
         {"P: texts overlapping: LabelTTF a \"a\" (10, 10)-(50, 20) and LabelTTF b \"b\" (40, 15)-(90, 25)"}},
        {"a text under a filter drawn over it, and the text over the filter",
         {kBackground, node("text", "detail", {110, 20, 170, 30}), node("nine-slice", "filter", {0, 0, 316, 60}),
          node("text", "notCreate", {110, 22, 206, 35})},
         {},
         {}},
        {"texts in the header and on the screen are the bars' rule",
         {kBackground, node("text", "a", {10, 420, 50, 430}), node("text", "b", {10, 420, 50, 430}, "header")},
         {},
         {}},
        {"a text cut by its box", {kBackground, cut}, {}, {"P: text cut by its own box: LabelTTF cut \"cut\" (10, 10)-(50, 20)"}},
        {"a title on its face, a text across a plate behind it, an icon drawn over a text",
         {kBackground, node("nine-slice", "face", {10, 10, 110, 40}), node("text", "title", {20, 15, 100, 35}),
          node("picture", "plate", {10, 100, 60, 120}), node("text", "caption", {40, 105, 90, 115}),
          node("text", "name", {230, 210, 300, 230}), node("picture", "icon", {200, 200, 240, 240})},
         {},
         {"P: picture over a text that does not lie on it: Sprite icon (200, 200)-(240, 240) over LabelTTF name "
          "\"name\" (230, 210)-(300, 230)"}},
        {"a list's rows on what the list lies on and on a band behind them, and one under a badge outside it",
         {kBackground, node("picture", "frame", {0, 90, 320, 400}), node("nine-slice", "band", {0, 120, 320, 160}),
          node("picture", "cell", {0, 100, 320, 150}), node("text", "row", {10, 110, 100, 140}),
          node("picture", "badge", {280, 140, 320, 170})},
         {{"TableView", "list", {0, 100, 320, 300}, 3, 2}},
         {"P: list row over what lies outside its list: Sprite cell (0, 100)-(320, 150) in list TableView list over "
          "Sprite badge (280, 140)-(320, 170)"}},
        {"a dialog on its panel over its backdrop, a close mark on its corner, a button and a text off it",
         {kBackground, node("colour", "dim", {-10, -10, 330, 490}, "dialog"),
          node("nine-slice", "panel", {20, 100, 300, 380}, "dialog"), node("text", "msg", {40, 200, 280, 260}, "dialog"),
          node("nine-slice", "mark", {285, 365, 315, 395}, "dialog"), node("nine-slice", "close", {280, 390, 320, 430}, "dialog"),
          node("text", "caption", {250, 370, 310, 390}, "dialog")},
         {},
         {"P: dialog's node off its panel: LabelTTF caption \"caption\" (250, 370)-(310, 390) off Sprite panel (20, 100)-(300, "
          "380)",
          "P: dialog's node off its panel: Sprite close (280, 390)-(320, 430) off Sprite panel (20, 100)-(300, 380)"}},
        {"a dialog whose frame covers the window, its title on it",
         {kBackground, node("colour", "dim", {0, 0, 320, 480}, "dialog"), node("nine-slice", "frame", {0, 0, 320, 480}, "dialog"),
          node("text", "title", {20, 450, 80, 465}, "dialog")},
         {},
         {}},
        {"a picker over the dialog that opened it, under its dim: its rows and texts pass over the dialog's",
         {node("picture", "panel", {20, 90, 300, 390}, "dialog"), node("text", "label", {80, 210, 140, 225}, "dialog"),
          node("colour", "dim", {-300, -200, 600, 1000}, "dialog"),
          node("nine-slice", "wheel", {70, 200, 270, 350}, "dialog"), node("text", "row", {110, 205, 220, 240}, "dialog"),
          node("text", "over", {100, 220, 120, 230}, "dialog")},
         {{"QZScrollView", "drum", {70, 200, 270, 350}, 4, 1}},
         {"P: texts overlapping: LabelTTF row \"row\" (110, 205)-(220, 240) and LabelTTF over \"over\" (100, 220)-(120, "
          "230)",
          "P: list row over what lies outside its list: LabelTTF row \"row\" (110, 205)-(220, 240) in list QZScrollView "
          "drum over LabelTTF over \"over\" (100, 220)-(120, 230)"},
         "dialog"},
        {"a dialog of texts alone",
         {kBackground, node("text", "msg", {40, 200, 280, 260}, "dialog")},
         {},
         {"P: dialog's node off its panel: no panel under its 1 nodes"}},
        {"a dialog's picture looks at the dialog, not at the screen below (its own picture's)",
         {node("text", "a", {10, 10, 50, 20}), node("text", "b", {10, 10, 50, 20}),
          node("picture", "panel", {20, 100, 300, 380}, "dialog"), node("text", "c", {40, 200, 280, 260}, "dialog"),
          node("text", "d", {40, 200, 280, 260}, "dialog")},
         {},
         {"P: texts overlapping: LabelTTF c \"c\" (40, 200)-(280, 260) and LabelTTF d \"d\" (40, 200)-(280, 260)"},
         "dialog"},
        {"a screen without its background between the bars",
         {node("picture", "half", {0, 0, 160, 480}), node("colour", "strip", {160, 81, 320, 400})},
         {},
         {"P: no background between the bars: 2240 of the 106560 points of (0, 81)-(320, 414) bare, within (160, "
          "400)-(320, 414)"}},
        {"a sprite without a texture", {kBackground, bare}, {}, {"P: sprite without a texture drawn: Sprite bare (10, 300)-(20, 310)"}},
        {"past the window's edge, but a background and a page parked wholly past it",
         {node("picture", "wide", {-40, -40, 360, 520}), node("text", "off", {300, 10, 340, 20}),
          node("text", "parked", {330, 100, 355, 110})},
         {},
         {"P: drawn past the window's edge: LabelTTF off \"off\" (300, 10)-(340, 20)"}},
        {"the battle's field scrolls under the window's edge, its HUD does not",
         {kBackground, fieldNode("picture", {-300, 245, 1380, 334}), fieldNode("picture", {48, 329, 176, 489}),
          fieldNode("gauge", {-14, 439, 46, 445}), node("picture", "ndLVSphere", {242, 130, 322, 210})},
         {},
         {"P: drawn past the window's edge: Sprite ndLVSphere (242, 130)-(322, 210)"}},
        {"a gauge's fill on the frame it fills, one alone, one on a panel taller than it, one under its frame",
         {kBackground, node("nine-slice", "track", {20, 430, 140, 438}, "header"), gauge("expImage", {20, 430, 28, 438}, "header"),
          gauge("alone", {80, 266, 88, 274}), node("picture", "panel", {10, 200, 310, 300}), gauge("onPanel", {60, 250, 70, 258}),
          gauge("under", {60, 150, 70, 158}), node("nine-slice", "late", {60, 150, 200, 158})},
         {},
         {"P: gauge without the frame it fills: GaugeSprite alone (80, 266)-(88, 274)",
          "P: gauge without the frame it fills: GaugeSprite onPanel (60, 250)-(70, 258)",
          "P: gauge without the frame it fills: GaugeSprite under (60, 150)-(70, 158)"}},
        {"the battle's entry draws nothing between its two fades",
         {},
         {},
         {},
         "screen",
         "008-BattleEnter"},
        {"a title that draws nothing is bare",
         {},
         {},
         {"P: no background between the bars: 106560 of the 106560 points of (0, 81)-(320, 414) bare, within (0, "
          "81)-(320, 414)"},
         "screen",
         "002-StartScene"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawnNodes d;
        d.kind = c.kind;
        // Matters for a picture without nodes: under 008-BattleEnter an empty state passes, under
        // 002-StartScene the same state is wholly bare.
        d.name = c.picture;
        // Both bars are on in each case, so the ground that needs a background is the part between
        // them.
        d.header = d.footer = true;
        d.nodes = c.nodes;
        d.lists = c.lists;
        std::vector<std::string> found;
        // "P" is the label that opens each finding's line, as the expected texts show.
        for (const DrawnRules::Finding& f : DrawnRules::check("P", d, kWindow)) found.push_back(f.line);
        // An EXPECT, so one failing case does not keep the later ones from running; the trace
        // above tells which case it was.
        EXPECT_EQ(found, c.found);
    }
}

}  // namespace
