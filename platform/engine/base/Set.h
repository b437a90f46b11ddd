/*
 * Keeps a vector in which an object appears once at most and carries one reference owned by the
 * set: adding takes it, removal and destruction give it back.
 */
#pragma once
// A set of retained objects that keeps the order of insertion (touch sets).
#include <algorithm>
#include <vector>

#include "engine/base/Object.h"

namespace engine {

class Set : public Object {
public:
    Set() = default;
    ~Set() override { removeAllObjects(); }
    static Set* create() {
        Set* s = new Set();
        s->autorelease();
        return s;
    }
    // Unlike create(), the result is not autoreleased: the caller owns it and must release it. The
    // copy takes its own reference on each item.
    Set* copy() const {
        Set* s = new Set();
        for (Object* o : m_items) s->addObject(o);
        return s;
    }
    int count() const { return static_cast<int>(m_items.size()); }
    bool containsObject(const Object* o) const { return std::find(m_items.begin(), m_items.end(), o) != m_items.end(); }
    void addObject(Object* o) {
        if (!o || containsObject(o)) return;
        o->retain();
        m_items.push_back(o);
    }
    void removeObject(Object* o) {
        auto it = std::find(m_items.begin(), m_items.end(), o);
        if (it == m_items.end()) return;
        m_items.erase(it);
        o->release();
    }
    void removeAllObjects() {
        // The list is emptied before the first release, so code that runs as an object dies finds
        // an empty set and cannot disturb this loop.
        std::vector<Object*> old;
        old.swap(m_items);
        for (Object* o : old) o->release();
    }
    Object* anyObject() const { return m_items.empty() ? nullptr : m_items.front(); }
    std::vector<Object*>::const_iterator begin() const { return m_items.begin(); }
    std::vector<Object*>::const_iterator end() const { return m_items.end(); }

private:
    std::vector<Object*> m_items;
};

}  // namespace engine
