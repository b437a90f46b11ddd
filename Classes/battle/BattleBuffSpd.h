/*
 * Makes a move speed effect: getEffect in the base class reads the rate set here, so the longer
 * create stores it before begin and returns a null from make untouched.
 */
#pragma once
// A move speed buff (or debuff).
#include "battle/BattleBuffBase.h"

namespace voskbattle {

class BattleBuffSpd : public BattleBuffBase {
public:
    static BattleBuffSpd* create() { return make(); }
    static BattleBuffSpd* create(UnitSprite* target, float duration, float rate) {
        BattleBuffSpd* e = make();
        if (e) {
            e->setRate(rate);
            e->begin(target, duration, 0);
        }
        return e;
    }

private:
    static BattleBuffSpd* make() {
        auto* e = new BattleBuffSpd();
        return engine::autoreleaseIfInit(e, e->init());
    }
};

}  // namespace voskbattle
