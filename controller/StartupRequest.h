#pragma once
// What the plain list loads of the start-up data load share: the request dictionary with the
// download-check skip, and the result dictionary handed to the listener.
#include <string>

namespace engine {
class Dictionary;
class Object;
}  // namespace engine

class StartupRequest {
public:
    // {"func": func, "params": params}; with skip, params gets "dl_check_skip" "1" (a new params
    // dictionary when none is given). No "params" key without skip and params. Autoreleased.
    static engine::Dictionary* make(const char* func, bool skip, engine::Dictionary* params = nullptr);
    // {"data": the answer's "data" (an empty dictionary when it has none), "data-type": dataType,
    // "result": "OK", "tag": tag}. Autoreleased.
    static engine::Dictionary* result(engine::Object* answer, const char* dataType, const std::string& tag);
    // The decimal number after the last "_" of the answer's request tag; -1 when it has none.
    static int kindOf(engine::Object* answer);
};
