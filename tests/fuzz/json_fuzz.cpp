// JSON text -> engine objects -> JSON text. The first pass may change the text (nulls are left
// out, numbers JSON cannot hold are written as null); from then on the text must stay the same.
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "services/JsonBridge.h"
#include "services/JsonWriter.h"

namespace {
std::string written(const std::string& text, bool& parsed) {
    engine::Object* o = JsonBridge::JSONObjectWithString(text);
    parsed = o != nullptr;
    std::string out;
    if (o) outputObject(out, o, "");
    return out;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::tempDir();
    bool parsed = false;
    const std::string first = written(std::string(reinterpret_cast<const char*>(data), size), parsed);
    if (parsed) {
        bool again = false;
        const std::string second = written(first, again);
        // The writer's own text must read, unless all it could write was a null.
        if (!again) {
            if (first != "null") std::abort();
        } else {
            const std::string third = written(second, again);
            if (!again || third != second) std::abort();
        }
    }
    fuzzsupport::endFrame();
    return 0;
}
