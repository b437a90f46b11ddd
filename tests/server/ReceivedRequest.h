#pragma once
// What the stand-in server saw of one request.
#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace standin {

struct ReceivedRequest {
    std::chrono::steady_clock::time_point at;  // when it arrived
    std::string path;
    // Header lines as they came on the wire, in order (name, value).
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;  // raw request body
    std::string p1;    // form values as sent (still URL-encoded)
    std::string p2;
    // The envelope opened: the unsealed time of p1 and the JSON of p2 (the login's decrypted).
    bool unsealed = false;
    std::string time;
    std::string json;
    std::vector<std::string> jsonKeys;  // top-level members of json, in order
    // The key the envelope was sealed with (for the login: the key that unsealed p1).
    std::string sealKey;
    std::string uuid;
    // The script entry that answered ("/session/login", "/log", or the request's func).
    std::string func;
    int answeredStatus = 0;

    // The value of the first header of that name (case-insensitive), or "".
    std::string header(const std::string& name) const;
    // Index of the first header of that name in the wire order, or -1.
    int headerIndex(const std::string& name) const;
};

}  // namespace standin
