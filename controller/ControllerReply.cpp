/*
 * Reads server replies for controllers without making them check each level for null. A missing
 * response, missing JSON or value of an unexpected type turns into a default, so the helpers can
 * be chained: namedData feeds dictionaryData-style lookups through dataDictionary, and its result
 * feeds stringOf, textOf or copyKey.
 */
#include "controller/ControllerReply.h"

#include <cstdlib>
#include <cstring>

#include "engine/base/Value.h"
#include "engine/device/JsonReader.h"
#include "model/RowValue.h"
#include "services/HttpManagerResponse.h"
#include "services/JsonBridge.h"

int ControllerReply::kindFromTag(const char* tag, size_t prefixLength) {
    // A tag that is exactly the prefix also gives -1. With a prefix length of 4, "abc_3" gives 3;
    // text that is not a number after the prefix gives 0, as atoi does.
    if (!tag || std::strlen(tag) <= prefixLength) return -1;
    return std::atoi(tag + prefixLength);
}

std::string ControllerReply::resultOf(HttpManagerResponse* response) {
    engine::JsonNode* json = response ? response->getJson() : nullptr;
    return json ? json->memberString("result", "ERROR") : "ERROR";
}

engine::Dictionary* ControllerReply::namedData(HttpManagerResponse* response) {
    engine::JsonNode* json = response ? response->getJson() : nullptr;
    engine::JsonNode* data = json ? json->member("data") : nullptr;
    auto* named = data ? dynamic_cast<engine::Dictionary*>(JsonBridge::dictionaryWithJson(data)) : nullptr;
    // Never hands back null for missing data, so callers can look up or add keys at once.
    return named ? named : engine::Dictionary::create();
}

engine::Dictionary* ControllerReply::dataDictionary(engine::Dictionary* named) {
    return named ? dynamic_cast<engine::Dictionary*>(named->objectForKey("data")) : nullptr;
}

engine::Dictionary* ControllerReply::errorForm(HttpManagerResponse* response) {
    engine::Dictionary* error = engine::Dictionary::create();
    error->setObject(text("ERROR"), "result");
    engine::JsonNode* json = response ? response->getJson() : nullptr;
    // No response at all is reported as a connection error; a response whose JSON is missing falls
    // through to the server error texts below.
    if (!response) {
        error->setObject(text("Connection error"), "reason");
        error->setObject(text("500"), "code");
        return error;
    }
    error->setObject(text(json ? json->memberString("reason", "Internal server error.") : "Internal server error."),
                     "reason");
    error->setObject(text(json ? json->memberString("code", "500") : "500"), "code");
    return error;
}

engine::String* ControllerReply::textOf(engine::Dictionary* d, const char* key, const char* def) {
    return text(stringOf(d, key, def));
}

std::string ControllerReply::stringOf(engine::Dictionary* d, const char* key, const char* def) {
    engine::Object* value = d ? d->objectForKey(key) : nullptr;
    if (!value) return def;
    // Arrays, dictionaries and other objects yield def rather than some text form. def must not be
    // null, since it is turned into a std::string.
    bool scalar = dynamic_cast<engine::String*>(value) || dynamic_cast<engine::Integer*>(value) ||
                  dynamic_cast<engine::Double*>(value) || dynamic_cast<engine::Float*>(value) ||
                  dynamic_cast<engine::Bool*>(value);
    return scalar ? RowValue::textOf(value) : std::string(def);
}

void ControllerReply::copyKey(engine::Dictionary* from, engine::Dictionary* to, const char* key) {
    engine::Object* value = from ? from->objectForKey(key) : nullptr;
    // The object found under key is handed on itself, not duplicated here; a null dictionary on
    // either side makes this a no-op.
    if (value && to) to->setObject(value, key);
}

int ControllerReply::codeOf(HttpManagerResponse* response) {
    engine::JsonNode* json = response ? response->getJson() : nullptr;
    engine::JsonNode* code = json ? json->member("code") : nullptr;
    if (!code) return -1;
    // The text "130103" and the number 130103 give the same code. Text without leading digits
    // gives 0, not -1; a fractional number is cut towards zero.
    if (code->kind() == engine::JsonNode::kString) return std::atoi(code->text().c_str());
    if (code->kind() == engine::JsonNode::kNumber) return static_cast<int>(code->numberValue());
    return -1;
}
