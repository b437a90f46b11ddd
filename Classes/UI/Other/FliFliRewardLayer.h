#pragma once
// The fruit reward after an exchange: use a fruit at once or go to the stamina recovery; after
// the first exchange a small dialog offers the use as soon as the screen has entered.
#include "UI/AnimDataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

class FruitController;

namespace N_UI {

class FliFliRewardLayer : public AnimDataLayer,
                          public engine::LayoutSelectorResolver,
                          public engine::LayoutMemberVariableAssigner {
public:
    static constexpr const char* kSourcePath = "UI/Other/UI_FliFliRewardLayer";
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

    static FliFliRewardLayer* create();
    FliFliRewardLayer();
    ~FliFliRewardLayer() override;
    void initialize(int firstTime) override {
        if (firstTime != 0) m_firstTime = true;
    }
    void enterTransFinished() override;
    ControllerBase* getController() const override;

    void btnPressed(engine::Object* sender, unsigned int event);
    void prevPressed(engine::Object* sender, unsigned int event) override;
    void dlgClosed(int answer);
    void onControllerCompleted(engine::Object* reply) override;

    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;

    bool isFirstTime() const { return m_firstTime; }
    engine::Node* getOpenDialog() const { return m_openDialog; }

private:
    void shieldFooter(bool on);

    FruitController* m_controller = nullptr;
    engine::Node* m_openDialog = nullptr;  // not owned
    bool m_firstTime = false;
};

class FliFliRewardLayerLoader : public LayerLoaderOf<FliFliRewardLayerLoader, FliFliRewardLayer> {};

}  // namespace N_UI
