#include "Classes/UI/Arena/ArenaFixture.h"

#include <chrono>
#include <thread>

#include "UI/CCBAnimationLayer.h"
#include "UI/Arena/ColosseumTeamItem.h"
#include "UI/LoadAnim.h"
#include "UI/QZTextureAtlasMgr.h"
#include "UI/SoundManager.h"
#include "UI/Unit/Team/TeamInfo.h"
#include "UI/Unit/UnitItem.h"
#include "audio/Audio.h"
#include "audio/AudioLog.h"
#include "battle/BattleDataManager.h"
#include "battle/BattleEnter.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/device/FileUtils.h"
#include "engine/device/GLView.h"
#include "engine/device/HttpClient.h"
#include "engine/device/JsonReader.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/scene/Scene.h"
#include "engine/text/LabelProtocol.h"
#include "UI/GaugeSprite.h"
#include "lib/SSBaLoader.h"
#include "model/Accessory.h"
#include "model/Campaign.h"
#include "model/Collection.h"
#include "model/Deck.h"
#include "model/Fountain.h"
#include "model/Friend.h"
#include "model/MaterialMaster.h"
#include "model/Mission.h"
#include "model/NaviComment.h"
#include "model/PartsTutorial.h"
#include "model/Player.h"
#include "model/Title.h"
#include "model/Tutorial.h"
#include "model/UnitAbility.h"
#include "model/UnitBox.h"
#include "model/UnitMaster.h"
#include "model/User.h"
#include "model/UserLevelMaster.h"
#include "model/Village.h"
#include "services/DataManager.h"
#include "services/HttpManager.h"
#include "services/JsonBridge.h"
#include "support/DatabaseFixture.h"
#include "support/ScreenState.h"

namespace arenatest {

namespace {

void dropModels() {
    Player::dispose();
    User::exec(3);
    UserLevelMaster::exec(3);
    PartsTutorial::exec(3);
    Tutorial::exec(3);
    NaviComment::exec(3);
    UnitBox::exec(3);
    Deck::exec(3);
    Collection::exec(3);
    Accessory::exec(3);
    UnitMaster::exec(3);
    UnitAbility::exec(3);
    Campaign::exec(3);
    Title::exec(3);
    Friend::exec(3);
    Mission::exec(3);
    Village::exec(3);
    Fountain::exec(3);
    MaterialMaster::exec(3);
}

}  // namespace

engine::Node* findIf(engine::Node* root, const std::function<bool(engine::Node*)>& test) {
    if (!root) return nullptr;
    if (test(root)) return root;
    if (root->getChildren())
        for (engine::Object* o : root->getChildren()->objects())
            if (engine::Node* found = findIf(dynamic_cast<engine::Node*>(o), test)) return found;
    return nullptr;
}

void ArenaFixture::SetUp() {
    resetStage();
    HttpManager::destroyInstance();
    CCBAnimationLayer::releaseLoadedSpriteSheets();
    SoundManager::releaseInstance();
    SSBaLoader::releaseInstance();
    testsupport::resetScreenState();
    dropModels();
    clock.setSeconds(kNow);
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
    sql("INSERT INTO m_user_levelup_param (level, exp, stamina, battle_cost_rate) VALUES (1, 0, 20, 1);"
        "INSERT INTO m_unit_leader_skill (leader_skill_id, name, description) VALUES (1, 'LS', 'LS effect');"
        "INSERT INTO m_colosseum_title (title_id, name, colosseum_point, reward_item_type, reward_item_id, "
        "reward_item_num) VALUES (1, '見習い', 0, 0, 0, 0), (2, '戦士', 100, 1, 0, 500), (3, '勇者', 300, 2, 1, 5), "
        "(4, '英雄', 600, 3, 10, 1), (5, '覇者', 1000, 2, 3, 10);"
        "INSERT INTO u_user_info (key, unit_num, money) VALUES (1, '100', '1000');");
    N_UI::BaseScene::sInitScene = 0;
    N_UI::BaseScene::sInitLayer = 0;
    N_UI::BaseScene::sIsShowH = true;
    N_UI::BaseScene::sIsShowF = true;
    audio::AudioLog::clearLogs();
    voskbattle::BattleEnter::setBattleData(nullptr);  // no hand-off left loaded by an earlier test
}

void ArenaFixture::TearDown() {
    settle();
    releaseKept();
    director()->reset();
    engine::AutoreleasePool::current()->drain();
    HttpManager::destroyInstance();
    dropModels();
    N_UI::UnitItem::deleteReader();
    N_UI::TeamInfo::deleteReader();
    N_UI::ColosseumTeamItem::deleteReader();
    voskbattle::BattleDataManager::releaseInstance();
    SSBaLoader::releaseInstance();
    SoundManager::releaseInstance();
    N_UI::LoadAnim::dispose();
    testsupport::resetScreenState();
    engine::Log::setSink({});
    engine::Clock::setSource(m_previousClock);
    clearStage();
}

void ArenaFixture::sql(const std::string& statements) { ASSERT_EQ(db->insert(statements.c_str()), 0) << statements; }

void ArenaFixture::kind(int unitId, const std::string& name, int race) {
    const std::string id = std::to_string(unitId);
    sql("INSERT INTO m_unit (unit_id, unit_type, name, description, rarity, race_id, cost, atk, hp, atk_max, hp_max, "
        "max_level, max_skill_level, growth_pattern_id, growth_type_id, atk_type, atk_spd, atk_delay, ability_1, "
        "ability_2, ability_3, skill_name, skill_description, leader_skill_id, rare_coin) VALUES (" +
        id + ", 1, '" + name + "', 'desc', 3, " + std::to_string(race) +
        ", 5, 100, 200, 300, 400, 50, 10, 1, 1, 0, 1.5, 0.5, 0, 0, 0, 'Skill', 'Skill effect', 1, 0);");
}

void ArenaFixture::unit(int uid, int unitId, int level, bool isNew) {
    sql("INSERT INTO u_unitbox (unit_uid, unit_id, level, exp, unit_skill_level, atk, hp, buffed_atk, buffed_atk_spd, "
        "buffed_hp, favorite_flg, is_new, is_using, unit_nickname, friendship, accessory_uid) VALUES ('" +
        std::to_string(uid) + "', '" + std::to_string(unitId) + "', '" + std::to_string(level) + "', '0', '1', '100', "
        "'200', '100', '1.5', '200', '" + std::string(isNew ? "1" : "0") + "', '" + (isNew ? "1" : "0") + "', '" +
        (isNew ? "1" : "0") + "', '', '0', '');");
}

void ArenaFixture::decks(int active, const std::vector<std::vector<int>>& slots, int leader) {
    std::string statements;
    for (int d = 1; d <= 6; ++d) {
        std::vector<int> s = d - 1 < static_cast<int>(slots.size()) ? slots[d - 1] : std::vector<int>{};
        std::string values = "'" + std::to_string(d) + "', '" + (d == active ? "1" : "0") + "', '" +
                             std::to_string(leader) + "'";
        for (int k = 0; k < 5; ++k)
            values += ", '" + (k < static_cast<int>(s.size()) && s[k] ? std::to_string(s[k]) : std::string("0")) + "'";
        statements += "INSERT INTO u_deck (deck_id, active, leader_pos, unit_uid_1, unit_uid_2, unit_uid_3, "
                      "unit_uid_4, unit_uid_5) VALUES (" + values + ");";
    }
    sql(statements);
}

void ArenaFixture::setUser(const std::vector<std::pair<std::string, std::string>>& values) {
    engine::Dictionary* base = engine::Dictionary::create();
    base->setObject(engine::String::create("1"), "level");
    base->setObject(engine::String::create("0"), "exp");
    for (const auto& v : values) base->setObject(engine::String::create(v.second), v.first);
    User* user = User::getInstance();
    user->setUserBase(base);
    User::destroyInstance();
    if (!Player::get()) Player::setup();
    Player::get()->setParams();
}

void ArenaFixture::serveData(const std::string& func, const std::string& dataJson) {
    if (!m_server) startServer();
    m_server->setStandingAnswer(func, standin::ScriptedAnswer::raw("{\"result\":\"OK\",\"data\":" + dataJson + "}"));
}

void ArenaFixture::partsTutorial(int checkpoint) {
    sql("INSERT OR REPLACE INTO u_parts_tutorial (parts_tutorial_id, checkpoint) VALUES ('3', '" +
        std::to_string(checkpoint) + "');");
}

void ArenaFixture::sheet(const std::string& plist, const std::vector<std::string>& frameNames) {
    const std::string png = plist.substr(0, plist.rfind('.')) + ".png";
    testsupport::writeBlankPng(m_dir.path() + png, 8 * static_cast<unsigned int>(frameNames.size()), 8);
    testsupport::writeSheet(m_dir.path() + plist, png, frameNames);
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(plist);
}

void ArenaFixture::frames(int n) { loop.stepFrames(n); }

void ArenaFixture::seconds(float s) { loop.stepSeconds(s); }

bool ArenaFixture::waitFor(const std::function<bool()>& cond, double secondsReal) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(secondsReal);
    while (!cond()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        loop.stepFrames(1);
        if (!cond()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

N_UI::BaseScene* ArenaFixture::enterHost(int scene, int layer) {
    N_UI::BaseScene::sInitScene = scene;
    N_UI::BaseScene::sInitLayer = layer;
    engine::Scene* s = N_UI::BaseScene::scene();
    if (director()->getRunningScene()) director()->replaceScene(s);
    else director()->runWithScene(s);
    frames(2);
    settleHost();
    return N_UI::BaseScene::get();
}

void ArenaFixture::push(N_UI::DataLayer* screen) {
    N_UI::BaseScene::get()->pushLayer(screen, true, true);
    settleHost();
}

N_UI::DataLayer* ArenaFixture::top() const {
    N_UI::BaseScene* host = N_UI::BaseScene::get();
    return host ? host->_topLayer() : nullptr;
}

void ArenaFixture::settleHost() {
    N_UI::BaseScene* host = N_UI::BaseScene::get();
    for (int i = 0; host && i < 240 && host->getIsTransition(); ++i) frames(1);
    frames(1);
}

void ArenaFixture::waitIdle() {
    waitFor([this] {
        N_UI::BaseScene* host = N_UI::BaseScene::get();
        N_UI::DataLayer* screen = top();
        return engine::HttpClient::getInstance()->pendingRequestCount() == 0 && (!screen || !screen->getLoading()) &&
               (!host || !host->getIsTransition());
    });
    frames(3);
}

void ArenaFixture::press(const engine::Point& p, int id) {
    director()->getOpenGLView()->touchBegin(id, p);
    frames(1);
}

void ArenaFixture::move(const engine::Point& p, int id) {
    director()->getOpenGLView()->touchMove(id, p);
    frames(1);
}

void ArenaFixture::release(const engine::Point& p, int id) {
    director()->getOpenGLView()->touchEnd(id, p);
    frames(1);
}

void ArenaFixture::tap(const engine::Point& p) {
    press(p);
    release(p);
    seconds(0.1f);
}

engine::Point ArenaFixture::centre(engine::Node* node) {
    const engine::Size& s = node->getContentSize();
    return node->convertToWorldSpace(engine::Point(s.width / 2, s.height / 2));
}

std::vector<standin::ReceivedRequest> ArenaFixture::requestsTo(const std::string& func) const {
    std::vector<standin::ReceivedRequest> out;
    if (!m_server) return out;
    for (const auto& r : m_server->requests())
        if (r.func == func) out.push_back(r);
    return out;
}

engine::Dictionary* ArenaFixture::paramsOf(const standin::ReceivedRequest& r) {
    engine::JsonNode* root = engine::JsonReader::parse(r.json);
    engine::Dictionary* params = nullptr;
    if (root) {
        auto* whole = dynamic_cast<engine::Dictionary*>(JsonBridge::JSONObjectWithJson(root));
        params = whole ? dynamic_cast<engine::Dictionary*>(whole->objectForKey("params")) : nullptr;
        engine::JsonReader::dispose(root);
    }
    return params ? params : engine::Dictionary::create();
}

std::vector<engine::Node*> ArenaFixture::hostDialogs() {
    std::vector<engine::Node*> out;
    N_UI::BaseScene* host = N_UI::BaseScene::get();
    engine::Layer* holder = host ? host->getDialogHolder() : nullptr;
    if (!holder || !holder->getParent()) return out;
    for (unsigned int i = 0; i < holder->getChildrenCount(); ++i)
        out.push_back(static_cast<engine::Node*>(holder->getChildren()->objectAtIndex(i)));
    return out;
}

int ArenaFixture::cueStarts(int cue) {
    int n = 0;
    for (const audio::PlayerEvent& e : audio::AudioLog::started())
        if (e.cueId == cue) ++n;
    return n;
}

std::string ArenaFixture::text(engine::Node* node) {
    auto* label = dynamic_cast<engine::LabelProtocol*>(node);
    return label ? label->getString() : "<none>";
}

float ArenaFixture::gaugeFraction(engine::Node* gauge, float full) {
    auto* g = dynamic_cast<N_UI::GaugeSprite*>(gauge);
    if (!g || !g->isVisible()) return 0;
    return g->getContentSize().width / full;
}

}  // namespace arenatest
