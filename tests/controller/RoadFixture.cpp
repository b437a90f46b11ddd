/*
 * Builds and tears down the stage on which the controller tests run, and gives them helpers to
 * script replies, read requests back, and inspect the database, the user and the dialogs. A test
 * scripts an answer, calls a controller with the listener, and steps frames until the result
 * arrives; it then compares the stored rows with the reply. Singletons, database, scene and server
 * are process-wide or shared state, so SetUp() and TearDown() both clear the singletons, and the
 * order of their steps matters. Dialog helpers look at the running scene, which SetUp() therefore
 * has to start.
 */
#include "RoadFixture.h"

#include <cstdlib>

#include "UI/BaseScene.h"
#include "UI/ControlButton.h"
#include "UI/NetworkModalDlg.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/String.h"
#include "engine/device/FileUtils.h"
#include "engine/device/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/LabelTTF.h"
#include "model/Accessory.h"
#include "model/Collection.h"
#include "model/CostRecoverySpeed.h"
#include "model/Deck.h"
#include "model/Fountain.h"
#include "model/Gacha.h"
#include "model/ItemMaster.h"
#include "model/ItemModel.h"
#include "model/Material.h"
#include "model/MaterialMaster.h"
#include "model/MaxCost.h"
#include "model/Mix.h"
#include "model/Player.h"
#include "model/PointFriend.h"
#include "model/PointVillage.h"
#include "model/QuestStage.h"
#include "model/Recipe.h"
#include "model/Reinforcement.h"
#include "model/Title.h"
#include "model/TowerHp.h"
#include "model/UnitAbility.h"
#include "model/UnitBox.h"
#include "model/UnitItemModel.h"
#include "model/UnitMaster.h"
#include "model/Upgrade.h"
#include "model/User.h"
#include "model/Village.h"
#include "services/AssetDownLoader.h"
#include "services/CacheManager.h"
#include "services/DataManager.h"
#include "services/HttpManager.h"
#include "services/JsonBridge.h"
#include "controller/RequestController.h"
#include "support/DatabaseFixture.h"
#include "support/TestSupport.h"

namespace road {

namespace {

// Called at both ends of a test, so that model data cached by one test cannot answer for the rows
// that the next one inserts. A newly used model singleton has to be added here too.
void dropSingletons() {
    Player::dispose();
    PointFriend::exec(3);
    PointVillage::exec(3);
    Accessory::exec(3);
    Collection::exec(3);
    CostRecoverySpeed::exec(3);
    Deck::exec(3);
    Fountain::exec(3);
    Gacha::exec(3);
    ItemMaster::exec(3);
    ItemModel::exec(3);
    Material::exec(3);
    MaterialMaster::exec(3);
    MaxCost::exec(3);
    Mix::exec(3);
    QuestStage::exec(3);
    Recipe::exec(3);
    Reinforcement::exec(3);
    Title::exec(3);
    TowerHp::exec(3);
    UnitAbility::exec(3);
    UnitBox::exec(3);
    UnitItemModel::exec(3);
    UnitMaster::exec(3);
    Upgrade::exec(3);
    User::exec(3);
    Village::exec(3);
}

// The loop has no early exit, so the last modal dialog in the order given by openIn() wins. Other
// kinds of network dialog are skipped, and the result is null when no modal one is open.
N_UI::NetworkModalDlg* topDialog() {
    N_UI::NetworkModalDlg* top = nullptr;
    for (N_UI::NetworkDialog* d : N_UI::NetworkDialog::openIn(engine::Director::getInstance()->getRunningScene()))
        if (auto* m = dynamic_cast<N_UI::NetworkModalDlg*>(d)) top = m;
    return top;
}

}  // namespace

// The new listener is autoreleased, so a caller that needs it beyond the current pool must hold
// it, as SetUp() does with keep().
Listener* Listener::create() {
    auto* l = new Listener();
    l->autorelease();
    return l;
}

// Balances the retain that onResult() took for each stored result.
Listener::~Listener() {
    for (engine::Dictionary* d : results) d->release();
}

// Results that are not dictionaries are dropped without a trace, so waitFor() counts dictionaries
// only. The retain keeps a result readable after the controller has let go of it.
void Listener::onResult(engine::Object* result) {
    if (auto* d = dynamic_cast<engine::Dictionary*>(result)) {
        d->retain();
        results.push_back(d);
    }
}

// Returns the first match. The marker for a missing key lets a test tell a parameter that was not
// sent from one sent as empty text.
std::string Sent::param(const std::string& key) const {
    for (const auto& p : params)
        if (p.first == key) return p.second;
    return "<absent>";
}

void RoadTest::SetUp() {
    resetStage();
    // Old models go before the clean database is opened, so nothing loaded from the previous one
    // stays in use.
    dropSingletons();
    HttpManager::destroyInstance();
    AssetDownLoader::destroyInstance();
    CacheManager::destroyInstance();
    engine::Director::getInstance()->reset();
    engine::Director::getInstance()->setFrameSize(640, 1136);
    engine::FileUtils::getInstance()->addSearchPath(testsupport::builtPath("resources/apps/"));
    engine::Director::getInstance()->runWithScene(engine::Scene::create());
    // A step of zero time lets the director take up the new scene without moving any timer
    // forward.
    engine::Director::getInstance()->mainLoop(0);
    db = testsupport::DatabaseFixture::openClean();
    startServer();
    listener = keep(Listener::create());
}

void RoadTest::TearDown() {
    // Requests still under way are let finish first, while the listener and the controllers they
    // report to are alive.
    settle();
    engine::Director::getInstance()->reset();
    releaseKept();
    dropSingletons();
    HttpManager::destroyInstance();
    AssetDownLoader::destroyInstance();
    CacheManager::destroyInstance();
    clearStage();
    // Draining comes last, since the steps above may themselves leave autoreleased objects behind.
    engine::AutoreleasePool::current()->drain();
}

std::vector<Sent> RoadTest::sent() const {
    std::vector<Sent> out;
    for (const standin::ReceivedRequest& r : m_server->requests()) {
        // Entries with no function name, or with a path beginning with a slash, are not app
        // requests. The empty check must stay first because the second test reads the first
        // character.
        if (r.func.empty() || r.func[0] == '/') continue;
        Sent s;
        s.func = r.func;
        auto* body = dynamic_cast<engine::Dictionary*>(JsonBridge::JSONObjectWithString(r.json));
        auto* params = body ? dynamic_cast<engine::Dictionary*>(body->objectForKey("params")) : nullptr;
        // When the body parses, its own func replaces the one the server recorded; a body without
        // that member gives an empty name.
        if (body) s.func = RequestController::textOf(body, "func", "");
        s.hasParams = params != nullptr;
        if (params)
            for (const auto& e : *params) {
                std::string value;
                // Arrays are flattened to text without quotes, so a list of 1 and 2 becomes [1,2].
                // The size test is false while value holds just the opening bracket, which keeps a
                // comma from preceding the first element.
                if (auto* a = dynamic_cast<engine::Array*>(e.second)) {
                    value = "[";
                    for (engine::Object* o : *a) value += (value.size() > 1 ? "," : "") + RequestController::textOf(o);
                    value += "]";
                } else {
                    value = RequestController::textOf(e.second);
                }
                s.params.emplace_back(e.first, value);
            }
        out.push_back(s);
    }
    return out;
}

// The count covers the whole test, not the latest call: after one result has been received,
// waiting for the next means passing 2. False means that the results did not come, so callers
// assert on it.
bool RoadTest::waitFor(Listener* l, size_t n) {
    return pumpUntil([&] { return l->results.size() >= n; });
}

// Wraps the given JSON as the data of a successful reply, whereas answerRaw() lets the test write
// the reply's result and code itself.
void RoadTest::answer(const std::string& func, const std::string& dataJson) {
    m_server->script(func, standin::ScriptedAnswer::ok(dataJson));
}

void RoadTest::answerRaw(const std::string& func, const std::string& bodyJson) {
    m_server->script(func, standin::ScriptedAnswer::raw(bodyJson));
}

// One call may hold several statements. A failed ASSERT here leaves only this helper; the calling
// test is marked as failed but goes on.
void RoadTest::sql(const std::string& statements) { ASSERT_EQ(db->insert(statements.c_str()), 0) << statements; }

// Takes the first row when several match, so a test that cares about the number of rows should use
// rowsOf().
engine::Dictionary* RoadTest::rowOf(const std::string& statement) {
    std::vector<engine::Dictionary*> all = rowsOf(statement);
    return all.empty() ? nullptr : all.front();
}

// The returned vector takes no reference to the rows, so use them promptly and do not store them
// for later in the test.
std::vector<engine::Dictionary*> RoadTest::rowsOf(const std::string& statement) {
    std::vector<engine::Dictionary*> out;
    engine::Array* found = db->select_ar(statement.c_str());
    for (engine::Object* o : *found)
        if (auto* d = dynamic_cast<engine::Dictionary*>(o)) out.push_back(d);
    return out;
}

std::string RoadTest::userValue(const char* key) {
    User* user = User::getInstance();
    engine::Object* v = user->getUserProperty(key);
    // The text is copied out before destroyInstance(), after which the property object may no
    // longer exist.
    std::string out = v ? RequestController::textOf(v) : "<absent>";
    User::destroyInstance();
    return out;
}

void RoadTest::setUser(std::initializer_list<std::pair<const char*, const char*>> values) {
    User* user = User::getInstance();
    // Starts from the existing base so that keys not named by the caller keep their values; an
    // empty dictionary is used only when there is no base yet.
    engine::Dictionary* base = user->getUserBase();
    if (!base) base = engine::Dictionary::create();
    for (const auto& v : values) base->setObject(engine::String::create(v.second), v.first);
    user->setUserBase(base);
    User::destroyInstance();
}

engine::Dictionary* RoadTest::row(std::initializer_list<std::pair<const char*, const char*>> entries) {
    engine::Dictionary* d = engine::Dictionary::create();
    for (const auto& e : entries) d->setObject(engine::String::create(e.second), e.first);
    return d;
}

engine::Array* RoadTest::rows(std::initializer_list<engine::Dictionary*> items) {
    engine::Array* a = engine::Array::create();
    for (engine::Dictionary* d : items) a->addObject(d);
    return a;
}

engine::Array* RoadTest::texts(std::initializer_list<const char*> values) {
    engine::Array* a = engine::Array::create();
    for (const char* v : values) a->addObject(engine::String::create(v));
    return a;
}

std::string RoadTest::text(engine::Object* row, const char* key) { return testsupport::text(row, key); }

std::string RoadTest::dialogTitle() {
    N_UI::NetworkModalDlg* d = topDialog();
    // The same marker covers two cases, no open dialog and a dialog without a title. Use
    // hasDialog() to tell them apart.
    return d && d->getTitle() ? d->getTitle()->getString() : "<none>";
}

std::string RoadTest::dialogText() {
    N_UI::NetworkModalDlg* d = topDialog();
    return d && d->getComment() ? d->getComment()->getString() : "<none>";
}

N_UI::BaseScene* RoadTest::makeHost(bool withDialog) {
    N_UI::BaseScene* host = keep(N_UI::BaseScene::create());
    // A bare node is enough as the modal dialog: tests only check that pressing the network
    // dialog's button makes isShowDialog() false.
    if (withDialog) host->addModalDlg(engine::Node::create());
    return host;
}

bool RoadTest::hasDialog() { return topDialog() != nullptr; }

void RoadTest::pressDialog() {
    N_UI::NetworkModalDlg* d = topDialog();
    // Leaves the helper before the null pointer is used. The test itself continues, so wait for
    // hasDialog() before pressing.
    ASSERT_NE(nullptr, d);
    // The event is sent directly to the button, without a simulated touch, and the tests check its
    // effects right after this call.
    d->getBtnOK()->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
}

}  // namespace road
