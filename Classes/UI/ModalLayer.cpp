/*
 * Builds a window layer whose parts appear on demand: init makes the menu and the close button,
 * while the frame and the back screen are created by the first call of their setters and changed
 * in place by later ones. setWndType has to come before setWndSize, which does nothing without a
 * frame. A touch is claimed when it begins, and the callback runs when it ends.
 */
#include "UI/ModalLayer.h"

#include <cstdio>

#include "UI/TouchPriority.h"
#include "engine/draw/Scale9Sprite.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"

namespace {

// The frame is added without a z-order of its own, which puts it between the back screen and the
// menu.
const int kMenuZOrder = 9;
const int kBackScreenZOrder = -1;
const float kCloseInset = 16;

}  // namespace

ModalLayer* ModalLayer::create() {
    auto* layer = new ModalLayer();
    return engine::autoreleaseIfInit(layer, layer->init());
}

ModalLayer::~ModalLayer() {
    m_touchCallback = nullptr;
    m_touchTarget = nullptr;
}

bool ModalLayer::init() {
    if (!N_UI::Layer::init()) return false;
    setTouchPriority(N_UI::TouchPriority::kWindow);
    setTouchEnabled(true);
    setTouchMode(engine::kTouchesOneByOne);

    m_menu = engine::Menu::create();
    m_menu->setHandlerPriority(N_UI::TouchPriority::kWindowCloseMenu);
    // With the menu at the layer's origin, the close button's position can be given in the layer's
    // coordinates.
    m_menu->setPosition(engine::Point(0, 0));

    engine::Sprite* normal = engine::Sprite::create("close.png");
    // Each button state needs its own node, so the same picture is loaded twice and only the
    // pressed one is tinted.
    engine::Sprite* selected = engine::Sprite::create("close.png");
    if (selected) selected->setColor(engine::Color3B(0, 228, 255));
    // If the picture is missing, m_closeItem stays null, and users of getCloseItem must expect
    // that.
    if (normal && selected) {
        m_closeItem = engine::MenuItemSprite::create(normal, selected, this, menu_selector(ModalLayer::menuCloseCallback));
        m_closeItem->setScale(1.0f);
        m_closeItem->setAnchorPoint(engine::Point(0.5f, 0.5f));
        m_closeItem->setPosition(engine::Point(0, 0));
        // Nothing in this class shows the button again; setWndSize only moves it.
        m_closeItem->setVisible(false);
        m_menu->addChild(m_closeItem);
    }
    addChild(m_menu, kMenuZOrder);
    return true;
}

void ModalLayer::menuCloseCallback(engine::Object*) { removeFromParentAndCleanup(true); }

void ModalLayer::setWndType(const int& type) {
    char name[32];
    // The type is padded to two digits: 3 gives "s9wnd_03.png".
    snprintf(name, sizeof name, "s9wnd_%02d.png", type);
    if (m_frame) {
        // The size is saved before the new picture is loaded and put back afterwards, because
        // initWithFile sets the sprite up afresh.
        const engine::Size size = m_frame->getPreferredSize();
        m_frame->initWithFile(name);
        m_frame->setPreferredSize(size);
        return;
    }
    const float s = engine::Director::getInstance()->getContentScaleFactor();
    // The picture is measured in pixels but the rectangles in points, hence the division. At a
    // scale factor of 2 the whole is 12 × 12 with a 4 × 4 stretchable centre.
    m_frame = engine::Scale9Sprite::create(name, engine::Rect(0, 0, 24 / s, 24 / s), engine::Rect(8 / s, 8 / s, 8 / s, 8 / s));
    // A missing picture leaves the layer without a frame.
    if (!m_frame) return;
    engine::Director* director = engine::Director::getInstance();
    const engine::Point origin = director->getVisibleOrigin();
    const engine::Size visible = director->getVisibleSize();
    // The visible area need not start at zero: an origin of (0, 40) and a size of 640 × 880 give
    // the centre (320, 480).
    m_frame->setPosition(engine::Point(origin.x + visible.width / 2, origin.y + visible.height / 2));
    addChild(m_frame);
}

void ModalLayer::setWndSize(const engine::Size& size) {
    if (!m_frame) return;
    m_frame->setPreferredSize(size);
    if (!m_closeItem) return;
    const engine::Size frame = m_frame->getContentSize();
    // The corner is converted from the frame's coordinates to world coordinates, which match the
    // button's parent as long as this layer itself sits at the world origin. In a 400 × 300 frame
    // the point is (384, 284).
    m_closeItem->setPosition(m_frame->convertToWorldSpace(engine::Point(frame.width - kCloseInset, frame.height - kCloseInset)));
}

void ModalLayer::setBackScreen(const engine::Color4B& color) {
    if (!m_backScreen) {
        const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
        m_backScreen = engine::LayerColor::create(color, visible.width, visible.height);
        addChild(m_backScreen, kBackScreenZOrder);
        return;
    }
    // setColor takes no alpha, so the opacity is set separately.
    m_backScreen->setColor(engine::Color3B(color.r, color.g, color.b));
    m_backScreen->setOpacity(color.a);
}

void ModalLayer::setBackScreen() { setBackScreen(engine::Color4B(0, 0, 0, 127)); }

void ModalLayer::setTouchCallback(engine::SEL_CallFunc member, engine::Object* target) {
    m_touchCallback = member;
    m_touchTarget = target;
}

bool ModalLayer::ccTouchBegan(engine::Touch* touch, engine::Event* event) {
    // The base result is ignored: returning true whatever it says is what keeps the touch from the
    // layers below.
    N_UI::Layer::ccTouchBegan(touch, event);
    return true;
}

void ModalLayer::ccTouchEnded(engine::Touch*, engine::Event*) {
    if (!m_touchTarget || !m_touchCallback) return;
    // Cleared first: the callback may arm it anew, or take this layer away.
    engine::Object* target = m_touchTarget;
    // Clearing the target alone disarms the callback, since the check above needs both. The member
    // pointer must stay, as the call still reads it, and no member is used after the call.
    m_touchTarget = nullptr;
    (target->*m_touchCallback)();
}
