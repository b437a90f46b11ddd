/*
 * Builds the surroundings in which the host scene is tested and supplies screens whose slides can
 * be followed. SetUp prepares a clean database, level rows and reset static state. A test may then
 * store a user, after which enter writes the start scene, layer and bar flags into BaseScene's
 * statics and builds the scene. The slide screens write to one shared log, so the order of
 * movements across several screens can be compared. TearDown takes the scene down before the
 * models.
 */
#include "host_scene_fixture.h"

#include "UI/MyPage/MyPage.h"

#include "UI/ControlButton.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/scene/Scene.h"
#include "engine/text/LabelProtocol.h"
#include "model/NaviComment.h"
#include "model/PartsTutorial.h"
#include "model/Player.h"
#include "model/Tutorial.h"
#include "model/User.h"
#include "model/UserLevelMaster.h"
#include "services/DataManager.h"
#include "support/DatabaseFixture.h"

namespace {

// Run from both SetUp and TearDown, so a test neither inherits model state from an earlier one nor
// leaves its own behind.
void dropModels() {
    Player::dispose();
    User::exec(3);
    UserLevelMaster::exec(3);
    PartsTutorial::exec(3);
    Tutorial::exec(3);
    NaviComment::exec(3);
}

}  // namespace

SlideScreen* SlideScreen::create(const std::string& name) {
    SlideScreen* s = N_UI::createNode<SlideScreen>();
    s->name = name;
    return s;
}

// The list is a function-local static shared by the slide screens. It outlives a single test,
// which is why SetUp clears it.
std::vector<std::string>& SlideScreen::log() {
    static std::vector<std::string> lines;
    return lines;
}

void SlideScreen::enterTransStarted() {
    log().push_back("enter " + name);
    float w = engine::Director::getInstance()->getWinSize().width;
    // MoveBy is relative, so the start has to be set first: from x = 320 in a 320 wide window the
    // move ends at 0, even if an earlier exit left the screen elsewhere.
    setPositionX(w);
    runAction(engine::Sequence::create(engine::MoveBy::create(N_UI::BaseScene::kTransTime, engine::Point(-w, 0)),
                                       engine::CallFunc::create(this, callfunc_selector(SlideScreen::enterDone)),
                                       nullptr));
}

// Moves from wherever the screen stands, without setting a start: from 0 it ends at 320 in a 320
// wide window. The transition is reported finished by the callback after the move.
void SlideScreen::exitTransStarted() {
    log().push_back("exit " + name);
    float w = engine::Director::getInstance()->getWinSize().width;
    runAction(engine::Sequence::create(engine::MoveBy::create(N_UI::BaseScene::kTransTime, engine::Point(w, 0)),
                                       engine::CallFunc::create(this, callfunc_selector(SlideScreen::exitDone)),
                                       nullptr));
}

time_t HostSceneTest::startTime() { return testsupport::localMoment(2014, 6, 1, 12, 0, 0); }

void HostSceneTest::SetUp() {
    HostTest::SetUp();
    dropModels();
    db = testsupport::DatabaseFixture::openClean();
    sql("INSERT INTO m_user_levelup_param (level, exp, stamina, battle_cost_rate) VALUES "
        "(1, 0, 20, 1), (2, 100, 22, 1.5), (3, 250, 24, 2);");
    SlideScreen::log().clear();
    N_UI::MyPage::reset();
    N_UI::BaseScene::setStaminaClock(0);
    N_UI::BaseScene::sInitScene = 0;
    N_UI::BaseScene::sInitLayer = 0;
    N_UI::BaseScene::sIsShowH = true;
    N_UI::BaseScene::sIsShowF = true;
}

void HostSceneTest::TearDown() {
    // The order matters: the scene is dropped first, then the pool releases what it still holds,
    // and the models go last, so nodes being destroyed can still reach them.
    director()->reset();
    engine::AutoreleasePool::current()->drain();
    dropModels();
    HostTest::TearDown();
}

N_UI::BaseScene* HostSceneTest::enter(int scene, int layer, bool header, bool footer) {
    // These statics must be written before scene() is called, since the new host takes its start
    // screen and bars from them.
    N_UI::BaseScene::sInitScene = scene;
    N_UI::BaseScene::sInitLayer = layer;
    N_UI::BaseScene::sIsShowH = header;
    N_UI::BaseScene::sIsShowF = footer;
    engine::Scene* s = N_UI::BaseScene::scene();
    if (director()->getRunningScene())
        director()->replaceScene(s);
    else
        director()->runWithScene(s);
    frames(1);
    N_UI::BaseScene* host = N_UI::BaseScene::get();
    // The home screen's first visit shows the news window, and its login waits for it: the host's
    // tests start without it.
    if (host && scene == 0 && layer == 0 && host->getModalDlg()) {
        host->removeModalDlg();
        // Closing the last dialog enables every footer button; the locked village stays locked.
        if (host->isVillageLocked()) host->shieldVillage(true);
    }
    return host;
}

// A failed ASSERT leaves this helper but not the calling test, which goes on without the rows. The
// macro also requires the void return type.
void HostSceneTest::sql(const std::string& statements) { ASSERT_EQ(db->insert(statements.c_str()), 0) << statements; }

// Values go in as text, numbers included, such as "130" for exp. Player::setup comes last so that
// it runs with the new base in place.
void HostSceneTest::setUser(std::initializer_list<std::pair<const char*, std::string>> values) {
    engine::Dictionary* base = engine::Dictionary::create();
    for (const auto& v : values) base->setObject(engine::String::create(v.second), v.first);
    User* user = User::getInstance();
    user->setUserBase(base);
    User::destroyInstance();
    Player::setup();
}

// Calls the handler directly instead of sending a touch, so a disabled button can be pressed too.
void HostSceneTest::press(N_UI::BaseScene* host, int i) {
    host->btnPressed(host->button(i), 0);
}

std::string HostSceneTest::text(N_UI::BaseScene* host, const char* member) {
    auto* label = dynamic_cast<engine::LabelProtocol*>(host->member(member));
    return label ? label->getString() : "<none>";
}

// A missing member counts as not shown, so a false result alone does not prove that the node
// exists and is hidden.
bool HostSceneTest::shown(N_UI::BaseScene* host, const char* member) {
    engine::Node* node = host->member(member);
    return node && node->isVisible();
}
