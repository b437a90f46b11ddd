#include "debug/DebugDump.h"

#include <cstdio>
#include <string>
#include <typeinfo>

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/base/Value.h"
#include "model/ModelContainer.h"

namespace {

// Exact types only: a subclass is not taken for its base.
template <class T>
T* exactly(engine::Object* object) {
    return typeid(*object) == typeid(T) ? static_cast<T*>(object) : nullptr;
}

bool leafText(engine::Object* object, std::string& out) {
    char buf[64];
    if (auto* s = exactly<engine::String>(object)) {
        out = s->str();
    } else if (auto* i = exactly<engine::Integer>(object)) {
        snprintf(buf, sizeof buf, "%d", i->getValue());
        out = buf;
    } else if (auto* f = exactly<engine::Float>(object)) {
        snprintf(buf, sizeof buf, "%f", static_cast<double>(f->getValue()));
        out = buf;
    } else if (auto* d = exactly<engine::Double>(object)) {
        snprintf(buf, sizeof buf, "%f", d->getValue());
        out = buf;
    } else if (auto* b = exactly<engine::Bool>(object)) {
        out = b->getValue() ? "true" : "false";
    } else {
        return false;
    }
    return true;
}

// The lines of the dump under way: the outermost call hands them to the log as one message, so
// that a filter of repeated messages keeps or drops a dump whole.
thread_local int t_depth = 0;
thread_local std::string t_dump;

class DumpScope {
public:
    DumpScope() {
        if (t_depth++ == 0) t_dump.clear();
    }
    ~DumpScope() {
        if (--t_depth > 0 || t_dump.empty()) return;
        std::string text;
        text.swap(t_dump);
        // Each line ends in a newline here; the message does not.
        text.pop_back();
        engine::Log::writeDump(text);
    }
    DumpScope(const DumpScope&) = delete;
    DumpScope& operator=(const DumpScope&) = delete;
};

void dumpLine(const std::string& line) {
    t_dump += line;
    t_dump += '\n';
}

}  // namespace

const char* getIndentString(std::string& out, int depth) {
    out.assign(depth > 0 ? static_cast<size_t>(depth) * 2 : 0, ' ');
    return out.c_str();
}

namespace {

// One object under its label (a quoted key, an element's "[index]", or none): a leaf on one line
// with its label, a labelled container on a line of its own above its elements, so that every
// value of a dump shows what it belongs to.
void dumpObject(engine::Object* object, const std::string& label, int depth);

void dumpElements(engine::Array* array, int depth) {
    unsigned int index = 0;
    for (engine::Object* element : *array) dumpObject(element, "[" + std::to_string(index++) + "]", depth);
}

void dumpEntries(engine::Dictionary* dictionary, int depth) {
    for (const std::string& key : dictionary->keys())
        dumpObject(dictionary->objectForKey(key), "\"" + key + "\"", depth);
}

void dumpRows(ModelContainer* container, int depth) {
    const unsigned int rows = container->count();
    for (unsigned int i = 0; i < rows; ++i)
        dumpObject(container->objectAtIndex(i, true), "[" + std::to_string(i) + "]", depth);
}

void dumpObject(engine::Object* object, const std::string& label, int depth) {
    if (!object) return;
    std::string indent;
    getIndentString(indent, depth);
    std::string value;
    if (leafText(object, value)) {
        dumpLine(indent + (label.empty() ? "" : label + " : ") + value);
        return;
    }
    auto* container = exactly<ModelContainer>(object);
    auto* array = exactly<engine::Array>(object);
    auto* dictionary = exactly<engine::Dictionary>(object);
    if (!container && !array && !dictionary) return;
    if (!label.empty()) dumpLine(indent + label + " :");
    if (container) dumpRows(container, depth + 1);
    else if (array) dumpElements(array, depth + 1);
    else dumpEntries(dictionary, depth + 1);
}

}  // namespace

void cclogObject(engine::Object* object, const std::string& name, int depth) {
    if (!object || !engine::Log::dumpsEnabled()) return;
    DumpScope scope;
    dumpObject(object, name.empty() ? "" : "\"" + name + "\"", depth);
}

void cclogArray(engine::Array* array, int depth) {
    if (!array || !engine::Log::dumpsEnabled()) return;
    DumpScope scope;
    dumpElements(array, depth);
}

void cclogDictionary(engine::Dictionary* dictionary, int depth) {
    if (!dictionary || !engine::Log::dumpsEnabled()) return;
    DumpScope scope;
    dumpEntries(dictionary, depth);
}

void cclogModelContainer(ModelContainer* container, int depth) {
    if (!container || !engine::Log::dumpsEnabled()) return;
    DumpScope scope;
    dumpRows(container, depth);
}
