/*
 * Declares the HUD as one class in three roles: it receives gestures, answers the layout reader's
 * selector questions, and is offered the layout's named nodes. Battle code then drives it through
 * setters for labels, cards, locks and curtains, and reads the state back through inline getters.
 * Part of that state is kept as plain numbers, flags and text beside the node pointers, so
 * getCountdown or getTimeAttackStar can answer without a node. The node pointers start out null
 * and the getters return them as they are, so a caller has to check what it receives.
 */
#pragma once
// The battle HUD read from "ui.ccbi": the six unit cards (cost, gauge, respawn cover, first-summon
// marks), the energy read-out and level-up sphere, the menu, fast-forward and zoom buttons, the
// drop counters, stars, countdown, curtains, sub-map and the skill-detail panel. The player's
// touches leave it only as the eight "btuinotification..." notifications; the card locks live in
// the deck's unit records.
#include <string>

#include "engine/base/Geometry.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"
#include "gesture/GestureLayer.h"

namespace engine {
// Only pointers to these types appear below, so forward declarations are enough. A source that
// calls into a label or sprite obtained here has to include that type's own header.
class Array;
class LabelBMFont;
class LabelTTF;
class LayerColor;
class Sprite;
}  // namespace engine

namespace voskbattle {

class UnitData;

class BattleUILayer : public gesture::GestureLayer,
                      public engine::LayoutSelectorResolver,
                      public engine::LayoutMemberVariableAssigner {
public:
    // One less than the largest 32-bit signed int: adding 1 still fits, adding 2 overflows.
    // Compare costs with it, but keep it out of sums.
    static constexpr int kNoCost = 2147483646;
    // The constructor is protected, so outside code obtains a layer through this factory.
    static BattleUILayer* create();
    ~BattleUILayer() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    // Gesture callbacks.
    void onTouchBegan(const engine::Point& p) override;
    void onTouchEnded(const engine::Point& p) override;
    void onTap(const engine::Point& p) override;
    void onSwipe(int direction, float distance, float speed) override;

    // Layout reader hooks.
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;
    // Answers null whatever the name, so a menu item in the layout gets no callback bound through
    // this class. The buttons have the onTap... handlers below instead, which take the touched
    // node.
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Object*, const char*) override { return nullptr; }
    // Null for controls as well: adding a control with a selector to the layout has no effect
    // until this returns a handler for its name.
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Object*, const char*) override {
        return nullptr;
    }

    // These getters hand out the stored pointer without retaining it. The result is null until a
    // node has been stored, and a caller that keeps it longer than the layer lives must retain it
    // itself.
    virtual engine::Array* getCardNodes() const { return m_cards; }
    virtual engine::Node* getLvSphereNode() const { return m_lvSphere; }
    virtual engine::Node* getLvBrightNode() const { return m_lvBright; }
    virtual engine::Sprite* getMenuButton() const { return m_btnMenu; }
    virtual engine::Sprite* getZoomButton() const { return m_btnZoom; }
    virtual engine::Sprite* getPlayFFButton() const { return m_btnFf; }
    virtual engine::LabelBMFont* getSoulLabel() const { return m_labSoul; }
    virtual engine::LabelBMFont* getMaxSoulLabel() const { return m_labMaxSoul; }
    virtual engine::LabelBMFont* getLvUpCostLabel() const { return m_labLvUpCost; }
    virtual engine::LabelBMFont* getLevelLabel() const { return m_labLevel; }
    virtual engine::Sprite* getSprTereasureIco() const { return m_sprTreasureIco; }
    virtual engine::LabelTTF* getLabelDropTereasure() const { return m_labGotTreasure; }
    virtual engine::Sprite* getSprUnitIco() const { return m_sprUnitIco; }
    virtual engine::LabelTTF* getLabelDropUnit() const { return m_labGotUnit; }
    virtual engine::Sprite* getSprTimeAttackStars() const { return m_spStar; }
    virtual engine::Sprite* getSprAttributeSheet() const { return m_spAttribute; }
    engine::LayerColor* getCurtain() const { return m_curtain; }
    engine::Node* getSkillDetailNode() const { return m_skillDetail; }
    engine::Node* getSubMapNode() const { return m_subMapNode; }
    engine::Node* getSlideCurtainNode() const { return m_slideCurtain; }
    engine::Layer* getHurryUpFrame() const { return m_hurryUpFrm; }
    engine::Node* getUnitDropNode() const { return m_getUnitRarity; }
    engine::LabelBMFont* getCountdownLabel() const { return m_labCountdown; }

    // Empty on purpose of the interface: it takes the control callback's arguments and does
    // nothing unless a subclass overrides it.
    virtual void onCCCtrlMenu(engine::Object*, unsigned int) {}
    virtual void onTapLevelUp(engine::Node* node);
    virtual void onTapMenu(engine::Node* node);
    virtual void onTapPlayFF(engine::Node* node);
    virtual void onTapZoom(engine::Node* node);
    virtual void onTapCard(engine::Node* card);
    virtual void onLongTouchCard(engine::Node* card);
    virtual void onEndLongTouchCard(engine::Node* card);
    virtual void onFlickCard(engine::Node* card);

    // The long-touch, level-up and options locks are three separate flags. Setting one leaves the
    // other two alone, and none of these setters touches m_lockedAll, which isUserControllsLocked
    // reports.
    virtual bool getLockedLongTouch() const { return m_lockedLongTouch; }
    virtual void setLockedLongTouch(bool f) { m_lockedLongTouch = f; }
    virtual bool getLockedLvUp() const { return m_lockedLvUp; }
    virtual void setLockedLvUp(bool f) { m_lockedLvUp = f; }
    virtual bool getLockedOptions() const { return m_lockedOptions; }
    void setLockedOptions(bool f) { m_lockedOptions = f; }
    // Whole wall-clock seconds.
    virtual long getLevelUpLastTime() const { return m_levelUpLastTime; }
    // Takes seconds, not milliseconds. Where long has 32 bits this matters: 1,700,000,000 seconds
    // fits, while the same moment in milliseconds does not.
    void setLevelUpLastTime(long t) { m_levelUpLastTime = t; }
    // Unlike the level-up time this one has no setter here, so outside code can only read it.
    virtual long getUnitSkillLastTime() const { return m_unitSkillLastTime; }
    virtual int getUIMode() const { return m_uiMode; }
    virtual void setUIMode(int mode) { m_uiMode = mode; }
    virtual int getChargedTime() const { return m_chargedTime; }
    virtual bool getDisUI() const { return m_disUI; }
    virtual void setDisUI(bool flag) { m_disUI = flag; }

    // Cards and energy.
    void refreshUI(bool relayout);
    // The second and third parameters have defaults, so a call with the slot alone is complete.
    // Slots run from 0 to 5, matching the six entries of m_cardPictureChara.
    void setCard(int slot, float unused = -1, bool unused2 = true);
    void refreshCard(int slot, bool withCost);
    int calcChargedCost(int slot) const;
    engine::Point getCardPositionByDeckIdx(int slot) const;
    void beginGaugeBrightByDeckIdx(int slot);
    void setLabelSoul(int value);
    void setLabelMaxSoul(int value);
    void setLabelLvUpCost(int value);
    void setLabelLevel(int value);
    void brightLVUPSoul();
    void SelectorbrightLVUPSoulAnimationFinished();
    engine::Node* getTouchedCardNode(const engine::Point& p) const;
    int getTouchedCardDeckIndex(const engine::Point& p) const;
    // A borrowed pointer that starts as null, so compare or check it before using it.
    engine::Node* getPressedCard() const { return m_pressedCard; }

    // Locks.
    void lockUserControlls();
    void unlockUserControlls();
    // Locking takes no slot, while the matching unlock calls name one slot and a time in seconds.
    // Tap and flick have their own pair, so releasing a card's tap does not by itself ask for its
    // flick to be released.
    void lockedTapCard();
    void lockedFlickCard();
    void unlockTapCardWithIdx(int slot, float seconds);
    void unlockFlickCardWithIdx(int slot, float seconds);
    // True between lockUserControlls and unlockUserControlls.
    bool isUserControllsLocked() const { return m_lockedAll; }

    void setDispSkillDetail(bool show, int slot, bool atCard);

    // Timers, curtains, drops and the sub-map.
    void setLabelBattleSeq(int current, int total);
    // The reference points into the layer itself. Copy the text if it has to survive the layer or
    // a later change of the label.
    const std::string& getLabelBattleSeq() const { return m_battleSeq; }
    // Showing it also slides the curtain across, between two battles of a stage.
    void setDispBattleSeq(bool show);
    // The slide curtain's "curtain" timeline, when the curtain and the timeline are there.
    void beginSlideCurtainAnimation();
    void setCountdown(int seconds);
    int getCountdown() const { return m_countdown; }
    void beginCautionTimelimit();
    int getCautionCalls() const { return m_cautionCalls; }
    void setVisibleLayerHurryUp(bool show);
    bool isHurryUpVisible() const { return m_hurryUp; }
    void setButtonFF(int step);
    int getButtonFF() const { return m_ffState; }
    void setZoomButton(int zoomedIn);
    // The setter takes an int but the state is held as a bool, so nothing finer than in or out can
    // be read back.
    bool isZoomedIn() const { return m_zoomedIn; }
    void updateSubMap(float player, float enemy);
    // Index 0 is the player and index 1 the enemy. Both start at -1, the same value
    // GameLayer::getLivingFrontLineRates gives for a side that has no units, so -1 must not be
    // treated as a place on the map.
    float getSubMapPlayer() const { return m_subMap[0]; }
    float getSubMapEnemy() const { return m_subMap[1]; }
    void setTimeAttackStar(int stars);
    // Starts at -1, which keeps "no star count given yet" apart from a real count of 0.
    int getTimeAttackStar() const { return m_stars; }
    void curtainSet(int opacity, float seconds);
    void curtainOpen(float seconds);
    void curtainClose(float seconds);
    void beginGetUnit(int rarity, bool flag);
    void beginGetTreasure(int rarity, bool flag);
    int getUnitDrops() const { return m_unitDrops; }
    int getTreasureDrops() const { return m_treasureDrops; }

protected:
    BattleUILayer();

private:
    // A card can be named by its slot, its node or its unit record. These helpers translate
    // between the three, so callers need not search m_cards themselves.
    engine::Node* cardAt(int slot) const;
    UnitData* unitOf(int slot) const;
    UnitData* unitOfCard(engine::Node* card) const;
    bool isPressable(engine::Node* card) const;
    void postCard(const char* name, engine::Node* card);
    bool upwardFlick() const;
    static long nowSeconds();

    engine::Array* m_cards = nullptr;
    engine::Node* m_lvSphere = nullptr;
    engine::Node* m_lvBright = nullptr;
    engine::Sprite* m_btnMenu = nullptr;
    engine::Sprite* m_btnZoom = nullptr;
    engine::Sprite* m_btnFf = nullptr;
    engine::LabelBMFont* m_labSoul = nullptr;
    engine::LabelBMFont* m_labMaxSoul = nullptr;
    engine::LabelBMFont* m_labLvUpCost = nullptr;
    engine::LabelBMFont* m_labLevel = nullptr;
    engine::Sprite* m_sprTreasureIco = nullptr;
    engine::LabelTTF* m_labGotTreasure = nullptr;
    engine::Sprite* m_sprUnitIco = nullptr;
    engine::LabelTTF* m_labGotUnit = nullptr;
    engine::LayerColor* m_curtain = nullptr;
    engine::Layer* m_hurryUpFrm = nullptr;
    engine::Node* m_skillDetail = nullptr;
    engine::Node* m_battleNumber = nullptr;
    engine::Node* m_slideCurtain = nullptr;
    engine::LabelBMFont* m_labCountdown = nullptr;
    engine::Node* m_subMapNode = nullptr;
    engine::Sprite* m_spStar = nullptr;
    engine::Node* m_getUnitRarity = nullptr;
    engine::Node* m_getTreasureRarity = nullptr;
    engine::Sprite* m_spAttribute = nullptr;
    // The flags start false, so a new layer has none of these locks set.
    bool m_lockedLongTouch = false;
    bool m_lockedLvUp = false;
    bool m_lockedOptions = false;
    long m_levelUpLastTime = 0;
    long m_unitSkillLastTime = 0;
    int m_uiMode = 0;
    int m_chargedTime = 0;
    bool m_disUI = false;
    // A bare pointer without a reference count of its own being visible here: whatever removes
    // cards has to make sure that it does not keep pointing at a removed node.
    engine::Node* m_pressedCard = nullptr;
    float m_longTouchDelay = 400;
    bool m_longTouchFired = false;
    int m_unitDrops = 0;
    int m_treasureDrops = 0;
    bool m_lockedAll = false;
    bool m_swipePosted = false;
    float m_subMapWidth = 0;  // a swipe of this touch already posted a card action

    // What is only recorded until its display is built.
    std::string m_battleSeq;
    // Starts true while m_battleSeq starts without text, so showing is the default and hiding has
    // to be asked for.
    bool m_showBattleSeq = true;
    int m_countdown = 0;
    int m_cautionCalls = 0;
    bool m_hurryUp = false;
    int m_ffState = 0;
    bool m_zoomedIn = false;
    float m_subMap[2] = {-1, -1};
    int m_stars = -1;
    // The character whose card picture each slot has looked up: a respawn refreshes the card
    // without asking the disk again.
    int m_cardPictureChara[6] = {-1, -1, -1, -1, -1, -1};
};

}  // namespace voskbattle
