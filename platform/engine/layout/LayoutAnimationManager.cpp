/*
 * Turns a layout's sequences into per-node tracks of timed keys and steps them through a binding,
 * which reads and writes the node values. The sequences, nodes, root and binding are set first; a
 * run then converts the file values to node units, builds the tracks and one time-sorted event
 * list, and resets the clock. Each update() applies the tracks, fires the events that are due and,
 * at the end, hands over to complete(), which may start the next run. Callbacks can start a run in
 * the middle of a step, so m_generation tells update() whether the tracks and events are still its
 * own.
 */
#include "engine/layout/LayoutAnimationManager.h"

#include <algorithm>
#include <cstring>

#include "engine/layout/LayoutAnimationBinding.h"
#include "engine/layout/LayoutAnimationManagerDelegate.h"
#include "engine/layout/LayoutEasing.h"
#include "engine/layout/LayoutUnits.h"

namespace engine {

namespace {

// These types have no values in between: apply() holds the earlier key until the next one's time.
bool discrete(LayoutProperty::Type type) {
    return type == LayoutProperty::kCheck || type == LayoutProperty::kSpriteFrame;
}

// The fraction is cut off: 0 to 255 at 0.5 gives 127. With p = 1.2, 200 to 250 would be 260 and
// ends as 255.
int mixByte(int a, int b, float p) {
    float v = static_cast<float>(a) + static_cast<float>(b - a) * p;
    // Back and elastic curves overshoot; a channel stays a channel.
    return static_cast<int>(std::min(255.0f, std::max(0.0f, v)));
}

// Starts as a copy of a, so slots that are not blended keep a's value. Wider types blend their
// extra slots, then fall through to share the case for slot 0.
LayoutValue mix(LayoutProperty::Type type, const LayoutValue& a, const LayoutValue& b, float p) {
    LayoutValue v = a;
    switch (type) {
        case LayoutProperty::kPosition:
        case LayoutProperty::kScaleLock:
        case LayoutProperty::kFloatXY:
            v.floats[1] = a.floats[1] + (b.floats[1] - a.floats[1]) * p;
            [[fallthrough]];
        case LayoutProperty::kDegrees: v.floats[0] = a.floats[0] + (b.floats[0] - a.floats[0]) * p; break;
        case LayoutProperty::kColor3:
            v.ints[1] = mixByte(a.ints[1], b.ints[1], p);
            v.ints[2] = mixByte(a.ints[2], b.ints[2], p);
            [[fallthrough]];
        case LayoutProperty::kByte: v.ints[0] = mixByte(a.ints[0], b.ints[0], p); break;
        default: break;
    }
    return v;
}

}  // namespace

LayoutAnimationManager::~LayoutAnimationManager() {
    // Mirrors addNode(): the root was not retained, so it must not be released. The root therefore
    // has to be set before nodes are added and stay the same.
    for (auto& e : m_entries)
        if (e.node != m_root && e.node) e.node->release();
    setDelegate(nullptr);
    safeRelease(m_completionTarget);
}

LayoutAnimationManager* LayoutAnimationManager::create() {
    auto* m = new LayoutAnimationManager();
    m->autorelease();
    return m;
}

void LayoutAnimationManager::adoptBinding(std::unique_ptr<LayoutAnimationBinding> binding) {
    // Taken before the move, which leaves the parameter null.
    m_binding = binding.get();
    m_ownedBinding = std::move(binding);
}

// m_running is an index into this list, so replace the list only while nothing runs. Pointers from
// getSequence() and getRunningSequenceName() end with the old list.
void LayoutAnimationManager::setSequences(const std::vector<LayoutSequence>& sequences, int autoPlaySequenceId) {
    m_sequences = sequences;
    m_autoPlaySequenceId = autoPlaySequenceId;
}

void LayoutAnimationManager::addNode(Object* node, const LayoutNode& layoutNode) {
    if (!node || layoutNode.sequences.empty()) return;
    Entry entry;
    entry.node = node;
    entry.sequences = layoutNode.sequences;
    for (const auto& ns : layoutNode.sequences)
        for (const auto& ap : ns.properties) {
            // Several sequences may animate the same property; its base is kept once, and not at
            // all if the layout gives the node no such property.
            bool known = false;
            for (const auto& b : entry.bases) known = known || b.name == ap.name;
            const LayoutProperty* base = layoutNode.property(ap.name);
            if (!known && base) entry.bases.push_back(*base);
        }
    if (node != m_root) node->retain();
    m_entries.push_back(std::move(entry));
}

int LayoutAnimationManager::getSequenceId(const char* name) const {
    if (!name) return -1;
    for (const auto& s : m_sequences)
        if (s.name == name) return s.id;
    return -1;
}

const LayoutSequence* LayoutAnimationManager::getSequence(int id) const {
    for (const auto& s : m_sequences)
        if (s.id == id) return &s;
    return nullptr;
}

const char* LayoutAnimationManager::getRunningSequenceName() const {
    return m_running >= 0 ? m_sequences[static_cast<size_t>(m_running)].name.c_str() : nullptr;
}

void LayoutAnimationManager::setDelegate(LayoutAnimationManagerDelegate* delegate) {
    Object* now = dynamic_cast<Object*>(delegate);
    Object* before = dynamic_cast<Object*>(m_delegate);
    // Retaining the new delegate before releasing the old one keeps it alive when the same one is
    // set again. A delegate that is not an Object must outlive its stay here, since the cast above
    // reads it.
    if (now) now->retain();
    m_delegate = delegate;
    if (before) before->release();
}

void LayoutAnimationManager::setAnimationCompletedCallback(Object* target, SEL_CallFunc callback) {
    assignRetained(m_completionTarget, target);
    m_completionCallback = target ? callback : nullptr;
}

// The unit comes from the first int slot of the property's base value, or is 0 without a base.
// Positions use the parent's size at the moment the run starts; a later resize does not move the
// keys.
LayoutValue LayoutAnimationManager::toNodeUnits(const Entry& entry, const std::string& name,
                                                LayoutProperty::Type type, const LayoutValue& fileValue) const {
    int unit = 0;
    for (const auto& b : entry.bases)
        if (b.name == name) unit = b.value.ints[0];
    LayoutValue v = fileValue;
    if (type == LayoutProperty::kPosition) {
        Size parent = m_binding ? m_binding->parentSize(entry.node) : Size();
        Point p = LayoutUnits::position(fileValue.floats[0], fileValue.floats[1], unit, parent, m_resolutionScale);
        v.floats[0] = p.x;
        v.floats[1] = p.y;
        v.ints[0] = 0;
    } else if (type == LayoutProperty::kScaleLock) {
        v.floats[0] = LayoutUnits::scaled(fileValue.floats[0], unit, m_resolutionScale);
        v.floats[1] = LayoutUnits::scaled(fileValue.floats[1], unit, m_resolutionScale);
        v.ints[0] = 0;
    }
    return v;
}

// Key times include the tween. With tween 0.5 and keyframes at 0.2 and 1, the keys lie at 0 (the
// node's current value), 0.5 and 0.7 (both the first keyframe's value) and 1.5. A tween above 0
// needs a binding, which the caller has checked.
void LayoutAnimationManager::addTrack(const Entry& entry, const std::string& name, LayoutProperty::Type type,
                                      const std::vector<LayoutKeyframe>* keyframes, const LayoutProperty* base,
                                      float tween) {
    Track track;
    track.node = entry.node;
    track.name = name;
    track.type = type;
    if (tween > 0) track.keys.push_back({0, LayoutKeyframe::kLinear, 0, m_binding->animatedValue(entry.node, name, type)});
    if (keyframes && !keyframes->empty()) {
        const LayoutKeyframe& first = keyframes->front();
        LayoutValue firstValue = toNodeUnits(entry, name, type, first.value);
        if (tween > 0) track.keys.push_back({tween, LayoutKeyframe::kLinear, 0, firstValue});
        for (const auto& kf : *keyframes)
            track.keys.push_back({kf.time + tween, kf.easing, kf.easingOption, toNodeUnits(entry, name, type, kf.value)});
    } else if (base) {
        // Not animated here: back to the value the layout gives it.
        track.keys.push_back({tween, LayoutKeyframe::kLinear, 0, toNodeUnits(entry, name, type, base->value)});
    } else {
        return;
    }
    // Without a tween the starting value shows at once, not at the next update().
    if (tween <= 0) apply(track, 0);
    m_tracks.push_back(std::move(track));
}

// Before the first key its value holds, and after the last key the last one's. Between keys 10 at
// time 0 and 30 at time 1, t = 0.25 with a linear curve gives 15. Of keys with equal times the
// later one wins.
void LayoutAnimationManager::apply(Track& track, float t) {
    if (track.done || track.keys.empty()) return;
    const auto& keys = track.keys;
    LayoutValue value = keys.front().value;
    for (size_t i = 0; i + 1 < keys.size(); ++i) {
        const Key& a = keys[i];
        const Key& b = keys[i + 1];
        if (t >= b.time) {
            value = b.value;
            continue;
        }
        if (t > a.time && b.time > a.time) {
            float p = (t - a.time) / (b.time - a.time);
            value = discrete(track.type) ? a.value : mix(track.type, a.value, b.value, LayoutEasing::apply(a.easing, a.option, p));
        }
        break;
    }
    // Set before the early return below, so a track whose final value equals the last one written
    // also finishes.
    if (t >= keys.back().time) track.done = true;
    // The node is written only when the value changes, so a value set on it from elsewhere stays
    // during a hold.
    if (track.hasLast && track.last == value) return;
    track.last = value;
    track.hasLast = true;
    if (m_binding) m_binding->setAnimatedValue(track.node, track.name, track.type, value);
}

void LayoutAnimationManager::stop() {
    m_running = -1;
    m_tracks.clear();
    m_events.clear();
    m_nextEvent = 0;
}

void LayoutAnimationManager::runAnimationsForSequenceNamedTweenDuration(const char* name, float tweenDuration) {
    int id = getSequenceId(name);
    if (id >= 0) runAnimationsForSequenceIdTweenDuration(id, tweenDuration);
}

void LayoutAnimationManager::runAnimationsForSequenceIdTweenDuration(int sequenceId, float tweenDuration) {
    int index = -1;
    for (size_t i = 0; i < m_sequences.size(); ++i)
        if (m_sequences[i].id == sequenceId) {
            index = static_cast<int>(i);
            break;
        }
    // Must come before stop(), or an unknown id would end the running sequence.
    if (index < 0) return;
    float tween = std::max(0.0f, tweenDuration);
    stop();
    ++m_generation;
    const LayoutSequence& seq = m_sequences[static_cast<size_t>(index)];

    if (m_binding) {
        for (const auto& entry : m_entries) {
            const LayoutNodeSequence* ns = nullptr;
            for (const auto& candidate : entry.sequences)
                if (candidate.sequenceId == sequenceId) {
                    ns = &candidate;
                    break;
                }
            std::vector<std::string> animated;
            if (ns)
                for (const auto& ap : ns->properties) {
                    const LayoutProperty* base = nullptr;
                    for (const auto& b : entry.bases)
                        if (b.name == ap.name) base = &b;
                    addTrack(entry, ap.name, ap.type, &ap.keyframes, base, tween);
                    animated.push_back(ap.name);
                }
            // Properties this sequence leaves alone return to their base, so nothing remains from
            // the sequence played before.
            for (const auto& base : entry.bases)
                if (std::find(animated.begin(), animated.end(), base.name) == animated.end())
                    addTrack(entry, base.name, base.type, nullptr, &base, tween);
        }
    }

    for (size_t i = 0; i < seq.callbacks.size(); ++i) m_events.push_back({seq.callbacks[i].time + tween, false, i});
    for (size_t i = 0; i < seq.sounds.size(); ++i) m_events.push_back({seq.sounds[i].time + tween, true, i});
    // Stable, so at equal times callbacks come before sounds and each kind keeps its file order.
    std::stable_sort(m_events.begin(), m_events.end(), [](const Event& a, const Event& b) { return a.time < b.time; });

    m_running = index;
    m_elapsed = 0;
    m_tween = tween;
    m_end = seq.duration + tween;
    // Comes last, when the run's state is complete.
    if (m_binding) m_binding->sequenceStarted();
}

void LayoutAnimationManager::update(float dt) {
    if (m_running < 0) return;
    // A delegate or callback may drop the last reference to the layout while we step it.
    retain();
    const uint64_t generation = m_generation;
    m_elapsed += std::max(0.0f, dt);
    // Capped at the end: with duration 2 and tween 0.5, t stops at 2.5, so an event placed after
    // the duration does not fire.
    const float t = std::min(m_elapsed, m_end);
    for (auto& track : m_tracks) apply(track, t);
    const LayoutSequence& seq = m_sequences[static_cast<size_t>(m_running)];
    while (m_nextEvent < m_events.size() && m_events[m_nextEvent].time <= t) {
        // Copied and counted before the call, because a callback that starts a run clears and
        // refills m_events and resets m_nextEvent.
        const Event e = m_events[m_nextEvent++];
        if (m_binding) {
            if (e.sound)
                m_binding->sound(seq.sounds[e.index]);
            else
                m_binding->callback(seq.callbacks[e.index]);
        }
        // The new run has its own events and clock; going on would index its events into the old
        // sequence.
        if (generation != m_generation) break;
    }
    if (generation == m_generation && m_elapsed >= m_end) complete();
    release();
}

void LayoutAnimationManager::complete() {
    const LayoutSequence& seq = m_sequences[static_cast<size_t>(m_running)];
    // Name and chained id are copied first, so the calls below do not depend on m_running or the
    // sequence list.
    const std::string name = seq.name;
    const int next = seq.chainedId;
    stop();
    m_lastCompleted = name;
    // The chained run starts before the delegate is told, so a run started by the delegate or the
    // completion callback replaces it. Time beyond the end is not carried over: the chained run
    // starts at 0.
    if (next != -1) runAnimationsForSequenceIdTweenDuration(next, 0);
    if (m_delegate) m_delegate->completedAnimationSequenceNamed(name.c_str());
    if (m_completionTarget && m_completionCallback) {
        Object* target = m_completionTarget;
        // The callback may replace or clear the completion target, which drops the manager's
        // reference; this one keeps the target alive until the call returns.
        target->retain();
        (target->*m_completionCallback)();
        target->release();
    }
}

}  // namespace engine
