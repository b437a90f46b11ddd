/*
 * Makes an attack speed effect: the longer create sets the rate before begin starts it on the
 * target, and both overloads return whatever make gives, which may be null.
 */
#pragma once
// A attack speed buff (or debuff).
#include "battle/BattleBuffBase.h"

namespace voskbattle {

class BattleBuffAtkSpd : public BattleBuffBase {
public:
    static BattleBuffAtkSpd* create() { return make(); }
    static BattleBuffAtkSpd* create(UnitSprite* target, float duration, float rate) {
        BattleBuffAtkSpd* e = make();
        if (e) {
            e->setRate(rate);
            e->begin(target, duration, 0);
        }
        return e;
    }

private:
    static BattleBuffAtkSpd* make() {
        auto* e = new BattleBuffAtkSpd();
        return engine::autoreleaseIfInit(e, e->init());
    }
};

}  // namespace voskbattle
