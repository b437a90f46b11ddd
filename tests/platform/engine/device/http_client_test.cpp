/*
 * Checks HttpClient end to end over real loopback sockets. A request built by the fixture's send()
 * is carried out away from the test's thread, and its result reaches the shared Receiver when the
 * test steps the director's main loop, so the tests pump that loop while they wait. The Receiver
 * copies what it is given, and its retain count shows whether the client still holds a request for
 * it. Peers that answer, stall, record raw bytes or refuse the connection supply the different
 * outcomes. Teardown destroys the client before the server, then checks that nothing still retains
 * the Receiver.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Director.h"
#include "engine/device/HttpClient.h"
#include "engine/device/HttpRequest.h"
#include "engine/device/HttpResponse.h"
#include "engine/base/Scheduler.h"
#include "support/WaitLimit.h"

using namespace engine;
using testsupport::WaitLimit;

namespace {

// Shared by the "/together" handler and the concurrency test, which must send exactly this many
// requests for the handler to let them go.
const int kTogether = 5;
// How long "/slow" takes to answer; a timeout or a cancel is prompt when it ends the transfer
// well within kPrompt, which no machine however busy needs and a transfer waited out exceeds.
const std::chrono::seconds kSlowAnswer(60);
const std::chrono::seconds kPrompt(20);

// The stand-in HTTP server for these tests, on a free port of 127.0.0.1.
class TestServer {
public:
    // Returns once the server is running, so a url() handed out afterwards can be connected to at
    // once. The handlers run on the server's threads, which is why the counters are touched under
    // m_mutex.
    TestServer() {
        m_server.Get("/ok", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("Set-Cookie", "sid=abc123; path=/");
            res.set_content("hello", "text/plain");
        });
        // The captured digits become the status: "/status/404" answers 404 with the body "nope".
        m_server.Get(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            res.status = std::stoi(req.matches[1]);
            res.set_content("nope", "text/plain");
        });
        m_server.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock<std::mutex> lock(m_mutex);
            ++m_slowArrived;
            m_cv.notify_all();
            // Waiting gives up the mutex, so other handlers can count their arrivals and the
            // destructor can set m_stopping while this one is held. It ends after kSlowAnswer or
            // as soon as the server is stopping.
            m_cv.wait_for(lock, kSlowAnswer, [this] { return m_stopping.load(); });
            res.set_content("late", "text/plain");
        });
        m_server.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.body, "application/octet-stream");
        });
        // Answers only once kTogether requests are open at the same time.
        m_server.Get("/together", [this](const httplib::Request& req, httplib::Response& res) {
            std::unique_lock<std::mutex> lock(m_mutex);
            ++m_arrived;
            m_cv.notify_all();
            // Gives the condition's value when the time runs out, so `all` is false if fewer than
            // kTogether requests came in time.
            bool all = m_cv.wait_for(lock, std::chrono::duration<double>(WaitLimit::seconds()),
                                     [this] { return m_arrived >= kTogether || m_stopping; });
            // With id=3 the body is "3" when the requests overlapped and "3 alone" when the wait
            // timed out or was cut short by shutdown. The test compares the body with the bare id.
            res.set_content(req.get_param_value("id") + (all && !m_stopping ? "" : " alone"), "text/plain");
        });
        // Binding comes before the thread starts, so m_port is already set when the server begins
        // to listen and needs no lock.
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        WaitLimit::until([this] { return m_server.is_running(); });
    }
    ~TestServer() {
        {
            // Set under the mutex so that a handler that has just tested its condition but is not
            // yet asleep cannot miss the notification that follows.
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stopping = true;
        }
        m_cv.notify_all();
        // The held handlers have to be woken first: the listening thread ends after its requests
        // are finished, and the join would otherwise last as long as "/slow" does.
        m_server.stop();
        m_thread.join();
    }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(m_port) + path;
    }
    // Until "/slow" has seen `slow` requests and "/together" `together`, each still unanswered.
    bool waitArrived(int slow, int together) {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_cv.wait_for(lock, std::chrono::duration<double>(WaitLimit::seconds()),
                             [&] { return m_slowArrived >= slow && m_arrived >= together; });
    }

private:
    httplib::Server m_server;
    std::thread m_thread;
    int m_port = 0;
    std::atomic<bool> m_stopping{false};
    std::mutex m_mutex;
    std::condition_variable m_cv;
    // Both counters only go up, so they tell how many requests have ever arrived, not how many are
    // open now.
    int m_arrived = 0;
    int m_slowArrived = 0;
};

// A TCP socket bound to a free loopback port; the port goes to port.
int bindLoopback(int& port) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    // The zeroed address leaves the port at 0, which asks the system to pick a free one;
    // getsockname then reads back the choice. The caller owns the returned descriptor and has to
    // close it.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    port = ntohs(addr.sin_port);
    return fd;
}

// Accepts one connection and keeps the request bytes exactly as they arrived.
class RawServer {
public:
    RawServer() {
        m_fd = bindLoopback(m_port);
        // Listening starts before the thread does, so a client that connects right after
        // construction waits in the backlog instead of being refused.
        listen(m_fd, 1);
        m_thread = std::thread([this] { serveOne(); });
    }
    ~RawServer() {
        // The thread still uses m_fd, so it is joined before the descriptor is closed. The polls
        // in serveOne are bounded, so the join ends even when nobody connects.
        m_thread.join();
        close(m_fd);
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/raw"; }
    // Valid once the answer has been delivered.
    const std::string& request() const { return m_request; }

private:
    void serveOne() {
        const int limitMs = static_cast<int>(WaitLimit::wholeSeconds() * 1000);
        pollfd p{m_fd, POLLIN, 0};
        if (poll(&p, 1, limitMs) <= 0) return;
        int c = accept(m_fd, nullptr, nullptr);
        if (c < 0) return;
        char buf[4096];
        size_t bodyStart = std::string::npos, need = 0;
        // A request may come in several pieces, so reading goes on until the header end and the
        // announced body length are both in. A timeout, a closed connection or a read error ends
        // the loop with what has arrived so far.
        for (;;) {
            pollfd q{c, POLLIN, 0};
            if (poll(&q, 1, limitMs) <= 0) break;
            ssize_t n = read(c, buf, sizeof buf);
            if (n <= 0) break;
            m_request.append(buf, static_cast<size_t>(n));
            if (bodyStart == std::string::npos) {
                size_t end = m_request.find("\r\n\r\n");
                if (end == std::string::npos) continue;
                // Skips the four bytes of the blank line: a header end found at 120 puts the body
                // at 124.
                bodyStart = end + 4;
                size_t cl = m_request.find("Content-Length: ");
                // The match counts only before the header end, so the same words inside a body are
                // not taken for the header. 16 is the length of "Content-Length: "; without that
                // header no body is expected.
                need = cl != std::string::npos && cl < end ? std::stoul(m_request.substr(cl + 16)) : 0;
            }
            if (m_request.size() >= bodyStart + need) break;
        }
        const char answer[] = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
        // One byte less than the array, which leaves out the terminating NUL. The answer goes out
        // after the last append to m_request, so a test that has its delivery can read the request
        // without a lock.
        ssize_t w = write(c, answer, sizeof answer - 1);
        (void)w;
        close(c);
    }

    int m_fd = -1;
    int m_port = 0;
    std::thread m_thread;
    std::string m_request;
};

// The target of the requests. Being an Object it is reference counted, which lets the tests see
// from outside when the client takes and drops its hold on it.
struct Receiver : Object {
    // A copy by value of one delivery, so the checks do not depend on how long the response object
    // lives.
    struct Got {
        std::string tag;
        bool succeed;
        int code;
        std::string body;
        std::string header;
        std::string error;
        bool onMainThread;
    };
    std::vector<Got> got;
    // Taken when the fixture's SetUp constructs the receiver, thus on the thread that later steps
    // the director.
    std::thread::id mainThread = std::this_thread::get_id();

    void onDone(HttpClient*, HttpResponse* r) {
        Got g;
        g.tag = r->getHttpRequest()->getTag();
        g.succeed = r->isSucceed();
        g.code = r->getResponseCode();
        // Copied by range, not as a C string, so that NUL bytes in a body survive; the
        // byte-for-byte test relies on it.
        g.body.assign(r->getResponseData()->begin(), r->getResponseData()->end());
        g.header.assign(r->getResponseHeader()->begin(), r->getResponseHeader()->end());
        g.error = r->getErrorBuffer();
        g.onMainThread = std::this_thread::get_id() == mainThread;
        got.push_back(g);
    }
};

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Keeps a proxy configured in the environment from taking over the loopback requests.
        setenv("no_proxy", "127.0.0.1,localhost", 1);
        Director::getInstance()->reset();
        m_receiver = new Receiver();
        // Counted when the receiver exists but the client does not, so a live client later shows
        // up as one object more.
        m_liveBefore = Object::liveObjects();
    }
    void TearDown() override {
        // The client first: it holds keep-alive connections the server would wait out.
        HttpClient::destroyInstance();
        // A delivery its worker queued before it stopped (it finds no client now) is no later
        // test's to count.
        Director::getInstance()->getScheduler()->drainMainThreadQueue();
        m_server.reset();
        Director::getInstance()->reset();
        // Autoreleased references go first, so the count below is the fixture's own single
        // reference unless something leaked one.
        AutoreleasePool::current()->drain();
        EXPECT_EQ(m_receiver->retainCount(), 1u);
        m_receiver->release();
    }

    HttpClient* client() { return HttpClient::getInstance(); }

    // Sends one request whose answer goes to the shared receiver. Answers can come back in another
    // order than they were sent, so tests with several requests tell them apart by tag.
    void send(const std::string& url, HttpRequest::Type type, const std::string& tag,
              std::vector<std::string> headers = {}, const std::string& body = "") {
        auto* r = new HttpRequest();
        r->setUrl(url.c_str());
        r->setRequestType(type);
        r->setTag(tag.c_str());
        r->setHeaders(headers);
        // An empty body sets no request data at all, as for the GET requests here.
        if (!body.empty()) r->setRequestData(body.data(), body.size());
        r->setResponseCallback(m_receiver, httpresponse_selector(Receiver::onDone));
        client()->send(r);
        // Drops the reference from new; from here on the request, and with it the hold on the
        // receiver, lives as long as the client keeps it.
        r->release();
    }

    // Steps the director in real time until cond holds; false only when the wait limit passed.
    bool pumpUntil(const std::function<bool()>& cond) {
        return WaitLimit::until(cond, [] { Director::getInstance()->mainLoop(1.f / 60); });
    }
    bool pumpUntilDelivered(size_t n) {
        // Waits for n or more deliveries and for no request to be pending, so a surplus delivery
        // does not hang the wait but shows in the exact size check after it.
        return pumpUntil([&] { return m_receiver->got.size() >= n && client()->pendingRequestCount() == 0; });
    }

    TestServer& server() {
        // Started on first use, so tests that talk to another peer run without it.
        if (!m_server) m_server.reset(new TestServer());
        return *m_server;
    }

    Receiver* m_receiver = nullptr;
    long m_liveBefore = 0;
    std::unique_ptr<TestServer> m_server;
};

// A port bound but never listened on: connecting is refused, and nobody else can take it meanwhile.
class RefusingPort {
public:
    RefusingPort() { m_fd = bindLoopback(m_port); }
    ~RefusingPort() { close(m_fd); }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/x"; }

private:
    int m_fd = -1;
    int m_port = 0;
};

}  // namespace

TEST_F(HttpClientTest, AnswerWithBodyAndRawHeaders) {
    send(server().url("/ok"), HttpRequest::kHttpGet, "GET ok");
    ASSERT_TRUE(pumpUntilDelivered(1));
    ASSERT_EQ(m_receiver->got.size(), 1u);
    const Receiver::Got& g = m_receiver->got[0];
    EXPECT_EQ(g.tag, "GET ok");
    EXPECT_TRUE(g.succeed);
    EXPECT_EQ(g.code, 200);
    EXPECT_EQ(g.body, "hello");
    // Searching backwards from position 0 can match only at the start, so this tests a prefix.
    EXPECT_EQ(g.header.rfind("HTTP/1.1 200", 0), 0u) << g.header;
    // Header names keep their case (HTTP/1.1), attributes included.
    EXPECT_NE(g.header.find("Set-Cookie: sid=abc123; path=/"), std::string::npos) << g.header;
    EXPECT_EQ(g.error, "");
    EXPECT_TRUE(g.onMainThread);
}

// Only 200 counts as success: even 201 is reported as failed, yet its code and body are still
// delivered.
TEST_F(HttpClientTest, StatusesOtherThan200AreFailuresWithTheirBody) {
    const int codes[] = {404, 201, 500};
    for (int code : codes) send(server().url("/status/" + std::to_string(code)), HttpRequest::kHttpGet, std::to_string(code));
    ASSERT_TRUE(pumpUntilDelivered(3));
    ASSERT_EQ(m_receiver->got.size(), 3u);
    for (const Receiver::Got& g : m_receiver->got) {
        EXPECT_FALSE(g.succeed) << g.tag;
        EXPECT_EQ(std::to_string(g.code), g.tag);
        EXPECT_EQ(g.body, "nope") << g.tag;
    }
}

// A refused connection, a scheme that is not http and a request without a method must each end in
// a delivery with an error text, not in silence.
TEST_F(HttpClientTest, TransportFailuresHaveCodeMinusOne) {
    RefusingPort refusing;
    send(refusing.url(), HttpRequest::kHttpPost, "refused");
    send("file:///etc/hostname", HttpRequest::kHttpGet, "not http");
    send(server().url("/ok"), HttpRequest::kHttpUnknown, "no method");
    ASSERT_TRUE(pumpUntilDelivered(3));
    ASSERT_EQ(m_receiver->got.size(), 3u);
    for (const Receiver::Got& g : m_receiver->got) {
        EXPECT_FALSE(g.succeed) << g.tag;
        EXPECT_EQ(g.code, -1) << g.tag;
        EXPECT_TRUE(g.body.empty()) << g.tag;
        EXPECT_FALSE(g.error.empty()) << g.tag;
    }
}

TEST_F(HttpClientTest, SlowAnswerBeyondTheReadTimeoutFails) {
    // One second against an answer held for 60: the failure should come shortly after the first
    // second, far under the 20 of kPrompt.
    client()->setTimeoutForRead(1);
    send(server().url("/slow"), HttpRequest::kHttpGet, "slow");
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(pumpUntilDelivered(1));
    EXPECT_LT(std::chrono::steady_clock::now() - start, kPrompt);
    EXPECT_FALSE(m_receiver->got[0].succeed);
    EXPECT_EQ(m_receiver->got[0].code, -1);
    EXPECT_FALSE(m_receiver->got[0].error.empty());
}

TEST_F(HttpClientTest, PostBodiesArriveByteForByte) {
    // The length is given because the constructor would otherwise stop at the first NUL and keep
    // just "a".
    std::string small("a\0b\0\0c", 6);
    std::string large;
    // 5000 bytes run through the 256 byte values 19 times and part of a 20th, so no value goes
    // untested.
    for (int i = 0; i < 5000; ++i) large.push_back(static_cast<char>(i % 256));
    send(server().url("/echo"), HttpRequest::kHttpPost, "small", {}, small);
    send(server().url("/echo"), HttpRequest::kHttpPost, "large", {}, large);
    ASSERT_TRUE(pumpUntilDelivered(2));
    for (const Receiver::Got& g : m_receiver->got) {
        EXPECT_TRUE(g.succeed) << g.tag;
        EXPECT_EQ(g.body, g.tag == "small" ? small : large) << g.tag;
    }
}

TEST_F(HttpClientTest, HeaderLinesGoOutInOrderWithoutExpect) {
    RawServer raw;
    std::string body(3000, 'x');
    // A NUL early in the body shows that its length is used and not a terminator.
    body[10] = '\0';
    send(raw.url(), HttpRequest::kHttpPost, "raw",
         {"Cookie: sid=abc123", "User-Agent: vosk-test/1.0", "X-Zeta: 1", "X-Alpha: 2"}, body);
    ASSERT_TRUE(pumpUntilDelivered(1));
    EXPECT_TRUE(m_receiver->got[0].succeed);
    const std::string& req = raw.request();
    EXPECT_EQ(req.rfind("POST /raw HTTP/1.1\r\n", 0), 0u) << req;
    // Starting each pattern with the line break before it matches whole header lines, not the tail
    // of a longer one.
    size_t cookie = req.find("\r\nCookie: sid=abc123\r\n");
    size_t agent = req.find("\r\nUser-Agent: vosk-test/1.0\r\n");
    size_t zeta = req.find("\r\nX-Zeta: 1\r\n");
    size_t alpha = req.find("\r\nX-Alpha: 2\r\n");
    ASSERT_NE(cookie, std::string::npos) << req;
    ASSERT_NE(alpha, std::string::npos) << req;
    // A missing middle line is caught here as well: find gives npos, the largest size_t, which
    // cannot be less than the next position. The two ends have their own checks above.
    EXPECT_LT(cookie, agent);
    EXPECT_LT(agent, zeta);
    EXPECT_LT(zeta, alpha);
    EXPECT_EQ(req.find("Expect:"), std::string::npos) << req;
    EXPECT_EQ(req.substr(req.find("\r\n\r\n") + 4), body);
}

TEST_F(HttpClientTest, ConcurrentRequestsAreEachDeliveredOnce) {
    for (int i = 0; i < kTogether; ++i) {
        send(server().url("/together?id=" + std::to_string(i)), HttpRequest::kHttpGet, std::to_string(i));
    }
    ASSERT_TRUE(pumpUntilDelivered(kTogether));
    // A few more frames give a second delivery of the same answer the chance to show up.
    Director::getInstance()->runFrames(3, 1.f / 60);
    ASSERT_EQ(m_receiver->got.size(), static_cast<size_t>(kTogether));
    std::vector<int> seen(kTogether, 0);
    for (const Receiver::Got& g : m_receiver->got) {
        EXPECT_EQ(g.body, g.tag);  // no " alone": all five were open at once
        ++seen[std::stoi(g.tag)];
    }
    for (int n : seen) EXPECT_EQ(n, 1);
}

TEST_F(HttpClientTest, DeliveryWaitsForTheDirectorAndHoldsTheTarget) {
    EXPECT_EQ(m_receiver->retainCount(), 1u);
    // Something else waits in the main thread's queue (as a client destroyed before its last
    // hand-back leaves there): no sign that this answer is back.
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    scheduler->performFunctionInMainThread([] {});
    send(server().url("/ok"), HttpRequest::kHttpGet, "held");
    EXPECT_EQ(m_receiver->retainCount(), 2u);  // through the request the client keeps
    // Waits without stepping the director, so the answer can arrive but the main thread's queue
    // does not run.
    ASSERT_TRUE(WaitLimit::until([this] { return client()->arrivedResponseCount() > 0; }));
    ASSERT_EQ(client()->arrivedResponseCount(), 1u);
    // The empty function queued above accounts for one entry; the hand-back of the answer has to
    // be another.
    ASSERT_GT(scheduler->pendingMainThreadFunctions(), 1u);
    EXPECT_TRUE(m_receiver->got.empty());  // finished, but not delivered until the director steps
    EXPECT_EQ(m_receiver->retainCount(), 2u);
    // A single step runs the queue: it delivers the answer and releases the request with its hold
    // on the receiver.
    Director::getInstance()->mainLoop(1.f / 60);
    ASSERT_EQ(m_receiver->got.size(), 1u);
    EXPECT_EQ(m_receiver->retainCount(), 1u);
    EXPECT_EQ(client()->pendingRequestCount(), 0u);
    EXPECT_EQ(Object::liveObjects(), m_liveBefore + 1);  // the client itself
}

TEST_F(HttpClientTest, CancelledTargetHearsNothingAndIsReleased) {
    send(server().url("/slow"), HttpRequest::kHttpGet, "slow");
    send(server().url("/ok"), HttpRequest::kHttpGet, "ok");
    // One reference of the fixture and one for each of the two requests.
    EXPECT_EQ(m_receiver->retainCount(), 3u);
    client()->cancelRequestsForTarget(m_receiver);
    // The hold is dropped by the cancel itself, before any frame has run.
    EXPECT_EQ(m_receiver->retainCount(), 1u);
    // The cancelled transfer is ended, not waited out.
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(pumpUntil([&] { return client()->pendingRequestCount() == 0; }));
    EXPECT_LT(std::chrono::steady_clock::now() - start, kPrompt);
    Director::getInstance()->runFrames(2, 1.f / 60);
    EXPECT_TRUE(m_receiver->got.empty());
}

TEST_F(HttpClientTest, DestroyingTheClientWithTransfersInFlight) {
    send(server().url("/slow"), HttpRequest::kHttpGet, "slow");
    send(server().url("/together?id=0"), HttpRequest::kHttpGet, "waiting");
    // Makes sure that both transfers are held open by the server; otherwise the client could be
    // destroyed before they had begun. A lone "/together" request never reaches kTogether.
    ASSERT_TRUE(server().waitArrived(1, 1));
    // Neither answers before the bound: a client that waited for its transfers would exceed it.
    auto start = std::chrono::steady_clock::now();
    HttpClient::destroyInstance();
    EXPECT_LT(std::chrono::steady_clock::now() - start, kPrompt);
    EXPECT_EQ(m_receiver->retainCount(), 1u);
    // Runs what a worker may have queued before the client went away; it must find no one to
    // deliver to.
    Director::getInstance()->runFrames(3, 1.f / 60);
    EXPECT_TRUE(m_receiver->got.empty());
    // No extra object this time, since the client itself is gone too.
    EXPECT_EQ(Object::liveObjects(), m_liveBefore);
}
