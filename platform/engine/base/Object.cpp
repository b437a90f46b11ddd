#include "engine/base/Object.h"

#include <cassert>

#include "engine/base/AutoreleasePool.h"

namespace engine {

static long s_liveObjects = 0;

Object::Object() { ++s_liveObjects; }

Object::~Object() { --s_liveObjects; }

long Object::liveObjects() { return s_liveObjects; }

void Object::retain() {
    assert(m_refCount > 0);
    ++m_refCount;
}

void Object::release() {
    assert(m_refCount > 0);
    if (--m_refCount == 0) delete this;
}

Object* Object::autorelease() {
    AutoreleasePool::current()->addObject(this);
    return this;
}

}  // namespace engine
