/*
 * Keeps a process-wide count of live objects, adjusted on construction and destruction, and passes
 * autoreleased objects to the current pool.
 */
#include "engine/base/Object.h"

#include "engine/base/AutoreleasePool.h"

namespace engine {

static long s_liveObjects = 0;

Object::Object() { ++s_liveObjects; }

Object::~Object() { --s_liveObjects; }

long Object::liveObjects() { return s_liveObjects; }

Object* Object::autorelease() {
    AutoreleasePool::current()->addObject(this);
    return this;
}

}  // namespace engine
