#pragma once
// A package cache under test against the stand-in asset host: fresh writable directory and
// storage folder ("tmpdir/"), a fresh manager and a delegate that records what reaches it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "server/PackageBuilder.h"
#include "server/StandinServer.h"
#include "services/CacheManager.h"
#include "services/CacheManagerDelegateProtocol.h"
#include "support/TestSupport.h"

namespace cachetest {

struct Call {
    std::string what;  // "progress", "success", "error"
    int value = 0;     // percent, result, or error code
    int result = 0;    // the error's result
    unsigned int frame = 0;
};

class RecordingDelegate : public CacheManagerDelegateProtocol {
public:
    void onError(CacheManager::ErrorCode code, CacheManagerResult result) override;
    void onProgress(int percent) override;
    void onSuccess(CacheManagerResult result, const char* text) override;

    bool finished() const;  // a success or an error arrived
    int errors() const;
    int successes() const;
    std::vector<int> progress() const;

    std::vector<Call> calls;
    std::vector<std::string> texts;  // onSuccess texts ("(null)" for null)
    std::function<void(const Call&)> onCall;
};

class CacheTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Steps frames in real time until cond holds; false only when the wait limit passed.
    bool pumpUntil(const std::function<bool()>& cond);
    // Queues one package, starts it and waits for its end; false when the wait limit passed.
    bool download(const std::string& name, const std::string& hash = "");

    // Puts a package, encrypted with the protocol key, on the host; returns its bytes.
    std::string host(const std::string& name, const standin::PackageBuilder::Entries& entries);
    std::string storage() const { return m_dir.path() + "tmpdir/"; }
    bool exists(const std::string& path) const;
    // Names in the storage folder that start with "temp-package-".
    std::vector<std::string> tempFiles() const;
    // Hash list entry for name, or "<none>".
    std::string recordedHash(const std::string& name) const;
    std::string key() const;

    testsupport::TempDir m_dir;
    std::unique_ptr<standin::StandinServer> m_server;
    RecordingDelegate m_delegate;
    CacheManager* m_cache = nullptr;
};

}  // namespace cachetest
