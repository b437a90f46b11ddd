/*
 * Manages what a request owns: a copy of the body bytes and a counted reference to its callback
 * target.
 */
#include "engine/device/HttpRequest.h"

namespace engine {

HttpRequest::~HttpRequest() { safeRelease(m_target); }

HttpRequest* HttpRequest::create() {
    auto* r = new HttpRequest();
    r->autorelease();
    return r;
}

void HttpRequest::setRequestData(const char* data, size_t length) {
    if (data && length > 0) {
        m_data.assign(data, data + length);
    } else {
        m_data.clear();
    }
}

// Passing null for both drops the target's reference early, as cancelling does.
void HttpRequest::setResponseCallback(Object* target, SEL_HttpResponse selector) {
    assignRetained(m_target, target);
    m_selector = selector;
}

}  // namespace engine
