#pragma once
// The opening tutorial's departure: the tutorial stage's name, the tutorial team (its first unit
// moved last, so the second leads) with costs and the leader's skill, the chosen helper, and the
// start button that enters the tutorial battle from the hand-off built on the device.
#include "UI/AnimDataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

class TutorialController;

namespace engine {
class LabelTTF;
}

namespace N_UI {

class UnitItem;

class TutoStartConfLayer : public AnimDataLayer,
                           public engine::LayoutSelectorResolver,
                           public engine::LayoutMemberVariableAssigner {
public:
    static constexpr int kNodeTag = 5;
    static constexpr int kTeamSlots = 5;

    static TutoStartConfLayer* create();
    TutoStartConfLayer();
    ~TutoStartConfLayer() override;
    bool init() override;

    void initialize(int stage) override { m_stage = stage; }
    void load(engine::Dictionary* helperUnit, const LoaderInfo2* info) override;
    using DataObject::load;
    void onEnter() override;
    void enterTransFinished() override;
    void startPressed(engine::Object* sender, unsigned int event);

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;

    int getStage() const { return m_stage; }
    UnitItem* unitItem(int i) const { return i >= 0 && i <= kTeamSlots ? m_unitItem[i] : nullptr; }
    engine::Node* member(const std::string& name) const;
    // The loader's code of the last start (-1 before any).
    int lastBattleCode() const { return m_battleCode; }

    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

private:
    int m_stage = 0;
    int m_battleCode = -1;
    TutorialController* m_controller = nullptr;
    engine::LabelTTF* m_name = nullptr;
    engine::LabelTTF* m_leaderSkill = nullptr;
    engine::LabelTTF* m_skillEffect = nullptr;
    engine::Node* m_friendSkillNode = nullptr;
    engine::LabelTTF* m_friendSkill = nullptr;
    engine::LabelTTF* m_friendSkillEffect = nullptr;
    UnitItem* m_unitItem[kTeamSlots + 1] = {};
    engine::LabelTTF* m_enagy[kTeamSlots + 1] = {};
};

class TutoStartConfLayerLoader : public LayerLoaderOf<TutoStartConfLayerLoader, TutoStartConfLayer> {};

}  // namespace N_UI
