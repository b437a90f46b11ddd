// Answers: unsealing, one-shot delivery to the three kinds of requester, re-login after 401,
// malformed answers and the session's life cycle.
#include <thread>

#include "engine/base/AutoreleasePool.h"
#include "engine/device/HttpClient.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/String.h"
#include "engine/base/Value.h"
#include "services/AppConfig.h"
#include "services/HttpManager.h"
#include "services/HttpManagerRequest.h"
#include "services/SessionFixture.h"

using namespace sessiontest;
using standin::ScriptedAnswer;
using Fill = standin::ScriptedAnswer::Fill;
using Malform = standin::ScriptedAnswer::Malform;

TEST_F(SessionTest, AnswersUnsealWithZeroAndPkcs7Fill) {
    // Bodies whose length is and is not a whole number of blocks, under both fills.
    const std::string exact = "{\"result\":\"OK\",\"data\":{\"v\":\"12345678901234567\"}}";  // 48 bytes
    // The two asserts guard the test data. 48 bytes leave zero fill nothing to add, while PKCS #7
    // adds a whole block of 16; the other body has 38 bytes and needs 10 under either.
    ASSERT_EQ(0u, exact.size() % 16);
    const std::string odd = "{\"result\":\"OK\",\"data\":{\"v\":\"x\",\"n\":7}}";
    ASSERT_NE(0u, odd.size() % 16);
    // The login answer itself under PKCS #7.
    m_server->script("/session/login", ScriptedAnswer::raw("{\"result\":\"OK\",\"user_id\":\"5\"}").withFill(Fill::Pkcs7));
    login();

    Requester* r = keep(Requester::create());
    int n = 0;
    for (Fill fill : {Fill::Zero, Fill::Pkcs7}) {
        for (const std::string& body : {exact, odd}) {
            SCOPED_TRACE(body + (fill == Fill::Zero ? " zero" : " pkcs7"));
            m_server->script("f", ScriptedAnswer::raw(body).withFill(fill));
            HttpManager::getInstance()->normalTransfer(r, ANSWER_SEL(Requester), "T_1", request("f"));
            // One requester collects the answers of all four rounds, so each round waits for one
            // more than before. The tag T_1 can be used again because the delivery before has
            // freed it.
            ASSERT_TRUE(pumpUntil([&] { return r->deliveries.size() == static_cast<size_t>(n + 1); }));
            ++n;
            const Delivery& d = r->deliveries.last();
            EXPECT_EQ("callback", d.via);
            EXPECT_EQ(200, d.status);
            ASSERT_NE(nullptr, d.dictionary);
            EXPECT_EQ("OK", d.result);
            auto* data = dynamic_cast<engine::Dictionary*>(d.dictionary->objectForKey("data"));
            // The cast gives null for a null pointer as well as for a value of another type, so
            // this covers both before data is used.
            ASSERT_NE(nullptr, data);
            EXPECT_EQ(body == exact ? "12345678901234567" : "x", data->valueForKey("v")->str());
        }
    }
}

TEST_F(SessionTest, DeliveryIsOneShotByTag) {
    login();
    Requester* r = keep(Requester::create());
    HttpManager::getInstance()->normalTransfer(r, ANSWER_SEL(Requester), "ONE_1", request("f"));
    ASSERT_TRUE(pumpUntil([r] { return r->deliveries.size() == 1; }));
    EXPECT_EQ("ONE_1", r->deliveries.last().tag);
    // After its answer the requester no longer observes its tag, so the post below finds nobody to
    // call.
    EXPECT_FALSE(engine::NotificationCenter::getInstance()->hasObserver(r, "ONE_1"));
    // Someone else posting the tag later reaches nobody.
    engine::NotificationCenter::getInstance()->postNotification("ONE_1", engine::String::create("x"));
    // pumpUntil stopped at the first delivery and could not notice a second, so the count is read
    // again after settle.
    settle();
    EXPECT_EQ(1u, r->deliveries.size());
}

TEST_F(SessionTest, FailuresReachEachKindOfRequesterThroughItsOwnOperation) {
    login();
    RecordingLayer* layer = keep(RecordingLayer::create());
    RecordingController* controller = keep(RecordingController::create());
    Requester* plain = keep(Requester::create());
    HttpManager* s = HttpManager::getInstance();

    // A result other than OK, with its JSON.
    m_server->setStandingAnswer("bad", ScriptedAnswer::error("100007", "none"));
    // Loading is started first so that the getLoading check below shows the failure ended it. One
    // standing answer serves all three requests, whereas an answer given to script() is used up by
    // one.
    layer->startLoadingAnime(false);
    s->normalTransfer(layer, ANSWER_SEL(RecordingLayer), "L_1", request("bad"));
    s->normalTransfer(controller, ANSWER_SEL(RecordingController), "C_1", request("bad"));
    s->normalTransfer(plain, ANSWER_SEL(Requester), "P_1", request("bad"));
    ASSERT_TRUE(pumpUntil([&] {
        return layer->deliveries.size() == 1 && controller->deliveries.size() == 1 && plain->deliveries.size() == 1;
    }));
    EXPECT_EQ("onNetworkLayerError", layer->deliveries.last().via);
    EXPECT_FALSE(layer->getLoading());
    // The layer holds the tag, target and callback of the failed call, which is what a repeat
    // needs besides the request itself.
    EXPECT_EQ("L_1", layer->getErrorTag());
    EXPECT_EQ(layer, layer->getErrorTarget());
    EXPECT_EQ(ANSWER_SEL(RecordingLayer), layer->getErrorCallback());
    EXPECT_EQ("onControllerError", controller->deliveries.last().via);
    EXPECT_EQ("callback", plain->deliveries.last().via);
    for (const Delivery* d : {&layer->deliveries.last(), &controller->deliveries.last(), &plain->deliveries.last()}) {
        // The status is 200 because the failure lies in the result field and not in HTTP. The JSON
        // is handed on even so, and the requester can read the code from it.
        EXPECT_EQ(200, d->status);
        ASSERT_NE(nullptr, d->dictionary);
        EXPECT_EQ("ERROR", d->result);
        EXPECT_EQ("100007", d->dictionary->valueForKey("code")->str());
    }
    // A success still goes to the callback of every kind.
    s->normalTransfer(controller, ANSWER_SEL(RecordingController), "C_1", request("good"));
    // The first delivery stays in the list, so the success is the second. It takes the callback
    // although the same controller got its failure through onControllerError.
    ASSERT_TRUE(pumpUntil([&] { return controller->deliveries.size() == 2; }));
    EXPECT_EQ("callback", controller->deliveries.last().via);
    EXPECT_EQ("OK", controller->deliveries.last().result);
}

TEST_F(SessionTest, SameTagWhileInFlightReplacesThePendingRequestButSendsNothing) {
    login();
    Requester* first = keep(Requester::create());
    Requester* second = keep(Requester::create());
    HttpManager* s = HttpManager::getInstance();
    s->normalTransfer(first, ANSWER_SEL(Requester), "SAME_1", request("one"));
    s->normalTransfer(second, ANSWER_SEL(Requester), "SAME_1", request("two"));
    // From here the pending entry and the receiver of the answer differ: the entry names second,
    // but the request on the wire is still the first one, and its answer goes to first. second is
    // never called, and "two" never reaches the server.
    EXPECT_EQ(second, s->getPendingRequest("SAME_1")->getObject());
    ASSERT_TRUE(pumpUntil([&] { return first->deliveries.size() == 1; }));
    settle();
    auto apps = requestsTo("/app");
    ASSERT_EQ(1u, apps.size());
    EXPECT_EQ("one", apps[0].func);
    EXPECT_EQ(1u, first->deliveries.size());
    EXPECT_EQ(0u, second->deliveries.size());

    // From inside a delivery the tag is free again: a retry under it is sent.
    first->onDelivery = [&] {
        first->onDelivery = nullptr;
        s->normalTransfer(first, ANSWER_SEL(Requester), "SAME_1", request("retry"));
    };
    s->normalTransfer(first, ANSWER_SEL(Requester), "SAME_1", request("three"));
    // The three deliveries to first are the answers to "one", "three" and "retry", the last of
    // them sent from inside the delivery of "three".
    ASSERT_TRUE(pumpUntil([&] { return first->deliveries.size() == 3; }));
    EXPECT_EQ("retry", requestsTo("/app").back().func);
}

TEST_F(SessionTest, Http401LogsInAgainUpToThreeTimes) {
    login();
    RecordingController* c = keep(RecordingController::create());
    HttpManager* s = HttpManager::getInstance();

    // Each scripted 401 is used up by one try, so the fourth try meets the server's ordinary
    // success.
    for (int i = 0; i < 3; ++i) m_server->script("f", ScriptedAnswer::http(401));
    s->normalTransfer(c, ANSWER_SEL(RecordingController), "C_1", request("f"));
    ASSERT_TRUE(pumpUntil([&] { return c->deliveries.size() == 1; }));
    settle();
    // The three 401 answers in between must not show: the requester sees one delivery for the
    // whole chain.
    ASSERT_EQ(1u, c->deliveries.size());  // only the final answer
    EXPECT_EQ("callback", c->deliveries.last().via);
    EXPECT_EQ("OK", c->deliveries.last().result);
    // Three repeated logins and the one at the top make four; the first sending and three repeats
    // make four requests to /app.
    EXPECT_EQ(3, s->getReloginCount());
    EXPECT_EQ(4u, requestsTo("/session/login").size());
    auto apps = requestsTo("/app");
    ASSERT_EQ(4u, apps.size());
    for (auto& a : apps) EXPECT_EQ("f", a.func);
    // The last repeat has to be sealed with the key stored now, not with the one in use when the
    // request was first sent.
    EXPECT_EQ(storedKey(), apps.back().sealKey);

    // The count is not reset by success: the next 401 is a failure.
    m_server->script("f", ScriptedAnswer::http(401));
    s->normalTransfer(c, ANSWER_SEL(RecordingController), "C_1", request("f"));
    ASSERT_TRUE(pumpUntil([&] { return c->deliveries.size() == 2; }));
    EXPECT_EQ("onControllerError", c->deliveries.last().via);
    EXPECT_EQ(401, c->deliveries.last().status);
    // Still four logins: with the count at 3, the 401 went straight to the requester.
    EXPECT_EQ(4u, requestsTo("/session/login").size());

    // clearRetryCount allows three more.
    s->clearRetryCount();
    // checkLogin delivers to its requester too. That is delivery 3, and the answer to the request
    // below is delivery 4.
    s->checkLogin(c, ANSWER_SEL(RecordingController));
    ASSERT_TRUE(pumpUntil([&] { return c->deliveries.size() == 3; }));
    m_server->script("f", ScriptedAnswer::http(401));
    s->normalTransfer(c, ANSWER_SEL(RecordingController), "C_1", request("f"));
    ASSERT_TRUE(pumpUntil([&] { return c->deliveries.size() == 4; }));
    EXPECT_EQ("OK", c->deliveries.last().result);
    // One 401 and one new login: the count began again at 0 and did not go on from 3.
    EXPECT_EQ(1, s->getReloginCount());
}

// One bad answer and the status the requester must see with it: 200 where HTTP went well but the
// content cannot be read, the HTTP code where the server refused, and -1 where the connection
// broke off.
struct MalformedCase {
    const char* name;
    ScriptedAnswer answer;
    int status;
};

TEST_F(SessionTest, MalformedAnswersReachTheRequesterOnceAsFailures) {
    const MalformedCase cases[] = {
        {"empty body", ScriptedAnswer::malformed(Malform::EmptyBody), 200},
        {"not JSON", ScriptedAnswer::malformed(Malform::NotJson), 200},
        {"not Base64", ScriptedAnswer::malformed(Malform::NotBase64), 200},
        {"wrong key", ScriptedAnswer::malformed(Malform::WrongKey), 200},
        {"sealed text not JSON", ScriptedAnswer::malformed(Malform::SealedNotJson), 200},
        {"truncated", ScriptedAnswer::malformed(Malform::Truncated), 200},
        {"truncated seal", ScriptedAnswer::malformed(Malform::TruncatedSeal), 200},
        {"connection dropped mid-answer", ScriptedAnswer::malformed(Malform::DropConnection), -1},
        {"HTTP 403", ScriptedAnswer::http(403), 403},
        {"HTTP 404", ScriptedAnswer::http(404), 404},
        {"HTTP 408", ScriptedAnswer::http(408), 408},
        {"HTTP 503", ScriptedAnswer::http(503), 503},
    };
    login();
    RecordingController* c = keep(RecordingController::create());
    size_t n = 0;
    for (const MalformedCase& k : cases) {
        SCOPED_TRACE(k.name);
        m_server->script("f", k.answer);
        HttpManager::getInstance()->normalTransfer(c, ANSWER_SEL(RecordingController), "C_1", request("f"));
        // n is captured by reference and raised only after the wait, so the condition holds steady
        // while pumping.
        ASSERT_TRUE(pumpUntil([&] { return c->deliveries.size() == n + 1; }));
        ++n;
        settle();
        // An ASSERT, because a second delivery in one case would put the counts of all later cases
        // out.
        ASSERT_EQ(n, c->deliveries.size());
        EXPECT_EQ("onControllerError", c->deliveries.last().via);
        EXPECT_EQ(k.status, c->deliveries.last().status);
        // Unlike a readable answer with an ERROR result, none of these hands JSON to the
        // requester, so an error handler cannot count on a code being there.
        EXPECT_FALSE(c->deliveries.last().hasJson);
        // The next case uses the tag C_1 again. If the failed request were still pending, the new
        // one would only replace its entry and would not be sent.
        EXPECT_EQ(nullptr, HttpManager::getInstance()->getPendingRequest("C_1"));
        // The session survives: the next request still works (after a fresh login when the
        // cookie went with the answer).
        if (!HttpManager::getInstance()->isLoggedIn() || HttpManager::getInstance()->getCookie().empty()) login();
    }
}

TEST_F(SessionTest, MalformedLoginAnswersReachTheRequester) {
    for (Malform m : {Malform::WrongKey, Malform::DropConnection, Malform::NotBase64}) {
        // A new requester in each round, so its delivery count starts at 0.
        Requester* r = keep(Requester::create());
        m_server->script("/session/login", ScriptedAnswer::malformed(m));
        HttpManager::getInstance()->checkLogin(r, ANSWER_SEL(Requester));
        ASSERT_TRUE(pumpUntil([r] { return r->deliveries.size() == 1; }));
        settle();
        EXPECT_EQ(1u, r->deliveries.size());
        EXPECT_FALSE(r->deliveries.last().hasJson);
        // A login that fails must leave the session neither logged in nor marked as logging in,
        // because the next round and the login() at the end start from this state.
        EXPECT_FALSE(HttpManager::getInstance()->isLoggedIn());
        EXPECT_FALSE(HttpManager::getInstance()->isLoginInFlight());
    }
    login();  // and a good one still works afterwards
}

TEST_F(SessionTest, ConnectionRefusedReachesTheRequesterAsNoAnswer) {
    int port = m_server->port();
    m_server->stop();
    RecordingLayer* layer = keep(RecordingLayer::create());
    Requester* direct = keep(Requester::create());
    // There is no login() in this test, so the refused connection meets a request made without a
    // session as well as a bare checkLogin. Each must end in one delivery with status -1; a
    // requester left without an answer would make the wait below fail.
    HttpManager::getInstance()->normalTransfer(layer, ANSWER_SEL(RecordingLayer), "L_1", request("f"));
    HttpManager::getInstance()->checkLogin(direct, ANSWER_SEL(Requester));
    ASSERT_TRUE(pumpUntil([&] { return layer->deliveries.size() == 1 && direct->deliveries.size() == 1; }));
    settle();
    EXPECT_EQ(1u, layer->deliveries.size());
    EXPECT_EQ("onNetworkLayerError", layer->deliveries.last().via);
    EXPECT_EQ(-1, layer->deliveries.last().status);
    EXPECT_EQ(-1, direct->deliveries.last().status);
    EXPECT_NE(0, port);
}

TEST_F(SessionTest, RequesterStaysAliveUntilItsAnswer) {
    login();
    // Counted after login(), so that what the session itself keeps is in both counts and cancels
    // out.
    long before = engine::Object::liveObjects();
    // Made with new and not passed to keep(), so that the release() below gives up the test's own
    // hold on it.
    auto* r = new Requester();
    HttpManager::getInstance()->normalTransfer(r, ANSWER_SEL(Requester), "T_1", request("f"));
    size_t* count = nullptr;
    // r must not be touched after the release, so the delivery copies the count into memory that
    // outlives it. A count that is no longer null also tells the wait that the delivery has run.
    r->onDelivery = [&] { count = new size_t(r->deliveries.size()); };
    r->release();  // the requester's owner lets go while the request is on the wire
    ASSERT_TRUE(pumpUntil([&] { return count != nullptr; }));
    EXPECT_EQ(1u, *count);
    delete count;
    settle();
    // Objects waiting in the pool still count as live, so the pool has to be emptied before the
    // counts are compared.
    engine::AutoreleasePool::current()->drain();
    EXPECT_EQ(before, engine::Object::liveObjects());
}

TEST_F(SessionTest, DroppedSessionFinishesItsRequestsButStartsNoLogin) {
    login();
    Requester* a = keep(Requester::create());
    Requester* b = keep(Requester::create());
    m_server->script("g", ScriptedAnswer::http(401));
    HttpManager::getInstance()->normalTransfer(a, ANSWER_SEL(Requester), "A_1", request("f"));
    HttpManager::getInstance()->normalTransfer(b, ANSWER_SEL(Requester), "B_1", request("g"));
    // Both requests are unanswered when the session is dropped. Their answers must still arrive,
    // while getInstance() below already hands out a new session.
    HttpManager::destroyInstance();
    HttpManager* fresh = HttpManager::getInstance();
    ASSERT_TRUE(pumpUntil([&] { return a->deliveries.size() == 1 && b->deliveries.size() == 1; }));
    settle();
    EXPECT_EQ("OK", a->deliveries.last().result);
    EXPECT_EQ(401, b->deliveries.last().status);  // no automatic login from the dropped session
    // The one login is that of login() at the top. In a session still in use, the 401 for "g"
    // would have brought a second.
    EXPECT_EQ(1u, requestsTo("/session/login").size());
    // The new session takes over no login from the dropped one, even though the old requests
    // finish while it exists.
    EXPECT_FALSE(fresh->isLoggedIn());
}

TEST_F(SessionTest, DeliveryMayDropTheSession) {
    login();
    Requester* r = keep(Requester::create());
    // The session goes while its own delivery is still running, so whatever runs after the
    // callback has to cope with that. settle below leaves room for such work before the result is
    // read.
    r->onDelivery = [] { HttpManager::destroyInstance(); };
    HttpManager::getInstance()->normalTransfer(r, ANSWER_SEL(Requester), "T_1", request("f"));
    ASSERT_TRUE(pumpUntil([&] { return r->deliveries.size() == 1; }));
    settle();
    EXPECT_EQ("OK", r->deliveries.last().result);
}

TEST_F(SessionTest, MissingPublicKeyFileSendsAnEmptyLogin) {
    // Removed before the first checkLogin, so that no login has used the file yet.
    std::remove((m_dir.path() + "vosk_public").c_str());
    Requester* r = keep(Requester::create());
    HttpManager::getInstance()->checkLogin(r, ANSWER_SEL(Requester));
    ASSERT_TRUE(pumpUntil([r] { return r->deliveries.size() == 1; }));
    auto logins = requestsTo("/session/login");
    // An ASSERT, because logins[0] must exist for the next check.
    ASSERT_EQ(1u, logins.size());
    // The login is sent even without the key file, with nothing in its body. The 400 that comes
    // back reaches the requester like any other answer, so the caller is not left waiting.
    EXPECT_EQ("", logins[0].body);
    EXPECT_EQ(400, r->deliveries.last().status);
}
