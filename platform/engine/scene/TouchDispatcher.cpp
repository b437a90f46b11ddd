/*
 * Routes sets of touches to registered delegates, first one by one to the targeted handlers, then
 * as a set to the standard ones. Delegates may register, remove or cancel from inside their
 * callbacks, so dispatch and cancelTouch walk copies of the handler lists while m_locked is above
 * zero. Meanwhile removals only set a flag and additions wait in m_pendingAdd; flushPending
 * applies both once the outermost call unlocks. Claims kept in each handler decide who hears the
 * later phases of a touch.
 */
#include "engine/scene/TouchDispatcher.h"

#include <algorithm>

#include "engine/scene/Event.h"
#include "engine/base/Log.h"
#include "engine/base/Set.h"
#include "engine/scene/Touch.h"
#include "engine/scene/TouchDelegate.h"
#include "engine/scene/TouchHandler.h"

namespace engine {

TouchDispatcher::~TouchDispatcher() {
    for (TouchHandler* h : m_targeted) destroy(h);
    for (TouchHandler* h : m_standard) destroy(h);
    for (TouchHandler* h : m_pendingAdd) destroy(h);
}

// Gives back the reference taken in add(). A delegate that is not an Object is not owned, so only
// its handler goes.
void TouchDispatcher::destroy(TouchHandler* h) {
    h->claimedTouches.removeAllObjects();
    if (h->delegateObject) h->delegateObject->release();
    delete h;
}

// Searches the targeted, standard and waiting lists in that order and returns the first live
// match.
TouchHandler* TouchDispatcher::findHandler(TouchDelegate* delegate) const {
    for (const auto* list : {&m_targeted, &m_standard, &m_pendingAdd})
        for (TouchHandler* h : *list)
            if (h->delegate == delegate && !h->removed) return h;
    return nullptr;
}

std::vector<TouchHandler*> TouchDispatcher::handlersOf(TouchDelegate* delegate) const {
    std::vector<TouchHandler*> out;
    for (const auto* list : {&m_targeted, &m_standard, &m_pendingAdd})
        for (TouchHandler* h : *list)
            if (h->delegate == delegate && !h->removed) out.push_back(h);
    return out;
}

void TouchDispatcher::add(TouchDelegate* delegate, int priority, bool targeted, bool swallows) {
    if (!delegate) return;
    // One registration of each kind: the single touches an object takes as a targeted delegate and
    // a layer's own touches (standard, all at once) are two handlings of one object.
    for (const TouchHandler* h : handlersOf(delegate))
        if (h->targeted == targeted) {
            log("TouchDispatcher: delegate already registered");
            return;
        }
    TouchHandler* h = new TouchHandler();
    h->delegate = delegate;
    // Null when the delegate is not also an Object; it is then kept as a bare pointer, and its
    // owner must remove it before destroying it.
    h->delegateObject = dynamic_cast<Object*>(delegate);
    h->delegateType = &typeid(*delegate);
    if (h->delegateObject) h->delegateObject->retain();
    h->priority = priority;
    h->targeted = targeted;
    h->swallows = swallows;
    // Grows with each registration, so sorting can put the newest first among equal priorities.
    h->serial = ++m_serial;
    if (m_locked) {
        m_pendingAdd.push_back(h);
    } else {
        (targeted ? m_targeted : m_standard).push_back(h);
        m_dirty = true;
    }
}

void TouchDispatcher::addStandardDelegate(TouchDelegate* delegate, int priority) { add(delegate, priority, false, false); }

void TouchDispatcher::addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallows) {
    add(delegate, priority, true, swallows);
}

void TouchDispatcher::removeDelegate(TouchDelegate* delegate) {
    const std::vector<TouchHandler*> handlers = handlersOf(delegate);
    if (handlers.empty()) return;
    // Only flagged here, because a running dispatch may still hold these pointers in its copies;
    // flushPending deletes them when nothing is locked.
    for (TouchHandler* h : handlers) h->removed = true;
    if (!m_locked) flushPending();
}

void TouchDispatcher::removeAllDelegates() {
    m_cancelledTouches.removeAllObjects();
    for (const auto* list : {&m_targeted, &m_standard, &m_pendingAdd})
        for (TouchHandler* h : *list) h->removed = true;
    if (!m_locked) flushPending();
}

void TouchDispatcher::setPriority(int priority, TouchDelegate* delegate) {
    for (TouchHandler* h : handlersOf(delegate)) {
        if (h->priority == priority) continue;
        h->priority = priority;
        m_dirty = true;
    }
}

void TouchDispatcher::sortIfNeeded() {
    if (!m_dirty) return;
    // Handlers given as (priority, serial) (0, 1), (0, 2) and (-1, 3) end up in the order 3, 2, 1.
    auto order = [](const TouchHandler* a, const TouchHandler* b) {
        if (a->priority != b->priority) return a->priority < b->priority;
        return a->serial > b->serial;
    };
    std::stable_sort(m_targeted.begin(), m_targeted.end(), order);
    std::stable_sort(m_standard.begin(), m_standard.end(), order);
    m_dirty = false;
}

// Must run only while unlocked, since it deletes handlers that a walk could still be using. Both
// lists and the waiting additions are settled before the first destroy, so a call back from a
// destructor finds them consistent.
void TouchDispatcher::flushPending() {
    std::vector<TouchHandler*> dead;
    for (auto* list : {&m_targeted, &m_standard}) {
        // The stable form keeps the survivors in sorted order, so a removal alone needs no new
        // sort.
        auto it = std::stable_partition(list->begin(), list->end(), [](TouchHandler* h) { return !h->removed; });
        dead.insert(dead.end(), it, list->end());
        list->erase(it, list->end());
    }
    std::vector<TouchHandler*> adds;
    adds.swap(m_pendingAdd);
    for (TouchHandler* h : adds) {
        if (h->removed) dead.push_back(h);
        else {
            (h->targeted ? m_targeted : m_standard).push_back(h);
            m_dirty = true;
        }
    }
    // Releasing a delegate can run its destructor, which may call back here.
    for (TouchHandler* h : dead) destroy(h);
}

std::vector<TouchDispatcher::Registration> TouchDispatcher::registrations() const {
    std::vector<Registration> out;
    for (const auto* list : {&m_targeted, &m_standard, &m_pendingAdd})
        for (const TouchHandler* h : *list)
            if (!h->removed)
                out.push_back({h->delegate, h->delegateObject, h->delegateType, h->priority, h->targeted, h->swallows});
    return out;
}

std::vector<TouchDelegate*> TouchDispatcher::targetedOrder() {
    sortIfNeeded();
    std::vector<TouchDelegate*> out;
    for (TouchHandler* h : m_targeted) if (!h->removed) out.push_back(h->delegate);
    return out;
}

std::vector<TouchDelegate*> TouchDispatcher::standardOrder() {
    sortIfNeeded();
    std::vector<TouchDelegate*> out;
    for (TouchHandler* h : m_standard) if (!h->removed) out.push_back(h->delegate);
    return out;
}

void TouchDispatcher::dispatch(Set* touches, Event* event, Phase phase) {
    if (!m_dispatchEvents || !touches || touches->count() == 0) return;
    // A callback may drop the last outside reference to the dispatcher; this one keeps it alive to
    // the end.
    retain();
    // A counter rather than a flag, because a callback may start another dispatch or cancel a
    // touch; only the outermost call flushes.
    ++m_locked;
    sortIfNeeded();
    // Snapshots: handlers registered during this dispatch wait for the next one.
    std::vector<TouchHandler*> targeted = m_targeted;
    std::vector<TouchHandler*> standard = m_standard;
    // This copy shrinks as touches are swallowed and becomes what the standard delegates get. The
    // other stays whole for the walk and for clearing cancelled marks at the end.
    Set* remaining = touches->copy();
    Set* all = touches->copy();

    if (!targeted.empty()) {
        for (Object* o : *all) {
            Touch* touch = static_cast<Touch*>(o);
            for (TouchHandler* h : targeted) {
                // Tested before each handler, so a cancelTouch made inside one ccTouchBegan keeps
                // the touch from the next.
                if (phase == kBegan && m_cancelledTouches.containsObject(touch)) break;
                // A handler removed by an earlier callback is still in the copied list, so the
                // flag has to be checked here.
                if (h->removed) continue;
                bool claimed = false;
                if (phase == kBegan) {
                    claimed = h->delegate->ccTouchBegan(touch, event);
                    // A handler that removed itself during the call records no claim, yet its
                    // answer still counts for swallowing below.
                    if (claimed && !h->removed) h->claimedTouches.addObject(touch);
                } else if (h->claimedTouches.containsObject(touch)) {
                    claimed = true;
                    if (phase == kMoved) {
                        h->delegate->ccTouchMoved(touch, event);
                    } else {
                        // Dropped before the call so that the handler may start over inside it.
                        touch->retain();
                        h->claimedTouches.removeObject(touch);
                        if (phase == kEnded) h->delegate->ccTouchEnded(touch, event);
                        else h->delegate->ccTouchCancelled(touch, event);
                        touch->release();
                    }
                }
                // With touches A and B starting, a swallowing handler that claims A hides it from
                // later targeted handlers, and the standard ones get only B. Without swallowing,
                // several handlers can claim A.
                if (claimed && h->swallows) {
                    remaining->removeObject(touch);
                    break;
                }
            }
        }
    }

    // The standard delegates were already told that these touches were cancelled, so their later
    // phases are held back.
    for (Object* o : m_cancelledTouches) remaining->removeObject(o);
    if (remaining->count() > 0) {
        for (TouchHandler* h : standard) {
            if (h->removed) continue;
            switch (phase) {
                case kBegan: h->delegate->ccTouchesBegan(remaining, event); break;
                case kMoved: h->delegate->ccTouchesMoved(remaining, event); break;
                case kEnded: h->delegate->ccTouchesEnded(remaining, event); break;
                case kCancelled: h->delegate->ccTouchesCancelled(remaining, event); break;
            }
        }
    }

    remaining->release();
    // The touch is over, so its mark is dropped and the same object can start again as a new
    // touch.
    if (phase == kEnded || phase == kCancelled)
        for (Object* o : *all) m_cancelledTouches.removeObject(o);
    all->release();
    if (--m_locked == 0) flushPending();
    release();
}

void TouchDispatcher::cancelTouch(Touch* touch, TouchDelegate* keep) {
    if (!touch) return;
    retain();
    touch->retain();
    // Read before the mark is added: a second cancel of the same touch must not reach the standard
    // delegates again. Targeted ones are guarded by their claims instead.
    const bool toldBefore = m_cancelledTouches.containsObject(touch);
    m_cancelledTouches.addObject(touch);
    ++m_locked;
    std::vector<TouchHandler*> targeted = m_targeted;
    std::vector<TouchHandler*> standard = m_standard;
    // Lives on the stack, so delegates may use it only during the call.
    Event event;
    for (TouchHandler* h : targeted) {
        if (h->removed || h->delegate == keep || !h->claimedTouches.containsObject(touch)) continue;
        // Dropped before the callback, so a nested cancel of this touch does not reach the handler
        // twice.
        h->claimedTouches.removeObject(touch);
        h->delegate->ccTouchCancelled(touch, &event);
    }
    Set* one = new Set();
    one->addObject(touch);
    for (TouchHandler* h : standard) {
        if (toldBefore || h->removed || h->delegate == keep) continue;
        h->delegate->ccTouchesCancelled(one, &event);
    }
    one->release();
    if (--m_locked == 0) flushPending();
    touch->release();
    release();
}

}  // namespace engine
