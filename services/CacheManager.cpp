/*
 * Fetches the queued packages one at a time and unpacks them. update() copies what a fetch needs
 * into m_job and starts a worker thread, which downloads the package in up to four ranges, unpacks
 * it and posts messages. The helper, driven by the scheduler, hands these on to the delegate one
 * per call, so the worker itself does not call the delegate. The queue, m_currentIndex and the
 * hash list are handled outside the worker. A package counts as installed once setHash() has saved
 * its hash, which happens between unpacking and the report of success.
 */
#include "services/CacheManager.h"

#include <curl/curl.h>
#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "engine/base/FaultInjection.h"
#include "engine/scene/Director.h"
#include "engine/device/FileUtils.h"
#include "engine/base/Scheduler.h"
#include "engine/base/String.h"
#include "services/AppCacheData.h"
#include "services/AppConfig.h"
#include "services/CacheFile.h"
#include "services/CacheManagerDelegateProtocol.h"
#include "services/HttpHeaders.h"
#include "services/HttpManager.h"
#include "services/PackageArchive.h"
#include "services/PlistDictionaryFile.h"
#include "services/StringUtil.h"

namespace {

CacheManager* s_instance = nullptr;

const char* const kHashListFile = "voskdhd.dat";
// mget(), uncompress() and removeFile() build the same name from it. The scan for further packages
// in uncompress() also uses it to pass over these files.
const char* const kTempPrefix = "temp-package-";
const int kParts = 4;
// The number of tries in all, the first one included.
const int kTries = 4;
// Seconds for one complete transfer, thus 30 minutes, even if data is still arriving.
const long kTotalTimeout = 1800;
const long kReceiveBuffer = 16384;
const char* const kLoadingSuffix = ".part";
// Waits are short so that a stop is noticed quickly; each wait ends early on activity anyway.
const int kWaitMs = 250;

// The URL's text after its last "/", cut before its last "?".
std::string baseFileName(const std::string& url) {
    // "pack01.zip?5f" behind any base gives "pack01.zip". A plain file name comes out unchanged,
    // which lets removeFile() arrive at the same temporary name as mget().
    size_t slash = url.rfind('/');
    std::string name = slash == std::string::npos ? url : url.substr(slash + 1);
    size_t query = name.rfind('?');
    if (query != std::string::npos) name.erase(query);
    return name;
}

// The package being fetched, beside its final name until it is whole.
int createForWriting(const std::string& path) {
    if (engine::FaultInjection::shouldFail("file open")) return -1;
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
}

// Reserves the package's room up front where the file system can, so a full disk fails the try
// before any byte is fetched; elsewhere the ranges simply extend the file as they land.
bool reserve(int fd, long long size) {
    // Mode 0 also sets the file's length at once. A matching size later therefore does not prove
    // that the bytes arrived, which is why mget() counts what each part wrote.
    if (::fallocate(fd, 0, 0, static_cast<off_t>(size)) == 0) return true;
    // These two mean that the call is not supported, which is no reason to give up; any other
    // error, such as a full disk, fails the try.
    return errno == EOPNOTSUPP || errno == ENOSYS;
}

}  // namespace

// ---- one ranged transfer ---------------------------------------------------------------------

struct CacheManager::Part {
    CacheManager* owner = nullptr;
    CURL* easy = nullptr;
    int fd = -1;  // the package file, shared by the parts; each writes at its own offset
    long long start = 0;
    long long end = 0;
    long long written = 0;
    bool writeFailed = false;
    std::string contentRange;
    bool done = false;
    CURLcode result = CURLE_OK;

    // end is inclusive, as in an HTTP range: 0 to 249 is 250 bytes.
    long long length() const { return end - start + 1; }

    static size_t write_data(char* data, size_t size, size_t count, void* userp) {
        // libcurl ends a transfer with a write error when this returns a count other than the one
        // it passed in.
        Part* part = static_cast<Part*>(userp);
        size_t bytes = size * count;
        // More than the range asked for (a whole file where a part was asked, say) fails at once.
        if (part->written + static_cast<long long>(bytes) > part->length()) {
            part->writeFailed = true;
            return 0;
        }
        size_t n = 0;
        while (n < bytes && !engine::FaultInjection::shouldFail("file write")) {
            // pwrite() takes the position as an argument and leaves the descriptor's own offset
            // alone, so the parts can share one descriptor. After a short write the loop goes on
            // with the rest: if 10000 of 16384 bytes landed, the next call writes 6384 from data +
            // 10000.
            ssize_t w = ::pwrite(part->fd, data + n, bytes - n, static_cast<off_t>(part->start + part->written));
            if (w < 0 && errno == EINTR) continue;
            if (w <= 0) break;
            n += static_cast<size_t>(w);
            part->written += w;
        }
        // The sum over the parts, for the percentage. No lock is needed, as the callbacks of all
        // parts run on the worker thread inside curl_multi_perform().
        part->owner->m_written += static_cast<double>(n);
        if (n != bytes) part->writeFailed = true;
        return n;
    }

    static size_t header_data(char* data, size_t size, size_t count, void* userp) {
        Part* part = static_cast<Part*>(userp);
        size_t bytes = size * count;
        // libcurl passes one header line per call without a terminating null, so the length has to
        // be given.
        std::string line(data, bytes);
        // A new status line (after a redirect) starts a new answer.
        if (line.compare(0, 5, "HTTP/") == 0) part->contentRange.clear();
        std::string value;
        if (HttpHeaders::valueOf(line, "content-range", value)) part->contentRange = value;
        return bytes;
    }

    static int progress_func(void* userp, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        // userp is the manager here and not the Part, because the percentage covers all parts
        // together. A result other than 0 aborts the transfer.
        return static_cast<CacheManager*>(userp)->cacheManagerProgressFunc();
    }
    // The size query reports no progress; it only stops when asked to.
    static int abort_func(void* userp, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        return static_cast<CacheManager*>(userp)->aborting() ? 1 : 0;
    }

    // "bytes <start>-<end>/<size or *>" naming exactly this part.
    bool rangeMatches(long long total) const { return HttpHeaders::contentRangeIs(contentRange, start, end, total); }
};

// ---- helper ------------------------------------------------------------------------------------

CacheManager::Helper::Helper() {
    engine::Director::getInstance()->getScheduler()->scheduleUpdateForTarget(this, 0, false);
}

CacheManager::Helper::~Helper() {
    engine::Director::getInstance()->getScheduler()->unscheduleUpdateForTarget(this);
    std::lock_guard<std::mutex> lock(m_mutex);
    // Messages not delivered still own their payloads, so they go through freeMessage() and are
    // not just dropped.
    for (_Message* m : m_messages) freeMessage(m);
    m_messages.clear();
}

// Called from the worker as well as from the main thread. Takes over the message, which update()
// or the destructor frees.
void CacheManager::Helper::sendMessage(_Message* message) {
    if (!message) return;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_messages.push_back(message);
}

size_t CacheManager::Helper::pendingMessages() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_messages.size();
}

void CacheManager::Helper::freeMessage(_Message* message) {
    // Only progress and error payloads are allocated for their message. For the other kinds the
    // payload is the manager itself and must not be deleted.
    if (message->kind == kMessageProgress) delete static_cast<_Progress*>(message->payload);
    else if (message->kind == kMessageError) delete static_cast<_Error*>(message->payload);
    delete message;
}

// Delivers at most one message per call, in the order they were posted. The lock covers only the
// work on the queue, so the worker can post while the delegate runs, and the delegate can cause
// new messages without a deadlock.
void CacheManager::Helper::update(float) {
    _Message* message = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_messages.empty()) return;
        // Progress that a newer message has overtaken is never shown.
        for (size_t i = 0; i + 1 < m_messages.size();) {
            // The last entry is not looked at, so the newest progress stays: of progress 10 and 20
            // only 20 remains. If a set-hash message follows them, both go and that message is
            // delivered.
            if (m_messages[i]->kind == kMessageProgress) {
                freeMessage(m_messages[i]);
                m_messages.erase(m_messages.begin() + static_cast<long>(i));
            } else {
                ++i;
            }
        }
        message = m_messages.front();
        m_messages.pop_front();
    }

    // The delegate may drop the manager (and with it this helper) while it is called.
    retain();
    switch (message->kind) {
    case kMessageDone: {
        CacheManager* manager = static_cast<CacheManager*>(message->payload);
        CacheManagerDelegateProtocol* delegate = manager->m_delegate;
        // Set while the set-hash message, posted just ahead of this one, was handled. Clearing it
        // keeps the failure from being reported again for the next package.
        if (manager->m_hashNotRecorded) {
            manager->m_hashNotRecorded = false;
            if (delegate) delegate->onError(kErrorUncompress, kCacheManagerResultDownload);
        } else if (delegate) {
            // The worker's own 100 may have been dropped as overtaken, so it is given here before
            // the success.
            delegate->onProgress(100);
            delegate->onSuccess(kCacheManagerResultDownload, nullptr);
        }
        break;
    }
    case kMessageSetHash:
        // Handled here and not on the worker, because setHash() uses the queue and AppCacheData,
        // which are for the main thread.
        static_cast<CacheManager*>(message->payload)->setHash();
        break;
    case kMessageProgress: {
        _Progress* p = static_cast<_Progress*>(message->payload);
        if (p->manager->m_delegate) p->manager->m_delegate->onProgress(p->percent);
        break;
    }
    case kMessageError: {
        _Error* e = static_cast<_Error*>(message->payload);
        // Comes before the delegate's call, so a delegate that calls update() from within
        // onError() already asks for the URL without a hash.
        if (e->code == kErrorDownload) e->manager->onDownloadFailed();
        if (e->manager->m_delegate)
            e->manager->m_delegate->onError(static_cast<ErrorCode>(e->code), kCacheManagerResultDownload);
        break;
    }
    default: break;
    }
    // Frees the message without touching the manager, which may no longer exist after the
    // delegate's call.
    freeMessage(message);
    // Balances the retain() above and may destroy this helper, so nothing can follow it.
    release();
}

// ---- the manager: main thread ------------------------------------------------------------------

CacheManager* CacheManager::getInstance() {
    if (!s_instance) s_instance = new CacheManager();
    return s_instance;
}

void CacheManager::destroyInstance() {
    CacheManager* old = s_instance;
    s_instance = nullptr;
    delete old;
}

CacheManager::CacheManager()
    : m_resourceBase(AppConfig::instance().resourceBaseUrl()), m_helper(new Helper()) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

CacheManager::~CacheManager() {
    // The order matters: the flag makes the worker give up, the join waits for its end, and only
    // then may the helper be released, since the worker posts through it up to its last step. A
    // helper that is inside update() holds its own reference and outlives this.
    m_stop = true;
    if (m_worker.joinable()) m_worker.join();
    engine::safeRelease(m_helper);
    for (engine::Dictionary* entry : m_queue) entry->release();
    m_queue.clear();
    curl_global_cleanup();
}

void CacheManager::setStoragePath(const char* path) {
    m_storagePath = path ? path : "";
    if (m_storagePath.empty()) return;
    // mkdir() makes only the last level, so the parent directory must exist already.
    DIR* dir = ::opendir(m_storagePath.c_str());
    if (dir) ::closedir(dir);
    else ::mkdir(m_storagePath.c_str(), 0700);
    if (m_storagePath.back() != '/') m_storagePath += '/';
}

void CacheManager::setResourceURL(const char* resource, const char* backup) {
    // Null or empty keeps the base in use. A running download is not affected, as its URL was
    // fixed in m_job when it started.
    if (resource && *resource) m_resourceBase = resource;
    if (backup && *backup) m_backupBase = backup;
}

std::string CacheManager::makeResourceURL(const char* name, bool useBackup) {
    return (useBackup ? m_backupBase : m_resourceBase) + (name ? name : "");
}

void CacheManager::init() {
    for (engine::Dictionary* entry : m_queue) entry->release();
    m_queue.clear();
    m_currentIndex = 0;
    // Needed for a new start after a cancel: while the flag is set, update() returns at once.
    m_cancel = false;
}

void CacheManager::setDownloadFileName(const char* name) {
    std::string text = name ? name : "";
    for (engine::Dictionary* entry : m_queue)
        if (entry->valueForKey("name")->str() == text) return;
    // The queue owns the reference that new gives; init() and the destructor release it. Names in
    // the queue are unique, because one already present returned above with its place and hash
    // kept.
    auto* entry = new engine::Dictionary();
    entry->setObject(engine::String::create(text), "name");
    entry->setObject(engine::String::create(""), "hash");
    m_queue.push_back(entry);
}

void CacheManager::setHash(const char* name, const char* hash) {
    std::string text = name ? name : "";
    for (engine::Dictionary* entry : m_queue) {
        if (entry->valueForKey("name")->str() == text) {
            entry->setObject(engine::String::create(hash ? hash : ""), "hash");
            return;
        }
    }
}

engine::Dictionary* CacheManager::getDownloadEntry(int index) const {
    if (index < 0 || index >= static_cast<int>(m_queue.size())) return nullptr;
    return m_queue[static_cast<size_t>(index)];
}

// Asks and advances in one, so it is to be called once per finished package. With three entries
// and index 0, two calls return false and move to 1 and 2; the third returns true and leaves the
// index at 2. An empty queue gives true.
bool CacheManager::isDone() {
    if (m_currentIndex + 1 >= static_cast<int>(m_queue.size())) return true;
    ++m_currentIndex;
    return false;
}

void CacheManager::update() {
    // This and the next returns are silent: with a worker running, a cancel set, no entry at the
    // index or a name without ".zip", the delegate hears nothing.
    if (m_workerRuns || m_cancel) return;
    engine::Dictionary* entry = getDownloadEntry(m_currentIndex);
    if (!entry) return;
    std::string name = entry->valueForKey("name")->str();
    if (name.empty() || name.find(".zip") == std::string::npos) return;
    std::string hash = entry->valueForKey("hash")->str();

    // The previous worker cleared its mark before its last message: it is ending, if not gone.
    if (m_worker.joinable()) m_worker.join();

    // The worker takes its settings from this copy, so the queue, the key and the base URL may
    // change while it runs. It is written after the join above, when no worker can still be
    // reading it.
    m_job = Job();
    // "pack01.zip" with the hash "5f" is asked for as "pack01.zip?5f". After a failed download the
    // hash is empty and the query is left out.
    m_job.url = m_resourceBase + name + (hash.empty() ? "" : "?" + hash);
    m_job.storagePath = m_storagePath;
    m_job.password = AppConfig::instance().protocolKey();
    m_job.userAgent = HttpManager::getInstance()->getUserAgent();
    m_job.connectionTimeout = m_connectionTimeout;

    // Set before the thread starts. The worker clears the mark near its end, and setting it
    // afterwards could overwrite that and block later calls of update().
    m_workerRuns = true;
    try {
        // Inside the try, so a hook that throws std::system_error takes the same path as a thread
        // that cannot be started.
        if (s_threadStartHook) s_threadStartHook();
        m_worker = std::thread(&CacheManager::cacheManagerDownloadAndUncompress, this);
    } catch (const std::system_error&) {
        m_workerRuns = false;
        sendErrorMessage(kErrorDownload);
    }
}

void (*CacheManager::s_threadStartHook)() = nullptr;

const char* CacheManager::getHash(std::string& out, const char* name) {
    engine::Dictionary* hashes = _load_ccdictionary_new(kHashListFile);
    const char* found = nullptr;
    auto* value = dynamic_cast<engine::String*>(hashes->objectForKey(name ? name : ""));
    if (value) {
        // Copied because the dictionary is released before the return. The returned pointer points
        // into out and holds only as long as out is unchanged.
        out = value->str();
        found = out.c_str();
    }
    hashes->release();
    return found;
}

// Adds the current entry's hash to the list file, then refreshes the mirror from the whole list,
// but only after the save succeeded, so that both agree. m_currentIndex must still point at the
// package just unpacked, so isDone() may not be called before the success is reported.
void CacheManager::setHash() {
    engine::Dictionary* entry = getDownloadEntry(m_currentIndex);
    if (!entry) return;
    engine::Dictionary* hashes = _load_ccdictionary(kHashListFile);
    hashes->setObject(engine::String::create(entry->valueForKey("hash")->str()), entry->valueForKey("name")->str());
    // A hash that could not be recorded turns the package's success into an unpacking error:
    // the next start fetches it again rather than this one going on as if it were installed.
    if (!_save_ccdictionary(hashes, kHashListFile)) {
        m_hashNotRecorded = true;
        return;
    }
    AppCacheData::GetInstance()->setDownloadHashs(StringUtil::convDtoM(hashes));
}

void CacheManager::removeFile(const char* name) {
    // Only ever a file of the storage directory itself, whatever the name holds.
    std::string base = baseFileName(name ? name : "");
    ::unlink((m_storagePath + kTempPrefix + base).c_str());
}

void CacheManager::sendErrorMessage(ErrorCode code) {
    // Posted and not called directly, so even a failure inside update() reaches the delegate from
    // a later scheduler call and not in the middle of its own.
    post(kMessageError, new _Error{code, this});
}

void CacheManager::onDownloadFailed() {
    // The next try of this entry asks for the package without a version.
    engine::Dictionary* entry = getDownloadEntry(m_currentIndex);
    if (entry) entry->setObject(engine::String::create(""), "hash");
}

// ---- the worker --------------------------------------------------------------------------------

void CacheManager::post(int kind, void* payload) { m_helper->sendMessage(new _Message{kind, payload}); }

void CacheManager::postProgress(int percent) { post(kMessageProgress, new _Progress{percent, this}); }

void CacheManager::cacheManagerDownloadAndUncompress() {
    int error = 0;
    // Unpacking is tried only after a complete download. The set-hash message goes ahead of the
    // done message and the queue keeps that order, so the hash is saved before the delegate hears
    // of success.
    if (!downLoad()) error = kErrorDownload;
    else if (!uncompress()) error = kErrorUncompress;
    else post(kMessageSetHash, this);
    // Cleared before the last message, so that a delegate answering it with update() is not turned
    // away by a worker that is merely ending.
    m_workerRuns = false;
    if (error) post(kMessageError, new _Error{error, this});
    else post(kMessageDone, this);
}

bool CacheManager::downLoad() {
    for (int attempt = 0; attempt < kTries && !m_stop; ++attempt) {
        // Each try fetches the package from its first byte again, so the display goes back to 0 as
        // well.
        postProgress(0);
        if (mget(kParts, m_job.url) == 0) {
            postProgress(100);
            return true;
        }
    }
    return false;
}

int CacheManager::cacheManagerProgressFunc() {
    if (aborting()) return 1;
    // The divisor is at least 1, so a total of 0 does no harm. 512 of 2048 bytes give 25, and
    // since the cast cuts off, 2047 of 2048 still give 99.
    int percent = static_cast<int>(std::max(m_written, 0.0) / std::max(m_total, 1.0) * 100.0);
    // libcurl calls this far more often than the percentage changes; posting each call would flood
    // the queue.
    if (percent != m_lastProgress) {
        m_lastProgress = percent;
        postProgress(percent);
    }
    return 0;
}

long long CacheManager::get_download_size(const std::string& url) {
    CURL* curl = curl_easy_init();
    if (!curl) return -1;
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    // Makes this a HEAD request: the headers carry the length and no body is sent.
    curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps libcurl from using signals for its timeouts, which does not go well with a program of
    // several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Without this the length of an error page would be taken for the size of the package.
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, m_job.userAgent.c_str());
    if (m_job.connectionTimeout) curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, static_cast<long>(m_job.connectionTimeout));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, kTotalTimeout);
    // Lets a stop or a cancel end a size query that hangs.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &Part::abort_func);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
    long long size = -1;
    if (curl_easy_perform(curl) == CURLE_OK && !engine::FaultInjection::shouldFail("HTTP transfer")) {
        // libcurl reports -1 when the server gives no length, which mget() treats like a failed
        // query.
        curl_off_t length = -1;
        if (curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK) size = length;
    }
    curl_easy_cleanup(curl);
    return size;
}

int CacheManager::mget(int parts, const std::string& url) {
    // Both counts belong to one try. Bytes left over from a failed one would push the percentage
    // past 100.
    m_total = 0;
    m_written = 0;

    long long size = get_download_size(url);
    // An empty file counts as a failure too, as there would be no range to ask for.
    if (size <= 0) return 1;

    // Fewer bytes than parts: one part for the whole file.
    if (size < parts) parts = 1;
    std::string base = baseFileName(url);
    m_total = static_cast<double>(size);
    long long partSize = size / parts;

    // Every range lands at its own offset of one file; the file takes the package's name only
    // once each range is in, so a failed or stopped try never leaves a package that looks whole.
    const std::string joined = m_job.storagePath + kTempPrefix + base;
    const std::string loading = joined + kLoadingSuffix;
    ::unlink(joined.c_str());
    ::unlink(loading.c_str());
    int fd = createForWriting(loading);
    bool ok = fd >= 0 && reserve(fd, size);

    // Must not grow after this point: libcurl is given the address of each Part, and a
    // reallocation would leave it pointing at freed memory.
    std::vector<Part> list(static_cast<size_t>(parts));
    for (int i = 0; i < parts; ++i) {
        Part& p = list[static_cast<size_t>(i)];
        p.owner = this;
        p.fd = fd;
        p.start = static_cast<long long>(i) * partSize;
        // The last part takes the remainder: 1003 bytes make parts of 250, at 0-249, 250-499,
        // 500-749 and 750-1002.
        p.end = i == parts - 1 ? size - 1 : p.start + partSize - 1;
    }

    CURLM* multi = ok ? curl_multi_init() : nullptr;
    // From here a failure only clears ok and nothing returns early, so that the handles, the
    // descriptor and the partial file are dealt with in one place below.
    if (!multi) ok = false;
    for (Part& p : list) {
        if (!ok) break;
        p.easy = curl_easy_init();
        if (!p.easy) {
            ok = false;
            break;
        }
        char range[64];
        std::snprintf(range, sizeof(range), "%lld-%lld", p.start, p.end);
        curl_easy_setopt(p.easy, CURLOPT_URL, url.c_str());
        // libcurl copies the text, so the buffer may end with each round of the loop.
        curl_easy_setopt(p.easy, CURLOPT_RANGE, range);
        curl_easy_setopt(p.easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(p.easy, CURLOPT_WRITEFUNCTION, &Part::write_data);
        curl_easy_setopt(p.easy, CURLOPT_WRITEDATA, &p);
        curl_easy_setopt(p.easy, CURLOPT_HEADERFUNCTION, &Part::header_data);
        curl_easy_setopt(p.easy, CURLOPT_HEADERDATA, &p);
        curl_easy_setopt(p.easy, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(p.easy, CURLOPT_XFERINFOFUNCTION, &Part::progress_func);
        curl_easy_setopt(p.easy, CURLOPT_XFERINFODATA, this);
        if (m_job.connectionTimeout)
            curl_easy_setopt(p.easy, CURLOPT_CONNECTTIMEOUT, static_cast<long>(m_job.connectionTimeout));
        curl_easy_setopt(p.easy, CURLOPT_TIMEOUT, kTotalTimeout);
        curl_easy_setopt(p.easy, CURLOPT_BUFFERSIZE, kReceiveBuffer);
        curl_easy_setopt(p.easy, CURLOPT_USERAGENT, m_job.userAgent.c_str());
        curl_easy_setopt(p.easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(p.easy, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(p.easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(p.easy, CURLOPT_SSL_VERIFYHOST, 2L);
        // Lets the result loop below find the Part that belongs to a finished handle.
        curl_easy_setopt(p.easy, CURLOPT_PRIVATE, &p);
        if (curl_multi_add_handle(multi, p.easy) != CURLM_OK) ok = false;
    }

    if (ok) {
        int running = 0;
        // Starts the transfers and sets running; without it the loop would see 0 and end at once.
        curl_multi_perform(multi, &running);
        // An abort needs no test here: the progress callback ends each transfer, and running falls
        // to 0.
        while (running > 0) {
            if (curl_multi_wait(multi, nullptr, 0, kWaitMs, nullptr) != CURLM_OK) {
                ok = false;
                break;
            }
            curl_multi_perform(multi, &running);
        }
    }
    if (ok) {
        int left = 0;
        // Results have to be read while the handles are still in the multi handle; removing them
        // drops the messages.
        while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            Part* p = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &p);
            if (p) {
                p->done = true;
                p->result = msg->data.result;
                if (p->result == CURLE_OK && engine::FaultInjection::shouldFail("HTTP transfer"))
                    p->result = CURLE_RECV_ERROR;
            }
        }
        for (Part& p : list) {
            long status = 0;
            curl_easy_getinfo(p.easy, CURLINFO_RESPONSE_CODE, &status);
            // The bytes written have to fill the range exactly, whatever libcurl reports. A single
            // part covers the whole file, so a plain 200 will do there; with four parts a 200
            // would mean that the server ignored the range.
            bool partOk = p.done && p.result == CURLE_OK && !p.writeFailed && p.written == p.length();
            // Several parts only join to the file when each is the range asked for.
            if (parts > 1) partOk = partOk && status == 206 && p.rangeMatches(size);
            else partOk = partOk && (status == 200 || (status == 206 && p.rangeMatches(size)));
            if (!partOk) ok = false;
        }
    }

    for (Part& p : list) {
        // A handle may be null if the set-up stopped early. Each one leaves the multi handle
        // before it is destroyed, and the multi handle goes last.
        if (p.easy) {
            if (multi) curl_multi_remove_handle(multi, p.easy);
            curl_easy_cleanup(p.easy);
        }
    }
    if (multi) curl_multi_cleanup(multi);
    // close() can report a write error that came late, so its result counts as well.
    if (fd >= 0 && ::close(fd) != 0) ok = false;

    struct stat st;
    if (ok && (::stat(loading.c_str(), &st) != 0 || static_cast<long long>(st.st_size) != size)) ok = false;
    if (ok && (engine::FaultInjection::shouldFail("file rename") || ::rename(loading.c_str(), joined.c_str()) != 0))
        ok = false;
    if (!ok) {
        ::unlink(loading.c_str());
        return 1;
    }
    return 0;
}

bool CacheManager::uncompress() {
    std::string joined = m_job.storagePath + kTempPrefix + baseFileName(m_job.url);
    // Only the package just fetched decides the result.
    if (!unzip(joined)) return false;

    // Packages left in the storage directory by earlier downloads; their results do not count.
    std::vector<std::string> nested;
    if (DIR* dir = ::opendir(m_job.storagePath.empty() ? "." : m_job.storagePath.c_str())) {
        while (struct dirent* e = ::readdir(dir)) {
            std::string name = e->d_name;
            if (name.find(".zip") == std::string::npos || name.find(kTempPrefix) != std::string::npos) continue;
            struct stat st;
            if (::stat((m_job.storagePath + name).c_str(), &st) != 0 || S_ISDIR(st.st_mode)) continue;
            // Names are collected before any unpacking, because unzip() adds and deletes files in
            // this directory, and readdir() promises nothing about entries that change during the
            // walk.
            nested.push_back(name);
        }
        ::closedir(dir);
    }
    for (const std::string& name : nested) {
        // Packages not reached stay in the directory, where the next call finds them.
        if (m_stop) break;
        unzip(m_job.storagePath + name);
    }
    return true;
}

bool CacheManager::unzip(const std::string& path) {
    // A failed archive stays on disk: the fetched one is deleted when mget() next tries that
    // package, and another one is tried again by the next uncompress().
    if (!PackageArchive::unpack(path, m_job.storagePath, m_job.password, m_stop)) return false;
    ::unlink(path.c_str());
    return true;
}
