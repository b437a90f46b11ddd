/*
 * Puts a screen into a running scene and lets a test follow a request from controller to screen,
 * frame by frame. A controller prepares the request with setRequest and passes it to HttpManager;
 * the answer returns either through onCompleted, which posts a result dictionary, or directly to
 * the screen. The screen notes the director's frame number on arrival and again on delivery, so
 * tests can compare the two. The stage rests on process-wide singletons, so SetUp renews them
 * before the scene starts, and TearDown lets the nodes go before it disposes of the managers and
 * caches.
 */
#include "Classes/UI/layers/LayersFixture.h"

#include <cstring>

#include "UI/LoadAnim.h"
#include "UI/QZTextureAtlasMgr.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/device/FileUtils.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/draw/TextureCache.h"
#include "engine/layout/LayoutLayerLoader.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/layout/LayoutNodeLoaderLibrary.h"
#include "engine/layout/LayoutReader.h"
#include "engine/scene/Director.h"
#include "engine/scene/TransitionScene.h"
#include "model/Player.h"
#include "services/AppConfig.h"
#include "services/HttpManager.h"
#include "services/HttpManagerResponse.h"
#include "support/WaitLimit.h"

namespace layerstest {

namespace {

// The layer loader of a test screen class.
template <class T>
class ScreenLoader : public engine::LayoutLayerLoader {
public:
    // The loader is handed out autoreleased, so it has to be registered before the pool drains.
    static ScreenLoader* loader() {
        auto* l = new ScreenLoader();
        l->autorelease();
        return l;
    }
    // Makes the layout reader build a T where the layout names the registered class; the parent
    // and the reader are not needed for that.
    engine::Node* createCCNode(engine::Node*, engine::LayoutReader*) override { return T::create(); }
};

}  // namespace

// ---- screens -----------------------------------------------------------------------------------

Screen* Screen::create() {
    auto* s = new Screen();
    return engine::autoreleaseIfInit(s, s->init());
}

// Gives back the references that onControllerCompleted took over. An entry that a test has set to
// null is skipped.
Screen::~Screen() {
    for (engine::Object* r : replies)
        if (r) r->release();
}

// The frame is noted before the base handling, so arrivedAt is already filled if the base delivers
// within the same call.
void Screen::onNetworkLayerCompleted(engine::Object* reply) {
    arrivedAt.push_back(engine::Director::getInstance()->getTotalFrames());
    N_UI::DataLayer::onNetworkLayerCompleted(reply);
}

// Shares arrivedAt with the other callback: the vector gives the order of arrival over both, but
// not which one was called.
void Screen::onNetworkLayerCompleted2(engine::Object* reply) {
    arrivedAt.push_back(engine::Director::getInstance()->getTotalFrames());
    N_UI::DataLayer::onNetworkLayerCompleted2(reply);
}

// Does not pass the reply on to the base. deliveredAt and kinds grow together, one entry per
// delivery, but replies skips nulls and answer records: after "null" and then "dictionary", the
// dictionary is replies[0], not replies[1].
void Screen::onControllerCompleted(engine::Object* reply) {
    deliveredAt.push_back(engine::Director::getInstance()->getTotalFrames());
    if (!reply) kinds.push_back("null");
    else if (dynamic_cast<engine::Dictionary*>(reply)) kinds.push_back("dictionary");
    else if (dynamic_cast<HttpManagerResponse*>(reply)) kinds.push_back("answer");
    else kinds.push_back("other");
    // The delivery's reference becomes ours; an answer record holds the screen, so it goes now.
    if (dynamic_cast<HttpManagerResponse*>(reply)) {
        // Kept in replies, the record would close a circle of references with the screen, and the
        // destructor that empties replies would never run.
        reply->release();
        return;
    }
    if (reply) replies.push_back(reply);
}

// Counted before the base decides, so touches that the base turns down are included.
bool Screen::ccTouchBegan(engine::Touch* touch, engine::Event* event) {
    ++touches;
    return N_UI::DataLayer::ccTouchBegan(touch, event);
}

// The base is not called, so a press is only counted and does not close the screen.
void Screen::prevPressed(engine::Object*, unsigned int) { ++prevPressedCalls; }

void Screen::pressed(int tag) { pressedTags.push_back(tag); }

AnimScreen* AnimScreen::create() {
    auto* s = new AnimScreen();
    return engine::autoreleaseIfInit(s, s->init());
}

bool AnimScreen::onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) {
    // Returning false leaves names meant for another target unclaimed by this screen.
    if (target != this) return false;
    // The comma runs bind first and then returns true, so the name counts as handled whatever bind
    // makes of the node.
    if (std::strcmp(name, "bgScreen") == 0)
        return engine::LayoutMemberBinding::bind(m_bgScreen, node, "Classes/UI/UI_AnimScreen", __FUNCTION__, 41), true;
    if (std::strcmp(name, "bgGradie") == 0)
        return engine::LayoutMemberBinding::bind(m_bgGradie, node, "Classes/UI/UI_AnimScreen", __FUNCTION__, 42), true;
    return false;
}

// ended and transAfterBase stay parallel, one entry each per timeline end. A null name is stored
// as "", since a std::string must not be built from a null pointer.
void AnimScreen::completedAnimationSequenceNamed(const char* name) {
    N_UI::AnimDataLayer::completedAnimationSequenceNamed(name);
    ended.push_back(name ? name : "");
    transAfterBase.push_back(isTransAnim());
}

// ---- controller --------------------------------------------------------------------------------

Controller* Controller::create(const std::string& tag) {
    auto* c = new Controller(tag);
    c->autorelease();
    return c;
}

engine::Dictionary* params(std::vector<std::pair<std::string, std::string>> values) {
    engine::Dictionary* d = engine::Dictionary::create();
    for (auto& kv : values) d->setObject(engine::String::create(kv.second), kv.first);
    return d;
}

bool Controller::fetch(engine::Object* target, engine::SEL_CallFuncO callback) {
    return send(target, callback, params({{"id", "7"}}));
}

// The controller itself is the session's target here; the caller's target and callback are left
// with setRequest for the notification that onCompleted posts. Null values become an empty
// dictionary, so the request always has a "params" entry.
bool Controller::send(engine::Object* target, engine::SEL_CallFuncO callback, engine::Dictionary* values) {
    engine::Dictionary* request = engine::Dictionary::create();
    request->setObject(engine::String::create(func), "func");
    request->setObject(values ? values : params({}), "params");
    setRequest(target, callback, 1, "LayersController_" + m_ownTag, callfuncO_selector(Controller::onCompleted),
               m_ownTag, request);
    return HttpManager::getInstance()->normalTransfer(this, m_completion, m_tag.c_str(), m_request);
}

bool Controller::refuse(engine::Object*, engine::SEL_CallFuncO) { return false; }

// Names the caller's target to the session, so the answer record goes straight to its callback;
// onCompleted takes no part and no result dictionary is built.
bool Controller::direct(engine::Object* target, engine::SEL_CallFuncO callback, engine::Dictionary* values) {
    engine::Dictionary* request = engine::Dictionary::create();
    request->setObject(engine::String::create(func), "func");
    request->setObject(values ? values : params({}), "params");
    setRequest(target, callback, 1, "LayersController_" + m_ownTag, callback, m_ownTag, request);
    HttpManager* session = HttpManager::getInstance();
    // The marker may stand anywhere in the tag: "MULTI_3" takes multipleTransfer, the default
    // "TEST_1" normalTransfer.
    bool sent = m_tag.find("MULTI_") != std::string::npos
                    ? session->multipleTransfer(target, callback, m_tag.c_str(), m_request)
                    : session->normalTransfer(target, callback, m_tag.c_str(), m_request);
    return sent;
}

// The result always says "OK" and carries the tag. An answer of another type, or one without a
// body or "data", only leaves the "data" entry out.
void Controller::onCompleted(engine::Object* answer) {
    auto* record = dynamic_cast<HttpManagerResponse*>(answer);
    engine::Dictionary* result = engine::Dictionary::create();
    result->setObject(engine::String::create("OK"), "result");
    result->setObject(engine::String::create(m_tag), "tag");
    engine::Dictionary* body = record ? record->getDictionary() : nullptr;
    if (body && body->objectForKey("data")) result->setObject(body->objectForKey("data"), "data");
    // Released before the notification, because the receiver may start the next request on this
    // controller from within it, and a later release would then hit that new request.
    releaseRequest();
    postNotification(m_notificationName.c_str(), result);
}

// ---- stage -------------------------------------------------------------------------------------

void LayersTest::SetUp() {
    resetStage();
    HttpManager::destroyInstance();
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    director->setFrameSize(640, 960);
    // The test's own directory comes first, so a sheet written by writeSheet is found ahead of a
    // packaged file of the same name.
    engine::FileUtils::getInstance()->setSearchPaths({m_dir.path(), testsupport::builtPath("resources/apps/"),
                                                      testsupport::builtPath("layouts/Classes/UI/layers/")});
    engine::Log::setSink([this](const std::string& line) { m_logs.push_back(line); });
    QZTextureAtlasMgr::setup();
    N_UI::LoadAnim::setup();
    AppConfig::instance().setServerBaseUrl("http://127.0.0.1:1");
    m_scene = engine::Scene::create();
    // The fixture's own reference keeps m_scene valid even after a test has made the director
    // switch to another scene.
    m_scene->retain();
    director->runWithScene(m_scene);
    step();
}

void LayersTest::TearDown() {
    // Runs first, while the director, the screens and HttpManager still exist for whatever is
    // outstanding.
    settle();
    releaseKept();
    engine::Director::getInstance()->reset();
    engine::safeRelease(m_scene);
    // Frees autoreleased nodes now, before the atlas manager and the caches they may draw from are
    // disposed of.
    engine::AutoreleasePool::current()->drain();
    HttpManager::destroyInstance();
    Player::dispose();
    QZTextureAtlasMgr::dispose();
    N_UI::LoadAnim::dispose();
    engine::SpriteFrameCache::purgeSharedSpriteFrameCache();
    engine::TextureCache::purgeSharedTextureCache();
    // The sink captures this, so it must be removed before the fixture is destroyed. Doing it late
    // still collects what the teardown logs.
    engine::Log::setSink({});
    clearStage();
}

unsigned int LayersTest::frame() const { return engine::Director::getInstance()->getTotalFrames(); }

// Each frame has a fixed length, so step(60) is one second of game time however long it really
// takes.
void LayersTest::step(int frames) { engine::Director::getInstance()->runFrames(frames, 1.0f / 60); }

// Waiting for the answers before each step, and not after it, keeps the frame in which a reply
// shows up independent of the server's speed.
bool LayersTest::stepUntil(const std::function<bool()>& cond) {
    return testsupport::WaitLimit::until(cond, [this] {
        answersIn();
        step();
    });
}

// The host joins the scene last, so host, area and screen enter the stage together. A null screen
// gives a host with an empty area.
N_UI::BaseScene* LayersTest::hostWith(N_UI::DataLayer* screen) {
    N_UI::BaseScene* host = N_UI::BaseScene::create();
    engine::Node* area = engine::Node::create();
    host->addChild(area);
    if (screen) area->addChild(screen);
    m_scene->addChild(host);
    return host;
}

// Gives null when no switch is pending, since the cast of a null scene fails and next is returned
// as it is.
engine::Scene* LayersTest::nextScene() {
    engine::Scene* next = engine::Director::getInstance()->getNextScene();
    if (auto* transition = dynamic_cast<engine::TransitionScene*>(next)) return transition->getInScene();
    return next;
}

std::vector<standin::ReceivedRequest> LayersTest::requestsTo(const std::string& path) const {
    std::vector<standin::ReceivedRequest> out;
    for (const auto& r : m_server->requests())
        if (r.path == path) out.push_back(r);
    return out;
}

// The registered names must equal the custom class names in the layout files. Returns null when
// the root node is not a DataLayer.
N_UI::DataLayer* LayersTest::readScreen(const char* layout) {
    engine::LayoutNodeLoaderLibrary* library = engine::LayoutNodeLoaderLibrary::newDefaultCCNodeLoaderLibrary();
    library->registerCCNodeLoader("LayersAnimScreen", ScreenLoader<AnimScreen>::loader());
    library->registerCCNodeLoader("LayersScreen", ScreenLoader<Screen>::loader());
    auto* reader = new engine::LayoutReader(library);
    engine::Node* root = reader->readNodeGraphFromFile(layout);
    auto* screen = dynamic_cast<N_UI::DataLayer*>(root);
    // Has to happen before the reader is released, because the list of loaded sheets is read from
    // it.
    if (screen && !reader->getLoadedSpriteSheet().empty()) screen->setLoadedAtlas(reader->getLoadedSpriteSheet());
    reader->release();
    return screen;
}

// The picture is as wide as its frames together: three frames give 24 x 8. The list refers to the
// picture by its bare name, while both files are written under the test's directory.
void LayersTest::writeSheet(const std::string& plist, const std::string& png, const std::vector<std::string>& frames) {
    testsupport::writeBlankPng(m_dir.path() + png, 8 * static_cast<unsigned int>(frames.size()), 8);
    testsupport::writeSheet(m_dir.path() + plist, png, frames);
}

// A plain substring search over the lines collected since SetUp; an empty part matches as soon as
// anything was logged.
bool LayersTest::logged(const std::string& part) const {
    for (const auto& l : m_logs)
        if (l.find(part) != std::string::npos) return true;
    return false;
}

}  // namespace layerstest
