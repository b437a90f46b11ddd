/*
 * Runs down an effect's remaining seconds on the director's scheduler: begin registers the object,
 * update passes frame time to step, and step unregisters it once it has run out.
 */
#include "battle/BattleUnitEffectBase.h"

#include "battle/UnitSprite.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Director.h"

namespace voskbattle {

namespace {
engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }
}  // namespace

BattleUnitEffectBase* BattleUnitEffectBase::create() {
    auto* e = new BattleUnitEffectBase();
    return engine::autoreleaseIfInit(e, e->init());
}

// The scheduler is told to forget this object before its memory goes, so no later frame calls
// update on it.
BattleUnitEffectBase::~BattleUnitEffectBase() { scheduler()->unscheduleAllForTarget(this); }

void BattleUnitEffectBase::begin(UnitSprite* target, float duration, int typeId) {
    // A null target is logged but does not stop the call: the timer still runs, just without a
    // unit.
    if (!target) engine::log("Assert: %s %s %d", "Classes/battle/BattleUnitEffectBase.cpp", __func__, __LINE__);
    m_target = target;
    m_duration = duration;
    m_typeId = typeId;
    m_finished = false;
    scheduler()->scheduleUpdateForTarget(this, -1, false);
    // Clearing the flag makes GameLayer::updateOverlays rebuild the unit's effect icons.
    if (target) target->setUpdatedEffectFlg(false);
}

bool BattleUnitEffectBase::step(float dt) {
    // Ending takes two steps. With 0.1 s left and frames of 0.06 s, the duration becomes 0.04,
    // then -0.02; that second call already returns false, but m_finished is only set by the third,
    // which also stops the timer.
    if (isEnable()) {
        m_duration -= dt;
    } else {
        m_finished = true;
        m_duration = 0;
        stopSchedule();
    }
    return isEnable();
}

void BattleUnitEffectBase::update(float dt) { step(dt); }

void BattleUnitEffectBase::stopSchedule() { scheduler()->unscheduleAllForTarget(this); }
void BattleUnitEffectBase::pauseSchedule() { scheduler()->pauseTarget(this); }
void BattleUnitEffectBase::resumeSchedule() { scheduler()->resumeTarget(this); }

}  // namespace voskbattle
