// The login, the request envelope and the session state, against the stand-in server.
#include <regex>
#include <set>

#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Director.h"
#include "engine/device/FileUtils.h"
#include "engine/device/HttpClient.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/String.h"
#include "engine/device/UserDefault.h"
#include "services/AppCacheData.h"
#include "services/AppConfig.h"
#include "services/CacheManager.h"
#include "services/HttpManager.h"
#include "services/HttpManagerRequest.h"
#include "services/SessionFixture.h"

using namespace sessiontest;
using standin::ScriptedAnswer;

namespace {
// Takes the session key out of a login's JSON by pattern, so it can be compared with storedKey().
// Gives an empty string when there is no "key" entry made of lowercase hex digits.
std::string loginKeyOf(const standin::ReceivedRequest& r) {
    std::smatch m;
    std::regex re("\"key\":\"([0-9a-f]*)\"");
    return std::regex_search(r.json, m, re) ? m[1].str() : "";
}
}  // namespace

TEST_F(SessionTest, LoginSendsTheKeysInOrderAndRotatesTheStoredKeyAtOnce) {
    HttpManager* session = HttpManager::getInstance();
    Requester* r = keep(Requester::create());

    EXPECT_TRUE(session->checkLogin(r, ANSWER_SEL(Requester)));
    // Read before anything is pumped, so this is the key that checkLogin() stored while sending,
    // not one that came with an answer.
    std::string firstKey = storedKey();
    EXPECT_TRUE(std::regex_match(firstKey, std::regex("[0-9a-f]{32}")));
    EXPECT_FALSE(session->isLoggedIn());
    // The last URL is set when the request goes out; no answer has been handled yet.
    EXPECT_EQ(m_server->baseUrl() + "/session/login", session->getLastURL());
    // An ASSERT, because the checks below index the deliveries and would read past the end if none
    // had come.
    ASSERT_TRUE(pumpUntil([r] { return r->deliveries.size() == 1; }));

    auto logins = requestsTo("/session/login");
    ASSERT_EQ(1u, logins.size());
    const auto& login = logins[0];
    EXPECT_TRUE(login.unsealed);
    // Both sides are vectors, so this checks the order of the JSON keys as well as their presence.
    EXPECT_EQ((std::vector<std::string>{"uuid", "type", "resolution", "version", "key", "time"}), login.jsonKeys);
    EXPECT_NE(std::string::npos, login.json.find("\"uuid\":\"" + AppConfig::instance().deviceUuid() + "\""));
    EXPECT_NE(std::string::npos, login.json.find("\"type\":\"Android\""));
    EXPECT_NE(std::string::npos, login.json.find("\"resolution\":\"HD\""));
    EXPECT_NE(std::string::npos, login.json.find("\"version\":\"" + AppConfig::instance().appVersion() + "\""));
    // No key stored yet: p1 is sealed with the protocol key; the payload carries the new key.
    EXPECT_EQ(AppConfig::instance().protocolKey(), login.sealKey);
    EXPECT_EQ(firstKey, loginKeyOf(login));

    // The answer was sealed with the new key and opened.
    EXPECT_EQ(200, r->deliveries.last().status);
    EXPECT_EQ("OK", r->deliveries.last().result);
    EXPECT_TRUE(session->isLoggedIn());
    EXPECT_TRUE(std::regex_match(session->getCookie(), std::regex("Cookie: sid=[0-9a-f]{32}")));

    // A second login seals p1 with the key stored before it, and rotates again.
    session->checkLogin(r, ANSWER_SEL(Requester));
    // Read before pumping again, for the same reason as the first key. Each login is sealed with
    // the key stored before it and carries its successor: here login 1 carries firstKey, and login
    // 2 is sealed with firstKey and carries secondKey.
    std::string secondKey = storedKey();
    EXPECT_NE(firstKey, secondKey);
    ASSERT_TRUE(pumpUntil([r] { return r->deliveries.size() == 2; }));
    logins = requestsTo("/session/login");
    ASSERT_EQ(2u, logins.size());
    EXPECT_EQ(firstKey, logins[1].sealKey);
    EXPECT_EQ(secondKey, loginKeyOf(logins[1]));
    EXPECT_EQ("OK", r->deliveries.last().result);
}

TEST_F(SessionTest, LowResolutionScreenLogsInAsSD) {
    // The frame size has to be set before the login, since the resolution travels in the login's
    // payload. Without this change the login test above sees "HD".
    engine::Director::getInstance()->setFrameSize(480, 800);
    login();
    auto logins = requestsTo("/session/login");
    ASSERT_EQ(1u, logins.size());
    EXPECT_NE(std::string::npos, logins[0].json.find("\"resolution\":\"SD\""));
}

TEST_F(SessionTest, SessionKeyComesFromTheRandomSource) {
    // A source fills n bytes and tells whether it succeeded. This one yields 0xA0, 0xA1 and so on;
    // the sixteen bytes a0 to af, written as two hex digits each, make the 32 characters expected
    // below.
    HttpManager::setRandomSource([](unsigned char* b, size_t n) {
        for (size_t i = 0; i < n; ++i) b[i] = static_cast<unsigned char>(0xA0 + i);
        return true;
    });
    login();
    EXPECT_EQ("a0a1a2a3a4a5a6a7a8a9aaabacadaeaf", storedKey());

    // Without random bytes the key in place is kept rather than a guessable one made.
    HttpManager::setRandomSource([](unsigned char*, size_t) { return false; });
    login();
    EXPECT_EQ("a0a1a2a3a4a5a6a7a8a9aaabacadaeaf", storedKey());
    // The source is set on the class, not on one session, so it has to be cleared here or later
    // tests would keep getting the failing one.
    HttpManager::setRandomSource(nullptr);
}

TEST_F(SessionTest, RequestEnvelopeHoldsCallerEntriesThenTimeThenHashList) {
    login();
    Requester* r = keep(Requester::create());
    // Kept beyond the transfer because the test looks into the dictionary again after pumping.
    engine::Dictionary* params = keep(request("user/get", {{"a", "1"}}));
    HttpManager::getInstance()->normalTransfer(r, ANSWER_SEL(Requester), "USER_1", params);
    ASSERT_TRUE(pumpUntil([r] { return r->deliveries.size() == 1; }));

    auto apps = requestsTo("/app");
    ASSERT_EQ(1u, apps.size());
    const auto& got = apps[0];
    ASSERT_TRUE(got.unsealed);
    // "func" and "params" come from the caller; the session appends the other two behind them, in
    // this order.
    EXPECT_EQ((std::vector<std::string>{"func", "params", "time", "download_hash_list"}), got.jsonKeys);
    EXPECT_NE(std::string::npos, got.json.find("\"params\":{\"a\":\"1\"}"));
    EXPECT_NE(std::string::npos, got.json.find("\"download_hash_list\":{}"));
    EXPECT_NE(std::string::npos, got.json.find("\"time\":\"" + got.time + "\""));
    // The caller's dictionary got the entries too.
    EXPECT_EQ(got.time, params->valueForKey("time")->str());
    // The envelope is sealed with the key that the last login stored, not with the protocol key.
    EXPECT_EQ(storedKey(), got.sealKey);

    // Body: exactly p1=...&p2=... with URL-encoded Base64 values.
    EXPECT_TRUE(std::regex_match(got.body, std::regex("p1=[A-Za-z0-9%]+&p2=[A-Za-z0-9%]+")));
    // p1 and p2 hold the values still in their encoded form, so joining them again has to give the
    // body byte for byte.
    EXPECT_EQ("p1=" + got.p1 + "&p2=" + got.p2, got.body);

    // Headers: the cookie line, then the user agent; no other header of the session's.
    int cookie = got.headerIndex("Cookie");
    int agent = got.headerIndex("User-Agent");
    ASSERT_GE(cookie, 0);
    ASSERT_GE(agent, 0);
    EXPECT_LT(cookie, agent);
    // The session stores the complete header line, name included, while the server's record holds
    // only the value; hence the prefix.
    EXPECT_EQ(HttpManager::getInstance()->getCookie(), "Cookie: " + got.header("Cookie"));
    EXPECT_EQ(AppConfig::instance().userAgent(), got.header("User-Agent"));
    EXPECT_EQ(std::string(AppConfig::instance().userAgent()), HttpManager::getInstance()->getUserAgent());
    // Host, Accept, Content-Length and Content-Type are let through as the transport's own
    // headers. A header newly added by the session fails here until it is listed.
    for (const auto& h : got.headers)
        EXPECT_TRUE(h.first == "Host" || h.first == "Accept" || h.first == "Cookie" || h.first == "User-Agent" ||
                    h.first == "Content-Length" || h.first == "Content-Type")
            << h.first;
}

TEST_F(SessionTest, HashListComesFromTheMirrorOrElseFromTheFile) {
    login();
    Requester* r = keep(Requester::create());

    // Mirror empty: the file is read and put back into the mirror.
    engine::Dictionary* file = engine::Dictionary::create();
    file->setObject(engine::String::create("h1"), "resources-a.zip");
    // The file must lie in the test's directory under exactly this name before the transfer,
    // because the list is read while the envelope is being built.
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeToFile(file, m_dir.path() + "voskdhd.dat"));
    HttpManager::getInstance()->normalTransfer(r, ANSWER_SEL(Requester), "T_1", request("a"));
    ASSERT_TRUE(pumpUntil([r] { return r->deliveries.size() == 1; }));
    EXPECT_NE(std::string::npos, requestsTo("/app").back().json.find("\"download_hash_list\":{\"resources-a.zip\":\"h1\"}"));
    // The mirror now holds what the file held, so it can serve the following requests.
    EXPECT_EQ((std::map<std::string, std::string>{{"resources-a.zip", "h1"}}), AppCacheData::GetInstance()->getDownloadHashs());

    // Mirror filled: it wins over the file.
    AppCacheData::GetInstance()->setDownloadHashs({{"resources-b.zip", "h2"}});
    HttpManager::getInstance()->normalTransfer(r, ANSWER_SEL(Requester), "T_1", request("a"));
    ASSERT_TRUE(pumpUntil([r] { return r->deliveries.size() == 2; }));
    EXPECT_NE(std::string::npos, requestsTo("/app").back().json.find("\"download_hash_list\":{\"resources-b.zip\":\"h2\"}"));
}

TEST_F(SessionTest, PathsOfTheTransferKinds) {
    login();
    Requester* r = keep(Requester::create());
    HttpManager* s = HttpManager::getInstance();
    // For this kind the path is built from the request's "func": "/app/multi/" followed by
    // "unit/sell". The log and resource kinds below use the fixed paths "/log" and "/app",
    // whatever their func is.
    s->multipleTransfer(r, ANSWER_SEL(Requester), "MULTI_unit_1", request("unit/sell"));
    // Takes no tag from the caller; its answer is delivered under "POST Send Log".
    s->logTransfer(r, ANSWER_SEL(Requester), request("log/put"));
    s->resourceTransfer(r, ANSWER_SEL(Requester), "POST Check Download Tag", request("download/check"));
    ASSERT_TRUE(pumpUntil([r] { return r->deliveries.size() == 3; }));

    auto multi = requestsTo("/app/multi/unit/sell");
    ASSERT_EQ(1u, multi.size());
    EXPECT_EQ("unit/sell", multi[0].func);
    auto logs = requestsTo("/log");
    ASSERT_EQ(1u, logs.size());
    EXPECT_TRUE(logs[0].unsealed);
    EXPECT_EQ(1u, requestsTo("/app").size());
    // The last URL follows the order of the calls, not of the answers, so it is that of
    // resourceTransfer().
    EXPECT_EQ(m_server->baseUrl() + "/app", s->getLastURL());
    // The three requests run side by side and may be answered in any order, so the tags are
    // compared as a set.
    std::set<std::string> tags;
    for (size_t i = 0; i < 3; ++i) tags.insert(r->deliveries[i].tag);
    EXPECT_EQ((std::set<std::string>{"MULTI_unit_1", "POST Send Log", "POST Check Download Tag"}), tags);
    // The parts are simply joined: the path brings its leading slash and the query its "?".
    EXPECT_EQ(m_server->baseUrl() + "/whatsnew/index?x=1", s->makeURL("/whatsnew/index", "?x=1"));
    EXPECT_EQ(m_server->baseUrl() + "/static/terms", s->makeURL("/static/terms", ""));
}

TEST_F(SessionTest, CookieOfTheAnswerIsSentWithTheNextRequest) {
    login();
    Requester* r = keep(Requester::create());
    ScriptedAnswer a = ScriptedAnswer::ok();
    // Has the shape of a real session cookie, so the session takes it over, with the attributes
    // after ";" dropped.
    a.setCookie = "sid=" + std::string(32, '0') + "; path=/; HttpOnly";  // unknown to the server
    m_server->script("first", a);
    HttpManager::getInstance()->normalTransfer(r, ANSWER_SEL(Requester), "T_1", request("first"));
    ASSERT_TRUE(pumpUntil([r] { return r->deliveries.size() == 1; }));
    EXPECT_EQ("Cookie: sid=" + std::string(32, '0'), HttpManager::getInstance()->getCookie());

    // Sent with the next request; the server answers 401, and a new login mends the session.
    HttpManager::getInstance()->normalTransfer(r, ANSWER_SEL(Requester), "T_2", request("second"));
    // The requester sees one delivery for T_2: the 401 is handled inside the session and only the
    // replay's answer is passed on.
    ASSERT_TRUE(pumpUntil([r] { return r->deliveries.size() == 2; }));
    auto apps = requestsTo("/app");
    // Three requests: "first", then "second" refused with 401, then "second" again after the new
    // login.
    ASSERT_EQ(3u, apps.size());
    EXPECT_EQ("sid=" + std::string(32, '0'), apps[1].header("Cookie"));
    EXPECT_EQ(401, apps[1].answeredStatus);
    EXPECT_EQ("OK", r->deliveries.last().result);
    // One login from the start of the test and one that the 401 set off.
    EXPECT_EQ(2u, requestsTo("/session/login").size());
    // The replay must carry the new cookie. Sending the envelope with the old one would only earn
    // another 401.
    EXPECT_EQ(HttpManager::getInstance()->getCookie(), "Cookie: " + apps[2].header("Cookie"));

    // An answer without any cookie empties the line: the next transfer logs in first.
    login();
    ScriptedAnswer none = ScriptedAnswer::ok();
    none.omitCookie = true;
    m_server->script("third", none);
    HttpManager::getInstance()->normalTransfer(r, ANSWER_SEL(Requester), "T_3", request("third"));
    ASSERT_TRUE(pumpUntil([r] { return r->deliveries.size() == 3; }));
    EXPECT_EQ("", HttpManager::getInstance()->getCookie());
    // Counted just before the transfer, so the check below does not depend on how many logins the
    // steps above needed.
    size_t loginsBefore = requestsTo("/session/login").size();
    HttpManager::getInstance()->normalTransfer(r, ANSWER_SEL(Requester), "T_4", request("fourth"));
    ASSERT_TRUE(pumpUntil([r] { return r->deliveries.size() == 4; }));
    EXPECT_EQ(loginsBefore + 1, requestsTo("/session/login").size());
    EXPECT_EQ("OK", r->deliveries.last().result);
}

TEST_F(SessionTest, TransfersWithoutSessionShareOneLoginAndAreAllReplayed) {
    Requester* a = keep(Requester::create());
    Requester* b = keep(Requester::create());
    HttpManager* s = HttpManager::getInstance();
    s->normalTransfer(a, ANSWER_SEL(Requester), "A_1", request("first"));
    // The first transfer finds no session and starts the login within the call, so the key has
    // already been replaced here.
    std::string keyAfterFirst = storedKey();
    s->normalTransfer(b, ANSWER_SEL(Requester), "B_1", request("second"));
    EXPECT_EQ(keyAfterFirst, storedKey());  // no second rotation
    EXPECT_TRUE(s->isLoginInFlight());
    ASSERT_TRUE(pumpUntil([&] { return a->deliveries.size() == 1 && b->deliveries.size() == 1; }));

    auto all = m_server->requests();
    // One login and the two transfers. Neither transfer was sent before the login had been
    // answered.
    ASSERT_EQ(3u, all.size());
    EXPECT_EQ("/session/login", all[0].path);
    EXPECT_EQ(keyAfterFirst, loginKeyOf(all[0]));
    // Both replays go out together after the login, so they may arrive in either order.
    std::set<std::string> replayed{all[1].func, all[2].func};
    EXPECT_EQ((std::set<std::string>{"first", "second"}), replayed);
    EXPECT_EQ("OK", a->deliveries.last().result);
    EXPECT_EQ("A_1", a->deliveries.last().tag);
    EXPECT_EQ("OK", b->deliveries.last().result);
    // Delivered requests are forgotten (and their requesters let go).
    EXPECT_EQ(nullptr, s->getPendingRequest("A_1"));
    EXPECT_EQ(nullptr, s->getPendingRequest("B_1"));
}

TEST_F(SessionTest, TransferUnderTheLoginTagAlwaysLogsInFirst) {
    login();
    Requester* r = keep(Requester::create());
    // The session is valid at this point, so it is the tag alone that forces the second login.
    HttpManager::getInstance()->normalTransfer(r, ANSWER_SEL(Requester), HttpManager::kLoginTag, request("user/get"));
    ASSERT_TRUE(pumpUntil([r] { return r->deliveries.size() == 1; }));
    auto all = m_server->requests();
    // The login from the start, the forced login, then the transfer itself.
    ASSERT_EQ(3u, all.size());
    EXPECT_EQ("/session/login", all[1].path);
    EXPECT_EQ("user/get", all[2].func);
    EXPECT_EQ("OK", r->deliveries.last().result);
    // The entry under the login tag must go too once it is delivered, just as with an ordinary
    // tag.
    EXPECT_EQ(nullptr, HttpManager::getInstance()->getPendingRequest(HttpManager::kLoginTag));
}

TEST_F(SessionTest, FailedLoginReachesEveryWaitingRequester) {
    // Two kinds of receiver wait on the same login: a controller is told of the failure through
    // its error handler, a plain requester through the callback it passed.
    RecordingController* c = keep(RecordingController::create());
    Requester* r = keep(Requester::create());
    HttpManager* s = HttpManager::getInstance();

    // Arrived but refused: status 0, as for a login that gave no session.
    m_server->script("/session/login", ScriptedAnswer::error("109999", "no"));
    s->normalTransfer(c, ANSWER_SEL(RecordingController), "C_1", request("a"));
    s->normalTransfer(r, ANSWER_SEL(Requester), "R_1", request("b"));
    ASSERT_TRUE(pumpUntil([&] { return c->deliveries.size() == 1 && r->deliveries.size() == 1; }));
    EXPECT_EQ("onControllerError", c->deliveries.last().via);
    EXPECT_EQ("C_1", c->deliveries.last().tag);
    EXPECT_EQ(0, c->deliveries.last().status);
    // With no answer of its own to show, the waiting request gets a status but no JSON.
    EXPECT_FALSE(c->deliveries.last().hasJson);
    EXPECT_EQ("callback", r->deliveries.last().via);
    EXPECT_EQ(0, r->deliveries.last().status);

    // Not arrived: the login's own status reaches the requester.
    m_server->script("/session/login", ScriptedAnswer::http(503));
    // The same tag is used again, which works because the first failure removed the entry.
    s->normalTransfer(c, ANSWER_SEL(RecordingController), "C_1", request("a"));
    ASSERT_TRUE(pumpUntil([&] { return c->deliveries.size() == 2; }));
    EXPECT_EQ(503, c->deliveries.last().status);
    EXPECT_EQ(nullptr, s->getPendingRequest("C_1"));
    // Gives a late second delivery time to show up, so that the counts below prove each failed
    // request was reported once.
    settle();
    EXPECT_EQ(2u, c->deliveries.size());
    EXPECT_EQ(1u, r->deliveries.size());
    // The requests that waited on a failed login were never sent.
    EXPECT_EQ(0u, requestsTo("/app").size());
}

TEST_F(SessionTest, DirectLoginAskedDuringALoginRunsAfterIt) {
    Requester* t = keep(Requester::create());
    Requester* d = keep(Requester::create());
    HttpManager* s = HttpManager::getInstance();
    s->normalTransfer(t, ANSWER_SEL(Requester), "T_1", request("a"));
    // Taken before the direct login is asked for, to show that asking does not rotate the key
    // while the other login runs. Its answer is sealed with this key and could no longer be opened
    // if the key changed now.
    std::string first = storedKey();
    s->checkLogin(d, ANSWER_SEL(Requester));
    EXPECT_EQ(first, storedKey());  // not yet
    ASSERT_TRUE(pumpUntil([&] { return t->deliveries.size() == 1 && d->deliveries.size() == 1; }));
    EXPECT_EQ("OK", d->deliveries.last().result);
    // A direct login's answer is delivered under this tag, since checkLogin() takes none from the
    // caller.
    EXPECT_EQ("POST Login check", d->deliveries.last().tag);
    EXPECT_EQ("OK", t->deliveries.last().result);

    // Two logins one after the other, then the waiting transfer under the last key.
    auto all = m_server->requests();
    ASSERT_EQ(3u, all.size());
    EXPECT_EQ("/session/login", all[0].path);
    EXPECT_EQ("/session/login", all[1].path);
    // The second login is sealed with the key the first one brought in, so they cannot overlap.
    EXPECT_EQ(first, all[1].sealKey);
    EXPECT_EQ("/app", all[2].path);
    // The waiting transfer goes out after both logins. Sealed after the first only, it would carry
    // a key that the second had already replaced.
    EXPECT_EQ(storedKey(), all[2].sealKey);
}

TEST_F(SessionTest, LoginAnswerHashListDrivesTheDownloadList) {
    m_server->script("/session/login", ScriptedAnswer::raw(
        "{\"result\":\"OK\",\"user_id\":\"1\",\"hash\":{\"resources-b.zip\":\"1\",\"database-master.zip\":\"2\","
        "\"resources-tuto.zip\":\"3\",\"resources-a.zip\":\"4\"}}"));
    HttpManager* s = HttpManager::getInstance();
    // Before any login there is an empty array, not null.
    EXPECT_EQ(0u, s->getDownloadResourceList(true)->count());
    login();

    // Turns the array into plain strings for comparison. The static_cast is unchecked and relies
    // on the list holding String objects only.
    auto names = [](engine::Array* a) {
        std::vector<std::string> out;
        for (engine::Object* o : *a) out.push_back(static_cast<engine::String*>(o)->str());
        return out;
    };
    // Of the four files in the answer, database-master.zip is left out of both lists and
    // resources-tuto.zip appears only when true is passed. The rest keep the answer's order, b
    // before a, with no sorting.
    EXPECT_EQ((std::vector<std::string>{"resources-b.zip", "resources-a.zip"}), names(s->getDownloadResourceList(false)));
    EXPECT_EQ((std::vector<std::string>{"resources-b.zip", "resources-tuto.zip", "resources-a.zip"}),
              names(s->getDownloadResourceList(true)));

    // The next login's list replaces it; an answer without "hash" keeps it.
    m_server->script("/session/login", ScriptedAnswer::raw("{\"result\":\"OK\",\"hash\":{\"resources-z.zip\":\"9\"}}"));
    login();
    EXPECT_EQ((std::vector<std::string>{"resources-z.zip"}), names(s->getDownloadResourceList(true)));
    login();
    // This login's answer has no "hash", so the list from the login before stays in use.
    EXPECT_EQ((std::vector<std::string>{"resources-z.zip"}), names(s->getDownloadResourceList(true)));
}

TEST_F(SessionTest, LoginAnswerUrlsAndTheBaseUrlSwitch) {
    HttpManager* s = HttpManager::getInstance();
    // Same base: no new login; the resource addresses reach the package cache.
    m_server->script("/session/login", ScriptedAnswer::raw(
        "{\"result\":\"OK\",\"url\":{\"base_url\":\"" + m_server->baseUrl() +
        "\",\"resource_url\":\"http://127.0.0.1:1/res/\",\"backup_url\":\"\"}}"));
    login();
    // The answer named the address already in use, so the login was not repeated.
    EXPECT_EQ(1u, requestsTo("/session/login").size());
    EXPECT_EQ("http://127.0.0.1:1/res/", CacheManager::getInstance()->getResourceBase());
    EXPECT_EQ("", CacheManager::getInstance()->getBackupBase());

    // Another base: one more login there, and only its answer is delivered.
    standin::StandinServer other(AppConfig::instance().protocolKey());
    ASSERT_TRUE(other.start());
    // This answer points back to the first server, which would send the session round in circles
    // if every base_url were followed.
    other.script("/session/login", ScriptedAnswer::raw(
        "{\"result\":\"OK\",\"user_id\":\"2\",\"url\":{\"base_url\":\"" + m_server->baseUrl() + "\"}}"));
    m_server->script("/session/login", ScriptedAnswer::raw(
        "{\"result\":\"OK\",\"user_id\":\"1\",\"url\":{\"base_url\":\"" + other.baseUrl() + "\"}}"));
    Requester* r = keep(Requester::create());
    // The first server answers as user 1 and names the other server; the session logs in there and
    // gets user 2. The requester must see the second answer only.
    s->checkLogin(r, ANSWER_SEL(Requester));
    ASSERT_TRUE(pumpUntil([r] { return r->deliveries.size() == 1; }));
    // Leaves time for a wrongly delivered first answer, or for another login in the chain, before
    // counting.
    settle();
    ASSERT_EQ(1u, r->deliveries.size());
    ASSERT_NE(nullptr, r->deliveries.last().dictionary);
    EXPECT_EQ("2", r->deliveries.last().dictionary->valueForKey("user_id")->str());
    // The address named by the second answer was not taken over either; the session stays where it
    // last logged in.
    EXPECT_EQ(other.baseUrl(), s->getBaseURL());
    // One from login() and one from checkLogin(); the chain did not come back here.
    EXPECT_EQ(2u, requestsTo("/session/login").size());
    // The second answer pointed back: once per chain, so no loop.
    EXPECT_EQ(1u, other.requestCount());
    EXPECT_TRUE(s->isLoggedIn());

    // Requests now go to the new server.
    s->normalTransfer(r, ANSWER_SEL(Requester), "T_1", request("x"));
    ASSERT_TRUE(pumpUntil([r] { return r->deliveries.size() == 2; }));
    // The login made there and this request.
    EXPECT_EQ(2u, other.requestCount());
}

TEST_F(SessionTest, BaseUrlOfAnotherSchemeIsIgnored) {
    HttpManager* s = HttpManager::getInstance();
    m_server->script("/session/login", ScriptedAnswer::raw(
        "{\"result\":\"OK\",\"url\":{\"base_url\":\"ftp://127.0.0.1:2\",\"resource_url\":\"http://127.0.0.1:3/r/\"}}"));
    login();
    // Only the unusable address is dropped. The resource address in the same answer is still taken
    // over, as checked below.
    EXPECT_EQ(m_server->baseUrl(), s->getBaseURL());
    EXPECT_EQ(1u, requestsTo("/session/login").size());
    EXPECT_EQ("http://127.0.0.1:3/r/", CacheManager::getInstance()->getResourceBase());
}

// The shared client dropped with a login and a request waiting on it (as a test's reset does): the
// session dropped after it keeps nothing alive, neither itself nor the requester it was to answer.
TEST_F(SessionTest, ASessionDroppedAfterItsClientLetsGoOfWhatWaitedForAnAnswer) {
    Requester* r = keep(Requester::create());
    // Drained before the count is read. A release still pending in the pool would otherwise fall
    // between the two readings and could hide a reference that was never given back.
    engine::AutoreleasePool::current()->drain();
    const unsigned before = r->retainCount();
    HttpManager* session = HttpManager::getInstance();
    // There is no session yet, so this starts a login and parks the request, which holds a
    // reference to the requester until it is answered.
    ASSERT_TRUE(session->normalTransfer(r, ANSWER_SEL(Requester), "WAIT_1", request("f")));
    ASSERT_TRUE(session->isLoginInFlight());
    EXPECT_GT(r->retainCount(), before);

    // The order matters: with the client gone first, no answer can come any more, so the session
    // has to let go of its waiting entries by itself.
    engine::HttpClient::destroyInstance();
    HttpManager::destroyInstance();
    // Runs the releases that were left to the pool, so the count below is final.
    engine::AutoreleasePool::current()->drain();
    EXPECT_EQ(before, r->retainCount());
    EXPECT_EQ(0u, r->deliveries.size());
}
