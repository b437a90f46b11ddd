/*
 * Builds larger actions from smaller ones: one after another, side by side, a set number of times
 * or endlessly. A parent retains its children and drives them itself. Sequence, spawn and repeat
 * turn their own t into a child's t in update, while the endless repeat passes frame time on
 * through step. A child must be started before it is updated, since starting gives it its target.
 * Updating a child can run a callback that stops the parent, so m_target and isStepAborted are
 * checked before another child is updated.
 */
#include <cmath>
#include <cstdarg>

#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"

namespace engine {

namespace {
std::vector<FiniteTimeAction*> fromArray(Array* actions) {
    std::vector<FiniteTimeAction*> out;
    if (!actions) return out;
    // Entries that are not finite-time actions are skipped without notice; the rest keep their
    // order.
    for (Object* o : actions->objects())
        if (FiniteTimeAction* a = dynamic_cast<FiniteTimeAction*>(o)) out.push_back(a);
    return out;
}

std::vector<FiniteTimeAction*> fromVarargs(FiniteTimeAction* first, va_list args) {
    std::vector<FiniteTimeAction*> out;
    // The argument list must end with a null pointer, as nothing else stops the reading. A null
    // first argument gives an empty list, for which create returns null.
    for (FiniteTimeAction* a = first; a; a = va_arg(args, FiniteTimeAction*)) out.push_back(a);
    return out;
}

// Folds a list into a right-leaning chain of pairs.
template <typename T>
T* chain(const std::vector<FiniteTimeAction*>& actions) {
    if (actions.empty()) return nullptr;
    // A single action is paired with a zero delay, so the caller still gets a T.
    if (actions.size() == 1) return T::createWithTwoActions(actions[0], DelayTime::create(0));
    T* result = T::createWithTwoActions(actions[0], actions[1]);
    // Each pass makes the result so far the first half: a, b, c becomes ((a, b), c). A null entry
    // makes that pair null, and the null carries through to the end.
    for (size_t i = 2; i < actions.size(); ++i) result = T::createWithTwoActions(result, actions[i]);
    return result;
}
}  // namespace

// --- sequence ---------------------------------------------------------------------

Sequence* Sequence::create(FiniteTimeAction* first, ...) {
    va_list args;
    va_start(args, first);
    std::vector<FiniteTimeAction*> list = fromVarargs(first, args);
    va_end(args);
    return create(list);
}
Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) { return chain<Sequence>(actions); }
Sequence* Sequence::create(Array* actions) { return create(fromArray(actions)); }

Sequence* Sequence::createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two) {
    if (!one || !two) return nullptr;
    Sequence* s = new Sequence();
    s->initWithTwoActions(one, two);
    s->autorelease();
    return s;
}

bool Sequence::initWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two) {
    // Both actions must be non-null here; createWithTwoActions checks that before it calls.
    ActionInterval::initWithDuration(one->getDuration() + two->getDuration());
    assignRetained(m_actions[0], one);
    assignRetained(m_actions[1], two);
    return true;
}

Sequence::~Sequence() {
    safeRelease(m_actions[0]);
    safeRelease(m_actions[1]);
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The split is the share of time that belongs to the first half: 1 s followed by 3 s gives
    // 0.25. Neither child is started yet; update starts each one when its turn comes, so the
    // second sees the target as the first left it.
    m_split = m_duration > 0 ? m_actions[0]->getDuration() / m_duration : 0;
    m_last = -1;
}

void Sequence::stop() {
    // Only the half in progress needs stopping, because update stops the first when it moves on to
    // the second.
    if (m_last != -1 && m_actions[m_last]) m_actions[m_last]->stop();
    ActionInterval::stop();
}

void Sequence::update(float t) {
    Node* target = m_target;
    if (!target) return;
    int found;
    float local;
    if (t < m_split) {
        found = 0;
        local = m_split != 0 ? t / m_split : 1;
    } else {
        found = 1;
        // With a split of 0.25, t 0.625 gives (0.625 - 0.25) / 0.75 = 0.5. A split of 1 leaves the
        // second half no length, so it goes straight to its end instead of dividing by zero.
        local = m_split == 1 ? 1 : (t - m_split) / (1 - m_split);
    }
    if (found == 1) {
        if (m_last == -1) {
            // The first action was jumped over within one step: it still runs to its end.
            m_actions[0]->startWithTarget(target);
            m_actions[0]->update(1);
            m_actions[0]->stop();
        } else if (m_last == 0) {
            m_actions[0]->update(1);
            m_actions[0]->stop();
        }
    } else if (m_last == 1) {
        // Time ran backwards (a reversed parent): undo the second part.
        m_actions[1]->update(0);
        m_actions[1]->stop();
    }
    // A callback above may have stopped this sequence.
    if (!m_target || isStepAborted()) return;
    // An instant action always reports done, so this keeps a callback in the current half from
    // firing again on later steps.
    if (found == m_last && m_actions[found]->isDone()) return;
    if (found != m_last) m_actions[found]->startWithTarget(target);
    m_actions[found]->update(local);
    m_last = found;
}

Sequence* Sequence::clone() const { return createWithTwoActions(m_actions[0]->clone(), m_actions[1]->clone()); }

Sequence* Sequence::reverse() const {
    // Played backwards, the second action comes first. If either action has no reverse, neither
    // has the sequence.
    FiniteTimeAction* a = m_actions[1]->reverse();
    FiniteTimeAction* b = m_actions[0]->reverse();
    return (a && b) ? createWithTwoActions(a, b) : nullptr;
}

// --- spawn ------------------------------------------------------------------------

Spawn* Spawn::create(FiniteTimeAction* first, ...) {
    va_list args;
    va_start(args, first);
    std::vector<FiniteTimeAction*> list = fromVarargs(first, args);
    va_end(args);
    return create(list);
}
Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) { return chain<Spawn>(actions); }
Spawn* Spawn::create(Array* actions) { return create(fromArray(actions)); }

Spawn* Spawn::createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two) {
    if (!one || !two) return nullptr;
    Spawn* s = new Spawn();
    s->initWithTwoActions(one, two);
    s->autorelease();
    return s;
}

bool Spawn::initWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two) {
    // Both children receive the same t, so without padding the shorter one would be stretched.
    // With 2 s and 0.5 s, the second becomes a sequence of 0.5 s and a 1.5 s delay.
    const float d1 = one->getDuration(), d2 = two->getDuration();
    ActionInterval::initWithDuration(d1 > d2 ? d1 : d2);
    assignRetained(m_one, one);
    assignRetained(m_two, two);
    // The shorter one is padded so both end together.
    if (d1 > d2) assignRetained(m_two, static_cast<FiniteTimeAction*>(Sequence::createWithTwoActions(two, DelayTime::create(d1 - d2))));
    else if (d2 > d1) assignRetained(m_one, static_cast<FiniteTimeAction*>(Sequence::createWithTwoActions(one, DelayTime::create(d2 - d1))));
    return true;
}

Spawn::~Spawn() {
    safeRelease(m_one);
    safeRelease(m_two);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_one->startWithTarget(target);
    m_two->startWithTarget(target);
}

void Spawn::stop() {
    m_one->stop();
    m_two->stop();
    ActionInterval::stop();
}

void Spawn::update(float t) {
    if (!m_target) return;
    m_one->update(t);
    // The first child may have run a callback that stopped this spawn; the second must not run
    // after that.
    if (!m_target || isStepAborted()) return;
    m_two->update(t);
}

Spawn* Spawn::clone() const { return createWithTwoActions(m_one->clone(), m_two->clone()); }

Spawn* Spawn::reverse() const {
    // In a padded child the delay moves to the front, so the shorter action runs late, as a mirror
    // image in time.
    FiniteTimeAction* a = m_one->reverse();
    FiniteTimeAction* b = m_two->reverse();
    return (a && b) ? createWithTwoActions(a, b) : nullptr;
}

// --- repeat -----------------------------------------------------------------------

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times) {
    if (!action) return nullptr;
    Repeat* r = new Repeat();
    // With times 0 the duration is 0 and the inner action is never started or updated.
    r->initWithDuration(action->getDuration() * times);
    assignRetained(r->m_inner, action);
    r->m_times = times;
    r->autorelease();
    return r;
}

Repeat::~Repeat() { safeRelease(m_inner); }

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_total = 0;
    if (m_times > 0) m_inner->startWithTarget(target);
}

void Repeat::stop() {
    m_inner->stop();
    ActionInterval::stop();
}

void Repeat::update(float t) {
    Node* target = m_target;
    if (!target || m_total >= m_times) return;
    // Cycles that this step has passed all run to their end, so callbacks inside fire once per cycle.
    const double local = static_cast<double>(t) * m_times;
    // With 3 cycles and t 0.5, local is 1.5: one cycle is finished and the next is shown at 0.5.
    // At t 1 the full count is used directly, so rounding cannot lose the last cycle.
    unsigned int reached = t >= 1 ? m_times : static_cast<unsigned int>(std::floor(local));
    if (reached > m_times) reached = m_times;
    while (m_total < reached) {
        m_inner->update(1);
        m_inner->stop();
        ++m_total;
        if (!m_target || isStepAborted()) return;
        // Restarting lets the inner action take the target's present state as its new starting
        // point; after the last cycle nothing is left running.
        if (m_total < m_times) m_inner->startWithTarget(target);
    }
    if (m_total < m_times) m_inner->update(static_cast<float>(local - m_total));
}

Repeat* Repeat::clone() const { return create(m_inner->clone(), m_times); }

Repeat* Repeat::reverse() const {
    FiniteTimeAction* r = m_inner->reverse();
    return r ? create(r, m_times) : nullptr;
}

// Takes an interval action, because step needs its elapsed time to carry the remainder into the
// next cycle.
RepeatForever* RepeatForever::create(ActionInterval* action) {
    if (!action) return nullptr;
    RepeatForever* r = new RepeatForever();
    assignRetained(r->m_inner, action);
    r->autorelease();
    return r;
}

RepeatForever::~RepeatForever() { safeRelease(m_inner); }

void RepeatForever::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void RepeatForever::stop() {
    m_inner->stop();
    ActionInterval::stop();
}

void RepeatForever::step(float dt) {
    Node* target = m_target;
    if (!target) return;
    m_inner->step(dt);
    // A zero-length inner action runs once per frame; a long frame may finish several cycles.
    int guard = 0;
    // The guard allows at most 1000 restarts in one step, so a tiny duration with a long frame
    // cannot hold up the loop.
    while (m_target && !isStepAborted() && m_inner->isDone() && m_inner->getDuration() > 0 && guard++ < 1000) {
        // Time past the end is read before the restart and given to the next cycle, so the rhythm
        // does not drift: a 1 s action at 0.9 s with dt 0.3 restarts and steps by 0.2.
        const float overshoot = m_inner->getElapsed() - m_inner->getDuration();
        m_inner->startWithTarget(target);
        m_inner->step(overshoot);
    }
    // Restarted here without another step, so that a zero-length action runs again on the next
    // frame and not endlessly within this one.
    if (m_target && m_inner->isDone() && m_inner->getDuration() <= 0) m_inner->startWithTarget(target);
}

RepeatForever* RepeatForever::clone() const { return create(m_inner->clone()); }

RepeatForever* RepeatForever::reverse() const {
    ActionInterval* r = m_inner->reverse();
    return r ? create(r) : nullptr;
}

}  // namespace engine
