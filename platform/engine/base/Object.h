#pragma once
// Reference-counted base of every engine object. Main thread only.
#include <cassert>
#include <cstdint>

namespace engine {

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Inline: the frame loops retain and release around every callback.
    void retain() {
        assert(m_refCount > 0);
        ++m_refCount;
    }
    // Deletes the object when the count reaches zero.
    void release() {
        assert(m_refCount > 0);
        if (--m_refCount == 0) delete this;
    }
    // Hands one reference to the current autorelease pool; released when the pool drains.
    Object* autorelease();

    unsigned int retainCount() const { return m_refCount; }
    // True while at least one autorelease of this object waits in a pool.
    bool isAutoreleased() const { return m_pendingAutoreleases > 0; }
    unsigned int pendingAutoreleases() const { return m_pendingAutoreleases; }

    virtual bool isEqual(const Object* other) const { return this == other; }
    // Per-frame step for objects registered with the scheduler.
    virtual void update(float /*dt*/) {}

    // Instances alive right now (leak checks in tests).
    static long liveObjects();

private:
    friend class AutoreleasePool;
    unsigned int m_refCount = 1;
    unsigned int m_pendingAutoreleases = 0;
};

// Retains the new value before releasing the old one, so self-assignment is safe.
template <typename T>
inline void assignRetained(T*& slot, T* value) {
    if (value) value->retain();
    if (slot) slot->release();
    slot = value;
}

// The end of a create(): the new object autoreleased when its init succeeded, else deleted.
template <typename T>
inline T* autoreleaseIfInit(T* obj, bool ok) {
    if (!ok) {
        delete obj;
        return nullptr;
    }
    obj->autorelease();
    return obj;
}

template <typename T>
inline void safeRelease(T*& slot) {
    if (slot) {
        T* old = slot;
        slot = nullptr;
        old->release();
    }
}

}  // namespace engine
