#pragma once
// A fixed, non-scrolling grid of list items inside a screen layer (team members, the slots of a
// screen, the products of a shop page), laid out from its top-left corner in rows of `numRow`
// ("numRow", "topMargin", "leftMargin", "spaceX", "spaceY" from the layout). It hit-tests
// touches itself: a press enlarges the item to 1.05 with the tap sound, a release on it calls the
// tap action with its index, a press held for 0.5 s calls the long-tap action instead.
#include <vector>

#include "UI/DataLayer.h"
#include "engine/base/Selector.h"
#include "engine/layout/LayoutLayerLoader.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"

namespace N_UI {

class Item;

class ItemView : public DataLayer, public engine::LayoutMemberVariableAssigner {
public:
    static constexpr float kPressScale = 1.05f;
    static constexpr float kLongTapSeconds = 0.5f;

    ItemView() = default;
    ~ItemView() override;
    static ItemView* create();
    bool init() override;

    void initialize(int kind) override { m_kind = kind; }
    // Fills from the dictionary's "stage" array: the items are built at the first load, later
    // loads only load their rows again (an empty row leaves its item as it was).
    void load(engine::Dictionary* data, const LoaderInfo2* info) override;
    // From rows (a model container or an array of dictionaries).
    void load(engine::Array* rows, const LoaderInfo2* info) override;
    // As load, with the items always built anew.
    void load3(engine::Dictionary* data, const LoaderInfo3* info) override;
    bool onAssignCCBMemberVariable(engine::Object*, const char*, engine::Node*) override { return false; }
    bool onAssignCCBCustomProperty(engine::Object* target, const char* name, engine::LayoutCustomValue* value) override;

    void addItem(int kind, int count, const LoaderInfo2* info);
    void addItem(int kind, int count, const LoaderInfo3* info);
    Item* getItem(int index) const;
    int numItem() const { return static_cast<int>(m_items.size()); }
    void setButtonAction(engine::SEL_CallFuncI action, engine::Object* target);
    void setLongTapAction(engine::SEL_CallFuncI action, engine::Object* target);
    void clearAllItems();
    // "選ぶ" at the centre of the first item.
    void addText();
    engine::Point global2Local(const engine::Point& world) { return convertToNodeSpace(world); }
    int getSelectedIndex() const { return m_selectedIndex; }

    int numRow = 1;
    float topMargin = 0;
    float leftMargin = 0;
    float spaceX = 0;
    float spaceY = 0;

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;
    void ccTouchesBegan(engine::Set* touches, engine::Event* event) override;
    void ccTouchesMoved(engine::Set* touches, engine::Event* event) override;
    void ccTouchesEnded(engine::Set* touches, engine::Event* event) override;
    void ccTouchesCancelled(engine::Set* touches, engine::Event* event) override;

private:
    // Takes the built items (one reference each) and lays the view out.
    void place(int kind, const std::vector<Item*>& built);
    void tapTimeLimit(float dt);
    bool inSelected(engine::Touch* touch);
    void loadRows(engine::Array* rows);

    int m_kind = 0;
    std::vector<Item*> m_items;  // retained
    int m_selectedIndex = -1;
    Item* m_selectedItem = nullptr;
    bool m_pressed = false;
    engine::Object* m_tapTarget = nullptr;
    engine::SEL_CallFuncI m_tapAction = nullptr;
    engine::Object* m_longTapTarget = nullptr;
    engine::SEL_CallFuncI m_longTapAction = nullptr;
};

class ItemViewLoader : public engine::LayoutLayerLoader {
public:
    static ItemViewLoader* loader() {
        auto* l = new ItemViewLoader();
        l->autorelease();
        return l;
    }

protected:
    engine::Node* createCCNode(engine::Node*, engine::LayoutReader*) override { return ItemView::create(); }
};

}  // namespace N_UI
