/*
 * Keeps its request alive with one retain, paired with the release in the destructor.
 */
#include "engine/HttpResponse.h"

#include "engine/HttpRequest.h"

namespace engine {

HttpResponse::HttpResponse(HttpRequest* request) : m_request(request) {
    if (m_request) m_request->retain();
}

HttpResponse::~HttpResponse() { safeRelease(m_request); }

}  // namespace engine
