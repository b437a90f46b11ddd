#pragma once
// The other menu's frame: background, back and the scroll view whose content (OtherView) holds
// the twelve menu buttons. Its atlas stays in the sprite-frame cache for the screens above it.
#include "UI/AnimDataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

namespace engine {
class ScrollView;
}

namespace N_UI {

class OtherView;

class OtherScene : public AnimDataLayer,
                   public engine::LayoutSelectorResolver,
                   public engine::LayoutMemberVariableAssigner {
public:
    static constexpr int kNodeTag = 32;
    static constexpr const char* kSourcePath = "Classes/UI/Other/UI_OtherScene";
    static constexpr const char* kAtlas = "06_other_atls.plist";
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

    static OtherScene* create();
    OtherScene();
    ~OtherScene() override;
    bool init() override;
    void onEnter() override;
    void prevPressed(engine::Object* sender, unsigned int event) override;

    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;

    engine::ScrollView* getScrollView() const { return m_scrollView; }
    OtherView* getView() const;

private:
    engine::ScrollView* m_scrollView = nullptr;
    bool m_atlasAdded = false;
};

class OtherSceneLoader : public LayerLoaderOf<OtherSceneLoader, OtherScene> {};

}  // namespace N_UI
