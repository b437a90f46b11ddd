/*
 * Runs a small WebSocket server on libwebsockets, with its event loop on a worker thread. That
 * thread's callback collects frames, queues replies and does the sending; push and dropAll only
 * change state under a mutex and wake the loop with lws_cancel_service. The woken loop asks for a
 * writable callback for each connection that has something to send or is to be closed, and that
 * callback does the work. start must succeed before url gives a usable address, and stop joins the
 * thread before destroying the context.
 */
#include "server/RaidRoom.h"

#include <cjson/cJSON.h>
#include <libwebsockets.h>

#include <atomic>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#define RAID_ROOM_LSAN 1
#endif

namespace standin {

// context, port and the TLS settings are set while no worker runs; lock guards the members below
// it, which both sides use.
struct RaidRoom::Impl {
    struct lws_context* context = nullptr;
    std::thread worker;
    std::atomic<bool> stopping{false};
    int port = 0;
    bool secure = false;
    std::string certFile, keyFile;

    mutable std::mutex lock;
    std::vector<std::string> frames;
    // A key stays from the established callback to the closed one, even with nothing queued;
    // connections() counts the keys.
    std::map<struct lws*, std::deque<std::string>> outgoing;  // per open connection
    std::map<struct lws*, std::string> partial;
    std::set<struct lws*> dropping;
    // A request from another thread, which the loop turns into entries in dropping.
    bool dropAll = false;
    bool refusing = false;
    bool answering = true;
    int handshakes = 0;

    std::string answer(const std::string& frame);
    static int callback(struct lws* wsi, enum lws_callback_reasons reason, void* user, void* in, size_t len);
};

namespace {

const struct lws_protocols kProtocols[] = {
    {"raid", &RaidRoom::Impl::callback, 0, 0, 0, nullptr, 0},
    {nullptr, nullptr, 0, 0, 0, nullptr, 0},
};

std::string memberText(cJSON* object, const char* name) {
    cJSON* item = cJSON_GetObjectItemCaseSensitive(object, name);
    return cJSON_IsString(item) ? item->valuestring : "";
}

}  // namespace

// Touches no member, so it runs without the lock. A "join" with "room_key" "42" is answered with
// "room_id" "42"; text that is no JSON object gives "", which the caller takes as no reply.
std::string RaidRoom::Impl::answer(const std::string& frame) {
    cJSON* root = cJSON_ParseWithLength(frame.data(), frame.size());
    if (!cJSON_IsObject(root)) {
        cJSON_Delete(root);
        return "";
    }
    std::string type = memberText(root, "type");
    cJSON* data = cJSON_GetObjectItemCaseSensitive(root, "data");
    std::string room = memberText(data, "room_id");
    if (type == "create") room = "7";
    if (type == "join") room = memberText(data, "room_key");
    cJSON_Delete(root);

    cJSON* reply = cJSON_CreateObject();
    cJSON_AddStringToObject(reply, "type", type.c_str());
    cJSON* replyData = cJSON_AddObjectToObject(reply, "data");
    cJSON_AddStringToObject(replyData, "room_id", room.c_str());
    cJSON_AddStringToObject(replyData, "result", "OK");
    char* text = cJSON_PrintUnformatted(reply);
    std::string out = text ? text : "";
    cJSON_free(text);
    cJSON_Delete(reply);
    return out;
}

int RaidRoom::Impl::callback(struct lws* wsi, enum lws_callback_reasons reason, void*, void* in, size_t len) {
    struct lws_context* context = wsi ? lws_get_context(wsi) : nullptr;
    auto* impl = context ? static_cast<Impl*>(lws_context_user(context)) : nullptr;
    if (!impl) return 0;
    switch (reason) {
    case LWS_CALLBACK_FILTER_PROTOCOL_CONNECTION: {
        std::lock_guard<std::mutex> guard(impl->lock);
        ++impl->handshakes;
        // A non-zero return makes the library refuse the handshake, which has been counted by
        // then.
        return impl->refusing ? 1 : 0;
    }
    case LWS_CALLBACK_ESTABLISHED: {
        std::lock_guard<std::mutex> guard(impl->lock);
        impl->outgoing[wsi];
        break;
    }
    case LWS_CALLBACK_RECEIVE: {
        std::string frame;
        bool whole = false;
        {
            std::lock_guard<std::mutex> guard(impl->lock);
            // A message may come in several pieces: only the last one yields a frame, and the swap
            // leaves the buffer empty for the next message. "he" followed by "llo" is recorded
            // once, as "hello".
            std::string& part = impl->partial[wsi];
            if (lws_is_first_fragment(wsi)) part.clear();
            part.append(static_cast<const char*>(in), len);
            if (lws_is_final_fragment(wsi)) {
                frame.swap(part);
                whole = true;
                impl->frames.push_back(frame);
            }
        }
        if (!whole) break;
        bool answering;
        {
            std::lock_guard<std::mutex> guard(impl->lock);
            answering = impl->answering;
        }
        std::string reply = answering ? impl->answer(frame) : "";
        if (!reply.empty()) {
            std::lock_guard<std::mutex> guard(impl->lock);
            impl->outgoing[wsi].push_back(reply);
        }
        lws_callback_on_writable(wsi);
        break;
    }
    case LWS_CALLBACK_SERVER_WRITEABLE: {
        std::string text;
        bool more = false;
        {
            std::lock_guard<std::mutex> guard(impl->lock);
            // A drop wins over queued texts, which then stay unsent. Returning -1 has the library
            // close the connection.
            if (impl->dropping.count(wsi)) {
                impl->dropping.erase(wsi);
                return -1;
            }
            auto it = impl->outgoing.find(wsi);
            if (it == impl->outgoing.end() || it->second.empty()) break;
            text.swap(it->second.front());
            it->second.pop_front();
            // One frame goes out per writable callback, as the library expects; leftovers ask for
            // another.
            more = !it->second.empty();
        }
        // lws_write puts the frame header in the LWS_PRE bytes before the payload, so the buffer
        // has to reserve them.
        std::vector<unsigned char> buffer(LWS_PRE + text.size());
        std::memcpy(buffer.data() + LWS_PRE, text.data(), text.size());
        if (lws_write(wsi, buffer.data() + LWS_PRE, text.size(), LWS_WRITE_TEXT) < static_cast<int>(text.size()))
            return -1;
        if (more) lws_callback_on_writable(wsi);
        break;
    }
    case LWS_CALLBACK_EVENT_WAIT_CANCELLED: {
        std::lock_guard<std::mutex> guard(impl->lock);
        // Runs on the loop's thread after lws_cancel_service. Writable callbacks are requested
        // here on behalf of other threads, because the library does not allow that call from them.
        // Only connections open now are marked for dropping.
        if (impl->dropAll) {
            for (auto& entry : impl->outgoing) impl->dropping.insert(entry.first);
            impl->dropAll = false;
        }
        for (auto& entry : impl->outgoing)
            if (!entry.second.empty() || impl->dropping.count(entry.first)) lws_callback_on_writable(entry.first);
        break;
    }
    case LWS_CALLBACK_CLOSED: {
        std::lock_guard<std::mutex> guard(impl->lock);
        // The library may reuse the address for a later connection, which must not inherit a
        // queue, a fragment or a drop mark.
        impl->outgoing.erase(wsi);
        impl->partial.erase(wsi);
        impl->dropping.erase(wsi);
        break;
    }
    default: break;
    }
    return 0;
}

RaidRoom::RaidRoom() : m_impl(new Impl()) {}

RaidRoom::~RaidRoom() { stop(); }

// A running server gives false here, though start gives true. The TLS setting stays after stop, so
// a later start serves wss again.
bool RaidRoom::startSecure(const std::string& certFile, const std::string& keyFile) {
    if (m_impl->context) return false;
    m_impl->secure = true;
    m_impl->certFile = certFile;
    m_impl->keyFile = keyFile;
    return start();
}

bool RaidRoom::start() {
    if (m_impl->context) return true;
    lws_set_log_level(LLL_ERR, nullptr);
    struct lws_context_creation_info info;
    std::memset(&info, 0, sizeof(info));
    // Port 0 lets the system choose a free port, which is read back below once the context exists.
    info.port = 0;
    info.iface = "127.0.0.1";
    info.protocols = kProtocols;
    info.gid = -1;
    info.uid = -1;
    info.user = m_impl.get();
    info.options = LWS_SERVER_OPTION_DISABLE_IPV6;
    if (m_impl->secure) {
        info.options |= LWS_SERVER_OPTION_DO_SSL_GLOBAL_INIT;
        info.ssl_cert_filepath = m_impl->certFile.c_str();
        info.ssl_private_key_filepath = m_impl->keyFile.c_str();
    }
#ifdef RAID_ROOM_LSAN
    // libwebsockets keeps trust-store objects of a TLS vhost past lws_context_destroy; they are
    // the library's, made here only.
    if (m_impl->secure) __lsan_disable();
#endif
    m_impl->context = lws_create_context(&info);
#ifdef RAID_ROOM_LSAN
    if (m_impl->secure) __lsan_enable();
#endif
    if (!m_impl->context) return false;
    m_impl->port = lws_get_vhost_listen_port(lws_get_vhost_by_name(m_impl->context, "default"));
    if (m_impl->port <= 0) {
        lws_context_destroy(m_impl->context);
        m_impl->context = nullptr;
        return false;
    }
    // Cleared before the thread starts, or a restart after stop would end its loop at once.
    m_impl->stopping = false;
    Impl* impl = m_impl.get();
    m_impl->worker = std::thread([impl] {
        while (!impl->stopping) lws_service(impl->context, 0);
    });
    return true;
}

void RaidRoom::stop() {
    if (!m_impl->context) return;
    // The order matters: the flag is set before the wake-up so that the loop sees it, and the
    // context is destroyed only when no thread serves it any more. Recorded frames and the
    // handshake count remain.
    m_impl->stopping = true;
    lws_cancel_service(m_impl->context);
    if (m_impl->worker.joinable()) m_impl->worker.join();
    lws_context_destroy(m_impl->context);
    m_impl->context = nullptr;
}

int RaidRoom::port() const { return m_impl->port; }

std::string RaidRoom::url() const {
    return std::string(m_impl->secure ? "wss" : "ws") + "://127.0.0.1:" + std::to_string(m_impl->port) + "/raid";
}

std::vector<std::string> RaidRoom::frames() const {
    std::lock_guard<std::mutex> guard(m_impl->lock);
    return m_impl->frames;
}

size_t RaidRoom::frameCount() const {
    std::lock_guard<std::mutex> guard(m_impl->lock);
    return m_impl->frames.size();
}

int RaidRoom::connections() const {
    std::lock_guard<std::mutex> guard(m_impl->lock);
    return static_cast<int>(m_impl->outgoing.size());
}

int RaidRoom::handshakes() const {
    std::lock_guard<std::mutex> guard(m_impl->lock);
    return m_impl->handshakes;
}

void RaidRoom::push(const std::string& text) {
    {
        std::lock_guard<std::mutex> guard(m_impl->lock);
        // Connections opened later do not get this text. The wake-up follows outside the lock,
        // which the woken callback needs.
        for (auto& entry : m_impl->outgoing) entry.second.push_back(text);
    }
    if (m_impl->context) lws_cancel_service(m_impl->context);
}

void RaidRoom::dropAll() {
    {
        std::lock_guard<std::mutex> guard(m_impl->lock);
        m_impl->dropAll = true;
    }
    if (m_impl->context) lws_cancel_service(m_impl->context);
}

void RaidRoom::setRefusing(bool refusing) {
    std::lock_guard<std::mutex> guard(m_impl->lock);
    m_impl->refusing = refusing;
}

void RaidRoom::setAnswering(bool answering) {
    std::lock_guard<std::mutex> guard(m_impl->lock);
    m_impl->answering = answering;
}

}  // namespace standin
