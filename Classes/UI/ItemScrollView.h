#pragma once
// A scrolling grid of list items built whole from one item layout: rows of `numRow` items, with
// margins and gaps from the layout's custom properties ("numRow", "topMargin", "bottomMargin",
// "leftMargin", "spaceX", "spaceY"). It hit-tests touches itself (the items' own touches stay
// off): a press enlarges the item to 1.05 and plays the tap sound, a release on it calls the tap
// action, buttons inside items report through itemButtonPressed, and with long-tap detection on a
// press held for 0.5 s on an item that accepts it is a long tap. Grey covers 556 make an item
// unselectable, 555 only grey it.
#include <string>

#include "UI/DataObject.h"
#include "UI/ItemScrollViewDelegate.h"
#include "engine/base/Selector.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutScrollViewLoader.h"
#include "engine/widgets/ScrollView.h"

namespace N_UI {

class Item;

typedef void (engine::Object::*SEL_ItemTap)(int index, Item* item);
typedef void (engine::Object::*SEL_ItemButton)(int index, int button, Item* item, engine::Object* sender);
#define itemtap_selector(_SELECTOR) static_cast<N_UI::SEL_ItemTap>(&_SELECTOR)
#define itembutton_selector(_SELECTOR) static_cast<N_UI::SEL_ItemButton>(&_SELECTOR)

class ItemScrollView : public engine::ScrollView,
                       public engine::LayoutMemberVariableAssigner,
                       public ItemScrollViewDelegate,
                       public DataObject {
public:
    static constexpr float kPressScale = 1.05f;
    static constexpr float kLongTapSeconds = 0.5f;
    // Moving farther than this (either axis) before the long tap cancels it.
    static constexpr float kLongTapSlop = 10;

    ItemScrollView() = default;
    ~ItemScrollView() override;
    static ItemScrollView* create();

    bool onAssignCCBMemberVariable(engine::Object*, const char*, engine::Node*) override { return false; }
    bool onAssignCCBCustomProperty(engine::Object* target, const char* name, engine::LayoutCustomValue* value) override;
    void initialize(int kind) override { m_kind = kind; }
    void load(engine::Dictionary* data, const LoaderInfo2* info) override;
    using DataObject::load;
    void load(engine::Dictionary* data, const LoaderInfo2* info, const char* key);
    void onLongTapped(int index) override;
    virtual ItemScrollViewDelegate* getItemScrollViewDelegate() const { return m_delegate; }
    virtual void setItemScrollViewDelegate(ItemScrollViewDelegate* d) { m_delegate = d; }

    // The trailing layout below the last row; set before the items are added.
    void setUnderInfo(const LoaderInfo2* info) { m_underInfo = info; }
    void addItem(int kind, int count, const LoaderInfo2* info);
    void clearAllItems();
    Item* getItem(int index) const;
    int numItem() const { return static_cast<int>(m_items.size()); }
    engine::Node* getUnderNode() const { return m_underNode; }

    void setButtonAction(engine::SEL_CallFuncI action, engine::Object* target);
    void setButtonAction(SEL_ItemTap action, engine::Object* target);
    void setButtonAction(SEL_ItemButton action, engine::Object* target);
    void setLongTapAction(engine::SEL_CallFuncI action, engine::Object* target);
    void checkLongTap() { m_longTapDetection = true; }

    // A button inside `sender` (one of the items); other senders are ignored.
    void itemButtonPressed(engine::Object* sender, int button, engine::Object* object);
    // A button of the item under the current touch.
    void itemButtonPressed(int button, engine::Object* object);
    void setDisableLayer(int index, bool selectable);
    void setDisableLayerWithLabel(int index, bool selectable, const char* text, const engine::Color3B& colour);
    // A world point in the container's space, where the items are.
    engine::Point global2Local(const engine::Point& world);
    int getSelectedIndex() const { return m_selectedIndex; }

    int numRow = 1;
    float topMargin = 0;
    float bottomMargin = 0;
    float leftMargin = 0;
    float spaceX = 0;
    float spaceY = 0;

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;

private:
    void tapTimeLimit(float dt);
    void stopLongTap();
    bool touchInSelected(engine::Touch* touch);
    void fill(engine::Object* rows, const LoaderInfo2* info, const std::string& sortCriterion);

    int m_kind = 0;
    std::vector<Item*> m_items;  // retained
    engine::Node* m_underNode = nullptr;
    int m_selectedIndex = -1;
    Item* m_selectedItem = nullptr;
    engine::Point m_touchStart;
    engine::Touch* m_pendingTouch = nullptr;
    bool m_longTapDetection = false;
    bool m_pressed = false;
    engine::Object* m_tapTarget = nullptr;
    engine::Object* m_buttonTarget = nullptr;
    engine::Object* m_longTapTarget = nullptr;
    engine::SEL_CallFuncI m_tapAction = nullptr;
    SEL_ItemTap m_itemTapAction = nullptr;
    SEL_ItemButton m_buttonAction = nullptr;
    engine::SEL_CallFuncI m_longTapAction = nullptr;
    ItemScrollViewDelegate* m_delegate = nullptr;
    const LoaderInfo2* m_underInfo = nullptr;
};

class ItemScrollViewLoader : public engine::LayoutScrollViewLoader {
public:
    static ItemScrollViewLoader* loader() {
        auto* l = new ItemScrollViewLoader();
        l->autorelease();
        return l;
    }

protected:
    engine::Node* createCCNode(engine::Node*, engine::LayoutReader*) override { return ItemScrollView::create(); }
};

}  // namespace N_UI
