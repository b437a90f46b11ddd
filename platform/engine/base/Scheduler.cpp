/*
 * Runs per-frame updates in priority order and then timers, and separately queues functions handed
 * over from other threads. m_targets holds one state per scheduled target: its timer count, its
 * update slot and its pause flag. Removal first marks an entry and leaves the memory in place;
 * collect() frees it once no step is running, so the snapshots walked by update() stay valid.
 * Timers retain their target, per-frame updates do not. The function queue has its own mutex and
 * is emptied by drainMainThreadQueue(), not by update().
 */
#include "engine/base/Scheduler.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {

namespace {
// Frame times are floats summed in double; without slack 3 x 0.1f falls short of 0.3f.
const double kTimeSlack = 1e-5;
}  // namespace

Scheduler::~Scheduler() {
    // Targets still scheduled keep the reference their timers hold: they may already be gone.
    // Only a collection that was pending at the time still runs.
    if (!m_timersDirty && !m_updatesDirty) return;
    // unscheduleAll() collects only at nesting depth zero, so the depth is reset first.
    m_running = 0;
    unscheduleAll();
}

Scheduler::Timer* Scheduler::findTimer(SEL_SCHEDULE selector, Object* target) const {
    const TargetState* st = stateOf(target);
    // The count in the target's state spares a walk over the timers for targets that have none.
    if (!st || st->timers == 0) return nullptr;
    for (const auto& t : m_timers) {
        // Removed timers may still sit in the list until collect(), so the same pair can appear
        // twice while a step runs.
        if (!t->removed && t->target == target && t->selector == selector) return t.get();
    }
    return nullptr;
}

Scheduler::TargetState* Scheduler::stateOf(Object* target) const {
    return const_cast<TargetState*>(m_targets.find(target));
}

// Drops the state of a target with neither timers nor an update. Its pause flag goes with it, so
// the next schedule call starts from its own paused argument. The state pointer must not be used
// afterwards.
void Scheduler::forgetIfIdle(const TargetState* state, Object* target) {
    if (state->timers == 0 && state->update < 0) m_targets.erase(target);
}

// The paused argument counts only when the state is new; a target already known keeps its current
// flag. The class is recorded here while the target is alive. The reference lasts until m_targets
// next changes.
Scheduler::TargetState& Scheduler::noteTarget(Object* target, bool paused) {
    auto made = m_targets.emplace(target);
    if (made.second) {
        made.first->paused = paused;
        made.first->type = &typeid(*target);
    }
    return *made.first;
}

void Scheduler::scheduleSelector(SEL_SCHEDULE selector, Object* target, float interval, unsigned int repeat,
                                 float delay, bool paused) {
    if (!selector || !target) {
        log("Scheduler: scheduleSelector needs a target and a selector");
        return;
    }
    // Found before the new timer is added, as a later search could return either of the two.
    Timer* old = findTimer(selector, target);
    TargetState& st = noteTarget(target, paused);
    auto t = std::make_unique<Timer>();
    t->target = target;
    t->selector = selector;
    t->interval = interval < 0.f ? 0.f : interval;
    t->repeat = repeat;
    t->delay = delay < 0.f ? 0.f : delay;
    t->stamp = m_frame;
    // Taken from the state, not from the argument, so a timer added to a paused target is paused
    // as well.
    t->paused = st.paused;
    ++st.timers;
    target->retain();
    m_timers.push_back(std::move(t));
    // The old timer goes last. By then the new one is counted and holds its own reference, so the
    // target's state and pause flag survive, and releasing the old reference cannot delete the
    // target.
    if (old) removeTimer(old);
}

void Scheduler::scheduleSelector(SEL_SCHEDULE selector, Object* target, float interval, bool paused) {
    scheduleSelector(selector, target, interval, kRepeatForever, 0.f, paused);
}

void Scheduler::scheduleOnce(SEL_SCHEDULE selector, Object* target, float delay) {
    // Repeat 0 means a single call: the first call already exceeds the repeat count.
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
    TargetState& st = noteTarget(target, paused);
    // A target has at most one update entry; asking again changes neither its priority nor its
    // pause flag.
    if (st.update >= 0) return;
    int slot;
    if (m_freeSlots.empty()) {
        slot = static_cast<int>(m_slots.size());
        m_slots.emplace_back();
    } else {
        slot = m_freeSlots.back();
        m_freeSlots.pop_back();
    }
    // Slots are recycled, so every field is set afresh. settle() follows each change of stamp,
    // removed or paused, because update() decides by runsAfter alone.
    UpdateEntry& u = m_slots[slot];
    u.target = target;
    u.stamp = m_frame;
    u.priority = priority;
    u.removed = false;
    u.paused = st.paused;
    u.settle();
    st.update = slot;
    // The list stays in priority order: after the last entry of the same priority.
    const UpdateEntry* slots = m_slots.data();
    // With priorities 0, 0, 5 a new 0 is inserted at index 2, behind its equals, so equal
    // priorities run in the order they were added.
    auto pos = std::upper_bound(m_updates.begin(), m_updates.end(), priority,
                                [slots](int p, int e) { return p < slots[e].priority; });
    m_updates.insert(pos, slot);
}

void Scheduler::unscheduleUpdateForTarget(Object* target) {
    const TargetState* st = stateOf(target);
    if (st && st->update >= 0) removeUpdate(st->update);
}

bool Scheduler::isUpdateScheduled(Object* target) const {
    const TargetState* st = stateOf(target);
    return st && st->update >= 0;
}

void Scheduler::unscheduleAllForTarget(Object* target) {
    if (!target) return;
    TargetState* found = stateOf(target);
    if (!found) return;
    TargetState& st = *found;
    if (st.timers > 0) {
        for (auto& t : m_timers) {
            if (!t->removed && t->target == target) t->removed = true;
        }
        m_timersDirty = true;
    }
    if (st.update >= 0) {
        m_slots[st.update].removed = true;
        m_slots[st.update].settle();
        ++m_removedUpdates;
        m_updatesDirty = true;
    }
    // The state is dropped before collect(), whose releases may run the target's destructor and
    // re-enter the scheduler; such a call finds nothing left to unschedule.
    m_targets.erase(target);
    if (m_running == 0) collect();
}

void Scheduler::unscheduleAll() {
    for (auto& t : m_timers) t->removed = true;
    for (int i : m_updates) {
        // Entries already marked were counted when they were removed, and collect() relies on this
        // count to know when it may stop searching.
        if (!m_slots[i].removed) ++m_removedUpdates;
        m_slots[i].removed = true;
        m_slots[i].settle();
    }
    m_targets.clear();
    m_timersDirty = !m_timers.empty();
    m_updatesDirty = !m_updates.empty();
    if (m_running == 0) collect();
}

void Scheduler::removeTimer(Timer* timer) {
    if (!timer->removed) {
        timer->removed = true;
        // The state exists as long as the target has an unremoved timer, so it needs no null check
        // here.
        TargetState* st = stateOf(timer->target);
        --st->timers;
        forgetIfIdle(st, timer->target);
    }
    m_timersDirty = true;
    // Inside a step the timer stays allocated and its target retained; the outermost update()
    // collects at its end.
    if (m_running == 0) collect();
}

void Scheduler::removeUpdate(int slot) {
    UpdateEntry& entry = m_slots[slot];
    if (!entry.removed) {
        entry.removed = true;
        entry.settle();
        ++m_removedUpdates;
        TargetState* st = stateOf(entry.target);
        st->update = -1;
        forgetIfIdle(st, entry.target);
    }
    m_updatesDirty = true;
    if (m_running == 0) collect();
}

void Scheduler::collect() {
    if (!m_timersDirty && !m_updatesDirty) return;
    // A target's destructor may come back here; it then works on a buffer of its own.
    std::vector<Object*> toRelease;
    toRelease.swap(m_releaseBuffer);
    if (m_timersDirty) {
        // The flag is cleared before any work, so a collection started by a destructor below does
        // not repeat this one.
        m_timersDirty = false;
        size_t w = 0;
        for (size_t r = 0; r < m_timers.size(); ++r) {
            if (m_timers[r]->removed) {
                // The timer's reference moves to the release list, and the timer itself is freed
                // at once. Survivors shift down in order.
                toRelease.push_back(m_timers[r]->target);
                m_timers[r].reset();
            } else {
                if (w != r) m_timers[w] = std::move(m_timers[r]);
                ++w;
            }
        }
        m_timers.resize(w);
    }
    if (m_updatesDirty) {
        m_updatesDirty = false;
        // Removed entries are few: once all are found the rest only moves up.
        size_t w = 0, r = 0;
        const size_t n = m_updates.size();
        // For slots 3, 7, 4, 5 with 7 removed, the loop stops at r = 2 with w = 1; the copy moves
        // 4 and 5 up and the resize leaves 3 entries.
        for (; r < n && m_removedUpdates > 0; ++r) {
            const int slot = m_updates[r];
            if (m_slots[slot].removed) {
                // Slots become reusable only here, at depth zero, so a slot number in a running
                // snapshot cannot come to mean another target.
                m_freeSlots.push_back(slot);
                --m_removedUpdates;
            } else {
                m_updates[w++] = slot;
            }
        }
        if (w != r) std::copy(m_updates.begin() + static_cast<std::ptrdiff_t>(r), m_updates.end(),
                              m_updates.begin() + static_cast<std::ptrdiff_t>(w));
        m_updates.resize(w + (n - r));
        m_removedUpdates = 0;
    }
    // Last: a target's destructor may come back here to unschedule what is left of it.
    for (Object* o : toRelease) o->release();
    toRelease.clear();
    // The larger buffer is kept for the next collection, which saves an allocation.
    if (m_releaseBuffer.capacity() < toRelease.capacity()) m_releaseBuffer.swap(toRelease);
}

void Scheduler::setPaused(Object* target, bool paused) {
    TargetState* st = stateOf(target);
    if (!st) return;
    // Stored in the state as well as in the entries, so timers added later inherit it.
    st->paused = paused;
    if (st->update >= 0) {
        m_slots[st->update].paused = paused;
        m_slots[st->update].settle();
    }
    if (st->timers > 0)
        for (auto& t : m_timers)
            if (!t->removed && t->target == target) t->paused = paused;
}

void Scheduler::pauseTarget(Object* target) { setPaused(target, true); }

void Scheduler::resumeTarget(Object* target) { setPaused(target, false); }

bool Scheduler::isTargetPaused(Object* target) const {
    const TargetState* st = stateOf(target);
    return st && st->paused;
}

void Scheduler::beginFrame() {
    // A frame opened by the caller stays open across several update() calls, which then share one
    // frame number.
    if (m_frameOpen) return;
    ++m_frame;
    m_frameOpen = true;
}

void Scheduler::endFrame() { m_frameOpen = false; }

void Scheduler::update(float dt) {
    const bool opened = !m_frameOpen;
    if (opened) beginFrame();
    // Counts nested steps, since a callback may call update() itself. While it is above zero
    // nothing is collected.
    ++m_running;
    const float scaled = dt * m_timeScale;

    // Snapshots: callbacks add and remove entries while we walk them. The outermost step reuses
    // the scheduler's own lists; a step inside a callback takes its own.
    std::vector<int> ownUpdates;
    std::vector<Timer*> ownTimers;
    std::vector<int>& updates = m_running == 1 ? m_updateSnapshot : ownUpdates;
    std::vector<Timer*>& timers = m_running == 1 ? m_timerSnapshot : ownTimers;
    updates.assign(m_updates.begin(), m_updates.end());
    for (int slot : updates) {
        // Looked up afresh each time: a callback may add entries and so move the slots.
        const UpdateEntry& u = m_slots[slot];
        // Covers entries removed or paused by an earlier callback in this pass, since settle() was
        // called on them. The reference u is not used after the call below, which may move the
        // slots.
        if (m_frame <= u.runsAfter) continue;
        u.target->update(scaled);
    }

    timers.clear();
    // Raw pointers are enough, as timers are not freed while a step runs. The list is taken after
    // the update pass, so it includes timers those callbacks added; the stamp check decides
    // whether they count yet.
    for (auto& t : m_timers) timers.push_back(t.get());
    for (Timer* t : timers) {
        if (t->removed || !counts(t->stamp) || t->paused) continue;
        t->elapsed += scaled;
        // The delay replaces the interval for the first call and is not added to it: delay 2 and
        // interval 1 give calls at about 2, 3 and 4 seconds.
        const double wait = (t->calls == 0 && t->delay > 0.f) ? t->delay : t->interval;
        if (t->elapsed + kTimeSlack < wait) continue;
        const float passed = static_cast<float>(t->elapsed);
        // The overshoot is not carried over: with interval 0.5 and steps of 0.2 the call comes
        // after three steps, receives about 0.6, and counting restarts from zero. A timer fires at
        // most once per step, however long the step.
        t->elapsed = 0.0;
        // Calls are counted before the comparison with repeat, so repeat 2 gives three calls in
        // total.
        ++t->calls;
        // A finished timer leaves before its last call, so the call may schedule the pair again.
        if (t->repeat != kRepeatForever && t->calls > t->repeat) removeTimer(t);
        (t->target->*(t->selector))(passed);
    }

    --m_running;
    if (m_running == 0) collect();
    // A frame opened by the caller or by an outer step is left for them to close.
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
    // Functions run outside the lock, so they may queue more work without deadlock; that work
    // waits for the next drain and is not in the returned count.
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
    return std::count_if(m_updates.begin(), m_updates.end(), [this](int slot) { return !m_slots[slot].removed; });
}

// Lists live timers first, then updates in priority order. Timers report priority 0 and updates a
// null selector. The class comes from the stored state, so targets are not dereferenced.
std::vector<Scheduler::Entry> Scheduler::entries() const {
    std::vector<Entry> out;
    for (const auto& t : m_timers) {
        if (t->removed) continue;
        const TargetState* st = stateOf(t->target);
        out.push_back({t->target, st ? st->type : nullptr, t->selector, 0, t->paused});
    }
    for (int slot : m_updates) {
        const UpdateEntry& u = m_slots[slot];
        if (u.removed) continue;
        const TargetState* st = stateOf(u.target);
        out.push_back({u.target, st ? st->type : nullptr, nullptr, u.priority, u.paused});
    }
    return out;
}

}  // namespace engine
