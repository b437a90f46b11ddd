#pragma once
// What the account and social controllers share in reading a reply and building a result:
// the request kind behind a tag prefix, the reply's "data" as engine objects, the error form,
// and texts read from reply values whatever JSON type they came as.
#include <string>

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

class HttpManagerResponse;

class ControllerReply {
public:
    // The integer after the first prefixLength characters of the tag; -1 when the tag is shorter.
    static int kindFromTag(const char* tag, size_t prefixLength);
    // The reply's "result", "ERROR" without a response or without one.
    static std::string resultOf(HttpManagerResponse* response);
    static bool isOK(HttpManagerResponse* response) { return resultOf(response) == "OK"; }
    // The reply's "data" member converted as a named item: a new dictionary {"data": value}
    // (empty when the reply has no "data" or no JSON). Autoreleased.
    static engine::Dictionary* namedData(HttpManagerResponse* response);
    // The dictionary under "data" of a namedData result, or null.
    static engine::Dictionary* dataDictionary(engine::Dictionary* named);
    // {"result": "ERROR", "reason", "code"} from the reply ("Internal server error." / "500"), or
    // {"reason": "Connection error", "code": "500"} without a response. Autoreleased.
    static engine::Dictionary* errorForm(HttpManagerResponse* response);

    // The reply's "code" as an integer, from a text or a number; -1 when absent.
    static int codeOf(HttpManagerResponse* response);

    // An engine text: the value's text (numbers as their text), def when absent or not a scalar.
    static engine::String* textOf(engine::Dictionary* d, const char* key, const char* def = "");
    static std::string stringOf(engine::Dictionary* d, const char* key, const char* def = "");
    static engine::String* text(const std::string& value) { return engine::String::create(value); }
    // Copies the object under key from one dictionary to another when it is there.
    static void copyKey(engine::Dictionary* from, engine::Dictionary* to, const char* key);
};
