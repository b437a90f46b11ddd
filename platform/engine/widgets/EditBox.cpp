/*
 * Builds a text field on the button: a touch lifted inside starts editing, typeText replaces the
 * whole text and pressReturn ends the editing, each telling the delegate if there is one.
 * m_editing makes a second start or end do nothing. The text is kept in UTF-8, so lengths are
 * counted in characters, not bytes.
 */
#include "engine/widgets/EditBox.h"

#include "engine/widgets/EditBoxDelegate.h"
#include "engine/text/LabelTTF.h"
#include "engine/draw/Scale9Sprite.h"
#include "engine/text/TextMetrics.h"

namespace engine {

EditBox* EditBox::create(const Size& size, Scale9Sprite* normal, Scale9Sprite* pressed, Scale9Sprite* disabled) {
    EditBox* e = new EditBox();
    if (!e->initWithSizeAndBackgroundSprite(size, normal)) {
        delete e;
        return nullptr;
    }
    // These get the field's size inside setBackgroundSpriteForState, as the preferred size is
    // already set.
    if (pressed) e->setBackgroundSpriteForState(pressed, kControlStateHighlighted);
    if (disabled) e->setBackgroundSpriteForState(disabled, kControlStateDisabled);
    e->autorelease();
    return e;
}

bool EditBox::initWithSizeAndBackgroundSprite(const Size& size, Scale9Sprite* normal) {
    if (!normal) return false;
    if (!initWithLabelAndBackgroundSprite(LabelTTF::create("", "", 12), normal)) return false;
    setZoomOnTouchDown(false);
    setPreferredSize(size);
    setContentSize(size);
    return true;
}

void EditBox::setText(const char* text) { m_text = text ? text : ""; }

std::string EditBox::getDisplayedText() const {
    if (!isPassword()) return m_text;
    // One star for each character: "é" is two bytes but one star.
    return std::string(TextMetrics::codePoints(m_text).size(), '*');
}

void EditBox::setFont(const char* fontName, int fontSize) {
    m_fontName = fontName ? fontName : "";
    m_fontSize = fontSize;
}

void EditBox::openKeyboard() {
    if (m_editing) return;
    m_editing = true;
    if (m_delegate) m_delegate->editBoxEditingDidBegin(this);
}

void EditBox::typeText(const char* text) {
    std::string t = text ? text : "";
    if (m_maxLength > 0) {
        // Cut at a character boundary.
        size_t chars = 0, i = 0;
        while (i < t.size() && chars < static_cast<size_t>(m_maxLength)) {
            const unsigned char c = static_cast<unsigned char>(t[i]);
            // The lead byte gives the length: 0xC3 >> 5 is 6, so "é" moves i by 2; a stray byte
            // counts as one character.
            i += c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
            ++chars;
        }
        // A sequence cut short at the end can carry i past the text.
        t = t.substr(0, std::min(i, t.size()));
    }
    m_text = t;
    if (m_delegate) m_delegate->editBoxTextChanged(this, m_text);
}

void EditBox::pressReturn() {
    if (!m_editing) return;
    m_editing = false;
    // A callback may release the box or clear the delegate, hence the extra reference and the
    // second test.
    retain();
    if (m_delegate) m_delegate->editBoxEditingDidEnd(this);
    if (m_delegate) m_delegate->editBoxReturn(this);
    release();
}

void EditBox::ccTouchEnded(Touch* touch, Event* event) {
    ControlButton::ccTouchEnded(touch, event);
    if (isTouchInside(touch)) openKeyboard();
}

}  // namespace engine
