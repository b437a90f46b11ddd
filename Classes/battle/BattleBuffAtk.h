/*
 * Both factories go through make(), which passes the new buff and its init() result to
 * autoreleaseIfInit; only the second also starts the buff.
 */
#pragma once
// A attack buff (or debuff).
#include "battle/BattleBuffBase.h"

namespace voskbattle {

class BattleBuffAtk : public BattleBuffBase {
public:
    static BattleBuffAtk* create() { return make(); }
    static BattleBuffAtk* create(UnitSprite* target, float duration, float rate) {
        BattleBuffAtk* e = make();
        if (e) {
            // The rate is set first, so it is already in place when begin() runs.
            e->setRate(rate);
            e->begin(target, duration, 0);
        }
        return e;
    }

private:
    static BattleBuffAtk* make() {
        auto* e = new BattleBuffAtk();
        return engine::autoreleaseIfInit(e, e->init());
    }
};

}  // namespace voskbattle
