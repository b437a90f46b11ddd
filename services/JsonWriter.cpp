#include "services/JsonWriter.h"

#include <cmath>
#include <typeinfo>

#include "engine/base/NumberText.h"
#include "engine/base/String.h"
#include "engine/base/Value.h"

using namespace engine;

namespace {

void appendEscaped(std::string& out, const std::string& text) {
    static const char hex[] = "0123456789abcdef";
    for (unsigned char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    out += "\\u00";
                    out.push_back(hex[c >> 4]);
                    out.push_back(hex[c & 0x0f]);
                } else {
                    out.push_back(static_cast<char>(c));
                }
        }
    }
}

// JSON has no text for NaN and the infinities.
void appendNumber(std::string& out, double v) {
    out += std::isfinite(v) ? NumberText::fromDouble(v) : "null";
}

void appendNumber(std::string& out, float v) {
    out += std::isfinite(v) ? NumberText::fromFloat(v) : "null";
}

void writeObject(std::string& out, Object* object);

void writeDictionary(std::string& out, Dictionary* d) {
    out.push_back('{');
    bool first = true;
    for (const Dictionary::Entry& e : *d) {
        if (!first) out.push_back(',');
        first = false;
        out.push_back('"');
        appendEscaped(out, e.first);
        out += "\":";
        writeObject(out, e.second);
    }
    out.push_back('}');
}

void writeArray(std::string& out, Array* a) {
    out.push_back('[');
    bool first = true;
    for (Object* item : a->objects()) {
        if (!first) out.push_back(',');
        first = false;
        writeObject(out, item);
    }
    out.push_back(']');
}

// Exact types only: a subclass is not written as its base.
void writeObject(std::string& out, Object* object) {
    if (!object) {
        out += "null";
        return;
    }
    const std::type_info& t = typeid(*object);
    if (t == typeid(String)) {
        out.push_back('"');
        appendEscaped(out, static_cast<String*>(object)->str());
        out.push_back('"');
    } else if (t == typeid(Integer)) {
        out += std::to_string(static_cast<Integer*>(object)->getValue());
    } else if (t == typeid(Float)) {
        appendNumber(out, static_cast<Float*>(object)->getValue());
    } else if (t == typeid(Double)) {
        appendNumber(out, static_cast<Double*>(object)->getValue());
    } else if (t == typeid(Bool)) {
        out += static_cast<Bool*>(object)->getValue() ? "true" : "false";
    } else if (t == typeid(Array)) {
        writeArray(out, static_cast<Array*>(object));
    } else if (t == typeid(Dictionary)) {
        writeDictionary(out, static_cast<Dictionary*>(object));
    } else {
        out += "null";
    }
}

}  // namespace

const char* outputObject(std::string& out, Object* object, const char* name) {
    std::string text;
    if (name && *name) {
        text.push_back('"');
        appendEscaped(text, name);
        text += "\":";
    }
    writeObject(text, object);
    out.swap(text);
    return out.c_str();
}

const char* outputDictionary(std::string& out, Dictionary* dictionary) {
    std::string text;
    if (dictionary) writeDictionary(text, dictionary); else text = "{}";
    out.swap(text);
    return out.c_str();
}

const char* outputArray(std::string& out, Array* array) {
    std::string text;
    if (array) writeArray(text, array); else text = "[]";
    out.swap(text);
    return out.c_str();
}

Array* dictionaryAllKeys(Dictionary* dictionary) {
    if (!dictionary || dictionary->count() == 0) return nullptr;
    auto* keys = new Array();
    keys->initWithCapacity(dictionary->count());
    for (const Dictionary::Entry& e : *dictionary) keys->addObject(String::create(e.first));
    return keys;
}
