/*
 * Declares a layer that keeps one dictionary from load until the press on its list, with raw
 * pointers to layout nodes that stay null until the layout assigns them. Callers should expect
 * null from its accessors before binding and loading.
 */
#pragma once
// The tutorial's material picker: the tutorial team as thumbnails and the tutorial's material as
// the one pressable cell, which returns to the reinforcement screen with the material chosen.
#include "UI/AnimDataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"

namespace engine {
class Dictionary;
}

namespace N_UI {

class ItemView;
class UnitItem;

class TutoMaterialSelectLayer : public AnimDataLayer, public engine::LayoutMemberVariableAssigner {
public:
    static constexpr int kNodeTag = 11;
    // Sizes m_cells and bounds the unitItem names the layout may bind, so raising it also needs
    // matching nodes in the layout.
    static constexpr int kCells = 5;

    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

    static TutoMaterialSelectLayer* create();
    ~TutoMaterialSelectLayer() override;
    bool init() override;

    void load(engine::Dictionary* dictionary, const LoaderInfo2* info) override;
    void onEnter() override;
    void onExit() override;
    void enterTransStarted() override { AnimDataLayer::enterTransStarted(); }
    void exitTransStarted() override { AnimDataLayer::exitTransStarted(); }
    void enterTransFinished() override;
    void itemPressed(int index);

    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;

    // Borrowed: the layer keeps its own reference, so a caller that outlives it must retain the
    // result.
    engine::Dictionary* reinforceDictionary() const { return m_dictionary; }
    // An index outside 0 to 4 gives null, as does an unbound cell.
    UnitItem* cell(int i) const { return i >= 0 && i < kCells ? m_cells[i] : nullptr; }
    ItemView* itemView() const { return m_itemView; }

private:
    UnitItem* m_cells[kCells] = {};
    ItemView* m_itemView = nullptr;
    engine::Dictionary* m_dictionary = nullptr;  // retained
};

class TutoMaterialSelectLayerLoader : public LayerLoaderOf<TutoMaterialSelectLayerLoader, TutoMaterialSelectLayer> {};

}  // namespace N_UI
