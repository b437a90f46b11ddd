/*
 * Keeps a vector of object pointers in which each slot stands for one held reference. Newcomers
 * are retained before they are stored, and a removal takes the pointer out of the vector before
 * releasing it, so a destructor that runs during the release finds the list already consistent.
 * The static creators make an empty autoreleased array and then fill it through the virtual
 * methods. Lookups compare pointers, while isEqualToArray also asks the objects themselves.
 */
#include "engine/base/Array.h"

#include <algorithm>
#include <cstdarg>

namespace engine {

// During destruction this call resolves to Array's own removeAllObjects, not to an override in a
// derived class.
Array::~Array() { removeAllObjects(); }

Array* Array::create() {
    auto* a = new Array();
    a->autorelease();
    return a;
}

Array* Array::createWithObject(Object* object) {
    Array* a = create();
    a->addObject(object);
    return a;
}

Array* Array::create(Object* object, ...) {
    Array* a = create();
    va_list ap;
    va_start(ap, object);
    // Stops at the first null, so a null in the middle of the list cuts off the objects after it.
    for (Object* o = object; o; o = va_arg(ap, Object*)) a->addObject(o);
    va_end(ap);
    return a;
}

Array* Array::createWithArray(Array* other) {
    Array* a = create();
    a->initWithArray(other);
    return a;
}

Array* Array::createWithCapacity(unsigned int capacity) {
    Array* a = create();
    a->initWithCapacity(capacity);
    return a;
}

bool Array::init() {
    removeAllObjects();
    return true;
}

bool Array::initWithObject(Object* object) {
    removeAllObjects();
    addObject(object);
    return true;
}

bool Array::initWithCapacity(unsigned int capacity) {
    removeAllObjects();
    m_data.reserve(capacity);
    return true;
}

bool Array::initWithArray(Array* other) {
    // Clearing first would lose the very objects that are to be copied.
    if (other == this) return true;
    removeAllObjects();
    addObjectsFromArray(other);
    return true;
}

unsigned int Array::count() const { return static_cast<unsigned int>(m_data.size()); }

unsigned int Array::capacity() const { return static_cast<unsigned int>(m_data.capacity()); }

unsigned int Array::indexOfObject(const Object* object) const {
    for (size_t i = 0; i < m_data.size(); ++i)
        if (m_data[i] == object) return static_cast<unsigned int>(i);
    return kNotFound;
}

Object* Array::objectAtIndex(unsigned int index) { return index < m_data.size() ? m_data[index] : nullptr; }

Object* Array::lastObject() { return m_data.empty() ? nullptr : m_data.back(); }

Object* Array::randomObject(double draw01) {
    if (m_data.empty()) return nullptr;
    if (draw01 < 0) draw01 = 0;
    // Scales the draw by the count: with 4 objects, 0.6 gives 2.4 and so index 2. A draw of
    // exactly 1 gives 4, which the next line brings back to 3.
    size_t i = static_cast<size_t>(draw01 * static_cast<double>(m_data.size()));
    if (i >= m_data.size()) i = m_data.size() - 1;
    return m_data[i];
}

bool Array::containsObject(const Object* object) const { return indexOfObject(object) != kNotFound; }

bool Array::isEqualToArray(Array* other) {
    if (!other || other->count() != count()) return false;
    for (unsigned int i = 0; i < count(); ++i) {
        Object* a = objectAtIndex(i);
        Object* b = other->objectAtIndex(i);
        // Identity is tried first, so two null slots match, and isEqual is called only on a
        // non-null object. Order matters, as slot is compared with slot.
        if (a != b && !(a && a->isEqual(b))) return false;
    }
    return true;
}

void Array::addObject(Object* object) {
    if (!object) return;
    object->retain();
    m_data.push_back(object);
}

void Array::addObjectsFromArray(Array* other) {
    if (!other) return;
    // Copy first: other may be this array.
    std::vector<Object*> items;
    for (unsigned int i = 0; i < other->count(); ++i) items.push_back(other->objectAtIndex(i));
    for (Object* o : items) addObject(o);
}

void Array::insertObject(Object* object, unsigned int index) {
    if (!object) return;
    object->retain();
    if (index >= m_data.size())
        m_data.push_back(object);
    else
        m_data.insert(m_data.begin() + index, object);
}

void Array::removeLastObject(bool release) {
    if (m_data.empty()) return;
    Object* o = m_data.back();
    m_data.pop_back();
    if (release) o->release();
}

void Array::removeObject(Object* object, bool release) {
    // Finds the first match only; a duplicate further on stays in the list.
    unsigned int i = indexOfObject(object);
    if (i != kNotFound) removeObjectAtIndex(i, release);
}

void Array::removeObjectAtIndex(unsigned int index, bool release) {
    if (index >= m_data.size()) return;
    Object* o = m_data[index];
    m_data.erase(m_data.begin() + index);
    if (release) o->release();
}

void Array::removeObjectsInArray(Array* other) {
    if (!other) return;
    // The pointers are copied first because other may be this array. Each item listed takes away
    // one occurrence.
    std::vector<Object*> items;
    for (unsigned int i = 0; i < other->count(); ++i) items.push_back(other->objectAtIndex(i));
    for (Object* o : items) removeObject(o, true);
}

void Array::removeAllObjects() {
    std::vector<Object*> old;
    // Empties m_data before the first release, so an object whose destructor touches this array
    // cannot disturb the loop. The old capacity goes too.
    old.swap(m_data);
    for (Object* o : old) o->release();
}

void Array::fastRemoveObject(Object* object) {
    unsigned int i = indexOfObject(object);
    if (i != kNotFound) fastRemoveObjectAtIndex(i);
}

void Array::fastRemoveObjectAtIndex(unsigned int index) {
    if (index >= m_data.size()) return;
    Object* o = m_data[index];
    // Fills the gap with the last object instead of shifting the rest, so order is lost: removing
    // index 1 from A B C D leaves A D C.
    m_data[index] = m_data.back();
    m_data.pop_back();
    o->release();
}

void Array::exchangeObject(Object* a, Object* b) {
    unsigned int ia = indexOfObject(a), ib = indexOfObject(b);
    if (ia != kNotFound && ib != kNotFound) exchangeObjectAtIndex(ia, ib);
}

void Array::exchangeObjectAtIndex(unsigned int a, unsigned int b) {
    if (a >= m_data.size() || b >= m_data.size()) return;
    std::swap(m_data[a], m_data[b]);
}

void Array::replaceObjectAtIndex(unsigned int index, Object* object, bool release) {
    if (!object || index >= m_data.size()) return;
    // Retained before the old object is released, so replacing an object with itself cannot
    // destroy it.
    object->retain();
    Object* old = m_data[index];
    m_data[index] = object;
    if (release) old->release();
}

void Array::reverseObjects() { std::reverse(m_data.begin(), m_data.end()); }

void Array::reduceMemoryFootprint() { m_data.shrink_to_fit(); }

// less must be a strict ordering that returns false for equal objects, as std::sort requires.
void Array::sort(const std::function<bool(Object*, Object*)>& less) {
    std::sort(m_data.begin(), m_data.end(), less);
}

}  // namespace engine
