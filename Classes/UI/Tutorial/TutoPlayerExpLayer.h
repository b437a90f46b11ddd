#pragma once
// The tutorial's first result screen after battle 3: the stage's player experience run through the
// rank gauge level by level, gold and mana counted up in random steps, the rank-up panel with the
// raised limits; the simulated player state goes into the user model. A touch opens the unit result.
#include <map>
#include <string>

#include "UI/AnimDataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"

class QuestController;

namespace engine {
class Dictionary;
}

namespace N_UI {

class GaugeSprite;

class TutoPlayerExpLayer : public AnimDataLayer, public engine::LayoutMemberVariableAssigner {
public:
    static TutoPlayerExpLayer* create();
    ~TutoPlayerExpLayer() override;
    bool init() override;

    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    void onEnter() override;
    void onExit() override;
    void enterTransFinished() override;
    void update(float dt) override;
    void completedAnimationSequenceNamed(const char* name) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

    void setup();
    void endExpGaugeAnimation();

    engine::Node* member(const std::string& name) const;
    engine::Dictionary* stageRecord() const { return m_stage; }
    int finalLevel() const { return m_finalLevel; }
    bool isSetUp() const { return m_setUp; }

private:
    // Sets the gauge for one level's run from lower to the current gauge top.
    void startRun(int lower);
    void showAdvance();
    int threshold(int level) const;

    std::map<std::string, engine::Node*> m_nodes;
    GaugeSprite* m_expImage = nullptr;
    QuestController* m_quest = nullptr;
    engine::Dictionary* m_stage = nullptr;
    bool m_setUp = false;
    int m_rankUps = 0;
    int m_goldShown = 0, m_goldLeft = 0, m_goldStep = 1;
    int m_manaShown = 0, m_manaLeft = 0, m_manaStep = 1;
    std::map<std::string, std::string> m_levels;
    int m_gaugeValue = 0;
    int m_gaugeTop = 0;
    int m_runAmount = 0;
    int m_expLeft = 0;
    int m_level = 0;
    int m_expShown = 0;
    int m_expStart = 0;
    int m_finalLevel = 0;
    bool m_gaugeFull = false;
    bool m_running = false;
};

class TutoPlayerExpLayerLoader : public LayerLoaderOf<TutoPlayerExpLayerLoader, TutoPlayerExpLayer> {};

}  // namespace N_UI
