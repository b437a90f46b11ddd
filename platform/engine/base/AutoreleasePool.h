#pragma once
// Pools of deferred releases. The director drains the current pool once per frame.
#include <cstddef>
#include <vector>

#include "engine/base/Object.h"

namespace engine {

class AutoreleasePool {
public:
    // The innermost pool; a base pool always exists.
    static AutoreleasePool* current() { return s_current ? s_current : base(); }
    // Nested pools for code that wants to release its temporaries early (tests, tools).
    static void push();
    static void pop();

    void addObject(Object* object) {
        if (!object) return;
        ++object->m_pendingAutoreleases;
        m_objects.push_back(object);
    }
    // Releases every pending object once; objects autoreleased while draining wait for the next drain.
    void drain();
    bool contains(const Object* object) const;
    size_t size() const { return m_objects.size(); }

private:
    static AutoreleasePool* base();
    // The top of the stack, kept beside it so that every autorelease need not reach the stack.
    static AutoreleasePool* s_current;
    std::vector<Object*> m_objects;
};

}  // namespace engine
