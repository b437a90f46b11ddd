#pragma once
// What a picture draws, as data: one record for every node that draws, in draw order, with the box
// it draws in design points (origin at the window's bottom-left), cut by the scroll views and
// clipping nodes above it but not at the window's edge; a text's box is the extent of its glyphs as
// the picture lays them out. Written as JSON beside the picture, in a fixed key order with fixed
// number formatting, so that two runs give the same bytes; read back by the checks.
#include <string>
#include <vector>

namespace picture {

class DrawnNodes {
public:
    struct Box {
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        double width() const { return x1 - x0; }
        double height() const { return y1 - y0; }
        bool empty() const { return !(x1 > x0 && y1 > y0); }
    };

    struct Node {
        // "picture", "nine-slice", "text", "colour", "gauge" or "draw".
        std::string kind;
        // The node's class, without its namespace.
        std::string className;
        // Its layout member name, or "".
        std::string member;
        // "screen", "dialog", "header" or "footer": the part of the window it is drawn in.
        std::string in = "screen";
        // Drawn in a world wider than the window that scrolls and zooms under it (a battle's field):
        // the window shows a part of it, so its edge may cut what lies there.
        bool world = false;
        Box box;
        // Its picture's file (relative to the folder it was found in), or "".
        std::string texture;
        std::string text;
        // A text whose glyphs do not all fit its own box.
        bool clipped = false;
        int opacity = 255;
    };

    // A scroll view shown: its visible rectangle, and the nodes drawn within it (its rows), which are
    // nodes [first, first + count) in draw order.
    struct List {
        std::string className;
        std::string member;
        Box box;
        size_t first = 0;
        size_t count = 0;
    };

    std::string name;
    // "screen" or "dialog".
    std::string kind = "screen";
    // Whether the host's header and footer are drawn.
    bool header = false;
    bool footer = false;
    std::vector<Node> nodes;
    std::vector<List> lists;

    // The JSON text: one node a line, keys in a fixed order, numbers to a hundredth of a point.
    std::string json() const;
    // Reads what json() wrote; false, with the reason in error, for anything else.
    static bool parse(const std::string& text, DrawnNodes* out, std::string* error);
    // Writes json() at path (its folder must exist), beside it first and renamed over it: no
    // half-written file is left at the path. False, with the reason in error, when it cannot.
    bool write(const std::string& path, std::string* error) const;
    // A number as json() writes it: at most two decimals, no trailing zeros, never "-0".
    static std::string number(double value);
};

}  // namespace picture
