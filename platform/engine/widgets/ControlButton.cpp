/*
 * Shows one title label and one background at a time, picked from maps keyed by state number. The
 * touch methods change the highlight and send events; a flag change recomputes m_state in the base
 * class, which calls back into needsLayout here, and that method picks, fills, measures and
 * centres the two nodes. The setters store a value that the same layout then reads, at once or
 * when its state comes up. The maps hold a reference of their own on each label and sprite,
 * besides the one of the child list.
 */
#include "engine/widgets/ControlButton.h"

#include <algorithm>

#include "engine/text/LabelBMFont.h"
#include "engine/text/LabelTTF.h"
#include "engine/base/Log.h"
#include "engine/draw/Scale9Sprite.h"
#include "engine/actions/ScaleTo.h"

namespace engine {

namespace {
// getTitleForState returns a reference, so its last resort must outlive the call.
const std::string kEmpty;
// A cross-cast to the label interface; null for a null node or one that is no label.
LabelProtocol* asLabel(Node* n) { return dynamic_cast<LabelProtocol*>(n); }
}  // namespace

ControlButton::ControlButton() = default;

ControlButton::~ControlButton() {
    for (auto& kv : m_titleLabels) kv.second->release();
    for (auto& kv : m_backgrounds) kv.second->release();
}

ControlButton* ControlButton::create() {
    ControlButton* b = new ControlButton();
    if (!b->init()) {
        delete b;
        return nullptr;
    }
    b->autorelease();
    return b;
}

ControlButton* ControlButton::create(Node* label, Scale9Sprite* background) {
    ControlButton* b = new ControlButton();
    if (!b->initWithLabelAndBackgroundSprite(label, background)) {
        delete b;
        return nullptr;
    }
    b->autorelease();
    return b;
}

ControlButton* ControlButton::create(const std::string& title, const char* fontName, float fontSize) {
    // The title travels inside the label: initWithLabelAndBackgroundSprite reads it back with
    // getString.
    return create(LabelTTF::create(title.c_str(), fontName, fontSize), Scale9Sprite::create());
}

ControlButton* ControlButton::create(Scale9Sprite* background) {
    return create(LabelTTF::create("", "Helvetica", 30), background);
}

bool ControlButton::init() { return initWithLabelAndBackgroundSprite(LabelTTF::create("", "Helvetica", 30), Scale9Sprite::create()); }

bool ControlButton::initWithLabelAndBackgroundSprite(Node* label, Scale9Sprite* background) {
    if (!label || !asLabel(label)) {
        log("ControlButton: the title must be a label");
        return false;
    }
    // The qualified call matters: init() is overridden here to call this very method, so a virtual
    // call would recurse without end.
    Control::init();
    // Opens needsLayout, which the base setters can also reach and which returns at once until
    // this is set.
    m_parentInited = true;
    m_isPushed = false;
    m_zoomOnTouchDown = true;
    m_adjustBackgroundImage = true;
    setAnchorPoint(Point(0.5f, 0.5f));
    ignoreAnchorPointForPosition(false);
    m_rgba.cascadeColor = m_rgba.cascadeOpacity = true;
    if (!background) background = Scale9Sprite::create();
    const std::string title = asLabel(label)->getString();
    // The title is stored before the label is added, because adding the label runs needsLayout,
    // which overwrites the label's text with the stored title.
    setTitleForState(title, kControlStateNormal);
    setTitleColorForState(Color3B::WHITE, kControlStateNormal);
    setTitleLabelForState(label, kControlStateNormal);
    setBackgroundSpriteForState(background, kControlStateNormal);
    needsLayout();
    return true;
}

// --- state ----------------------------------------------------------------------

void ControlButton::setHighlighted(bool highlighted) {
    Control::setHighlighted(highlighted);
    // Stops a zoom still running, so that a quick press and release do not leave two scalings
    // pulling against each other.
    stopActionByTag(kZoomActionTag);
    if (m_zoomOnTouchDown) {
        const float scale = (isHighlighted() && isEnabled() && !isSelected()) ? 1.1f : 1.0f;
        Action* zoom = runAction(ScaleTo::create(0.05f, scale));
        if (zoom) zoom->setTag(kZoomActionTag);
    }
}

void ControlButton::setEnabled(bool enabled) { Control::setEnabled(enabled); }
void ControlButton::setSelected(bool selected) { Control::setSelected(selected); }

// --- touches ----------------------------------------------------------------------

bool ControlButton::ccTouchBegan(Touch* touch, Event*) {
    if (!isTouchInside(touch) || !isEnabled() || !isVisible() || !hasVisibleParents()) return false;
    m_isPushed = true;
    setHighlighted(true);
    sendActionsForControlEvents(kControlEventTouchDown);
    return true;
}

// The highlight also remembers whether the last point was inside, so comparing it with the new one
// tells enter and exit from plain drags. A press followed by moves inside, outside, outside and
// inside sends drag inside, drag exit, drag outside and drag enter. A button selected or disabled
// in mid-press loses the highlight and sends no drag events.
void ControlButton::ccTouchMoved(Touch* touch, Event*) {
    if (!isEnabled() || !m_isPushed || isSelected()) {
        if (isHighlighted()) setHighlighted(false);
        return;
    }
    const bool inside = isTouchInside(touch);
    if (inside && !isHighlighted()) {
        setHighlighted(true);
        sendActionsForControlEvents(kControlEventTouchDragEnter);
    } else if (inside && isHighlighted()) {
        sendActionsForControlEvents(kControlEventTouchDragInside);
    } else if (!inside && isHighlighted()) {
        setHighlighted(false);
        sendActionsForControlEvents(kControlEventTouchDragExit);
    } else {
        sendActionsForControlEvents(kControlEventTouchDragOutside);
    }
}

void ControlButton::ccTouchEnded(Touch* touch, Event*) {
    // The push and the highlight are cleared before the event goes out, so a handler sees the
    // button already released and what it sets is not undone here.
    m_isPushed = false;
    setHighlighted(false);
    sendActionsForControlEvents(isTouchInside(touch) ? kControlEventTouchUpInside : kControlEventTouchUpOutside);
}

void ControlButton::ccTouchCancelled(Touch*, Event*) {
    m_isPushed = false;
    setHighlighted(false);
    sendActionsForControlEvents(kControlEventTouchCancel);
}

// --- per-state values ---------------------------------------------------------------

const std::string& ControlButton::getTitleForState(unsigned int state) const {
    // Keys are whole state numbers, not bit masks: 10 (highlighted and selected) matches only a
    // title stored under 10, otherwise the normal one is used.
    auto it = m_titles.find(state);
    if (it != m_titles.end()) return it->second;
    it = m_titles.find(kControlStateNormal);
    return it != m_titles.end() ? it->second : kEmpty;
}

void ControlButton::setTitleForState(const std::string& title, unsigned int state) {
    m_titles[state] = title;
    if (state == m_state) needsLayout();
}

Color3B ControlButton::getTitleColorForState(unsigned int state) const {
    auto it = m_titleColors.find(state);
    if (it != m_titleColors.end()) return it->second;
    it = m_titleColors.find(kControlStateNormal);
    return it != m_titleColors.end() ? it->second : Color3B::WHITE;
}

void ControlButton::setTitleColorForState(const Color3B& color, unsigned int state) {
    m_titleColors[state] = color;
    if (state == m_state) needsLayout();
}

Node* ControlButton::getTitleLabelForState(unsigned int state) const {
    auto it = m_titleLabels.find(state);
    if (it != m_titleLabels.end()) return it->second;
    it = m_titleLabels.find(kControlStateNormal);
    return it != m_titleLabels.end() ? it->second : nullptr;
}

void ControlButton::setTitleLabelForState(Node* label, unsigned int state) {
    if (!label || !asLabel(label)) return;
    auto it = m_titleLabels.find(state);
    if (it != m_titleLabels.end()) {
        // Releasing and then retaining the same label could destroy it in between.
        if (it->second == label) return;
        if (it->second->getParent() == this) removeChild(it->second, true);
        it->second->release();
        m_titleLabels.erase(it);
    }
    label->retain();
    m_titleLabels[state] = label;
    label->setVisible(false);
    label->setAnchorPoint(m_labelAnchorPoint);
    if (!label->getParent()) addChild(label, 1);
    // Also renews m_titleLabel, which may still point at the label just released.
    needsLayout();
}

void ControlButton::setTitleTTFForState(const char* fontName, unsigned int state) {
    if (LabelTTF* ttf = dynamic_cast<LabelTTF*>(getTitleLabelForState(state))) {
        ttf->setFontName(fontName);
    } else {
        // The new label starts at size 12, so setTitleTTFSizeForState has to come after this call;
        // on a bitmap label it changes no size.
        setTitleLabelForState(LabelTTF::create(getTitleForState(state).c_str(), fontName, 12), state);
    }
    needsLayout();
}

const char* ControlButton::getTitleTTFForState(unsigned int state) const {
    LabelTTF* ttf = dynamic_cast<LabelTTF*>(getTitleLabelForState(state));
    return ttf ? ttf->getFontName() : "";
}

void ControlButton::setTitleTTFSizeForState(float size, unsigned int state) {
    if (LabelTTF* ttf = dynamic_cast<LabelTTF*>(getTitleLabelForState(state))) ttf->setFontSize(size);
    needsLayout();
}

float ControlButton::getTitleTTFSizeForState(unsigned int state) const {
    LabelTTF* ttf = dynamic_cast<LabelTTF*>(getTitleLabelForState(state));
    return ttf ? ttf->getFontSize() : 0;
}

void ControlButton::setTitleBMFontForState(const char* fnt, unsigned int state) {
    LabelBMFont* bm = dynamic_cast<LabelBMFont*>(getTitleLabelForState(state));
    // The lookup may have fallen back to the normal state's label; count() makes sure the state
    // has its own before the font file is changed, otherwise the state gets a new label.
    if (bm && m_titleLabels.count(state)) {
        bm->setFntFile(fnt);
    } else if (LabelBMFont* made = LabelBMFont::create(getTitleForState(state).c_str(), fnt)) {
        setTitleLabelForState(made, state);
    } else {
        log("ControlButton: bitmap font %s unusable; the title keeps its label", fnt ? fnt : "");
    }
    needsLayout();
}

const char* ControlButton::getTitleBMFontForState(unsigned int state) const {
    LabelBMFont* bm = dynamic_cast<LabelBMFont*>(getTitleLabelForState(state));
    return bm ? bm->getFntFile() : "";
}

Scale9Sprite* ControlButton::getBackgroundSpriteForState(unsigned int state) const {
    auto it = m_backgrounds.find(state);
    if (it != m_backgrounds.end()) return it->second;
    it = m_backgrounds.find(kControlStateNormal);
    return it != m_backgrounds.end() ? it->second : nullptr;
}

void ControlButton::setBackgroundSpriteForState(Scale9Sprite* sprite, unsigned int state) {
    if (!sprite) return;
    auto it = m_backgrounds.find(state);
    if (it != m_backgrounds.end()) {
        if (it->second == sprite) return;
        if (it->second->getParent() == this) removeChild(it->second, true);
        it->second->release();
        m_backgrounds.erase(it);
    }
    sprite->retain();
    m_backgrounds[state] = sprite;
    sprite->setVisible(false);
    sprite->setAnchorPoint(Point(0.5f, 0.5f));
    if (!sprite->getParent()) addChild(sprite);
    // setPreferredSize reaches only the sprites present at the time, so one added later gets the
    // size here.
    if (m_preferredSize.width > 0 || m_preferredSize.height > 0) sprite->setPreferredSize(m_preferredSize);
    needsLayout();
}

void ControlButton::setBackgroundSpriteFrameForState(SpriteFrame* frame, unsigned int state) {
    if (Scale9Sprite* s = Scale9Sprite::createWithSpriteFrame(frame)) setBackgroundSpriteForState(s, state);
}

// --- layout -----------------------------------------------------------------------

void ControlButton::setPreferredSize(const Size& size) {
    // Negative sides count as 0, and the background follows the title only when both are 0: (-5,
    // 40) is stored as (0, 40) and turns the following off.
    const Size s(size.width > 0 ? size.width : 0, size.height > 0 ? size.height : 0);
    m_preferredSize = s;
    m_adjustBackgroundImage = s.width == 0 && s.height == 0;
    if (!m_adjustBackgroundImage)
        for (auto& kv : m_backgrounds) kv.second->setPreferredSize(s);
    needsLayout();
}

void ControlButton::setAdjustBackgroundImage(bool on) {
    m_adjustBackgroundImage = on;
    needsLayout();
}

void ControlButton::setMargins(int h, int v) {
    m_marginH = h;
    m_marginV = v;
    needsLayout();
}

void ControlButton::setLabelAnchorPoint(const Point& p) {
    m_labelAnchorPoint = p;
    for (auto& kv : m_titleLabels) kv.second->setAnchorPoint(p);
    needsLayout();
}

void ControlButton::needsLayout() {
    if (!m_parentInited) return;
    for (auto& kv : m_titleLabels) kv.second->setVisible(false);
    for (auto& kv : m_backgrounds) kv.second->setVisible(false);
    m_currentTitle = getTitleForState(m_state);
    m_titleLabel = getTitleLabelForState(m_state);
    m_backgroundSprite = getBackgroundSpriteForState(m_state);
    Size titleSize;
    if (m_titleLabel) {
        // Text and colour go in before the measuring, as the background's size can depend on the
        // text's.
        if (LabelProtocol* l = asLabel(m_titleLabel)) l->setString(m_currentTitle.c_str());
        if (RGBAProtocol* c = dynamic_cast<RGBAProtocol*>(m_titleLabel)) c->setColor(getTitleColorForState(m_state));
        const Rect box = m_titleLabel->boundingBox();
        titleSize = box.size;
        m_titleLabel->setVisible(true);
    }
    Size bgSize;
    if (m_backgroundSprite) {
        // With a title of 100 x 30 and margins of 24 and 12, the background becomes 148 x 54. With
        // a preferred size of 120 x 20 instead, an unscaled background stays 120 x 20 and the
        // content size becomes 120 x 30, the larger of each side.
        if (m_adjustBackgroundImage)
            m_backgroundSprite->setContentSize(Size(titleSize.width + m_marginH * 2, titleSize.height + m_marginV * 2));
        else
            m_backgroundSprite->setContentSize(m_preferredSize);
        bgSize = m_backgroundSprite->boundingBox().size;
        m_backgroundSprite->setVisible(true);
    }
    const Size content(std::max(titleSize.width, bgSize.width), std::max(titleSize.height, bgSize.height));
    // Names Node's version outright, so that no override of setContentSize is run from inside the
    // layout.
    Node::setContentSize(content);
    // The position is where the anchor point lands: the default (0.5, 0.5) centres the title,
    // while (0, 0.5) would start it at the button's middle.
    if (m_titleLabel) m_titleLabel->setPosition(content.width / 2, content.height / 2);
    if (m_backgroundSprite) m_backgroundSprite->setPosition(content.width / 2, content.height / 2);
}

}  // namespace engine
