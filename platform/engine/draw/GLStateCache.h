#pragma once
// The engine's cache of bound GL state (program, blend function, texture units). Headless: there
// is no GL state; invalidating it after a context loss is counted so that the path can be checked.
namespace engine {

class GLStateCache {
public:
    static void invalidate() { ++counter(); }
    static unsigned int invalidationCount() { return counter(); }
    static void resetCount() { counter() = 0; }

private:
    static unsigned int& counter() {
        static unsigned int n = 0;
        return n;
    }
};

}  // namespace engine
