#include "engine/base/Scheduler.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {

namespace {
// Frame times are floats summed in double; without slack 3 x 0.1f falls short of 0.3f.
const double kTimeSlack = 1e-5;
}  // namespace

Scheduler::~Scheduler() {
    for (auto& t : m_timers) t->removed = true;
    for (auto& u : m_updates) u->removed = true;
    m_running = 0;
    collect();
}

Scheduler::Timer* Scheduler::findTimer(SEL_SCHEDULE selector, Object* target) const {
    const TargetState* st = stateOf(target);
    if (!st || st->timers == 0) return nullptr;
    for (const auto& t : m_timers) {
        if (!t->removed && t->target == target && t->selector == selector) return t.get();
    }
    return nullptr;
}

Scheduler::UpdateEntry* Scheduler::findUpdate(Object* target) const {
    const TargetState* st = stateOf(target);
    return st ? st->update : nullptr;
}

Scheduler::TargetState* Scheduler::stateOf(Object* target) const {
    auto it = m_targets.find(target);
    return it == m_targets.end() ? nullptr : const_cast<TargetState*>(&it->second);
}

bool Scheduler::hasLiveEntries(Object* target) const {
    const TargetState* st = stateOf(target);
    return st && (st->timers > 0 || st->update);
}

void Scheduler::forgetIfIdle(Object* target) {
    auto it = m_targets.find(target);
    if (it != m_targets.end() && it->second.timers == 0 && !it->second.update) m_targets.erase(it);
}

void Scheduler::noteTarget(Object* target, bool paused) {
    if (!hasLiveEntries(target)) m_targets[target].paused = paused;
}

bool Scheduler::isPausedNow(Object* target) const {
    const TargetState* st = stateOf(target);
    return st && st->paused;
}

void Scheduler::scheduleSelector(SEL_SCHEDULE selector, Object* target, float interval, unsigned int repeat,
                                 float delay, bool paused) {
    if (!selector || !target) {
        log("Scheduler: scheduleSelector needs a target and a selector");
        return;
    }
    noteTarget(target, paused);
    Timer* old = findTimer(selector, target);
    auto t = std::make_unique<Timer>();
    t->target = target;
    t->selector = selector;
    t->interval = interval < 0.f ? 0.f : interval;
    t->repeat = repeat;
    t->delay = delay < 0.f ? 0.f : delay;
    t->stamp = m_frame;
    t->state = &m_targets[target];
    ++t->state->timers;
    target->retain();
    m_timers.push_back(std::move(t));
    if (old) removeTimer(old);
}

void Scheduler::scheduleSelector(SEL_SCHEDULE selector, Object* target, float interval, bool paused) {
    scheduleSelector(selector, target, interval, kRepeatForever, 0.f, paused);
}

void Scheduler::scheduleOnce(SEL_SCHEDULE selector, Object* target, float delay) {
    scheduleSelector(selector, target, 0.f, 0, delay, false);
}

void Scheduler::unscheduleSelector(SEL_SCHEDULE selector, Object* target) {
    if (Timer* t = findTimer(selector, target)) removeTimer(t);
}

bool Scheduler::isScheduled(SEL_SCHEDULE selector, Object* target) const {
    return findTimer(selector, target) != nullptr;
}

void Scheduler::scheduleUpdateForTarget(Object* target, int priority, bool paused) {
    if (!target) return;
    if (findUpdate(target)) return;
    noteTarget(target, paused);
    auto u = std::make_unique<UpdateEntry>();
    u->target = target;
    u->priority = priority;
    u->stamp = m_frame;
    u->state = &m_targets[target];
    u->state->update = u.get();
    // The list stays in priority order: after the last entry of the same priority.
    auto pos = std::upper_bound(m_updates.begin(), m_updates.end(), priority,
                                [](int p, const std::unique_ptr<UpdateEntry>& e) { return p < e->priority; });
    m_updates.insert(pos, std::move(u));
}

void Scheduler::unscheduleUpdateForTarget(Object* target) {
    if (UpdateEntry* u = findUpdate(target)) removeUpdate(u);
}

bool Scheduler::isUpdateScheduled(Object* target) const { return findUpdate(target) != nullptr; }

void Scheduler::unscheduleAllForTarget(Object* target) {
    if (!target) return;
    if (TargetState* st = stateOf(target)) {
        if (st->timers > 0)
            for (auto& t : m_timers) {
                if (!t->removed && t->target == target) t->removed = true;
            }
        if (st->update) st->update->removed = true;
        m_targets.erase(target);
    }
    m_dirty = true;
    if (m_running == 0) collect();
}

void Scheduler::unscheduleAll() {
    for (auto& t : m_timers) t->removed = true;
    for (auto& u : m_updates) u->removed = true;
    m_targets.clear();
    m_dirty = true;
    if (m_running == 0) collect();
}

void Scheduler::removeTimer(Timer* timer) {
    if (!timer->removed) {
        timer->removed = true;
        --timer->state->timers;
        forgetIfIdle(timer->target);
    }
    m_dirty = true;
    if (m_running == 0) collect();
}

void Scheduler::removeUpdate(UpdateEntry* entry) {
    if (!entry->removed) {
        entry->removed = true;
        entry->state->update = nullptr;
        forgetIfIdle(entry->target);
    }
    m_dirty = true;
    if (m_running == 0) collect();
}

void Scheduler::collect() {
    if (!m_dirty) return;
    m_dirty = false;
    std::vector<Object*> toRelease;
    auto t = std::stable_partition(m_timers.begin(), m_timers.end(),
                                   [](const std::unique_ptr<Timer>& x) { return !x->removed; });
    for (auto it = t; it != m_timers.end(); ++it) toRelease.push_back((*it)->target);
    m_timers.erase(t, m_timers.end());
    m_updates.erase(std::remove_if(m_updates.begin(), m_updates.end(),
                                   [](const std::unique_ptr<UpdateEntry>& x) { return x->removed; }),
                    m_updates.end());
    // Last: a target's destructor may come back here to unschedule what is left of it.
    for (Object* o : toRelease) o->release();
}

void Scheduler::pauseTarget(Object* target) {
    if (TargetState* st = stateOf(target)) st->paused = true;
}

void Scheduler::resumeTarget(Object* target) {
    if (TargetState* st = stateOf(target)) st->paused = false;
}

bool Scheduler::isTargetPaused(Object* target) const { return isPausedNow(target); }

void Scheduler::beginFrame() {
    if (m_frameOpen) return;
    ++m_frame;
    m_frameOpen = true;
}

void Scheduler::endFrame() { m_frameOpen = false; }

void Scheduler::update(float dt) {
    const bool opened = !m_frameOpen;
    if (opened) beginFrame();
    ++m_running;
    const float scaled = dt * m_timeScale;

    // Snapshots: callbacks add and remove entries while we walk them. The outermost step reuses
    // the scheduler's own lists; a step inside a callback takes its own.
    std::vector<UpdateEntry*> ownUpdates;
    std::vector<Timer*> ownTimers;
    std::vector<UpdateEntry*>& updates = m_running == 1 ? m_updateSnapshot : ownUpdates;
    std::vector<Timer*>& timers = m_running == 1 ? m_timerSnapshot : ownTimers;
    updates.clear();
    for (auto& u : m_updates) updates.push_back(u.get());
    for (UpdateEntry* u : updates) {
        if (u->removed || !counts(u->stamp) || u->state->paused) continue;
        u->target->update(scaled);
    }

    timers.clear();
    for (auto& t : m_timers) timers.push_back(t.get());
    for (Timer* t : timers) {
        if (t->removed || !counts(t->stamp) || t->state->paused) continue;
        t->elapsed += scaled;
        const double wait = (t->calls == 0 && t->delay > 0.f) ? t->delay : t->interval;
        if (t->elapsed + kTimeSlack < wait) continue;
        const float passed = static_cast<float>(t->elapsed);
        t->elapsed = 0.0;
        ++t->calls;
        // A finished timer leaves before its last call, so the call may schedule the pair again.
        if (t->repeat != kRepeatForever && t->calls > t->repeat) removeTimer(t);
        (t->target->*(t->selector))(passed);
    }

    --m_running;
    if (m_running == 0) collect();
    if (opened) endFrame();
}

void Scheduler::performFunctionInMainThread(std::function<void()> function) {
    if (!function) return;
    std::lock_guard<std::mutex> lock(m_queueMutex);
    m_queue.push_back(std::move(function));
}

size_t Scheduler::drainMainThreadQueue() {
    std::vector<std::function<void()>> pending;
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        pending.swap(m_queue);
    }
    for (auto& f : pending) f();
    return pending.size();
}

size_t Scheduler::pendingMainThreadFunctions() const {
    std::lock_guard<std::mutex> lock(m_queueMutex);
    return m_queue.size();
}

size_t Scheduler::timerCount() const {
    return std::count_if(m_timers.begin(), m_timers.end(), [](const std::unique_ptr<Timer>& t) { return !t->removed; });
}

size_t Scheduler::updateCount() const {
    return std::count_if(m_updates.begin(), m_updates.end(),
                         [](const std::unique_ptr<UpdateEntry>& u) { return !u->removed; });
}

}  // namespace engine
