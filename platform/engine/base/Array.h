#pragma once
// Ordered list of retained objects. Operations are virtual: database-backed lists derive from it.
#include <functional>
#include <vector>

#include "engine/base/Object.h"

namespace engine {

class Array : public Object {
public:
    static constexpr unsigned int kNotFound = 0xffffffffu;

    Array() = default;
    ~Array() override;

    static Array* create();
    static Array* createWithObject(Object* object);
    // Null-terminated list of objects.
    static Array* create(Object* object, ...);
    static Array* createWithArray(Array* other);
    static Array* createWithCapacity(unsigned int capacity);

    virtual bool init();
    virtual bool initWithObject(Object* object);
    virtual bool initWithCapacity(unsigned int capacity);
    virtual bool initWithArray(Array* other);

    // Queries
    virtual unsigned int count() const;
    virtual unsigned int capacity() const;
    virtual unsigned int indexOfObject(const Object* object) const;
    // Null when the index is out of range.
    virtual Object* objectAtIndex(unsigned int index);
    virtual Object* lastObject();
    // Null for an empty array; the index comes from the given draw in [0, 1).
    virtual Object* randomObject(double draw01);
    virtual bool containsObject(const Object* object) const;
    virtual bool isEqualToArray(Array* other);

    // Additions (null objects are ignored)
    virtual void addObject(Object* object);
    virtual void addObjectsFromArray(Array* other);
    // An index past the end appends.
    virtual void insertObject(Object* object, unsigned int index);

    // Removals (release false keeps the reference the array held: the caller owns it then)
    virtual void removeLastObject(bool release = true);
    virtual void removeObject(Object* object, bool release = true);
    virtual void removeObjectAtIndex(unsigned int index, bool release = true);
    virtual void removeObjectsInArray(Array* other);
    virtual void removeAllObjects();
    virtual void fastRemoveObject(Object* object);
    virtual void fastRemoveObjectAtIndex(unsigned int index);

    // Reordering and replacement
    virtual void exchangeObject(Object* a, Object* b);
    virtual void exchangeObjectAtIndex(unsigned int a, unsigned int b);
    virtual void replaceObjectAtIndex(unsigned int index, Object* object, bool release = true);
    virtual void reverseObjects();
    virtual void reduceMemoryFootprint();

    // Not stable, like the engine's own sort.
    void sort(const std::function<bool(Object*, Object*)>& less);

    // Direct view of the held objects for iteration.
    const std::vector<Object*>& objects() const { return m_data; }
    std::vector<Object*>::const_iterator begin() const { return m_data.begin(); }
    std::vector<Object*>::const_iterator end() const { return m_data.end(); }

protected:
    std::vector<Object*> m_data;
};

}  // namespace engine
