/*
 * Sets up and clears the surroundings a controller test shares, and gives tests helpers to seed
 * tables, wait for results and work dialogs. SetUp ends with a running scene, emptied tables
 * behind dm and a started server; the helpers lean on these, so they belong between SetUp and
 * TearDown. Results come in through a ResultScreen, while requests are read back from what the
 * server recorded. Both SetUp and TearDown destroy the managers and models, so SetUp does not
 * depend on the earlier test having done it.
 */
#include "support/ControllerWorld.h"

#include "UI/ControlButton.h"
#include "UI/LayerLoaderOf.h"
#include "UI/NetworkDialog.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/String.h"
#include "engine/device/FileUtils.h"
#include "engine/device/HttpClient.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/LabelTTF.h"
#include "model/Accessory.h"
#include "model/Campaign.h"
#include "model/Collection.h"
#include "model/Deck.h"
#include "model/Material.h"
#include "model/Player.h"
#include "model/PointFriend.h"
#include "model/QuestArea.h"
#include "model/QuestEvent.h"
#include "model/QuestStage.h"
#include "model/QuestWorld.h"
#include "model/Tutorial.h"
#include "model/UnitBox.h"
#include "model/UnitMaster.h"
#include "model/User.h"
#include "model/UserLevelMaster.h"
#include "services/AssetDownLoader.h"
#include "services/CacheManager.h"
#include "services/DataManager.h"
#include "services/HttpManager.h"
#include "services/JsonBridge.h"
#include "support/DatabaseFixture.h"

namespace testsupport {

ResultScreen* ResultScreen::create() { return N_UI::createNode<ResultScreen>(); }

ResultScreen::~ResultScreen() {
    // Balances the retain in onResult: each entry holds one reference, so code that takes an entry
    // out must release it too.
    for (engine::Dictionary* d : results) d->release();
}

void ResultScreen::onResult(engine::Object* result) {
    // Anything but a dictionary, null included, is dropped and does not count towards waitResults.
    if (auto* d = dynamic_cast<engine::Dictionary*>(result)) {
        d->retain();
        results.push_back(d);
    }
}

std::string ResultScreen::last(const char* key) const { return text(lastResult(), key); }

void ControllerWorld::dropModels() {
    Player::dispose();
    User::exec(3);
    Tutorial::exec(3);
    QuestStage::exec(3);
    VO_Model::QuestArea::exec(3);
    QuestWorld::exec(3);
    QuestEvent::exec(3);
    UnitBox::exec(3);
    UnitMaster::exec(3);
    Deck::exec(3);
    UserLevelMaster::exec(3);
    Campaign::exec(3);
    Collection::exec(3);
    Material::exec(3);
    Accessory::exec(3);
    PointFriend::exec(3);
}

void ControllerWorld::SetUp() {
    resetStage();
    HttpManager::destroyInstance();
    AssetDownLoader::destroyInstance();
    CacheManager::destroyInstance();
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    director->setFrameSize(640, 1136);
    // Outlives the fixture in the shared director, so TearDown puts 1.0 back.
    director->setContentScaleFactor(1.5f);
    engine::FileUtils::getInstance()->addSearchPath(builtPath("resources/apps/"));
    director->runWithScene(engine::Scene::create());
    director->mainLoop(0);
    dropModels();
    dm = DatabaseFixture::openClean();
    startServer();
}

void ControllerWorld::TearDown() {
    settle();
    // The order matters: the scene and the autoreleased objects go first, while the managers and
    // models they may still use exist; the kept objects follow, and the singletons come last.
    engine::Director::getInstance()->reset();
    engine::AutoreleasePool::current()->drain();
    releaseKept();
    HttpManager::destroyInstance();
    AssetDownLoader::destroyInstance();
    CacheManager::destroyInstance();
    dropModels();
    clearStage();
    engine::Director::getInstance()->setContentScaleFactor(1.0f);
}

void ControllerWorld::put(const std::string& table, std::initializer_list<Row> rows) {
    for (const Row& row : rows) {
        std::string columns, marks;
        SqlValues values;
        for (const auto& c : row) {
            // values is still empty at the first column, so that one gets no comma: columns a and
            // b give "a,b" and "?,?". The append to values must therefore stay last in the loop.
            columns += (values.empty() ? "" : ",") + c.first;
            marks += values.empty() ? "?" : ",?";
            values.emplace_back(c.second);
        }
        // A failed insert returns from put() only, skipping the remaining rows; the test body
        // itself runs on.
        ASSERT_EQ(dm->execute(("INSERT INTO " + table + " (" + columns + ") VALUES (" + marks + ")").c_str(), values), 0)
            << table;
    }
}

engine::Array* ControllerWorld::select(const std::string& sql) { return dm->select_ar(sql.c_str()); }

std::string ControllerWorld::cell(const std::string& sql, const char* key) {
    engine::Array* rows = select(sql);
    return rows && rows->count() ? text(rows->objectAtIndex(0), key) : "<no row>";
}

std::vector<std::string> ControllerWorld::sentJson(const std::string& func) {
    std::vector<std::string> out;
    for (const standin::ReceivedRequest& r : m_server->requests())
        if (r.func == func) out.push_back(r.json);
    return out;
}

std::vector<engine::Dictionary*> ControllerWorld::sent(const std::string& func) {
    // Requests whose JSON does not parse to a dictionary are left out, so an index here can differ
    // from one in sentJson().
    std::vector<engine::Dictionary*> out;
    for (const std::string& json : sentJson(func))
        if (auto* d = dynamic_cast<engine::Dictionary*>(JsonBridge::JSONObjectWithString(json))) out.push_back(d);
    return out;
}

bool ControllerWorld::waitResults(ResultScreen* screen, size_t n) {
    // Counts every result the screen holds, not just new ones: with one already there, waiting for
    // the next takes n = 2.
    return pumpUntil([&] { return screen->results.size() >= n; });
}

std::vector<N_UI::NetworkModalDlg*> ControllerWorld::dialogs() {
    std::vector<N_UI::NetworkModalDlg*> open;
    for (N_UI::NetworkDialog* d : N_UI::NetworkDialog::openIn(engine::Director::getInstance()->getRunningScene()))
        if (auto* m = dynamic_cast<N_UI::NetworkModalDlg*>(d)) open.push_back(m);
    return open;
}

N_UI::NetworkModalDlg* ControllerWorld::topDialog() {
    std::vector<N_UI::NetworkModalDlg*> open = dialogs();
    return open.empty() ? nullptr : open.back();
}

std::string ControllerWorld::titleOf(N_UI::NetworkModalDlg* dialog) {
    // A null dialog and one without a title label both read as "", so an empty text does not prove
    // that a dialog is open.
    return dialog && dialog->getTitle() ? dialog->getTitle()->getString() : "";
}

std::string ControllerWorld::commentOf(N_UI::NetworkModalDlg* dialog) {
    return dialog && dialog->getComment() ? dialog->getComment()->getString() : "";
}

void ControllerWorld::press(N_UI::NetworkModalDlg* dialog, int tag) {
    ASSERT_NE(nullptr, dialog);
    // Sends the event straight to the button, without a touch passing through the scene. It
    // returns at once, so the dialog is not used again after a handler that may have closed it.
    for (N_UI::ControlButton* b : {dialog->getBtnOK(), dialog->getBtnCancel()})
        if (b && b->getTag() == tag && b->isVisible())
            return b->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    ADD_FAILURE() << "no visible button with tag " << tag;
}

}  // namespace testsupport
