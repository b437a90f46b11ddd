/*
 * Keeps a stack of pools and caches its top in s_current, which push, pop and base bring up to
 * date. Draining swaps the list out before releasing, so objects queued meanwhile land in a fresh
 * list.
 */
#include "engine/base/AutoreleasePool.h"

#include <algorithm>
#include <memory>

namespace engine {

namespace {
std::vector<std::unique_ptr<AutoreleasePool>>& stack() {
    static std::vector<std::unique_ptr<AutoreleasePool>> s;
    // Guarantees at least one pool, so callers may use back() without a check.
    if (s.empty()) s.emplace_back(new AutoreleasePool());
    return s;
}
}  // namespace

AutoreleasePool* AutoreleasePool::s_current = nullptr;

AutoreleasePool* AutoreleasePool::base() {
    s_current = stack().back().get();
    return s_current;
}

void AutoreleasePool::push() {
    auto& s = stack();
    s.emplace_back(new AutoreleasePool());
    s_current = s.back().get();
}

void AutoreleasePool::pop() {
    auto& s = stack();
    // The base pool is drained but never removed.
    if (s.size() <= 1) {
        s.back()->drain();
        return;
    }
    s.back()->drain();
    s.pop_back();
    s_current = s.back().get();
}

void AutoreleasePool::drain() {
    std::vector<Object*> pending;
    pending.swap(m_objects);
    for (Object* o : pending) {
        // Must come before the release, which may destroy the object.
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
