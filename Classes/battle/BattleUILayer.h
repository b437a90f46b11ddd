#pragma once
// The battle HUD. Least form: what the rules read or rely on (its existence, card locks, the HUD
// lock, the disabled state, the mode, the last level-up time, the fast-forward and zoom states)
// is kept; what is only shown (energy, counters, labels, countdown, sub-map) is recorded as the
// last values given. The HUD's touches reach the battle as its eight notifications.
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"

namespace voskbattle {

class BattleUILayer : public engine::Layer {
public:
    static BattleUILayer* create();
    bool init() override;

    void refreshUI(bool rebuild);
    void setCard(int deckIndex, int state, bool flag);
    void refreshCard(int deckIndex, bool flag);
    engine::Point getCardPositionByDeckIdx(int deckIndex) const;
    void setDispSkillDetail(bool show, int deckIndex, bool usable);
    void lockUserControlls() { m_locked = true; }
    void unlockUserControlls() { m_locked = false; }
    bool isUserControllsLocked() const { return m_locked; }
    void setDisUI(bool flag) { m_disUI = flag; }
    bool getDisUI() const { return m_disUI; }
    void setUIMode(int mode) { m_uiMode = mode; }
    int getUIMode() const { return m_uiMode; }
    void setLabelBattleSeq(int current, int total);
    const std::string& getLabelBattleSeq() const { return m_battleSeq; }
    void setDispBattleSeq(bool show) { m_showBattleSeq = show; }
    void setCountdown(int seconds);
    int getCountdown() const { return m_countdown; }
    void beginCautionTimelimit() { ++m_cautionCalls; }
    int getCautionCalls() const { return m_cautionCalls; }
    void setVisibleLayerHurryUp(bool show) { m_hurryUp = show; }
    bool isHurryUpVisible() const { return m_hurryUp; }
    void setButtonFF(int state) { m_ffState = state; }
    int getButtonFF() const { return m_ffState; }
    void setZoomButton(bool zoomedIn) { m_zoomedIn = zoomedIn; }
    bool getZoomButton() const { return m_zoomedIn; }
    void updateSubMap(float player, float enemy);
    float getSubMapPlayer() const { return m_subMap[0]; }
    float getSubMapEnemy() const { return m_subMap[1]; }
    void setTimeAttackStar(int stars) { m_stars = stars; }
    int getTimeAttackStar() const { return m_stars; }
    void brightLVUPSoul() { m_levelUpLastTime = now(); }
    void curtainOpen(float) {}
    void beginGetUnit(int rarity, bool flag);
    void beginGetTreasure(int rarity, bool flag);
    engine::Node* getLabelDropUnit() const { return m_dropUnit; }
    engine::Node* getLabelDropTereasure() const { return m_dropTreasure; }
    engine::Node* getSprTereasureIco() const { return m_treasureIco; }
    engine::Node* getSprUnitIco() const { return m_unitIco; }
    engine::Node* getSprTimeAttackStars() const { return m_starsSprite; }
    // Whole seconds of the engine clock at the last level-up (the start of the HUD before any).
    long getLevelUpLastTime() const { return m_levelUpLastTime; }
    void setLevelUpLastTime(long t) { m_levelUpLastTime = t; }
    int getRefreshCount() const { return m_refreshes; }

private:
    static long now();
    bool m_locked = false;
    bool m_disUI = false;
    int m_uiMode = 0;
    std::string m_battleSeq;
    bool m_showBattleSeq = true;
    int m_countdown = 0;
    int m_cautionCalls = 0;
    bool m_hurryUp = false;
    int m_ffState = 0;
    bool m_zoomedIn = false;
    float m_subMap[2] = {-1, -1};
    int m_stars = -1;
    long m_levelUpLastTime = 0;
    int m_refreshes = 0;
    int m_gotUnits = 0, m_gotTreasures = 0;
    engine::Node* m_dropUnit = nullptr;
    engine::Node* m_dropTreasure = nullptr;
    engine::Node* m_treasureIco = nullptr;
    engine::Node* m_unitIco = nullptr;
    engine::Node* m_starsSprite = nullptr;
};

}  // namespace voskbattle
