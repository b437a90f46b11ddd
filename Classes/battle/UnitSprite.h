#pragma once
// One unit on the battlefield. It holds no rules of when to walk or attack: the battle loop drives
// it through its state fields and reads its hit points and stats. It owns its part animation and
// shadow (added by the battlefield layer to its own layers) and its status effects.
#include <cfloat>
#include <cstdint>
#include <string>
#include <vector>

#include "battle/BattleEnums.h"
#include "battle/UnitData.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

class SSPlayer;

namespace engine {
class Array;
class GLProgram;
}  // namespace engine

namespace voskbattle {

class BattleUnitEffectBase;

// final: the battle loop calls its getters many times a frame; they inline.
class UnitSprite final : public engine::Node {
public:
    static UnitSprite* create();
    static UnitSprite* createWithSSBaFile(const std::string& name);
    static UnitSprite* createWithCharaNo(int chara);
    UnitSprite();
    ~UnitSprite() override;

    using engine::Node::setPosition;
    using engine::Node::setScale;
    void update(float dt) override;
    bool init() override;
    void setZOrder(int z) override;
    void setScale(float s) override;
    void setPosition(const engine::Point& p) override;
    void setPositionX(float x) override;
    // The unit's own place only: its picture and shadow stay where they are (nothing is drawn).
    void setRulesPositionX(float x) { Node::setPosition(engine::Point(x, getPositionY())); }
    void onExit() override;

    virtual engine::Node* getAnimationNode() const { return m_animationNode; }
    virtual engine::Node* getShadowNode() const { return m_shadowNode; }
    virtual int getCharaNo() const { return m_charaNo; }
    virtual void setCharaNo(int n) { m_charaNo = n; }
    virtual EmUnitCtrlType getCtrlType() const { return m_ctrlType; }
    virtual void setCtrlType(EmUnitCtrlType t) { m_ctrlType = t; }
    virtual EmMovingStatus getMovingStat() const { return m_movingStat; }
    virtual void setMovingStat(EmMovingStatus s) { m_movingStat = s; }
    virtual EmAttackingStatus getAttackingStat() const { return m_attackingStat; }
    virtual void setAttackingStat(EmAttackingStatus s) { m_attackingStat = s; }
    virtual bool getAttackIsCritical() const { return m_attackIsCritical; }
    virtual void setAttackIsCritical(bool c) { m_attackIsCritical = c; }
    virtual EmUnitAnimation getUnitAnimationType() const { return m_unitAnimation; }
    virtual void setUnitAnimationType(EmUnitAnimation a) { m_unitAnimation = a; }
    virtual bool getUpdatedEffectFlg() const { return m_updatedEffectFlg; }
    virtual void setUpdatedEffectFlg(bool f) { m_updatedEffectFlg = f; }
    virtual float getAttackingDelay() const { return m_attackingDelay; }
    virtual int getTargetPriority() const { return m_targetPriority; }
    virtual void setTargetPriority(int p) { m_targetPriority = p; }
    virtual EmDieActionType getDieType() const { return m_dieType; }
    virtual void setDieType(EmDieActionType t) { m_dieType = t; }
    virtual UnitData* getBaseData() const { return m_baseData; }
    // The record's size and reach are fixed once the battle's data is read: kept here for the loop.
    virtual void setBaseData(UnitData* d) {
        m_baseData = d;
        m_halfSize = d ? d->unit_size / 2 : 0.0f;
        m_atkRange = d ? d->atk_range : 0.0f;
    }
    virtual UnitData* getLastAttackerBaseData() const { return m_lastAttacker; }
    virtual void setLastAttackerBaseData(UnitData* d) { m_lastAttacker = d; }
    virtual engine::Array* getUnitEffects() const { return m_unitEffects; }
    virtual int64_t getHp() const { return m_hp; }
    virtual int64_t getKnockbackHp() const { return m_knockbackHp; }
    virtual std::vector<int> getDropTreasureRarity() const { return m_dropTreasureRarity; }
    virtual void setDropTreasureRarity(const std::vector<int>& r) { m_dropTreasureRarity = r; }
    virtual std::vector<int> getDropUnitRarity() const { return m_dropUnitRarity; }
    virtual void setDropUnitRarity(const std::vector<int>& r) { m_dropUnitRarity = r; }
    virtual float getBaseX() const { return m_baseX; }
    virtual void setBaseX(float x) { m_baseX = x; }
    virtual float getTargetX() const { return m_targetX; }
    virtual void setTargetX(float x) { m_targetX = x; }
    virtual float getPosX() const { return m_posX; }
    virtual void setPosX(float x) { m_posX = x; }
    virtual float getKnockbackPreRate() const { return m_knockbackPreRate; }
    virtual void setKnockbackPreRate(float r) { m_knockbackPreRate = r; }
    virtual float getKnockbackVX() const { return m_knockbackVX; }
    virtual void setKnockbackVX(float v) { m_knockbackVX = v; }
    virtual float getKnockbackDuration() const { return m_knockbackDuration; }
    virtual void setKnockbackDuration(float d) { m_knockbackDuration = d; }
    virtual engine::Point getOverheadPos() const { return m_overheadPos; }
    virtual void setOverheadPos(const engine::Point& p) { m_overheadPos = p; }
    virtual float getSlipMoveRate() const { return m_slipMoveRate; }
    virtual void setSlipMoveRate(float r) { m_slipMoveRate = r; }
    virtual bool getAngry() const { return m_angry; }
    virtual void setAngry(bool a) { m_angry = a; }
    virtual float getChargeRate() const { return m_chargeRate; }
    virtual void setChargeRate(float r) { m_chargeRate = r; }
    virtual float getDurationCriticalBonus() const { return m_durationCriticalBonus; }
    virtual void setDurationCriticalBonus(float d) { m_durationCriticalBonus = d; }

    // Clamped to [0, getMaxHp()]; fill a unit with the largest value.
    void setHp(int64_t value);
    void setKnockbackHp(int64_t value);
    static constexpr int64_t kFullHp = INT64_MAX - 1;

    void attachAnimationNode(engine::Node* node);
    void syncAnimationNodePosition();
    void setFlipX(bool flip);
    bool isFlipX() const { return m_flipped; }
    float getDisplayScale() const { return m_displayScale; }

    // Animation.
    void changeAnimation(int animation, float speed);
    void changeAnimationSpeedRate(float speed);
    void pauseAnimation();
    void resumeAnimation();
    void stopAnimation();
    void callbackFinishAttackAnimation(SSPlayer* player);
    engine::Array* getSSChildren() const;
    engine::Point getSSSNullPartsPos(const char* name) const;

    void pauseUnit();
    void resumeUnit();
    void removeFromGameLayer(float delay);
    void doRemoveFromGameLayer(float dt = 0);

    bool checkAttackDelay(float dt) {
        m_attackingDelay -= dt;
        return m_attackingDelay <= 0;
    }
    void resetAttackDelay(float value);

    engine::Size getSize() const;
    engine::Point getOverHeadPosition(bool local);
    engine::Point getCenterPosition() const;
    // Scatter of shown numbers and effects: the presentation stream.
    engine::Point getRandomPosition(const engine::Point& offset) const;
    float getPosFrontX() const { return m_posX + m_halfSize; }
    float getPosAttackRangeFrontX() const { return getPosFrontX() + m_atkRange; }
    // Half of getSize's width.
    float getHalfWidth() const { return m_halfSize; }
    float getPosAttackRangeFrontXFromEnemyTower() const { return m_targetX - getPosAttackRangeFrontX(); }
    float getLeftHpRate() const;

    bool isDie() const { return m_movingStat == kMovingDead; }
    bool isMatchless() const { return m_movingStat == kMovingDead || (m_movingStat == kMovingKnockback && m_hp <= 0); }
    bool isKnockbacking(bool withPending) const {
        return m_movingStat != kMovingDead &&
               (m_movingStat == kMovingKnockback || m_knockbackDuration != 0 || (withPending && m_knockbackPreRate != 0));
    }
    bool isCanAttack() const;
    bool isActionBounding() const;
    static bool isPlayer(engine::Node* node);
    static bool isEnemy(engine::Node* node);

    // Actions on the animation node.
    void actionShake(float dx);
    void actionBound(float height);
    void actionDie(float t);
    void actionDieFadeout(float t);
    void actionDieBoss(float t);
    void actionJoy(float delay);

    // Shaders and colours of the part sprites.
    static void setChildrenShaderProgram(engine::GLProgram* program, engine::Array* children);
    void beginCustomShaderProgram(const char* key, float duration);
    void SelectorDefaultShaderProgram(float dt = 0);
    void beginChangeCustomColor(unsigned char r, unsigned char g, unsigned char b, float duration);
    void callbackDefaultColor(float dt = 0);
    engine::GLProgram* getDefaultShaderProgram() const { return m_defaultShader; }

    // Status effects. Those asked for every unit every frame answer inline for a unit without effects.
    bool addUnitEffect(BattleUnitEffectBase* effect);
    void releaseUnitEffects(bool all) {
        if (m_effectCount != 0 || all) releaseEffects(all);
    }
    void cureUnitEffects();
    bool isEffectingPoison() const { return m_effectCount != 0 && effectingPoison(); }
    int getEffectPoison();
    bool isEffectingConfusion(float draw) const;
    bool isEffectingStop() const { return m_effectCount != 0 && effectingStop(); }
    float getEffectBuffAtk() const;
    float getEffectBuffDef() const;
    float getEffectBuffSpd() const { return m_effectCount ? effectBuffSpd() : 0.0f; }
    float getEffectBuffAtkSpd() const { return m_effectCount || m_angry ? effectBuffAtkSpd() : 0.0f; }
    float getEffectBuffCriticalRate() const;
    float getEffectShield(float draw) const;
    float getEffectIntercept(float draw) const;
    float getPoisonTickTimer() const { return m_poisonTickTimer; }

    // Stats of the unit now: its record's modifiers and its momentary buffs.
    int64_t getMaxHp() const;
    int getAtk() const;
    int getDef() const;
    // Without a modifier or an effect these are the record's own values exactly: answered inline.
    int getSpd() const { return m_baseData && m_effectCount == 0 ? m_baseData->getSpd() : spd(); }
    float getAtkSpd() const;
    float getAtkDelay() const;
    float getCriticalRate() const;
    float getEffectingSpdRate() const;
    float getEffectingAtkSpdRate() const;
    float getAnimationRateSpd() const {
        return m_baseData && m_baseData->moveSpdEffectRate == 0 && m_effectCount == 0 ? 1.0f : animationRateSpd();
    }
    float getAnimationRateAtkSpd() const {
        return m_baseData && m_baseData->atkSpdEffectRate == 0 && m_effectCount == 0 && !m_angry ? 1.0f
                                                                                                   : animationRateAtkSpd();
    }

    static bool sortPriorityASC(engine::Object* a, engine::Object* b);
    static bool sortPosFrontXDESC(engine::Object* a, engine::Object* b);
    static bool sortHpDESC(engine::Object* a, engine::Object* b);

private:
    SSPlayer* player() const;
    bool needsBase(const char* func) const;
    void releaseEffects(bool all);
    int spd() const;
    float animationRateSpd() const;
    float animationRateAtkSpd() const;
    bool effectingPoison() const;
    bool effectingStop() const;
    float effectBuffSpd() const;
    float effectBuffAtkSpd() const;
    __attribute__((noinline)) void tickPoison(float dt);

    engine::Node* m_animationNode = nullptr;
    SSPlayer* m_player = nullptr;  // the animation node as a player, null when it is none
    engine::Node* m_shadowNode = nullptr;
    int m_charaNo = 0;
    EmUnitCtrlType m_ctrlType = kCtrlPlayer;
    EmMovingStatus m_movingStat = kMovingDead;
    EmAttackingStatus m_attackingStat = kAttackNone;
    bool m_attackIsCritical = false;
    EmUnitAnimation m_unitAnimation = kAnimNone;
    bool m_updatedEffectFlg = false;
    float m_attackingDelay = 0;
    int m_targetPriority = 0;
    EmDieActionType m_dieType = kDieShrink;
    UnitData* m_baseData = nullptr;
    UnitData* m_lastAttacker = nullptr;
    engine::Array* m_unitEffects = nullptr;
    // The list's length, kept beside it: most units carry no effect, and the loop asks every frame.
    unsigned int m_effectCount = 0;
    int64_t m_hp = 0;
    int64_t m_knockbackHp = 0;
    std::vector<int> m_dropTreasureRarity;
    std::vector<int> m_dropUnitRarity;
    float m_baseX = 0;
    float m_targetX = FLT_MAX;
    float m_posX = 0;
    float m_halfSize = 0;
    float m_atkRange = 0;
    float m_knockbackPreRate = 0;
    float m_knockbackVX = 0;
    float m_knockbackDuration = 0;
    engine::Point m_overheadPos;
    float m_slipMoveRate = 1.0f;
    bool m_angry = false;
    float m_chargeRate = 0;
    float m_durationCriticalBonus = 0;
    float m_displayScale = 1.0f;
    bool m_flipped = false;
    float m_poisonTickTimer = 0;
    float m_boundBaseY = 0;
    engine::GLProgram* m_defaultShader = nullptr;
};

}  // namespace voskbattle
