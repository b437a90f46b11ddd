#pragma once
// A layer of menu items that takes touches at its own priority (default -128) and swallows them.
// A touch selects the item under it; lifting the finger on that item activates it.
#include <vector>

#include "engine/scene/LayerRGBA.h"

namespace engine {

class MenuItem;

class Menu : public LayerRGBA {
public:
    static const int kDefaultHandlerPriority = -128;

    static Menu* create();
    // Null-terminated list.
    static Menu* create(MenuItem* item, ...);
    static Menu* createWithArray(Array* items);
    static Menu* createWithItem(MenuItem* item);
    virtual bool initWithArray(Array* items);

    using Node::addChild;
    // Only menu items are taken.
    void addChild(Node* child, int zOrder, int tag) override;
    void registerWithTouchDispatcher() override;
    // Changes the priority the menu registers with (again at once when registered).
    void setHandlerPriority(int priority) { setTouchPriority(priority); }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }
    void onExit() override;

    bool ccTouchBegan(Touch* touch, Event* event) override;
    void ccTouchMoved(Touch* touch, Event* event) override;
    void ccTouchEnded(Touch* touch, Event* event) override;
    void ccTouchCancelled(Touch* touch, Event* event) override;

    void alignItemsVertically(float padding = 5);
    void alignItemsHorizontally(float padding = 5);
    MenuItem* getSelectedItem() const { return m_selectedItem; }

private:
    MenuItem* itemForTouch(Touch* touch);
    MenuItem* m_selectedItem = nullptr;
    bool m_tracking = false;
    bool m_enabled = true;
};

}  // namespace engine
