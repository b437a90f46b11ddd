#pragma once
// The first screen of the tutorial's reinforcement road: the tutorial team as thumbnails, the
// first member offered as the base and the material shown beside them. It builds the tutorial
// reinforcement dictionary ("unitData", "baseData", "materialUnit", "getExp", "afterStatus")
// that the reinforcement screen and the material selection pass on unchanged.
#include "UI/AnimDataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"

namespace engine {
class Dictionary;
class Sprite;
}  // namespace engine

namespace N_UI {

class ItemView;
class UnitItem;

class TutoBaseSelectLayer : public AnimDataLayer, public engine::LayoutMemberVariableAssigner {
public:
    static constexpr int kNodeTag = 9;
    static constexpr int kCells = 5;

    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

    static TutoBaseSelectLayer* create();
    ~TutoBaseSelectLayer() override;
    bool init() override;

    void onEnter() override;
    void onExit() override;
    void enterTransStarted() override { AnimDataLayer::enterTransStarted(); }
    void exitTransStarted() override { AnimDataLayer::exitTransStarted(); }
    void enterTransFinished() override;
    // The screen takes no input dictionary.
    void load(engine::Dictionary*, const LoaderInfo2*) override {}
    void itemPressed(int index);

    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;

    // The tutorial reinforcement dictionary once the screen has entered (null before).
    engine::Dictionary* reinforceDictionary() const { return m_dictionary; }
    UnitItem* cell(int i) const { return i >= 0 && i < kCells ? m_cells[i] : nullptr; }
    ItemView* itemView() const { return m_itemView; }

    // The dictionary of the road, built from the tutorial data (autoreleased).
    static engine::Dictionary* buildDictionary();

private:
    UnitItem* m_cells[kCells] = {};
    ItemView* m_itemView = nullptr;
    engine::Sprite* m_sign = nullptr;
    engine::Node* m_comment = nullptr;
    engine::Dictionary* m_dictionary = nullptr;  // retained
};

class TutoBaseSelectLayerLoader : public LayerLoaderOf<TutoBaseSelectLayerLoader, TutoBaseSelectLayer> {};

}  // namespace N_UI
