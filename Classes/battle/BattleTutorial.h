#pragma once
// The scripted overlay of the tutorial battles, read from "tutorial_battle_%02d.ccbi". Each step
// of a script is a chapter, a timeline of the file named by its number in two digits ("01" ...
// "14", "99"). The timeline's callback points "touch" and "pause" pause the battle to wait for a
// tap on the layer (wait mode 1) or for a player action on the HUD (wait mode 2); the end of a
// chapter's timeline sets up what the chapter highlights and unlocks; the battle's notifications
// and the taps decide when the next chapter starts.
//
// A driver (a test, the headless tutorial run) plays it with taps on the layer at getTapPoint()
// (or onTap directly), the HUD's own notifications for the awaited actions, and the battle's
// "btnotification..." notifications; getChapterId() and getWaitMode() say what it waits for.
#include <vector>

#include "UI/CCBAnimationLayer.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"

namespace engine {
class Array;
}

namespace voskbattle {

class BattleMain;
class UnitData;

class BattleTutorial : public CCBAnimationLayer, public engine::LayoutMemberVariableAssigner {
public:
    enum WaitMode { kWaitNone = 0, kWaitTouch = 1, kWaitAction = 2 };

    static BattleTutorial* create();
    // Null for an id below 1, a missing layout or one whose root is not a BattleTutorial.
    static BattleTutorial* createWithTutoId(int tutorialId, BattleMain* battle);
    BattleTutorial();
    ~BattleTutorial() override;

    virtual BattleMain* getBattleMain() const { return m_battle; }
    virtual void setBattleMain(BattleMain* battle) { m_battle = battle; }
    virtual int getTutorialId() const { return m_tutorialId; }
    virtual void setTutorialId(int id) { m_tutorialId = id; }
    virtual int getChapterId() const { return m_chapterId; }
    virtual void setChapterId(int id) { m_chapterId = id; }

    bool init() override;
    void onEnter() override;
    void update(float) override {}
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void completedAnimationSequenceNamed(const char* name) override;
    engine::SEL_CallFuncN onResolveCCBCCCallFuncSelector(engine::Object* target, const char* name) override;
    void onTap(const engine::Point& p) override;
    void onLongTap(const engine::Point&) override {}
    void onHorizonSwipe(const engine::Point&) override {}
    void onVerticalSwipe(const engine::Point&) override {}
    bool onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) override;

    void startChapter(int chapter);
    void pauseAndWaitingTouch(engine::Node* sender = nullptr);
    void pauseMain(engine::Node* sender = nullptr);
    void releaseWaiting();
    void activeCard(int deckIndex);
    void activeSkill(int deckIndex);

    void callbackBtDiscoveredTarget(engine::Object* object);
    void callbackBtEnemyIncoming(engine::Object* object);
    void callbackBtAttackedToTower(engine::Object* object);
    void callbackBtAttackedToUnit(engine::Object* object);
    void callbackBtUnitDied(engine::Object* object);
    void callbackBtUnitSkillDone(engine::Object* object);
    void callbackBtBossAppeared(engine::Object* object);
    void callbackBtAddedUnit(engine::Object* object);
    void callbackBtUnitSkill(engine::Object* object);
    void callbackBtLvUp(engine::Object* object);

    int getWaitMode() const { return m_waitMode; }
    int getTowerHitCount() const { return m_towerHits; }
    engine::Layer* getTouchArea() const { return m_touchArea; }
    // Where a tap counts: the touch area's middle while it shows on the screen, else the screen's.
    engine::Point getTapPoint() const;

    static const char* const kObservedNames[10];

private:
    // The touch area's box in window points, when it is bound and on the screen.
    bool touchAreaOnScreen(engine::Rect& box) const;
    void pauseAndWait(int mode);
    bool isLateChapter() const;
    void chapterEnd();
    void lastTapChapter();
    // Chapter-end steps.
    void fillEnergy();
    void openAllCards(const std::vector<int>& cards);
    void pickupNodes(engine::Object* first, engine::Object* second = nullptr, engine::Object* third = nullptr,
                     engine::Object* fourth = nullptr);
    void raiseLevelToCard(int deckIndex);
    void rescueTower();
    void summonInRescue();
    int cardCount() const;
    engine::Node* card(int index) const;
    engine::Array* enemiesOnField() const;

    BattleMain* m_battle = nullptr;
    int m_tutorialId = 0;
    int m_chapterId = 0;
    int m_waitMode = kWaitNone;
    engine::Layer* m_touchArea = nullptr;
    int m_towerHits = 0;
    // The battle pause this script holds, so that a release lifts only its own.
    bool m_holdsPause = false;
};

}  // namespace voskbattle
