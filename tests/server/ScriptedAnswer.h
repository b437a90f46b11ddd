#pragma once
// One answer the stand-in server gives to a request, as a test scripts it.
#include <string>

namespace standin {

struct ScriptedAnswer {
    // How the sealed blocks are filled up to 16 bytes.
    enum class Fill { Zero, Pkcs7 };
    // Ways to spoil an answer that arrives with status 200.
    enum class Malform {
        None,
        EmptyBody,       // no bytes at all
        NotJson,         // the outer text is not JSON
        NotBase64,       // p1 and p2 hold no Base64 text
        WrongKey,        // sealed with a key the client does not hold
        SealedNotJson,   // the unsealed body is not JSON
        Truncated,       // the outer JSON text cut in half (with a matching length)
        TruncatedSeal,   // p2 cut to a length that is no whole number of blocks
        DropConnection,  // half the announced body is sent, then the connection is closed
    };

    int status = 200;
    // The unsealed answer body (JSON text, sent as written so member order is the test's).
    std::string body = "{\"result\":\"OK\",\"data\":{}}";
    Fill fill = Fill::Zero;
    Malform malform = Malform::None;
    // Raw value of the Set-Cookie header; empty means the session's own cookie.
    std::string setCookie;
    bool omitCookie = false;

    static ScriptedAnswer ok(const std::string& dataJson = "{}") {
        ScriptedAnswer a;
        a.body = "{\"result\":\"OK\",\"data\":" + dataJson + "}";
        return a;
    }
    static ScriptedAnswer error(const std::string& code, const std::string& reason) {
        ScriptedAnswer a;
        a.body = "{\"result\":\"ERROR\",\"code\":\"" + code + "\",\"reason\":\"" + reason + "\"}";
        return a;
    }
    static ScriptedAnswer raw(const std::string& bodyJson) {
        ScriptedAnswer a;
        a.body = bodyJson;
        return a;
    }
    static ScriptedAnswer http(int status) {
        ScriptedAnswer a;
        a.status = status;
        return a;
    }
    static ScriptedAnswer malformed(Malform m) {
        ScriptedAnswer a;
        a.malform = m;
        return a;
    }
    ScriptedAnswer& withFill(Fill f) {
        fill = f;
        return *this;
    }
};

}  // namespace standin
