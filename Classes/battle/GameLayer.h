#pragma once
// The battlefield layer. Least form: the rules' side of it, faithful where a call carries rules
// (units in summon order, dying ones kept until their removal fires; the 50-unit caps; front lines
// and their rate; tower positions, range and limit lines from the asset manifest; gimmick parts at
// a point; resetting units; pausing and resuming the game); what is only shown is recorded in
// shownLog() for tests. The stage file's drawing is the presentation's.
#include <string>
#include <vector>

#include "battle/BattleEnums.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"

namespace engine {
class Array;
}

namespace voskbattle {

class UnitSprite;

class GameLayer : public engine::Layer {
public:
    static GameLayer* create();
    ~GameLayer() override;
    bool init() override;

    void initLh(const char* stageFile);
    const std::string& getStageFile() const { return m_stageFile; }
    void initScroll(bool verticalLocked, bool horizontalLocked, const engine::Rect& screen);
    const engine::Rect& getScreenRect() const { return m_screenRect; }
    void resetScroll();
    bool isMinScale(float tolerance) const;
    float getMinScale() const { return m_minScale; }
    float getMaxScale() const { return m_maxScale; }
    void doScrollDisplayCenter(const engine::Point& point, float scale, float seconds);
    void setAutoFocusPos(const engine::Point& point) { m_autoFocus = point; }
    const engine::Point& getAutoFocusPos() const { return m_autoFocus; }

    void setTower(int towerNo, int stage);
    void setEnemyTower(int towerNo, int stage);
    engine::Node* getLhTower() const { return m_tower; }
    engine::Node* getLhEnemyTower() const { return m_enemyTower; }
    float getTowerPositionX(int side) const;
    float getTowerRangeX() const;
    float getLimitX(UnitSprite* unit) const;
    void beginBrightTower(int side, int towerNo);
    void beginDispTowerEffect(const engine::Point& point, int side, int rubble);
    void beginBackgroundEffect(int number);
    void beginChangeBgColor(float seconds, const engine::Color3B& colour);

    UnitSprite* addUnit(int chara, const engine::Point& point, float displayScale);
    // New arrays in child order (summon order); null when the stage has no units.
    engine::Array* getLhUnits() const;
    engine::Array* getLhPlayers() const;
    engine::Array* getLhEnemies(int bossFilter) const;
    bool isPlayerUnitMax() const;
    bool isEnemyUnitMax() const;
    float getFrontLine(int side, bool exceptDeadOnly) const;
    float getFrontLineRate(int side, bool exceptDeadOnly) const;
    bool checkGimicTypeWithPoint(const engine::Point& point, int kind) const;

    engine::Node* getEtcNode() const { return m_etcNode; }
    engine::Node* getIconsNode() const { return m_iconsNode; }
    engine::Node* beginDispUnitEffect(const engine::Point& point, int kind);
    void updateIconEffect(UnitSprite* unit);
    void removeHpBarAndIcons(UnitSprite* unit);

    void pauseGame();
    void resumeGame();
    void resetAllPlayerUnits();

    const std::vector<std::string>& shownLog() const { return m_shown; }

private:
    void placeTower(int side, int towerNo, int stage);
    int countSide(int side) const;

    std::string m_stageFile;
    int m_stageNo = 0;
    engine::Rect m_screenRect;
    float m_minScale = 1, m_maxScale = 1;
    engine::Point m_autoFocus;
    engine::Node* m_tower = nullptr;       // children of this layer
    engine::Node* m_enemyTower = nullptr;
    float m_limit[2] = {-1, -1};
    engine::Node* m_shadowLayer = nullptr;  // shadows
    engine::Node* m_unitLayer = nullptr;    // animation nodes
    engine::Node* m_actorNode = nullptr;    // the unit actors (drawing order)
    // The actors in summon order, retained; one leaves when its removal took it off the stage.
    engine::Array* m_summoned = nullptr;
    const std::vector<UnitSprite*>& onStage() const;
    mutable std::vector<UnitSprite*> m_onStage;
    engine::Node* m_iconsNode = nullptr;
    engine::Node* m_etcNode = nullptr;
    std::vector<std::string> m_shown;
};

}  // namespace voskbattle
