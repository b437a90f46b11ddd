#pragma once
// A rise (or fall) of one stat by a rate of its base while enabled. Never made by itself.
#include "battle/BattleUnitEffectBase.h"

namespace voskbattle {

class BattleBuffBase : public BattleUnitEffectBase {
public:
    void update(float dt) override { step(dt); }
    virtual float getRate() const { return m_rate; }
    float getEffect() const { return isEnable() ? m_rate : 0.0f; }

protected:
    void setRate(float r) { m_rate = r; }
    float m_rate = 0;
};

}  // namespace voskbattle
