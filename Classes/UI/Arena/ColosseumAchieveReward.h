#pragma once
// Every arena title, highest first, with the points it needs and its reward; the list opens
// scrolled so that the player's current title is near the top. Reads only the device's data.
#include "UI/AnimDataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

namespace N_UI {

class ItemScrollView;

class ColosseumAchieveReward : public AnimDataLayer,
                               public engine::LayoutSelectorResolver,
                               public engine::LayoutMemberVariableAssigner {
public:
    static constexpr int kNodeTag = 48;
    static constexpr const char* kSourcePath = "Classes/UI/UI_ColosseumAchieveReward";
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

    static ColosseumAchieveReward* create();
    ColosseumAchieveReward() = default;
    ~ColosseumAchieveReward() override;
    bool init() override;
    void onEnter() override;
    void prevPressed(engine::Object* sender, unsigned int event) override;

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;

    ItemScrollView* getScrollView() const { return m_scrollView; }
    // The offset the list was last sent to.
    float getTargetOffset() const { return m_offset; }

private:
    ItemScrollView* m_scrollView = nullptr;
    float m_offset = 0;
};

class ColosseumAchieveRewardLoader : public LayerLoaderOf<ColosseumAchieveRewardLoader, ColosseumAchieveReward> {};

}  // namespace N_UI
