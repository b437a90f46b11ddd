/*
 * Builds a modal result window from the top down. A cursor starts at the top centre of the frame;
 * addText() moves it down line by line, and addButton() places buttons relative to it without
 * moving it. Pressing a button runs the caller's action and closes the window.
 */
#include "battle/BattleResultLayer.h"

#include <cstdio>

#include "UI/LabelEx.h"
#include "engine/base/Log.h"
#include "engine/draw/Scale9Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/LabelTTF.h"
#include "engine/widgets/ControlButton.h"

namespace voskbattle {

namespace {

const int kWndType = 2;
const float kWndWidth = 300;
const float kWndHeight = 360;

}  // namespace

BattleResultLayer* BattleResultLayer::create() {
    auto* layer = new BattleResultLayer();
    return engine::autoreleaseIfInit(layer, layer->init());
}

bool BattleResultLayer::init() {
    if (!ModalLayer::init()) return false;
    setBackScreen();
    setWndType(kWndType);
    setWndSize(engine::Size(kWndWidth, kWndHeight));
    return true;
}

// Every resize puts the cursor back at the top centre, so set the size before adding content. A
// frame centred at (160, 240) and 300 × 360 in size gives (160, 420).
void BattleResultLayer::setWndSize(const engine::Size& size) {
    ModalLayer::setWndSize(size);
    if (!m_frame) return;
    const engine::Rect box = m_frame->boundingBox();
    m_cursor = engine::Point(box.getMidX(), box.getMaxY());
}

// Offsets add up, and y grows upward, so a negative y moves down.
engine::Point BattleResultLayer::shiftLocate(const engine::Point& offset) {
    m_cursor = engine::Point(m_cursor.x + offset.x, m_cursor.y + offset.y);
    return m_cursor;
}

engine::LabelTTF* BattleResultLayer::addText(const char* text) {
    // Moved before placing, so the first line sits one kLineStep below the frame's top edge.
    shiftLocate(engine::Point(0, -kLineStep));
    engine::LabelTTF* label = engine::LabelTTF::create(text ? text : "", N_UI::LabelEx::kFontName, kFontSize);
    label->setAnchorPoint(engine::Point(0.5f, 0.5f));
    label->setPosition(m_cursor);
    addChild(label);
    return label;
}

engine::ControlButton* BattleResultLayer::addButton(const char* title, int frameNo, const engine::Size& size,
                                                    const engine::Point& offset, engine::Object* target,
                                                    engine::SEL_CCControlHandler selector) {
    char name[32];
    snprintf(name, sizeof name, "s9wnd_%02d.png", frameNo);
    // The picture is measured in pixels and the rects in points: at a scale factor of 2, the
    // 24-pixel square becomes 12 and its 8-pixel insets become 4.
    const float s = engine::Director::getInstance()->getContentScaleFactor();
    engine::Scale9Sprite* back =
        engine::Scale9Sprite::create(name, engine::Rect(0, 0, 24 / s, 24 / s), engine::Rect(8 / s, 8 / s, 8 / s, 8 / s));
    // Without its picture the button keeps its title and still works.
    if (!back) engine::log("Assert: %s %s %d", "Classes/battle/BattleResultLayer.cpp", __func__, __LINE__);

    engine::LabelTTF* label = engine::LabelTTF::create(title ? title : "", N_UI::LabelEx::kFontName, kFontSize);
    engine::ControlButton* button = engine::ControlButton::create(label, back);
    button->setPreferredSize(size);
    button->setAnchorPoint(engine::Point(0.5f, 0.5f));
    button->setPosition(engine::Point(m_cursor.x + offset.x, m_cursor.y + offset.y));
    // The caller first, then the window closes.
    if (target && selector) button->addTargetWithActionForControlEvents(target, selector, engine::kControlEventTouchUpInside);
    // Registered even without a target, so a button with no action of its own still closes the
    // window.
    button->addTargetWithActionForControlEvents(this, cccontrol_selector(BattleResultLayer::buttonPressed),
                                                engine::kControlEventTouchUpInside);
    button->setTouchPriority(kButtonPriority);
    addChild(button);
    return button;
}

void BattleResultLayer::buttonPressed(engine::Object*, unsigned int) { menuCloseCallback(this); }

}  // namespace voskbattle
