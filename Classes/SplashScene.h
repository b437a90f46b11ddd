#pragma once
// The first scene after launch: the logo timelines with two logo voices, then a fade to the
// title. No buttons; touches show tap sparks and change nothing.
#include "UI/DataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "engine/layout/LayoutAnimationManagerDelegate.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

namespace engine {
class LayoutAnimationManager;
class Scene;
}  // namespace engine

namespace N_UI {

class SplashScene : public DataLayer,
                    public engine::LayoutSelectorResolver,
                    public engine::LayoutMemberVariableAssigner,
                    public engine::LayoutAnimationManagerDelegate {
public:
    static constexpr const char* kSourcePath = "jni/../../Classes/SplashScene";
    static constexpr float kFadeTime = 1.0f;

    SplashScene() = default;
    ~SplashScene() override;
    static SplashScene* create();
    // A new scene holding the splash from "Splash.ccbi" (a bare splash when it cannot be read).
    // Autoreleased.
    static engine::Scene* scene();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    // The logo voices: after 1.0 s voice 1 (voice 2 when the Unix second ends in 0), and after
    // 0.3 s voice 3.
    void cvOrvo(engine::Node* sender);
    void cvTolv(engine::Node* sender);

    void completedAnimationSequenceNamed(const char* name) override;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object*, const char*) override {
        return nullptr;
    }
    engine::SEL_CallFuncN onResolveCCBCCCallFuncSelector(engine::Object* target, const char* name) override;

    engine::Node* getDroidSplashNode() const { return m_droidSplashNode; }

private:
    engine::Node* m_droidSplashNode = nullptr;
    engine::LayoutAnimationManager* m_animationManager = nullptr;  // the layout's, not owned
};

class SplashSceneLoader : public LayerLoaderOf<SplashSceneLoader, SplashScene> {};

}  // namespace N_UI
