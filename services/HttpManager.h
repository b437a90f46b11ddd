#pragma once
// The one client of the game server: keeps the session (login state, cookie, session key),
// seals each request into the server's envelope, posts it under a text tag, unseals the answer
// and delivers the answer record to the requester by a one-shot notification named after the
// tag. Main thread only.
//
// Beyond the wire protocol:
// - One login is on the wire at a time. Transfers that find no session wait for it and are all
//   replayed (or told of its failure) once it has finished; a direct login asked for meanwhile
//   runs after it, and the waiting transfers then follow the last login.
// - Requesters are retained while their request waits or is on the wire.
// - After destroyInstance() an instance still finishes what is on the wire (the HTTP client keeps
//   it alive) but starts no login: that could only break the next session's key.
// - The session key is 16 bytes from a cryptographic random source, as 32 lower-case hex digits.
// - A "base_url" from a login answer is followed once per instance, and only over https (or http
//   when the configured base is http).
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Object.h"
#include "engine/base/Selector.h"

namespace engine {
class HttpClient;
class HttpResponse;
}  // namespace engine

class HttpManagerRequest;
class HttpManagerResponse;

class HttpManager : public engine::Object {
public:
    static const char* const kLoginTag;    // "POST Login check"
    static const char* const kSendLogTag;  // "POST Send Log"

    static HttpManager* getInstance();
    static void destroyInstance();

    // Fills the buffer with cryptographically random bytes; false when it cannot. Tests may
    // install their own; null restores the default.
    typedef std::function<bool(unsigned char*, size_t)> RandomSource;
    static void setRandomSource(RandomSource source);

    virtual bool checkLogin(engine::Object* target, engine::SEL_CallFuncO callback);
    virtual bool checkLogin(engine::Object* target, engine::SEL_CallFuncO callback, const char* tag);
    virtual bool normalTransfer(engine::Object* target, engine::SEL_CallFuncO callback, const char* tag,
                                engine::Dictionary* params);
    virtual bool resourceTransfer(engine::Object* target, engine::SEL_CallFuncO callback, const char* tag,
                                  engine::Dictionary* params);
    virtual bool logTransfer(engine::Object* target, engine::SEL_CallFuncO callback, engine::Dictionary* params);
    virtual bool multipleTransfer(engine::Object* target, engine::SEL_CallFuncO callback, const char* tag,
                                  engine::Dictionary* params);
    // Seals params (adding "time" and, but for the login, "download_hash_list") into the body.
    virtual void makePostData(engine::Dictionary* params, std::string& body, std::string url);

    std::string makeURL(const char* path, std::string suffix);
    std::string makeServerURL(const char* path);
    // Completion of the logins the session starts for waiting transfers.
    void loginTransfer(engine::Object* answer);
    void sendHttpRequest(engine::Object* target, engine::SEL_CallFuncO callback, const char* tag,
                         engine::Dictionary* params, std::string url);
    // Autoreleased array of the package names of the last login answer, in its order, without
    // names holding "database" and, unless withTutorial, names holding "tuto".
    engine::Array* getDownloadResourceList(bool withTutorial);
    void setCookie(const char* line);
    void clearRetryCount() { m_reloginCount = 0; }
    const char* getUserAgent() const { return m_userAgent.c_str(); }

    void onHttpRequestCompleted(engine::HttpClient* client, engine::HttpResponse* response);

    // State, for the login driver and tests.
    const std::string& getBaseURL() const { return m_baseURL; }
    const std::string& getLastURL() const { return m_lastURL; }
    bool isLoggedIn() const { return m_loggedIn; }
    const std::string& getCookie() const { return m_cookie; }
    int getReloginCount() const { return m_reloginCount; }
    bool isLoginInFlight() const { return !m_loginTag.empty(); }
    bool isInFlight(const char* tag) const;
    HttpManagerRequest* getPendingRequest(const char* tag) const;

protected:
    HttpManager();
    ~HttpManager() override;

private:
    struct QueuedLogin {
        engine::Object* target;  // retained
        engine::SEL_CallFuncO callback;
        std::string tag;
    };

    bool transfer(engine::Object* target, engine::SEL_CallFuncO callback, const char* tag,
                  engine::Dictionary* params, const std::string& kind);
    bool isSessionLogin(engine::Object* target, engine::SEL_CallFuncO callback) const;
    void startLogin(engine::Object* target, engine::SEL_CallFuncO callback, const std::string& tag);
    // After a login has finished: the next queued login, else the waiting transfers.
    void afterLogin(int failureStatus);
    void processWaiting(int failureStatus);
    std::string urlForReplay(const std::string& tag, engine::Dictionary* params) const;
    std::string sessionKey() const;
    std::string newSessionKey();
    bool acceptBaseURL(const std::string& url) const;
    engine::SEL_CallFuncO failureOperation(HttpManagerResponse* answer) const;
    void deliver(HttpManagerResponse* answer, engine::SEL_CallFuncO operation);
    void deliverFailure(engine::Object* target, engine::SEL_CallFuncO callback, const std::string& tag, int status);

    std::string m_baseURL;
    std::string m_configuredBaseURL;
    std::string m_lastURL;
    bool m_loggedIn = false;
    std::string m_cookie;
    std::string m_userAgent;
    engine::Dictionary* m_packageHashes = nullptr;
    engine::Dictionary* m_pending;   // tag -> HttpManagerRequest
    engine::Dictionary* m_inFlight;  // tag -> HttpManagerResponse
    int m_reloginCount = 0;

    std::string m_loginTag;                // tag of the login on the wire, "" when none
    std::vector<std::string> m_waiting;    // tags of transfers waiting for a session
    std::vector<QueuedLogin> m_queuedLogins;
    bool m_baseURLSwitched = false;
    bool m_detached = false;
};

// Current Unix time in decimal seconds ("%ld"); buffer needs 24 bytes. Returns buffer.
char* GetUnixTime(char* buffer);
// key=value pairs joined by "&" in insertion order, values copied without escaping.
std::string& MakePostDataFromDictionary(engine::Dictionary* dictionary, std::string& out);
// RSA (PKCS #1 v1.5) encryption of text with the packaged public key. Returns the cipher length
// (-1 on an encryption error) with *out a zeroed heap block of key size + 1 bytes for the caller
// to free(); 0 with *out null when the key cannot be read.
int public_encrypt(const unsigned char* text, unsigned char** out);
// The request header line carrying the session cookie: "Cookie:" and the value of the first
// "Set-Cookie" header (name in any case) up to its first ";" or line end; empty when none.
std::string GetCookieFromResponseHeader(std::string& header);
