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

void Dictionary::setObject(Object* object, const std::string& key) {
    if (!object) return;
    object->retain();
    auto it = m_index.find(key);
    if (it != m_index.end()) {
        Object* old = m_entries[it->second].second;
        m_entries[it->second].second = object;
        old->release();
        return;
    }
    m_index.emplace(key, m_entries.size());
    m_entries.emplace_back(key, object);
}

Object* Dictionary::objectForKey(const std::string& key) const {
    auto it = m_index.find(key);
    return it == m_index.end() ? nullptr : m_entries[it->second].second;
}

const String* Dictionary::valueForKey(const std::string& key) const {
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
    auto it = m_index.find(key);
    if (it == m_index.end()) return;
    size_t pos = it->second;
    Object* old = m_entries[pos].second;
    m_index.erase(it);
    m_entries.erase(m_entries.begin() + static_cast<long>(pos));
    reindexFrom(pos);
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
