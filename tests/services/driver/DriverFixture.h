#pragma once
// The login driver against the stand-in server: a fresh writable directory, settings, session,
// package cache and loader for each test, and a view that records what it is told.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "server/PackageBuilder.h"
#include "server/StandinServer.h"
#include "services/CacheManagerDelegateProtocol.h"
#include "support/ServerTest.h"

namespace drivertest {

// One call a view received, as text: "error 1 2", "progress 100", "success 2 database-user.zip",
// "success 3 (null)".
class RecordingView : public CacheManagerDelegateProtocol {
public:
    void onError(CacheManager::ErrorCode code, CacheManagerResult result) override;
    void onProgress(int percent) override;
    void onSuccess(CacheManagerResult result, const char* text) override;
    std::vector<std::string> calls;
    std::function<void()> onCall;
};

class DriverTest : public testsupport::ServerTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The loader's login, with view as its view; waits for the answer.
    void loginWith(RecordingView& view);
    // A check of name; waits for the answer.
    void checkWith(RecordingView& view, const char* name);

    // The unsealed JSON of the requests of that func, in order.
    std::vector<std::string> requestsOf(const std::string& func) const;
    std::string writable() const { return m_dir.path(); }
    bool exists(const std::string& path) const;
    // Drops the chain's singletons (application, loader, session, cache, database) and resets
    // the director, as a new process would find them.
    void resetSingletons();
    // A returning player: the packages the server names are the ones this device holds (the
    // databases and the tutorial archive under storage, the hashes it knows); returns storage.
    std::string setUpReturningPlayer();
};

// The whole start-up chain against packages the test puts on the asset host.
class PackageChainTest : public DriverTest {
protected:
    // Builds the package (zip password: key), serves it and announces its hash; replaces an
    // earlier package of that name. Returns the package's size in bytes.
    size_t add(const std::string& name, const standin::PackageBuilder::Entries& entries, const std::string& key,
               bool compress = true);
    // The login answer announcing the packages added so far; set as the standing answer.
    void announce();
    // From GameApp::login until the chain rests; each change of state noted.
    std::vector<int> runChain();

    std::vector<std::pair<std::string, std::string>> hashes;  // name, hash; in order added
};

}  // namespace drivertest
