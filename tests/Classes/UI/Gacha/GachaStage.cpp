/*
 * Prepares the state that the lottery screen tests run on and drives those screens frame by frame.
 * SetUp adds sound files, the sound manager and an empty audio log to the shop stage; a test then
 * fills the master tables with masters and goes through the footer with enterLottery. The touch
 * helpers only step a frame, so a test calls idle after a touch that sends a request or changes
 * the screen, and reads top afterwards. Results come back through the audio log, the server's
 * request list and the database. drawAnswer and reveal describe a draw in two forms, JSON text
 * from the server and a ready dictionary.
 */
#include "GachaStage.h"

#include "engine/widgets/ControlButton.h"
#include "support/NodeSearch.h"

#include <gtest/gtest.h>

#include "UI/BaseScene.h"
#include "UI/ControlButton.h"
#include "UI/DataLayer.h"
#include "UI/Gacha/GachaListScene.h"
#include "UI/SoundManager.h"
#include "audio/Audio.h"
#include "audio/AudioLog.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/device/GLView.h"
#include "engine/device/HttpClient.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "model/Gacha.h"
#include "model/QuestStage.h"
#include "model/Tutorial.h"
#include "model/UnitBox.h"
#include "model/UnitMaster.h"
#include "server/StandinServer.h"
#include "services/DataManager.h"

namespace gachatest {

namespace {

// Called from both SetUp and TearDown, each time after the shop stage's own step, so the four
// models get the same treatment on either side of a test.
void dropModels() {
    Gacha::exec(3);
    UnitMaster::exec(3);
    UnitBox::exec(3);
    Tutorial::exec(3);
}

// Keeps the order of values, since the lists built from it are matched by index. Numbers are
// passed as text, as in the server's JSON.
engine::Array* texts(const std::vector<std::string>& values) {
    engine::Array* a = engine::Array::create();
    for (const std::string& v : values) a->addObject(engine::String::create(v));
    return a;
}

}  // namespace

// The sound files must be in the stage's directory before sound output starts and the manager is
// created. The log is cleared last, so that nothing started during setup shows up in a test's
// first effects().
void GachaStage::SetUp() {
    ShopStage::SetUp();
    dropModels();
    for (const char* name : {"vosk.acf", "vosk_bgm.acb", "vosk_se.acb"})
        testsupport::writeFile(m_dir.path() + name, std::string("image of ") + name);
    audio::startSoundOutput();
    SoundManager::getInstance();
    audio::AudioLog::clearLogs();
}

// The sound manager goes first, while the shop stage it was created on still stands. Tests that
// loop over cases call TearDown and SetUp by hand, so the pair must work more than once within one
// test.
void GachaStage::TearDown() {
    SoundManager::releaseInstance();
    ShopStage::TearDown();
    dropModels();
}

// The assertion ends only this helper: after a failed statement the test is marked as failed, but
// the caller goes on.
void GachaStage::sql(const std::string& statements) { ASSERT_EQ(0, db->insert(statements.c_str())) << statements; }

void GachaStage::masters(int stonePictures) {
    sql("INSERT INTO m_gacha (gacha_id, description) VALUES (11, 'stone lottery'), (12, 'friend lottery');");
    // Odd pictures are plain banners with unit 0, even ones show unit 100 + i: three pictures give
    // units 0, 102, 0. With stonePictures 0 the stone lottery exists but has no page. Picture id
    // 50 belongs to the friend lottery, so stonePictures has to stay below it.
    for (int i = 1; i <= stonePictures; ++i)
        sql("INSERT INTO m_gacha_image (gacha_image_id, gacha_id, image_name, unit_id, start_datetime, end_datetime) "
            "VALUES (" + std::to_string(i) + ", 11, 'page" + std::to_string(i) + ".png', " + std::to_string(i % 2 ? 0 : 100 + i) +
            ", '2025-01-01 00:00:00', '2025-12-31 00:00:00');");
    sql("INSERT INTO m_gacha_image (gacha_image_id, gacha_id, image_name, unit_id, start_datetime, end_datetime) "
        "VALUES (50, 12, 'friend.png', 0, '2025-01-01 00:00:00', '2025-12-31 00:00:00');");
    for (int r = 1; r <= 5; ++r)
        sql("INSERT INTO m_unit (unit_id, rarity, race_id, unit_type, unitget_serif) VALUES (" + std::to_string(100 + r) +
            ", " + std::to_string(r) + ", 1, 1, 'line " + std::to_string(r) + "');");
}

N_UI::GachaListScene* GachaStage::enterLottery() {
    // The answer has to stand before the footer button is tapped, because the tap is what asks for
    // the list. It replaces an earlier standing answer for gacha/list.
    m_server->setStandingAnswer("gacha/list", standin::ScriptedAnswer::ok(R"({"paid":{"id":"11"},"free":{"id":"12"}})"));
    // The lottery comes in as the player reaches it: from another tab, by the footer's button 5.
    if (!N_UI::BaseScene::get()) enterShop();
    tap(N_UI::BaseScene::get()->button(N_UI::BaseScene::kSceneSummon));
    idle();
    return topAs<N_UI::GachaListScene>();
}

N_UI::DataLayer* GachaStage::top() {
    N_UI::BaseScene* host = N_UI::BaseScene::get();
    return host ? host->_topLayer() : nullptr;
}

void GachaStage::idle() {
    // A missing host or top screen counts as settled, so this also returns when no scene is up.
    // The three further frames let work that follows the last answer or transition run.
    pumpUntil([this] {
        N_UI::BaseScene* host = N_UI::BaseScene::get();
        N_UI::DataLayer* t = top();
        return engine::HttpClient::getInstance()->pendingRequestCount() == 0 && (!t || !t->getLoading()) &&
               (!host || !host->getIsTransition());
    });
    frames(3);
}

// Counts 60 frames to the second and rounds to the nearest: 0.45 s is 27 frames, and 3.75 s is
// 225.
void GachaStage::wait(float seconds) { frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

// Down and up arrive before the one frame is stepped, with no move between them, so the screen
// sees a tap and not a drag.
void GachaStage::touchAt(float x, float y) {
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    view->touchBegin(1, engine::Point(x, y));
    view->touchEnd(1, engine::Point(x, y));
    frames(1);
}

void GachaStage::tapAt(engine::Node* node) {
    ASSERT_NE(nullptr, node);
    const engine::Size& s = node->getContentSize();
    // The centre is taken in the node's own space and then converted, so the position and scale of
    // its parents count in the touch point.
    const engine::Point p = node->convertToWorldSpace(engine::Point(s.width / 2, s.height / 2));
    touchAt(p.x, p.y);
}

// Searches depth first, root itself included, and children in their stored order. Tags may repeat
// on a screen, so pass the narrowest root that holds the wanted button.
engine::ControlButton* GachaStage::tagged(engine::Node* root, int tag) {
    if (!root) return nullptr;
    auto* b = dynamic_cast<engine::ControlButton*>(root);
    if (b && b->getTag() == tag) return b;
    engine::Array* children = root->getChildren();
    for (unsigned int i = 0; children && i < children->count(); ++i)
        if (engine::ControlButton* found = tagged(dynamic_cast<engine::Node*>(children->objectAtIndex(i)), tag)) return found;
    return nullptr;
}

void GachaStage::tapTitled(engine::Node* root, const std::string& title) {
    engine::ControlButton* button = testsupport::NodeSearch::buttonTitled(root, title);
    ASSERT_NE(nullptr, button) << "no button titled " << title;
    tapAt(button);
}

std::vector<int> GachaStage::effects() {
    std::vector<int> out;
    // Cues 1001 to 1999 are reported less 1000, so cue 1012 comes out as 12. Other cues are left
    // out of the result, but the clear below drops them from the log as well.
    for (const audio::PlayerEvent& e : audio::AudioLog::started())
        if (e.cueId > 1000 && e.cueId < 2000) out.push_back(e.cueId - 1000);
    audio::AudioLog::clearLogs();
    // Past the guard against one effect repeated within 50 ms.
    clock.advance(0.1);
    return out;
}

// Lists the calls in the order they arrived, without logins, so back() is the latest one and a
// change in size() shows whether something was sent.
std::vector<std::string> GachaStage::funcs() const {
    std::vector<std::string> out;
    for (const standin::ReceivedRequest& r : m_server->requests())
        if (r.func != "login") out.push_back(r.func);
    return out;
}

// The four lists describe the same units index by index and should be equally long; gacha_count is
// taken from ids alone.
engine::Dictionary* GachaStage::reveal(const std::vector<std::string>& ids, const std::vector<std::string>& rarities,
                                       const std::vector<std::string>& uids, const std::vector<std::string>& fresh) {
    engine::Dictionary* d = engine::Dictionary::create();
    d->setObject(texts(ids), "unit_ids");
    d->setObject(texts(rarities), "unit_rarities");
    d->setObject(texts(uids), "unit_uids");
    d->setObject(texts(fresh), "new_unit");
    d->setObject(engine::String::create(std::to_string(ids.size())), "gacha_count");
    return d;
}

// Unit i gets uid 900 + i, unit id 101 + i % 5 and the matching rarity 1 + i % 5, and units with
// an even i are marked new. A count of 5 gives units 101 to 105 with rarities 1 to 5; a sixth
// would be unit 101 again under uid 905. The text of unlocks is inserted as it is, so it must be
// valid JSON.
std::string GachaStage::drawAnswer(int count, const std::string& unlocks) {
    std::string records, ids, rarities, uids, fresh;
    for (int i = 0; i < count; ++i) {
        const std::string sep = i ? "," : "";
        const int id = 101 + (i % 5);
        const std::string uid = std::to_string(900 + i);
        records += sep + R"({"unit_uid":")" + uid + R"(","unit_id":")" + std::to_string(id) + R"(","level":"1"})";
        ids += sep + "\"" + std::to_string(id) + "\"";
        rarities += sep + "\"" + std::to_string(1 + (i % 5)) + "\"";
        uids += sep + "\"" + uid + "\"";
        fresh += sep + std::string(i % 2 ? "\"0\"" : "\"1\"");
    }
    return R"({"gacha_count":")" + std::to_string(count) + R"(","unit_records":[)" + records + R"(],"unit_ids":[)" + ids +
           R"(],"unit_rarities":[)" + rarities + R"(],"unit_uids":[)" + uids + R"(],"new_unit":[)" + fresh +
           R"(],"unlock_stage_ids":)" + unlocks + "}";
}

}  // namespace gachatest

namespace gachatest {

unsigned int GachaStage::countOf(const std::string& query) {
    // A null result is counted as 0 rows.
    engine::Array* rows = db->select_ar(query.c_str());
    return rows ? rows->count() : 0;
}

}  // namespace gachatest
