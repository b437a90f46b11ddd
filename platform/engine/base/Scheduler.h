#pragma once
// Frame-driven timers and per-frame updates, plus the queue that hands work to the main thread.
//
// Rules:
// - Frames: update(dt) is one frame. Anything scheduled while a frame is open (inside update(), or
//   between beginFrame() and endFrame(), which the director wraps around its whole frame) starts
//   counting on the next frame. So a one-shot with delay 0 fires on the next frame, never in the
//   frame that scheduled it.
// - Selector timers accumulate scaled frame time and fire at most once per frame, receiving the time
//   accumulated since their previous call (or since they started counting); the accumulator then
//   restarts from zero. The first call waits for `delay` when it is above 0, else for `interval`;
//   later calls wait for `interval` (0 = every frame). `repeat` is the number of calls after the
//   first (kRepeatForever never stops). Scheduling a (selector, target) pair that is already
//   scheduled replaces its settings and restarts its count.
// - Per-frame updates call target->update(dt) in ascending priority (negative, 0, positive; equal
//   priorities in the order they were scheduled) before any selector timer runs. A second
//   scheduleUpdateForTarget for the same target is ignored.
// - Pausing is per target and covers its timers and its update; a paused target's timers do not
//   accumulate. The `paused` argument only applies when the target has nothing scheduled yet.
// - Timers retain their target while scheduled, so a target cannot die under its timer; update
//   targets are not retained and must unschedule themselves before they die.
// - Unscheduling is safe from inside any callback (the running one included): an entry removed
//   during a frame does not run for the rest of it, and its target is released once the frame's
//   callbacks have all returned.
// - dt given to every callback is multiplied by the time scale.
#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <typeinfo>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/PointerMap.h"
#include "engine/base/Selector.h"

namespace engine {

const unsigned int kRepeatForever = UINT_MAX;

class Scheduler : public Object {
public:
    Scheduler() = default;
    ~Scheduler() override;

    void scheduleSelector(SEL_SCHEDULE selector, Object* target, float interval, unsigned int repeat,
                          float delay, bool paused);
    // Repeats forever, no delay.
    void scheduleSelector(SEL_SCHEDULE selector, Object* target, float interval, bool paused);
    // One call after delay (repeat 0).
    void scheduleOnce(SEL_SCHEDULE selector, Object* target, float delay);
    void unscheduleSelector(SEL_SCHEDULE selector, Object* target);
    bool isScheduled(SEL_SCHEDULE selector, Object* target) const;

    void scheduleUpdateForTarget(Object* target, int priority, bool paused);
    void unscheduleUpdateForTarget(Object* target);
    bool isUpdateScheduled(Object* target) const;

    void unscheduleAllForTarget(Object* target);
    void unscheduleAll();

    // Has no effect on a target with nothing scheduled.
    void pauseTarget(Object* target);
    void resumeTarget(Object* target);
    bool isTargetPaused(Object* target) const;

    void setTimeScale(float scale) { m_timeScale = scale; }
    float getTimeScale() const { return m_timeScale; }

    // One frame step.
    void update(float dt) override;
    // Frame brackets for the director (update() opens and closes its own frame when called alone).
    void beginFrame();
    void endFrame();

    // Thread-safe. The function runs on the main thread when the queue is next drained.
    void performFunctionInMainThread(std::function<void()> function);
    // Runs the functions queued so far; those queued meanwhile wait for the next drain.
    // Returns how many ran.
    size_t drainMainThreadQueue();
    size_t pendingMainThreadFunctions() const;

    // Live entries (tests, leak checks).
    size_t timerCount() const;
    size_t updateCount() const;
    // A live timer (selector set) or per-frame update (selector null). A timer's target is retained
    // and safe to use; an update's may be gone. type is the target's class when first scheduled.
    struct Entry {
        const Object* target;
        const std::type_info* type;
        SEL_SCHEDULE selector;
        int priority;  // updates only
        bool paused;
    };
    std::vector<Entry> entries() const;

private:
    // What a target has scheduled: its pause and its live entries, so that the frame and the
    // bookkeeping need no walk of every entry. Kept while the target has a live entry.
    struct TargetState {
        bool paused = false;
        unsigned int timers = 0;
        int update = -1;  // slot of its live update entry
        const std::type_info* type = nullptr;  // the target's class when it was first noted
    };
    struct Timer {
        Object* target;
        SEL_SCHEDULE selector;
        float interval;
        unsigned int repeat;
        float delay;
        double elapsed = 0.0;
        unsigned int calls = 0;
        uint64_t stamp;
        bool removed = false;
        bool paused = false;  // the target's pause, kept here so the frame need not look it up
    };
    // Update entries live by value in slots, so that the frame walks one compact array; a slot is
    // only reused after the frame that removed its entry has been collected.
    struct UpdateEntry {
        Object* target;
        uint64_t stamp;
        // The frame test in one compare: stamp while the entry may run, never once removed or paused.
        uint64_t runsAfter;
        int priority;
        bool removed;
        bool paused;  // the target's pause, kept here so the frame need not look it up
        void settle() { runsAfter = removed || paused ? UINT64_MAX : stamp; }
    };

    Timer* findTimer(SEL_SCHEDULE selector, Object* target) const;
    // Good until the next target is noted or forgotten.
    TargetState* stateOf(Object* target) const;
    // The target's state, made with `paused` when it has nothing scheduled yet.
    TargetState& noteTarget(Object* target, bool paused);
    void forgetIfIdle(const TargetState* state, Object* target);
    void setPaused(Object* target, bool paused);
    void removeTimer(Timer* timer);
    void removeUpdate(int slot);
    // Frees removed entries and releases their targets once no callback is running.
    void collect();
    bool counts(uint64_t stamp) const { return m_frame > stamp; }

    std::vector<std::unique_ptr<Timer>> m_timers;
    std::vector<UpdateEntry> m_slots;
    std::vector<int> m_freeSlots;
    std::vector<int> m_updates;  // slots in priority order
    std::vector<Timer*> m_timerSnapshot;
    std::vector<int> m_updateSnapshot;
    std::vector<Object*> m_releaseBuffer;
    PointerMap<TargetState> m_targets;
    size_t m_removedUpdates = 0;  // marked since the last collection
    float m_timeScale = 1.0f;
    uint64_t m_frame = 0;
    bool m_frameOpen = false;
    int m_running = 0;
    bool m_timersDirty = false;
    bool m_updatesDirty = false;

    mutable std::mutex m_queueMutex;
    std::vector<std::function<void()>> m_queue;
};

}  // namespace engine
