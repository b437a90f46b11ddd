#include "services/controller/ControllerFixture.h"

#include "UI/ControlButton.h"
#include "UI/NetworkModalDlg.h"
#include "engine/device/FileUtils.h"
#include "engine/text/LabelTTF.h"
#include "support/TestSupport.h"
#include "engine/scene/Director.h"
#include "engine/base/String.h"
#include "engine/scene/TransitionScene.h"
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
    resetStage();
    HttpManager::destroyInstance();
    AssetDownLoader::destroyInstance();
    CacheManager::destroyInstance();
    engine::Director::getInstance()->reset();
    engine::Director::getInstance()->setFrameSize(640, 1136);
    engine::Director::getInstance()->setContentScaleFactor(kScale);
    // The dialogs' layout, as packaged.
    engine::FileUtils::getInstance()->addSearchPath(testsupport::builtPath("resources/apps/"));
    engine::Director::getInstance()->runWithScene(engine::Scene::create());
    engine::Director::getInstance()->mainLoop(0);
    // No server unless a test starts one: a closed port fails at once.
    AppConfig::instance().setServerBaseUrl("http://127.0.0.1:1");
}

void ControllerTest::TearDown() {
    settle();
    engine::Director::getInstance()->reset();
    releaseKept();
    HttpManager::destroyInstance();
    AssetDownLoader::destroyInstance();
    CacheManager::destroyInstance();
    clearStage();
    engine::Director::getInstance()->setContentScaleFactor(1.0f);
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

std::vector<N_UI::NetworkModalDlg*> ControllerTest::dialogs() {
    std::vector<N_UI::NetworkModalDlg*> open;
    for (N_UI::NetworkDialog* d : N_UI::NetworkDialog::openIn(engine::Director::getInstance()->getRunningScene()))
        if (auto* m = dynamic_cast<N_UI::NetworkModalDlg*>(d)) open.push_back(m);
    return open;
}

N_UI::NetworkModalDlg* ControllerTest::topDialog() {
    std::vector<N_UI::NetworkModalDlg*> open = dialogs();
    return open.empty() ? nullptr : open.back();
}

void ControllerTest::press(N_UI::NetworkModalDlg* dialog, int tag) {
    ASSERT_NE(nullptr, dialog);
    for (N_UI::ControlButton* b : {dialog->getBtnOK(), dialog->getBtnCancel()})
        if (b && b->getTag() == tag && b->isVisible()) return b->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    ADD_FAILURE() << "no visible button with tag " << tag;
}

std::string ControllerTest::titleOf(N_UI::NetworkModalDlg* dialog) {
    return dialog && dialog->getTitle() ? dialog->getTitle()->getString() : "";
}

std::string ControllerTest::commentOf(N_UI::NetworkModalDlg* dialog) {
    return dialog && dialog->getComment() ? dialog->getComment()->getString() : "";
}

std::string ControllerTest::okTextOf(N_UI::NetworkModalDlg* dialog) {
    return dialog && dialog->getBtnOK() ? dialog->getBtnOK()->getTitleForState(engine::kControlStateNormal) : "";
}

}  // namespace controllertest
