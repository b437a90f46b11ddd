/*
 * Builds the world in which the home screen is tested and reads back what the screen did. The
 * seeding helpers write table rows, animation files and standing server answers; enterHome then
 * starts the scene, and idle or wait lets it run. The remaining helpers send touches or report
 * dialogs, requests, sounds and label texts. Models, sound, sprite frames and scene flags are
 * static or shared, so SetUp and TearDown reset them around a test. Seed the data before
 * enterHome, so that the screen finds it when it loads.
 */
#include "HomeStage.h"

#include <gtest/gtest.h>

#include "UI/BaseScene.h"
#include "UI/DataLayer.h"
#include "UI/MyPage/MyPage.h"
#include "UI/SoundManager.h"
#include "UI/WebWin.h"
#include "audio/Audio.h"
#include "audio/AudioLog.h"
#include "controller/MypageController.h"
#include "engine/device/FileUtils.h"
#include "engine/device/GLView.h"
#include "engine/device/HttpClient.h"
#include "engine/device/UserDefault.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/LabelProtocol.h"
#include "lib/SSBaLoader.h"
#include "model/Accessory.h"
#include "model/Banner.h"
#include "model/Deck.h"
#include "model/Friend.h"
#include "model/FriendApproval.h"
#include "model/InformationBanner.h"
#include "model/PartsTutorial.h"
#include "model/UnitBox.h"
#include "model/UnitMaster.h"
#include "server/StandinServer.h"
#include "services/DataManager.h"
#include "support/NodeSearch.h"
#include "engine/widgets/ControlButton.h"
#include "SsbaText.h"
#include "SsbaWriter.h"

namespace hometest {

namespace {

// Resets the models that the home screen reads. They are reached through static calls and so
// outlive a stage, which is why this runs both before and after a test. A further model that keeps
// data between tests belongs in this list.
void dropModels() {
    Deck::exec(3);
    UnitBox::exec(3);
    UnitMaster::exec(3);
    Banner::exec(3);
    InformationBanner::exec(3);
    PartsTutorial::exec(3);
    Friend::exec(3);
    FriendApproval::exec(3);
    Accessory::exec(3);
}

}  // namespace

// The base stage comes first because it provides the directory and the database used here. The
// sound files are written before the sound output and the SoundManager start.
void HomeStage::SetUp() {
    ShopStage::SetUp();
    dropModels();
    for (const char* name : {"vosk.acf", "vosk_bgm.acb", "vosk_se.acb"})
        testsupport::writeFile(m_dir.path() + name, std::string("image of ") + name);
    audio::startSoundOutput();
    SoundManager::getInstance();
    // Forgets what was logged while the sound system started, so that the first effects() call of
    // a test reports the test's own sounds.
    audio::AudioLog::clearLogs();
    // One blank picture serves the three frames below. Their rectangles fit into 64 by 32 and
    // differ in size (10x10, 6x6, 30x16), so a sprite's size tells which frame it shows.
    testsupport::writeBlankPng(m_dir.path() + "frames.png", 64, 32);
    auto* frames = engine::SpriteFrameCache::getInstance();
    frames->addSpriteFrame(engine::SpriteFrame::create("frames.png", engine::Rect(0, 0, 10, 10)), "00_icn_scr_light_01.png");
    frames->addSpriteFrame(engine::SpriteFrame::create("frames.png", engine::Rect(20, 0, 6, 6)), "00_icn_scr_light_02.png");
    frames->addSpriteFrame(engine::SpriteFrame::create("frames.png", engine::Rect(30, 0, 30, 16)), "00_icn_badge_wide.png");
    N_UI::MyPage::reset();
    setUser({{"colosseum_stamina", "3"}, {"colosseum_stamina_updated_at", "0"}});
    // Both screen tutorials seen, unless a test says otherwise.
    partsTutorial(3, 1);
    partsTutorial(4, 1);
}

// Releases the SoundManager while the stage still stands, and resets the models last, after the
// scene's objects are gone.
void HomeStage::TearDown() {
    SoundManager::releaseInstance();
    ShopStage::TearDown();
    // The players read the loader's files until the director let go of them.
    SSBaLoader::releaseInstance();
    dropModels();
}

// Runs the statements and prints them if they fail. A failed ASSERT returns from this function
// only: the test is marked as failed, but the caller carries on with its next line.
void HomeStage::sql(const std::string& statements) { ASSERT_EQ(0, db->insert(statements.c_str())) << statements; }

// Creates kinds 101 to 105 with their motions and the level table. "sizes" needs at least five
// entries, since it is indexed without a check. Kinds 101, 103 and 105 get atk_type 1, the other
// two 0.
void HomeStage::kinds(const std::vector<int>& sizes) {
    for (int n = 1; n <= 5; ++n) {
        const std::string id = std::to_string(100 + n);
        sql("INSERT INTO m_unit (unit_id, unit_type, name, rarity, race_id, cost, atk, hp, atk_max, hp_max, max_level, "
            "growth_pattern_id, growth_type_id, atk_type, atk_spd, atk_delay, unit_size) VALUES (" + id + ", 2, 'kind " + id +
            "', 3, 1, 12, 100, 200, 300, 400, 30, 1, 1, " + std::to_string(n % 2) + ", 1.5, 0.5, " +
            std::to_string(sizes[static_cast<size_t>(n - 1)]) + ");");
        // Three motion files per kind, such as unit_0101_01_02_stay.ssba. Each has two frames at
        // 30 per second, so one play lasts a fifteenth of a second.
        for (const char* pattern : {"unit_%04d_01_02_stay", "unit_%04d_01_03_walk", "unit_%04d_01_01_attack"}) {
            char name[64];
            snprintf(name, sizeof name, pattern, 100 + n);
            ssba::Animation a;
            std::string why;
            ASSERT_TRUE(ssba::parseText("fps 30\nimage body.png\npart root -1 -1\npart body 0 0\nframe\n"
                                        "entry part=1 src=0,0,16,16 pos=0,0\nframe\nentry part=1 src=0,0,16,16 pos=1,0\n",
                                        a, &why))
                << why;
            engine::FileUtils::createDirectory(m_dir.path() + "battle/sss");
            ASSERT_TRUE(ssba::writeFile(a, m_dir.path() + "battle/sss/" + name + ".ssba"));
        }
    }
    // Level n needs 100 * (n - 1) experience: 0 for level 1, 3000 for level 31. The table goes one
    // level past the max_level of 30 above, so level 30 still has a following row. Pattern 1
    // matches growth_pattern_id of the kinds.
    for (int level = 1; level <= 31; ++level)
        sql("INSERT INTO m_unit_growth_level_pattern (level, pattern, exp) VALUES (" + std::to_string(level) + ", 1, " +
            std::to_string(100 * (level - 1)) + ");");
}

// Adds one owned unit. maxLevel is stored on the kind, so it changes for the kind's other units
// too and the last call wins. kinds() must have run before, or the UPDATE finds no row. The buffed
// values carry the uid: unit 7 gets 1007 and 2007, which can't be confused with the plain 100 and
// 200.
void HomeStage::unit(int uid, int kind, int level, int maxLevel, int exp, int friendship) {
    sql("UPDATE m_unit SET max_level = " + std::to_string(maxLevel) + " WHERE unit_id = " + std::to_string(kind) + ";");
    sql("INSERT INTO u_unitbox (unit_uid, unit_id, level, exp, atk, hp, buffed_atk, buffed_atk_spd, buffed_hp, "
        "unit_nickname, friendship, accessory_uid, cost, race_id, unit_type) VALUES ('" + std::to_string(uid) + "', '" +
        std::to_string(kind) + "', '" + std::to_string(level) + "', '" + std::to_string(exp) + "', '100', '200', '" +
        std::to_string(1000 + uid) + "', '2.5', '" + std::to_string(2000 + uid) + "', '', '" + std::to_string(friendship) +
        "', '', '12', '1', '2');");
}

void HomeStage::deck(const std::vector<int>& uids, int leader) {
    std::string values = "'1', '1', '" + std::to_string(leader) + "'";
    // Fills exactly five places. A missing uid or a 0 becomes an empty string, so {7, 0, 9} is
    // stored as '7', '', '9', '', ''. Entries after the fifth are ignored.
    for (size_t k = 0; k < 5; ++k) values += ", '" + (k < uids.size() && uids[k] ? std::to_string(uids[k]) : "") + "'";
    sql("INSERT INTO u_deck (deck_id, active, leader_pos, unit_uid_1, unit_uid_2, unit_uid_3, unit_uid_4, unit_uid_5) "
        "VALUES (" + values + ");");
}

// Banner 1 takes the given action and option; the others get action 0 and "opt2", "opt3" and so
// on. The sort value equals the id, so banner 1 comes first in ascending order. The option is put
// into the SQL unescaped and must not contain a single quote.
void HomeStage::banners(int count, int firstAction, const std::string& firstOption) {
    for (int i = 1; i <= count; ++i)
        sql("INSERT INTO m_banner (banner_id, action_type, action_option, device_type, start_datetime, end_datetime, sort) "
            "VALUES (" + std::to_string(i) + ", " + std::to_string(i == 1 ? firstAction : 0) + ", '" +
            (i == 1 ? firstOption : "opt" + std::to_string(i)) + "', 0, '2025-01-01 00:00:00', '2025-12-31 00:00:00', " + std::to_string(i) + ");");
}

// Replacing lets a test overwrite the rows that SetUp wrote for tutorials 3 and 4.
void HomeStage::partsTutorial(int id, int checkpoint) {
    sql("INSERT OR REPLACE INTO u_parts_tutorial (parts_tutorial_id, checkpoint) VALUES ('" + std::to_string(id) + "', '" +
        std::to_string(checkpoint) + "');");
}

// Turns the coming entry into a return visit, undoing the reset made in SetUp, so call it before
// enterHome. With ago = 3600 the last login lies an hour before the start time; a negative value
// stores 0 instead.
void HomeStage::laterVisit(int ago) {
    N_UI::MyPage::setVisited();
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    settings->setIntegerForKey(MypageController::kLastPostLoginTimeKey,
                               ago < 0 ? 0 : static_cast<int>(startTime()) - ago);
    settings->flush();
}

void HomeStage::loginAnswer(const std::string& campaigns, int friends, int persons) {
    // Empty campaigns leave the bonus out altogether. Otherwise the text goes in as raw JSON, and
    // the part ends with a comma because "helpers" follows it.
    std::string bonus = campaigns.empty() ? "" : R"("bonus":{"campaign":)" + campaigns +
                                                     R"(,"items":{"7":[{"item_type":"1","item_id":"0","num":"1000"}]}},)";
    m_server->setStandingAnswer("login", standin::ScriptedAnswer::ok(
                                             "{" + bonus + R"("helpers":{"friends":")" + std::to_string(friends) +
                                             R"(","persons":")" + std::to_string(persons) + R"(","friend_point":"450"}})"));
}

// Both arguments are inserted as raw JSON and must be complete values: an empty string would make
// the whole answer invalid.
void HomeStage::badgeAnswer(const std::string& badges, const std::string& missions) {
    m_server->setStandingAnswer("badges", standin::ScriptedAnswer::ok(R"({"badges":)" + badges +
                                                                       R"(,"missions":{"missions":)" + missions + "}}"));
}

N_UI::MyPage* HomeStage::enterHome() {
    // These statics keep their values from an earlier scene, so they are set again before scene()
    // builds the new one.
    N_UI::BaseScene::sInitScene = 0;
    N_UI::BaseScene::sInitLayer = 0;
    N_UI::BaseScene::sIsShowH = true;
    N_UI::BaseScene::sIsShowF = true;
    engine::Scene* s = N_UI::BaseScene::scene();
    engine::Director* director = engine::Director::getInstance();
    // A director that already runs a scene has to replace it; runWithScene is for the first one.
    if (director->getRunningScene())
        director->replaceScene(s);
    else
        director->runWithScene(s);
    frames(2);
    return topAs<N_UI::MyPage>();
}

N_UI::DataLayer* HomeStage::top() {
    N_UI::BaseScene* host = N_UI::BaseScene::get();
    return host ? host->_topLayer() : nullptr;
}

// Waits until no request is pending, the top layer isn't loading and no transition runs. A missing
// host or layer counts as ready, so this also works before a scene exists. The three frames
// afterwards let the screen act on what has just finished.
void HomeStage::idle() {
    pumpUntil([this] {
        N_UI::BaseScene* host = N_UI::BaseScene::get();
        N_UI::DataLayer* t = top();
        return engine::HttpClient::getInstance()->pendingRequestCount() == 0 && (!t || !t->getLoading()) &&
               (!host || !host->getIsTransition());
    });
    frames(3);
}

// Converts seconds to frames at 60 per second. Adding 0.5 rounds to the nearest frame, so 0.11 s
// (6.6 frames) becomes 7 instead of being cut to 6.
void HomeStage::wait(float seconds) { frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

// Null when no dialog is open, and also when the topmost one is of another type.
N_UI::WebWin* HomeStage::newsWindow() { return dynamic_cast<N_UI::WebWin*>(topHostDialog()); }

engine::Node* HomeStage::topHostDialog() {
    std::vector<engine::Node*> open = hostDialogs();
    return open.empty() ? nullptr : open.back();
}

// Requests in the order they arrived, without the session login, so that a test can compare the
// list with the calls made by the screen.
std::vector<std::string> HomeStage::funcs() const {
    std::vector<std::string> out;
    for (const standin::ReceivedRequest& r : m_server->requests())
        if (r.func != "/session/login") out.push_back(r.func);
    return out;
}

// Effect numbers started since the last call, in order. Cue ids strictly between 1000 and 2000
// count, less 1000: cue 1201 is reported as 201. Reading has side effects: the log is emptied,
// including cues that were left out, and the clock moves on by a tenth of a second.
std::vector<int> HomeStage::effects() {
    std::vector<int> out;
    for (const audio::PlayerEvent& e : audio::AudioLog::started())
        if (e.cueId > 1000 && e.cueId < 2000) out.push_back(e.cueId - 1000);
    audio::AudioLog::clearLogs();
    clock.advance(0.1);
    return out;
}

std::string HomeStage::labelText(engine::Node* node) {
    auto* l = dynamic_cast<engine::LabelProtocol*>(node);
    return l && l->getString() ? l->getString() : "<none>";
}

// The frame between press and lift lets the screen handle the press on its own before the lift
// arrives.
void HomeStage::touch(float x, float y) {
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    view->touchBegin(1, engine::Point(x, y));
    frames(1);
    view->touchEnd(1, engine::Point(x, y));
    frames(1);
}

void HomeStage::tapTitled(engine::Node* root, const std::string& title) {
    engine::ControlButton* button = testsupport::NodeSearch::buttonTitled(root, title);
    ASSERT_NE(nullptr, button) << "no button " << title;
    // Lets a moving dialog settle. The button's position is taken after these frames, since a
    // point computed earlier could miss it.
    frames(20);
    const engine::Size& s = button->getContentSize();
    const engine::Point p = button->convertToWorldSpace(engine::Point(s.width / 2, s.height / 2));
    touch(p.x, p.y);
}

// Tests a world point against the node's own rectangle. Converting the point instead of the
// rectangle keeps this right for moved or scaled nodes. Points on the edge count as inside, and a
// null node holds nothing.
bool HomeStage::holds(engine::Node* node, const engine::Point& p) {
    if (!node) return false;
    const engine::Point local = node->convertToNodeSpace(p);
    const engine::Size& s = node->getContentSize();
    return local.x >= 0 && local.y >= 0 && local.x <= s.width && local.y <= s.height;
}

}  // namespace hometest
