#pragma once
// The unit menu, the first screen of the unit section: seven buttons (tags 0 to 6) open the team
// pages, the unit box, the reinforcement and evolution pickers, the unit sale, the unit book and
// the accessory list, and two icons tell of a running strengthening campaign.
#include "UI/AnimDataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

class ReinforcementController;

namespace engine {
class Sprite;
}

namespace N_UI {

class UnitLayer : public AnimDataLayer,
                  public engine::LayoutSelectorResolver,
                  public engine::LayoutMemberVariableAssigner {
public:
    static constexpr int kNodeTag = 7;
    static constexpr int kButtonCount = 7;
    static constexpr const char* kSheet = "03_monster_atls.plist";

    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;
    // The screens of the seven buttons by tag, copies of their own descriptors, filled on first
    // use (fillLoaderInfoL).
    static LoaderInfo kLoaderInfoL[kButtonCount];
    static void fillLoaderInfoL();

    static UnitLayer* create();
    ~UnitLayer() override;
    bool init() override;
    void onEnter() override;

    void btnPressed(engine::Object* sender, unsigned int event);

    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;

    engine::Node* campaignNode() const { return m_campaignNode; }
    engine::Sprite* iconGreatSuccess() const { return m_iconCpGreatSuccess; }
    engine::Sprite* iconSkillLevelUp() const { return m_iconCpSBLvUp; }

public:
    UnitLayer() = default;

private:
    engine::Node* m_campaignNode = nullptr;
    engine::Sprite* m_iconCpGreatSuccess = nullptr;
    engine::Sprite* m_iconCpSBLvUp = nullptr;
    ReinforcementController* m_controller = nullptr;
};

class UnitLayerLoader : public LayerLoaderOf<UnitLayerLoader, UnitLayer> {};

}  // namespace N_UI
