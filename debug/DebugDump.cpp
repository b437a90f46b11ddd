#include "debug/DebugDump.h"

#include <cstdio>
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

void cclogObject(engine::Object* object, const std::string& name, int depth) {
    if (!object || !engine::Log::dumpsEnabled()) return;
    DumpScope scope;
    std::string prefix;
    if (!name.empty()) {
        getIndentString(prefix, depth);
        prefix += "\"" + name + "\" : ";
    }
    std::string value;
    if (leafText(object, value)) {
        dumpLine(prefix + value);
    } else if (auto* container = exactly<ModelContainer>(object)) {
        cclogModelContainer(container, depth + 1);
    } else if (auto* array = exactly<engine::Array>(object)) {
        cclogArray(array, depth + 1);
    } else if (auto* dictionary = exactly<engine::Dictionary>(object)) {
        cclogDictionary(dictionary, depth + 1);
    }
}

void cclogArray(engine::Array* array, int depth) {
    if (!array || !engine::Log::dumpsEnabled()) return;
    DumpScope scope;
    for (engine::Object* element : *array) cclogObject(element, "", depth);
}

void cclogDictionary(engine::Dictionary* dictionary, int depth) {
    if (!dictionary || !engine::Log::dumpsEnabled()) return;
    DumpScope scope;
    for (const std::string& key : dictionary->keys()) cclogObject(dictionary->objectForKey(key), key, depth);
}

void cclogModelContainer(ModelContainer* container, int depth) {
    if (!container || !engine::Log::dumpsEnabled()) return;
    DumpScope scope;
    unsigned int rows = container->count();
    for (unsigned int i = 0; i < rows; ++i) cclogObject(container->objectAtIndex(i, true), "", depth);
}
