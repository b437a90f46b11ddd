#pragma once
// The unit experience after a quest (also the only result page after a lost one): per deck slot
// the gained experience counted into gauges with level-ups, then on touches the status page (HP
// and attack before and after) and the page of the next ability sub-quest; after a loss the page
// is darkened and may offer a tip. Then on to the drops, the first-clear rewards, the friend
// application or the quest map.
#include <map>
#include <string>

#include "UI/AnimDataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

class Reinforcement;

namespace engine {
class Array;
class Dictionary;
}  // namespace engine

namespace N_UI {

class GaugeSprite;
class UnitItem;

class UnitExp : public AnimDataLayer,
                public engine::LayoutSelectorResolver,
                public engine::LayoutMemberVariableAssigner {
public:
    static constexpr int kSlots = 5;

    static UnitExp* create();
    UnitExp();
    ~UnitExp() override;
    bool init() override;

    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

    void load(engine::Dictionary* result, const LoaderInfo2* info) override;
    using DataObject::load;

    void update(float dt) override;
    void onEnter() override;
    void onExit() override;
    void onEnterTransitionDidFinish() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void exitTransStarted() override;
    void enterTransFinished() override;
    void completedAnimationSequenceNamed(const char* name) override;

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;

    void show(int page);
    void goMypage();
    void firstDescriptionDlgClosed();
    void btnShare(engine::Object* sender, unsigned int event);

    engine::Node* member(const std::string& name) const;
    engine::Dictionary* getResultData() const { return m_resultData; }
    int deckCount() const { return m_deckCount; }
    int slotLevel(int i) const { return i >= 0 && i < kSlots ? m_level[i] : 0; }
    int gaugeValue(int i) const { return i >= 0 && i < kSlots ? m_gaugeValue[i] : 0; }
    int gaugeMax(int i) const { return i >= 0 && i < kSlots ? m_gaugeMax[i] : 0; }
    int touchCount() const { return m_touchCount; }

private:
    void startCount(float dt);
    void levelUpEffect(int slot);
    void drawGauge(int slot, float ratio);
    engine::Node* slotMember(const char* name, int slot) const;

    std::map<std::string, engine::Node*> m_nodes;
    UnitItem* m_unitItems[kSlots] = {};
    GaugeSprite* m_expImages[kSlots] = {};

    engine::Dictionary* m_resultData = nullptr;
    int m_win = 1;
    int m_remainExp = 0;
    int m_countedExp = 0;
    int m_totalExp = 0;
    int m_expStep = 1;
    int m_deckCount = 0;
    int m_level[kSlots] = {};
    int m_gaugeValue[kSlots] = {};
    int m_gaugeMax[kSlots] = {};
    std::string m_growthPatternId[kSlots];
    bool m_levelUpNow[kSlots] = {};
    engine::Array* m_maxLevelNextExp = nullptr;
    int m_touchCount = 0;
    int m_areaId = 0;
    bool m_tipShown = false;
    bool m_countStarted = false;
    bool m_leavingToMap = false;
    bool m_left = false;
    bool m_isNewClear = false;
    bool m_isFriend = true;
    bool m_hasDropUnits = false;
    bool m_hasDropItems = false;
    Reinforcement* m_reinforcement = nullptr;
};

class UnitExpLoader : public LayerLoaderOf<UnitExpLoader, UnitExp> {};

}  // namespace N_UI
