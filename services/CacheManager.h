#pragma once
// The asset-package cache: the queue of packages to fetch, the storage directory and the
// resource addresses. The download worker itself arrives with the package cache's own work.
#include <string>
#include <vector>

#include "engine/Dictionary.h"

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

    static CacheManager* getInstance();
    static void destroyInstance();

    virtual ~CacheManager();
    virtual void update();
    virtual bool isDone();

    // Each non-empty argument replaces its base; an empty one leaves it unchanged.
    void setResourceURL(const char* resource, const char* backup);
    // The backup base when useBackup is set, else the resource base, followed by name.
    std::string makeResourceURL(const char* name, bool useBackup);
    const std::string& getResourceBase() const { return m_resourceBase; }
    const std::string& getBackupBase() const { return m_backupBase; }

    void setStoragePath(const char* path);
    const std::string& getStoragePath() const { return m_storagePath; }
    void setDelegate(CacheManagerDelegateProtocol* delegate) { m_delegate = delegate; }
    CacheManagerDelegateProtocol* getDelegate() const { return m_delegate; }

    void init();
    void setDownloadFileName(const char* name);
    void setHash(const char* name, const char* hash);
    int getDownloadFileCount() const { return static_cast<int>(m_queue.size()); }
    int getDownloadFileIndex() const { return m_index; }
    // The queued entry at index ({"name", "hash"}), or null.
    engine::Dictionary* getEntry(int index) const;
    void cancel() { m_cancel = true; }
    bool isCancel() const { return m_cancel; }
    // The hash "voskdhd.dat" holds for name, copied into out; null when it holds none.
    const char* getHash(std::string& out, const char* name);
    void removeFile(const char* name);

private:
    CacheManager();
    std::string m_resourceBase;
    std::string m_backupBase;
    std::string m_storagePath;
    std::vector<engine::Dictionary*> m_queue;
    int m_index = 0;
    bool m_cancel = false;
    CacheManagerDelegateProtocol* m_delegate = nullptr;
};
