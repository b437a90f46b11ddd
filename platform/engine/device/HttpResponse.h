#pragma once
// The outcome of one HttpRequest, handed to its callback on the main thread.
#include <string>
#include <vector>

#include "engine/base/Object.h"

namespace engine {

class HttpRequest;

class HttpResponse : public Object {
public:
    // Retains the request.
    explicit HttpResponse(HttpRequest* request);
    ~HttpResponse() override;

    HttpRequest* getHttpRequest() const { return m_request; }

    // True only when an answer arrived with status 200.
    bool isSucceed() const { return m_succeed; }
    // The HTTP status, or -1 when no HTTP answer arrived (refused, timed out, cut off).
    int getResponseCode() const { return m_responseCode; }
    // The body as received (kept for error statuses too).
    std::vector<char>* getResponseData() { return &m_data; }
    // The header bytes as received, status line included.
    std::vector<char>* getResponseHeader() { return &m_header; }
    // The transport's error text; empty when the transfer itself worked.
    const char* getErrorBuffer() const { return m_error.c_str(); }

    void setSucceed(bool succeed) { m_succeed = succeed; }
    void setResponseCode(int code) { m_responseCode = code; }
    void setResponseData(std::vector<char> data) { m_data = std::move(data); }
    void setResponseHeader(std::vector<char> header) { m_header = std::move(header); }
    void setErrorBuffer(const std::string& error) { m_error = error; }

private:
    HttpRequest* m_request;
    bool m_succeed = false;
    int m_responseCode = -1;
    std::vector<char> m_data;
    std::vector<char> m_header;
    std::string m_error;
};

}  // namespace engine
