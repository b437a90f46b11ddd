#pragma once
// A bitmap-font label. Its size comes from the font's real metrics: each line is the sum of the
// characters' advances and kerning, and lines are the font's line height apart (pixels divided by
// the content scale factor in force). Characters the font lacks are skipped.
#include <string>
#include <vector>

#include "engine/text/LabelProtocol.h"
#include "engine/text/LabelTTF.h"
#include "engine/scene/NodeRGBA.h"

namespace engine {

class BMFontConfiguration;

class LabelBMFont : public NodeRGBA, public LabelProtocol {
public:
    static LabelBMFont* create();
    // Null when the font file cannot be read or is malformed.
    static LabelBMFont* create(const char* text, const char* fntFile);
    static LabelBMFont* create(const char* text, const char* fntFile, float width,
                               TextAlignment alignment = kTextAlignmentLeft);
    ~LabelBMFont() override;
    bool init() override;
    virtual bool initWithString(const char* text, const char* fntFile, float width, TextAlignment alignment);

    void setString(const char* text) override;
    const char* getString() const override { return m_text.c_str(); }
    // False (and nothing changes) when the file cannot be used.
    bool setFntFile(const char* fntFile);
    const char* getFntFile() const { return m_fntFile.c_str(); }
    void setWidth(float width);
    void setAlignment(TextAlignment a) { m_alignment = a; }
    TextAlignment getAlignment() const { return m_alignment; }
    BMFontConfiguration* getConfiguration() const { return m_config; }
    // The content scale factor its text was last laid out at (pixels of the font per point).
    float getLayoutScale() const { return m_layoutScale; }
    // Characters of the text that the font could not show.
    unsigned int missingCharacters() const { return m_missing; }
    // A character the font shows, where the layout puts it: its cell from x (points from the
    // label's left, before the alignment of its line) as wide as its advance, on a line (0 the top).
    struct Place {
        unsigned int codePoint;
        float x, advance;
        unsigned int line;
    };
    const std::vector<Place>& getPlaces() const { return m_places; }
    // One draw for all its glyphs (none for an empty text).
    void draw() override;

private:
    void updateLayout();
    std::string m_text, m_fntFile;
    float m_width = 0;
    TextAlignment m_alignment = kTextAlignmentLeft;
    BMFontConfiguration* m_config = nullptr;
    unsigned int m_missing = 0;
    float m_layoutScale = 1;
    std::vector<Place> m_places;
};

}  // namespace engine
