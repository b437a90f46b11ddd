/*
 * Declares the screen that spends stamina fruits. Presses, dialog answers and replies arrive in
 * separate callbacks, and m_fruitCount carries the count between them. The layer owns its
 * FruitController from init to the destructor and exposes it through getController.
 */
#pragma once
// Stamina recovery: the stamina fruits held, one used to restore the stamina to its maximum
// (after the warning dialog), or the way to the shake-to-match screen to get more.
#include "UI/AnimDataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

class FruitController;

namespace N_UI {

class StaminaRecoverLayer : public AnimDataLayer,
                            public engine::LayoutSelectorResolver,
                            public engine::LayoutMemberVariableAssigner {
public:
    static constexpr int kNodeTag = 38;
    static constexpr const char* kSourcePath = "Classes/UI/Other/UI_StaminaRecoverLayer";
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

    static StaminaRecoverLayer* create();
    StaminaRecoverLayer() = default;
    ~StaminaRecoverLayer() override;
    // Creates the controller, so it has to succeed before a fruit can be used. If the base fails,
    // nothing is created.
    bool init() override;
    void onEnter() override;
    ControllerBase* getController() const override;

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;

    void btnPressed(engine::Object* sender, unsigned int event);
    // 0 declines, any other answer uses a fruit.
    void dlgClosed(int answer);
    // Accepts null; a reply that is given is released at the end.
    void onControllerCompleted(engine::Object* reply) override;
    void prevPressed(engine::Object* sender, unsigned int event) override;

    // The number from the last showCount, not a fresh query; 0 before the first onEnter.
    int getFruitCount() const { return m_fruitCount; }
    engine::Node* getBtnRecover() const { return m_btnRecover; }
    engine::Node* getCount() const { return m_count; }

private:
    void showCount();

    FruitController* m_controller = nullptr;
    engine::Node* m_openDialog = nullptr;  // not owned
    int m_fruitCount = 0;
    // Both nodes are bound by layout name and released in the destructor. They stay null if the
    // layout lacks them, which showCount tolerates.
    engine::Node* m_btnRecover = nullptr;
    engine::Node* m_count = nullptr;
};

class StaminaRecoverLayerLoader : public LayerLoaderOf<StaminaRecoverLayerLoader, StaminaRecoverLayer> {};

}  // namespace N_UI
