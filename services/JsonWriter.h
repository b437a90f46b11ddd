#pragma once
// Writes engine object trees as compact JSON. Each function stores the text in `out` and returns
// out.c_str(), valid until `out` changes.
//
// Strings, integers, floats, doubles, booleans, arrays and dictionaries are written by their exact
// type. Whole floats and doubles up to 2^53 are written as integers; other numbers in the
// shortest form that reads back to the same value. Any other object, a null object and a number
// JSON cannot hold (NaN, infinity) are written as null.
#include <string>

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Object.h"

// With a non-empty name the text is prefixed by "name": (a member of an object).
const char* outputObject(std::string& out, engine::Object* object, const char* name);
// Members in the dictionary's insertion order.
const char* outputDictionary(std::string& out, engine::Dictionary* dictionary);
const char* outputArray(std::string& out, engine::Array* array);

// Null for an empty (or null) dictionary; otherwise a new array of the keys as engine texts in
// insertion order. The array is not autoreleased: the caller releases it.
engine::Array* dictionaryAllKeys(engine::Dictionary* dictionary);
