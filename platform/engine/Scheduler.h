/*
 * Calls targets back as update is fed frame times, either on each update or at a timer's interval.
 * Targets are stored as plain pointers without a retain, so they must be unscheduled before they
 * are destroyed.
 */
#pragma once
// TEMPORARY stand-in until the runtime's scheduler lands; replaced at merge.
#include <climits>
#include <vector>

#include "engine/Object.h"
#include "engine/Selector.h"

namespace engine {

// A timer with this repeat value is not ended by its call count.
static const unsigned int kRepeatForever = UINT_MAX - 1;
// The lowest int, so it sorts ahead of larger priorities.
static const int kPrioritySystem = INT_MIN;

class Scheduler : public Object {
public:
    void scheduleSelector(SEL_SCHEDULE sel, Object* target, float interval, unsigned int repeat, float delay, bool paused);
    void scheduleSelector(SEL_SCHEDULE sel, Object* target, float interval, bool paused) {
        scheduleSelector(sel, target, interval, kRepeatForever, 0, paused);
    }
    void unscheduleSelector(SEL_SCHEDULE sel, Object* target);
    bool isScheduled(SEL_SCHEDULE sel, Object* target) const;
    void scheduleUpdateForTarget(Object* target, int priority, bool paused);
    void unscheduleUpdateForTarget(Object* target);
    void unscheduleAllForTarget(Object* target);
    void pauseTarget(Object* target);
    void resumeTarget(Object* target);
    bool isTargetPaused(Object* target) const;
    float getTimeScale() const { return m_timeScale; }
    // Applies to update entries and timers alike; at 0 the update entries are still called, with a
    // dt of 0.
    void setTimeScale(float s) { m_timeScale = s; }
    void update(float dt) override;

private:
    // elapsed is negative until the timer is armed, times counts the calls made, and useDelay
    // holds until the first delay has passed.
    struct Timer { SEL_SCHEDULE sel; Object* target; float interval, elapsed, delay; unsigned repeat, times; bool useDelay, paused, dead; };
    struct Upd { Object* target; int priority; bool paused, dead; };
    std::vector<Timer> m_timers;
    std::vector<Upd> m_updates;
    std::vector<Object*> m_pausedTargets;
    float m_timeScale = 1.0f;
};

}  // namespace engine
