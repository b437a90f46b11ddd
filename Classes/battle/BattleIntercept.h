#pragma once
// An intercept: a share of the damage dealt to the unit goes back to the attacker when a draw falls below the lot.
#include "battle/BattleUnitEffectBase.h"

namespace voskbattle {

class BattleIntercept : public BattleUnitEffectBase {
public:
    static BattleIntercept* create() { return make(); }
    static BattleIntercept* create(UnitSprite* target, float duration, float rate, float lot);
    void update(float dt) override { step(dt); }
    virtual float getRate() const { return m_rate; }
    virtual float getLot() const { return m_lot; }
    float getEffect(float draw) const { return isEnable() && draw < m_lot ? m_rate : 0.0f; }

private:
    static BattleIntercept* make();
    float m_rate = 0;
    float m_lot = 0;
};

}  // namespace voskbattle
