/*
 * Keeps key delegates in registration order and lets handlers add or remove them in the middle of
 * a dispatch. While the lock count is above zero, removals are only marked and additions wait in a
 * second list; flush applies both once the outermost dispatch ends. A delegate that is also an
 * Object is retained while its entry exists, so each path that drops an entry must release it.
 */
#include "engine/scene/KeypadDispatcher.h"

#include <algorithm>

#include "engine/scene/KeypadDelegate.h"

namespace engine {

KeypadDispatcher::~KeypadDispatcher() {
    for (Entry& e : m_entries) if (e.object) e.object->release();
    for (Entry& e : m_pending) if (e.object) e.object->release();
}

bool KeypadDispatcher::isRegistered(KeypadDelegate* delegate) const {
    for (const auto* list : {&m_entries, &m_pending})
        for (const Entry& e : *list)
            if (e.delegate == delegate && !e.removed) return true;
    return false;
}

void KeypadDispatcher::addDelegate(KeypadDelegate* delegate) {
    // An entry marked removed does not count as registered, so a delegate removed and added again
    // during a dispatch gets a fresh pending entry.
    if (!delegate || isRegistered(delegate)) return;
    Entry e{delegate, dynamic_cast<Object*>(delegate), false};
    if (e.object) e.object->retain();
    (m_locked ? m_pending : m_entries).push_back(e);
}

void KeypadDispatcher::removeDelegate(KeypadDelegate* delegate) {
    for (auto* list : {&m_entries, &m_pending})
        for (Entry& e : *list)
            if (e.delegate == delegate) e.removed = true;
    if (!m_locked) flush();
}

void KeypadDispatcher::removeAllDelegates() {
    for (auto* list : {&m_entries, &m_pending})
        for (Entry& e : *list) e.removed = true;
    if (!m_locked) flush();
}

size_t KeypadDispatcher::delegateCount() const {
    size_t n = 0;
    for (const Entry& e : m_entries) if (!e.removed) ++n;
    return n;
}

void KeypadDispatcher::flush() {
    std::vector<Entry> dead;
    for (auto* list : {&m_entries, &m_pending}) {
        auto it = std::stable_partition(list->begin(), list->end(), [](const Entry& e) { return !e.removed; });
        dead.insert(dead.end(), it, list->end());
        list->erase(it, list->end());
    }
    m_entries.insert(m_entries.end(), m_pending.begin(), m_pending.end());
    m_pending.clear();
    // Releases come last, when both lists are consistent, because a destructor run here may call
    // back into removeDelegate.
    for (Entry& e : dead) if (e.object) e.object->release();
}

bool KeypadDispatcher::dispatchKeypadMSG(Key key) {
    retain();
    ++m_locked;
    bool any = false;
    // Additions go to the pending list while locked, so neither this count nor the indexes shift
    // under the loop.
    const size_t n = m_entries.size();
    for (size_t i = 0; i < n; ++i) {
        if (m_entries[i].removed) continue;
        KeypadDelegate* d = m_entries[i].delegate;
        any = true;
        if (key == kBack) d->keyBackClicked();
        else d->keyMenuClicked();
    }
    if (--m_locked == 0) flush();
    release();
    return any;
}

}  // namespace engine
