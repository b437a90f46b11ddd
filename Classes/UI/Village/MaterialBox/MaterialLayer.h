/*
 * Declares the material box as a layer that binds its own layout nodes and resolves its back
 * button. It keeps one list from entry to entry: onEnter() renews it and itemPressed() indexes it,
 * so the grid and m_list must hold the same rows in the same order.
 */
#pragma once
// The warehouse's material box: a grid of every recipe material the player holds (those spent
// down to 0 too), each cell with its picture, frame, name and count; a cell opens its detail.
#include "UI/AnimDataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

class RecipeController;

namespace engine {
class Array;
class LabelTTF;
}  // namespace engine

namespace N_UI {

class ControlButton;
class ItemScrollView;

class MaterialLayer : public AnimDataLayer,
                      public engine::LayoutSelectorResolver,
                      public engine::LayoutMemberVariableAssigner {
public:
    // Set by the constructor, so the layer can be found by this tag.
    static constexpr int kTag = 21;
    static constexpr const char* kSourcePath = "Classes/UI/Village/MaterialBox/UI_MaterialLayer";

    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

    MaterialLayer();
    ~MaterialLayer() override;
    static MaterialLayer* create();

    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;

    void onEnter() override;
    void prevPressed(engine::Object* sender, unsigned int event) override;
    // Takes the position in m_list, counted from 0.
    void itemPressed(int index);
    // The callback that itemPressed() hands to the popup.
    void dlgClosed();

    engine::Array* getList() const { return m_list; }
    ItemScrollView* getScrollView() const { return m_scrollView; }
    engine::LabelTTF* getNoItem() const { return m_noItem; }

private:
    RecipeController* m_recipeCtl = nullptr;
    // Retained by the layer and null before the first onEnter(); getList() lends it without an
    // extra reference.
    engine::Array* m_list = nullptr;
    ItemScrollView* m_scrollView = nullptr;
    engine::Node* m_tilteBar = nullptr;
    ControlButton* m_return = nullptr;
    // Shown when the list is missing or empty, and hidden otherwise.
    engine::LabelTTF* m_noItem = nullptr;
};

class MaterialLayerLoader : public LayerLoaderOf<MaterialLayerLoader, MaterialLayer> {};

}  // namespace N_UI
