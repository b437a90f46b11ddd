#pragma once
// The metrics of a bitmap font read from its text ".fnt" file: line height, base, the page
// image, each character's rectangle, offsets and advance, and the kerning pairs. Values are pixels;
// values beyond 65536 pixels and ids beyond U+10FFFF are read as absent.
#include <map>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

namespace engine {

struct BMFontChar {
    Rect rect;
    int xOffset = 0, yOffset = 0, xAdvance = 0;
};

class BMFontConfiguration : public Object {
public:
    // Cached by path; null (with a log line) for a missing file or one without a "common" line
    // or characters.
    static BMFontConfiguration* create(const std::string& fntFile);
    static void purgeCache();
    // Parses the text of a file; false when it is not a usable font description.
    bool parse(const std::string& text, const std::string& fntPath);

    int getLineHeight() const { return m_lineHeight; }
    int getBase() const { return m_base; }
    int getFontSize() const { return m_fontSize; }
    const std::string& getAtlasName() const { return m_atlasName; }
    const std::map<unsigned int, BMFontChar>& chars() const { return m_chars; }
    const BMFontChar* charFor(unsigned int codePoint) const;
    int kerning(unsigned int first, unsigned int second) const;

private:
    int m_lineHeight = 0, m_base = 0, m_fontSize = 0;
    std::string m_atlasName;
    std::map<unsigned int, BMFontChar> m_chars;
    std::map<unsigned long long, int> m_kerning;
};

}  // namespace engine
