#pragma once
// Stop: the unit is held while the effect is enabled.
#include "battle/BattleUnitEffectBase.h"

namespace voskbattle {

class BattleStop : public BattleUnitEffectBase {
public:
    static BattleStop* create() { return make(); }
    static BattleStop* create(UnitSprite* target, float duration);
    void update(float dt) override { step(dt); }

private:
    static BattleStop* make();
};

}  // namespace voskbattle
