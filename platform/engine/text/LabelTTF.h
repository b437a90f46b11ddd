#pragma once
// A TrueType label. Its size comes from the deterministic text-metric model (TextMetrics): with
// dimensions, the width is fixed and lines wrap (a height of 0 grows with the lines).
#include <string>

#include "engine/text/LabelProtocol.h"
#include "engine/draw/Sprite.h"

namespace engine {

enum TextAlignment { kTextAlignmentLeft = 0, kTextAlignmentCenter = 1, kTextAlignmentRight = 2 };
enum VerticalTextAlignment { kVerticalTextAlignmentTop = 0, kVerticalTextAlignmentCenter = 1, kVerticalTextAlignmentBottom = 2 };

class LabelTTF : public Sprite, public LabelProtocol {
public:
    static LabelTTF* create();
    static LabelTTF* create(const char* text, const char* fontName, float fontSize);
    static LabelTTF* create(const char* text, const char* fontName, float fontSize, const Size& dimensions,
                            TextAlignment hAlignment, VerticalTextAlignment vAlignment = kVerticalTextAlignmentTop);
    bool init() override;
    virtual bool initWithString(const char* text, const char* fontName, float fontSize, const Size& dimensions,
                                TextAlignment hAlignment, VerticalTextAlignment vAlignment);

    void setString(const char* text) override;
    const char* getString() const override { return m_text.c_str(); }
    virtual void setFontName(const char* fontName);
    virtual const char* getFontName() const { return m_fontName.c_str(); }
    // Sizes of 0 or less are ignored.
    virtual void setFontSize(float size);
    virtual float getFontSize() const { return m_fontSize; }
    void setDimensions(const Size& dimensions);
    const Size& getDimensions() const { return m_dimensions; }
    void setHorizontalAlignment(TextAlignment a) { m_hAlignment = a; }
    TextAlignment getHorizontalAlignment() const { return m_hAlignment; }
    void setVerticalAlignment(VerticalTextAlignment a) { m_vAlignment = a; }
    VerticalTextAlignment getVerticalAlignment() const { return m_vAlignment; }

    void enableShadow(const Size& offset, float opacity, float blur, bool updateTexture = true);
    void disableShadow(bool updateTexture = true);
    bool isShadowEnabled() const { return m_shadow; }
    const Size& getShadowOffset() const { return m_shadowOffset; }
    float getShadowOpacity() const { return m_shadowOpacity; }
    float getShadowBlur() const { return m_shadowBlur; }
    void enableStroke(const Color3B& color, float size, bool updateTexture = true);
    void disableStroke(bool updateTexture = true) { (void)updateTexture; m_stroke = false; }
    bool isStrokeEnabled() const { return m_stroke; }
    // The file the font would be read from ("" when none is found).
    std::string getResolvedFontPath() const;
    // Times the text was laid out (a new texture in a real renderer).
    unsigned int layoutCount() const { return m_layouts; }

protected:
    void updateLayout();

    std::string m_text;
    std::string m_fontName = "Helvetica";
    float m_fontSize = 12;
    Size m_dimensions;
    TextAlignment m_hAlignment = kTextAlignmentCenter;
    VerticalTextAlignment m_vAlignment = kVerticalTextAlignmentTop;
    bool m_shadow = false, m_stroke = false;
    Size m_shadowOffset;
    float m_shadowOpacity = 0, m_shadowBlur = 0, m_strokeSize = 0;
    Color3B m_strokeColor;
    unsigned int m_layouts = 0;
};

}  // namespace engine
