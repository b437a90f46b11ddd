#pragma once
// The first screen after a won quest: the stage name, money, mana and player experience counted up
// in steps, the rank gauge run across every rank gained, the speed-clear star bonus, the rank-up
// panel with the raised limits and the notice of village upgrades the new rank opens; a tap then
// hands the result on to the unit experience screen.
#include <map>
#include <string>

#include "UI/AnimDataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

class QuestController;

namespace engine {
class Dictionary;
}

namespace N_UI {

class GaugeSprite;
class QuestStory;
class VillageUnlockDlg;

class PlayerExp : public AnimDataLayer,
                  public engine::LayoutSelectorResolver,
                  public engine::LayoutMemberVariableAssigner {
public:
    static PlayerExp* create();
    ~PlayerExp() override;
    bool init() override;

    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

    // The whole delivered result: the quest result sits under "data".
    void load(engine::Dictionary* result, const LoaderInfo2* info) override;
    using DataObject::load;

    void onEnter() override;
    void onExit() override;
    void onEnterTransitionDidFinish() override;
    void enterTransFinished() override;
    void update(float dt) override;
    void completedAnimationSequenceNamed(const char* name) override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;

    void endExpGaugeAnimation();
    void rankUpDlg(int rankGain);
    void dlgOpen();
    void dlgClose();
    void btnShare(engine::Object* sender, unsigned int event);
    void onStoryCompleted();
    bool isStoryPushed() const { return m_storyPushed; }

    engine::Node* member(const std::string& name) const;
    engine::Dictionary* getResultData() const { return m_result; }
    bool isCounting() const { return m_counting; }
    bool isNoticePending() const { return m_noticePending; }
    int shownRank() const { return m_shownRank; }

private:
    void startCounting(float dt);
    void showAdvance();
    void setupSpan(int start, int end);
    // The area's clear story when the area has one not yet seen (autoreleased), else null.
    QuestStory* areaClearStory(int area);
    void beginCounting();
    void pushStory(float dt);

    std::map<std::string, engine::Node*> m_nodes;
    GaugeSprite* m_expImage = nullptr;
    VillageUnlockDlg* m_villageUnlock = nullptr;
    QuestController* m_quest = nullptr;

    engine::Dictionary* m_result = nullptr;
    engine::Dictionary* m_stage = nullptr;
    int m_rankGain = 0;
    int m_finalRank = 0;
    int m_shownRank = 0;
    int m_currentExp = 0;
    int m_expLeft = 0;
    int m_spanStart = 0;
    int m_spanEnd = 0;
    int m_spanAmount = 0;
    int m_expShown = 0;
    int m_expTotal = 0;
    bool m_gaugeFull = false;
    int m_moneyLeft = 0, m_moneyShown = 0, m_moneyStep = 1;
    int m_pointsLeft = 0, m_pointsShown = 0, m_pointsStep = 1;
    bool m_bonusPending = false;
    bool m_noticePending = false;
    bool m_countStarted = false;
    bool m_storyPushed = false;
    QuestStory* m_story = nullptr;  // waiting for the end of the screen's entering
    int m_storyArea = 0;
    bool m_counting = false;
    bool m_left = false;
    std::map<std::string, std::string> m_levels;
};

class PlayerExpLoader : public LayerLoaderOf<PlayerExpLoader, PlayerExp> {};

}  // namespace N_UI
