/*
 * Makes a critical rate effect: make allocates it and hands the result of init to
 * autoreleaseIfInit, and the longer create sets the rate and begins only when an object came back.
 */
#pragma once
// A critical rate buff (or debuff).
#include "battle/BattleBuffBase.h"

namespace voskbattle {

class BattleBuffCritical : public BattleBuffBase {
public:
    static BattleBuffCritical* create() { return make(); }
    static BattleBuffCritical* create(UnitSprite* target, float duration, float rate) {
        BattleBuffCritical* e = make();
        if (e) {
            e->setRate(rate);
            e->begin(target, duration, 0);
        }
        return e;
    }

private:
    static BattleBuffCritical* make() {
        auto* e = new BattleBuffCritical();
        return engine::autoreleaseIfInit(e, e->init());
    }
};

}  // namespace voskbattle
