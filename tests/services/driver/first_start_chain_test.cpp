// A first start: every package fetched from the asset host by the cache's worker, through the
// application object's chain, to state 2.
#include <algorithm>

#include "UI/Start/FirstDlScene.h"
#include "app/GameApp.h"
#include "engine/base/Dictionary.h"
#include "engine/scene/Director.h"
#include "engine/device/FileUtils.h"
#include "engine/device/HttpClient.h"
#include "engine/base/String.h"
#include "engine/scene/Scene.h"
#include "engine/text/LabelTTF.h"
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
#include "support/WaitLimit.h"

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

namespace {

// The first-start download screen mirroring the chain, with the tutorial packages as the two it
// counts. All packages are stored, not compressed, so that each of the four ranged parts of one
// is a quarter of it: the databases' parts pass the first hold, the first tutorial package's
// stop at it and pass the second, the second tutorial package's stop at the second.
class FirstDownloadScreenTest : public PackageChainTest {
protected:
    void SetUp() override {
        PackageChainTest::SetUp();
        engine::FileUtils::getInstance()->setSearchPaths({writable(), testsupport::builtPath("resources/apps/")});
        testsupport::TempDir scratch;
        testsupport::DatabaseFixture::createPair(scratch.path());
        const std::string key = AppConfig::instance().protocolKey();
        const size_t master = add("database-master.zip", {{"master.db", testsupport::readFile(scratch.path() + "master.db")}}, key);
        const size_t user = add("database-user.zip", {{"user.db", testsupport::readFile(scratch.path() + "user.db")}}, key);
        firstHold = std::max(master, user) / 4 + 4;  // above the longest part of either
        const size_t tuto = add("resources-tuto.zip", {{"resources-tuto.cpk", archiveOf(4 * firstHold + 64, 't')}}, key, false);
        secondHold = tuto / 4 + 4;
        add("resources-tutoHD.zip", {{"resources-tutoHD.cpk", archiveOf(4 * secondHold + 64, 'h')}}, key, false);
        announce();
    }
    void TearDown() override {
        // Before the screen's poll takes it on to the tutorial: that is another test's.
        engine::Director::getInstance()->reset();
        if (screen) screen->release();
        PackageChainTest::TearDown();
    }
    static std::string archiveOf(size_t bytes, char fill) {
        return standin::PackageBuilder::build({{"ccbi/a.ccbi", std::string(bytes, fill)}}, "", false);
    }
    std::string counter() const {
        return screen && screen->getAdvance() ? screen->getAdvance()->getString() : "<no counter>";
    }
    // Bodies held at the hold now; no frame runs meanwhile, so no package ends or begins.
    void waitUntilHeld(int bodies) {
        EXPECT_TRUE(testsupport::WaitLimit::until([&] { return m_server->assets().heldBodies() == bodies; }))
            << m_server->assets().heldBodies() << " bodies held";
    }

    size_t firstHold = 0, secondHold = 0;
    N_UI::FirstDlScene* screen = nullptr;
};

}  // namespace

TEST_F(FirstDownloadScreenTest, TheCounterCountsAPackageOnlyOnceItIsDone) {
    standin::AssetHost& host = m_server->assets();
    host.holdBodiesAfter(firstHold);
    GameApp::login();
    ASSERT_TRUE(pumpUntil([&] { return host.heldBodies() == 4; }));
    ASSERT_EQ(kDownloadChecking, AssetDownLoader::getInstance()->state());
    ASSERT_EQ(2, CacheManager::getInstance()->getDownloadFileCount());

    // The title hands over while the first tutorial package is under way.
    engine::Director::getInstance()->runWithScene(N_UI::FirstDlScene::scene());
    ASSERT_TRUE(pumpUntil([] { return GameApp::getProgressView() != nullptr; }));
    screen = dynamic_cast<N_UI::FirstDlScene*>(GameApp::getProgressView());
    ASSERT_NE(nullptr, screen);
    screen->retain();
    EXPECT_EQ("1/2", counter());

    // The first package ends; the second's bodies stop at the second hold.
    host.releaseBodies();
    waitUntilHeld(0);
    host.holdBodiesAfter(secondHold);
    ASSERT_TRUE(pumpUntil([&] { return host.heldBodies() == 4; }));
    EXPECT_EQ("1/2", counter()) << "the second package is still downloading";

    host.releaseBodies();
    std::string whenDone;
    ASSERT_TRUE(pumpUntil([&] {
        if (AssetDownLoader::getInstance()->state() == kDownloadChecking) return false;
        whenDone = counter();
        return true;
    }));
    EXPECT_EQ(kDownloadComplete, AssetDownLoader::getInstance()->state());
    EXPECT_EQ("2/2", whenDone);
}
