#pragma once
// Pools of deferred releases. The director drains the current pool once per frame.
#include <cstddef>
#include <vector>

namespace engine {

class Object;

class AutoreleasePool {
public:
    // The innermost pool; a base pool always exists.
    static AutoreleasePool* current();
    // Nested pools for code that wants to release its temporaries early (tests, tools).
    static void push();
    static void pop();

    void addObject(Object* object);
    // Releases every pending object once; objects autoreleased while draining wait for the next drain.
    void drain();
    bool contains(const Object* object) const;
    size_t size() const { return m_objects.size(); }

private:
    std::vector<Object*> m_objects;
};

}  // namespace engine
