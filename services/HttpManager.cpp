/*
 * Posts sealed, tagged requests to the server and brings the answers back to the objects that
 * asked. transfer keeps a request in m_pending and posts it at once or, without a session, has it
 * wait for a login and replays it afterwards; m_inFlight holds one record per tag on the wire.
 * onHttpRequestCompleted opens an answer, updates the cookie, base URL and package hashes, and
 * then either delivers it or sends the tag through another login. Logins go out one at a time
 * under m_loginTag: transfers wait in m_waiting, callers' own logins in m_queuedLogins.
 */
#include "services/HttpManager.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/rsa.h>
#include <strings.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "UI/NetworkLayer.h"
#include "app/NativeCodeLauncher.h"
#include "engine/base/Clock.h"
#include "engine/scene/Director.h"
#include "engine/device/FileUtils.h"
#include "engine/device/HttpClient.h"
#include "engine/device/HttpRequest.h"
#include "engine/device/HttpResponse.h"
#include "engine/device/JsonReader.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/String.h"
#include "engine/device/UserDefault.h"
#include "services/AppCacheData.h"
#include "services/AppConfig.h"
#include "services/CacheFile.h"
#include "services/CacheManager.h"
#include "services/ControllerBase.h"
#include "services/HttpManagerRequest.h"
#include "services/HttpManagerResponse.h"
#include "services/JsonBridge.h"
#include "services/JsonWriter.h"
#include "services/N_QZ.h"
#include "services/StringUtil.h"

const char* const HttpManager::kLoginTag = "POST Login check";
const char* const HttpManager::kSendLogTag = "POST Send Log";

namespace {

HttpManager* s_instance = nullptr;

// The logins the session starts for waiting transfers run under their own tag, so that their
// answer never collides with a transfer's.
const char* const kSessionLoginTag = "POST Session login";
const char* const kLoginPath = "/session/login";
const char* const kPrivateKey = "PrivateKey";

bool defaultRandom(unsigned char* buffer, size_t length) {
    // RAND_bytes reports success with 1 alone; with another result newSessionKey keeps the current
    // key.
    return RAND_bytes(buffer, static_cast<int>(length)) == 1;
}

HttpManager::RandomSource& randomSource() {
    // A function-local static is built on first use, so it does not depend on the order in which
    // other files initialise their statics.
    static HttpManager::RandomSource source = defaultRandom;
    return source;
}

std::string md5Hex(const std::string& text) {
    std::string out;
    N_QZ::md5(out, text);
    return out;
}

std::string textOf(engine::Dictionary* dict, const char* key) {
    if (!dict) return "";
    auto* s = dynamic_cast<engine::String*>(dict->objectForKey(key));
    return s ? s->str() : "";
}

// Text without "://" has an empty scheme, which acceptBaseURL refuses. Lowering the letters makes
// "HTTPS" and "https" equal there.
std::string schemeOf(const std::string& url) {
    size_t p = url.find("://");
    if (p == std::string::npos) return "";
    std::string scheme = url.substr(0, p);
    for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return scheme;
}

// Every answer's JSON is read from an object; anything else counts as no answer.
std::string memberText(engine::JsonNode* node, const char* name) {
    if (!node || node->kind() != engine::JsonNode::kObject) return "";
    return node->memberString(name, "");
}

// A member of another kind comes back as null, so a "url" that is not an object is treated as if
// the answer had none.
engine::JsonNode* objectMember(engine::JsonNode* node, const char* name) {
    if (!node || node->kind() != engine::JsonNode::kObject) return nullptr;
    engine::JsonNode* m = node->member(name);
    return m && m->kind() == engine::JsonNode::kObject ? m : nullptr;
}

}  // namespace

// ---- life cycle --------------------------------------------------------------------------------

HttpManager* HttpManager::getInstance() {
    if (!s_instance) s_instance = new HttpManager();
    return s_instance;
}

void HttpManager::destroyInstance() {
    if (!s_instance) return;
    HttpManager* old = s_instance;
    // The pointer is cleared first, so code that asks for the manager during the clean-up gets a
    // new one and not the object being dropped. The old one can live on while others hold
    // references to it; m_detached then keeps it from starting logins and from switching its base
    // URL.
    s_instance = nullptr;
    old->m_detached = true;
    if (!engine::HttpClient::hasInstance()) {
        // With the shared client gone nothing on the wire can answer any more; the records waiting for
        // those answers (a login's among them holds the manager itself) go with it, or they would keep
        // the manager and every screen they name alive for ever.
        old->m_inFlight->removeAllObjects();
        old->m_pending->removeAllObjects();
        for (QueuedLogin& q : old->m_queuedLogins) q.target->release();
        old->m_queuedLogins.clear();
    }
    old->release();
}

void HttpManager::setRandomSource(RandomSource source) {
    // An empty source puts the default back, so newSessionKey can call the stored one without
    // testing it.
    randomSource() = source ? source : RandomSource(defaultRandom);
}

// m_configuredBaseURL keeps the starting address after m_baseURL has been switched, because
// acceptBaseURL compares against it. It is copied from m_baseURL, which therefore has to be
// declared before it: members are initialised in the order of their declaration. The manager owns
// one reference to each dictionary and gives it back in the destructor.
HttpManager::HttpManager()
    : m_baseURL(AppConfig::instance().serverBaseUrl()),
      m_configuredBaseURL(m_baseURL),
      m_userAgent(NativeCodeLauncher::getUserAgent()),
      m_pending(new engine::Dictionary()),
      m_inFlight(new engine::Dictionary()) {}

HttpManager::~HttpManager() {
    engine::safeRelease(m_packageHashes);
    engine::safeRelease(m_pending);
    engine::safeRelease(m_inFlight);
    for (QueuedLogin& q : m_queuedLogins) q.target->release();
}

// ---- URLs and small accessors ------------------------------------------------------------------

std::string HttpManager::makeURL(const char* path, std::string suffix) {
    m_lastURL = m_baseURL + (path ? path : "");
    if (!suffix.empty()) m_lastURL += suffix;
    return m_lastURL;
}

std::string HttpManager::makeServerURL(const char* path) {
    m_lastURL = m_baseURL + (path ? path : "");
    return m_lastURL;
}

void HttpManager::setCookie(const char* line) { m_cookie = line ? line : ""; }

bool HttpManager::isInFlight(const char* tag) const { return tag && m_inFlight->hasKey(tag); }

HttpManagerRequest* HttpManager::getPendingRequest(const char* tag) const {
    return tag ? dynamic_cast<HttpManagerRequest*>(m_pending->objectForKey(tag)) : nullptr;
}

// Both filters match anywhere in the name: "tutorial_01" is left out unless withTutorial is set,
// and a name containing "database" is left out in either case. The list is empty until an answer
// has brought package hashes.
engine::Array* HttpManager::getDownloadResourceList(bool withTutorial) {
    engine::Array* list = engine::Array::create();
    if (!m_packageHashes) return list;
    for (const auto& entry : *m_packageHashes) {
        const std::string& name = entry.first;
        if (name.find("database") != std::string::npos) continue;
        if (!withTutorial && name.find("tuto") != std::string::npos) continue;
        list->addObject(engine::String::create(name));
    }
    return list;
}

// Until a login has stored a key, the configured protocol key is used. The setting is read on each
// call, so a key written by startLogin holds at once for the next request and for the answer still
// to come.
std::string HttpManager::sessionKey() const {
    std::string key = engine::UserDefault::getInstance()->getStringForKey(kPrivateKey, "");
    return key.empty() ? AppConfig::instance().protocolKey() : key;
}

std::string HttpManager::newSessionKey() {
    unsigned char bytes[16];
    if (!randomSource()(bytes, sizeof(bytes))) {
        // Never fall back to a guessable key: keep the one in place.
        engine::log("HttpManager: no random bytes for a new session key; keeping the current one");
        return sessionKey();
    }
    static const char* digits = "0123456789abcdef";
    std::string hex;
    // The high half of each byte comes first, so 0xA7 gives "a7" and the 16 bytes make 32 digits.
    for (unsigned char b : bytes) {
        hex += digits[b >> 4];
        hex += digits[b & 15];
    }
    return hex;
}

// The server can move the client once; after that each further address is refused, so two servers
// cannot send it back and forth. An https address is accepted, an http one only when the
// configured address is http as well, so an https setup is not moved to plain http.
bool HttpManager::acceptBaseURL(const std::string& url) const {
    if (m_baseURLSwitched) return false;
    std::string scheme = schemeOf(url);
    if (scheme == "https") return true;
    return scheme == "http" && schemeOf(m_configuredBaseURL) == "http";
}

// ---- transfers ---------------------------------------------------------------------------------

bool HttpManager::isSessionLogin(engine::Object* target, engine::SEL_CallFuncO callback) const {
    // The pair of target and callback is the only mark of a session login. A login that passed the
    // same pair for another purpose would have its tag treated as a waiting transfer by
    // checkLogin.
    return target == this && callback == static_cast<engine::SEL_CallFuncO>(&HttpManager::loginTransfer);
}

bool HttpManager::normalTransfer(engine::Object* target, engine::SEL_CallFuncO callback, const char* tag,
                                 engine::Dictionary* params) {
    return transfer(target, callback, tag, params, "app");
}

bool HttpManager::resourceTransfer(engine::Object* target, engine::SEL_CallFuncO callback, const char* tag,
                                   engine::Dictionary* params) {
    return transfer(target, callback, tag, params, "resource");
}

bool HttpManager::logTransfer(engine::Object* target, engine::SEL_CallFuncO callback, engine::Dictionary* params) {
    return transfer(target, callback, kSendLogTag, params, "log");
}

bool HttpManager::multipleTransfer(engine::Object* target, engine::SEL_CallFuncO callback, const char* tag,
                                   engine::Dictionary* params) {
    return transfer(target, callback, tag, params, "multi");
}

bool HttpManager::transfer(engine::Object* target, engine::SEL_CallFuncO callback, const char* tagText,
                           engine::Dictionary* params, const std::string& kind) {
    std::string tag = tagText ? tagText : "";
    // The request is stored before the session is looked at, because processWaiting finds it by
    // its tag when the login is done. The method returns true on each path, so a failure reaches
    // the requester through its callback and not through this result.
    m_pending->setObject(HttpManagerRequest::create(target, callback, params), tag);

    // The log transfer alone does not test for the login tag.
    bool needsLogin = (kind != "log" && tag == kLoginTag) || !m_loggedIn || m_cookie.empty();
    if (needsLogin) {
        checkLogin(this, static_cast<engine::SEL_CallFuncO>(&HttpManager::loginTransfer), tag.c_str());
        return true;
    }

    std::string url;
    if (kind == "resource") url = makeServerURL("/app");
    else if (kind == "log") url = m_baseURL + "/log";
    else if (kind == "multi") url = m_baseURL + "/app/multi/" + textOf(params, "func");
    else url = m_baseURL + "/app";
    sendHttpRequest(target, callback, tag.c_str(), params, url);
    return true;
}

// The kind of a transfer is not stored, so the address is worked out again from the tag. A tag
// given to multipleTransfer has to contain "MULTI_", or its replay goes to "/app". m_baseURL is
// read at replay time, so after a move the replay goes to the new server.
std::string HttpManager::urlForReplay(const std::string& tag, engine::Dictionary* params) const {
    if (tag == kSendLogTag) return m_baseURL + "/log";
    if (tag.find("MULTI_") != std::string::npos) return m_baseURL + "/app/multi/" + textOf(params, "func");
    return m_baseURL + "/app";
}

// ---- logins ------------------------------------------------------------------------------------

bool HttpManager::checkLogin(engine::Object* target, engine::SEL_CallFuncO callback) {
    return checkLogin(target, callback, kLoginTag);
}

bool HttpManager::checkLogin(engine::Object* target, engine::SEL_CallFuncO callback, const char* tagText) {
    std::string tag = tagText ? tagText : "";
    if (isSessionLogin(target, callback)) {
        // A transfer needs a session: it waits for the login on the wire, or for a new one.
        bool known = false;
        // Each tag waits once: transfers "a", "b" and "a" made before the login is answered leave
        // a and b in m_waiting and start one login. The tag is added before startLogin, because a
        // detached manager fails the waiting transfers right inside that call.
        for (const std::string& t : m_waiting) known = known || t == tag;
        if (!known) m_waiting.push_back(tag);
        if (m_loginTag.empty()) startLogin(this, callback, kSessionLoginTag);
        return true;
    }
    // Each login replaces the stored key, so with two on the wire the answer to the first could no
    // longer be opened. The queue holds a bare pointer, hence the retain; afterLogin,
    // destroyInstance or the destructor gives it back.
    if (!m_loginTag.empty()) {
        if (target) target->retain();
        m_queuedLogins.push_back(QueuedLogin{target, callback, tag});
        return true;
    }
    startLogin(target, callback, tag);
    return true;
}

void HttpManager::startLogin(engine::Object* target, engine::SEL_CallFuncO callback, const std::string& tag) {
    if (m_detached) {
        // A dropped session must not rotate the key under the next one.
        if (isSessionLogin(target, callback)) processWaiting(-1);
        else deliverFailure(target, callback, tag, -1);
        return;
    }
    if (m_inFlight->hasKey(tag)) return;  // the tag is on the wire: the login is dropped

    // From here to the answer there is no session: transfers made meanwhile are sent to wait, and
    // the login goes out without the old cookie.
    m_loggedIn = false;
    m_cookie.clear();

    std::string key = newSessionKey();
    engine::Dictionary* login = engine::Dictionary::create();
    login->setObject(engine::String::create(NativeCodeLauncher::getUUID()), "uuid");
    login->setObject(engine::String::create("Android"), "type");
    bool hd = engine::Director::getInstance()->getFrameSize().width > 480;
    login->setObject(engine::String::create(hd ? "HD" : "SD"), "resolution");
    login->setObject(engine::String::create(NativeCodeLauncher::getVersion()), "version");
    login->setObject(engine::String::create(key), "key");

    // onHttpRequestCompleted recognises a login's answer by this tag, and checkLogin takes a
    // non-empty one as a login under way, so it is set before the request is sent.
    m_loginTag = tag;
    // Sealed with the key still stored; the new key holds from here on, for the answer too.
    sendHttpRequest(target, callback, tag.c_str(), login, makeURL(kLoginPath, ""));
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    settings->setStringForKey(kPrivateKey, key);
    settings->flush();
}

// Good and failed session logins both end here, since failureOperation falls back to the login's
// own callback for this target. Whether there is a session is then read from m_loggedIn and the
// cookie, not from the status.
void HttpManager::loginTransfer(engine::Object* answer) {
    auto* record = dynamic_cast<HttpManagerResponse*>(answer);
    int status = record ? record->getStatus() : 0;
    // An answer that arrived but gave no session reports status 0; one that did not arrive
    // passes its own status on (-1, 503, ...), so the requester sees why.
    afterLogin(status == 200 ? 0 : status);
}

void HttpManager::afterLogin(int failureStatus) {
    if (!m_loginTag.empty()) return;  // a new login already went out; the waiting follow it
    // Callers' logins go first: each brings a new key and cookie, which would replace the session
    // the waiting transfers were about to use. The entry is taken out of the queue before
    // startLogin, and its target is released only after startLogin has used it.
    if (!m_queuedLogins.empty()) {
        QueuedLogin next = m_queuedLogins.front();
        m_queuedLogins.erase(m_queuedLogins.begin());
        startLogin(next.target, next.callback, next.tag);
        next.target->release();
        return;
    }
    processWaiting(failureStatus);
}

void HttpManager::processWaiting(int failureStatus) {
    std::vector<std::string> tags;
    // The list is swapped out before the loop, so a tag that a requester adds from its error
    // handler lands in the emptied m_waiting and does not disturb the loop.
    tags.swap(m_waiting);
    bool session = m_loggedIn && !m_cookie.empty();
    for (const std::string& tag : tags) {
        HttpManagerRequest* request = getPendingRequest(tag.c_str());
        // A tag whose request is no longer in m_pending has nothing to replay.
        if (!request) continue;
        if (session) {
            sendHttpRequest(request->getObject(), request->getCallFunc0(), tag.c_str(), request->getParams(),
                            urlForReplay(tag, request->getParams()));
        } else {
            // The entry goes before the delivery, so a requester that starts the same transfer
            // again from its handler does not lose the new entry. The extra reference keeps the
            // old request alive until the call is over.
            request->retain();
            m_pending->removeObjectForKey(tag);
            deliverFailure(request->getObject(), request->getCallFunc0(), tag, failureStatus);
            request->release();
        }
    }
}

// ---- posting -----------------------------------------------------------------------------------

void HttpManager::sendHttpRequest(engine::Object* target, engine::SEL_CallFuncO callback, const char* tagText,
                                  engine::Dictionary* params, std::string url) {
    std::string tag = tagText ? tagText : "";
    if (m_inFlight->hasKey(tag)) return;  // one request per tag on the wire

    std::string body;
    makePostData(params, body, url);
    // The record has to exist before the answer arrives, because onHttpRequestCompleted ignores a
    // tag that is not in m_inFlight.
    m_inFlight->setObject(HttpManagerResponse::create(tag, target, callback), tag);

    std::vector<std::string> headers;
    if (!m_cookie.empty()) headers.push_back(m_cookie);
    headers.push_back("User-Agent: " + m_userAgent);

    auto* request = new engine::HttpRequest();
    request->setUrl(url.c_str());
    request->setRequestType(engine::HttpRequest::kHttpPost);
    request->setHeaders(headers);
    request->setResponseCallback(this, httpresponse_selector(HttpManager::onHttpRequestCompleted));
    request->setTag(tag.c_str());
    request->setRequestData(body.data(), body.size());
    engine::HttpClient::getInstance()->send(request);
    request->release();
}

// The body has the form "p1=...&p2=...". p1 is the time, sealed with the session key; p2 is the
// JSON of params, sealed with key, time and UUID together, so p1 has to be opened before p2. A
// login's p2 is encrypted with the public key instead. params itself is changed: "time" and,
// except for a login, "download_hash_list" are set in it, and a replay overwrites both. Without
// params the body stays empty.
void HttpManager::makePostData(engine::Dictionary* params, std::string& body, std::string url) {
    body.clear();
    if (!params) return;
    char timeText[24];
    std::string t = GetUnixTime(timeText);
    std::string key = sessionKey();

    std::string p1;
    N_QZ::encParam(p1, t, key);
    params->setObject(engine::String::create(t), "time");

    // A login is recognised by its URL alone, so startLogin has to build its address from the same
    // base and path.
    bool login = url == m_baseURL + kLoginPath;
    if (!login) {
        AppCacheData* cache = AppCacheData::GetInstance();
        std::map<std::string, std::string> hashes = cache->getDownloadHashs();
        // The file is read only while the cache has no hashes, and its content then goes into the
        // cache for later requests. If the file gives none either, it is read again the next time.
        if (!hashes.empty()) {
            params->setObject(StringUtil::convMtoD(hashes), "download_hash_list");
        } else {
            engine::Dictionary* fromFile = _load_ccdictionary_new("voskdhd.dat");
            params->setObject(fromFile, "download_hash_list");
            cache->setDownloadHashs(StringUtil::convDtoM(fromFile));
            fromFile->release();
        }
    }

    std::string json;
    outputObject(json, params, "");

    std::string p2;
    if (!login) {
        N_QZ::encParam(p2, json, key + t + NativeCodeLauncher::getUUID());
    } else {
        unsigned char* cipher = nullptr;
        // public_encrypt allocates the buffer and this method frees it, also after a failure,
        // since free accepts null. With a length below 1 the body stays empty, but sendHttpRequest
        // still posts the request.
        int length = public_encrypt(reinterpret_cast<const unsigned char*>(json.c_str()), &cipher);
        if (length >= 1) N_QZ::base64EncParam(p2, std::string(reinterpret_cast<char*>(cipher), length));
        free(cipher);
        if (length < 1) {
            engine::log("HttpManager: the login payload could not be encrypted; sending no data");
            return;
        }
    }

    engine::Dictionary* form = engine::Dictionary::create();
    form->setObject(engine::String::create(p1), "p1");
    form->setObject(engine::String::create(p2), "p2");
    MakePostDataFromDictionary(form, body);
}

// ---- answers -----------------------------------------------------------------------------------

engine::SEL_CallFuncO HttpManager::failureOperation(HttpManagerResponse* answer) const {
    engine::Object* target = answer->getObject();
    if (dynamic_cast<N_UI::NetworkLayer*>(target))
        return static_cast<engine::SEL_CallFuncO>(&N_UI::NetworkLayer::onNetworkLayerError);
    if (dynamic_cast<ControllerBase*>(target))
        return static_cast<engine::SEL_CallFuncO>(&ControllerBase::receiveControllerError);
    return answer->getCallFunc0();
}

void HttpManager::deliver(HttpManagerResponse* answer, engine::SEL_CallFuncO operation) {
    engine::Object* target = answer->getObject();
    if (!target || !operation) return;
    std::string tag = answer->getTag();
    engine::NotificationCenter* centre = engine::NotificationCenter::getInstance();
    if (centre->hasObserver(target, tag)) {
        // Already observing this name (a delivery nested in its own): the centre would ignore a
        // second registration, so call the operation itself.
        (target->*operation)(answer);
        return;
    }
    // The target is registered for this one post and removed after it, so the registration does
    // not outlive the answer.
    centre->addObserver(target, operation, tag, answer);
    centre->postNotification(tag, answer);
    centre->removeObserver(target, tag);
}

void HttpManager::deliverFailure(engine::Object* target, engine::SEL_CallFuncO callback, const std::string& tag,
                                 int status) {
    // This answer is made up for a request that got none from the wire. It carries the tag and a
    // status but no JSON is set, so an error handler has to cope without it.
    HttpManagerResponse* answer = HttpManagerResponse::create(tag, target, callback);
    answer->retain();
    answer->setStatus(status);
    deliver(answer, failureOperation(answer));
    answer->release();
}

// An answer ends in one of two ways. With deliverIt true it goes to the requester and the request
// is forgotten; with false the request stays in m_pending and the tag goes through a login first,
// after a 401 or a move to another server. The in-flight record is removed before either, because
// startLogin and sendHttpRequest drop a tag that is still recorded.
void HttpManager::onHttpRequestCompleted(engine::HttpClient* /*client*/, engine::HttpResponse* response) {
    if (!response || !response->getHttpRequest()) return;
    std::string tag = response->getHttpRequest()->getTag();
    auto* answer = dynamic_cast<HttpManagerResponse*>(m_inFlight->objectForKey(tag));
    if (!answer) return;

    retain();  // a requester may drop the session from inside its delivery
    answer->retain();
    m_inFlight->removeObjectForKey(tag);
    bool wasLogin = tag == m_loginTag;
    if (wasLogin) m_loginTag.clear();
    bool sessionLogin = wasLogin && isSessionLogin(answer->getObject(), answer->getCallFunc0());
    int code = response->getResponseCode();

    // The request this answer belongs to, so that it can be forgotten once delivered (unless the
    // requester made a new one under the tag meanwhile).
    HttpManagerRequest* answered = getPendingRequest(tag.c_str());
    // Holding a reference keeps the address from being reused, so the pointer comparison after the
    // delivery reliably tells this request from a new one under the same tag.
    if (answered) answered->retain();

    engine::SEL_CallFuncO operation = nullptr;
    bool deliverIt = true;

    if (!response->isSucceed()) {
        // A 401 within a session sends the tag to wait for a new login and a replay. This happens
        // for three such answers; the fourth is delivered as a failure, which ends a loop of login
        // and refusal.
        if (m_loggedIn && code == 401 && !m_detached) {
            ++m_reloginCount;
            if (m_reloginCount <= 3) {
                checkLogin(this, static_cast<engine::SEL_CallFuncO>(&HttpManager::loginTransfer), tag.c_str());
                deliverIt = false;
            }
        }
        if (deliverIt) {
            m_pending->removeObjectForKey(tag);
            operation = failureOperation(answer);
            answer->setStatus(code);
        }
    } else {
        std::vector<char>* data = response->getResponseData();
        std::string text = data && !data->empty() ? std::string(data->data(), data->size()) : std::string();
        engine::JsonNode* outer = engine::JsonReader::parse(text);
        std::string p1 = memberText(outer, "p1");
        std::string p2 = memberText(outer, "p2");
        if (outer) engine::JsonReader::dispose(outer);

        // For a login's answer this is already the new key. p1 gives the time text, which is part
        // of the key for p2, so the two decParam calls cannot change places. Text that does not
        // parse to an object leaves result empty and takes the failure path.
        std::string key = sessionKey();
        std::vector<char>* header = response->getResponseHeader();
        std::string headerText = header && !header->empty() ? std::string(header->data(), header->size()) : "";
        // Each successful answer replaces the cookie. Without a Set-Cookie line it becomes empty,
        // and the next transfer logs in first.
        m_cookie = GetCookieFromResponseHeader(headerText);

        std::string t, plain;
        N_QZ::decParam(t, p1, key);
        N_QZ::decParam(plain, p2, md5Hex(key + t + NativeCodeLauncher::getUUID()));
        engine::JsonNode* node = engine::JsonReader::parse(plain);
        std::string result = memberText(node, "result");
        answer->setStatus(code);

        if (result == "OK") {
            m_loggedIn = true;
            operation = answer->getCallFunc0();
            if (engine::JsonNode* url = objectMember(node, "url")) {
                std::string base = url->memberString("base_url", "");
                if (!base.empty() && base != m_baseURL && acceptBaseURL(base) && !m_detached) {
                    // The session belongs to the server being left, so the answer is not
                    // delivered: a login is sent again, and another request waits for a new login
                    // and is replayed. node is disposed of here because no answer will carry it,
                    // and it is set to null so that the code below does not touch it.
                    m_baseURL = base;
                    m_baseURLSwitched = true;
                    engine::JsonReader::dispose(node);
                    node = nullptr;
                    deliverIt = false;
                    // The same login again, now against the new server.
                    if (wasLogin)
                        startLogin(answer->getObject(), answer->getCallFunc0(), tag);
                    else
                        checkLogin(this, static_cast<engine::SEL_CallFuncO>(&HttpManager::loginTransfer),
                                   tag.c_str());
                } else {
                    if (!base.empty() && base != m_baseURL)
                        engine::log("HttpManager: ignoring a base_url change from the server");
                    CacheManager::getInstance()->setResourceURL(url->memberString("resource_url", ""),
                                                                url->memberString("backup_url", ""));
                }
            }
            if (deliverIt && node && node->kind() == engine::JsonNode::kObject) {
                if (engine::JsonNode* hash = node->member("hash")) {
                    // The converted member comes wrapped in a dictionary under its own name, hence
                    // the second lookup. If either is not a dictionary, the previous package
                    // hashes stay in place.
                    auto* wrapped = dynamic_cast<engine::Dictionary*>(JsonBridge::JSONObjectWithJson(hash));
                    auto* hashes = wrapped ? dynamic_cast<engine::Dictionary*>(wrapped->objectForKey("hash")) : nullptr;
                    if (hashes) engine::assignRetained(m_packageHashes, hashes);
                }
            }
        } else {
            // The status set above is kept, so an error handler can see 200 here: the status alone
            // does not mean success.
            operation = failureOperation(answer);
        }
        if (deliverIt) {
            // From here on the answer carries node, null when nothing was parsed, and this method
            // no longer disposes of it.
            answer->setJson(node);
            answer->setJsonRoot(node);
        }
    }

    if (deliverIt) {
        deliver(answer, operation);
        if (tag == kLoginTag) m_pending->removeObjectForKey(tag);
        // Delivered: the request is no longer needed for a replay.
        if (answered && getPendingRequest(tag.c_str()) == answered) m_pending->removeObjectForKey(tag);
        // A caller's login has to start the next queued login or the waiting transfers from here.
        // A session login has already done so in loginTransfer, so it is left out to keep
        // afterLogin to one call per login.
        if (wasLogin && !sessionLogin) afterLogin(answer->getStatus() == 200 ? 0 : answer->getStatus());
    }
    if (answered) answered->release();
    answer->release();
    release();
}

// ---- free functions ----------------------------------------------------------------------------

char* GetUnixTime(char* buffer) {
    // The size is fixed here, so the caller's buffer needs at least 24 bytes. The longest 64-bit
    // value takes 20 characters and the final zero.
    std::snprintf(buffer, 24, "%ld", static_cast<long>(engine::Clock::now()));
    return buffer;
}

std::string& MakePostDataFromDictionary(engine::Dictionary* dictionary, std::string& out) {
    out.clear();
    if (!dictionary) return out;
    bool first = true;
    // Names and values are copied as they are, without percent-encoding. A value that is not a
    // String leaves just "name=".
    for (const auto& entry : *dictionary) {
        if (!first) out += '&';
        first = false;
        out += entry.first;
        out += '=';
        if (auto* s = dynamic_cast<engine::String*>(entry.second)) out += s->str();
    }
    return out;
}

// Returns the number of bytes in *out, 0 when the key cannot be loaded, or -1 when the encryption
// fails. The caller frees *out, which is null with 0 but may be set with -1. text has to end in a
// zero byte, as its length is taken with strlen.
int public_encrypt(const unsigned char* text, unsigned char** out) {
    *out = nullptr;
    engine::FileUtils* files = engine::FileUtils::getInstance();
    std::vector<unsigned char> sealed;
    if (!files->getFileData(files->fullPathForFilename("vosk_public"), sealed)) return 0;

    std::string pem;
    N_QZ::decParam(pem, std::string(sealed.begin(), sealed.end()), md5Hex(AppConfig::instance().protocolKey()));
    // The BIO reads straight from pem and makes no copy, so pem has to stay unchanged until
    // BIO_free.
    BIO* bio = BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()));
    if (!bio) return 0;
    EVP_PKEY* key = PEM_read_bio_PUBKEY(bio, nullptr, nullptr, nullptr);
    if (!key) {
        BIO_free(bio);
        return 0;
    }

    size_t size = static_cast<size_t>(EVP_PKEY_get_size(key));
    *out = static_cast<unsigned char*>(calloc(size + 1, 1));
    int result = -1;
    EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new(key, nullptr);
    // length goes in as the room in the buffer and comes back as the number of bytes written.
    size_t length = size;
    // This padding takes at least 11 bytes, so a 2048-bit key with its 256 bytes encrypts up to
    // 245 bytes of text; longer text gives -1.
    if (*out && ctx && EVP_PKEY_encrypt_init(ctx) == 1 && EVP_PKEY_CTX_set_rsa_padding(ctx, RSA_PKCS1_PADDING) == 1 &&
        EVP_PKEY_encrypt(ctx, *out, &length, text, std::strlen(reinterpret_cast<const char*>(text))) == 1)
        result = static_cast<int>(length);
    EVP_PKEY_CTX_free(ctx);
    EVP_PKEY_free(key);
    BIO_free(bio);
    return result;
}

std::string GetCookieFromResponseHeader(std::string& header) {
    // Header names are case-insensitive: the first line named "Set-Cookie" in any case.
    static const char kName[] = "set-cookie:";
    const size_t nameLength = sizeof(kName) - 1;
    for (size_t line = 0; line < header.size();) {
        size_t lineEnd = header.find_first_of("\r\n", line);
        if (lineEnd == std::string::npos) lineEnd = header.size();
        if (lineEnd - line >= nameLength && strncasecmp(header.c_str() + line, kName, nameLength) == 0) {
            // "Set-Cookie: sid=1; Path=/" gives "Cookie: sid=1", a complete header line that
            // sendHttpRequest adds unchanged. The attributes after the first ";" are dropped, and
            // so are further Set-Cookie lines.
            const size_t value = line + nameLength;
            // A missing ";" must not let the rest of the header into the request line.
            const size_t end = std::min(header.find(';', value), lineEnd);
            return "Cookie:" + header.substr(value, end - value);
        }
        // With "\r\n" the next round starts on the "\n", finds an empty line there and moves on.
        line = lineEnd + 1;
    }
    return "";
}
