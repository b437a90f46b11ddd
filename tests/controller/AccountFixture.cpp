#include "controller/AccountFixture.h"

#include "UI/ControlButton.h"
#include "UI/LoadAnim.h"
#include "UI/NetworkDialog.h"
#include "UI/QZTextureAtlasMgr.h"
#include "StartScene.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/device/FileUtils.h"
#include "engine/device/HttpClient.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/draw/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionScene.h"
#include "engine/text/LabelTTF.h"
#include "model/Banner.h"
#include "model/Friend.h"
#include "model/FriendApproval.h"
#include "model/FriendInvite.h"
#include "model/FriendRequest.h"
#include "model/ItemModel.h"
#include "model/NaviComment.h"
#include "model/Player.h"
#include "model/RowValue.h"
#include "model/StaminaFruit.h"
#include "model/UnitAbility.h"
#include "model/UnitAbilityEffect.h"
#include "model/UnitBox.h"
#include "model/UnitItemModel.h"
#include "model/UnitMaster.h"
#include "model/User.h"
#include "services/AppConfig.h"
#include "services/AssetDownLoader.h"
#include "services/CacheManager.h"
#include "services/DataManager.h"
#include "services/HttpManager.h"
#include "services/JsonBridge.h"
#include "support/DatabaseFixture.h"

namespace accounttest {

namespace {

// Model state belongs to the process, not to a test, so it is dropped before the database is
// opened and again at the end.
void dropModels() {
    Player::dispose();
    User::exec(3);
    Banner::exec(3);
    Friend::exec(3);
    FriendRequest::exec(3);
    FriendApproval::exec(3);
    FriendInvite::exec(3);
    StaminaFruit::exec(3);
    UnitMaster::exec(3);
    UnitBox::exec(3);
    UnitAbility::exec(3);
    UnitAbilityEffect::exec(3);
    UnitItemModel::exec(3);
    ItemModel::exec(3);
    NaviComment::exec(3);
}

}  // namespace

Recorder* Recorder::create() { return N_UI::createNode<Recorder>(); }

// Gives back the references taken in onResult; entries for null deliveries have none.
Recorder::~Recorder() {
    for (engine::Object* r : results)
        if (r) r->release();
}

// The result is retained because its sender may let go of it once this returns. A null is recorded
// as well, so results.size() is the number of deliveries.
void Recorder::onResult(engine::Object* result) {
    if (result) result->retain();
    results.push_back(result);
}

// Null can mean no delivery yet, a null delivery or a result that is not a dictionary; results
// tells these apart.
engine::Dictionary* Recorder::last() const {
    return results.empty() ? nullptr : dynamic_cast<engine::Dictionary*>(results.back());
}

// A null or foreign object reads like a missing key, so lookups can be nested without checks, as
// in text(dict(answer, "a"), "b").
std::string text(engine::Object* dictionary, const char* key) {
    auto* d = dynamic_cast<engine::Dictionary*>(dictionary);
    return d && d->objectForKey(key) ? RowValue::text(d, key) : "<absent>";
}

engine::Dictionary* dict(engine::Object* dictionary, const char* key) {
    auto* d = dynamic_cast<engine::Dictionary*>(dictionary);
    return d ? dynamic_cast<engine::Dictionary*>(d->objectForKey(key)) : nullptr;
}

engine::Array* array(engine::Object* dictionary, const char* key) {
    auto* d = dynamic_cast<engine::Dictionary*>(dictionary);
    return d ? dynamic_cast<engine::Array*>(d->objectForKey(key)) : nullptr;
}

// Null for a null array, an index past the end or a row that is not a dictionary, so it can be
// wrapped around array() directly.
engine::Dictionary* at(engine::Array* rows, unsigned int i) {
    return rows && i < rows->count() ? dynamic_cast<engine::Dictionary*>(rows->objectAtIndex(i)) : nullptr;
}

void AccountTest::SetUp() {
    resetStage();
    // Destroyed first, so that instances made during this test start without the session or cached
    // state of the one before.
    HttpManager::destroyInstance();
    AssetDownLoader::destroyInstance();
    CacheManager::destroyInstance();
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    director->setFrameSize(640, 1136);
    engine::FileUtils::getInstance()->setSearchPaths({m_dir.path(), testsupport::builtPath("resources/apps/")});
    // The sink captures this fixture, so TearDown must replace it before the fixture is gone.
    engine::Log::setSink([this](const std::string& line) { logs.push_back(line); });
    QZTextureAtlasMgr::setup();
    N_UI::LoadAnim::setup();
    dropModels();
    db = testsupport::DatabaseFixture::openClean();
    AppConfig::instance().setServerBaseUrl("http://127.0.0.1:1");
    N_UI::BaseScene::sInitScene = 0;
    N_UI::BaseScene::sInitLayer = 0;
    N_UI::BaseScene::sIsShowH = true;
    N_UI::BaseScene::sIsShowF = true;
    // A title scene made here is the process's first: a later one would log in anew, dropping
    // the database and the session this stage set up.
    N_UI::StartScene::mInit = false;
    engine::Scene* scene = keep(engine::Scene::create());
    director->runWithScene(scene);
    frames(1);
    // The member is a plain pointer; keep holds the reference until releaseKept.
    screen = keep(Recorder::create());
    scene->addChild(screen);
}

void AccountTest::TearDown() {
    // Runs first, so that answers still on their way are delivered while their targets exist.
    settle();
    engine::Director::getInstance()->reset();
    // The pool is drained on both sides of releaseKept, because letting go of the kept objects can
    // leave further ones in it. They should be gone before the managers and caches below.
    engine::AutoreleasePool::current()->drain();
    releaseKept();
    engine::AutoreleasePool::current()->drain();
    HttpManager::destroyInstance();
    AssetDownLoader::destroyInstance();
    CacheManager::destroyInstance();
    dropModels();
    QZTextureAtlasMgr::dispose();
    N_UI::LoadAnim::dispose();
    engine::SpriteFrameCache::purgeSharedSpriteFrameCache();
    engine::TextureCache::purgeSharedTextureCache();
    clearStage();
    N_UI::StartScene::mInit = false;
    engine::Log::setSink({});
}

void AccountTest::serve(const std::string& func, const std::string& fixture) {
    std::string body = testsupport::readFile(testsupport::sourceDir() + "/tests/controller/answers/" + fixture);
    // The file's last line feed is not part of the answer: a body ending in a control character
    // would read as a fill count once its length is a whole number of blocks.
    while (!body.empty() && (body.back() == '\n' || body.back() == '\r' || body.back() == ' ')) body.pop_back();
    serveJson(func, body);
}

void AccountTest::serveJson(const std::string& func, const std::string& body) {
    // Started on demand, so a test that needs no answers runs without a server.
    if (!m_server) startServer();
    m_server->setStandingAnswer(func, standin::ScriptedAnswer::raw(body));
}

std::vector<standin::ReceivedRequest> AccountTest::requestsFor(const std::string& func) const {
    std::vector<standin::ReceivedRequest> out;
    // Asking before the server has started is allowed and gives an empty list.
    if (!m_server) return out;
    for (const auto& r : m_server->requests())
        if (r.func == func) out.push_back(r);
    return out;
}

engine::Dictionary* AccountTest::sent(const std::string& func, size_t i) {
    std::vector<standin::ReceivedRequest> seen = requestsFor(func);
    // The index counts from 0, so sent(func, 1) is null until two requests for func were seen. A
    // body that does not parse to a dictionary gives null too.
    if (i >= seen.size()) return nullptr;
    return dynamic_cast<engine::Dictionary*>(JsonBridge::JSONObjectWithString(seen[i].json));
}

bool AccountTest::waitFor(const std::function<bool()>& cond) { return pumpUntil(cond); }

// Each frame advances the engine by 1/60 s, so 60 frames make one second of its time.
void AccountTest::frames(int n) { engine::Director::getInstance()->runFrames(n, 1.0f / 60); }

void AccountTest::sql(const std::string& statements) {
    // insert returns 0 on success. A failure is fatal only inside this helper, and the calling
    // test goes on.
    ASSERT_EQ(db->insert(statements.c_str()), 0) << statements;
}

N_UI::BaseScene* AccountTest::enterHost() {
    // The home screen's news window reads the session's address: the server is up before it.
    if (!m_server) startServer();
    engine::Director* director = engine::Director::getInstance();
    director->replaceScene(N_UI::BaseScene::scene());
    frames(2);
    N_UI::BaseScene* host = N_UI::BaseScene::get();
    // EXPECT and not ASSERT, which cannot be used in a function that returns a value; after a
    // failure the caller receives null.
    EXPECT_NE(nullptr, host);
    if (host) director->runUntil([host] { return !host->getIsTransition(); }, 1.0f / 60, 120);
    return host;
}

// Needs the host scene, so enterHost comes first. The push is waited out, and the screen can be
// used on return.
void AccountTest::pushScreen(N_UI::DataLayer* layer) {
    N_UI::BaseScene* host = N_UI::BaseScene::get();
    ASSERT_NE(nullptr, host);
    ASSERT_TRUE(host->pushLayer(layer, true, true));
    engine::Director::getInstance()->runUntil([host] { return !host->getIsTransition(); }, 1.0f / 60, 120);
    frames(1);
}

N_UI::DataLayer* AccountTest::topLayer() {
    N_UI::BaseScene* host = N_UI::BaseScene::get();
    if (!host) return nullptr;
    // Waits for a running transition to end, so the layer returned is not one that is just being
    // replaced.
    engine::Director::getInstance()->runUntil([host] { return !host->getIsTransition(); }, 1.0f / 60, 120);
    return host->_topLayer();
}

// Other kinds of network dialog are passed over; the order of openIn is kept, and topDialog takes
// the last entry as the top one.
std::vector<N_UI::NetworkModalDlg*> AccountTest::dialogs() {
    std::vector<N_UI::NetworkModalDlg*> open;
    for (N_UI::NetworkDialog* d : N_UI::NetworkDialog::openIn(engine::Director::getInstance()->getRunningScene()))
        if (auto* m = dynamic_cast<N_UI::NetworkModalDlg*>(d)) open.push_back(m);
    return open;
}

N_UI::NetworkModalDlg* AccountTest::topDialog() {
    std::vector<N_UI::NetworkModalDlg*> open = dialogs();
    return open.empty() ? nullptr : open.back();
}

void AccountTest::press(N_UI::NetworkModalDlg* dialog) {
    ASSERT_NE(nullptr, dialog);
    N_UI::ControlButton* b = dialog->getBtnOK();
    ASSERT_NE(nullptr, b);
    // Sends the button's touch-up event directly, so no touch position is involved.
    b->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
}

// Empty for a null dialog as well, so the result of topDialog() can be passed in unchecked.
std::string AccountTest::titleOf(N_UI::NetworkModalDlg* dialog) {
    return dialog && dialog->getTitle() ? dialog->getTitle()->getString() : "";
}

std::string AccountTest::commentOf(N_UI::NetworkModalDlg* dialog) {
    return dialog && dialog->getComment() ? dialog->getComment()->getString() : "";
}

// Matches part of a line, among the lines caught since SetUp installed the sink.
bool AccountTest::logged(const std::string& part) const {
    for (const auto& line : logs)
        if (line.find(part) != std::string::npos) return true;
    return false;
}

engine::Scene* AccountTest::nextScene() {
    engine::Scene* next = engine::Director::getInstance()->getNextScene();
    // During a transition the director's next scene is only the wrapper; the scene being entered
    // is inside it.
    if (auto* transition = dynamic_cast<engine::TransitionScene*>(next)) return transition->getInScene();
    return next;
}

}  // namespace accounttest
