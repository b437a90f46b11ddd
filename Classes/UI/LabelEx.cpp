/*
 * Layout reading drives this label: the property callback only records flags, and onNodeLoaded
 * then applies font, shadow and fitting in that order. A flag that arrives after onNodeLoaded is
 * therefore not acted on by it.
 */
#include "UI/LabelEx.h"

#include <cmath>
#include <cstring>

#include "services/StringUtil.h"

using namespace engine;

namespace N_UI {

LabelEx* LabelEx::create() {
    LabelEx* l = new LabelEx();
    if (!l->init()) {
        delete l;
        return nullptr;
    }
    l->autorelease();
    return l;
}

void LabelEx::initialize(int type) {
    if (type == 1) m_nonShadow = true;
}

void LabelEx::setString(const char* text) {
    if (m_fontName != kFontName) setFontName(kFontName);
    LabelTTF::setString(text);
}

bool LabelEx::onAssignCCBMemberVariable(Object*, const char*, Node*) { return false; }

bool LabelEx::onAssignCCBCustomProperty(Object* target, const char* name, LayoutCustomValue*) {
    if (target != this || !name) return false;
    // The property's presence switches its flag on; the value is not read.
    if (strcmp(name, "fitFontSize") == 0) {
        setFitFontSize(true);
        return true;
    }
    if (strcmp(name, "nonShadow") == 0) {
        m_nonShadow = true;
        return true;
    }
    return false;
}

void LabelEx::onNodeLoaded(Node*, LayoutNodeLoader*) {
    setFontName(kFontName);
    if (!m_nonShadow) enableShadow(shadowOffset(), 1.0f, 0, true);
    if (getFitFontSize()) fitFontSize();
}

void LabelEx::fitFontSize() {
    const Size box = getContentSize();
    if (box.width == 0 || box.height == 0) return;
    // One full-width character is measured in place of the real text, so the label itself is
    // resized only once, at the end.
    LabelTTF* probe = LabelTTF::create("あ", getFontName(), getFontSize());
    if (!probe) return;
    float size = probe->getFontSize();
    const int n = StringUtil::wlen(getString());
    for (;;) {
        const Size ch = probe->getContentSize();
        // Rounds down to whole characters. With 12 characters in a 100 by 40 box, a 17 by 17 glyph
        // gives 5 a line, 3 lines and height 51, too tall; at 16.5 it is 6 a line, 2 lines and 33,
        // which fits.
        const int perLine = static_cast<int>(box.width / ch.width);
        // A box narrower than one character holds no text; an empty text always fits.
        bool fits = n == 0;
        if (!fits && perLine > 0) {
            const int lines = static_cast<int>(std::ceil(static_cast<double>(n) / perLine));
            fits = static_cast<int>(lines * ch.height) <= box.height;
        }
        if (fits) break;
        size -= 0.5f;
        probe->setFontSize(size);
        // Ends the loop at the floor even when the text still does not fit.
        if (size <= kMinFitFontSize) {
            size = kMinFitFontSize;
            break;
        }
    }
    setFontSize(size);
}

}  // namespace N_UI
