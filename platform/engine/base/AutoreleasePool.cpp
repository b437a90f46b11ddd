#include "engine/base/AutoreleasePool.h"

#include <algorithm>
#include <memory>

#include "engine/base/Object.h"

namespace engine {

namespace {
std::vector<std::unique_ptr<AutoreleasePool>>& stack() {
    static std::vector<std::unique_ptr<AutoreleasePool>> s;
    if (s.empty()) s.emplace_back(new AutoreleasePool());
    return s;
}
}  // namespace

AutoreleasePool* AutoreleasePool::current() { return stack().back().get(); }

void AutoreleasePool::push() { stack().emplace_back(new AutoreleasePool()); }

void AutoreleasePool::pop() {
    auto& s = stack();
    if (s.size() <= 1) {
        s.back()->drain();
        return;
    }
    s.back()->drain();
    s.pop_back();
}

void AutoreleasePool::addObject(Object* object) {
    if (!object) return;
    ++object->m_pendingAutoreleases;
    m_objects.push_back(object);
}

void AutoreleasePool::drain() {
    std::vector<Object*> pending;
    pending.swap(m_objects);
    for (Object* o : pending) {
        --o->m_pendingAutoreleases;
        o->release();
    }
    // The next frame's list reuses this one's room unless a release queued more meanwhile.
    if (m_objects.empty()) {
        pending.clear();
        m_objects.swap(pending);
    }
}

bool AutoreleasePool::contains(const Object* object) const {
    return std::find(m_objects.begin(), m_objects.end(), object) != m_objects.end();
}

}  // namespace engine
