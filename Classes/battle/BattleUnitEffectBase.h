#pragma once
// A timed status effect on one unit. Its timer runs as a per-frame update on the director's
// scheduler at priority -1, so effect time advances before the units' own updates each frame,
// and stands still while the unit is paused. An effect that ran out stays on the unit's list
// (counting for nothing but the poison sum) until the unit releases it.
#include "engine/base/Object.h"

namespace voskbattle {

class UnitSprite;

class BattleUnitEffectBase : public engine::Object {
public:
    static BattleUnitEffectBase* create();
    ~BattleUnitEffectBase() override;

    void update(float dt) override;
    virtual bool init() { return true; }
    // Asked of an effect already on the unit, with the offered one as other.
    virtual bool canOverlap(BattleUnitEffectBase* other) { (void)other; return true; }
    virtual bool superscription(BattleUnitEffectBase* other) { (void)other; return false; }
    virtual int getTypeId() const { return m_typeId; }
    virtual UnitSprite* getTarget() const { return m_target; }
    virtual float getDuration() const { return m_duration; }
    virtual bool getFinished() const { return m_finished; }
    virtual void setFinished(bool finished) { m_finished = finished; }

    void begin(UnitSprite* target, float duration, int typeId);
    bool isEnable() const { return !m_finished && m_duration > 0; }
    // Ends the timer now (refused, cured and released effects).
    void stopSchedule();
    void pauseSchedule();
    void resumeSchedule();

protected:
    BattleUnitEffectBase() = default;
    // The base step; subclasses' update returns isEnable() after it.
    bool step(float dt);

    int m_typeId = 0;
    UnitSprite* m_target = nullptr;
    float m_duration = 0;
    bool m_finished = false;
};

}  // namespace voskbattle
