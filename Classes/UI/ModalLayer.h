#pragma once
// A full-screen window layer that blocks everything below it: a dimmed back screen, an optional
// nine-slice window frame ("s9wnd_%02d.png") sized on demand, a close button (made hidden) and a
// one-shot callback when a touch ends on it. Takes touches at -129, its close menu at -130.
#include "UI/Layer.h"
#include "engine/base/Selector.h"
#include "engine/base/Geometry.h"

namespace engine {
class LayerColor;
class Menu;
class MenuItemSprite;
class Scale9Sprite;
}

class ModalLayer : public N_UI::Layer {
public:
    static ModalLayer* create();
    ~ModalLayer() override;
    bool init() override;

    // The close button's action: the layer leaves its parent.
    virtual void menuCloseCallback(engine::Object* sender);
    // Sizes the frame and puts the close button 16 points inside its top-right corner.
    virtual void setWndSize(const engine::Size& size);
    // Chooses the frame picture of the window type; the frame keeps the size set before.
    virtual void setWndType(const int& type);
    // Makes or recolours the back screen (the visible area's size, below everything).
    virtual void setBackScreen(const engine::Color4B& color);
    // Black at alpha 127.
    virtual void setBackScreen();

    // Called once on target when a touch ends on the layer; set again for the next one.
    void setTouchCallback(engine::SEL_CallFunc member, engine::Object* target);

    // The tap spark; the touch is claimed.
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

    engine::MenuItemSprite* getCloseItem() const { return m_closeItem; }
    engine::Scale9Sprite* getFrame() const { return m_frame; }
    engine::Menu* getMenu() const { return m_menu; }
    engine::LayerColor* getBackScreen() const { return m_backScreen; }

protected:
    ModalLayer() = default;

    // Children of the layer (the scene graph owns them).
    engine::MenuItemSprite* m_closeItem = nullptr;
    engine::Scale9Sprite* m_frame = nullptr;
    engine::Menu* m_menu = nullptr;
    engine::LayerColor* m_backScreen = nullptr;
    engine::SEL_CallFunc m_touchCallback = nullptr;
    engine::Object* m_touchTarget = nullptr;
};
