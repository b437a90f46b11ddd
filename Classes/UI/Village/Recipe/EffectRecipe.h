/*
 * Declares the layer that plays the creation effect for one recipe row. The layout hands its nodes
 * over by name through the assigner, and its buttons and timeline callbacks get their handlers
 * from the two selector resolvers. A caller passes the row to load, as RecipeCreateLayer does
 * before it puts this layer on screen. Node pointers start as null, and the accessors return them
 * as they are, so whoever asks must be ready for null.
 */
#pragma once
// The full-screen animation of an accessory being made: the needed materials, the accessory in
// its rarity frame, a colour effect and a banner by rarity. Skip jumps to the final state; a
// touch there returns to the recipe list. In the workshop tutorial it hosts the overlay, which
// makes the accessory and closes the effect itself.
#include "UI/AnimDataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

// Only pointers to this class and the ones below are used here, so forward declarations are
// enough. An inline method that calls into one of them would need its full header.
class RecipeController;

namespace engine {
class ParticleSystem;
class Sprite;
}  // namespace engine

namespace N_UI {

class ControlButton;
class RecipeTutorialParts;

class EffectRecipe : public AnimDataLayer,
                     public engine::LayoutMemberVariableAssigner,
                     public engine::LayoutSelectorResolver {
public:
    // Sets the size of the three material arrays and the bound in their getters. RecipeCreateLayer
    // has its own constant of the same value, so change the two together.
    static constexpr int kSlots = 5;
    static constexpr int kColors = 4;
    static constexpr int kTutorialTag = 100;
    static constexpr int kSe = 205;
    static constexpr const char* kSourcePath = "Classes/UI/Village/Recipe/UI_EffectRecipe";

    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

    EffectRecipe();
    ~EffectRecipe() override;
    static EffectRecipe* create();

    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    // This layer takes no menu item callbacks; its handlers come from the control and call-func
    // resolvers below.
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;
    engine::SEL_CallFuncN onResolveCCBCCCallFuncSelector(engine::Object* target, const char* name) override;
    // Keeps the recipe row; "tutorial_no" above 0 makes it the tutorial's effect.
    void load(engine::Dictionary* row, const LoaderInfo2* info) override;
    using DataObject::load;

    void onEnter() override;
    void onExit() override;
    void enterTransFinished() override;
    void completedAnimationSequenceNamed(const char* name) override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchesBegan(engine::Set* touches, engine::Event* event) override;

    void setBasePict(int accessoryId, int rarity);
    void setMaterialPicts(int slot, int materialId, int rarity);
    void setRarityColor(int rarity);
    void showRarityEffect(engine::Node* sender);
    void skipPressed(engine::Object* sender, unsigned int event);
    void waitScene();

    bool isClosable() const { return m_closable; }
    // The flag is an int, and just the value 1 counts as the tutorial.
    bool isTutorial() const { return m_tutorial == 1; }
    int getTutorialNo() const { return m_tutorialNo; }
    engine::Sprite* getAccessoryImgPict() const { return m_accessoryImgPict; }
    engine::Sprite* getAccessoryFramePict() const { return m_accessoryFramePict; }
    // Slots count from 0 here, so 0 to 4 are valid and 5 or -1 gives null. RecipeCreateLayer's
    // getters of the same kind count from 1.
    engine::Sprite* getMaterialPict(int slot) const { return slot >= 0 && slot < kSlots ? m_materialPict[slot] : nullptr; }
    engine::Sprite* getMaterialImgPict(int slot) const {
        return slot >= 0 && slot < kSlots ? m_materialImgPict[slot] : nullptr;
    }
    engine::Sprite* getMaterialFramePict(int slot) const {
        return slot >= 0 && slot < kSlots ? m_materialFramePict[slot] : nullptr;
    }
    // Valid indexes are 0 to 3; others give null instead of reading past the array.
    engine::ParticleSystem* getColor(int i) const { return i >= 0 && i < kColors ? m_effEvoColor[i] : nullptr; }
    engine::Node* getBanner(const char* name) const;
    ControlButton* getSkipBtn() const { return m_skipBtn; }
    engine::Node* getTutorialNode() const { return m_tutorialNode; }
    RecipeTutorialParts* getTutorial() const;

private:
    void touched();

    engine::Dictionary* m_row = nullptr;
    int m_tutorial = 0;
    int m_tutorialNo = 0;
    bool m_closable = false;
    bool m_closed = false;
    RecipeController* m_recipeCtl = nullptr;
    engine::Sprite* m_accessoryPict = nullptr;
    engine::Sprite* m_accessoryImgPict = nullptr;
    engine::Sprite* m_accessoryFramePict = nullptr;
    // The empty braces set every pointer to null, so a slot that was never assigned reads as null
    // and not as garbage.
    engine::Sprite* m_materialPict[kSlots] = {};
    engine::Sprite* m_materialImgPict[kSlots] = {};
    engine::Sprite* m_materialFramePict[kSlots] = {};
    engine::ParticleSystem* m_effEvoColor[kColors] = {};
    engine::Node* m_tutorialNode = nullptr;
    ControlButton* m_skipBtn = nullptr;
    engine::Node* m_nomal = nullptr;
    engine::Node* m_rare = nullptr;
    engine::Node* m_greatRare = nullptr;
    engine::Node* m_superRare = nullptr;
};

// Names itself and the layer as template arguments, which ties the generic loader to EffectRecipe
// without further code.
class EffectRecipeLoader : public LayerLoaderOf<EffectRecipeLoader, EffectRecipe> {};

}  // namespace N_UI
