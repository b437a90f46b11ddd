/*
 * Declares the list scene, which owns its controller and keeps the two nodes bound from the
 * layout, the scroll view and the noah button. The list panel has no field of its own: getListView
 * finds it each time as the scroll view's container, so it can be null. Two flags follow the atlas
 * textures through scheduling and loading.
 */
#pragma once
// The lottery list: asks for every lottery on offer at each return, shows the list panel with the
// two lottery buttons, a particle backdrop, and the offer-wall button when an offer is available.
#include "UI/AnimDataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

class GachaController;

namespace engine {
class ScrollView;
}

namespace N_UI {

class GachaListView;

class GachaListScene : public AnimDataLayer,
                       public engine::LayoutSelectorResolver,
                       public engine::LayoutMemberVariableAssigner {
public:
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;
    static constexpr const char* kSourcePath = "Classes/UI/Gacha/UI_GachaListScene";
    static constexpr int kNodeTag = 26;
    static constexpr const char* kAtlas1 = "05_unit_get_atls_01.plist";
    static constexpr const char* kAtlas2 = "05_unit_get_atls_02.plist";

    static GachaListScene* create();
    GachaListScene();
    ~GachaListScene() override;
    bool init() override;

    void onEnter() override;
    void enterTransFinished() override;
    void onControllerCompleted(engine::Object* result) override;
    void loadTex(float dt);
    void noahPressed(engine::Object* sender, unsigned int event);

    engine::ScrollView* getScrollView() const { return m_scrollView; }
    engine::Node* getNoah() const { return m_noah; }
    // Null while no scroll view is bound, or when its container is not a GachaListView, so callers
    // must test it.
    GachaListView* getListView() const;
    GachaController* getGachaController() const { return m_controller; }

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;

private:
    // Holds the reference from the constructor's new; the scene releases it with the two bound
    // nodes.
    GachaController* m_controller = nullptr;
    engine::ScrollView* m_scrollView = nullptr;
    engine::Node* m_noah = nullptr;
    bool m_texturesLoaded = false;  // the one-shot load is scheduled
    // Set only once the atlases were really handed to the manager. The destructor goes by this
    // flag, because m_texturesLoaded is already true while the load is still waiting.
    bool m_texturesAdded = false;
};

class GachaListSceneLoader : public LayerLoaderOf<GachaListSceneLoader, GachaListScene> {};

}  // namespace N_UI
