#pragma once
// A small open-addressing map from an object's address to a value, for the per-frame bookkeeping
// that looks targets up many times a frame. Values move when the map changes: a pointer from
// find() or emplace() is good until the next emplace() or erase().
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

template <typename V>
class PointerMap {
public:
    V* find(const void* key) {
        if (m_size == 0 || !key) return nullptr;
        for (size_t i = home(key);; i = (i + 1) & mask()) {
            Slot& s = m_slots[i];
            if (s.key == key) return &s.value;
            if (!s.key) return nullptr;
        }
    }
    const V* find(const void* key) const { return const_cast<PointerMap*>(this)->find(key); }

    // The key's value, made value-initialised when absent; second tells whether it was made.
    std::pair<V*, bool> emplace(const void* key) {
        if ((m_size + 1) * 2 > m_slots.size()) grow();
        size_t i = home(key);
        for (; m_slots[i].key; i = (i + 1) & mask())
            if (m_slots[i].key == key) return {&m_slots[i].value, false};
        m_slots[i].key = key;
        m_slots[i].value = V();
        ++m_size;
        return {&m_slots[i].value, true};
    }

    bool erase(const void* key) {
        if (m_size == 0 || !key) return false;
        size_t i = home(key);
        while (m_slots[i].key != key) {
            if (!m_slots[i].key) return false;
            i = (i + 1) & mask();
        }
        // Later keys of the same run move back into the hole, so that no search stops short.
        for (size_t j = (i + 1) & mask(); m_slots[j].key; j = (j + 1) & mask()) {
            const size_t h = home(m_slots[j].key);
            if (((j - h) & mask()) >= ((j - i) & mask())) {
                m_slots[i] = std::move(m_slots[j]);
                i = j;
            }
        }
        m_slots[i].key = nullptr;
        --m_size;
        return true;
    }

    void clear() {
        for (Slot& s : m_slots) s.key = nullptr;
        m_size = 0;
    }
    size_t size() const { return m_size; }

private:
    struct Slot {
        const void* key = nullptr;
        V value{};
    };
    size_t mask() const { return m_slots.size() - 1; }
    size_t home(const void* key) const {
        // Fibonacci hashing: addresses share their low bits, the product's high bits do not.
        return static_cast<size_t>((reinterpret_cast<uintptr_t>(key) * 0x9E3779B97F4A7C15ull) >> m_shift);
    }
    void grow() {
        std::vector<Slot> old;
        old.swap(m_slots);
        const size_t n = old.empty() ? 16 : old.size() * 2;
        m_slots.resize(n);
        m_shift = 64;
        for (size_t k = n; k > 1; k >>= 1) --m_shift;
        m_size = 0;
        for (Slot& s : old)
            if (s.key) {
                size_t i = home(s.key);
                while (m_slots[i].key) i = (i + 1) & mask();
                m_slots[i] = std::move(s);
                ++m_size;
            }
    }

    std::vector<Slot> m_slots;
    size_t m_size = 0;
    unsigned m_shift = 64;
};

}  // namespace engine
