#include "services/JsonBridge.h"

#include <climits>
#include <cstring>

#include "engine/base/String.h"
#include "engine/base/Value.h"

using namespace engine;

namespace {

// Whole numbers within int range stay exact as Integer; anything else as Double so that ids
// beyond 2^24 and values like 1234567 survive unchanged.
Object* numberObject(const JsonNode* node) {
    double v = node->numberValue();
    if (node->isIntegral() && v >= static_cast<double>(INT_MIN) && v <= static_cast<double>(INT_MAX))
        return Integer::create(static_cast<int>(v));
    return Double::create(v);
}

}  // namespace

Object* JsonBridge::JSONObjectWithString(const std::string& text) {
    JsonNode* root = JsonReader::parse(text);
    if (!root) return nullptr;
    Object* value = parseValue(root);
    JsonReader::dispose(root);
    return value;
}

Object* JsonBridge::JSONObjectWithString(const char* text) {
    if (!text) return nullptr;
    JsonNode* root = JsonReader::parse(text, std::strlen(text));
    if (!root) return nullptr;
    Object* value = parseValue(root);
    JsonReader::dispose(root);
    return value;
}

Object* JsonBridge::JSONObjectWithJson(const JsonNode* node) { return dictionaryWithJson(node); }

Object* JsonBridge::dictionaryWithJson(const JsonNode* node) {
    Object* value = parseValue(node);
    if (!node || !node->name()) return value;
    Dictionary* d = Dictionary::create();
    d->setObject(value, node->name());
    return d;
}

Object* JsonBridge::parseValue(const JsonNode* node) {
    if (!node) return nullptr;
    switch (node->kind()) {
        case JsonNode::kFalse: return Bool::create(false);
        case JsonNode::kTrue: return Bool::create(true);
        case JsonNode::kNull: return nullptr;
        case JsonNode::kNumber: return numberObject(node);
        case JsonNode::kString: return node->stringValue() ? String::create(node->text()) : nullptr;
        case JsonNode::kArray: return parseArray(node);
        case JsonNode::kObject: return parseObject(node->firstChild());
        default: return nullptr;
    }
}

Dictionary* JsonBridge::parseObject(const JsonNode* firstMember) {
    Dictionary* d = Dictionary::create();
    for (const JsonNode* m = firstMember; m; m = m->next()) {
        if (!m->name()) continue;
        d->setObject(parseValue(m), m->name());
    }
    return d;
}

Array* JsonBridge::parseArray(const JsonNode* arrayNode) {
    Array* a = Array::create();
    if (!arrayNode) return a;
    // Walk the sibling chain directly: indexing each item would make long arrays quadratic.
    for (const JsonNode* item = arrayNode->firstChild(); item; item = item->next())
        a->addObject(parseValue(item));
    return a;
}
