/*
 * Runs two lists on each update: first the per-frame entries in priority order, then the timers
 * with their interval, delay and repeat count. Unscheduling only marks an entry dead, and the end
 * of update erases the marked ones, so a callback that unschedules does not shift the list being
 * walked. Paused targets are also kept in a list of their own, so that entries added later start
 * paused.
 */
#include "engine/Scheduler.h"

#include <algorithm>

namespace engine {

void Scheduler::scheduleSelector(SEL_SCHEDULE sel, Object* target, float interval, unsigned int repeat, float delay, bool paused) {
    // Scheduling a live pair again changes only its interval; the repeat count, delay, elapsed
    // time and pause state stay as they were.
    for (auto& t : m_timers) if (!t.dead && t.sel == sel && t.target == target) { t.interval = interval; return; }
    bool p = paused || isTargetPaused(target);
    // Elapsed starts at -1, so the first update only arms the timer and that frame's time is not
    // counted.
    m_timers.push_back(Timer{sel, target, interval, -1, delay, repeat, 0, delay > 0, p, false});
}
void Scheduler::unscheduleSelector(SEL_SCHEDULE sel, Object* target) {
    for (auto& t : m_timers) if (t.sel == sel && t.target == target) t.dead = true;
}
bool Scheduler::isScheduled(SEL_SCHEDULE sel, Object* target) const {
    for (auto& t : m_timers) if (!t.dead && t.sel == sel && t.target == target) return true;
    return false;
}
void Scheduler::scheduleUpdateForTarget(Object* target, int priority, bool paused) {
    for (auto& u : m_updates) if (!u.dead && u.target == target) return;
    Upd u{target, priority, paused || isTargetPaused(target), false};
    // upper_bound inserts after entries of equal priority: lower values run first and ties keep
    // the order in which they were scheduled.
    auto it = std::upper_bound(m_updates.begin(), m_updates.end(), u, [](const Upd& a, const Upd& b) { return a.priority < b.priority; });
    m_updates.insert(it, u);
}
void Scheduler::unscheduleUpdateForTarget(Object* target) {
    for (auto& u : m_updates) if (u.target == target) u.dead = true;
}
void Scheduler::unscheduleAllForTarget(Object* target) {
    unscheduleUpdateForTarget(target);
    for (auto& t : m_timers) if (t.target == target) t.dead = true;
    // The pause is forgotten too, so the target does not start paused if it is scheduled again.
    m_pausedTargets.erase(std::remove(m_pausedTargets.begin(), m_pausedTargets.end(), target), m_pausedTargets.end());
}
void Scheduler::pauseTarget(Object* target) {
    if (!isTargetPaused(target)) m_pausedTargets.push_back(target);
    for (auto& u : m_updates) if (u.target == target) u.paused = true;
    for (auto& t : m_timers) if (t.target == target) t.paused = true;
}
void Scheduler::resumeTarget(Object* target) {
    m_pausedTargets.erase(std::remove(m_pausedTargets.begin(), m_pausedTargets.end(), target), m_pausedTargets.end());
    for (auto& u : m_updates) if (u.target == target) u.paused = false;
    for (auto& t : m_timers) if (t.target == target) t.paused = false;
}
bool Scheduler::isTargetPaused(Object* target) const {
    return std::find(m_pausedTargets.begin(), m_pausedTargets.end(), target) != m_pausedTargets.end();
}
void Scheduler::update(float dt) {
    dt *= m_timeScale;
    size_t n = m_updates.size();
    for (size_t i = 0; i < n && i < m_updates.size(); ++i) {
        Upd u = m_updates[i];
        if (!u.dead && !u.paused) u.target->update(dt);
    }
    // The count is taken before the loop, so timers added by a callback wait for the next update.
    n = m_timers.size();
    for (size_t i = 0; i < n && i < m_timers.size(); ++i) {
        Timer& t = m_timers[i];
        if (t.dead || t.paused) continue;
        if (t.elapsed < 0) { t.elapsed = 0; t.times = 0; continue; }
        t.elapsed += dt;
        bool fire = false;
        // Time past the delay counts towards the first interval: delay 0.5 with elapsed 0.6 fires
        // and leaves 0.1.
        if (t.useDelay) { if (t.elapsed >= t.delay) { fire = true; t.elapsed -= t.delay; t.useDelay = false; } }
        else if (t.elapsed >= t.interval) { fire = true; t.elapsed = 0; }
        if (fire) {
            // Copied before the call, because a callback that adds a timer may reallocate the
            // vector and leave t dangling.
            Object* tg = t.target; SEL_SCHEDULE s = t.sel; float el = t.interval;
            unsigned rep = t.repeat; unsigned times = ++m_timers[i].times;
            (tg->*s)(el > 0 ? el : dt);
            // The repeat count means extra calls after the first: with repeat 2 the timer dies
            // after its third call.
            if (rep != kRepeatForever && times > rep && i < m_timers.size()) m_timers[i].dead = true;
        }
    }
    m_updates.erase(std::remove_if(m_updates.begin(), m_updates.end(), [](const Upd& u) { return u.dead; }), m_updates.end());
    m_timers.erase(std::remove_if(m_timers.begin(), m_timers.end(), [](const Timer& t) { return t.dead; }), m_timers.end());
}

}  // namespace engine
