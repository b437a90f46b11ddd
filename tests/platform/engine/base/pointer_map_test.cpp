/*
 * Runs the same 20000 emplaces and erases on PointerMap and std::unordered_map and requires them
 * to agree. Results and sizes are compared at each step, and the whole key range now and then.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/base/PointerMap.h"

using engine::PointerMap;

// Neighbouring addresses, added and erased in a fixed mixed order, against the standard map: erasing
// from the middle of a run must leave every other key findable.
TEST(PointerMap, AgreesWithTheStandardMapThroughGrowthAndErasure) {
    // Only the addresses serve as keys, so the vector must not be resized while the maps are in
    // use.
    std::vector<int> cells(600);
    PointerMap<int> map;
    std::unordered_map<const void*, int> expected;
    uint32_t x = 12345;
    for (int step = 0; step < 20000; ++step) {
        // Unsigned overflow wraps, so the sequence is the same on each run and a failure can be
        // repeated.
        x = x * 1664525u + 1013904223u;
        const void* key = &cells[(x >> 8) % cells.size()];
        if ((x >> 4) % 3 == 0) {
            EXPECT_EQ(expected.erase(key) == 1, map.erase(key));
        } else {
            auto made = map.emplace(key);
            EXPECT_EQ(expected.count(key) == 0, made.second);
            if (made.second) {
                // A new entry starts at 0, even where an erased key left its value behind.
                EXPECT_EQ(0, *made.first);
            }
            *made.first = step;
            expected[key] = step;
        }
        ASSERT_EQ(expected.size(), map.size());
        if (step % 97 == 0)
            for (const int& c : cells) {
                auto it = expected.find(&c);
                const int* v = map.find(&c);
                ASSERT_EQ(it != expected.end(), v != nullptr);
                if (v) {
                    ASSERT_EQ(it->second, *v);
                }
            }
    }
    map.clear();
    EXPECT_EQ(0u, map.size());
    EXPECT_EQ(nullptr, map.find(&cells[0]));
    EXPECT_FALSE(map.erase(&cells[0]));
    // A null key is simply not found.
    EXPECT_EQ(nullptr, map.find(nullptr));
}
