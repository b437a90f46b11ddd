#pragma once
// The arena opponent, played by the device: it gathers energy for the opponent's side, saves up
// for a target energy level, summons from its deck in type order and tries its units' skills.
// It acts only through the opponent's energy record, BattleMain::addEnemyUnit and
// BattleMain::checkOpponentSkill. Made by the battle start of every arena battle, stepped by the
// 0.1-second step.
#include "engine/base/Object.h"

namespace engine {
class Array;
}

namespace voskbattle {

class BattleMain;

class BattlePVPLogic : public engine::Object {
public:
    static BattlePVPLogic* create();
    static BattlePVPLogic* createWithBattleMain(BattleMain* battle);
    BattlePVPLogic();
    ~BattlePVPLogic() override;
    virtual bool init();

    virtual BattleMain* getBattleMain() const { return m_battle; }
    virtual void setBattleMain(BattleMain* battle) { m_battle = battle; }
    virtual int getTargetLevel() const { return m_targetLevel; }
    virtual void setTargetLevel(int level) { m_targetLevel = level; }
    virtual int getTargetUnitsNum() const { return m_targetUnits; }
    virtual void setTargetUnitsNum(int n) { m_targetUnits = n; }
    virtual int getMinUnitsNum() const { return m_minUnits; }
    virtual void setMinUnitsNum(int n) { m_minUnits = n; }
    virtual int getSpawnedUnitsNum() const { return m_spawnedUnits; }
    virtual void setSpawnedUnitsNum(int n) { m_spawnedUnits = n; }
    virtual engine::Array* getSortedDeckA() const { return m_sortedDeckA; }
    virtual void setSortedDeckA(engine::Array* deck);
    virtual engine::Array* getSortedDeckB() const { return m_sortedDeckB; }
    virtual void setSortedDeckB(engine::Array* deck);

    // Prepares the opponent for a new battle.
    void set(BattleMain* battle);
    // One step of the computer player, dt in seconds.
    void logicMain(float dt);
    float getSteppedTime() const { return m_stepped; }

    void callbackBtDiscoveredTarget(engine::Object*) {}
    void callbackBtEnemyIncoming(engine::Object*) {}
    void callbackBtAttackedToTower(engine::Object*) {}
    void callbackBtAttackedToUnit(engine::Object*) {}
    void callbackBtUnitDied(engine::Object*) {}
    void callbackBtUnitSkillDone(engine::Object*) {}
    void callbackBtAddedUnit(engine::Object*) {}
    void callbackBtUnitSkill(engine::Object*) {}
    void callbackBtLvUp(engine::Object*) {}

    static const char* const kObservedNames[9];

private:
    void think();
    static int levelStep();

    BattleMain* m_battle = nullptr;
    float m_thinkTimer = 0.5f;
    int m_targetLevel = 0;
    int m_targetUnits = 0;
    int m_minUnits = 0;
    int m_spawnedUnits = 0;
    engine::Array* m_sortedDeckA = nullptr;
    engine::Array* m_sortedDeckB = nullptr;
    int m_idleSteps = 0;
    float m_stepped = 0;
};

}  // namespace voskbattle
