#pragma once
// The engine's GL-side state that a lost context takes with it: the cache of bound state
// (program, blend function, texture units) and the immediate drawing of points and lines.
// Headless: there is no GL; invalidating the cache and setting the drawing up again (after a
// context loss) are counted so that the path can be checked.
namespace engine {

class GLState {
public:
    static void invalidateStateCache() { ++counts().invalidations; }
    static void initDrawPrimitives() { ++counts().primitiveInits; }
    static unsigned int stateCacheInvalidations() { return counts().invalidations; }
    static unsigned int drawPrimitiveInits() { return counts().primitiveInits; }
    static void resetCounts() { counts() = Counts(); }

private:
    struct Counts {
        unsigned int invalidations = 0;
        unsigned int primitiveInits = 0;
    };
    static Counts& counts() {
        static Counts c;
        return c;
    }
};

}  // namespace engine
