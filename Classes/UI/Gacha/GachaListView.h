#pragma once
// The lottery list's panel: the stone and friend-point lottery buttons with their pictures and
// descriptions from the master, the friend-point badge (draws affordable at 200 points each), and
// the medal exchange behind any further button.
#include "UI/BoundMembers.h"
#include "UI/DataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

namespace N_UI {

class GachaListView : public DataLayer,
                      public engine::LayoutSelectorResolver,
                      public engine::LayoutMemberVariableAssigner {
public:
    static constexpr const char* kSourcePath = "Classes/UI/Gacha/UI_GachaListView";
    static constexpr int kPointsPerDraw = 200;

    static GachaListView* create();
    ~GachaListView() override;

    void onEnter() override;
    void load(engine::Dictionary* data, const LoaderInfo2* info) override;
    void btnPressed(engine::Object* sender, unsigned int event);
    // The badge's number for a friend-point count ("" when hidden).
    static std::string badgeText(int friendPoints);

    engine::Node* member(const std::string& name) const;

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;

private:
    void updateBadge();
    // Fills one lottery's button; false hides it (no dictionary, no id or no master row).
    bool fillButton(engine::Dictionary* entry, const char* button, const char* label, const char* picture);

    BoundMembers m_members;
};

class GachaListViewLoader : public LayerLoaderOf<GachaListViewLoader, GachaListView> {};

}  // namespace N_UI
