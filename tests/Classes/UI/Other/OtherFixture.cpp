#include "Classes/UI/Other/OtherFixture.h"

#include <chrono>
#include <thread>

#include "UI/CCBAnimationLayer.h"
#include "UI/LoadAnim.h"
#include "UI/QZTextureAtlasMgr.h"
#include "UI/SoundManager.h"
#include "UI/Unit/UnitItem.h"
#include "audio/Audio.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/device/FileUtils.h"
#include "engine/device/GLView.h"
#include "engine/device/HttpClient.h"
#include "engine/device/JsonReader.h"
#include "engine/scene/Scene.h"
#include "engine/text/LabelProtocol.h"
#include "lib/SSBaLoader.h"
#include "model/Accessory.h"
#include "model/Campaign.h"
#include "model/Friend.h"
#include "model/FriendApproval.h"
#include "model/FriendRequest.h"
#include "model/NaviComment.h"
#include "model/Player.h"
#include "model/StaminaFruit.h"
#include "model/Title.h"
#include "model/UnitAbility.h"
#include "model/UnitAbilityEffect.h"
#include "model/UnitBox.h"
#include "model/UnitMaster.h"
#include "model/User.h"
#include "services/DataManager.h"
#include "services/HttpManager.h"
#include "services/JsonBridge.h"
#include "support/DatabaseFixture.h"
#include "support/ScreenState.h"

namespace othertest {

namespace {

void dropModels() {
    Player::dispose();
    User::exec(3);
    Friend::exec(3);
    FriendApproval::exec(3);
    FriendRequest::exec(3);
    Title::exec(3);
    StaminaFruit::exec(3);
    NaviComment::exec(3);
    UnitBox::exec(3);
    Accessory::exec(3);
    UnitMaster::exec(3);
    UnitAbility::exec(3);
    UnitAbilityEffect::exec(3);
    Campaign::exec(3);
}

}  // namespace

std::string labelText(engine::Node* node) {
    auto* label = dynamic_cast<engine::LabelProtocol*>(node);
    return label ? label->getString() : "<none>";
}

void OtherFixture::SetUp() {
    resetStage();
    HttpManager::destroyInstance();
    CCBAnimationLayer::releaseLoadedSpriteSheets();
    SoundManager::releaseInstance();
    SSBaLoader::releaseInstance();
    testsupport::resetScreenState();
    dropModels();
    clock.setSeconds(1700000000);
    m_previousClock = engine::Clock::source();
    engine::Clock::setSource(&clock);
    engine::FileUtils::getInstance()->setWritablePath(m_dir.path());
    engine::FileUtils::getInstance()->setSearchPaths({m_dir.path(), testsupport::builtPath("resources/apps/")});
    director()->setFrameSize(640, 960);
    director()->getOpenGLView()->setDesignResolutionSize(320, 480, engine::kResolutionShowAll);
    engine::Log::setSink([this](const std::string& line) { logs.push_back(line); });
    for (const char* name : {"vosk.acf", "vosk_bgm.acb", "vosk_se.acb"})
        testsupport::writeFile(m_dir.path() + name, std::string("image of ") + name);
    audio::startSoundOutput();
    SoundManager::getInstance();
    QZTextureAtlasMgr::setup();
    N_UI::LoadAnim::setup();
    db = testsupport::DatabaseFixture::openClean();
    sql("INSERT INTO m_unit_leader_skill (leader_skill_id, name, description) VALUES (1, 'LS', 'LS effect');"
        "INSERT INTO m_unit (unit_id, unit_type, name, description, rarity, race_id, cost, atk, hp, atk_max, "
        "hp_max, max_level, atk_spd, ability_1, ability_2, ability_3, skill_name, skill_description, "
        "leader_skill_id, growth_type_id) VALUES "
        "(10, 1, 'ソード', '剣士', 3, 2, 5, 100, 300, 200, 600, 50, 1.5, 0, 0, 0, 'S', 'S', 1, 1), "
        "(11, 3, 'ボウ', '弓', 5, 1, 12, 80, 200, 160, 400, 40, 2, 0, 0, 0, 'S', 'S', 1, 1), "
        "(12, 2, 'ワンド', '杖', 1, 4, 3, 90, 250, 180, 500, 30, 2, 0, 0, 0, 'S', 'S', 1, 1);"
        "INSERT INTO m_colosseum_title (title_id, name, colosseum_point) VALUES (7, '勇者', 100), (8, '覇者', 200);"
        "INSERT INTO u_user_info (key, unit_num, money) VALUES (1, '0', '1000');");
    N_UI::BaseScene::sInitScene = 0;
    N_UI::BaseScene::sInitLayer = 0;
    N_UI::BaseScene::sIsShowH = true;
    N_UI::BaseScene::sIsShowF = true;
}

void OtherFixture::TearDown() {
    settle();
    releaseKept();
    director()->reset();
    engine::AutoreleasePool::current()->drain();
    HttpManager::destroyInstance();
    dropModels();
    N_UI::UnitItem::deleteReader();
    SSBaLoader::releaseInstance();
    SoundManager::releaseInstance();
    N_UI::LoadAnim::dispose();
    testsupport::resetScreenState();
    engine::Log::setSink({});
    engine::Clock::setSource(m_previousClock);
    clearStage();
}

void OtherFixture::sql(const std::string& statements) { ASSERT_EQ(db->insert(statements.c_str()), 0) << statements; }

void OtherFixture::setUser(const std::vector<std::pair<std::string, std::string>>& values) {
    engine::Dictionary* base = engine::Dictionary::create();
    base->setObject(engine::String::create("1"), "level");
    base->setObject(engine::String::create("0"), "exp");
    for (const auto& v : values) base->setObject(engine::String::create(v.second), v.first);
    User* user = User::getInstance();
    user->setUserBase(base);
    User::destroyInstance();
    // The host scene's header keeps the player: refresh it in place once it exists.
    if (!Player::get()) Player::setup();
    Player::get()->setParams();
}

void OtherFixture::serveData(const std::string& func, const std::string& dataJson) {
    if (!m_server) startServer();
    m_server->setStandingAnswer(func, standin::ScriptedAnswer::raw("{\"result\":\"OK\",\"data\":" + dataJson + "}"));
}

void OtherFixture::frames(int n) { loop.stepFrames(n); }

void OtherFixture::seconds(float s) { loop.stepSeconds(s); }

bool OtherFixture::waitFor(const std::function<bool()>& cond, double secondsReal) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(secondsReal);
    while (!cond()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        loop.stepFrames(1);
        if (!cond()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

N_UI::BaseScene* OtherFixture::enterHost() {
    N_UI::BaseScene::sInitScene = 2;
    N_UI::BaseScene::sInitLayer = 0;
    engine::Scene* s = N_UI::BaseScene::scene();
    if (director()->getRunningScene()) director()->replaceScene(s);
    else director()->runWithScene(s);
    frames(2);
    settleHost();
    return N_UI::BaseScene::get();
}

void OtherFixture::push(N_UI::DataLayer* screen) {
    N_UI::BaseScene::get()->pushLayer(screen, true, true);
    settleHost();
}

N_UI::DataLayer* OtherFixture::top() const {
    N_UI::BaseScene* host = N_UI::BaseScene::get();
    return host ? host->_topLayer() : nullptr;
}

void OtherFixture::settleHost() {
    N_UI::BaseScene* host = N_UI::BaseScene::get();
    for (int i = 0; host && i < 240 && host->getIsTransition(); ++i) frames(1);
    frames(1);
}

void OtherFixture::waitIdle() {
    waitFor([this] {
        N_UI::BaseScene* host = N_UI::BaseScene::get();
        N_UI::DataLayer* screen = top();
        return engine::HttpClient::getInstance()->pendingRequestCount() == 0 && (!screen || !screen->getLoading()) &&
               (!host || !host->getIsTransition());
    });
    frames(3);
}

void OtherFixture::press(const engine::Point& p, int id) {
    director()->getOpenGLView()->touchBegin(id, p);
    frames(1);
}

void OtherFixture::release(const engine::Point& p, int id) {
    director()->getOpenGLView()->touchEnd(id, p);
    frames(1);
}

void OtherFixture::tap(const engine::Point& p) {
    press(p);
    release(p);
    seconds(0.1f);
}

engine::Point OtherFixture::centre(engine::Node* node) {
    const engine::Size& s = node->getContentSize();
    return node->convertToWorldSpace(engine::Point(s.width / 2, s.height / 2));
}

std::vector<standin::ReceivedRequest> OtherFixture::requestsTo(const std::string& func) const {
    std::vector<standin::ReceivedRequest> out;
    if (!m_server) return out;
    for (const auto& r : m_server->requests())
        if (r.func == func) out.push_back(r);
    return out;
}

engine::Dictionary* OtherFixture::paramsOf(const standin::ReceivedRequest& r) {
    engine::JsonNode* root = engine::JsonReader::parse(r.json);
    engine::Dictionary* params = nullptr;
    if (root) {
        auto* whole = dynamic_cast<engine::Dictionary*>(JsonBridge::JSONObjectWithJson(root));
        params = whole ? dynamic_cast<engine::Dictionary*>(whole->objectForKey("params")) : nullptr;
        engine::JsonReader::dispose(root);
    }
    return params ? params : engine::Dictionary::create();
}

std::vector<engine::Node*> OtherFixture::hostDialogs() {
    std::vector<engine::Node*> out;
    N_UI::BaseScene* host = N_UI::BaseScene::get();
    engine::Layer* holder = host ? host->getDialogHolder() : nullptr;
    if (!holder || !holder->getParent()) return out;
    for (unsigned int i = 0; i < holder->getChildrenCount(); ++i)
        out.push_back(static_cast<engine::Node*>(holder->getChildren()->objectAtIndex(i)));
    return out;
}

}  // namespace othertest
