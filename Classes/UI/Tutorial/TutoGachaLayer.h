#pragma once
// The tutorial's free rare draw: the header shows the tutorial's magic stones while it is up; the
// button tells the server the draw is taken, and the unit its answer names is handed to the
// lottery's presentation, the stones emptied again.
#include "UI/AnimDataLayer.h"
#include "UI/BoundMembers.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

class TutorialController;

namespace N_UI {

class TutoGachaLayer : public AnimDataLayer,
                       public engine::LayoutSelectorResolver,
                       public engine::LayoutMemberVariableAssigner {
public:
    static constexpr const char* kSourcePath = "jni/../../Classes/UI/Tutorial/TutoGachaLayer";
    static constexpr int kNodeTag = 26;
    static constexpr int kStones = 25;

    static TutoGachaLayer* create();
    TutoGachaLayer();
    ~TutoGachaLayer() override;

    void onEnter() override;
    void enterTransFinished() override;
    void onControllerCompleted(engine::Object* result) override;
    void btnPressed(engine::Object* sender, unsigned int event);

    engine::Node* member(const std::string& name) const { return m_members.get(name); }

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;

    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

private:
    TutorialController* m_controller = nullptr;
    BoundMembers m_members;
};

class TutoGachaLayerLoader : public LayerLoaderOf<TutoGachaLayerLoader, TutoGachaLayer> {};

}  // namespace N_UI
