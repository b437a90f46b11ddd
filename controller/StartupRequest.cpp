/*
 * Stateless helpers around a start-up request: make() builds the dictionary to send, result()
 * shapes the answer for a listener, and kindOf() reads the kind from the end of the answer's tag.
 */
#include "controller/StartupRequest.h"

#include <cstdlib>
#include <cstring>

#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "services/HttpManagerResponse.h"

engine::Dictionary* StartupRequest::make(const char* func, bool skip, engine::Dictionary* params) {
    engine::Dictionary* request = engine::Dictionary::create();
    request->setObject(engine::String::create(func), "func");
    if (skip) {
        if (!params) params = engine::Dictionary::create();
        // A dictionary given by the caller is changed in place, so the flag stays in it after the
        // call.
        params->setObject(engine::String::create("1"), "dl_check_skip");
    }
    if (params) request->setObject(params, "params");
    return request;
}

engine::Dictionary* StartupRequest::result(engine::Object* answer, const char* dataType, const std::string& tag) {
    auto* record = dynamic_cast<HttpManagerResponse*>(answer);
    engine::Dictionary* body = record ? record->getDictionary() : nullptr;
    engine::Object* data = body ? body->objectForKey("data") : nullptr;
    engine::Dictionary* result = engine::Dictionary::create();
    // An answer without data gives an empty dictionary; the "OK" below is fixed, not read from the
    // answer.
    result->setObject(data ? data : engine::Dictionary::create(), "data");
    result->setObject(engine::String::create(dataType), "data-type");
    result->setObject(engine::String::create("OK"), "result");
    result->setObject(engine::String::create(tag), "tag");
    return result;
}

int StartupRequest::kindOf(engine::Object* answer) {
    auto* record = dynamic_cast<HttpManagerResponse*>(answer);
    const char* tag = record ? record->getTag() : nullptr;
    // The last underscore counts: "ShopComplete_2" gives 2, but "ShopComplete_1_7" gives 7. A tag
    // without one, or with nothing behind it, gives -1.
    const char* mark = tag ? std::strrchr(tag, '_') : nullptr;
    if (!mark || !mark[1]) return -1;
    return std::atoi(mark + 1);
}
