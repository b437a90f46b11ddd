/*
 * Keeps the text and style of a label and derives the sprite's size from them. Setters that affect
 * the layout end in updateLayout(), which measures the text and hands Sprite a rectangle of that
 * size; shadow and stroke are only recorded.
 */
#include "engine/text/LabelTTF.h"

#include "engine/device/FontPaths.h"
#include "engine/text/TextMetrics.h"

namespace engine {

LabelTTF* LabelTTF::create() {
    LabelTTF* l = new LabelTTF();
    if (!l->init()) {
        delete l;
        return nullptr;
    }
    l->autorelease();
    return l;
}

LabelTTF* LabelTTF::create(const char* text, const char* fontName, float fontSize) {
    return create(text, fontName, fontSize, Size(), kTextAlignmentCenter, kVerticalTextAlignmentTop);
}

LabelTTF* LabelTTF::create(const char* text, const char* fontName, float fontSize, const Size& dimensions,
                           TextAlignment h, VerticalTextAlignment v) {
    LabelTTF* l = new LabelTTF();
    if (!l->initWithString(text, fontName, fontSize, dimensions, h, v)) {
        delete l;
        return nullptr;
    }
    l->autorelease();
    return l;
}

bool LabelTTF::init() { return initWithString("", "Helvetica", 12, Size(), kTextAlignmentCenter, kVerticalTextAlignmentTop); }

bool LabelTTF::initWithString(const char* text, const char* fontName, float fontSize, const Size& dimensions,
                              TextAlignment h, VerticalTextAlignment v) {
    // The call is qualified because this class's own init() leads back here and would recurse.
    if (!Sprite::init()) return false;
    m_fontName = fontName ? fontName : "";
    // A size of 0 or less becomes 12 here, whereas setFontSize() keeps the current size.
    m_fontSize = fontSize > 0 ? fontSize : 12;
    m_dimensions = Size(dimensions.width > 0 ? dimensions.width : 0, dimensions.height > 0 ? dimensions.height : 0);
    m_hAlignment = h;
    m_vAlignment = v;
    m_text = text ? text : "";
    updateLayout();
    return true;
}

void LabelTTF::updateLayout() {
    Size s = TextMetrics::measure(m_text, m_fontSize, m_dimensions.width);
    // A fixed dimension replaces the measured one. With dimensions 200 by 0 and font size 10, a
    // text that wraps to three lines gives 200 by 3 * 14.48 = 43.44.
    if (m_dimensions.width > 0) s.width = m_dimensions.width;
    if (m_dimensions.height > 0) s.height = m_dimensions.height;
    setTextureRect(Rect(0, 0, s.width, s.height));
    ++m_layouts;
}

void LabelTTF::setString(const char* text) {
    const std::string t = text ? text : "";
    if (t == m_text) return;
    m_text = t;
    updateLayout();
}

// The metric model takes no font name, so a new name leaves the size as it was but still counts as
// a layout.
void LabelTTF::setFontName(const char* fontName) {
    const std::string f = fontName ? fontName : "";
    if (f == m_fontName) return;
    m_fontName = f;
    updateLayout();
}

void LabelTTF::setFontSize(float size) {
    // Written as a negated comparison so that NaN is refused too.
    if (!(size > 0) || size == m_fontSize) return;
    m_fontSize = size;
    updateLayout();
}

void LabelTTF::setDimensions(const Size& d) {
    m_dimensions = Size(d.width > 0 ? d.width : 0, d.height > 0 ? d.height : 0);
    updateLayout();
}

void LabelTTF::enableShadow(const Size& offset, float opacity, float blur, bool) {
    m_shadow = true;
    m_shadowOffset = offset;
    m_shadowOpacity = opacity;
    m_shadowBlur = blur;
}

// Offset, opacity and blur keep their last values and can still be read.
void LabelTTF::disableShadow(bool) { m_shadow = false; }

void LabelTTF::enableStroke(const Color3B& color, float size, bool) {
    m_stroke = true;
    m_strokeColor = color;
    m_strokeSize = size;
}

std::string LabelTTF::getResolvedFontPath() const { return FontPaths::resolve(m_fontName); }

}  // namespace engine
