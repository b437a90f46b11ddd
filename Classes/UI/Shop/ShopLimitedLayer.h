/*
 * Declares the layer that lists the limited offers. The layout loader creates it and binds its
 * nodes by name, after which load passes the offer data to the scroll view. The scroll view is the
 * one node this class keeps itself; the back button's handler overrides the base layer's.
 */
#pragma once
// The shop's limited offers as a list that only shows them: pressing an offer does nothing.
#include "UI/AnimDataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

namespace N_UI {

class Item;
class ItemScrollView;

class ShopLimitedLayer : public AnimDataLayer,
                         public engine::LayoutSelectorResolver,
                         public engine::LayoutMemberVariableAssigner {
public:
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;
    static constexpr const char* kSourcePath = "Classes/UI/Shop/UI_ShopLimitedLayer";

    static ShopLimitedLayer* create();
    ~ShopLimitedLayer() override;

    // One row per entry of "data".
    void load(engine::Dictionary* data, const LoaderInfo2* info) override;
    using DataObject::load;
    void prevPressed(engine::Object* sender, unsigned int event) override;
    // The rows' button action: nothing.
    void itemButtonPressed(int index, int button, Item* item, engine::Object* sender);

    // The layout's menu items get no handler; the back button is resolved as a control.
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;

    ItemScrollView* getScrollView() const { return m_scrollView; }

private:
    // Null until the layout binds it, and released in the destructor. load does nothing while it
    // is null.
    ItemScrollView* m_scrollView = nullptr;
};

class ShopLimitedLayerLoader : public LayerLoaderOf<ShopLimitedLayerLoader, ShopLimitedLayer> {};

}  // namespace N_UI
