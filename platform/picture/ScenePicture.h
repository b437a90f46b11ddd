#pragma once
// A picture of a node tree as the device would show it: the design window at a whole-number
// scale (640 x 960 pixels by default), drawn with cairo in the engine's draw order, texts with pango
// in one font file. The engine's y grows upwards: the picture's top row is the design window's top.
// A texture file that cannot be read as a PNG, or a font file that cannot be read, refuses the
// picture (named in the error); nothing partial is ever left at the output path.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "picture/DrawnNodes.h"

namespace engine {
class Node;
}

namespace picture {

class ScenePicture {
public:
    static constexpr const char* kDefaultFontFile = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";

    struct Options {
        std::string fontFile = kDefaultFontFile;
        // Device pixels per design point.
        int scale = 2;
        int designWidth = 320, designHeight = 480;
        // Nodes below which what is drawn lies in another part of the window than the screen
        // ("header", "footer", "dialog"): what the drawn nodes' "in" says.
        std::map<const engine::Node*, std::string> parts;
        // Nodes below which what is drawn is a world wider than the window that scrolls under it
        // (a battle's field): what the drawn nodes' "world" says.
        std::set<const engine::Node*> worlds;
    };

    // Opaque pixels, row 0 at the top, each 0xRRGGBB (alpha dropped: the background is opaque).
    struct Pixels {
        int width = 0, height = 0;
        std::vector<uint32_t> rgb;
        uint32_t at(int x, int y) const { return rgb[static_cast<size_t>(y) * width + x]; }
    };

    // Writes the PNG at path (its folder must exist) with the default options; false, with the
    // reason in error and no file written, when the tree cannot be drawn or the path not written.
    static bool write(engine::Node* root, const std::string& path, std::string* error);
    static bool write(engine::Node* root, const std::string& path, const Options& options, std::string* error);
    // The same, with what it draws recorded in drawn (its nodes and lists; the caller names it).
    static bool write(engine::Node* root, const std::string& path, const Options& options, DrawnNodes* drawn,
                      std::string* error);
    // The same picture in memory (out or drawn may be null).
    static bool draw(engine::Node* root, const Options& options, Pixels* out, std::string* error);
    static bool draw(engine::Node* root, const Options& options, Pixels* out, DrawnNodes* drawn, std::string* error);
};

}  // namespace picture
