/*
 * Grows a dictionary to 120 entries and shrinks it to 10, checking lookups after each removal so
 * that a fault on either side of the change in lookup method shows at the size where it occurs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

TEST(DictionaryLookups, KeysStayFoundAcrossTheScannedAndIndexedSizes) {
    // Small dictionaries are scanned, large ones indexed: grow past the switch and shrink back.
    auto* d = new engine::Dictionary();
    for (int i = 0; i < 120; ++i) d->setObject(engine::String::create(std::to_string(i)), "key" + std::to_string(i));
    d->setObject(engine::String::create("again"), "key7");
    ASSERT_EQ(d->count(), 120u);
    for (int i = 119; i >= 10; --i) {
        // Copied first, because the entry that holds the key goes away with the removal.
        std::string key = d->entries().back().first;
        d->removeObjectForKey(d->entries().back().first);
        ASSERT_FALSE(d->hasKey(key)) << key;
        // Exactly key0 to key(i-1) remain here, so sampling every seventh key below i must find
        // each one.
        for (int k = 0; k < i; k += 7)
            ASSERT_TRUE(d->hasKey("key" + std::to_string(k))) << "key" << k << " with " << i << " entries";
    }
    d->removeObjectForKey("key3");
    EXPECT_EQ(d->keys(), (std::vector<std::string>{"key0", "key1", "key2", "key4", "key5", "key6", "key7", "key8",
                                                   "key9"}));
    EXPECT_EQ(dynamic_cast<engine::String*>(d->objectForKey("key7"))->str(), "again") << "a replaced value keeps its place";
    d->release();
    engine::AutoreleasePool::current()->drain();
}
