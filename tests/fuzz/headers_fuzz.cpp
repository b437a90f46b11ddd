// Answer headers: the session cookie and the package transfer's Content-Range.
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "services/HttpHeaders.h"
#include "services/HttpManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string header(reinterpret_cast<const char*>(data), size);
    const std::string cookie = GetCookieFromResponseHeader(header);
    // The cookie goes into a request header line: it may never carry a line end.
    if (!cookie.empty() && (cookie.compare(0, 7, "Cookie:") != 0 || cookie.find_first_of("\r\n") != std::string::npos))
        std::abort();
    std::string value;
    if (HttpHeaders::valueOf(header, "content-range", value)) {
        for (long long total : {0LL, 1LL, 10LL, 1LL << 40}) {
            if (HttpHeaders::contentRangeIs(value, 0, total - 1, total) &&
                HttpHeaders::contentRangeIs(value, 1, total - 1, total))
                std::abort();  // one value cannot name two ranges
        }
    }
    HttpHeaders::contentRangeIs(header, 0, 9, 10);
    return 0;
}
