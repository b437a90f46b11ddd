/*
 * Builds and takes down the stage for start-up scene tests on top of HostSceneTest. SetUp discards
 * the download, cache and HTTP singletons, seeds the database and resets tutorial and download
 * state; a test then shows a scene, steps it and reads or presses its dialogs. The server member
 * stays null until startServer runs, and TearDown and funcs both check for that. TearDown lets
 * pending requests finish before it destroys the singletons, and stops the server only after them.
 */
#include "startup_fixture.h"

#include "UI/NetworkDialog.h"
#include "UI/NetworkModalDlg.h"
#include "StartScene.h"
#include "app/GameApp.h"
#include "battle/BattleDataManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/device/HttpClient.h"
#include "engine/device/UserDefault.h"
#include "engine/scene/Scene.h"
#include "engine/text/LabelTTF.h"
#include "UI/ControlButton.h"
#include "model/Tutorial.h"
#include "services/AppConfig.h"
#include "services/AssetDownLoader.h"
#include "services/CacheManager.h"
#include "services/HttpManager.h"
#include "support/WaitLimit.h"

void StartupTest::SetUp() {
    HostSceneTest::SetUp();
    // An earlier test's host scene may have left its session and download chain alive, with a
    // login still on its way to no server: its failure would land in this test.
    AssetDownLoader::destroyInstance();
    CacheManager::destroyInstance();
    HttpManager::destroyInstance();
    engine::Random::setSource(&random);
    AppConfig::instance().reload();
    sql("INSERT INTO m_unit (unit_id, name) VALUES (101, 'アルファ'), (102, 'ベータ'), (103, 'ガンマ'), (104, 'デルタ');");
    // Tips 1 to 3 share type 3 and tip 4 has type 2, so a query that ignored tips_type would
    // return one row too many.
    sql("INSERT INTO m_quest_tips (tips_id, tips_type, title, tips, start_datetime, end_datetime) VALUES "
        "(1, 3, 'T1', 'tip one', '2000-01-01 00:00:00', '2099-12-31 23:59:59'), "
        "(2, 3, 'T2', 'tip two', '2000-01-01 00:00:00', '2099-12-31 23:59:59'), "
        "(3, 3, 'T3', 'tip three', '2000-01-01 00:00:00', '2099-12-31 23:59:59'), "
        "(4, 2, 'other', 'not a story tip', '2000-01-01 00:00:00', '2099-12-31 23:59:59');");
    // Unit 104 is in m_unit but not here, so the tutorial's download units differ from the full
    // unit list.
    sql("INSERT INTO m_tutorial_download (tutorial_id, unit_id) VALUES (1, 101), (1, 102), (1, 103);");
    setTutorial(0, false);
    setState(kDownloadLogin);
    N_UI::StartScene::mInit = false;
}

void StartupTest::TearDown() {
    director()->reset();
    engine::AutoreleasePool::current()->drain();
    // Replies still on their way need the singletons below, so the count must reach 0 first; three
    // more frames then run whatever the last replies set off.
    if (server) {
        pumpUntil([] { return engine::HttpClient::getInstance()->pendingRequestCount() == 0; });
        director()->runFrames(3, 1.0f / 60);
    }
    GameApp::setProgressView(nullptr);
    GameApp::destroyInstance();
    AssetDownLoader::destroyInstance();
    CacheManager::destroyInstance();
    HttpManager::destroyInstance();
    voskbattle::BattleDataManager::releaseInstance();
    // The source is a member of this fixture, so the engine must let go of it before the fixture
    // is destroyed.
    engine::Random::setSource(nullptr);
    N_UI::StartScene::mInit = false;
    engine::AutoreleasePool::current()->drain();
    server.reset();
    AppConfig::instance().reload();
    HostSceneTest::TearDown();
}

// Progress is stored as strings: setTutorial(10, true) saves checkpoint "10" and finish "1".
void StartupTest::setTutorial(int checkPoint, bool finished) {
    engine::Dictionary* progress = engine::Dictionary::create();
    progress->setObject(engine::String::create("1"), "tutorial_id");
    progress->setObject(engine::String::createWithFormat("%d", checkPoint), "checkpoint");
    progress->setObject(engine::String::create(finished ? "1" : "0"), "finish");
    Tutorial* tutorial = Tutorial::getInstance();
    tutorial->setProperties(progress);
    tutorial->save();
    // The saved instance is dropped, so the next getInstance() starts from a new object instead of
    // this one.
    Tutorial::destroyInstance();
}

void StartupTest::setState(int state) { AssetDownLoader::getInstance()->setState(state); }

void StartupTest::show(engine::Scene* scene) {
    // The first scene of a test has nothing to replace and must start the director.
    if (director()->getRunningScene()) director()->replaceScene(scene);
    else director()->runWithScene(scene);
    frames(1);
}

std::vector<N_UI::NetworkDialog*> StartupTest::dialogs() {
    return N_UI::NetworkDialog::openIn(director()->getRunningScene());
}

std::string StartupTest::dialogText(N_UI::NetworkDialog* dialog) {
    if (!dialog) return "<none>";
    std::string title = dialog->getTitle() ? dialog->getTitle()->getString() : "";
    std::string comment = dialog->getComment() ? dialog->getComment()->getString() : "";
    return title + " | " + comment;
}

void StartupTest::pressOk(N_UI::NetworkDialog* dialog) {
    auto* modal = dynamic_cast<N_UI::NetworkModalDlg*>(dialog);
    // A null dialog or one of another class ends this helper here; the calling test itself goes
    // on.
    ASSERT_NE(nullptr, modal);
    modal->btnPressed(modal->getBtnOK(), 0);
}

void StartupTest::startReturningPlayer() {
    startServer();
    setTutorial(10, true);
    engine::UserDefault::getInstance()->setStringForKey("user_id", "1000001");
}

void StartupTest::startServer() {
    // One limit serves both connecting and reading, in whole seconds.
    const int limit = static_cast<int>(testsupport::WaitLimit::wholeSeconds());
    engine::HttpClient::getInstance()->setTimeoutForConnect(limit);
    engine::HttpClient::getInstance()->setTimeoutForRead(limit);
    server.reset(new standin::StandinServer(AppConfig::instance().protocolKey()));
    ASSERT_TRUE(server->start());
    ASSERT_TRUE(server->writeKeyFile(dir.path()));
    AppConfig::instance().setServerBaseUrl(server->baseUrl());
}

bool StartupTest::pumpUntil(const std::function<bool()>& cond) {
    // Each step advances the game by 1/60 s, while WaitLimit decides how long to keep trying.
    return testsupport::WaitLimit::until(cond, [this] { director()->mainLoop(1.0f / 60); });
}

// The func of each request the server holds, in its order; empty when no server was started.
std::vector<std::string> StartupTest::funcs() const {
    std::vector<std::string> out;
    if (server)
        for (const auto& r : server->requests()) out.push_back(r.func);
    return out;
}
