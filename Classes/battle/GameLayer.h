#pragma once
// The battlefield: the stage (through the stage loader), both towers, the units with their
// shadows, status icons and hit-point bars, the hit effects, and its own camera (scroll, zoom,
// following, parallax, touch gestures). It owns no rules: the battle scene tells it what to show
// and asks it for units and distances.
//
// What the rules read (units in summon order, tower places and limit lines, world size, gimmick
// parts) comes out the same with or without the stage's pictures: a tower frame missing from the
// cache falls back to the battle asset manifest's place and width, and a missing stage file to an
// empty stage of the manifest's world size.
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleAssetManifest.h"
#include "battle/BattleEnums.h"
#include "engine/base/Geometry.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Layer.h"

class LevelHelperLoader;
class LHGimicParts;
class LHLayer;
class LHSprite;

namespace engine {
class Action;
class Array;
class Set;

}  // namespace engine

namespace voskbattle {

class UnitSprite;

class GameLayer : public engine::Layer {
public:
    static constexpr float kDefScale = 0.7f;
    static constexpr float kMidScale = 0.5f;

    static GameLayer* create();
    ~GameLayer() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    // Stage.
    void initLh(const char* stageFile);
    const std::string& getStageFile() const { return m_stageFile; }
    LevelHelperLoader* getLoader() const { return m_loader.get(); }
    engine::Node* getLhLayer() const;
    engine::Array* getLhBgChildren() const;
    void addLhChild(engine::Node* node);
    void addLhChild(engine::Node* node, int z);
    void addLhChild(engine::Node* node, int z, int tag);
    engine::Node* getLhChildByTag(int tag) const;
    engine::Array* getLhChildren() const;
    engine::Array* getLhChildren(int tag) const;
    void removeLhChild(engine::Node* node, bool cleanup = true);
    engine::Size getGameWorldSize() const;
    engine::Size getGameLayerSize() const;

    // Camera.
    void initScroll(bool horizontal, bool vertical, const engine::Rect& screen);
    virtual const engine::Rect& getScreenRect() const { return m_screenRect; }
    void doScroll(const engine::Point& delta, bool animated);
    void doScrollTo(const engine::Point& position, bool animated);
    engine::Point getScrollPosWithWorldPos(const engine::Point& world, float scale) const;
    void doScrollDisplayCenter(const engine::Point& world, float scale, float seconds);
    void resetScroll();
    bool isMinScale(float tolerance) const;
    bool isMidScale(float tolerance) const;
    bool isDefScale(float tolerance) const;
    void updateMultiScroll();
    virtual float getMinScale() const { return m_minScale; }
    virtual float getMaxScale() const { return m_maxScale; }
    virtual void setAutoFocusPos(const engine::Point& point) { m_autoFocus = point; }
    virtual const engine::Point& getAutoFocusPos() const { return m_autoFocus; }
    void beginAutoZoom(UnitSprite* unit);
    void endAutoZoom(UnitSprite* unit);
    void zoomRect(const engine::Rect& rect);
    bool isManualView() const { return m_manualView; }
    engine::Action* getScrollAction() const { return m_scrollAction; }
    engine::Action* getZoomAction() const { return m_zoomAction; }
    engine::Array* getAutoZoomUnits() const { return m_autoZoomUnits; }

    void ccTouchesBegan(engine::Set* touches, engine::Event* event) override;
    void ccTouchesMoved(engine::Set* touches, engine::Event* event) override;
    void ccTouchesEnded(engine::Set* touches, engine::Event* event) override;
    void ccTouchesCancelled(engine::Set* touches, engine::Event* event) override;

    // Towers.
    void setTower(int towerNo, int stage);
    void setEnemyTower(int towerNo, int stage);
    void addTowers(int playerTowerNo, int enemyTowerNo);
    virtual engine::Sprite* getLhTower() const { return m_tower; }
    virtual void setLhTower(engine::Sprite* tower) { m_tower = tower; }
    virtual engine::Sprite* getLhEnemyTower() const { return m_enemyTower; }
    virtual void setLhEnemyTower(engine::Sprite* tower) { m_enemyTower = tower; }
    virtual float getPlayerLimitX() const { return m_playerLimitX; }
    virtual float getEnemyLimitX() const { return m_enemyLimitX; }
    float getTowerPositionX(int side) const;
    float getTowerRangeX() const;
    // The rules' lowest travel of a unit: its side's limit line, -(32 + half the side's first tower
    // width, the manifest's), plus half the unit's width; a unit may be pushed behind its tower.
    float getLimitX(UnitSprite* unit) const;
    void beginBrightTower(int side, int towerNo);
    engine::Sprite* beginDispTowerEffect(const engine::Point& point, int side, int number);

    // Look of the field.
    void beginBackgroundEffect(int number);
    void beginChangeBgColor(float seconds, const engine::Color3B& colour);
    // Asked by every walking unit every frame: a stage without gimmicks answers inline.
    bool checkGimicTypeWithPoint(const engine::Point& point, int kind) const {
        return !(m_gimmicksKnown && m_noGimmicks) && findGimmick(point, kind);
    }

    // Units.
    UnitSprite* addUnit(int chara, const engine::Point& point, float displayScale);
    // New arrays in summon order; null when the field has no units.
    engine::Array* getLhUnits() const;
    engine::Array* getLhPlayers() const;
    engine::Array* getLhEnemies(int bossFilter) const;
    bool isPlayerUnitMax() const;
    bool isEnemyUnitMax() const;
    float getFrontLine(int side, bool exceptDeadOnly) const;
    float getFrontLineRate(int side, bool exceptDeadOnly) const;
    void resetAllPlayerUnits();
    virtual UnitSprite* getBossUnit() const { return m_bossUnit; }
    virtual void setBossUnit(UnitSprite* unit) { m_bossUnit = unit; }

    // Bars, icons, effects.
    engine::Node* getEtcNode() const { return m_etcNode; }
    engine::Node* getIconsNode() const { return m_iconsNode; }
    engine::Node* getHitBatch() const { return m_hitBatch; }
    engine::Node* getEffectBatch() const { return m_effectBatch; }
    engine::Node* getTowerBatch() const { return m_towerBatch; }
    engine::Node* getUnitBatch() const { return m_unitBatch; }
    engine::Node* getChildByTagAndUserDataFromNdIcons(int tag, engine::Node* owner) const;
    engine::Node* getChildByTagAndUserDataFromNdEtc(int tag, engine::Node* owner) const;
    engine::Array* getNdIconsChildren(int tag) const;
    engine::Array* getNdEtcChildren(int tag) const;
    void addHpBar(engine::Node* owner, float yOffset);
    void updateIconEffect(UnitSprite* unit);
    // While held the view does not follow the battle (the slides between battles).
    void holdFollow(bool hold) { m_followHeld = hold; }
    bool isFollowHeld() const { return m_followHeld; }
    // The enemy tower after a collapse, for the next battle: its bar and its flash again.
    void restoreEnemyTower();
    void removeHpBarAndIcons(engine::Node* owner);
    engine::Node* beginDispUnitEffect(const engine::Point& point, int kind);

    // Pause and lock.
    void pauseGame();
    void resumeGame();
    void lockUserControlls() { m_controlsLocked = true; }
    void unlockUserControlls() { m_controlsLocked = false; }
    virtual bool getLockedUserControlls() const { return m_controlsLocked; }

    // The units on the stage in summon order, without a new array (the list changes with the stage).
    const std::vector<UnitSprite*>& getLhUnitList() const { return onStage(); }
    // How many units of a side are on the stage, without a new array.
    int countSide(int side) const;
    // Both sides' front line rates over the units not dead, in one pass; -1 for a side with no unit on the stage.
    void getLivingFrontLineRates(float& player, float& enemy) const;

    // The tower pictures asked for, in order (shown or not: the stage's sheets may be absent).
    const std::vector<std::string>& shownLog() const { return m_shown; }

private:
    bool findGimmick(const engine::Point& point, int kind) const;
    void placeTower(int side, int towerNo, int stage);
    float lineRate(float line) const;
    const std::vector<UnitSprite*>& onStage() const;
    void clampScroll(engine::Point& p, float scale) const;
    void applyScroll(const engine::Point& target, bool animated);
    bool insideScreen(const engine::Point& p) const;
    void updateOverlays();
    void flyingPiece(const std::string& frame, const engine::Point& p, float scale, unsigned char opacity,
                     float toScale, float distance, float angle, float t, float f, float rotation);
    static float rnd();

    std::unique_ptr<LevelHelperLoader> m_loader;
    mutable engine::Node* m_mainLayer = nullptr;  // the loader's main layer, once found
    std::string m_stageFile;
    int m_stageNo = 0;
    engine::Node* m_fallbackMain = nullptr;  // the main layer of a stage that could not be read
    engine::Node* m_unitBatch = nullptr;
    engine::Rect m_screenRect;
    engine::Node* m_iconsNode = nullptr;
    engine::Node* m_hitBatch = nullptr;
    engine::Node* m_effectBatch = nullptr;
    engine::Node* m_etcNode = nullptr;
    engine::Node* m_towerBatch = nullptr;
    engine::Sprite* m_tower = nullptr;
    engine::Sprite* m_enemyTower = nullptr;
    float m_playerLimitX = 0, m_enemyLimitX = 0;
    bool m_followHeld = false;
    // The rules' limit lines, from the manifest's width of each side's first tower.
    float m_rulesLimit[2] = {0, 0};
    bool m_rulesLimitSet[2] = {false, false};
    bool m_scrollOn = false, m_scrollH = false, m_scrollV = false;
    bool m_controlsLocked = false;

    // Camera state.
    float m_pinchStart = 0;
    float m_gestureScale = 1;
    engine::Point m_gestureAnchor;
    engine::Action* m_scrollAction = nullptr;  // retained
    engine::Action* m_zoomAction = nullptr;    // retained
    float m_minScale = 0.1f, m_maxScale = 1.0f;
    bool m_touchMoved = false;
    int m_touchStartTime = 0;
    int m_lastTapTime = 0;
    int m_dragMode = 0;
    engine::Point m_touchStart, m_touchEnd;
    bool m_manualView = false;
    float m_followStep = 0;
    engine::Point m_autoFocus;
    UnitSprite* m_bossUnit = nullptr;
    engine::Array* m_autoZoomUnits = nullptr;

    // The units in summon order, retained; one leaves when its removal took it off the stage.
    engine::Array* m_summoned = nullptr;
    mutable std::vector<UnitSprite*> m_onStage;
    // What m_onStage was drawn from: units join and leave the stage only as the main layer's children.
    mutable engine::Node* m_onStageMain = nullptr;
    mutable unsigned int m_onStageGeneration = 0;
    mutable unsigned int m_onStageSummoned = 0;
    mutable bool m_onStageValid = false;
    std::vector<std::string> m_shown;
    // The stage's gimmick parts and the manifest's areas, gathered on the first ask of a stage:
    // every walking unit asks every frame.
    struct GimmickPart {
        LHSprite* sprite;
        LHGimicParts* part;
    };
    mutable bool m_gimmicksKnown = false;
    mutable bool m_noGimmicks = false;
    mutable std::vector<GimmickPart> m_gimmickParts;
    mutable std::vector<BattleAssetManifest::Gimmick> m_gimmickAreas;
};

}  // namespace voskbattle
