#include "services/driver/DriverFixture.h"

#include "app/AnalyticsManager.h"
#include "app/BillingManager.h"
#include "app/GameApp.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/device/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/device/FileUtils.h"
#include "engine/device/HttpClient.h"
#include "model/Player.h"
#include "services/AssetDownLoader.h"
#include "services/CacheManager.h"
#include "services/DataManager.h"
#include "services/HttpManager.h"
#include "support/DatabaseFixture.h"
#include "support/TestSupport.h"
#include "services/N_QZ.h"
#include "server/AssetHost.h"
#include "server/PackageCatalog.h"

namespace drivertest {

void RecordingView::onError(CacheManager::ErrorCode code, CacheManagerResult result) {
    calls.push_back("error " + std::to_string(static_cast<int>(code)) + " " + std::to_string(static_cast<int>(result)));
    // The hook runs after the entry is added, so it can already read this call in calls. It is
    // optional, and calling an empty std::function would throw, hence the test.
    if (onCall) onCall();
}

void RecordingView::onProgress(int percent) {
    calls.push_back("progress " + std::to_string(percent));
    if (onCall) onCall();
}

void RecordingView::onSuccess(CacheManagerResult result, const char* text) {
    // text may be null, which must not reach a std::string, so it is written as "(null)".
    calls.push_back("success " + std::to_string(static_cast<int>(result)) + " " + (text ? text : "(null)"));
    if (onCall) onCall();
}

void DriverTest::SetUp() {
    // The chain binds the build's "apps.cpk" from the packaged assets, as the app does.
    testsupport::builtPath("resources/apps/apps.cpk");
    resetStage();
    // The launch registers the analytics plug-in; these tests start no launch.
    AnalyticsManager::destroyInstance();
    // resetSingletons does not drop the AnalyticsManager, so what is registered here outlasts the
    // next line.
    GameApp::loadPlugins();
    resetSingletons();
    startServer();
}

void DriverTest::TearDown() {
    // Work still under way is finished first, while the singletons it may call back into exist.
    settle();
    resetSingletons();
    clearStage();
}

std::string DriverTest::setUpReturningPlayer() {
    // This id has to equal the one in the login answer below. With another id the login would
    // count as a new user and delete the hash list written here.
    engine::UserDefault::getInstance()->setStringForKey("user_id", "1000001");
    engine::Dictionary* hashes = engine::Dictionary::create();
    hashes->setObject(engine::String::create("m1"), "database-master.zip");
    hashes->setObject(engine::String::create("u1"), "database-user.zip");
    hashes->setObject(engine::String::create("t1"), "resources-tutoHD.zip");
    EXPECT_TRUE(engine::FileUtils::getInstance()->writeToFile(hashes, writable() + "voskdhd.dat"));
    m_server->packages().setPackage("database-master.zip", "m1");
    m_server->packages().setPackage("database-user.zip", "u1");
    m_server->packages().setPackage("resources-tutoHD.zip", "t1");
    m_server->setStandingAnswer(
        "/session/login",
        standin::ScriptedAnswer::raw(R"({"result":"OK","user_id":"1000001","hash":{"resources-tutoHD.zip":"t1",)"
                                     R"("resources-tuto.zip":"t0","database-master.zip":"m1"}})"));
    const std::string storage = writable() + "tmpdir/";
    engine::FileUtils::getInstance()->createDirectory(storage);
    // The directory is made first because the database files are written straight into it.
    testsupport::DatabaseFixture::createPair(storage);
    EXPECT_TRUE(standin::PackageBuilder::write(storage + "resources-tutoHD.cpk", {{"ccbi/a.ccbi", "a"}}, ""));
    // Not the packaged archive: that one is found in the packaged assets only.
    testsupport::writeFile(writable() + "apps.cpk", "archive");
    return storage;
}

void DriverTest::resetSingletons() {
    // A chain that got as far as the start-up data leaves the player (holding the user model)
    // and the store's manager behind.
    Player::dispose();
    BillingManager::destroyInstance();
    GameApp::destroyInstance();
    // The loader goes before the request, cache and database managers it works with.
    AssetDownLoader::destroyInstance();
    HttpManager::destroyInstance();
    CacheManager::destroyInstance();
    DataManager::destroyInstance();
    engine::Director::getInstance()->reset();
    // The size is set after the reset, and the package check sends it as the screen: 640 by 1136.
    engine::Director::getInstance()->setFrameSize(640, 1136);
}

void DriverTest::loginWith(RecordingView& view) {
    AssetDownLoader* loader = AssetDownLoader::getInstance();
    loader->setView(&view);
    size_t before = view.calls.size();
    loader->login();
    // Two conditions are needed: a good login calls the view but leaves the state alone, while a
    // failure such as HTTP 503 changes the state without calling the view.
    pumpUntil([&] { return view.calls.size() > before || loader->state() != kDownloadLogin; });
    settle();
}

void DriverTest::checkWith(RecordingView& view, const char* name) {
    AssetDownLoader* loader = AssetDownLoader::getInstance();
    loader->setView(&view);
    size_t before = m_server->requestCount();
    loader->check(name);
    // No request is pending before the check is sent either, so the server's count must also have
    // grown.
    pumpUntil([&] {
        return loader->getPendingRequest() == nullptr && m_server->requestCount() > before;
    });
    settle();
}

std::vector<std::string> DriverTest::requestsOf(const std::string& func) const {
    std::vector<std::string> out;
    for (const auto& r : m_server->requests())
        if (r.func == func) out.push_back(r.json);
    return out;
}

bool DriverTest::exists(const std::string& path) const { return engine::FileUtils::getInstance()->isFileExist(path); }

size_t PackageChainTest::add(const std::string& name, const standin::PackageBuilder::Entries& entries,
                             const std::string& key, bool compress) {
    std::string bytes = standin::PackageBuilder::build(entries, key, compress);
    EXPECT_FALSE(bytes.empty()) << name;
    const size_t size = bytes.size();
    std::string hash;
    // The hash is taken from the same bytes that the asset host serves, so the announced value and
    // the download agree.
    N_QZ::md5(hash, bytes);
    m_server->assets().putPackage(name, bytes);
    m_server->packages().setPackage(name, hash);
    // A known name gets its new hash in place and keeps its position in the list; a second entry
    // would put the name into the login answer twice.
    for (auto& h : hashes) {
        if (h.first == name) {
            h.second = hash;
            return size;
        }
    }
    hashes.emplace_back(name, hash);
    return size;
}

void PackageChainTest::announce() {
    std::string list;
    // The first entry opens with a quote and later ones with a comma and a quote, so a=1 and b=2
    // give "a":"1","b":"2". With no packages the hash object is empty. A package added later needs
    // another announce.
    for (auto& h : hashes) list += (list.empty() ? "\"" : ",\"") + h.first + "\":\"" + h.second + "\"";
    m_server->setStandingAnswer("/session/login",
                                standin::ScriptedAnswer::raw(R"({"result":"OK","user_id":"1000001","url":{"resource_url":")" +
                                                             m_server->resourceBaseUrl() + R"("},"hash":{)" + list + "}}"));
}

std::vector<int> PackageChainTest::runChain() {
    std::vector<int> states;
    GameApp::login();
    // The first state is stored before pumping, so states.back() below has an element to compare
    // with.
    states.push_back(AssetDownLoader::getInstance()->state());
    int rest = 0;
    pumpUntil(
        [&] {
            int s = AssetDownLoader::getInstance()->state();
            if (s != states.back()) states.push_back(s);
            CacheManager* cache = CacheManager::getInstance();
            bool idle = engine::HttpClient::getInstance()->pendingRequestCount() == 0 && !cache->isWorkerRunning() &&
                        cache->getHelper()->pendingMessages() == 0;
            // Six idle polls in a row end the run; one busy poll sets the count back to 0. Login
            // and checking do not count as rest, since the chain can be idle for a moment between
            // two of their requests.
            rest = idle && s != kDownloadLogin && s != kDownloadChecking ? rest + 1 : 0;
            return rest > 5;
        });
    return states;
}

}  // namespace drivertest
