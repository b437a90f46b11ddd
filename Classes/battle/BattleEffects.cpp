// The status effects' makers and merging rules.
#include <cfloat>

#include "battle/BattleConfusion.h"
#include "battle/BattleIntercept.h"
#include "battle/BattlePoison.h"
#include "battle/BattleShield.h"
#include "battle/BattleStop.h"

namespace voskbattle {

namespace {
// The init() result is worked out before autoreleaseIfInit is entered, so the helper gets both the
// object and its outcome. Each create below tests for null before it touches the effect.
template <class T>
T* made() {
    auto* e = new T();
    return engine::autoreleaseIfInit(e, e->init());
}
}  // namespace

BattlePoison* BattlePoison::make() { return made<BattlePoison>(); }
BattlePoison* BattlePoison::create(UnitSprite* target, float duration, float power) {
    BattlePoison* e = make();
    if (!e) return nullptr;
    e->m_power = power;
    // A duration of zero or less becomes FLT_MAX, so such a poison does not run out in practice; 5
    // stays 5.
    e->begin(target, duration > 0 ? duration : FLT_MAX, 0);
    return e;
}
bool BattlePoison::canOverlap(BattleUnitEffectBase* other) { return !dynamic_cast<BattlePoison*>(other); }
// A stronger poison hands its values to this one in place; equal or weaker power changes nothing
// and gives false. The duration comes along even when it is shorter: power 5 for 10 s meeting
// power 8 for 3 s becomes power 8 for 3 s.
bool BattlePoison::superscription(BattleUnitEffectBase* other) {
    auto* p = dynamic_cast<BattlePoison*>(other);
    if (!p || !(p->m_power > m_power)) return false;
    m_duration = p->getDuration();
    m_power = p->m_power;
    return true;
}

BattleConfusion* BattleConfusion::make() { return made<BattleConfusion>(); }
BattleConfusion* BattleConfusion::create(UnitSprite* target, float duration, float lot) {
    BattleConfusion* e = make();
    if (!e) return nullptr;
    e->m_lot = lot;
    e->begin(target, duration, 0);
    return e;
}
bool BattleConfusion::canOverlap(BattleUnitEffectBase* other) { return !dynamic_cast<BattleConfusion*>(other); }
// Same rule as for poison, measured by m_lot: 30 against 30 is refused, 40 against 30 takes over
// both lot and duration.
bool BattleConfusion::superscription(BattleUnitEffectBase* other) {
    auto* c = dynamic_cast<BattleConfusion*>(other);
    if (!c || !(c->m_lot > m_lot)) return false;
    m_duration = c->getDuration();
    m_lot = c->m_lot;
    return true;
}

BattleStop* BattleStop::make() { return made<BattleStop>(); }
BattleStop* BattleStop::create(UnitSprite* target, float duration) {
    BattleStop* e = make();
    if (e) e->begin(target, duration, 0);
    return e;
}

BattleShield* BattleShield::make() { return made<BattleShield>(); }
BattleShield* BattleShield::create(UnitSprite* target, float duration, float rate, float lot) {
    BattleShield* e = make();
    if (!e) return nullptr;
    e->m_rate = rate;
    e->m_lot = lot;
    e->begin(target, duration, 0);
    return e;
}

BattleIntercept* BattleIntercept::make() { return made<BattleIntercept>(); }
BattleIntercept* BattleIntercept::create(UnitSprite* target, float duration, float rate, float lot) {
    BattleIntercept* e = make();
    if (!e) return nullptr;
    e->m_rate = rate;
    e->m_lot = lot;
    e->begin(target, duration, 0);
    return e;
}

}  // namespace voskbattle
