#pragma once
// The download delegate: what the package chain (login, package check, package download)
// reports to its view. Every call arrives on the main thread.
#include "services/CacheManager.h"

// What finished: 1 the login, 2 a package check, 3 the current package downloaded and unpacked.
enum CacheManagerResult {
    kCacheManagerResultLogin = 1,
    kCacheManagerResultCheck = 2,
    kCacheManagerResultDownload = 3,
};

class CacheManagerDelegateProtocol {
public:
    virtual ~CacheManagerDelegateProtocol() = default;

    virtual void onError(CacheManager::ErrorCode /*code*/, CacheManagerResult /*result*/) {}
    // 0 to 100.
    virtual void onProgress(int /*percent*/) {}
    // text: the user id for a login, the checked package's name for a check, null for a download.
    virtual void onSuccess(CacheManagerResult /*result*/, const char* /*text*/) {}
};
