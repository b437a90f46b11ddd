/*
 * Runs an HTTP server on the loopback address that speaks the client's sealed protocol and lets a
 * test script, hold, spoil and inspect the answers. A login gives the server a session key by way
 * of RSA; later requests are matched to it by their sid cookie, unsealed, answered from scripts or
 * the built-in desks, sealed again and recorded. Handlers run on the library's threads, and Impl's
 * mutex guards what they share with the test. Beneath them, a recording socket stream keeps the
 * raw request bytes, so header order and the exact request target can be checked.
 */
#include "server/StandinServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cjson/cJSON.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <thread>

#include "server/PackageCatalog.h"
#include "server/QuestDesk.h"
#include "server/TutorialDesk.h"
#include "server/ShopLedger.h"
#include "server/ServerKeys.h"
#include "services/N_QZ.h"

namespace standin {

namespace {

// ---- envelope helpers ------------------------------------------------------------------------

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A '+' stays a '+', which Base64 text needs, and a '%' without two hex digits after it is copied
// as it stands. "%2B" becomes "+", while "%2" stays "%2".
std::string urlDecode(const std::string& in) {
    std::string out;
    out.reserve(in.size());
    for (size_t i = 0; i < in.size(); ++i) {
        if (in[i] == '%' && i + 2 < in.size()) {
            int hi = hexValue(in[i + 1]), lo = hexValue(in[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out += static_cast<char>(hi * 16 + lo);
                i += 2;
                continue;
            }
        }
        out += in[i];
    }
    return out;
}

// Splits "a=1&b=2" without decoding, keeping the first value of each name.
std::map<std::string, std::string> formValues(const std::string& body) {
    std::map<std::string, std::string> values;
    size_t pos = 0;
    while (pos <= body.size()) {
        size_t amp = body.find('&', pos);
        if (amp == std::string::npos) amp = body.size();
        std::string pair = body.substr(pos, amp - pos);
        size_t eq = pair.find('=');
        // emplace does not overwrite, which is how the first value wins; a part without '=' is
        // dropped. Only the first '=' splits, so Base64 padding stays in the value.
        if (eq != std::string::npos) values.emplace(pair.substr(0, eq), pair.substr(eq + 1));
        pos = amp + 1;
    }
    return values;
}

std::string md5Hex(const std::string& text) {
    std::string out;
    N_QZ::md5(out, text);
    return out;
}

// Opens what the client sealed with encParam under keyText (the client hashes the key text).
std::string unsealRequestValue(const std::string& formValue, const std::string& keyText) {
    std::string plain;
    N_QZ::decParam(plain, urlDecode(formValue), md5Hex(keyText));
    return plain;
}

// AES-256-CBC with a zero IV; the key text is cut or zero-filled to 32 bytes, as the client
// reads it when it unseals.
std::string sealAnswerValue(const std::string& plain, const std::string& keyText,
                            ScriptedAnswer::Fill fill) {
    // Keys shorter than 32 characters keep zeros at the end, and characters past the 32nd have no
    // effect.
    unsigned char key[32] = {0};
    std::memcpy(key, keyText.data(), keyText.size() < 32 ? keyText.size() : 32);
    unsigned char iv[16] = {0};

    std::string filled = plain;
    if (fill == ScriptedAnswer::Fill::Pkcs7) {
        // Pkcs7 always adds something: 20 bytes get 12 bytes of value 12, and 32 bytes get a whole
        // extra block. Zero fill adds 12 zeros to the 20 and nothing to the 32.
        size_t n = 16 - filled.size() % 16;
        filled.append(n, static_cast<char>(n));
    } else if (filled.size() % 16 != 0) {
        filled.append(16 - filled.size() % 16, '\0');
    }

    std::string cipher(filled.size(), '\0');
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    int len = 0;
    EVP_EncryptInit_ex(ctx, EVP_aes_256_cbc(), nullptr, key, iv);
    // The text is already a whole number of blocks. With OpenSSL's own padding off, EncryptUpdate
    // puts out every block itself and no final call is needed.
    EVP_CIPHER_CTX_set_padding(ctx, 0);
    if (!filled.empty())
        EVP_EncryptUpdate(ctx, reinterpret_cast<unsigned char*>(&cipher[0]), &len,
                          reinterpret_cast<const unsigned char*>(filled.data()), static_cast<int>(filled.size()));
    EVP_CIPHER_CTX_free(ctx);

    std::string b64;
    N_QZ::base64Encode(b64, cipher, false);
    return b64;
}

// Gives two characters per byte, so randomHex(16) is 32 characters long, the length of a session
// key.
std::string randomHex(size_t bytes) {
    std::string raw(bytes, '\0');
    RAND_bytes(reinterpret_cast<unsigned char*>(&raw[0]), static_cast<int>(bytes));
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (unsigned char c : raw) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

// Top-level member names of a JSON object text, in document order; false when not an object.
bool objectKeys(const std::string& json, std::vector<std::string>& keys, cJSON** rootOut) {
    // On true the caller owns the tree in rootOut and must delete it; on false it has been freed
    // here and rootOut is null.
    keys.clear();
    cJSON* root = cJSON_ParseWithLength(json.data(), json.size());
    if (!root || !cJSON_IsObject(root)) {
        cJSON_Delete(root);
        *rootOut = nullptr;
        return false;
    }
    for (cJSON* m = root->child; m; m = m->next) keys.push_back(m->string ? m->string : "");
    *rootOut = root;
    return true;
}

std::string memberText(cJSON* root, const char* name) {
    cJSON* m = cJSON_GetObjectItemCaseSensitive(root, name);
    return cJSON_IsString(m) && m->valuestring ? m->valuestring : "";
}

// ---- connection handling that keeps the raw request bytes -----------------------------------

// A peer that sends or reads nothing for this long within a request has gone; a busy machine
// never keeps a live one that long.
const int kPeerStallMs = 60000;

// A socket stream that remembers every byte handed to the request parser, so that the header
// lines can be read back in wire order.
class RecordingStream : public httplib::Stream {
public:
    explicit RecordingStream(int sock) : m_sock(sock) {}

    // Bytes already buffered count as readable without asking the socket, which may have nothing
    // more to send.
    bool is_readable() const override { return m_pos < m_buf.size() || waitFor(POLLIN, kPeerStallMs); }
    bool is_writable() const override { return waitFor(POLLOUT, kPeerStallMs); }

    ssize_t read(char* ptr, size_t size) override {
        // The socket is read just when the buffer is used up. One recv may bring the end of this
        // request and the start of the next, and what the parser did not take waits here.
        if (m_pos >= m_buf.size()) {
            if (!waitFor(POLLIN, kPeerStallMs)) return -1;
            char tmp[4096];
            ssize_t n = ::recv(m_sock, tmp, sizeof(tmp), 0);
            // 0 means the peer closed the connection and a negative value an error; both go to the
            // library unchanged.
            if (n <= 0) return n;
            m_buf.assign(tmp, static_cast<size_t>(n));
            m_pos = 0;
        }
        size_t n = std::min(size, m_buf.size() - m_pos);
        std::memcpy(ptr, m_buf.data() + m_pos, n);
        // Records what the parser takes, not what arrived, so bytes of a following request stay
        // out of this one's record.
        m_recorded.append(m_buf, m_pos, n);
        m_pos += n;
        return static_cast<ssize_t>(n);
    }
    ssize_t write(const char* ptr, size_t size) override {
        if (!waitFor(POLLOUT, kPeerStallMs)) return -1;
        return ::send(m_sock, ptr, size, MSG_NOSIGNAL);
    }
    void get_remote_ip_and_port(std::string& ip, int& port) const override { address(true, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { address(false, ip, port); }
    socket_t socket() const override { return m_sock; }

    bool hasBuffered() const { return m_pos < m_buf.size(); }
    // Empties the record as it hands it over, so it must be taken once per request; whatever a
    // handler leaves behind would head the next request's bytes on this connection.
    std::string takeRecorded() {
        std::string out;
        out.swap(m_recorded);
        return out;
    }

private:
    // Timeouts and poll errors both give false. A hang-up gives true, and the recv or send that
    // follows then reports it.
    bool waitFor(short events, int ms) const {
        pollfd p{m_sock, events, 0};
        return ::poll(&p, 1, ms) > 0;
    }
    void address(bool remote, std::string& ip, int& port) const {
        sockaddr_in a{};
        socklen_t len = sizeof(a);
        int rc = remote ? ::getpeername(m_sock, reinterpret_cast<sockaddr*>(&a), &len)
                        : ::getsockname(m_sock, reinterpret_cast<sockaddr*>(&a), &len);
        // On failure ip and port keep the values the caller gave them.
        if (rc != 0) return;
        char text[INET_ADDRSTRLEN] = {0};
        ::inet_ntop(AF_INET, &a.sin_addr, text, sizeof(text));
        ip = text;
        port = ntohs(a.sin_port);
    }

    int m_sock;
    std::string m_buf;
    // Start of the bytes in m_buf that the parser has not taken yet.
    size_t m_pos = 0;
    std::string m_recorded;
};

// The library's handlers are not given the stream, so the connection's thread leaves it here for
// them. It is set just while that thread serves a connection and must not outlive the stream on
// its stack.
thread_local RecordingStream* t_stream = nullptr;

// Replaces the library's connection loop so that requests are read through a RecordingStream and
// idle connections end soon after a stop.
class RecordingServer : public httplib::Server {
public:
    std::atomic<bool> stopping{false};

private:
    bool process_and_close_socket(socket_t sock) override {
        int one = 1;  // answers go out in several writes: no waiting for acknowledgements
        ::setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &one, sizeof(one));
        {
            RecordingStream stream(sock);
            t_stream = &stream;
            // One connection serves at most 100 requests. At the last one count == 1 tells the
            // library to close, so the client is told before the socket goes away.
            for (int count = 100; count > 0 && waitForRequest(stream); --count) {
                bool closed = false;
                // Ranges are answered by the routes themselves (the asset host), never sliced again.
                if (!process_request(stream, count == 1, closed, [](httplib::Request& r) { r.ranges.clear(); }) ||
                    closed)
                    break;
            }
            t_stream = nullptr;
        }
        ::shutdown(sock, SHUT_RDWR);
        ::close(sock);
        return true;
    }

    // Keep-alive wait that notices a stop quickly.
    bool waitForRequest(RecordingStream& stream) {
        // A request that came along with the previous one is already in the buffer, and poll would
        // not report it.
        if (stream.hasBuffered()) return true;
        // Waits about five seconds in steps of 20 ms, so a stop is noticed within one step instead
        // of after the whole wait.
        for (int waited = 0; waited < 5000 && !stopping; waited += 20) {
            pollfd p{stream.socket(), POLLIN, 0};
            int rc = ::poll(&p, 1, 20);
            if (rc > 0) return true;
            if (rc < 0) return false;
        }
        return false;
    }
};

std::vector<std::pair<std::string, std::string>> headerLines(const std::string& raw) {
    std::vector<std::pair<std::string, std::string>> out;
    size_t end = raw.find("\r\n\r\n");
    // Without a blank line end is npos and the whole text is taken as the head; an empty record
    // gives no lines.
    std::string head = raw.substr(0, end);
    size_t pos = head.find("\r\n");  // skip the request line
    while (pos != std::string::npos && pos < head.size()) {
        pos += 2;
        size_t next = head.find("\r\n", pos);
        std::string line = head.substr(pos, next == std::string::npos ? std::string::npos : next - pos);
        size_t colon = line.find(':');
        if (colon != std::string::npos) {
            size_t v = colon + 1;
            while (v < line.size() && line[v] == ' ') ++v;
            out.emplace_back(line.substr(0, colon), line.substr(v));
        }
        pos = next;
    }
    return out;
}

// What a login leaves behind: both parts go into the body key of later requests and answers.
struct Session {
    std::string uuid;
    std::string key;
};

}  // namespace

// ---- ReceivedRequest -------------------------------------------------------------------------

static bool sameName(const std::string& a, const std::string& b) {
    // HTTP header names ignore case, so "cookie" and "Cookie" match.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::string ReceivedRequest::header(const std::string& name) const {
    int i = headerIndex(name);
    return i < 0 ? "" : headers[static_cast<size_t>(i)].second;
}

int ReceivedRequest::headerIndex(const std::string& name) const {
    // With a repeated header the first one counts, and header() follows the same choice.
    for (size_t i = 0; i < headers.size(); ++i)
        if (sameName(headers[i].first, name)) return static_cast<int>(i);
    return -1;
}

// ---- the server ------------------------------------------------------------------------------

struct StandinServer::Impl {
    RecordingServer http;
    std::thread thread;
    std::atomic<bool> listenEnded{false};
    std::string protocolKey;
    AssetHost assets;

    mutable std::mutex mutex;
    // Answers used up one at a time in the order scripted, while those in standing are given again
    // and again. One-shot answers go first.
    std::map<std::string, std::deque<ScriptedAnswer>> oneShot;
    std::map<std::string, ScriptedAnswer> standing;
    std::vector<ReceivedRequest> received;
    std::map<std::string, Session> sessions;      // sid -> session
    // Kept apart from sessions because a later login may seal its p1 with the key of the one
    // before.
    std::map<std::string, std::string> lastKeys;  // uuid -> key of its last login
    PackageCatalog catalog;
    ShopLedger shop;
    QuestDesk quests;
    TutorialDesk tutorial;
    int matchCount = -1;  // opponents in the last matching answer (-1: none sent as a list)
    std::string holdEntry;  // the entry whose next answer waits
    bool holding = false;   // an answer waits now
    bool released = false;
    std::condition_variable heldChanged;

    // On the request's own thread, its answer made: waits while asked to hold it.
    void holdIfAsked(const std::string& func) {
        std::unique_lock<std::mutex> lock(mutex);
        // The entry is cleared before waiting, so one request is held per holdNextAnswer and later
        // ones to the same function pass.
        if (holdEntry.empty() || func != holdEntry) return;
        holdEntry.clear();
        holding = true;
        // wait() lets go of the mutex, so other requests and the test go on meanwhile. Stopping
        // also ends the wait; otherwise stop() would wait for this thread for good.
        heldChanged.wait(lock, [this] { return released || http.stopping; });
        holding = released = false;
    }

    // Chooses by precedence: protocol checks, one-shot script, standing answer, built-in answers,
    // then a plain OK. The mutex is held throughout, also while the shop runs its after-credit
    // hook, so that hook must not call server methods that take this mutex, such as script() or
    // requests().
    ScriptedAnswer answerFor(const std::string& entry, const std::string& requestJson = "") {
        std::lock_guard<std::mutex> lock(mutex);
        // A fight against an opponent the last matching list did not hold is refused.
        if (entry == "colosseum/fight") {
            // Stands before the script lookup, so a refused fight does not use up the answer
            // scripted for the next one.
            std::string why = QuestDesk::checkFightIndex(requestJson, matchCount);
            if (!why.empty()) return ScriptedAnswer::error(QuestDesk::kRefusedCode, why);
        }
        // A malformed battle report is refused whatever the script says.
        if (entry == "quest/set_battledata") {
            std::string why = QuestDesk::checkReport(requestJson);
            if (!why.empty()) return ScriptedAnswer::error(QuestDesk::kRefusedCode, why);
        }
        auto q = oneShot.find(entry);
        // A queue that has run empty stays in the map, so emptiness is tested too; the entry then
        // falls back to its standing answer.
        if (q != oneShot.end() && !q->second.empty()) {
            ScriptedAnswer a = q->second.front();
            q->second.pop_front();
            return a;
        }
        auto s = standing.find(entry);
        if (s != standing.end()) return s->second;
        if (entry == "/session/login") return ScriptedAnswer::raw("{\"result\":\"OK\",\"user_id\":\"1000001\"}");
        if (entry == "download/check") return catalog.answerCheck(requestJson);
        if (entry == "shop/buy") return shop.answerBuy(requestJson);
        if (entry == "resource/delete_list") return ScriptedAnswer::raw(QuestDesk::fixture("resource_delete_list.json"));
        // The desks are asked in turn and the first to return true gives the answer, so an entry
        // both know belongs to the tutorial.
        ScriptedAnswer desk;
        if (tutorial.answer(entry, requestJson, desk)) return desk;
        if (quests.answer(entry, requestJson, desk)) return desk;
        if (entry == "shop") return shop.answerList();
        if (entry == "shop/ageregist") return shop.answerAgeRegist(requestJson);
        if (entry == "player/stamina") return shop.answerRecovery(false);
        if (entry == "player/colosseum_stamina") return shop.answerRecovery(true);
        if (entry == "player/update_profile") return shop.answerProfile(requestJson);
        return ScriptedAnswer::ok();
    }

    void record(ReceivedRequest r) {
        std::lock_guard<std::mutex> lock(mutex);
        received.push_back(std::move(r));
    }

    static std::string sidOf(const httplib::Request& req) {
        std::string cookie = req.get_header_value("Cookie");
        size_t p = cookie.find("sid=");
        if (p == std::string::npos) return "";
        size_t e = cookie.find(';', p);
        // Cuts between "sid=" and the next ';': in "sid=ab; x=1" p is 0 and e is 6, which leaves
        // two characters. Without a ';' the rest of the header is taken.
        return cookie.substr(p + 4, e == std::string::npos ? std::string::npos : e - p - 4);
    }

    ReceivedRequest begin(const httplib::Request& req) {
        ReceivedRequest r;
        r.at = std::chrono::steady_clock::now();
        r.path = req.path;
        // Has to run once for each request, even one refused later, so that the connection's next
        // request starts with an empty record.
        std::string raw = t_stream ? t_stream->takeRecorded() : std::string();
        r.headers = headerLines(raw);
        r.body = req.body;
        auto form = formValues(req.body);
        // count() is asked first because operator[] would add the missing name; p1 and p2 stay
        // URL-encoded, as received.
        r.p1 = form.count("p1") ? form["p1"] : "";
        r.p2 = form.count("p2") ? form["p2"] : "";
        return r;
    }

    void login(const httplib::Request& req, httplib::Response& res) {
        ReceivedRequest r = begin(req);
        r.func = "/session/login";
        Session session;
        std::string sid;

        std::string cipher;
        N_QZ::base64Decode(cipher, urlDecode(r.p2));
        std::string json;
        cJSON* root = nullptr;
        // The order matters: the RSA block yields the JSON, and the JSON yields the key and time
        // that the checks below use. On any failure root stays null and the request counts as not
        // unsealed.
        if (!r.p2.empty() && ServerKeys::shared().decrypt(cipher, json) && objectKeys(json, r.jsonKeys, &root)) {
            r.json = json;
            r.uuid = memberText(root, "uuid");
            session.uuid = r.uuid;
            session.key = memberText(root, "key");
            std::string sentTime = memberText(root, "time");
            cJSON_Delete(root);

            // The device's last key is tried before the protocol key that a first login uses.
            // Whichever opens p1 to the same time as in the payload is noted as sealKey.
            std::vector<std::string> candidates;
            {
                std::lock_guard<std::mutex> lock(mutex);
                auto k = lastKeys.find(r.uuid);
                if (k != lastKeys.end()) candidates.push_back(k->second);
            }
            candidates.push_back(protocolKey);
            for (const std::string& k : candidates) {
                if (unsealRequestValue(r.p1, k) == sentTime) {
                    r.sealKey = k;
                    r.time = sentTime;
                    break;
                }
            }
            // A p1 the server cannot open (it may not know the device's previous key) is only
            // noted: the payload itself proves the login.
            r.unsealed = session.key.size() == 32 && !r.uuid.empty();
            // The answer is sealed with the client's time, so the payload's time stands in when no
            // candidate opened p1.
            if (r.time.empty()) r.time = sentTime;
        }

        if (r.unsealed) {
            sid = randomHex(16);
            std::lock_guard<std::mutex> lock(mutex);
            // One session per uuid: a new login ends the older one, whose sid then gets 401.
            for (auto it = sessions.begin(); it != sessions.end();)
                it = it->second.uuid == session.uuid ? sessions.erase(it) : std::next(it);
            sessions[sid] = session;
            lastKeys[session.uuid] = session.key;
        }
        // Asked even for a login that did not unseal, so that login uses up a scripted answer too.
        // A scripted error status is kept; just a 200 turns into 400.
        ScriptedAnswer a = answerFor(r.func);
        if (!r.unsealed && a.status == 200) a = ScriptedAnswer::http(400);
        respond(res, a, session, sid, r.time);
        r.answeredStatus = a.status;
        // Recorded last, with the status filled in, so requests() shows a request once its answer
        // has been made.
        record(std::move(r));
    }

    void app(const httplib::Request& req, httplib::Response& res, const std::string& multiFunc) {
        ReceivedRequest r = begin(req);
        std::string sid = sidOf(req);
        Session session;
        bool known = false;
        {
            std::lock_guard<std::mutex> lock(mutex);
            auto s = sessions.find(sid);
            if (!sid.empty() && s != sessions.end()) {
                // Copied under the lock, since another login may erase the map's entry while this
                // request is still being answered.
                session = s->second;
                known = true;
            }
        }
        if (known) {
            r.sealKey = session.key;
            r.uuid = session.uuid;
            // p1 has to be opened first: the key of p2 is the session key, this time and the uuid
            // joined together.
            r.time = unsealRequestValue(r.p1, session.key);
            r.json = unsealRequestValue(r.p2, session.key + r.time + session.uuid);
            cJSON* root = nullptr;
            // An empty time means p1 did not open, and the body is then not looked at further.
            if (!r.time.empty() && objectKeys(r.json, r.jsonKeys, &root)) {
                r.unsealed = true;
                r.func = memberText(root, "func");
                cJSON_Delete(root);
            }
        }
        // The path decides over the body: /log has a name of its own, and a multi request is named
        // by its URL even if its JSON carries another func.
        if (req.path == "/log") r.func = "/log";
        else if (!multiFunc.empty()) r.func = multiFunc;

        ScriptedAnswer a;
        // An unknown session gets 401 and a body that does not open 400. Neither reaches
        // answerFor, so scripted answers stay queued.
        if (!known) a = ScriptedAnswer::http(401);
        else if (!r.unsealed) a = ScriptedAnswer::http(400);
        else a = answerFor(r.func, r.json);
        if (r.func == "colosseum/matching") {
            std::lock_guard<std::mutex> lock(mutex);
            // Taken from the answer chosen, scripted or not, so a following colosseum/fight is
            // checked against the list this client was given.
            matchCount = QuestDesk::matchCount(a.body);
        }
        // Held after the answer is chosen but before it is sent or recorded: while it waits, the
        // request is missing from requests(), and scripts added now do not change it.
        if (known && r.unsealed) holdIfAsked(r.func);
        respond(res, a, session, known ? sid : std::string(), r.time);
        r.answeredStatus = a.status;
        record(std::move(r));
    }

    void respond(httplib::Response& res, const ScriptedAnswer& a, const Session& session,
                 const std::string& sid, std::string time) {
        if (!a.omitCookie) {
            std::string cookie = a.setCookie;
            // Without a session the client still gets a cookie, with a random sid that matches no
            // entry in sessions and leads to 401 when sent back.
            if (cookie.empty()) cookie = "sid=" + (sid.empty() ? randomHex(16) : sid) + "; path=/";
            res.set_header("Set-Cookie", cookie);
        }
        res.status = a.status;
        // Error statuses carry plain text and no seal, so the fill and malform settings matter for
        // status 200 alone.
        if (a.status != 200) {
            res.set_content("error", "text/plain");
            return;
        }
        if (time.empty()) time = std::to_string(static_cast<long>(::time(nullptr)));

        std::string key = session.key;
        // Replaced before bodyKey is derived, so neither p1 nor p2 opens with the client's key.
        if (a.malform == ScriptedAnswer::Malform::WrongKey) key = randomHex(16);
        // Mirrors how requests are sealed: the client opens p1 with the session key, then needs
        // that time to build the key for p2.
        std::string bodyKey = md5Hex(key + time + session.uuid);
        std::string body = a.malform == ScriptedAnswer::Malform::SealedNotJson ? std::string("<html>busy</html>") : a.body;
        std::string p1 = sealAnswerValue(time, key, a.fill);
        std::string p2 = sealAnswerValue(body, bodyKey, a.fill);
        // A 32-byte seal is 44 characters of padded Base64; 44 / 2 - 3 keeps 19, which hold 14
        // whole bytes, less than one block.
        if (a.malform == ScriptedAnswer::Malform::TruncatedSeal) p2 = p2.substr(0, p2.size() / 2 - 3);
        if (a.malform == ScriptedAnswer::Malform::NotBase64) p1 = p2 = "*** ~~ !! ***";
        std::string outer = "{\"p1\":\"" + p1 + "\",\"p2\":\"" + p2 + "\"}";

        // These cases spoil the outer text, after the sealing; the ones above change what is
        // sealed or the sealed values.
        switch (a.malform) {
        case ScriptedAnswer::Malform::EmptyBody: outer.clear(); break;
        case ScriptedAnswer::Malform::NotJson: outer = "Service temporarily busy"; break;
        case ScriptedAnswer::Malform::Truncated: outer = outer.substr(0, outer.size() / 2); break;
        case ScriptedAnswer::Malform::DropConnection: {
            // The library calls the provider after this function has returned, so the text is
            // shared with the lambda instead of living on this stack.
            auto shared = std::make_shared<std::string>(outer);
            // Announces the full length, sends half, then returns false, which makes the library
            // give up and close the connection.
            res.set_content_provider(shared->size(), "application/json",
                                     [shared](size_t offset, size_t, httplib::DataSink& sink) {
                                         if (offset == 0) sink.write(shared->data(), shared->size() / 2);
                                         return false;
                                     });
            return;
        }
        default: break;
        }
        res.set_content(outer, "application/json");
    }
};

StandinServer::StandinServer(std::string protocolKey)
    : m_protocolKey(std::move(protocolKey)), m_impl(new Impl) {
    m_impl->protocolKey = m_protocolKey;
    // The handlers keep a plain pointer; it stays valid because the HTTP server that owns them is
    // itself a member of Impl.
    Impl* impl = m_impl.get();
    impl->http.Post("/session/login", [impl](const httplib::Request& q, httplib::Response& s) { impl->login(q, s); });
    impl->http.Post("/app", [impl](const httplib::Request& q, httplib::Response& s) { impl->app(q, s, ""); });
    impl->http.Post("/log", [impl](const httplib::Request& q, httplib::Response& s) { impl->app(q, s, ""); });
    impl->http.Get(std::string(AssetHost::kPathPrefix) + "(.+)", [impl](const httplib::Request& q, httplib::Response& s) {
        // The request line as sent: its target keeps the query text exactly.
        std::string raw = t_stream ? t_stream->takeRecorded() : std::string();
        std::string line = raw.substr(0, raw.find("\r\n"));
        // The target lies between the first and last space: in "GET /a?x=1 HTTP/1.1" these are at
        // 3 and 10, giving "/a?x=1". Without two spaces the decoded path is used.
        size_t a = line.find(' '), b = line.rfind(' ');
        std::string target = a != std::string::npos && b > a ? line.substr(a + 1, b - a - 1) : q.path;
        impl->assets.handle(q, s, target);
    });
    impl->http.Post(R"(/app/multi/(.+))", [impl](const httplib::Request& q, httplib::Response& s) {
        // The function name is what follows /app/multi/, slashes included.
        impl->app(q, s, q.matches.size() > 1 ? q.matches[1].str() : std::string());
    });
}

StandinServer::~StandinServer() { stop(); }

bool StandinServer::start() {
    if (isRunning()) return true;
    ServerKeys::shared();  // make the key pair before the first login arrives
    // Reset here so that a server stopped before can start again; left set, idle connections would
    // end at once.
    m_impl->http.stopping = false;
    m_impl->assets.setStopping(false);
    // The system picks a free port, so several test processes can run side by side; the port may
    // differ after each start.
    m_port = m_impl->http.bind_to_any_port("127.0.0.1");
    if (m_port <= 0) return false;
    // The library makes its Range-header patterns on first use (function-local statics) and is
    // built without ThreadSanitizer, which cannot see that first use's guard: made here, before any
    // worker thread, they are not reported as a race between two workers' ranged requests.
    httplib::Ranges ranges;
    httplib::detail::parse_range_header("bytes=0-0", ranges);
    // Cleared before the thread exists, as the loop below would otherwise take an earlier run's
    // end for this one's.
    m_impl->listenEnded = false;
    m_impl->thread = std::thread([this] {
        m_impl->http.listen_after_bind();
        m_impl->listenEnded = true;
    });
    // Until it listens, or its listening ended: however long a busy machine takes to start it.
    while (!m_impl->http.is_running() && !m_impl->listenEnded)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return m_impl->http.is_running();
}

void StandinServer::stop() {
    {
        // The flag is set under the mutex so that a request about to wait in holdIfAsked either
        // sees it or is already waiting when notify_all comes.
        std::lock_guard<std::mutex> lock(m_impl->mutex);
        m_impl->http.stopping = true;
        m_impl->holdEntry.clear();
    }
    m_impl->heldChanged.notify_all();
    m_impl->assets.setStopping(true);
    // Comes after the held answer and the assets have been told to stop, since the join below ends
    // only when the running handlers have returned. A second stop() finds nothing to join.
    m_impl->http.stop();
    if (m_impl->thread.joinable()) m_impl->thread.join();
}

bool StandinServer::isRunning() const { return m_impl->thread.joinable() && m_impl->http.is_running(); }

// Holds the port of the latest start(), so it is of use after start() has returned true.
std::string StandinServer::baseUrl() const { return "http://127.0.0.1:" + std::to_string(m_port); }

AssetHost& StandinServer::assets() { return m_impl->assets; }

std::string StandinServer::resourceBaseUrl() const { return baseUrl() + AssetHost::kPathPrefix; }

bool StandinServer::writeKeyFile(const std::string& dir) const {
    return ServerKeys::shared().writePublicKeyFile(dir, m_protocolKey);
}

void StandinServer::script(const std::string& entry, ScriptedAnswer answer) {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    // Answers for the same entry queue up and are given in the order they were scripted.
    m_impl->oneShot[entry].push_back(std::move(answer));
}

void StandinServer::setStandingAnswer(const std::string& entry, ScriptedAnswer answer) {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    m_impl->standing[entry] = std::move(answer);
}

void StandinServer::clearScripts() {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    m_impl->oneShot.clear();
    m_impl->standing.clear();
}

void StandinServer::holdNextAnswer(const std::string& entry) {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    // A single entry can be waiting to be held; a second call before it is met replaces the first.
    m_impl->holdEntry = entry;
}

bool StandinServer::holdsAnswer() const {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    return m_impl->holding;
}

void StandinServer::releaseHeldAnswer() {
    {
        std::lock_guard<std::mutex> lock(m_impl->mutex);
        // With no answer waiting, the request to hold is withdrawn instead. Setting released then
        // would let the next held answer through at once.
        if (m_impl->holding) m_impl->released = true;
        else m_impl->holdEntry.clear();
    }
    m_impl->heldChanged.notify_all();
}

std::vector<ReceivedRequest> StandinServer::requests() const {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    // Returns a copy, so the test can look through it while further requests are recorded.
    return m_impl->received;
}

size_t StandinServer::requestCount() const {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    return m_impl->received.size();
}

void StandinServer::clearRequests() {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    m_impl->received.clear();
}

void StandinServer::forgetSessions() {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    // Later requests with an old sid get 401, as after an expired session. lastKeys stays, so the
    // p1 of the next login can still be opened with the previous key.
    m_impl->sessions.clear();
}

PackageCatalog& StandinServer::packages() { return m_impl->catalog; }
// Handed out without Impl's mutex; the ledger locks itself in its own methods.
ShopLedger& StandinServer::shop() { return m_impl->shop; }
TutorialDesk& StandinServer::tutorial() { return m_impl->tutorial; }

void StandinServer::useReplySet(const std::string& folder) {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    m_impl->quests.useReplySet(folder);
}

std::string StandinServer::sessionKeyOf(const std::string& uuid) const {
    std::lock_guard<std::mutex> lock(m_impl->mutex);
    // Sessions are keyed by sid, so the uuid has to be searched for; login keeps at most one per
    // uuid, which makes the first match the right one.
    for (const auto& s : m_impl->sessions)
        if (s.second.uuid == uuid) return s.second.key;
    return "";
}

}  // namespace standin
