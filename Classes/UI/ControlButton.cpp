/*
 * Adds sound, zoom, state tinting and size fitting to the engine's control button. While a layout
 * loads, custom properties only store settings in members; onNodeLoaded() then applies them, first
 * the title font, then the fits, then the grey disabled look. Touches go through the engine's
 * button first, and highlight changes pick the state, lay the button out again and start the zoom.
 * Pictures and titles are kept per state, and a state without its own background borrows the
 * normal one, which is why tinting may have to make a copy first.
 */
#include "UI/ControlButton.h"

#include <cstring>

#include "UI/LabelEx.h"
#include "UI/SoundManager.h"
#include "UI/TouchPriority.h"
#include "engine/actions/ScaleTo.h"
#include "engine/base/Log.h"
#include "engine/draw/Scale9Sprite.h"
#include "engine/draw/SpriteBatchNode.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/layout/LayoutCustomValue.h"
#include "engine/scene/Director.h"
#include "engine/text/LabelBMFont.h"
#include "engine/text/LabelTTF.h"

using namespace engine;

namespace N_UI {

namespace {

const unsigned int kTitleStates[] = {kControlStateNormal, kControlStateHighlighted, kControlStateDisabled};
const unsigned int kAllStates[] = {kControlStateNormal, kControlStateHighlighted, kControlStateDisabled,
                                   kControlStateSelected};
const Color3B kGrey(100, 100, 100);

// A nine-slice showing the same picture, for a state that borrowed the normal state's.
Scale9Sprite* copyOf(Scale9Sprite* s) {
    // A sprite frame is enough to rebuild the picture. Without one, the copy is made from the
    // texture with the same rectangle and cap insets; with neither, it stays an empty nine-slice.
    if (s->getSpriteFrame()) return Scale9Sprite::createWithSpriteFrame(s->getSpriteFrame(), s->getCapInsets());
    Scale9Sprite* copy = Scale9Sprite::create();
    if (copy && s->getTexture())
        copy->initWithBatchNode(SpriteBatchNode::createWithTexture(s->getTexture()), s->getSpriteRect(), s->getCapInsets());
    return copy;
}

}  // namespace

ControlButton* ControlButton::create() {
    ControlButton* b = new ControlButton();
    if (!b->init()) {
        // Deleted directly because the button has not been handed to the autorelease pool yet.
        delete b;
        return nullptr;
    }
    b->autorelease();
    return b;
}

// The type has to be set before onNodeLoaded(), which replaces the titles with bitmap labels
// unless it is 1. The disabled title gets the font but no shadow.
void ControlButton::initialize(int type) {
    m_type = type;
    if (type != 1) return;
    for (unsigned int state : kTitleStates) setTitleTTFForState(LabelEx::kFontName, state);
    for (unsigned int state : {kControlStateNormal, kControlStateHighlighted})
        if (LabelTTF* l = dynamic_cast<LabelTTF*>(getTitleLabelForState(state)))
            l->enableShadow(LabelEx::shadowOffset(), 1.0f, 0, true);
}

bool ControlButton::ccTouchBegan(Touch* touch, Event* event) {
    // A touch the engine's button does not claim makes no sound. A play id of 0 counts as unset
    // and falls back to kDefaultPlayId.
    if (!engine::ControlButton::ccTouchBegan(touch, event)) return false;
    SoundManager::getInstance()->playSe(m_playId != 0 ? m_playId : kDefaultPlayId);
    return true;
}

void ControlButton::setHighlighted(bool highlighted) {
    Director* director = Director::getInstance();
    // The layout and zoom below run with a content scale factor of 2. The factor belongs to the
    // shared director, so every way out of this method has to restore the previous value.
    const float previousFactor = director->getContentScaleFactor();
    director->setContentScaleFactor(2.0f);
    // A button disabled while held keeps its disabled look when let go.
    m_state = !m_enabled ? kControlStateDisabled : highlighted ? kControlStateHighlighted : kControlStateNormal;
    m_highlighted = highlighted;
    // A zoom still running from the last change would compete with the new one, so it is found by
    // its tag and stopped.
    stopActionByTag(kZoomActionTag);
    needsLayout();
    if (m_zoomOnTouchDown) {
        // The zoom multiplies the base scale: with 0.8 a held button grows to 0.88 in 0.05 seconds
        // and returns to 0.8 when let go. Disabled or selected buttons go to the plain base scale.
        const float zoom = (isHighlighted() && isEnabled() && !isSelected()) ? 1.1f : 1.0f;
        if (Action* a = runAction(ScaleTo::create(0.05f, m_baseScale * zoom))) a->setTag(kZoomActionTag);
    }
    director->setContentScaleFactor(previousFactor);
}

bool ControlButton::onAssignCCBMemberVariable(Object*, const char*, Node*) { return false; }

bool ControlButton::onAssignCCBCustomProperty(Object* target, const char* name, LayoutCustomValue* value) {
    // Returning false leaves the property to the reader's own assigner. For the fit and
    // disable-image names below, being present is enough: they switch the flag on and their value
    // is not read.
    if (target != this || !name || !value) return false;
    if (strcmp(name, "playId") == 0) {
        m_playId = value->getIntValue();
        return false;  // also left to the reader's assigner
    }
    if (strcmp(name, "zOrder") == 0) {
        setZOrder(value->getIntValue());
    } else if (strcmp(name, "touchPriority") == 0) {
        setTouchPriority(TouchPriority::fromLayout(value->getIntValue()));
    } else if (strcmp(name, "baseScale") == 0) {
        // A scale of 0 or less would make the button vanish when pressed.
        const float scale = value->getFloatValue();
        if (scale > 0)
            m_baseScale = scale;
        else
            log("ControlButton: baseScale %g ignored; it stays %g", scale, m_baseScale);
    } else if (strcmp(name, "fitButtonSize") == 0) {
        setFitButtonSize(true);
    } else if (strcmp(name, "fitButtonWidthSize") == 0) {
        setFitButtonWidthSize(true);
    } else if (strcmp(name, "fitFontSize") == 0) {
        setFitFontSize(true);
    } else if (strcmp(name, "notSettingDisableImg") == 0) {
        setNotSettingDisableImg(true);
    } else {
        return false;
    }
    return true;
}

void ControlButton::onNodeLoaded(Node*, LayoutNodeLoader*) {
    if (m_type != 1) {
        // The size is read before the titles are swapped for bitmap labels, and a size found
        // earlier is kept. A layout size of 21 then scales the labels by 21 / 14 = 1.5.
        if (m_titleTTFSize == 0) m_titleTTFSize = getTitleTTFSizeForState(kControlStateNormal);
        for (unsigned int state : kTitleStates) setTitleBMFontForState(kTitleBMFont, state);
        if (m_titleTTFSize != 0)
            for (unsigned int state : kTitleStates)
                if (LabelBMFont* l = dynamic_cast<LabelBMFont*>(getTitleLabelForState(state)))
                    l->setScale(m_titleTTFSize / kTitleBMFontSize);
    }
    // The fits measure the title, so they follow the font change. The button grows before the
    // label shrinks, so a title that the wider button already holds keeps its scale.
    if (getFitButtonSize()) fitButtonSize();
    if (getFitButtonWidthSize()) fitButtonWidth();
    if (getFitFontSize()) fitLabelSize();
    if (!getNotSettingDisableImg()) setDisableImage(kControlStateDisabled);
}

void ControlButton::setBackgroundSpriteFrame(const char* frameName) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->spriteFrameByName(frameName ? frameName : "");
    if (!frame) {
        log("ControlButton: no sprite frame %s; the background stays", frameName ? frameName : "");
        return;
    }
    for (unsigned int state : kAllStates) setBackgroundSpriteFrameForState(frame, state);
}

void ControlButton::setBackgroundSprite(const char* file) {
    for (unsigned int state : kAllStates) {
        // Each state gets its own nine-slice, since a node can have only one parent and tinting
        // one state must not colour the others.
        Scale9Sprite* s = Scale9Sprite::create(file ? file : "");
        if (!s) return;  // logged by the nine-slice
        setBackgroundSpriteForState(s, state);
    }
}

void ControlButton::setTitle(const char* text) {
    // The state's title, not only its label: the next layout pass writes the title into the label.
    for (unsigned int state : kAllStates)
        if (dynamic_cast<LabelBMFont*>(getTitleLabelForState(state))) setTitleForState(text ? text : "", state);
}

float ControlButton::getTitleWidth() const {
    Node* l = getTitleLabelForState(kControlStateNormal);
    return l ? l->getContentSize().width : 0;
}

void ControlButton::fitButtonWidth() {
    // A title 100 wide needs 140: a button 120 wide grows to 140, one 160 wide stays as it is.
    const float needed = getTitleWidth() + 40;
    const Size pref = getPreferredSize();
    if (pref.width < needed) setPreferredSize(Size(needed, pref.height));
}

void ControlButton::fitButtonHeight() {
    Node* l = getTitleLabelForState(kControlStateNormal);
    const float needed = (l ? l->getContentSize().height : 0) + 10;
    const Size pref = getPreferredSize();
    if (pref.height < needed) setPreferredSize(Size(pref.width, needed));
}

void ControlButton::fitButtonSize() {
    fitButtonWidth();
    fitButtonHeight();
}

void ControlButton::fitLabelSize() {
    LabelBMFont* label = dynamic_cast<LabelBMFont*>(getTitleLabelForState(kControlStateNormal));
    if (!label) return;
    const float width = label->getContentSize().width;
    const float available = getPreferredSize().width;
    float s = label->getScale();
    // 15 points are kept free beside the scaled title. With a title 200 wide at scale 1 in a
    // button 150 wide, the loop steps down to about 0.65, where 130 + 15 fits; at 0.7 it would
    // still need 155.
    if (available >= width * s + 15) return;
    do {
        s = static_cast<float>(static_cast<double>(s) - 0.05);
        label->setScale(s);
    } while (available < width * s + 15 && s > 0.5f);
    // Only the normal title is measured; the other states take over its scale so the text does not
    // change size on a press.
    for (unsigned int state : kTitleStates)
        if (Node* l = getTitleLabelForState(state)) l->setScale(s);
}

void ControlButton::tintState(unsigned int state, const Color3B& color) {
    setTitleColorForState(color, state);
    if (!m_backgrounds.count(state)) {
        // Tinting the borrowed normal picture would tint the normal state too.
        Scale9Sprite* normal = getBackgroundSpriteForState(kControlStateNormal);
        Scale9Sprite* own = normal ? copyOf(normal) : nullptr;
        // Without a normal background there is nothing to copy, so only the title colour changes.
        if (!own) return;
        own->setColor(normal->getColor());
        setBackgroundSpriteForState(own, state);
    }
    // The state has its own entry by now, either from before or from the copy just set, so the
    // normal picture keeps its colour.
    m_backgrounds[state]->setColor(color);
    needsLayout();
}

void ControlButton::setDisableImage(unsigned int state) { tintState(state, kGrey); }

void ControlButton::setNormalImage(unsigned int state) { tintState(state, Color3B::WHITE); }

}  // namespace N_UI
