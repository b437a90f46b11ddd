#pragma once
// What is registered at one moment with the director's touch dispatcher, its scheduler and the
// notification centre: a test compares the end of a test with its start, so that what the engine
// keeps for good (the action manager's update, say) counts as the start state.
#include <string>
#include <vector>

#include "engine/base/NotificationCenter.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/TouchDispatcher.h"

namespace testsupport {

class Registrations {
public:
    static Registrations now();
    // What must be gone once every scene has ended: the touch handlers (a node unregisters as it
    // leaves the stage). Timers are not asked for: a node off the stage keeps its paused timers
    // by design (a recycled list item, a screen under another) until it is cleaned up.
    Registrations touchesOnly() const;

    // One line for each registration here that `before` lacks, naming the class and the priority of
    // a touch handler, the target and the selector of a timer, the observer and its notification.
    std::vector<std::string> addedSince(const Registrations& before) const;
    // Undoes the registrations here that `before` lacks, so that they reach no later test (a touch
    // handler or a timer among them resets the director).
    void dropAddedSince(const Registrations& before) const;

private:
    std::vector<engine::TouchDispatcher::Registration> m_touches;
    std::vector<engine::Scheduler::Entry> m_scheduled;
    std::vector<engine::NotificationCenter::Observation> m_observed;
};

}  // namespace testsupport
