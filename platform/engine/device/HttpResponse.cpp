/*
 * Keeps the originating request alive for as long as its response exists.
 */
#include "engine/device/HttpResponse.h"

#include "engine/device/HttpRequest.h"

namespace engine {

HttpResponse::HttpResponse(HttpRequest* request) : m_request(request) {
    if (m_request) m_request->retain();
}

HttpResponse::~HttpResponse() { safeRelease(m_request); }

}  // namespace engine
