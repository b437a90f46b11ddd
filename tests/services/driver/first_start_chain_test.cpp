// A first start: every package fetched from the asset host by the cache's worker, through the
// application object's chain, to state 2.
#include "app/GameApp.h"
#include "engine/base/Dictionary.h"
#include "engine/scene/Director.h"
#include "engine/device/FileUtils.h"
#include "engine/device/HttpClient.h"
#include "engine/base/String.h"
#include "server/AssetHost.h"
#include "server/PackageBuilder.h"
#include "server/PackageCatalog.h"
#include "services/AppConfig.h"
#include "services/AssetDownLoader.h"
#include "services/CacheManager.h"
#include "services/DataManager.h"
#include "services/N_QZ.h"
#include "services/driver/DriverFixture.h"
#include "support/DatabaseFixture.h"

using namespace drivertest;

namespace {

class FirstStartTest : public PackageChainTest {
protected:
    void SetUp() override {
        PackageChainTest::SetUp();
        testsupport::TempDir scratch;
        testsupport::DatabaseFixture::createPair(scratch.path());
        const std::string key = AppConfig::instance().protocolKey();
        add("database-master.zip", {{"master.db", testsupport::readFile(scratch.path() + "master.db")}}, key);
        add("database-user.zip", {{"user.db", testsupport::readFile(scratch.path() + "user.db")}}, key);
        // The archives inside are zips of their own, as the binder reads them.
        add("resources-tuto.zip",
            {{"resources-tuto.cpk", standin::PackageBuilder::build({{"ccbi/a.ccbi", std::string(70000, 't')}}, "")}},
            key);
        add("resources-tutoHD.zip",
            {{"resources-tutoHD.cpk", standin::PackageBuilder::build({{"ccbi/a.ccbi", std::string(90001, 'h')}}, "")}},
            key);
        announce();
    }
};

}  // namespace

TEST_F(FirstStartTest, FetchesEveryPackageRecordsItsHashAttachesTheDatabaseAndEndsInState2) {
    RecordingView progress;
    GameApp::setProgressView(&progress);

    EXPECT_EQ((std::vector<int>{kDownloadLogin, kDownloadChecking, kDownloadComplete}), runChain());

    std::string storage = writable() + "tmpdir/";
    engine::Dictionary* installed =
        engine::FileUtils::getInstance()->createDictionaryWithContentsOfFile(writable() + "voskdhd.dat");
    ASSERT_NE(nullptr, installed);
    EXPECT_EQ(4u, installed->count());
    for (auto& h : hashes) {
        auto* value = dynamic_cast<engine::String*>(installed->objectForKey(h.first));
        ASSERT_NE(nullptr, value) << h.first;
        EXPECT_EQ(h.second, value->str());
        EXPECT_FALSE(exists(storage + "temp-package-" + h.first)) << h.first;
    }
    for (const char* file : {"master.db", "user.db", "resources-tuto.cpk", "resources-tutoHD.cpk"})
        EXPECT_TRUE(exists(storage + file)) << file;
    DataManager* db = DataManager::getInstance();
    ASSERT_TRUE(db->isOpen());
    EXPECT_EQ(2u, db->select_ar("PRAGMA database_list")->count());
    EXPECT_EQ((std::vector<std::string>{storage + "resources-tutoHD.cpk", storage + "resources-tuto.cpk", "apps.cpk"}),
              GameApp::boundArchives());

    // Each package: one size query and four ranged parts, in the order the chain asked for them.
    std::vector<std::string> heads;
    size_t gets = 0;
    for (const auto& a : m_server->assets().requests()) {
        if (a.method == "HEAD") heads.push_back(a.name);
        if (a.method == "GET" && !a.range.empty()) ++gets;
    }
    EXPECT_EQ((std::vector<std::string>{"database-master.zip", "database-user.zip", "resources-tuto.zip",
                                        "resources-tutoHD.zip"}),
              heads);
    EXPECT_EQ(16u, gets);
    size_t done = 0;
    for (const auto& c : progress.calls) done += c == "success 3 (null)";
    EXPECT_EQ(4u, done);

    // The next start finds everything in place and fetches nothing.
    m_server->assets().clearRequests();
    EXPECT_EQ((std::vector<int>{kDownloadLogin, kDownloadChecking, kDownloadComplete}), runChain());
    EXPECT_TRUE(m_server->assets().requests().empty());
    EXPECT_TRUE(DataManager::getInstance()->isOpen());
}

TEST_F(FirstStartTest, APackageThatNeverArrivesStopsTheChainInState3) {
    m_server->assets().setFault(standin::AssetHost::Fault::ServerError);
    EXPECT_EQ((std::vector<int>{kDownloadLogin, kDownloadError}), runChain());
    EXPECT_FALSE(exists(writable() + "voskdhd.dat"));
    EXPECT_FALSE(DataManager::getInstance()->isOpen());
}
