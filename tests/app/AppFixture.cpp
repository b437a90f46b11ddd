/*
 * Puts the application's shared state back to a known start around each test and stands in a
 * server that accepts the login. The same reset runs before and after a test, so nothing depends
 * on the previous test having finished well. Tests that need a session call loginOnly, which
 * drives the real loader through its login step and then detaches from it.
 */
#include "app/AppFixture.h"

#include "app/AnalyticsManager.h"
#include "app/GameApp.h"
#include "app/Resolution.h"
#include "audio/Audio.h"
#include "engine/device/FileUtils.h"
#include "engine/scene/Director.h"
#include "java/JavaVM.h"
#include "java/JniHelper.h"
#include "model/Player.h"
#include "server/PackageBuilder.h"
#include "services/AssetDownLoader.h"
#include "services/CacheManager.h"
#include "services/DataManager.h"
#include "services/HttpManager.h"

namespace apptest {

namespace {

// A download view that notes calls and goes no further.
class QuietView : public CacheManagerDelegateProtocol {
public:
    void onError(CacheManager::ErrorCode, CacheManagerResult) override { ++calls; }
    void onProgress(int) override {}
    void onSuccess(CacheManagerResult, const char*) override { ++calls; }
    int calls = 0;
};

}  // namespace

void AppTest::dropSingletons() {
    GameApp::setStepHook(nullptr);
    GameApp::destroyInstance();
    AssetDownLoader::destroyInstance();
    HttpManager::destroyInstance();
    CacheManager::destroyInstance();
    DataManager::destroyInstance();
    AnalyticsManager::destroyInstance();
    Player::dispose();
    engine::Director::getInstance()->reset();
    java::JniHelper::setJavaVM(java::JavaVM::shared());
    java::JavaVM::shared()->resetAnswers();
    java::JavaVM::shared()->clearMissing();
    java::JavaVM::shared()->clearCalls();
    Resolution::sIsIPhone5Aspect = false;
    audio::startSoundOutput();
}

void AppTest::SetUp() {
    resetStage();
    dropSingletons();
    startServer();
    // Possible only after startServer, which provides the server. The order of the packages in
    // this text is the order tests rely on.
    m_server->setStandingAnswer(
        "/session/login",
        standin::ScriptedAnswer::raw(R"({"result":"OK","user_id":"1000001","hash":{"resources-A.zip":"a",)"
                                     R"("resources-B.zip":"b","resources-C.zip":"c","database-master.zip":"m"}})"));
}

void AppTest::TearDown() {
    // Settles once while the singletons still exist and again after they are dropped, before the
    // stage is cleared.
    settle();
    dropSingletons();
    settle();
    engine::FileUtils::setInstance(nullptr);
    clearStage();
}

void AppTest::loginOnly() {
    QuietView view;
    AssetDownLoader* loader = AssetDownLoader::getInstance();
    loader->setView(&view);
    loader->login();
    // Ends on success, on an error or when the loader moves on, so a return does not prove that
    // the login worked.
    pumpUntil([&] { return view.calls > 0 || loader->state() != kDownloadLogin; });
    settle();
    // The view lives on this stack frame and must not stay known to the loader.
    loader->setView(nullptr);
}

std::string AppTest::writePackageArchive(const std::string& name, const std::string& entry, const std::string& bytes) {
    std::string dir = writable() + "tmpdir/";
    engine::FileUtils::createDirectory(dir);
    std::string path = dir + name;
    // A failed write marks the test as failed, but the path is returned all the same.
    EXPECT_TRUE(standin::PackageBuilder::write(path, {{entry, bytes}}, "")) << name;
    return path;
}

}  // namespace apptest
