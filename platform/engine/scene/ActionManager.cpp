/*
 * Actions are kept in one Element per target, listed in m_elements for the frame pass and in
 * m_index for lookup by target. addAction appends to a target's Element and starts the action;
 * update steps each action of the unpaused targets and removes those that are done. Removal only
 * empties a slot, and compact later closes the gaps and frees Elements without actions. While
 * update runs, compact is held back until the pass ends, so callbacks may add and remove actions
 * freely.
 */
#include "engine/scene/ActionManager.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/actions/Action.h"

namespace engine {

// Raised by removeSlot when the action being stepped is removed, so that code still inside that
// step can tell.
bool Action::s_stepAborted = false;

namespace {
Action* s_stepping = nullptr;
}

ActionManager::~ActionManager() { removeAllActions(); compact(); }

ActionManager::Element* ActionManager::find(Object* target) const {
    Element* const* e = m_index.find(target);
    return e ? *e : nullptr;
}

// paused counts only when this creates the target's Element; a target that already has one keeps
// its current setting. The action is retained and stored before it starts, so it can already be
// found from inside startWithTarget.
void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    Element* e = find(target);
    if (!e) {
        e = new Element();
        e->target = target;
        target->retain();
        e->paused = paused;
        m_elements.push_back(e);
        *m_index.emplace(target).first = e;
    }
    for (Action* a : e->actions) {
        if (a == action) {
            log("ActionManager: action already running");
            return;
        }
    }
    action->retain();
    e->actions.push_back(action);
    ++e->live;
    action->startWithTarget(target);
}

// Empties the slot instead of erasing it, so indices held by update and by the removal loops stay
// valid. An empty slot is ignored. The release comes last because it may destroy the action, and
// by then the counts and flags are already correct.
void ActionManager::removeSlot(Element* e, size_t index) {
    Action* a = e->actions[index];
    if (!a) return;
    if (a == s_stepping) Action::s_stepAborted = true;
    e->actions[index] = nullptr;
    --e->live;
    e->holes = true;
    m_dirty = true;
    a->release();
}

void ActionManager::removeAllActions() {
    for (Element* e : m_elements)
        for (size_t i = 0; i < e->actions.size(); ++i) removeSlot(e, i);
    // During a pass, compacting would delete Elements that update is still using.
    if (!m_updating) compact();
}

void ActionManager::removeAllActionsFromTarget(Object* target) {
    Element* e = find(target);
    if (!e) return;
    for (size_t i = 0; i < e->actions.size(); ++i) removeSlot(e, i);
    if (!m_updating) compact();
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    Element* e = find(action->getOriginalTarget());
    if (!e) return;
    for (size_t i = 0; i < e->actions.size(); ++i) {
        if (e->actions[i] == action) {
            removeSlot(e, i);
            break;
        }
    }
    if (!m_updating) compact();
}

// Removes only the first action with this tag; later ones with the same tag keep running.
void ActionManager::removeActionByTag(int tag, Object* target) {
    Element* e = find(target);
    if (!e) return;
    for (size_t i = 0; i < e->actions.size(); ++i) {
        if (e->actions[i] && e->actions[i]->getTag() == tag) {
            removeSlot(e, i);
            break;
        }
    }
    if (!m_updating) compact();
}

// The result is not retained for the caller.
Action* ActionManager::getActionByTag(int tag, Object* target) const {
    Element* e = find(target);
    if (!e) return nullptr;
    for (Action* a : e->actions)
        if (a && a->getTag() == tag) return a;
    return nullptr;
}

unsigned int ActionManager::numberOfRunningActionsInTarget(Object* target) const {
    Element* e = find(target);
    return e ? e->live : 0;
}

unsigned int ActionManager::numberOfRunningActions() const {
    unsigned int n = 0;
    for (Element* e : m_elements) n += e->live;
    return n;
}

void ActionManager::pauseTarget(Object* target) {
    if (Element* e = find(target)) e->paused = true;
}

void ActionManager::resumeTarget(Object* target) {
    if (Element* e = find(target)) e->paused = false;
}

bool ActionManager::isTargetPaused(Object* target) const {
    Element* e = find(target);
    return e && e->paused;
}

void ActionManager::update(float dt) {
    m_updating = true;
    // Targets that get their first action during this pass wait for the next frame.
    const size_t count = m_elements.size();
    for (size_t i = 0; i < count; ++i) {
        Element* e = m_elements[i];
        if (e->paused || e->live == 0) continue;
        // Fixed before the loop: if a step grows the list from 3 to 4 actions, the fourth is first
        // stepped on the next frame.
        const size_t n = e->actions.size();
        for (size_t k = 0; k < n; ++k) {
            Action* a = e->actions[k];
            if (!a) continue;
            // Kept alive across its own step: a callback may stop it or remove its node.
            a->retain();
            // Saved and restored around the step, so a nested step does not lose the outer action
            // or its abort flag.
            Action* outer = s_stepping;
            const bool outerAborted = Action::s_stepAborted;
            s_stepping = a;
            Action::s_stepAborted = false;
            a->step(dt);
            s_stepping = outer;
            Action::s_stepAborted = outerAborted;
            // An action removed during its own step has an empty slot by now and gets no stop call
            // here. stop may remove it as well, hence the second check.
            if (e->actions[k] == a && a->isDone()) {
                a->stop();
                if (e->actions[k] == a) removeSlot(e, k);
            }
            a->release();
            // A step may have paused its own target; the remaining actions then wait until it is
            // resumed.
            if (e->paused) break;
        }
    }
    m_updating = false;
    compact();
}

void ActionManager::compact() {
    if (!m_dirty) return;
    // Cleared first, so removals triggered by the releases below can mark the manager dirty again
    // and compact it themselves.
    m_dirty = false;
    size_t w = 0;
    std::vector<Node*> released;
    for (size_t i = 0; i < m_elements.size(); ++i) {
        Element* e = m_elements[i];
        if (e->live == 0) {
            m_index.erase(e->target);
            released.push_back(e->target);
            delete e;
            continue;
        }
        if (e->holes) {
            // Slides live actions down in order: A, null, C becomes A, C with aw at 2, and the
            // resize drops the leftover slot.
            size_t aw = 0;
            for (Action* a : e->actions)
                if (a) e->actions[aw++] = a;
            e->actions.resize(aw);
            e->holes = false;
        }
        m_elements[w++] = e;
    }
    m_elements.resize(w);
    // Released last: a node's destructor may come back here.
    for (Node* n : released) n->release();
}

}  // namespace engine
