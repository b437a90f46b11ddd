/*
 * Lays out a text in a bitmap font, working in font pixels and storing the results in points.
 * Changes of text, font or width end in updateLayout(), which rebuilds the character places, the
 * count of missing characters and the content size together. The label retains its font, so
 * purging the font cache does not take it away.
 */
#include "engine/text/LabelBMFont.h"
#include "engine/draw/RenderState.h"

#include <algorithm>

#include "engine/text/BMFontConfiguration.h"
#include "engine/scene/Director.h"
#include "engine/text/TextMetrics.h"

namespace engine {

LabelBMFont::~LabelBMFont() { safeRelease(m_config); }

LabelBMFont* LabelBMFont::create() {
    LabelBMFont* l = new LabelBMFont();
    if (!l->init()) {
        delete l;
        return nullptr;
    }
    l->autorelease();
    return l;
}

LabelBMFont* LabelBMFont::create(const char* text, const char* fnt) { return create(text, fnt, 0, kTextAlignmentLeft); }

LabelBMFont* LabelBMFont::create(const char* text, const char* fnt, float width, TextAlignment a) {
    LabelBMFont* l = new LabelBMFont();
    if (!l->initWithString(text, fnt, width, a)) {
        delete l;
        return nullptr;
    }
    l->autorelease();
    return l;
}

bool LabelBMFont::init() {
    setAnchorPoint(Point(0.5f, 0.5f));
    m_rgba.cascadeColor = m_rgba.cascadeOpacity = true;
    return true;
}

bool LabelBMFont::initWithString(const char* text, const char* fnt, float width, TextAlignment a) {
    init();
    if (!setFntFile(fnt)) return false;
    m_width = width > 0 ? width : 0;
    m_alignment = a;
    m_text = text ? text : "";
    updateLayout();
    return true;
}

bool LabelBMFont::setFntFile(const char* fnt) {
    // A null name becomes "", which create() refuses, so the assignment of fnt below never sees
    // null.
    BMFontConfiguration* c = BMFontConfiguration::create(fnt ? fnt : "");
    if (!c) return false;
    m_fntFile = fnt;
    assignRetained(m_config, c);
    updateLayout();
    return true;
}

void LabelBMFont::setString(const char* text) {
    const std::string t = text ? text : "";
    if (t == m_text) return;
    m_text = t;
    updateLayout();
}

void LabelBMFont::setWidth(float width) {
    m_width = width > 0 ? width : 0;
    updateLayout();
}

void LabelBMFont::updateLayout() {
    m_missing = 0;
    m_places.clear();
    if (!m_config) {
        setContentSize(Size());
        return;
    }
    const float scale = Director::getInstance()->getContentScaleFactor();
    m_layoutScale = scale;
    const float widthPx = m_width * scale;
    float longest = 0, x = 0;
    size_t lines = 1;
    unsigned int prev = 0;
    bool any = false;
    for (unsigned int cp : TextMetrics::codePoints(m_text)) {
        if (cp == '\n') {
            longest = std::max(longest, x);
            x = 0;
            prev = 0;
            ++lines;
            continue;
        }
        const BMFontChar* c = m_config->charFor(cp);
        // prev is left alone here, so kerning is looked up between the neighbours of a skipped
        // character.
        if (!c) {
            ++m_missing;
            continue;
        }
        const float kern = static_cast<float>(prev ? m_config->kerning(prev, cp) : 0);
        const float step = static_cast<float>(c->xAdvance) + kern;
        // Lines break between characters, without regard to words. The test x > 0 lets a character
        // wider than the limit stand on its line instead of leaving an empty line before it.
        if (widthPx > 0 && x > 0 && x + step > widthPx) {
            longest = std::max(longest, x);
            x = 0;
            ++lines;
        }
        // With scale 2, advances 20 and 30 and a kerning of -2, the second cell starts at (20 - 2)
        // / 2 = 9 points and the line is (20 + 28) / 2 = 24 points wide.
        m_places.push_back(Place{cp, (x + kern) / scale, static_cast<float>(c->xAdvance) / scale,
                                 static_cast<unsigned int>(lines - 1)});
        x += step;
        prev = cp;
        any = true;
    }
    longest = std::max(longest, x);
    // A text whose characters are all missing still has the height of its lines; an empty text has
    // none.
    if (!any && m_text.empty()) lines = 0;
    setContentSize(Size(longest / scale, static_cast<float>(lines) * static_cast<float>(m_config->getLineHeight()) / scale));
}

void LabelBMFont::draw() {
    if (!m_text.empty() && m_config) RenderState::getInstance()->addDraws(1);
}

}  // namespace engine
