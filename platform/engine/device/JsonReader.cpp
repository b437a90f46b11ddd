#include "engine/device/JsonReader.h"

#include <cjson/cJSON.h>

#include <cmath>
#include <cstring>

namespace engine {

namespace {

// cJSON keeps only the double, not the number's text. A number counts as integral when its
// value is whole and exactly representable (|v| <= 2^53): "1.0" and "1e3" are integral,
// "1.5" and "1e300" are not.
bool isIntegralValue(double v) {
    return std::isfinite(v) && std::fabs(v) <= 9007199254740992.0 && v == std::floor(v);
}

bool isJsonSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\0'; }

}  // namespace

// Children are deleted in a loop so that long arrays do not recurse along the sibling chain;
// depth is bounded by the parser's nesting limit.
JsonNode::~JsonNode() {
    JsonNode* child = m_child;
    m_child = nullptr;
    while (child) {
        JsonNode* next = child->m_next;
        child->m_next = nullptr;
        delete child;
        child = next;
    }
}

int JsonNode::arraySize() const {
    if (m_kind != kArray) return 0;
    int n = 0;
    for (JsonNode* c = m_child; c; c = c->m_next) ++n;
    return n;
}

JsonNode* JsonNode::arrayItem(int index) const {
    if (m_kind != kArray || index < 0) return nullptr;
    JsonNode* c = m_child;
    while (c && index > 0) {
        c = c->m_next;
        --index;
    }
    return c;
}

JsonNode* JsonNode::member(const char* name) const {
    if (m_kind != kObject || !name) return nullptr;
    for (JsonNode* c = m_child; c; c = c->m_next)
        if (c->m_name == name) return c;
    return nullptr;
}

const char* JsonNode::memberString(const char* name, const char* def) const {
    JsonNode* m = member(name);
    return m && m->m_kind == kString ? m->m_string.c_str() : def;
}

// Recursion depth is bounded by cJSON's nesting limit.
JsonNode* JsonReader::copyTree(const cJSON* src) {
    auto* node = new JsonNode();
    switch (src->type & 0xff) {
        case cJSON_False: node->m_kind = JsonNode::kFalse; break;
        case cJSON_True: node->m_kind = JsonNode::kTrue; break;
        case cJSON_Number:
            node->m_kind = JsonNode::kNumber;
            node->m_number = src->valuedouble;
            node->m_integral = isIntegralValue(src->valuedouble);
            break;
        case cJSON_String:
            node->m_kind = JsonNode::kString;
            if (src->valuestring) node->m_string = src->valuestring;
            break;
        case cJSON_Array: node->m_kind = JsonNode::kArray; break;
        case cJSON_Object: node->m_kind = JsonNode::kObject; break;
        default: node->m_kind = JsonNode::kNull; break;
    }
    JsonNode* last = nullptr;
    for (const cJSON* c = src->child; c; c = c->next) {
        JsonNode* item = copyTree(c);
        if (node->m_kind == JsonNode::kObject && c->string) {
            item->m_hasName = true;
            item->m_name = c->string;
        }
        if (last) last->m_next = item; else node->m_child = item;
        last = item;
    }
    return node;
}

JsonNode* JsonReader::parse(const char* text, size_t length) {
    if (!text || length == 0) return nullptr;
    const char* end = nullptr;
    cJSON* root = cJSON_ParseWithLengthOpts(text, length, &end, false);
    if (!root) return nullptr;
    // Only white space may follow the value.
    for (const char* p = end ? end : text + length; p < text + length; ++p) {
        if (!isJsonSpace(*p)) {
            cJSON_Delete(root);
            return nullptr;
        }
    }
    JsonNode* node = copyTree(root);
    cJSON_Delete(root);
    return node;
}

void JsonReader::dispose(JsonNode* root) { delete root; }

}  // namespace engine
