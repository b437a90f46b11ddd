#pragma once
// The tutorial's unit result after battle 3: up to four team units gain the stage's unit experience
// (gauges per level, level-ups), then a status page and an information page with sub-quest hints;
// the third touch saves the checkpoint and plays the next story, or opens the clear reward.
#include <map>
#include <string>

#include "UI/AnimDataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"

class Reinforcement;
class ReinforcementController;
class TutorialController;

namespace engine {
class Dictionary;
}

namespace N_UI {

class GaugeSprite;

class TutoUnitExpLayer : public AnimDataLayer, public engine::LayoutMemberVariableAssigner {
public:
    static constexpr int kSlots = 4;

    static TutoUnitExpLayer* create();
    TutoUnitExpLayer();
    ~TutoUnitExpLayer() override;
    bool init() override;

    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    void load(engine::Dictionary* record, const LoaderInfo2* info) override;
    using DataObject::load;
    void initialize(int stage) override;
    void enterTransFinished() override;
    void update(float dt) override;
    void completedAnimationSequenceNamed(const char* name) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onControllerCompleted(engine::Object* result) override;
    void show(int page);

    int getStage() const { return m_stage; }
    engine::Dictionary* stageRecord() const { return m_record; }
    engine::Node* member(const std::string& name) const;
    int slotsUsed() const { return m_used; }
    int slotLevel(int slot) const { return m_slots[slot].level; }
    int slotCounter(int slot) const { return m_slots[slot].counter; }
    int slotTop(int slot) const { return m_slots[slot].top; }

    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

private:
    struct Slot {
        int top = 0, counter = 0, level = 0, levelAfter = 0;
        std::string pattern;
        std::map<std::string, std::string> thresholds;
    };
    // The slot's sub-quest hint: levels to the first unlock above the after-level and its ability.
    void hint(int slot, const std::string& unitId, int levelAfter);

    std::map<std::string, engine::Node*> m_nodes;
    engine::Dictionary* m_record = nullptr;
    TutorialController* m_controller = nullptr;
    ReinforcementController* m_reinforceCtl = nullptr;
    Reinforcement* m_reinforcement = nullptr;
    Slot m_slots[kSlots];
    int m_used = 0;
    int m_touches = 0;
    int m_expLeft = 0;
    int m_expShown = 0;
    int m_step = 1;
    int m_stage = 0;
};

class TutoUnitExpLayerLoader : public LayerLoaderOf<TutoUnitExpLayerLoader, TutoUnitExpLayer> {};

}  // namespace N_UI
