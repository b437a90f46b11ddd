#pragma once
// The confirmation of one recipe: the accessory it makes, up to five needed materials with the
// needed and owned counts, and the mana needed against the player's. The create button refuses
// (mana, then materials, then a full accessory box) or sends "recipe/generate" once and, when the
// server confirms, gives way to the creation effect. In the workshop tutorial there are no
// checks and no request: the effect opens at once.
#include "UI/AnimDataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

class AccessoryController;
class RecipeController;

namespace engine {
class LabelTTF;
}

namespace N_UI {

class AccessoryListItem;
class ControlButton;
class MaterialItem;
class PartsTouchPointer;

class RecipeCreateLayer : public AnimDataLayer,
                          public engine::LayoutSelectorResolver,
                          public engine::LayoutMemberVariableAssigner {
public:
    static constexpr int kTag = 20;
    static constexpr int kSlots = 5;
    static constexpr const char* kSourcePath = "Classes/UI/Village/Recipe/UI_RecipeCreateLayer";

    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

    RecipeCreateLayer();
    ~RecipeCreateLayer() override;
    static RecipeCreateLayer* create();

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;

    void onEnter() override;
    void enterTransFinished() override;
    void keyBackClicked() override;
    void onControllerCompleted(engine::Object* reply) override;
    void prevPressed(engine::Object* sender, unsigned int event) override;

    // The recipe row, with "tutorial_no" above 0 in the tutorial; before the layer enters.
    void setData(engine::Dictionary* row);
    using DataLayer::setData;
    void setDisp();
    void createPressed(engine::Object* sender, unsigned int event);
    void callApi();
    void sendEffectScene();
    void sendAccessorySell(int tag = 1);

    engine::Dictionary* getRow() const { return m_row; }
    bool isTutorial() const { return m_tutorial == 1; }
    int getTutorialNo() const { return m_tutorialNo; }
    bool isManaShort() const { return m_manaShort; }
    bool isMaterialShort() const { return m_materialShort; }
    bool hasSent() const { return m_sent; }
    AccessoryListItem* getAccessoryListItem() const { return m_accessoryListItem; }
    engine::LabelTTF* getNeedMana() const { return m_needMana; }
    ControlButton* getBtnCreate() const { return m_btnCreate; }
    ControlButton* getBtnPrev() const { return m_btnPrev; }
    engine::Node* getMaterialNode(int slot) const { return slot >= 1 && slot <= kSlots ? m_materialNode[slot - 1] : nullptr; }
    MaterialItem* getMaterial(int slot) const { return slot >= 1 && slot <= kSlots ? m_material[slot - 1] : nullptr; }
    engine::LabelTTF* getNeed(int slot) const { return slot >= 1 && slot <= kSlots ? m_need[slot - 1] : nullptr; }
    engine::LabelTTF* getHave(int slot) const { return slot >= 1 && slot <= kSlots ? m_have[slot - 1] : nullptr; }
    PartsTouchPointer* getPointer() const { return m_pointer; }
    RecipeController* getRecipeController() const { return m_recipeCtl; }

private:
    engine::Dictionary* m_row = nullptr;
    int m_tutorial = 0;
    int m_tutorialNo = 0;
    bool m_manaShort = false;
    bool m_materialShort = false;
    bool m_sent = false;
    AccessoryController* m_accessoryCtl = nullptr;
    RecipeController* m_recipeCtl = nullptr;
    AccessoryListItem* m_accessoryListItem = nullptr;
    engine::LabelTTF* m_needMana = nullptr;
    ControlButton* m_btnCreate = nullptr;
    ControlButton* m_btnPrev = nullptr;
    engine::Node* m_materialNode[kSlots] = {};
    MaterialItem* m_material[kSlots] = {};
    engine::LabelTTF* m_need[kSlots] = {};
    engine::LabelTTF* m_needLabel[kSlots] = {};
    engine::LabelTTF* m_have[kSlots] = {};
    engine::LabelTTF* m_haveLabel[kSlots] = {};
    PartsTouchPointer* m_pointer = nullptr;
};

class RecipeCreateLayerLoader : public LayerLoaderOf<RecipeCreateLayerLoader, RecipeCreateLayer> {};

}  // namespace N_UI
