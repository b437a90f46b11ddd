#pragma once
// Where font files are looked for. The game names its TrueType font by an absolute path on the
// device; a path that does not exist here is looked up by its file name in the font folder.
#include <string>

namespace engine {

class FontPaths {
public:
    static void setFontFolder(const std::string& folder);
    static const std::string& getFontFolder();
    // The file to read for a font name: the name when it exists (absolute, or through the search
    // paths), else the font folder's file of that base name when present, else empty.
    static std::string resolve(const std::string& fontName);
};

}  // namespace engine
