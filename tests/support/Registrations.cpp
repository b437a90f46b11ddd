#include "support/Registrations.h"

#include <algorithm>
#include <sstream>

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/FunctionName.h"

namespace testsupport {

namespace {

bool same(const engine::TouchDispatcher::Registration& a, const engine::TouchDispatcher::Registration& b) {
    return a.delegate == b.delegate && a.targeted == b.targeted;
}
bool same(const engine::Scheduler::Entry& a, const engine::Scheduler::Entry& b) {
    return a.target == b.target && a.selector == b.selector;
}
bool same(const engine::NotificationCenter::Observation& a, const engine::NotificationCenter::Observation& b) {
    return a.target == b.target && a.name == b.name;
}

template <typename T>
std::vector<T> added(const std::vector<T>& now, const std::vector<T>& before) {
    std::vector<T> out;
    for (const T& e : now)
        if (std::none_of(before.begin(), before.end(), [&](const T& b) { return same(e, b); })) out.push_back(e);
    return out;
}

std::string className(const std::type_info* type) {
    return type ? FunctionName::demangled(type->name()) : "<unknown class>";
}

// Class and address of an object known to be alive, and where a node stands: on the running
// scene (the test left its scene up), in no tree or under a scene that is not running (it kept
// what it registered after leaving the stage).
std::string liveObject(const engine::Object* object) {
    std::ostringstream out;
    out << className(&typeid(*object)) << " " << static_cast<const void*>(object);
    if (const auto* node = dynamic_cast<const engine::Node*>(object)) {
        const engine::Node* root = node;
        while (root->getParent()) root = root->getParent();
        engine::Director* director = engine::Director::getInstance();
        if (root == node) out << (node->isRunning() ? " (running, in no tree)" : " (in no tree)");
        else if (root == director->getRunningScene()) out << " (on the running scene)";
        else
            out << (node->isRunning() ? " (running" : " (stopped") << ", in a tree under " << className(&typeid(*root))
                << ")";
    }
    return out.str();
}

std::string someObject(const std::type_info* type, const void* where) {
    std::ostringstream out;
    out << className(type) << " " << where;
    return out.str();
}

}  // namespace

Registrations Registrations::now() {
    engine::Director* director = engine::Director::getInstance();
    Registrations r;
    r.m_touches = director->getTouchDispatcher()->registrations();
    r.m_scheduled = director->getScheduler()->entries();
    r.m_observed = engine::NotificationCenter::getInstance()->observations();
    return r;
}

Registrations Registrations::touchesOnly() const {
    Registrations r;
    r.m_touches = m_touches;
    return r;
}

std::vector<std::string> Registrations::addedSince(const Registrations& before) const {
    std::vector<std::string> lines;
    for (const auto& t : added(m_touches, before.m_touches)) {
        std::ostringstream line;
        line << "touch dispatcher: " << (t.targeted ? "targeted" : "standard") << " handler "
             << (t.object ? liveObject(t.object) : someObject(t.type, t.delegate)) << " at priority " << t.priority
             << (t.swallows ? ", swallowing touches" : "");
        lines.push_back(line.str());
    }
    for (const auto& s : added(m_scheduled, before.m_scheduled)) {
        std::ostringstream line;
        if (s.selector) {
            // A timer retains its target.
            line << "scheduler: timer " << FunctionName::ofSelector(s.selector, s.target) << " on "
                 << liveObject(s.target);
        } else {
            line << "scheduler: per-frame update of " << someObject(s.type, s.target) << " at priority " << s.priority;
        }
        if (s.paused) line << ", paused";
        lines.push_back(line.str());
    }
    for (const auto& o : added(m_observed, before.m_observed)) {
        std::ostringstream line;
        // The observer may be gone: its class is the one it had when it registered.
        line << "notification centre: " << someObject(o.type, o.target) << " observes \"" << o.name << "\" with "
             << FunctionName::ofSelector(o.selector, nullptr);
        lines.push_back(line.str());
    }
    return lines;
}

void Registrations::dropAddedSince(const Registrations& before) const {
    // The director's reset drops touch handlers and timers in an order that is safe for what they
    // keep alive (actions first); observers go one by one.
    if (!added(m_touches, before.m_touches).empty() || !added(m_scheduled, before.m_scheduled).empty())
        engine::Director::getInstance()->reset();
    for (const auto& o : added(m_observed, before.m_observed))
        engine::NotificationCenter::getInstance()->removeObserver(const_cast<engine::Object*>(o.target), o.name);
}

}  // namespace testsupport
