/*
 * Keeps the entries in a vector, which gives the order, and finds keys by a scan up to kScanned
 * entries and through m_index above that. At or below the limit m_index is empty; above it, it
 * maps each key to its vector position, so every insertion and removal must keep the two in step.
 * Old values are released only after the containers are updated.
 */
#include "engine/base/Dictionary.h"

#include "engine/base/Array.h"
#include "engine/base/String.h"

namespace engine {

Dictionary::~Dictionary() { removeAllObjects(); }

Dictionary* Dictionary::create() {
    auto* d = new Dictionary();
    d->autorelease();
    return d;
}

Dictionary* Dictionary::createWithDictionary(Dictionary* other) {
    Dictionary* d = create();
    if (other)
        for (const Entry& e : other->m_entries) d->setObject(e.second, e.first);
    return d;
}

size_t Dictionary::position(const std::string& key) const {
    if (m_entries.size() <= kScanned) {
        for (size_t i = 0; i < m_entries.size(); ++i)
            if (m_entries[i].first == key) return i;
        return kAbsent;
    }
    auto it = m_index.find(key);
    return it == m_index.end() ? kAbsent : it->second;
}

void Dictionary::setObject(Object* object, const std::string& key) {
    if (!object) return;
    // Retained before the old value is released, so storing the same object under its key again
    // cannot destroy it.
    object->retain();
    size_t at = position(key);
    if (at != kAbsent) {
        Object* old = m_entries[at].second;
        m_entries[at].second = object;
        old->release();
        return;
    }
    m_entries.emplace_back(key, object);
    // The 49th entry builds the index for all entries at once; from the 50th on, each new entry
    // adds only itself.
    if (m_entries.size() == kScanned + 1)
        reindexFrom(0);
    else if (m_entries.size() > kScanned + 1)
        m_index.emplace(key, m_entries.size() - 1);
}

Object* Dictionary::objectForKey(const std::string& key) const {
    size_t at = position(key);
    return at == kAbsent ? nullptr : m_entries[at].second;
}

const String* Dictionary::valueForKey(const std::string& key) const {
    // Created once and never released, so the pointer returned for a miss stays valid.
    static String* const empty = [] {
        auto* s = new String();
        return s;
    }();
    auto* s = dynamic_cast<const String*>(objectForKey(key));
    return s ? s : empty;
}

void Dictionary::reindexFrom(size_t position) {
    for (size_t i = position; i < m_entries.size(); ++i) m_index[m_entries[i].first] = i;
}

void Dictionary::removeObjectForKey(const std::string& key) {
    size_t pos = position(key);
    if (pos == kAbsent) return;
    Object* old = m_entries[pos].second;
    // The index first: key may be the entry's own text.
    const bool indexed = m_entries.size() - 1 > kScanned;
    // Going from 49 entries to 48 drops the whole index, since position() scans again at that
    // size.
    if (indexed)
        m_index.erase(key);
    else
        m_index.clear();
    m_entries.erase(m_entries.begin() + static_cast<long>(pos));
    // The entries behind the gap moved down by one, so their stored positions are rewritten.
    if (indexed) reindexFrom(pos);
    old->release();
}

void Dictionary::removeAllObjects() {
    std::vector<Entry> old;
    old.swap(m_entries);
    m_index.clear();
    for (Entry& e : old) e.second->release();
}

Array* Dictionary::allKeys() const {
    Array* a = Array::create();
    for (const Entry& e : m_entries) a->addObject(String::create(e.first));
    return a;
}

std::vector<std::string> Dictionary::keys() const {
    std::vector<std::string> k;
    k.reserve(m_entries.size());
    for (const Entry& e : m_entries) k.push_back(e.first);
    return k;
}

}  // namespace engine
