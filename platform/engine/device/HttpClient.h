#pragma once
// Sends HttpRequests with libcurl on one worker thread (several transfers in flight at once) and
// delivers each outcome on the main thread, through the scheduler's main-thread queue, when the
// director next steps. Main thread only, apart from the worker it owns.
//
// - send() retains the request (and so its target) until the callback has run; then the request is
//   released and the response handed to the callback is released after it returns.
// - Every transfer speaks HTTP/1.1 (header names keep their case), sends no "Expect: 100-continue",
//   verifies TLS peers and host names, and is limited to http and https URLs.
// - cancelRequestsForTarget drops every pending delivery to that target and releases it; the
//   transfers are abandoned.
#include <cstddef>
#include <list>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/Object.h"

namespace engine {

class HttpRequest;
class HttpResponse;
class Scheduler;

class HttpClient : public Object {
public:
    static HttpClient* getInstance();
    // Stops the worker and drops every pending delivery (their requests are released, no callback
    // runs); safe from inside a completion callback.
    static void destroyInstance();
    // Whether the shared client exists (without making it).
    static bool hasInstance();

    void send(HttpRequest* request);
    void cancelRequestsForTarget(Object* target);

    // Seconds; they apply to requests sent afterwards.
    void setTimeoutForConnect(int seconds) { m_connectTimeout = seconds; }
    int getTimeoutForConnect() const { return m_connectTimeout; }
    // Limit for the whole transfer.
    void setTimeoutForRead(int seconds) { m_readTimeout = seconds; }
    int getTimeoutForRead() const { return m_readTimeout; }

    // Requests sent and neither delivered nor dropped yet.
    size_t pendingRequestCount() const { return m_inFlight.size(); }
    // Of those, the ones whose answer is back and waits for the main thread's delivery; the
    // director's next step delivers them.
    size_t arrivedResponseCount();

private:
    struct Job;
    friend struct HttpClientExitGuard;

    HttpClient();
    ~HttpClient() override;

    void startWorker();
    void stopWorker();
    void workerLoop();
    void dispatchResponses();
    // Prepares the easy handle; false (with the reason in the job) when the request cannot be sent.
    static bool setUpTransfer(void* easy, Job* job);

    Scheduler* m_scheduler;
    int m_connectTimeout = 30;
    int m_readTimeout = 60;
    bool m_dropDeliveries = false;

    // Main thread only.
    std::list<std::shared_ptr<Job>> m_inFlight;

    // Shared with the worker.
    std::mutex m_mutex;
    std::vector<std::shared_ptr<Job>> m_incoming;
    std::vector<std::shared_ptr<Job>> m_done;
    bool m_stop = false;
    void* m_multi = nullptr;
    std::thread m_worker;
};

}  // namespace engine
