/*
 * Keeps a list of (target, selector, name, object) records and calls the matching ones, in
 * registration order, when a name is posted. Records are held by shared pointers, so a post works
 * on its own snapshot while the list changes beneath it. Removal therefore does two things: it
 * sets the record's removed flag, which a running post checks, and erases the record from the
 * list. The shared centre is created on first use and again after destroyInstance().
 */
#include "engine/base/NotificationCenter.h"

#include <algorithm>

namespace engine {

namespace {
NotificationCenter* s_center = nullptr;
}

NotificationCenter* NotificationCenter::getInstance() {
    if (!s_center) s_center = new NotificationCenter();
    return s_center;
}

void NotificationCenter::destroyInstance() {
    if (!s_center) return;
    NotificationCenter* c = s_center;
    // The pointer is cleared before the release, so getInstance() never hands out a centre that is
    // being torn down.
    s_center = nullptr;
    // A post still on the stack keeps its own snapshot; marking stops the rest of it.
    for (auto& o : c->m_observers) o->removed = true;
    c->release();
}

bool NotificationCenter::hasObserver(Object* target, const std::string& name) const {
    // The object filter is not compared, which is what makes addObserver() refuse a second
    // registration that differs in its object alone.
    return std::any_of(m_observers.begin(), m_observers.end(), [&](const std::shared_ptr<Observer>& o) {
        return o->target == target && o->name == name;
    });
}

std::vector<NotificationCenter::Observation> NotificationCenter::observations() const {
    std::vector<Observation> out;
    for (const auto& o : m_observers) out.push_back({o->target, o->type, o->selector, o->name});
    return out;
}

void NotificationCenter::addObserver(Object* target, SEL_CallFuncO selector, const std::string& name,
                                     Object* object) {
    if (!target || !selector) return;
    if (hasObserver(target, name)) return;
    auto o = std::make_shared<Observer>();
    o->target = target;
    o->selector = selector;
    o->name = name;
    o->object = object;
    // The dynamic class is read now, while the target is certainly alive; observations() can then
    // report it without touching the target.
    o->type = &typeid(*target);
    m_observers.push_back(std::move(o));
}

void NotificationCenter::removeObserver(Object* target, const std::string& name) {
    for (auto it = m_observers.begin(); it != m_observers.end(); ++it) {
        if ((*it)->target == target && (*it)->name == name) {
            (*it)->removed = true;
            m_observers.erase(it);
            // One match is enough, since addObserver() keeps a (target, name) pair unique.
            return;
        }
    }
}

int NotificationCenter::removeAllObservers(Object* target) {
    int removed = 0;
    for (auto it = m_observers.begin(); it != m_observers.end();) {
        if ((*it)->target == target) {
            (*it)->removed = true;
            // erase() returns the next element, so the iterator advances by hand only when nothing
            // was erased.
            it = m_observers.erase(it);
            ++removed;
        } else {
            ++it;
        }
    }
    return removed;
}

void NotificationCenter::postNotification(const std::string& name) { postNotification(name, nullptr); }

void NotificationCenter::postNotification(const std::string& name, Object* object) {
    // Snapshot first: observers change the list while they run.
    std::vector<std::shared_ptr<Observer>> matching;
    for (const auto& o : m_observers) {
        if (o->name == name && (o->object == nullptr || o->object == object)) matching.push_back(o);
    }
    for (const auto& o : matching) {
        // If A and B both observe the name and A's callback removes B, B is still in the snapshot
        // but its flag is set, so it is skipped here.
        if (o->removed) continue;
        (o->target->*(o->selector))(object);
    }
}

}  // namespace engine
