// The application object's start-up data load between the database and the tutorial packages,
// and the end of the chain only after the resolution package.
#include <algorithm>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "controller/TutorialController.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/device/FileUtils.h"
#include "engine/device/UserDefault.h"
#include "model/Player.h"
#include "model/Tutorial.h"
#include "server/PackageBuilder.h"
#include "server/PackageCatalog.h"
#include "services/AppConfig.h"
#include "services/AssetDownLoader.h"
#include "services/CacheManager.h"
#include "services/driver/DriverFixture.h"
#include "support/DatabaseFixture.h"

using namespace drivertest;
using standin::ScriptedAnswer;

namespace {

class StartupLoadTest : public PackageChainTest {
protected:
    void SetUp() override {
        PackageChainTest::SetUp();
        testsupport::TempDir scratch;
        testsupport::DatabaseFixture::createPair(scratch.path());
        const std::string key = AppConfig::instance().protocolKey();
        add("database-master.zip", {{"master.db", testsupport::readFile(scratch.path() + "master.db")}}, key);
        add("database-user.zip", {{"user.db", testsupport::readFile(scratch.path() + "user.db")}}, key);
        add("resources-tuto.zip",
            {{"resources-tuto.cpk", standin::PackageBuilder::build({{"ccbi/a.ccbi", std::string(7000, 't')}}, "")}},
            key);
        add("resources-tutoHD.zip",
            {{"resources-tutoHD.cpk", standin::PackageBuilder::build({{"ccbi/b.ccbi", std::string(9001, 'h')}}, "")}},
            key);
        announce();
    }
    void TearDown() override {
        Player::dispose();
        PackageChainTest::TearDown();
    }
    std::vector<std::string> funcs() const {
        std::vector<std::string> out;
        for (const auto& r : m_server->requests()) out.push_back(r.func);
        return out;
    }
};

TEST_F(StartupLoadTest, TheTutorialProgressIsLoadedOnceTheDatabaseIsOpenAndBeforeTheTutorialChecks) {
    m_server->setStandingAnswer(
        "tutorial/continue",
        ScriptedAnswer::raw(R"({"result":"OK","data":{"tutorial_id":"1","checkpoint":"3","finish":"0",)"
                            R"("user_id":"1000001","last_update":"2026-01-01"}})"));
    EXPECT_EQ((std::vector<int>{kDownloadLogin, kDownloadChecking, kDownloadComplete}), runChain());
    EXPECT_EQ((std::vector<std::string>{"/session/login", "download/check", "download/check", "tutorial/continue",
                                        "download/check", "download/check"}),
              funcs());
    // The answer became the tutorial's progress, less the two bookkeeping keys.
    Tutorial* tutorial = Tutorial::getInstance();
    EXPECT_EQ(3, tutorial->getCheckPoint());
    EXPECT_FALSE(tutorial->isFinished());
    EXPECT_EQ(nullptr, tutorial->getProperty("user_id"));
    EXPECT_EQ(nullptr, tutorial->getProperty("last_update"));
    Tutorial::destroyInstance();
    EXPECT_NE(nullptr, Player::get());
    // The start-up controller stays for the process.
    GameApp* app = GameApp::getInstance();
    ASSERT_NE(nullptr, app->getLoadedControllers());
    EXPECT_EQ(1u, app->getLoadedControllers()->count());
    EXPECT_NE(nullptr, dynamic_cast<TutorialController*>(app->getCurrentController()));
    EXPECT_EQ(0, app->getControllerIndex());
}

TEST_F(StartupLoadTest, AFailedStartUpLoadEndsInState4AndTheTutorialPackagesAreNotChecked) {
    m_server->script("tutorial/continue", ScriptedAnswer::raw(R"({"result":"NG","code":"999999"})"));
    const std::vector<int> states = runChain();
    EXPECT_EQ(kDownloadControllerError, states.back());
    const std::vector<std::string> sent = funcs();
    EXPECT_EQ(2, std::count(sent.begin(), sent.end(), std::string("download/check")));
}

TEST_F(StartupLoadTest, TheChainIsDoneOnlyOnceTheResolutionPackageIsInstalled) {
    // The shared tutorial package is current already; only the HD one is fetched.
    const std::string storage = writable() + "tmpdir/";
    engine::FileUtils::getInstance()->createDirectory(storage);
    engine::Dictionary* installed = engine::Dictionary::create();
    for (const auto& h : hashes)
        if (h.first == "resources-tuto.zip") installed->setObject(engine::String::create(h.second), h.first);
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeToFile(installed, writable() + "voskdhd.dat"));
    engine::UserDefault::getInstance()->setStringForKey("user_id", "1000001");  // the same account
    m_server->assets().setThrottle(512, 5);

    RecordingView progress;
    GameApp::setProgressView(&progress);
    int completedBefore = -1;
    GameApp::login();
    pumpUntil([&] {
        if (AssetDownLoader::getInstance()->state() == kDownloadComplete && completedBefore < 0) {
            completedBefore = 0;
            for (const std::string& call : progress.calls) completedBefore += call == "success 3 (null)";
        }
        return completedBefore >= 0;
    });
    settle();
    // State 2 was first seen after the HD package (the third download, after the two databases).
    EXPECT_EQ(3, completedBefore);
    engine::Dictionary* list =
        engine::FileUtils::getInstance()->createDictionaryWithContentsOfFile(writable() + "voskdhd.dat");
    EXPECT_TRUE(list && list->objectForKey("resources-tutoHD.zip"));
}

TEST_F(StartupLoadTest, TheProgressViewSeesOnlyFinishedPackages) {
    RecordingView progress;
    GameApp::setProgressView(&progress);
    runChain();
    int successes = 0;
    for (const std::string& call : progress.calls) {
        EXPECT_TRUE(call.rfind("progress ", 0) == 0 || call == "success 3 (null)") << call;
        successes += call == "success 3 (null)";
    }
    EXPECT_EQ(4, successes);  // the four packages fetched, in both phases
}

}  // namespace
