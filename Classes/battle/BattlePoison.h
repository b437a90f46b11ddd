#pragma once
// Poison: fixed damage every 4 seconds while it lasts; a stronger poison takes over the one on the unit, an equal or weaker one is refused.
#include "battle/BattleUnitEffectBase.h"

namespace voskbattle {

class BattlePoison : public BattleUnitEffectBase {
public:
    static BattlePoison* create() { return make(); }
    // A duration of 0 or less never runs out.
    static BattlePoison* create(UnitSprite* target, float duration, float power);
    void update(float dt) override { step(dt); }
    bool canOverlap(BattleUnitEffectBase* other) override;
    bool superscription(BattleUnitEffectBase* other) override;
    virtual float getPoisonPower() const { return m_power; }
    virtual void setPoisonPower(float p) { m_power = p; }

private:
    static BattlePoison* make();
    float m_power = 0;
};

}  // namespace voskbattle
