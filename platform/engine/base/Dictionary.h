#pragma once
// Text-keyed map of retained objects that iterates in insertion order.
// Replacing the value of an existing key keeps the key's position.
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/Object.h"

namespace engine {

class Array;
class String;

class Dictionary : public Object {
public:
    typedef std::pair<std::string, Object*> Entry;

    Dictionary() = default;
    ~Dictionary() override;

    static Dictionary* create();
    static Dictionary* createWithDictionary(Dictionary* other);

    unsigned int count() const { return static_cast<unsigned int>(m_entries.size()); }
    // Room for n entries without growing (rows of a known width).
    void reserve(unsigned int n) { m_entries.reserve(n); }
    // Retains object; a null object is ignored.
    void setObject(Object* object, const std::string& key);
    Object* objectForKey(const std::string& key) const;
    // The text under key, or an empty text when the key is absent or holds no text.
    const String* valueForKey(const std::string& key) const;
    bool hasKey(const std::string& key) const { return position(key) != kAbsent; }
    void removeObjectForKey(const std::string& key);
    void removeAllObjects();

    // A new autoreleased array of the keys as engine texts, in insertion order.
    Array* allKeys() const;
    std::vector<std::string> keys() const;

    const std::vector<Entry>& entries() const { return m_entries; }
    std::vector<Entry>::const_iterator begin() const { return m_entries.begin(); }
    std::vector<Entry>::const_iterator end() const { return m_entries.end(); }

private:
    static constexpr size_t kAbsent = static_cast<size_t>(-1);
    // Up to this many entries a scan beats hashing, and rows need no index nodes at all.
    static constexpr size_t kScanned = 48;

    size_t position(const std::string& key) const;
    void reindexFrom(size_t position);

    std::vector<Entry> m_entries;
    // Built only past kScanned entries.
    std::unordered_map<std::string, size_t> m_index;
};

}  // namespace engine
