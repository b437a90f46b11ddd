#pragma once
// JSON node trees. Members keep document order; numbers keep their double value.
#include <string>

struct cJSON;

namespace engine {

class JsonNode {
public:
    enum Kind { kFalse = 0, kTrue = 1, kNull = 2, kNumber = 3, kString = 4, kArray = 5, kObject = 6 };

    int kind() const { return m_kind; }
    // Member name inside an object, null otherwise.
    const char* name() const { return m_hasName ? m_name.c_str() : nullptr; }
    // Text of a string node, null for other kinds.
    const char* stringValue() const { return m_kind == kString ? m_string.c_str() : nullptr; }
    const std::string& text() const { return m_string; }
    double numberValue() const { return m_number; }
    float floatValue() const { return static_cast<float>(m_number); }
    // True when the number has no fraction and no exponent making it fractional.
    bool isIntegral() const { return m_integral; }

    JsonNode* firstChild() const { return m_child; }
    JsonNode* next() const { return m_next; }

    int arraySize() const;
    JsonNode* arrayItem(int index) const;
    JsonNode* member(const char* name) const;
    // The text of the named member when it is a string; def otherwise.
    const char* memberString(const char* name, const char* def) const;

private:
    friend class JsonReader;
    JsonNode() = default;
    ~JsonNode();

    int m_kind = kNull;
    bool m_hasName = false;
    bool m_integral = false;
    std::string m_name;
    std::string m_string;
    double m_number = 0;
    JsonNode* m_child = nullptr;
    JsonNode* m_next = nullptr;
};

class JsonReader {
public:
    // The root of the tree, or null when the text is not JSON. Dispose the root when done.
    static JsonNode* parse(const char* text, size_t length);
    static JsonNode* parse(const std::string& text) { return parse(text.data(), text.size()); }
    static void dispose(JsonNode* root);

private:
    static JsonNode* copyTree(const ::cJSON* src);
};

}  // namespace engine
