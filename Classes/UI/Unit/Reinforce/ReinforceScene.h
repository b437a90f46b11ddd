/*
 * Declares a screen that is driven by separate calls rather than by one running method: layout
 * lookups, button handlers, the controller's reply, the frame update and the end of a named
 * timeline. Progress between those calls is therefore kept in fields: the preview and the needed
 * gold before the request, then the experience still to run, the level shown and the skip flags
 * during the result. The small const accessors let other code read that progress.
 */
#pragma once
// The reinforcement screen: the base (the unit box's selected item) with its preview, five
// material slots, "enhance" through its own controller, then the result: the build animation,
// the success timeline, the experience gauge run level by level with level-up and skill-up
// timelines, and the notices of the sub-quests the new level opened.
#include <map>
#include <string>

#include "UI/AnimDataLayer.h"
#include "UI/LayerLoaderOf.h"
#include "UI/LoaderInfo.h"
#include "engine/base/Selector.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

// Forward declarations are enough because this header holds these types by pointer; code that
// calls into them needs their own headers.
class ReinforcementController;

namespace engine {
class Array;
class Dictionary;
class Sprite;
}  // namespace engine

namespace N_UI {

class ControlButton;
class GaugeSprite;
class ItemView;

class ReinforceScene : public AnimDataLayer,
                       public engine::LayoutMemberVariableAssigner,
                       public engine::LayoutSelectorResolver {
public:
    static constexpr int kNodeTag = 10;
    static constexpr int kRareThreshold = 3;
    static constexpr int kSlots = 5;

    // Both arrays are declared without a size, so code that sees just this header cannot take
    // their length with sizeof. The count has to travel beside them.
    static const char* const kClassName[];
    static const LoadFunc kLoadFunc[];
    static const LoaderInfo kLoaderInfo;

    static ReinforceScene* create();
    ~ReinforceScene() override;
    bool init() override;

    void update(float dt) override;
    void onEnter() override;
    void onExit() override;
    void ccTouchesEnded(engine::Set* touches, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onControllerCompleted(engine::Object* result) override;
    void setData(std::map<std::string, std::string> data) override;
    // Drops the preview strings only. Counters, level table and controller keep their values, so
    // this does not bring the screen back to its starting state.
    void resetCache() override { m_preview.clear(); }
    void enterTransFinished() override;
    void prevPressed(engine::Object* sender, unsigned int event) override;
    void completedAnimationSequenceNamed(const char* name) override;
    // Null for every name: menu items in the layout get no action from this class, and buttons
    // have to be controls resolved by the method below.
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object* target, const char* name) override;
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;

    using DataObject::load;
    // Declaring this overload would hide the inherited load() overloads, so the using line above
    // must stay for them to be callable on a ReinforceScene.
    void load();
    void setPict(int unitId);
    void setInitDisp();
    void setDispParam(engine::Dictionary* base, engine::Array* materials);
    void itemPressed(int index);
    void basePressed(engine::Object* sender, unsigned int event);
    void okPressed(engine::Object* sender, unsigned int event);
    void skipPressed(engine::Object* sender, unsigned int event);
    // True when the player's gold is below the needed gold.
    bool isMoneyEnough() const;
    engine::Array* makeHiRealityArray() const;
    void request(int answer);
    void startEffect(int count);
    void endExpGaugeAnimation();
    void endReinforceAnimation();
    void showUnlockDlg();
    void showUnlockDlgAgain(int button);
    void showUnlockDlgAfter(float dt);
    void setTouch(bool enabled);
    void errDlgCallback(int button);
    // The button number is ignored: a dialog that reports here changes no state of the screen.
    void dlgCallback(int) {}
    void maxDlgCallback(int button);

    // For tests and the screens around it.
    const std::map<std::string, std::string>& preview() const { return m_preview; }
    engine::Node* member(const std::string& name) const;
    GaugeSprite* expGauge() const { return m_exp; }
    GaugeSprite* growGauge() const { return m_grow; }
    ItemView* slots() const { return m_itemView; }
    ControlButton* okButton() const { return m_okBtn; }
    ControlButton* skipButton() const { return m_skipBtn; }
    int shownLevel() const { return m_shownLevel; }
    bool isGaugeRunning() const { return m_gaugeRunning; }
    bool isSkippable() const { return m_skippable; }
    int materialCount() const { return m_materialCount; }
    int levelUpCount() const { return m_levelUps; }
    static std::string groupDigits(long long value);

public:
    // Sets the field defaults below and nothing more. init() is a separate step, so an object made
    // with plain new is not yet initialised.
    ReinforceScene() = default;

private:
    void touchSkip();
    void runTimeline(const char* name);
    void stopAll();

    int m_rareThreshold = kRareThreshold;
    // The pointers start as null, so the accessors above return null until something has been
    // assigned.
    GaugeSprite* m_exp = nullptr;
    GaugeSprite* m_grow = nullptr;
    engine::Sprite* m_basePict = nullptr;
    engine::Node *m_lv = nullptr, *m_afterLv = nullptr, *m_hp = nullptr, *m_afterHp = nullptr;
    engine::Node *m_attack = nullptr, *m_afterAttack = nullptr, *m_expMore = nullptr, *m_skillLv = nullptr;
    engine::Node *m_needMoney = nullptr, *m_getExp = nullptr, *m_untilLevelUp = nullptr, *m_buildupText = nullptr;
    engine::Node *m_maxWord0 = nullptr, *m_maxWord1 = nullptr;
    engine::Node* m_arrow[3] = {};
    ControlButton *m_baseBtn = nullptr, *m_okBtn = nullptr, *m_skipBtn = nullptr;
    // Sized by kSlots, like m_bonusPict, so valid indexes are 0 to 4. The empty braces set each
    // entry to null.
    engine::Node* m_light[kSlots] = {};
    engine::Node* m_buildAnim = nullptr;
    engine::Node* m_bonusPict[kSlots] = {};
    ItemView* m_itemView = nullptr;
    bool m_baseChosen = false;
    bool m_materialsPresent = false;
    ReinforcementController* m_controller = nullptr;
    std::map<std::string, std::string> m_preview;
    int m_materialCount = 0;
    int m_expToRun = 0;
    int m_skillBefore = 0;
    std::string m_newAtk, m_newLevel, m_newHp;
    int m_skillGain = 0;
    int m_maxLevel = 0;
    int m_shownLevel = 0;
    int m_shownExp = 0;
    int m_stepCeiling = 1;
    int m_step = 0;
    bool m_gaugeRunning = false;
    int m_successStatus = 0;
    int m_neededGold = 0;
    // Keys are text and sort as text, so "10" comes before "2". Look a level up by its decimal
    // string; walking the map does not give levels in numeric order.
    std::map<std::string, std::string> m_levelTable;  // level -> total experience
    engine::Array* m_unlockIds = nullptr;
    int m_unlockIndex = 0;
    engine::Node *m_campaignNode = nullptr, *m_iconCpGreatSuccess = nullptr, *m_iconCpSBLvUp = nullptr;
    bool m_skipped = false;
    bool m_skippable = false;
    // Unlike the other flags here this one starts true, so it has to be cleared explicitly when
    // its effect is not wanted.
    bool m_clearOnExit = true;
    int m_levelUps = 0;
};

// Passes itself as the first template argument so that the base knows the concrete loader type at
// compile time; the second argument is the node type.
class ReinforceSceneLoader : public LayerLoaderOf<ReinforceSceneLoader, ReinforceScene> {};

}  // namespace N_UI
