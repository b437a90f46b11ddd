#include "services/controller/ControllerFixture.h"

#include <chrono>
#include <thread>

#include "UI/NetworkModalDlg.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/HttpClient.h"
#include "engine/String.h"
#include "engine/TransitionScene.h"
#include "engine/UserDefault.h"
#include "services/AppCacheData.h"
#include "services/AppConfig.h"
#include "services/AssetDownLoader.h"
#include "services/CacheManager.h"
#include "services/HttpManager.h"

namespace controllertest {

Screen* Screen::create() {
    auto* s = new Screen();
    s->autorelease();
    return s;
}

Screen::~Screen() {
    for (engine::Dictionary* d : results) d->release();
}

void Screen::onResult(engine::Object* result) {
    if (auto* d = dynamic_cast<engine::Dictionary*>(result)) {
        d->retain();
        results.push_back(d);
    }
}

TestController* TestController::create() {
    auto* c = new TestController();
    c->autorelease();
    return c;
}

void TestController::prepare(engine::Object* target, engine::SEL_CallFuncO callback, const std::string& func,
                             int kind, bool multi) {
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::String::create("7"), "id");
    if (getDownloadCheckSkipFlg()) params->setObject(engine::String::create("1"), "dl_check_skip");
    engine::Dictionary* request = engine::Dictionary::create();
    request->setObject(engine::String::create(func), "func");
    request->setObject(params, "params");
    std::string tag = std::string(multi ? "MULTI_TEST" : "TEST") + "_" + std::to_string(kind);
    setRequest(target, callback, kind, "TestController", callfuncO_selector(TestController::onCompleted), tag,
               request);
}

void TestController::fetch(engine::Object* target, engine::SEL_CallFuncO callback, const std::string& func,
                           int kind, bool multi) {
    prepare(target, callback, func, kind, multi);
    HttpManager* session = HttpManager::getInstance();
    if (multi) session->multipleTransfer(this, m_completion, m_tag.c_str(), m_request);
    else session->normalTransfer(this, m_completion, m_tag.c_str(), m_request);
}

void TestController::onCompleted(engine::Object* /*answer*/) {
    engine::Dictionary* result = engine::Dictionary::create();
    result->setObject(engine::String::create("OK"), "result");
    result->setObject(engine::String::create(std::to_string(m_requestKind)), "tag");
    releaseRequest();
    postNotification(m_notificationName.c_str(), result);
}

void TestController::errorProc(HttpManagerResponse* answer) {
    ++errorProcCalls;
    ControllerBase::errorProc(answer);
}

void TestController::sendErrDlgScene(int tag) {
    ++sendErrDlgSceneCalls;
    ControllerBase::sendErrDlgScene(tag);
}

void ControllerTest::SetUp() {
    engine::FileUtils::getInstance()->setWritablePath(m_dir.path());
    engine::FileUtils::getInstance()->setSearchPaths({m_dir.path()});
    engine::UserDefault::purgeSharedUserDefault();
    AppCacheData::GetInstance()->clear();
    AppConfig::instance().reload();
    HttpManager::destroyInstance();
    AssetDownLoader::destroyInstance();
    CacheManager::destroyInstance();
    N_UI::NetworkModalDlg::clearHistory();
    engine::Director::getInstance()->reset();
    engine::Director::getInstance()->setFrameSize(640, 1136);
    engine::Director::getInstance()->setContentScaleFactor(kScale);
    // No server unless a test starts one: a closed port fails at once.
    AppConfig::instance().setServerBaseUrl("http://127.0.0.1:1");
}

void ControllerTest::TearDown() {
    pumpUntil([] { return engine::HttpClient::getInstance()->pendingRequestCount() == 0; });
    engine::Director::getInstance()->runFrames(3, 1.0f / 60);
    N_UI::NetworkModalDlg::clearHistory();
    engine::Director::getInstance()->reset();
    for (engine::Object* o : m_kept) o->release();
    m_kept.clear();
    HttpManager::destroyInstance();
    AssetDownLoader::destroyInstance();
    CacheManager::destroyInstance();
    engine::AutoreleasePool::current()->drain();
    m_server.reset();
    engine::UserDefault::purgeSharedUserDefault();
    engine::FileUtils::getInstance()->setSearchPaths({});
    engine::Director::getInstance()->setContentScaleFactor(1.0f);
    AppConfig::instance().reload();
}

HttpManagerResponse* ControllerTest::answer(TestController* controller, int status, const char* json,
                                            const char* tag) {
    HttpManagerResponse* a = HttpManagerResponse::create(tag, controller, controller->getCompletion());
    a->setStatus(status);
    if (json) {
        engine::JsonNode* root = engine::JsonReader::parse(json);
        EXPECT_NE(nullptr, root) << json;
        a->setJson(root);
        a->setJsonRoot(root);
    }
    return a;
}

void ControllerTest::startServer() {
    engine::HttpClient::getInstance()->setTimeoutForConnect(2);
    engine::HttpClient::getInstance()->setTimeoutForRead(5);
    m_server.reset(new standin::StandinServer(AppConfig::instance().protocolKey()));
    ASSERT_TRUE(m_server->start());
    ASSERT_TRUE(m_server->writeKeyFile(m_dir.path()));
    AppConfig::instance().setServerBaseUrl(m_server->baseUrl());
}

bool ControllerTest::pumpUntil(const std::function<bool()>& cond, double seconds) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!cond()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        engine::Director::getInstance()->mainLoop(1.0f / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

engine::Scene* ControllerTest::nextScene() {
    engine::Scene* next = engine::Director::getInstance()->getNextScene();
    if (auto* transition = dynamic_cast<engine::TransitionScene*>(next)) return transition->getInScene();
    return next;
}

float ControllerTest::nextFade() {
    auto* transition = dynamic_cast<engine::TransitionScene*>(engine::Director::getInstance()->getNextScene());
    return transition ? transition->getDuration() : 0.f;
}

int ControllerTest::state() const { return AssetDownLoader::getInstance()->state(); }

}  // namespace controllertest
