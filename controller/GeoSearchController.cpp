#include "controller/GeoSearchController.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "services/HttpManager.h"
#include "services/HttpManagerResponse.h"

namespace {

const char* notificationName(int kind) {
    return kind == GeoSearchController::kNearby ? "GeoSearchNearByNotification" : "GeoSearchEntryNotification";
}

engine::String* textOf(engine::Dictionary* d, const char* key) {
    auto* s = d ? dynamic_cast<engine::String*>(d->objectForKey(key)) : nullptr;
    return engine::String::create(s ? s->str() : std::string());
}

}  // namespace

GeoSearchController* GeoSearchController::create() {
    auto* c = new GeoSearchController();
    c->autorelease();
    return c;
}

bool GeoSearchController::entry(engine::Object* target, engine::SEL_CallFuncO operation, engine::Dictionary* params) {
    engine::Dictionary* values = engine::Dictionary::create();
    values->setObject(textOf(params, "longitude"), "longitude");
    values->setObject(textOf(params, "latitude"), "latitude");
    return send(target, operation, kEntry, values);
}

bool GeoSearchController::nearby(engine::Object* target, engine::SEL_CallFuncO operation) {
    return send(target, operation, kNearby, nullptr);
}

bool GeoSearchController::send(engine::Object* target, engine::SEL_CallFuncO operation, Kind kind,
                               engine::Dictionary* params) {
    engine::Dictionary* request = engine::Dictionary::create();
    request->setObject(engine::String::create(kind == kEntry ? "shaking/entry" : "shaking/nearby"), "func");
    if (params) request->setObject(params, "params");
    const std::string tag = std::string(kTagPrefix) + "_" + std::to_string(kind);
    setRequest(target, operation, kind, notificationName(kind), callfuncO_selector(GeoSearchController::onCompleted),
               tag, request);
    return HttpManager::getInstance()->normalTransfer(this, m_completion, m_tag.c_str(), m_request);
}

void GeoSearchController::onCompleted(engine::Object* answer) {
    auto* record = dynamic_cast<HttpManagerResponse*>(answer);
    releaseRequest();
    const char* tag = record ? record->getTag() : "";
    const size_t prefix = std::strlen(kTagPrefix) + 1;
    const int kind = std::strlen(tag) > prefix ? std::atoi(tag + prefix) : -1;
    engine::Dictionary* body = record ? record->getDictionary() : nullptr;
    engine::Object* data = body ? body->objectForKey("data") : nullptr;

    engine::Dictionary* result = engine::Dictionary::create();
    if (kind == kNearby) {
        result->setObject(engine::String::create("geosearch-nearby"), "request");
        result->setObject(engine::String::create("array"), "data-type");
        result->setObject(dynamic_cast<engine::Array*>(data) ? data : engine::Array::create(), "data");
        postNotification(notificationName(kind), result);
        // The next request of any controller logs in again first.
        HttpManager::getInstance()->setCookie("");
        return;
    }
    if (kind == kEntry) {
        result->setObject(engine::String::create("geosearch-entry"), "request");
        result->setObject(engine::String::create("dictionary"), "data-type");
        result->setObject(dynamic_cast<engine::Dictionary*>(data) ? data : engine::Dictionary::create(), "data");
        postNotification(notificationName(kind), result);
        return;
    }
    result->setObject(engine::String::create("unknown"), "request");
    result->setObject(engine::String::create("ERROR"), "result");
    postNotification(m_notificationName.c_str(), result);
}
