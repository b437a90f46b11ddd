#pragma once
// One HTTP request for HttpClient: what to send and whom to tell. Main thread only.
#include <string>
#include <vector>

#include "engine/base/Object.h"

namespace engine {

class HttpClient;
class HttpResponse;

typedef void (Object::*SEL_HttpResponse)(HttpClient*, HttpResponse*);

class HttpRequest : public Object {
public:
    // A request left at kHttpUnknown is not sent: it completes with code -1.
    enum Type { kHttpGet, kHttpPost, kHttpPut, kHttpDelete, kHttpUnknown };

    HttpRequest() = default;
    ~HttpRequest() override;
    static HttpRequest* create();

    void setRequestType(Type type) { m_type = type; }
    Type getRequestType() const { return m_type; }

    void setUrl(const char* url) { m_url = url ? url : ""; }
    const char* getUrl() const { return m_url.c_str(); }

    // Body bytes, copied (zero bytes included).
    void setRequestData(const char* data, size_t length);
    const char* getRequestData() const { return m_data.data(); }
    size_t getRequestDataSize() const { return m_data.size(); }

    void setTag(const char* tag) { m_tag = tag ? tag : ""; }
    const char* getTag() const { return m_tag.c_str(); }

    // Whole header lines ("Name: value"), sent in this order.
    void setHeaders(const std::vector<std::string>& headers) { m_headers = headers; }
    const std::vector<std::string>& getHeaders() const { return m_headers; }

    // The target is retained until the request dies or the callback is replaced, so it outlives
    // the transfer.
    void setResponseCallback(Object* target, SEL_HttpResponse selector);
    Object* getTarget() const { return m_target; }
    SEL_HttpResponse getSelector() const { return m_selector; }

private:
    Type m_type = kHttpUnknown;
    std::string m_url;
    std::vector<char> m_data;
    std::string m_tag;
    std::vector<std::string> m_headers;
    Object* m_target = nullptr;
    SEL_HttpResponse m_selector = nullptr;
};

}  // namespace engine

#define httpresponse_selector(_SELECTOR) static_cast<engine::SEL_HttpResponse>(&_SELECTOR)
