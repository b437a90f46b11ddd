/*
 * Declares a modal dialog that takes its data from the send dictionary when entered and gives its
 * answer through one stored callback.
 */
#pragma once
// One stage before the player commits to it: stage frame and opening unit of a sub quest, name,
// stamina, difficulty and up to five clear rewards. Every button reports its tag, then closes.
#include "UI/DataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

namespace N_UI {

class QuestStageDetailDlg : public DataLayer,
                            public engine::LayoutSelectorResolver,
                            public engine::LayoutMemberVariableAssigner {
public:
    // Sizes m_reward and bounds both reward() and the filling loop. The layout names clearReward0
    // to clearReward4 are bound one by one, so a higher value also needs new bindings.
    static constexpr int kRewardHolders = 5;
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

    static QuestStageDetailDlg* create();
    ~QuestStageDetailDlg() override;
    void onEnter() override;
    // Empty on purpose: a row passed in is ignored, as onEnter finds the stage by id.
    void load(engine::Dictionary*, const LoaderInfo2*) override {}
    using DataObject::load;
    // One callback is held; a second call replaces the first. It may be set after the dialog is
    // added, since it is first read on a button press, and with either part null the press just
    // closes the dialog.
    void setCallback(engine::SEL_CallFuncI selector, engine::Object* target) {
        m_selector = selector;
        m_target = target;
    }
    void btnPressed(engine::Object* sender, unsigned int event);

    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;

    // Null outside 0 to 4, and also for a holder the layout did not bind.
    engine::Node* reward(int i) const { return i >= 0 && i < kRewardHolders ? m_reward[i] : nullptr; }
    engine::LabelTTF* stageName() const { return m_stageName; }
    engine::LabelTTF* needStamina() const { return m_needStamina; }
    engine::LabelTTF* difficulty() const { return m_difficulty; }
    engine::Node* unitNode() const { return m_unitNode; }

private:
    engine::Sprite* m_stageIcon = nullptr;
    engine::Node* m_unitNode = nullptr;
    engine::LabelTTF* m_stageName = nullptr;
    engine::LabelTTF* m_needStamina = nullptr;
    engine::LabelTTF* m_difficulty = nullptr;
    // Starts all null, so the destructor can go through the slots even if no layout was bound.
    engine::Node* m_reward[kRewardHolders] = {};
    engine::Object* m_target = nullptr;
    engine::SEL_CallFuncI m_selector = nullptr;
};

class QuestStageDetailDlgLoader : public LayerLoaderOf<QuestStageDetailDlgLoader, QuestStageDetailDlg> {};

}  // namespace N_UI
