#pragma once
// The asset host of the stand-in server: serves packages under "/Resources/production/" with a
// size query (HEAD with Content-Length) and ranged GETs (206 with Content-Range), and can be
// switched to misbehave in the ways a real host or network does.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace standin {

// What the host saw of one request.
struct AssetRequest {
    std::chrono::steady_clock::time_point at;  // when it arrived
    std::string method;  // "HEAD" or "GET"
    std::string name;    // the path below the prefix
    bool hasQuery = false;
    std::string query;   // the text after "?"
    std::string range;   // the Range header, "" when none
    std::string userAgent;
    int status = 0;      // what the host answered
};

class AssetHost {
public:
    static const char* const kPathPrefix;  // "/Resources/production/"

    enum class Fault {
        None,
        FullBody,           // a ranged GET gets 200 and the whole file
        WrongContentRange,  // 206 with the right bytes but a Content-Range one byte off
        ShortBody,          // 206 with the asked Content-Range but only half the bytes
        DropMidway,         // half the announced body, then the connection closes
        HeadWithoutSize,    // a HEAD answered without Content-Length
        ServerError,        // a GET answered 500
    };

    void putPackage(const std::string& name, std::string bytes);
    void removePackage(const std::string& name);
    void clearPackages();

    // The next `count` requests the fault applies to (HEADs for HeadWithoutSize, GETs for the
    // others) misbehave; -1: every one until the fault is changed.
    void setFault(Fault fault, int count = -1);
    // Bodies go out in chunks of chunkBytes with delayMs after each; 0 turns it off.
    void setThrottle(size_t chunkBytes, int delayMs);
    // From now on every body (each ranged part on its own) stops after its first `bytes` bytes
    // and waits there until releaseBodies() or a stop: a download held at that exact point.
    void holdBodiesAfter(size_t bytes);
    void releaseBodies();
    // Bodies waiting at the hold now.
    int heldBodies() const;

    std::vector<AssetRequest> requests() const;
    void clearRequests();

    // While set, bodies still being sent (held ones too) stop at their next chunk.
    void setStopping(bool stopping);

    // For the server: target is the request line's target as sent ("/Resources/...?...").
    void handle(const httplib::Request& request, httplib::Response& response, const std::string& target);

private:
    // Takes the fault for one request of that method, counting it down.
    Fault takeFault(const std::string& method);
    // Before a body's bytes from `at` on go out: shortens n to end at the hold, or waits at the
    // hold while it lasts. False when the host stops meanwhile.
    bool passHold(long long at, size_t& n);

    mutable std::mutex m_mutex;
    std::map<std::string, std::shared_ptr<const std::string>> m_packages;
    Fault m_fault = Fault::None;
    int m_faultCount = 0;
    size_t m_throttleChunk = 0;
    int m_throttleDelayMs = 0;
    std::vector<AssetRequest> m_requests;
    long long m_holdAfter = -1;  // no hold
    int m_held = 0;
    std::condition_variable m_holdChanged;
    std::atomic<bool> m_stopping{false};
};

}  // namespace standin
