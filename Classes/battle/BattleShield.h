#pragma once
// A shield: damage taken is multiplied by the rate when a draw falls below the lot.
#include "battle/BattleUnitEffectBase.h"

namespace voskbattle {

class BattleShield : public BattleUnitEffectBase {
public:
    static BattleShield* create() { return make(); }
    static BattleShield* create(UnitSprite* target, float duration, float rate, float lot);
    void update(float dt) override { step(dt); }
    virtual float getRate() const { return m_rate; }
    virtual float getLot() const { return m_lot; }
    float getEffect(float draw) const { return isEnable() && draw < m_lot ? m_rate : 1.0f; }

private:
    static BattleShield* make();
    float m_rate = 1.0f;
    float m_lot = 0;
};

}  // namespace voskbattle
