/*
 * Converts boxed property-list values to plain C++ types by testing the dynamic type of each box.
 * The dictionary readers look up a key and pass the object to the matching converter, with a
 * fallback for a null dictionary or an absent key.
 */
#pragma once
// Reading typed values out of parsed property lists, whatever box they came in.
#include <string>

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/base/Value.h"

namespace engine {

struct PlistValues {
    // A null object fails every cast and so reaches the fallback, as does a box of another kind,
    // such as a dictionary.
    static float asNumber(const Object* o, float fallback = 0) {
        if (auto s = dynamic_cast<const String*>(o)) return s->floatValue();
        if (auto i = dynamic_cast<const Integer*>(o)) return static_cast<float>(i->getValue());
        if (auto f = dynamic_cast<const Float*>(o)) return f->getValue();
        if (auto d = dynamic_cast<const Double*>(o)) return static_cast<float>(d->getValue());
        if (auto b = dynamic_cast<const Bool*>(o)) return b->getValue() ? 1.0f : 0.0f;
        return fallback;
    }
    // The fallback covers only null. A number is true when non-zero, and any other kind of object
    // becomes 0 and so false, even with a fallback of true.
    static bool asBool(const Object* o, bool fallback = false) {
        if (auto s = dynamic_cast<const String*>(o)) return s->boolValue();
        if (auto b = dynamic_cast<const Bool*>(o)) return b->getValue();
        if (o) return asNumber(o) != 0;
        return fallback;
    }
    // Numbers are not turned into text; they give the fallback.
    static std::string asText(const Object* o, const std::string& fallback = "") {
        if (auto s = dynamic_cast<const String*>(o)) return s->str();
        return fallback;
    }
    static float number(const Dictionary* d, const std::string& key, float fallback = 0) {
        return d ? asNumber(d->objectForKey(key), fallback) : fallback;
    }
    // A whole number; fallback for what is absent, not finite or beyond +-2^30 (a float to int
    // conversion out of range would be undefined).
    static int integer(const Dictionary* d, const std::string& key, int fallback = 0) {
        const float v = number(d, key, static_cast<float>(fallback));
        constexpr float kLimit = 1073741824.0f;
        // The cast drops the fraction, so 2.9 gives 2 and -2.9 gives -2. NaN fails both
        // comparisons and takes the fallback.
        return v >= -kLimit && v <= kLimit ? static_cast<int>(v) : fallback;
    }
    static bool boolean(const Dictionary* d, const std::string& key, bool fallback = false) {
        return d ? asBool(d->objectForKey(key), fallback) : fallback;
    }
    static std::string text(const Dictionary* d, const std::string& key, const std::string& fallback = "") {
        return d ? asText(d->objectForKey(key), fallback) : fallback;
    }
    // Null also when the key holds something other than a dictionary, so nested lookups can be
    // chained without checks in between.
    static Dictionary* dict(const Dictionary* d, const std::string& key) {
        return d ? dynamic_cast<Dictionary*>(d->objectForKey(key)) : nullptr;
    }
};

}  // namespace engine
