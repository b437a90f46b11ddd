/*
 * Runs HTTP transfers on a worker thread and brings each outcome back to the main thread. send()
 * copies a request into a Job, lists it in m_inFlight and queues it in m_incoming; workerLoop()
 * drives it with libcurl's multi interface, moves it to m_done and asks the scheduler to run
 * dispatchResponses(), which calls the target and releases the request. m_mutex guards both queues
 * and m_stop, while m_inFlight and the request reference counts are left to the main thread. The
 * worker starts with the first send and has to be joined before its multi handle is freed.
 */
#include "engine/device/HttpClient.h"

#include <curl/curl.h>
#include <strings.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <map>
#include <string>

#include "engine/scene/Director.h"
#include "engine/device/HttpRequest.h"
#include "engine/device/HttpResponse.h"
#include "engine/base/FaultInjection.h"
#include "engine/base/TestPoint.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"

namespace engine {

// Held by shared_ptr from m_inFlight and from whichever queue or worker map has it at the moment.
// The plain fields need no lock of their own, because ownership passes between the threads through
// queues guarded by m_mutex.
struct HttpClient::Job {
    // Copied from the request on the main thread before the worker sees the job.
    std::string url;
    std::string tag;
    HttpRequest::Type type = HttpRequest::kHttpUnknown;
    std::vector<std::string> headers;
    std::vector<char> body;
    long connectTimeout = 0;
    long timeout = 0;

    // Written by the worker, read on the main thread after the hand-back.
    bool transferred = false;
    long code = -1;
    std::vector<char> data;
    std::vector<char> header;
    std::string error;
    char errorBuffer[CURL_ERROR_SIZE] = {0};
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;

    // Atomic because the main thread sets it while the worker may be reading it in the middle of a
    // transfer.
    std::atomic<bool> cancelled{false};

    // Main thread only.
    HttpRequest* request = nullptr;
};

namespace {

HttpClient* s_client = nullptr;

// libcurl calls this once per chunk, so it appends. Returning anything but the full byte count
// would make libcurl abort the transfer.
size_t appendBytes(char* data, size_t size, size_t count, void* userdata) {
    auto* out = static_cast<std::vector<char>*>(userdata);
    out->insert(out->end(), data, data + size * count);
    return size * count;
}

// A non-zero return makes libcurl end the transfer with an error, so a cancelled job still
// finishes and travels back through m_done.
int abortWhenCancelled(void* userdata, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::atomic<bool>*>(userdata)->load() ? 1 : 0;
}

// Ignores case. With the name "Expect:" (7 characters), "expect: x" matches and "Expectation: x"
// does not, because the colon is compared too.
bool startsWithHeader(const std::string& line, const char* name) {
    size_t n = strlen(name);
    return line.size() >= n && strncasecmp(line.c_str(), name, n) == 0;
}

}  // namespace

// Joins the worker when the process ends with the client still alive, so no transfer runs while
// the C++ runtime tears itself down.
struct HttpClientExitGuard {
    ~HttpClientExitGuard() {
        // Only joins the thread; the client is not deleted here.
        if (s_client) s_client->stopWorker();
    }
};
static HttpClientExitGuard s_exitGuard;

HttpClient* HttpClient::getInstance() {
    if (!s_client) s_client = new HttpClient();
    return s_client;
}

bool HttpClient::hasInstance() { return s_client != nullptr; }

// The pointer is cleared first, so main-thread calls already queued find no client. The drop flag
// matters when this runs inside a callback: dispatchResponses() still holds a reference and goes
// through the rest of its batch, releasing requests without calling anyone.
void HttpClient::destroyInstance() {
    if (!s_client) return;
    HttpClient* c = s_client;
    s_client = nullptr;
    c->m_dropDeliveries = true;
    c->release();
}

// The scheduler is looked up here so that the worker can use the stored pointer without touching
// the director. libcurl's global setup runs once per process, even if the client is destroyed and
// made again.
HttpClient::HttpClient() : m_scheduler(Director::getInstance()->getScheduler()) {
    static std::once_flag s_curlInit;
    std::call_once(s_curlInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// The worker is joined first, since it may still be using the jobs. Whatever remains in m_inFlight
// was never dispatched and still owns one reference to its request.
HttpClient::~HttpClient() {
    stopWorker();
    for (auto& job : m_inFlight) safeRelease(job->request);
    m_inFlight.clear();
}

void HttpClient::startWorker() {
    if (m_worker.joinable()) return;
    // The multi handle and the cleared stop flag must be in place before the thread starts, as
    // workerLoop() reads both at once.
    m_multi = curl_multi_init();
    m_stop = false;
    m_worker = std::thread([this] { workerLoop(); });
}

// The order is fixed: set the flag, wake the poll, join, then free the multi handle, which
// workerLoop() still needs on its way out to detach active transfers. A second call finds no
// joinable thread and returns.
void HttpClient::stopWorker() {
    if (!m_worker.joinable()) return;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    curl_multi_wakeup(m_multi);
    m_worker.join();
    curl_multi_cleanup(m_multi);
    m_multi = nullptr;
}

void HttpClient::send(HttpRequest* request) {
    if (!request) return;
    auto job = std::make_shared<Job>();
    job->url = request->getUrl();
    job->tag = request->getTag();
    job->type = request->getRequestType();
    job->headers = request->getHeaders();
    job->body.assign(request->getRequestData(), request->getRequestData() + request->getRequestDataSize());
    job->connectTimeout = m_connectTimeout;
    job->timeout = m_readTimeout;
    job->request = request;
    request->retain();
    // Listed before the worker can see the job, so the reference taken above has an owner whatever
    // becomes of the transfer.
    m_inFlight.push_back(job);

    startWorker();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_incoming.push_back(job);
    }
    // Cuts short the worker's poll, which could otherwise sit for up to a second before noticing
    // the new job. A wakeup sent between polls makes the next one return at once.
    curl_multi_wakeup(m_multi);
}

// A null target is refused because it would match requests that have no callback. Matching jobs
// stay in m_inFlight until the worker hands them back; clearing the callback gives up the target's
// reference now.
void HttpClient::cancelRequestsForTarget(Object* target) {
    if (!target) return;
    for (auto& job : m_inFlight) {
        if (job->request && !job->cancelled && job->request->getTarget() == target) {
            job->cancelled = true;
            job->request->setResponseCallback(nullptr, nullptr);
        }
    }
    // The worker aborts cancelled transfers on its next pass.
    if (m_multi) curl_multi_wakeup(m_multi);
}

void HttpClient::workerLoop() {
    CURLM* multi = static_cast<CURLM*>(m_multi);
    std::map<CURL*, std::shared_ptr<Job>> active;
    for (;;) {
        std::vector<std::shared_ptr<Job>> fresh;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_stop) break;
            // Takes the whole queue in one swap, so the lock is not held during any libcurl call.
            fresh.swap(m_incoming);
        }
        std::vector<std::shared_ptr<Job>> finished;
        for (auto& job : fresh) {
            CURL* e = curl_easy_init();
            job->easy = e;
            // A job that cannot be set up joins the finished list with code -1, so its target
            // hears of the failure in the same way as a transport error.
            if (!e || !setUpTransfer(e, job.get())) {
                if (job->error.empty()) job->error = "could not set up the transfer";
                if (e) curl_easy_cleanup(e);
                job->easy = nullptr;
                curl_slist_free_all(job->headerList);
                job->headerList = nullptr;
                finished.push_back(job);
                continue;
            }
            curl_multi_add_handle(multi, e);
            active[e] = job;
            TestPoint::reach("request handed over", job->tag.c_str());
        }

        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            auto it = active.find(msg->easy_handle);
            if (it == active.end()) continue;
            std::shared_ptr<Job> job = it->second;
            active.erase(it);
            // Copied out now, because the message is no longer valid once its handle is removed
            // from the multi handle.
            CURLcode result = msg->data.result;
            if (result == CURLE_OK && FaultInjection::shouldFail("HTTP transfer")) result = CURLE_RECV_ERROR;
            if (result == CURLE_OK) {
                job->transferred = true;
                curl_easy_getinfo(job->easy, CURLINFO_RESPONSE_CODE, &job->code);
            } else {
                job->code = -1;
                job->error = job->errorBuffer[0] ? job->errorBuffer : curl_easy_strerror(result);
            }
            // Detach, clean up, then free the header list: libcurl does not copy that list, so it
            // has to outlive the easy handle's use of it.
            curl_multi_remove_handle(multi, job->easy);
            curl_easy_cleanup(job->easy);
            job->easy = nullptr;
            curl_slist_free_all(job->headerList);
            job->headerList = nullptr;
            if (job->transferred) TestPoint::reach("answer arrived", job->tag.c_str());
            finished.push_back(job);
        }

        if (!finished.empty()) {
            // Queued with the answers, so an answer counted as arrived is delivered at the next step.
            std::lock_guard<std::mutex> lock(m_mutex);
            m_done.insert(m_done.end(), finished.begin(), finished.end());
            // The function captures nothing and looks the client up when it runs, so one left over
            // after destroyInstance() does nothing or merely finds an empty m_done in a newer
            // client.
            m_scheduler->performFunctionInMainThread([] {
                if (s_client) s_client->dispatchResponses();
            });
        }
        // Sleeps until a socket is ready, a libcurl timer is due, a wakeup arrives or 1000 ms
        // pass.
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    // Stopping abandons unfinished transfers without reporting them; their requests are released
    // on the main thread by the destructor.
    for (auto& entry : active) {
        curl_multi_remove_handle(multi, entry.first);
        curl_easy_cleanup(entry.first);
        curl_slist_free_all(entry.second->headerList);
        entry.second->headerList = nullptr;
        entry.second->easy = nullptr;
    }
}

bool HttpClient::setUpTransfer(void* easy, Job* job) {
    CURL* e = static_cast<CURL*>(easy);
    curl_easy_setopt(e, CURLOPT_URL, job->url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // Keeps libcurl from using signals for timeouts, which do not suit a multi-threaded process.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT, job->connectTimeout);
    curl_easy_setopt(e, CURLOPT_TIMEOUT, job->timeout);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, appendBytes);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &job->data);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, appendBytes);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, &job->header);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, job->errorBuffer);
    // The progress callback is off by default; without this line abortWhenCancelled would never be
    // called.
    curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, abortWhenCancelled);
    curl_easy_setopt(e, CURLOPT_XFERINFODATA, &job->cancelled);

    bool hasExpect = false;
    for (const std::string& line : job->headers) {
        job->headerList = curl_slist_append(job->headerList, line.c_str());
        if (startsWithHeader(line, "Expect:")) hasExpect = true;
    }
    // A name with nothing after the colon tells libcurl to leave that header out. A caller's own
    // Expect line takes precedence.
    if (!hasExpect) job->headerList = curl_slist_append(job->headerList, "Expect:");
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, job->headerList);

    // libcurl keeps this pointer without copying, so the bytes live in the Job. An empty body
    // passes "" because a null pointer would make libcurl fetch the POST body from its read
    // callback.
    const char* body = job->body.empty() ? "" : job->body.data();
    const curl_off_t bodySize = static_cast<curl_off_t>(job->body.size());
    switch (job->type) {
        case HttpRequest::kHttpGet:
            curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
            break;
        case HttpRequest::kHttpPost:
            curl_easy_setopt(e, CURLOPT_POST, 1L);
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, bodySize);
            curl_easy_setopt(e, CURLOPT_POSTFIELDS, body);
            break;
        case HttpRequest::kHttpPut:
            // Setting the post fields makes this a POST internally; the custom verb only replaces
            // the word on the request line.
            curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, "PUT");
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, bodySize);
            curl_easy_setopt(e, CURLOPT_POSTFIELDS, body);
            break;
        case HttpRequest::kHttpDelete:
            curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, "DELETE");
            if (bodySize > 0) {
                curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, bodySize);
                curl_easy_setopt(e, CURLOPT_POSTFIELDS, body);
            }
            break;
        default:
            job->error = "request type not set";
            return false;
    }
    return true;
}

size_t HttpClient::arrivedResponseCount() {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_done.size();
}

// Swaps the batch out under the lock and calls back without it, since a callback may call send(),
// which takes the same mutex.
void HttpClient::dispatchResponses() {
    std::vector<std::shared_ptr<Job>> done;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        done.swap(m_done);
    }
    // A callback may drop the shared client; this one stays valid until the loop ends.
    retain();
    for (auto& job : done) {
        m_inFlight.remove(job);
        HttpRequest* request = job->request;
        job->request = nullptr;
        if (!request) continue;
        Object* target = request->getTarget();
        SEL_HttpResponse selector = request->getSelector();
        // Checked per job, so a callback that cancels a target also stops later deliveries to it
        // in this batch.
        if (!job->cancelled && !m_dropDeliveries && target && selector) {
            auto* response = new HttpResponse(request);
            response->setResponseCode(static_cast<int>(job->code));
            // Succeeding takes exactly 200: a 204 or 404 arrives with its code and data but
            // isSucceed() false.
            response->setSucceed(job->transferred && job->code == 200);
            response->setResponseData(std::move(job->data));
            response->setResponseHeader(std::move(job->header));
            response->setErrorBuffer(job->error);
            if (!job->transferred) log("HttpClient: %s failed: %s", request->getTag(), job->error.c_str());
            (target->*selector)(this, response);
            response->release();
        }
        request->release();
    }
    release();
}

}  // namespace engine
