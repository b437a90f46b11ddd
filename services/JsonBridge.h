#pragma once
// Turns the engine's JSON node trees into engine objects. What it makes is autoreleased:
// callers retain what they keep. JSON null members and items are left out; a later member of
// the same name replaces an earlier one.
//
// Numbers: a whole number within int range becomes an engine::Integer; every other number
// (fractions, and whole numbers beyond int up to 2^53 such as large ids) an engine::Double.
// Nothing here makes an engine::Float. Read numbers through ValueUtil, which accepts all of them.
#include <string>

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/device/JsonReader.h"
#include "engine/base/Object.h"

class JsonBridge {
public:
    // The object for the text's root, or null when the text is not JSON.
    static engine::Object* JSONObjectWithString(const std::string& text);
    static engine::Object* JSONObjectWithString(const char* text);
    // Same as dictionaryWithJson.
    static engine::Object* JSONObjectWithJson(const engine::JsonNode* node);
    // A nameless node (root, array item) gives its value; a named member gives a new
    // dictionary holding the value under that name (empty when the value is null).
    static engine::Object* dictionaryWithJson(const engine::JsonNode* node);
    // The object for one node; null for null nodes and JSON null.
    static engine::Object* parseValue(const engine::JsonNode* node);
    // A new dictionary from a chain of member nodes (the first child of an object node).
    static engine::Dictionary* parseObject(const engine::JsonNode* firstMember);
    // A new array of the items of an array node.
    static engine::Array* parseArray(const engine::JsonNode* arrayNode);
};
