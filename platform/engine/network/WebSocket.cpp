/*
 * Each connection gets its own libwebsockets context and service thread, with the state that both
 * threads need kept in a Core. init parses the URL, creates the context and starts the thread;
 * send and close only change Core state and wake the service loop, which writes and closes inside
 * callback. Results travel back through post, which queues a function for the main thread, where
 * the dispatch methods update the ready state and call the delegate. Teardown goes through
 * stopWorker, which init also runs first, so a socket has one worker at a time.
 */
#include "engine/network/WebSocket.h"

#include <libwebsockets.h>

#include <atomic>
#include <cctype>
#include <cstring>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/scene/Director.h"

namespace engine {
namespace network {

namespace {

std::atomic<int> gConnectTimeout{10};
std::once_flag gLogLevel;

}  // namespace

// Shared by the main thread (the socket object, the queued events) and the service thread.
struct WebSocket::Core {
    WebSocket* owner = nullptr;  // main thread only; null once the socket object let go
    struct lws_context* context = nullptr;
    struct lws* wsi = nullptr;  // service thread only
    std::thread worker;
    std::atomic<bool> stop{false};
    std::atomic<bool> closeWanted{false};
    // Guards outgoing, which send fills on the main thread and callback empties on the service
    // thread.
    std::mutex lock;
    std::deque<std::string> outgoing;
    std::string incoming;      // service thread: a text message arriving in fragments
    bool errorSent = false;    // service thread: an error ended the attempt
    bool closeSent = false;
    // Weak, because a strong reference to itself would keep the Core alive for good.
    std::weak_ptr<Core> self;

    std::string address, path, host, origin;
    int port = 0;
    bool secure = false;
    std::string caFile;

    // Runs event on the main thread, unless the socket object has let go by then.
    void post(std::function<void(WebSocket*)> event) {
        // The queued function carries a strong reference, so the Core outlives stopWorker while
        // events still wait. owner is read only when the function runs, on the thread that also
        // clears it, so it needs no lock.
        std::shared_ptr<Core> keep = self.lock();
        if (!keep) return;
        Director::getInstance()->getScheduler()->performFunctionInMainThread([keep, event] {
            if (keep->owner) event(keep->owner);
        });
    }

    static int callback(struct lws* wsi, enum lws_callback_reasons reason, void* user, void* in, size_t len);
    void run();
};

namespace {

const struct lws_protocols kProtocols[] = {
    {"vosk-ws-client", &WebSocket::Core::callback, 0, 0, 0, nullptr, 0},
    {nullptr, nullptr, 0, 0, 0, nullptr, 0},
};

// Sorts an error by its lowercased text: "Timed out waiting" gives kTimeOut, while other text or a
// null reason gives kConnectionFailure. The text may lack a terminator, so the scan stops at len,
// or at 256 bytes when len is 0.
WebSocket::ErrorCode classify(const void* in, size_t len) {
    std::string text = in ? std::string(static_cast<const char*>(in), strnlen(static_cast<const char*>(in), len ? len : 256)) : "";
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (text.find("timed out") != std::string::npos || text.find("timeout") != std::string::npos)
        return WebSocket::ErrorCode::kTimeOut;
    return WebSocket::ErrorCode::kConnectionFailure;
}

}  // namespace

int WebSocket::Core::callback(struct lws* wsi, enum lws_callback_reasons reason, void*, void* in, size_t len) {
    struct lws_context* context = wsi ? lws_get_context(wsi) : nullptr;
    auto* core = context ? static_cast<Core*>(lws_context_user(context)) : nullptr;
    if (!core) return 0;
    switch (reason) {
    case LWS_CALLBACK_CLIENT_ESTABLISHED:
        core->wsi = wsi;
        core->post([](WebSocket* ws) { ws->dispatchOpen(); });
        break;
    case LWS_CALLBACK_CLIENT_RECEIVE: {
        // Fragments "ab" and "cd" are joined and posted as one message "abcd". The swap hands the
        // bytes over and leaves incoming empty.
        if (lws_is_first_fragment(wsi)) core->incoming.clear();
        core->incoming.append(static_cast<const char*>(in), len);
        if (lws_is_final_fragment(wsi)) {
            Data data;
            data.bytes.swap(core->incoming);
            data.isBinary = lws_frame_is_binary(wsi) != 0;
            core->post([data](WebSocket* ws) { ws->dispatchMessage(data); });
        }
        break;
    }
    case LWS_CALLBACK_CLIENT_WRITEABLE: {
        // Checked before the queue, so frames still waiting when close was called are not sent.
        // Returning -1 makes the library drop the connection, and LWS_CALLBACK_CLIENT_CLOSED then
        // reports it.
        if (core->closeWanted) {
            lws_close_reason(wsi, LWS_CLOSE_STATUS_NORMAL, nullptr, 0);
            return -1;
        }
        std::string text;
        bool more = false;
        {
            // The lock covers only taking the front frame, so send on the main thread does not
            // wait for the network write.
            std::lock_guard<std::mutex> guard(core->lock);
            if (core->outgoing.empty()) break;
            text.swap(core->outgoing.front());
            core->outgoing.pop_front();
            more = !core->outgoing.empty();
        }
        // lws_write builds the frame header in the LWS_PRE bytes in front of the payload, so they
        // must belong to the same buffer.
        std::vector<unsigned char> buffer(LWS_PRE + text.size());
        std::memcpy(buffer.data() + LWS_PRE, text.data(), text.size());
        if (lws_write(wsi, buffer.data() + LWS_PRE, text.size(), LWS_WRITE_TEXT) < static_cast<int>(text.size()))
            return -1;
        // One frame goes out per writeable callback. With three queued, the first two calls ask
        // for another callback and the third does not.
        if (more) lws_callback_on_writable(wsi);
        break;
    }
    case LWS_CALLBACK_EVENT_WAIT_CANCELLED:
        // Another thread queued a frame or asked for the close.
        if (core->wsi) lws_callback_on_writable(core->wsi);
        break;
    case LWS_CALLBACK_CLIENT_CONNECTION_ERROR: {
        core->wsi = nullptr;
        if (core->errorSent) break;
        core->errorSent = true;
        ErrorCode code = classify(in, len);
        engine::log("websocket: connection failed (%s)", in ? static_cast<const char*>(in) : "no reason");
        core->post([code](WebSocket* ws) { ws->dispatchError(code); });
        break;
    }
    case LWS_CALLBACK_CLIENT_CLOSED:
        core->wsi = nullptr;
        // An attempt that already reported an error gets no close event after it.
        if (core->closeSent || core->errorSent) break;
        core->closeSent = true;
        core->post([](WebSocket* ws) { ws->dispatchClose(); });
        break;
    default: break;
    }
    return 0;
}

void WebSocket::Core::run() {
    struct lws_client_connect_info ci;
    std::memset(&ci, 0, sizeof(ci));
    ci.context = context;
    ci.address = address.c_str();
    ci.port = port;
    ci.path = path.c_str();
    ci.host = host.c_str();
    ci.origin = origin.c_str();
    ci.ssl_connection = secure ? LCCSCF_USE_SSL : 0;
    ci.local_protocol_name = kProtocols[0].name;
    // The library can report a failure through callback before this call returns null; errorSent
    // then keeps the delegate from hearing of it twice.
    if (!lws_client_connect_via_info(&ci) && !errorSent) {
        errorSent = true;
        post([](WebSocket* ws) { ws->dispatchError(ErrorCode::kConnectionFailure); });
    }
    while (!stop) lws_service(context, 0);
}

WebSocket::WebSocket() = default;

WebSocket::~WebSocket() { stopWorker(); }

void WebSocket::setConnectTimeout(int seconds) { gConnectTimeout = seconds > 0 ? seconds : 10; }

// Order matters: owner is cleared first so that queued events are dropped, and stop is set before
// the wake-up so that the loop sees it when lws_service returns. Does nothing without a worker.
void WebSocket::stopWorker() {
    if (!m_core) return;
    m_core->owner = nullptr;
    m_core->stop = true;
    if (m_core->context) lws_cancel_service(m_core->context);
    if (m_core->worker.joinable()) m_core->worker.join();
    // Destroyed only once the service thread is gone, so no other thread can touch it.
    if (m_core->context) lws_context_destroy(m_core->context);
    m_core->context = nullptr;
    // Dropped last, because the context holds a raw pointer to the Core and may still call back
    // while it is being destroyed.
    m_core.reset();
}

bool WebSocket::init(Delegate& delegate, const std::string& url, const std::string& caFile) {
    stopWorker();
    m_delegate = &delegate;
    m_state = State::kClosed;

    // lws_parse_uri cuts the text up in place and returns pointers into it, so it gets a writable,
    // terminated copy. The parts are copied into the Core's strings before this buffer goes.
    std::vector<char> text(url.begin(), url.end());
    text.push_back('\0');
    const char *scheme = nullptr, *address = nullptr, *path = nullptr;
    int port = 0;
    if (lws_parse_uri(text.data(), &scheme, &address, &port, &path) != 0) return false;
    const std::string prot = scheme ? scheme : "";
    if (prot != "ws" && prot != "wss") return false;

    // The library's log level is global to the process, so it is set once rather than per socket.
    std::call_once(gLogLevel, [] { lws_set_log_level(LLL_ERR, nullptr); });
    auto core = std::make_shared<Core>();
    core->self = core;
    core->owner = this;
    core->address = address ? address : "";
    core->host = core->address;
    core->origin = core->address;
    core->path = std::string("/") + (path ? path : "");
    core->port = port;
    core->secure = prot == "wss";
    core->caFile = caFile;
    if (core->address.empty()) return false;

    struct lws_context_creation_info info;
    std::memset(&info, 0, sizeof(info));
    info.port = CONTEXT_PORT_NO_LISTEN;
    info.protocols = kProtocols;
    info.gid = -1;
    info.uid = -1;
    // callback finds its Core through this pointer.
    info.user = core.get();
    // Read at creation, so a later setConnectTimeout affects the next init and not this attempt.
    info.connect_timeout_secs = static_cast<unsigned int>(gConnectTimeout.load());
    info.timeout_secs = static_cast<unsigned int>(gConnectTimeout.load());
    if (core->secure) {
        info.options |= LWS_SERVER_OPTION_DO_SSL_GLOBAL_INIT;
        if (!core->caFile.empty()) info.client_ssl_ca_filepath = core->caFile.c_str();
    }
    core->context = lws_create_context(&info);
    if (!core->context) return false;
    m_core = core;
    m_state = State::kConnecting;
    // A raw pointer is enough, since m_core keeps the Core alive until stopWorker has joined the
    // thread.
    Core* raw = core.get();
    core->worker = std::thread([raw] { raw->run(); });
    return true;
}

void WebSocket::send(const std::string& text) {
    if (m_state != State::kOpen || !m_core) return;
    {
        std::lock_guard<std::mutex> guard(m_core->lock);
        m_core->outgoing.push_back(text);
    }
    // Wakes the service thread, which gets LWS_CALLBACK_EVENT_WAIT_CANCELLED and asks for a
    // writeable callback there. Other lws calls on the connection stay on that thread.
    lws_cancel_service(m_core->context);
}

void WebSocket::close() {
    if (!m_core || (m_state != State::kOpen && m_state != State::kConnecting)) return;
    m_state = State::kClosing;
    m_core->closeWanted = true;
    lws_cancel_service(m_core->context);
}

void WebSocket::dispatchOpen() {
    // close may have been called while this event was queued; kClosing must not turn back into
    // kOpen.
    if (m_state == State::kClosing) return;
    m_state = State::kOpen;
    if (m_delegate) m_delegate->onOpen(this);
}

// The state is not checked, so messages queued before the connection ended still arrive after
// close was called.
void WebSocket::dispatchMessage(const Data& data) {
    if (m_delegate) m_delegate->onMessage(this, data);
}

void WebSocket::dispatchClose() {
    // Set before the delegate runs, so onClose sees kClosed and can call init again.
    m_state = State::kClosed;
    if (m_delegate) m_delegate->onClose(this);
}

void WebSocket::dispatchError(ErrorCode code) {
    m_state = State::kClosed;
    if (m_delegate) m_delegate->onError(this, code);
}

}  // namespace network
}  // namespace engine
