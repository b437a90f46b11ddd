// The application object's start-up chain through the login driver, against the stand-in server.
#include "app/GameApp.h"
#include "engine/base/Dictionary.h"
#include "engine/scene/Director.h"
#include "engine/device/FileUtils.h"
#include "engine/device/HttpClient.h"
#include "engine/base/String.h"
#include "engine/device/UserDefault.h"
#include "server/PackageBuilder.h"
#include "server/PackageCatalog.h"
#include "services/AssetDownLoader.h"
#include "services/CacheManager.h"
#include "services/DataManager.h"
#include "services/driver/DriverFixture.h"
#include "support/DatabaseFixture.h"

using namespace drivertest;
using standin::ScriptedAnswer;

namespace {

// A returning player: the packages the server names are the ones this device holds.
class ChainTest : public DriverTest {
protected:
    void SetUp() override {
        DriverTest::SetUp();
        storage = setUpReturningPlayer();
    }

    // Runs the chain from GameApp::login until it rests, noting each change of state.
    std::vector<int> runChain() {
        std::vector<int> states;
        GameApp::login();
        states.push_back(AssetDownLoader::getInstance()->state());
        pumpUntil([&] {
            int s = AssetDownLoader::getInstance()->state();
            if (s != states.back()) states.push_back(s);
            return s == kDownloadComplete && engine::HttpClient::getInstance()->pendingRequestCount() == 0;
        });
        settle();
        return states;
    }

    std::string storage;
};

}  // namespace

TEST_F(ChainTest, AReturningPlayerGoesThroughStates012WithNothingToFetch) {
    RecordingView progress;
    GameApp::setProgressView(&progress);

    EXPECT_EQ((std::vector<int>{kDownloadLogin, kDownloadChecking, kDownloadComplete}), runChain());

    std::vector<std::string> checked;
    for (const std::string& json : requestsOf("download/check")) {
        size_t at = json.find("\"name\":\"");
        checked.push_back(json.substr(at + 8, json.find('"', at + 8) - at - 8));
    }
    EXPECT_EQ((std::vector<std::string>{"database-master.zip", "database-user.zip", "resources-tuto.zip",
                                        "resources-tutoHD.zip"}),
              checked);
    EXPECT_TRUE(DataManager::getInstance()->isOpen());
    // Both phases ended with an empty download; the progress view saw each.
    EXPECT_EQ((std::vector<std::string>{"progress 100", "success 3 (null)", "progress 100", "success 3 (null)"}),
              progress.calls);
    EXPECT_EQ((std::vector<std::string>{storage + "resources-tutoHD.cpk", "apps.cpk"}),
              GameApp::boundArchives());
    EXPECT_EQ(AssetDownLoader::getInstance()->getView(), GameApp::getInstance());
}

TEST_F(ChainTest, ALowResolutionScreenChecksTheSDTutorial) {
    engine::Director::getInstance()->setFrameSize(480, 800);
    runChain();
    auto checks = requestsOf("download/check");
    ASSERT_EQ(4u, checks.size());
    EXPECT_NE(std::string::npos, checks[3].find("\"name\":\"resources-tutoSD.zip\""));
}

TEST_F(ChainTest, ErrorsSetState3UnlessAStrongerStateStands) {
    GameApp* app = GameApp::getInstance();
    AssetDownLoader* loader = AssetDownLoader::getInstance();
    const std::pair<int, int> cases[] = {{kDownloadLogin, kDownloadError},
                                         {kDownloadChecking, kDownloadError},
                                         {kDownloadMaintenance, kDownloadMaintenance},
                                         {kDownloadUpdateApp, kDownloadUpdateApp},
                                         {kDownloadClockWrong, kDownloadClockWrong},
                                         {kDownloadServerError, kDownloadError}};
    for (auto c : cases) {
        loader->setState(c.first);
        app->onError(CacheManager::kErrorDownload, kCacheManagerResultDownload);
        EXPECT_EQ(c.second, loader->state()) << c.first;
    }
}

TEST_F(ChainTest, AFailedCheckStopsTheChainInState3) {
    m_server->script("download/check", ScriptedAnswer::malformed(ScriptedAnswer::Malform::DropConnection));
    GameApp::login();
    pumpUntil([] { return AssetDownLoader::getInstance()->state() == kDownloadError; });
    settle();
    EXPECT_EQ(kDownloadError, AssetDownLoader::getInstance()->state());
    EXPECT_EQ(1u, requestsOf("download/check").size());
    EXPECT_FALSE(DataManager::getInstance()->isOpen());
}
