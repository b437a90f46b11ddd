/*
 * Builds the stage for the village tests and gives them their tools. SetUp clears what earlier
 * tests may have left, writes a sprite sheet and sound files, fills the database, stores a user
 * and starts the server; TearDown takes it down again, the scene before the models and managers.
 * In between, a test changes data with sql(), setUser() or setHarvestIn(), scripts replies with
 * answer(), opens the scene with enterVillage() and steps frames. It then reads the result from
 * the village layer, the network dialogs or the requests the server received.
 */
#include "VillageFixture.h"

#include <algorithm>
#include <ctime>

#include "UI/BaseScene.h"
#include "audio/Audio.h"
#include "audio/AudioLog.h"
#include "UI/ControlButton.h"
#include "UI/NetworkModalDlg.h"
#include "engine/text/LabelTTF.h"
#include "UI/SoundManager.h"
#include "UI/Village/VillageScene.h"
#include "controller/RequestController.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/device/FileUtils.h"
#include "engine/device/UserDefault.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/draw/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/device/GLView.h"
#include "engine/scene/Scene.h"
#include "model/Accessory.h"
#include "model/CostRecoverySpeed.h"
#include "model/Fountain.h"
#include "model/Material.h"
#include "model/MaxCost.h"
#include "model/NaviComment.h"
#include "model/PartsTutorial.h"
#include "model/Player.h"
#include "model/PointVillage.h"
#include "model/Recipe.h"
#include "model/Title.h"
#include "model/TowerHp.h"
#include "model/Tutorial.h"
#include "model/Upgrade.h"
#include "model/User.h"
#include "model/UserLevelMaster.h"
#include "model/Village.h"
#include "services/AssetDownLoader.h"
#include "services/CacheManager.h"
#include "services/DataManager.h"
#include "services/HttpManager.h"
#include "services/JsonBridge.h"
#include "support/DatabaseFixture.h"
#include "support/WaitLimit.h"

namespace villagetest {

// The order matters: a frame's index gives its place on the sheet that SetUp writes, and frameX()
// relies on it.
const std::vector<std::string> kFrames = {
    "03_frm_recipe_thumb_bronze.png", "03_frm_recipe_thumb_silva.png", "03_frm_recipe_thumb_gold.png",
    "03_frm_recipe_thumb_non.png",    "thumb_accessory_00.png",        "02_icn_mana.png",
    "02_icn_money.png",               "18_thumb_build_1_1.png",        "18_thumb_build_1_5.png",
    "18_thumb_build_2_1.png",         "18_thumb_build_3_1.png",        "18_thumb_build_3_2.png",
    "18_thumb_build_3_3.png",         "18_thumb_build_1_2.png",        "18_thumb_build_1_3.png",
    "18_thumb_build_1_4.png",
};

// The left edge of a frame on the sheet, 8 pixels to a frame: the gold thumb at index 2 is at 16.
// A test can tell by it which frame a sprite shows. A name that is not on the list gives -1.
float frameX(const std::string& frame) {
    for (size_t i = 0; i < kFrames.size(); ++i)
        if (kFrames[i] == frame) return 8.0f * i;
    return -1;
}

namespace {

// The last modal dialog in the list of open network dialogs. Network dialogs of other types are
// passed over, and with no modal one the result is null.
N_UI::NetworkModalDlg* topDialog() {
    N_UI::NetworkModalDlg* top = nullptr;
    for (N_UI::NetworkDialog* d : N_UI::NetworkDialog::openIn(engine::Director::getInstance()->getRunningScene()))
        if (auto* m = dynamic_cast<N_UI::NetworkModalDlg*>(d)) top = m;
    return top;
}

// Runs at both ends of a test, so that models do not carry their state from one test into the
// next.
void dropModels() {
    Player::dispose();
    Accessory::exec(3);
    CostRecoverySpeed::exec(3);
    Fountain::exec(3);
    Material::exec(3);
    MaxCost::exec(3);
    NaviComment::exec(3);
    PartsTutorial::exec(3);
    PointVillage::exec(3);
    Recipe::exec(3);
    Title::exec(3);
    TowerHp::exec(3);
    Tutorial::exec(3);
    Upgrade::exec(3);
    User::exec(3);
    UserLevelMaster::exec(3);
    Village::exec(3);
}

}  // namespace

// "<absent>" keeps a parameter that was not sent apart from one sent empty. If a key came twice,
// the first value counts.
std::string Sent::param(const std::string& key) const {
    for (const auto& p : params)
        if (p.first == key) return p.second;
    return "<absent>";
}

// A fixed moment at local noon, so times a few hours before or after it still fall on the same
// day.
time_t VillageTest::startTime() { return testsupport::localMoment(2014, 6, 1, 12, 0, 0); }

void VillageTest::SetUp() {
    resetStage();
    loop.setBeforeFrame([this] { answersIn(); });
    dropModels();
    HttpManager::destroyInstance();
    AssetDownLoader::destroyInstance();
    CacheManager::destroyInstance();
    engine::Director* director = engine::Director::getInstance();
    director->reset();
    engine::SpriteFrameCache::purgeSharedSpriteFrameCache();
    engine::TextureCache::purgeSharedTextureCache();
    // The frame is twice the design size both ways (640 / 320 and 1136 / 568), so the view scales
    // by 2 and leaves no borders.
    director->setFrameSize(640, 1136);
    director->getOpenGLView()->setDesignResolutionSize(320, 568, engine::kResolutionShowAll);
    // The test's own directory is on the path because the sheet below is loaded by its bare name.
    // The paths must therefore be set before that.
    engine::FileUtils::getInstance()->setSearchPaths(
        {testsupport::builtPath("resources/apps/"), m_dir.path()});

    // Sixteen frames make an image of 128 x 8. The image and its plist must exist before the
    // frames are loaded.
    testsupport::writeBlankPng(m_dir.path() + "village_test.png", 8 * kFrames.size(), 8);
    testsupport::writeSheet(m_dir.path() + "village_test.plist", "village_test.png", kFrames);
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("village_test.plist");

    // The audio kit's configuration and cue sheets, so that effects really start.
    SoundManager::releaseInstance();
    for (const char* name : {"vosk.acf", "vosk_bgm.acb", "vosk_se.acb"})
        testsupport::writeFile(m_dir.path() + name, std::string("image of ") + name);
    audio::startSoundOutput();
    audio::AudioLog::clearLogs();

    // sql() works on this database, so it must be open before the first statement.
    db = testsupport::DatabaseFixture::openClean();
    // Grades 1 and 2 need rank 1, while grade 3 needs 5 or 9 and is out of reach for rank 2. The
    // u_village rows of village_type '1' stand for the fountains 1 to 5; setHarvestIn() updates
    // them and would change nothing if a row were not there.
    sql("INSERT INTO m_user_levelup_param (level, exp, stamina, battle_cost_rate) VALUES "
        "(1, 0, 20, 1), (2, 100, 22, 1.5), (3, 250, 24, 2);"
        "INSERT INTO m_fountain (fountain_id, fountain_type, name, recovery_time, remarks) VALUES "
        "(1, 1, '赤の泉', 600, '赤'), (2, 2, '青の泉', 600, '青'), (3, 3, '緑の泉', 600, '緑'), "
        "(4, 4, '金の泉', 600, '金'), (5, 5, 'マナの泉', 600, 'マナ');"
        "INSERT INTO m_fountain_level (fountain_id, level, discription) VALUES "
        "(1, 2, '採れる材料が増えます'), (5, 2, 'マナが増えます'), (5, 3, 'さらに増えます');"
        "INSERT INTO m_upgrade (upgrade_id, upgrade_type, name, remarks) VALUES "
        "(1, 1, 'タンク', 'エナジー上限'), (2, 2, 'ブースター', '回復'), (3, 3, 'ゲート', 'HP');"
        "INSERT INTO m_max_cost (grade, need_rank) VALUES (1, 1), (2, 1), (3, 5);"
        "INSERT INTO m_max_cost_detail (grade, cost_level, max_cost) VALUES (1, 1, 1000), (2, 1, 12000);"
        "INSERT INTO m_cost_recovery_speed (grade, need_rank) VALUES (1, 1), (2, 1), (3, 9);"
        "INSERT INTO m_cost_recovery_speed_detail (grade, cost_level, recovery_cost) VALUES (1, 1, 1.5), (2, 1, 1.75);"
        "INSERT INTO m_tower_hp (grade, need_rank, tower_hp) VALUES (1, 1, 5000), (2, 1, 15000), (3, 9, 20000);"
        "INSERT INTO m_recipe_material (recipe_material_id, name, rarity, race_id, description) VALUES "
        "(11, '鉄', 1, 0, ''), (12, '銀', 4, 0, ''), (13, '金', 5, 0, '');"
        "INSERT INTO u_village (village_type, village_type_id, level, value) VALUES "
        "('1', '1', '1', ''), ('1', '2', '1', ''), ('1', '3', '1', ''), ('1', '4', '1', ''), ('1', '5', '1', ''), "
        "('2', '1', '1', ''), ('3', '1', '1', ''), ('3', '2', '1', ''), ('3', '3', '1', ''), ('4', '1', '2', '300');");
    // The level and the experience agree with the table above: 120 lies between the 100 of level 2
    // and the 250 of level 3.
    setUser({{"village_point", "500"}, {"level", "2"}, {"exp", "120"}, {"money", "0"}});
    N_UI::BaseScene::sInitScene = 0;
    N_UI::BaseScene::sInitLayer = 0;
    startServer();
}

void VillageTest::TearDown() {
    settle();
    // Let a running transition end before the stage goes.
    loop.stepFrames(30);
    // The scene goes first, and the drain after it frees what the scene left in the pool while the
    // models and managers still exist.
    engine::Director::getInstance()->reset();
    engine::AutoreleasePool::current()->drain();
    releaseKept();
    dropModels();
    HttpManager::destroyInstance();
    AssetDownLoader::destroyInstance();
    CacheManager::destroyInstance();
    SoundManager::releaseInstance();
    engine::SpriteFrameCache::purgeSharedSpriteFrameCache();
    clearStage();
    // A second drain, for objects that the steps since the first one put into the pool.
    engine::AutoreleasePool::current()->drain();
}

// A result of 0 means success. A failed ASSERT leaves this helper but not the test, which goes on
// without the data, marked as failed.
void VillageTest::sql(const std::string& statements) { ASSERT_EQ(db->insert(statements.c_str()), 0) << statements; }

// Changes just the values named and keeps the rest, so a later call with money alone leaves the
// level as it was. The user is saved and its instance destroyed, so the next access has to build
// it anew; then Player is set up again to take over the new values.
void VillageTest::setUser(std::initializer_list<std::pair<const char*, std::string>> values) {
    User* user = User::getInstance();
    engine::Dictionary* base = user->getUserBase();
    if (!base) base = engine::Dictionary::create();
    for (const auto& v : values) base->setObject(engine::String::create(v.second), v.first);
    user->setUserBase(base);
    user->save();
    User::destroyInstance();
    Player::setup();
    Player::get()->setParams();
}

void VillageTest::setCheckpoint(const std::string& id, const std::string& checkpoint) {
    sql("INSERT OR REPLACE INTO u_parts_tutorial (parts_tutorial_id, checkpoint) VALUES ('" + id + "', '" +
        checkpoint + "');");
}

// Counts from the test's clock, not the real one, and writes local time. With the clock at
// 12:00:00, 600 seconds give a text that ends in 12:10:00. A negative number gives a time already
// past.
std::string VillageTest::harvestTextIn(int seconds) const {
    time_t at = static_cast<time_t>(const_cast<testsupport::ScopedClock&>(clock).clock().nowMicros() / 1000000) + seconds;
    struct tm local;
    localtime_r(&at, &local);
    char text[32];
    strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

// Sets when a fountain can be harvested, counted in seconds from the test's clock.
void VillageTest::setHarvestIn(int fountainId, int seconds) {
    sql("UPDATE u_village SET value = '" + harvestTextIn(seconds) + "' WHERE village_type = '1' AND village_type_id = '" +
        std::to_string(fountainId) + "';");
}

// The statics choose what BaseScene::scene() builds, so they are set before it is called. A test
// may enter more than once: a running scene is replaced, otherwise the first one is started. The
// single step lets the new scene begin before the host is returned.
N_UI::BaseScene* VillageTest::enterVillage() {
    N_UI::BaseScene::sInitScene = 3;
    N_UI::BaseScene::sInitLayer = 0;
    N_UI::BaseScene::sIsShowH = false;
    N_UI::BaseScene::sIsShowF = true;
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* s = N_UI::BaseScene::scene();
    if (director->getRunningScene())
        director->replaceScene(s);
    else
        director->runWithScene(s);
    step(1);
    return N_UI::BaseScene::get();
}

// Looks the layer up anew on each call and gives null when there is no host or another layer is
// current.
N_UI::VillageScene* VillageTest::village() const {
    N_UI::BaseScene* host = N_UI::BaseScene::get();
    return host ? dynamic_cast<N_UI::VillageScene*>(host->getCurrentLayer()) : nullptr;
}

// Steps one frame at a time between checks, so the test stops close to the moment the condition
// holds. WaitLimit decides when to give up.
bool VillageTest::stepUntil(const std::function<bool()>& cond) {
    return testsupport::WaitLimit::until(cond, [this] { loop.stepFrames(1); });
}

// Taps the middle of the node, converted to world space so that the positions and scales of its
// parents count.
void VillageTest::tapOn(engine::Node* node) {
    ASSERT_NE(nullptr, node);
    const engine::Size size = node->getContentSize();
    loop.tap(node->convertToWorldSpace(engine::Point(size.width * 0.5f, size.height * 0.5f)));
}

// The tip is the pointer's own origin, not its centre. Together with lands() it checks that a
// pointer is on its target.
engine::Point VillageTest::tipOf(engine::Node* pointer) { return pointer->convertToWorldSpace(engine::Point(0, 0)); }

// The edges count as inside. A mirrored node swaps its corners, for example a.x = 100 and b.x =
// 40, and min and max put them back in order.
bool VillageTest::lands(const engine::Point& p, engine::Node* node) {
    const engine::Size& s = node->getContentSize();
    const engine::Point a = node->convertToWorldSpace(engine::Point(0, 0));
    const engine::Point b = node->convertToWorldSpace(engine::Point(s.width, s.height));
    return p.x >= std::min(a.x, b.x) && p.x <= std::max(a.x, b.x) && p.y >= std::min(a.y, b.y) &&
           p.y <= std::max(a.y, b.y);
}

// Lists the requests in the order the server gives them. Those with no function name or with one
// that starts with '/' are left out. When the JSON is not a dictionary, the entry keeps the
// server's name for the function and has no parameters.
std::vector<Sent> VillageTest::sent() const {
    std::vector<Sent> out;
    for (const standin::ReceivedRequest& r : m_server->requests()) {
        if (r.func.empty() || r.func[0] == '/') continue;
        Sent s;
        auto* body = dynamic_cast<engine::Dictionary*>(JsonBridge::JSONObjectWithString(r.json));
        s.func = body ? RequestController::textOf(body, "func", "") : r.func;
        auto* params = body ? dynamic_cast<engine::Dictionary*>(body->objectForKey("params")) : nullptr;
        if (params)
            for (const auto& e : *params) s.params.emplace_back(e.first, RequestController::textOf(e.second));
        out.push_back(s);
    }
    return out;
}

void VillageTest::answer(const std::string& func, const std::string& dataJson) {
    m_server->script(func, standin::ScriptedAnswer::ok(dataJson));
}

std::string VillageTest::networkDialogTitle() {
    N_UI::NetworkModalDlg* d = topDialog();
    return d && d->getTitle() ? d->getTitle()->getString() : "<none>";
}

std::string VillageTest::networkDialogText() {
    N_UI::NetworkModalDlg* d = topDialog();
    return d && d->getComment() ? d->getComment()->getString() : "<none>";
}

// Fires the OK button's action directly instead of touching the screen, so it does not depend on
// where the button is or what covers it.
void VillageTest::pressNetworkDialog() {
    N_UI::NetworkModalDlg* d = topDialog();
    ASSERT_NE(nullptr, d);
    d->getBtnOK()->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
}

}  // namespace villagetest
