#pragma once
// The asset-package cache: downloads the queued packages from the asset host, one worker thread
// at a time, in four byte ranges fetched in parallel, joins them, unpacks the password zip into
// the storage directory and records the package's hash in "voskdhd.dat".
//
// Threads: every public operation is for the main thread. The worker reads a copy of what it
// needs (taken when update() starts it) and speaks to the main thread only through the helper's
// locked message list, which the helper drains one message per frame; the delegate, the queue's
// dictionaries and the hash list are touched on the main thread only.
//
// Beyond the plain download road:
// - A package's hash is recorded only once it has been unpacked.
// - With several parts each must answer 206 with the Content-Range asked for, and the joined
//   file must have the size the host announced; a package smaller than four bytes is fetched in
//   one part (200 or 206). Any short write fails the try.
// - Entry names of a package stay inside the storage directory: an absolute name, a ".."
//   component or a backslash fails the unpacking. Directories are made with mode 0700 and files
//   with 0600, under the process umask.
// - Destroying the manager stops and joins a running worker.
#include <atomic>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Dictionary.h"
#include "engine/base/Object.h"

class CacheManagerDelegateProtocol;

class CacheManager {
public:
    // Failures reported to the delegate: 1 the login or a package check failed, 2 the download
    // failed on every try, 3 unpacking failed.
    enum ErrorCode {
        kErrorCheck = 1,
        kErrorDownload = 2,
        kErrorUncompress = 3,
    };

    // Message kinds from the worker.
    enum {
        kMessageDone = 0,      // downloaded and unpacked; payload: the manager
        kMessageSetHash = 2,   // record the current entry's hash; payload: the manager
        kMessageProgress = 3,  // payload: _Progress
        kMessageError = 4,     // payload: _Error
    };

    struct _Message {
        int kind;
        void* payload;
    };
    struct _Progress {
        int percent;
        CacheManager* manager;
    };
    struct _Error {
        int code;
        CacheManager* manager;
    };

    // Carries the worker's messages to the main thread, one per frame.
    class Helper : public engine::Object {
    public:
        // Schedules its per-frame update with the director's scheduler.
        Helper();
        ~Helper() override;

        // Any thread. Takes ownership of the message and its payload record.
        void sendMessage(_Message* message);
        // Main thread, every frame: drops the progress messages that a newer message has
        // overtaken and handles the oldest message left.
        void update(float dt) override;

        size_t pendingMessages() const;

    private:
        static void freeMessage(_Message* message);

        std::deque<_Message*> m_messages;
        mutable std::mutex m_mutex;
    };

    static CacheManager* getInstance();
    static void destroyInstance();

    virtual ~CacheManager();
    // Starts the worker for the entry at the current index, unless a worker runs, the cancel
    // flag is set or the entry's name holds no ".zip".
    virtual void update();
    // True when the current entry is the last; otherwise moves to the next and returns false.
    virtual bool isDone();

    // Creates the directory (mode 0700) when it cannot be opened; the path gets a trailing "/".
    void setStoragePath(const char* path);
    const std::string& getStoragePath() const { return m_storagePath; }

    // Each non-empty argument replaces its base; an empty one leaves it unchanged.
    void setResourceURL(const char* resource, const char* backup);
    // The backup base when useBackup is set, else the resource base, followed by name.
    std::string makeResourceURL(const char* name, bool useBackup);
    const std::string& getResourceBase() const { return m_resourceBase; }
    const std::string& getBackupBase() const { return m_backupBase; }

    // Not owned; the delegate stays until another one is set.
    void setDelegate(CacheManagerDelegateProtocol* delegate) { m_delegate = delegate; }
    CacheManagerDelegateProtocol* getDelegate() const { return m_delegate; }
    // Seconds to connect to the asset host; 0 means no limit.
    void setConnectionTimeout(unsigned int seconds) { m_connectionTimeout = seconds; }
    unsigned int getConnectionTimeout() const { return m_connectionTimeout; }

    // Empties the queue, goes back to its first entry and clears the cancel flag.
    void init();
    // Queues {"name": name, "hash": ""} unless that name is queued already.
    void setDownloadFileName(const char* name);
    // Sets the hash of the queued entry of that name; nothing when there is none.
    void setHash(const char* name, const char* hash);
    int getDownloadFileCount() const { return static_cast<int>(m_queue.size()); }
    int getDownloadFileIndex() const { return m_currentIndex; }
    // The queued entry at index (not retained), or null.
    engine::Dictionary* getDownloadEntry(int index) const;

    // Running tries stop at their next progress report; update() starts nothing until init().
    void cancel() { m_cancel = true; }
    bool isCancel() const { return m_cancel; }
    bool isWorkerRunning() const { return m_workerRuns; }

    // The hash "voskdhd.dat" holds for name: copied into out and returned as out's text; null
    // (and out unchanged) when the file has none.
    const char* getHash(std::string& out, const char* name);
    // Records the current entry's hash in "voskdhd.dat" and refreshes the in-memory mirror; when
    // the file cannot be written the entry's done message reports error 3 instead.
    void setHash();
    // Deletes an earlier joined download of that package.
    void removeFile(const char* name);
    // Posts an error message for the delegate.
    void sendErrorMessage(ErrorCode code);

    Helper* getHelper() const { return m_helper; }

    // Called just before the worker thread is created; it may throw std::system_error as a
    // failed creation would (lets tests take that road without exhausting the machine).
    static void setThreadStartHook(void (*hook)()) { s_threadStartHook = hook; }

private:
    static void (*s_threadStartHook)();

    CacheManager();
    CacheManager(const CacheManager&) = delete;
    CacheManager& operator=(const CacheManager&) = delete;

    // What the worker uses, copied on the main thread before it starts.
    struct Job {
        std::string url;
        std::string storagePath;
        std::string password;
        std::string userAgent;
        unsigned int connectionTimeout = 0;
    };
    struct Part;  // one ranged transfer; holds the transfer library's callbacks

    // Worker side.
    void cacheManagerDownloadAndUncompress();
    bool downLoad();
    int mget(int parts, const std::string& url);
    long long get_download_size(const std::string& url);
    bool uncompress();
    bool unzip(const std::string& path);
    int cacheManagerProgressFunc();
    bool aborting() const { return m_cancel || m_stop; }
    void post(int kind, void* payload);
    void postProgress(int percent);

    // Main thread, on an error message.
    void onDownloadFailed();

    std::string m_resourceBase;
    std::string m_backupBase;
    std::string m_storagePath;
    std::vector<engine::Dictionary*> m_queue;  // one reference each
    Helper* m_helper;                          // one reference
    std::thread m_worker;
    std::atomic<bool> m_workerRuns{false};
    unsigned int m_connectionTimeout = 15;
    int m_currentIndex = 0;
    std::atomic<bool> m_cancel{false};
    int m_lastProgress = -1;  // worker only
    CacheManagerDelegateProtocol* m_delegate = nullptr;

    std::atomic<bool> m_stop{false};  // the manager is going away
    bool m_hashNotRecorded = false;    // main thread: the last setHash() could not write the list
    Job m_job;
    // Download totals of the current try (worker only).
    double m_total = 0;
    double m_written = 0;
};
