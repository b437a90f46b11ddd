#pragma once
// Confusion: the unit strikes confused when a draw falls below the lot; a higher lot takes over, an equal or lower one is refused.
#include "battle/BattleUnitEffectBase.h"

namespace voskbattle {

class BattleConfusion : public BattleUnitEffectBase {
public:
    static BattleConfusion* create() { return make(); }
    static BattleConfusion* create(UnitSprite* target, float duration, float lot);
    void update(float dt) override { step(dt); }
    bool canOverlap(BattleUnitEffectBase* other) override;
    bool superscription(BattleUnitEffectBase* other) override;
    virtual float getLot() const { return m_lot; }
    bool getEffect(float draw) const { return isEnable() && draw < m_lot; }

private:
    static BattleConfusion* make();
    float m_lot = 0;
};

}  // namespace voskbattle
