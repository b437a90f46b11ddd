#pragma once
// The last screen of the tutorial's reinforcement road. Mode 0 guides through a two-page comment
// to the material slot; mode 1 (material chosen) plays the strengthening from the tutorial
// reinforcement dictionary: the effect, the experience gauge one segment per level with
// "levelup" at each boundary, then the finish comment and the quest footer button as the only
// way on. Nothing is sent and nothing stored.
#include <map>
#include <string>

#include "UI/AnimDataLayer.h"
#include "UI/BoundMembers.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

class ReinforcementController;

namespace engine {
class Dictionary;
class LayerColor;
class Sprite;
}  // namespace engine

namespace N_UI {

class ControlButton;
class GaugeSprite;
class ItemView;

class TutoReinforceScene : public AnimDataLayer,
                           public engine::LayoutSelectorResolver,
                           public engine::LayoutMemberVariableAssigner {
public:
    static constexpr int kNodeTag = 10;
    static constexpr int kSlots = 5;
    static constexpr float kFinishDelay = 1.0f;

    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

    static TutoReinforceScene* create();
    ~TutoReinforceScene() override;
    bool init() override;

    void initialize(int mode) override { m_mode = mode; }
    void load(engine::Dictionary* dictionary, const LoaderInfo2* info) override;
    void onEnter() override;
    void enterTransStarted() override { AnimDataLayer::enterTransStarted(); }
    void exitTransStarted() override;
    void enterTransFinished() override;
    void completedAnimationSequenceNamed(const char* name) override;
    void update(float dt) override;
    // Its own touches come after the buttons' and lists' (which swallow theirs).
    void ccTouchesEnded(engine::Set* touches, engine::Event* event) override;

    void setDic();
    void setPict(int unitId);
    void startEffect(int lights);
    void okPressed(engine::Object* sender, unsigned int event);
    void itemPressed(int index);
    void endExpGaugeAnimation();
    void showFinishComment(float dt = 0);

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;

    // For tests and the screens around it.
    engine::Node* member(const std::string& name) const;
    engine::Dictionary* reinforceDictionary() const { return m_dictionary; }
    GaugeSprite* expGauge() const { return m_exp; }
    GaugeSprite* growGauge() const { return m_grow; }
    ItemView* slots() const { return m_itemView; }
    ControlButton* reinforceButton() const { return m_btn; }
    int getMode() const { return m_mode; }
    int currentLevel() const { return m_level; }
    int currentExp() const { return m_exp_total; }
    int remainingGain() const { return m_remaining; }
    bool isGaugeRunning() const { return m_running; }
    bool isFinished() const { return m_finished; }

private:
    int threshold(int level, bool* found = nullptr) const;
    void setupSegment(int lower);
    void endRun();

    int m_mode = 0;
    engine::Dictionary* m_dictionary = nullptr;  // retained
    int m_touches = 0;
    int m_level = 0;
    int m_exp_total = 0;
    int m_remaining = 0;
    int m_step = 0;
    int m_next = 0;
    std::map<std::string, std::string> m_thresholds;
    bool m_running = false;
    bool m_finished = false;
    ReinforcementController* m_controller = nullptr;

    GaugeSprite* m_exp = nullptr;
    GaugeSprite* m_grow = nullptr;
    engine::Sprite* m_basePict = nullptr;
    ItemView* m_itemView = nullptr;
    ControlButton* m_btn = nullptr;
    engine::LayerColor* m_bgColor = nullptr;
    BoundMembers m_members;
};

class TutoReinforceSceneLoader : public LayerLoaderOf<TutoReinforceSceneLoader, TutoReinforceScene> {};

}  // namespace N_UI
