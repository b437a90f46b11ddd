/*
 * Declares the list layer, which resolves the layout's names to its button handler and keeps the
 * bound nodes for lookup by name. It overrides two entry hooks because it can arrive by its own
 * transition or along with the scene.
 */
#pragma once
// The tutorial's lottery list: its one lottery button leads to the tutorial's free rare draw; the
// footer stays disabled and shielded meanwhile.
#include "UI/AnimDataLayer.h"
#include "UI/BoundMembers.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

namespace N_UI {

class TutoGachaListScene : public AnimDataLayer,
                           public engine::LayoutSelectorResolver,
                           public engine::LayoutMemberVariableAssigner {
public:
    static constexpr const char* kSourcePath = "jni/../../Classes/UI/Tutorial/TutoGachaListScene";
    // The regular lottery list's tag.
    static constexpr int kNodeTag = 26;

    static TutoGachaListScene* create();
    // Sets kNodeTag, whose value TutoGachaLayer shares, so the tag alone does not tell the two
    // layers apart.
    TutoGachaListScene();

    void onEnter() override;
    void enterTransFinished() override;
    void onEnterTransitionDidFinish() override;
    void btnPressed(engine::Object* sender, unsigned int event);

    // Looks a node up by its layout name, pBtn or naviComment.
    engine::Node* member(const std::string& name) const { return m_members.get(name); }

    // Menu items get no handler here; the button is a control and is resolved by the next method.
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;

    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

private:
    BoundMembers m_members;
};

class TutoGachaListSceneLoader : public LayerLoaderOf<TutoGachaListSceneLoader, TutoGachaListScene> {};

}  // namespace N_UI
