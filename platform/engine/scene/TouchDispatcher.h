#pragma once
// Hands touches to delegates. Targeted delegates are asked first, in ascending priority (the most
// recent registration first among equal priorities); a claimed touch on a swallowing delegate is
// kept from everyone after it. Standard delegates then get the remaining touches as one set each.
// Registrations made during a dispatch take effect after it; removals take effect at once. A delegate
// holds at most one registration of each kind (targeted, standard); removing it drops both.
#include <typeinfo>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/Set.h"

namespace engine {

class Event;
class Set;
class Touch;
class TouchDelegate;
class TouchHandler;

class TouchDispatcher : public Object {
public:
    enum Phase { kBegan = 0, kMoved = 1, kEnded = 2, kCancelled = 3 };

    TouchDispatcher() = default;
    ~TouchDispatcher() override;

    void addStandardDelegate(TouchDelegate* delegate, int priority);
    void addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches);
    void removeDelegate(TouchDelegate* delegate);
    void removeAllDelegates();
    // Re-sorts before the next dispatch; the delegate keeps the touches it claimed.
    void setPriority(int priority, TouchDelegate* delegate);
    // Null when the delegate is not registered (or is waiting to be); one of the two when it holds
    // both kinds.
    TouchHandler* findHandler(TouchDelegate* delegate) const;
    bool isRegistered(TouchDelegate* delegate) const { return findHandler(delegate) != nullptr; }

    bool isDispatchEvents() const { return m_dispatchEvents; }
    void setDispatchEvents(bool on) { m_dispatchEvents = on; }

    void touchesBegan(Set* touches, Event* event) { dispatch(touches, event, kBegan); }
    void touchesMoved(Set* touches, Event* event) { dispatch(touches, event, kMoved); }
    void touchesEnded(Set* touches, Event* event) { dispatch(touches, event, kEnded); }
    void touchesCancelled(Set* touches, Event* event) { dispatch(touches, event, kCancelled); }
    void dispatch(Set* touches, Event* event, Phase phase);

    // Sends "cancelled" for one touch to every targeted delegate that claimed it and to every
    // standard delegate, except `keep`; the claims are dropped. Used by recognisers that take
    // a touch over. The standard delegates hear nothing more of that touch (not even its end), and
    // during a dispatch of its start it goes no further.
    void cancelTouch(Touch* touch, TouchDelegate* keep);

    // A live registration, waiting ones included (leak checks). The delegate is only safe to use
    // when it is an engine object (which the dispatcher retains); type is its class as registered.
    struct Registration {
        const TouchDelegate* delegate;
        const Object* object;
        const std::type_info* type;
        int priority;
        bool targeted;
        bool swallows;
    };
    std::vector<Registration> registrations() const;

    // Registration order as dispatch will use it (tests).
    std::vector<TouchDelegate*> targetedOrder();
    std::vector<TouchDelegate*> standardOrder();

private:
    void add(TouchDelegate* delegate, int priority, bool targeted, bool swallows);
    // Its live registrations, waiting ones included.
    std::vector<TouchHandler*> handlersOf(TouchDelegate* delegate) const;
    void sortIfNeeded();
    void flushPending();
    static void destroy(TouchHandler* h);

    std::vector<TouchHandler*> m_targeted;
    std::vector<TouchHandler*> m_standard;
    std::vector<TouchHandler*> m_pendingAdd;
    unsigned long m_serial = 0;
    int m_locked = 0;
    Set m_cancelledTouches;  // until their end has been dispatched
    bool m_dirty = false;
    bool m_dispatchEvents = true;
};

}  // namespace engine
