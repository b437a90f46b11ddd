/*
 * Makes a defence effect, either not yet begun through the short create or begun on a target, in
 * which case the rate is set first and null is passed on.
 */
#pragma once
// A defence buff (or debuff).
#include "battle/BattleBuffBase.h"

namespace voskbattle {

class BattleBuffDef : public BattleBuffBase {
public:
    static BattleBuffDef* create() { return make(); }
    static BattleBuffDef* create(UnitSprite* target, float duration, float rate) {
        BattleBuffDef* e = make();
        if (e) {
            e->setRate(rate);
            e->begin(target, duration, 0);
        }
        return e;
    }

private:
    static BattleBuffDef* make() {
        auto* e = new BattleBuffDef();
        return engine::autoreleaseIfInit(e, e->init());
    }
};

}  // namespace voskbattle
