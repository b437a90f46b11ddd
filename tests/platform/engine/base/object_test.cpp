/*
 * Covers the reference counting of the base objects and the containers built on it. Objects from
 * create belong to the autorelease pool until it drains, while those made with new belong to the
 * test, which must release them. The tests drain the current pool at their end so that nothing is
 * left for the next.
 */
#include <gtest/gtest.h>

#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/base/Value.h"

using namespace engine;

TEST(ObjectModel, RetainReleaseAndPoolDrain) {
    long before = Object::liveObjects();
    String* s = String::create("x");
    EXPECT_EQ(s->retainCount(), 1u);
    EXPECT_TRUE(s->isAutoreleased());
    s->retain();
    EXPECT_EQ(s->retainCount(), 2u);
    // The pool gives up its one reference, leaving the one taken by retain, so the object outlives
    // the drain.
    AutoreleasePool::current()->drain();
    EXPECT_EQ(s->retainCount(), 1u);
    EXPECT_FALSE(s->isAutoreleased());
    s->release();
    EXPECT_EQ(Object::liveObjects(), before);
}

TEST(ObjectModel, ObjectsAutoreleasedWhileDrainingWaitForNextDrain) {
    struct Chain : Object {
        // Puts a new object into the pool while that pool is draining. It must wait there, so the
        // size is 1 after the first drain and 0 after the second.
        ~Chain() override { String::create("late"); }
    };
    auto* c = new Chain();
    c->autorelease();
    AutoreleasePool::current()->drain();
    EXPECT_EQ(AutoreleasePool::current()->size(), 1u);
    AutoreleasePool::current()->drain();
    EXPECT_EQ(AutoreleasePool::current()->size(), 0u);
}

TEST(ObjectModel, StringConversions) {
    struct Case { const char* text; int i; float f; bool b; };
    // Number parsing skips leading blanks and stops at the first character that does not fit. As a
    // bool, only empty text, 0 and false are false here, so abc is true although its number is 0.
    const Case cases[] = {
        {"", 0, 0.f, false},      {"0", 0, 0.f, false},   {"false", 0, 0.f, false},
        {"  42abc", 42, 42.f, true}, {"-7", -7, -7.f, true}, {"1.5", 1, 1.5f, true},
        {"abc", 0, 0.f, true},
    };
    for (const Case& c : cases) {
        String s(c.text);
        EXPECT_EQ(s.intValue(), c.i) << c.text;
        EXPECT_FLOAT_EQ(s.floatValue(), c.f) << c.text;
        EXPECT_EQ(s.boolValue(), c.b) << c.text;
    }
    EXPECT_STREQ(String::createWithFormat("%s_%d", "tag", 3)->getCString(), "tag_3");
    // The explicit length keeps the zero byte; without it the text would end after the first
    // letter.
    std::string withZero("a\0b", 3);
    EXPECT_EQ(String::create(withZero)->length(), 3u);
    AutoreleasePool::current()->drain();
}

TEST(ObjectModel, DictionaryKeepsInsertionOrder) {
    Dictionary* d = Dictionary::create();
    d->setObject(String::create("1"), "func");
    d->setObject(String::create("2"), "params");
    d->setObject(String::create("3"), "time");
    d->setObject(String::create("4"), "params");  // replacement keeps the position
    EXPECT_EQ(d->keys(), (std::vector<std::string>{"func", "params", "time"}));
    EXPECT_STREQ(d->valueForKey("params")->getCString(), "4");
    d->removeObjectForKey("func");
    // A key that was removed has lost its place and joins the end, unlike a replaced one.
    d->setObject(String::create("5"), "func");
    EXPECT_EQ(d->keys(), (std::vector<std::string>{"params", "time", "func"}));
    // A missing key answers an empty string object and not null, so the result can be used
    // directly.
    EXPECT_STREQ(d->valueForKey("missing")->getCString(), "");
    d->setObject(Integer::create(1), "n");
    EXPECT_STREQ(d->valueForKey("n")->getCString(), "");  // not a text
    Array* keys = d->allKeys();
    ASSERT_EQ(keys->count(), 4u);
    EXPECT_STREQ(static_cast<String*>(keys->objectAtIndex(3))->getCString(), "n");
    AutoreleasePool::current()->drain();
}

TEST(ObjectModel, ArrayOperationsAndOwnership) {
    Array* a = Array::create();
    String* x = new String("x");
    String* y = new String("y");
    String* z = new String("z");
    a->addObject(x);
    a->addObject(y);
    // Gives z, x, y. The null added next is dropped, so the count stays 3.
    a->insertObject(z, 0);
    a->addObject(nullptr);
    EXPECT_EQ(a->count(), 3u);
    EXPECT_EQ(a->objectAtIndex(0), z);
    EXPECT_EQ(a->objectAtIndex(99), nullptr);
    EXPECT_EQ(x->retainCount(), 2u);
    // Swaps to y, x, z; the reversal then brings back z, x, y.
    a->exchangeObjectAtIndex(0, 2);
    EXPECT_EQ(a->indexOfObject(z), 2u);
    a->reverseObjects();
    EXPECT_EQ(a->objectAtIndex(0), z);
    a->removeObject(y);
    EXPECT_EQ(y->retainCount(), 1u);
    EXPECT_EQ(a->indexOfObject(y), Array::kNotFound);
    a->removeObjectAtIndex(7);  // out of range is ignored
    a->removeLastObject(false);  // the reference passes to us
    // The array's reference was handed over instead of released, so x has two to give back: one
    // just below and one at the end.
    EXPECT_EQ(x->retainCount(), 2u);
    x->release();
    a->sort([](Object* l, Object* r) {
        return static_cast<String*>(l)->str() < static_cast<String*>(r)->str();
    });
    EXPECT_EQ(a->lastObject(), z);
    x->release();
    y->release();
    // The array still holds z, which goes when the drain frees the array.
    z->release();
    AutoreleasePool::current()->drain();
}
