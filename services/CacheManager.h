#pragma once
// The asset-package cache. For now only the resource addresses the login answer sets; the
// package issue completes the class (queue, worker, delegate).
#include <string>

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

    virtual ~CacheManager() = default;

    // Each non-empty argument replaces its base; an empty one leaves it unchanged.
    void setResourceURL(const char* resource, const char* backup);
    // The backup base when useBackup is set, else the resource base, followed by name.
    std::string makeResourceURL(const char* name, bool useBackup);

    const std::string& getResourceBase() const { return m_resourceBase; }
    const std::string& getBackupBase() const { return m_backupBase; }

private:
    CacheManager();
    std::string m_resourceBase;
    std::string m_backupBase;
};
