#include "support/ScreenFixture.h"

#include "UI/CCBAnimationLayer.h"
#include "UI/ControlButton.h"
#include "UI/EditModalDlg.h"
#include "UI/LoadAnim.h"
#include "UI/QZTextureAtlasMgr.h"
#include "UI/SoundManager.h"
#include "UI/Unit/UnitItem.h"
#include "audio/Audio.h"
#include "audio/AudioLog.h"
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
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/ScrollView.h"
#include "lib/SSBaLoader.h"
#include "model/Player.h"
#include "model/User.h"
#include "services/DataManager.h"
#include "services/HttpManager.h"
#include "services/JsonBridge.h"
#include "support/NodeSearch.h"
#include "support/DatabaseFixture.h"
#include "support/ScreenState.h"
#include "support/WaitLimit.h"

namespace testsupport {

std::string labelText(engine::Node* node) {
    auto* label = dynamic_cast<engine::LabelProtocol*>(node);
    return label ? label->getString() : "<none>";
}

// The order matters: old singletons and caches go first, then the clock, paths and log sink are
// put in place, and only then are the sound manager, atlases, loading animation and database set
// up on top of them.
void ScreenFixture::SetUp() {
    resetStage();
    HttpManager::destroyInstance();
    CCBAnimationLayer::releaseLoadedSpriteSheets();
    SoundManager::releaseInstance();
    SSBaLoader::releaseInstance();
    resetScreenState();
    dropModels();
    clock.setSeconds(kNow);
    // Kept so that TearDown can put it back; the clock installed here is a member and dies with
    // the fixture.
    m_previousClock = engine::Clock::source();
    engine::Clock::setSource(&clock);
    // Virtual time would otherwise run on while a real answer is still on its way, and the frame
    // in which it lands would differ from run to run.
    loop.setBeforeFrame([this] { answersIn(); });
    // The paths resetStage set are lost by now, because resetScreenState ends by destroying the
    // file utilities. The temporary folder is listed ahead of the packaged resources.
    engine::FileUtils::getInstance()->setWritablePath(m_dir.path());
    engine::FileUtils::getInstance()->setSearchPaths({m_dir.path(), builtPath("resources/apps/")});
    director()->setFrameSize(640, 960);
    // The frame is twice the design size each way, so the design point (10, 20) lies at 20 and 40
    // frame pixels from the edges.
    director()->getOpenGLView()->setDesignResolutionSize(320, 480, engine::kResolutionShowAll);
    engine::Log::setSink([this](const std::string& line) { logs.push_back(line); });
    // Placeholder sound files: each holds only a short text with its own name.
    for (const char* name : {"vosk.acf", "vosk_bgm.acb", "vosk_se.acb"})
        writeFile(m_dir.path() + name, std::string("image of ") + name);
    // What earlier tests played is theirs: a test counts the cues its own screens start.
    audio::AudioLog::clearLogs();
    audio::startSoundOutput();
    SoundManager::getInstance();
    QZTextureAtlasMgr::setup();
    N_UI::LoadAnim::setup();
    db = DatabaseFixture::openClean();
    N_UI::BaseScene::sInitScene = 0;
    N_UI::BaseScene::sInitLayer = 0;
    N_UI::BaseScene::sIsShowH = true;
    N_UI::BaseScene::sIsShowF = true;
}

// Takes the stage down from the top. Requests are settled while the server and the screens still
// exist, kept objects are released before the director is reset, and the pool is drained before
// the singletons go. The log sink and the clock refer to this fixture, so both must be replaced
// before it is destroyed. clearStage comes last and drops the server.
void ScreenFixture::TearDown() {
    settle();
    releaseKept();
    director()->reset();
    engine::AutoreleasePool::current()->drain();
    HttpManager::destroyInstance();
    dropModels();
    releaseReaders();
    SSBaLoader::releaseInstance();
    SoundManager::releaseInstance();
    N_UI::LoadAnim::dispose();
    resetScreenState();
    engine::Log::setSink({});
    engine::Clock::setSource(m_previousClock);
    clearStage();
}

void ScreenFixture::releaseReaders() { N_UI::UnitItem::deleteReader(); }

// insert gives 0 on success. A failed ASSERT returns from this helper only, so the calling test
// runs on with the failure recorded.
void ScreenFixture::sql(const std::string& statements) { ASSERT_EQ(db->insert(statements.c_str()), 0) << statements; }

// Level 1 and experience 0 are put in first, so a test names only the values it cares about. The
// User instance is dropped after taking the base, and the Player is then refreshed in place rather
// than replaced, since screens may hold on to it.
void ScreenFixture::setUser(const std::vector<std::pair<std::string, std::string>>& values) {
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

// dataJson is pasted in unescaped, so it must be a complete JSON value: [1,2] gives
// {"result":"OK","data":[1,2]}.
void ScreenFixture::serveData(const std::string& func, const std::string& dataJson) {
    if (!m_server) startServer();
    m_server->setStandingAnswer(func, standin::ScriptedAnswer::raw("{\"result\":\"OK\",\"data\":" + dataJson + "}"));
}

void ScreenFixture::sheet(const std::string& plist, const std::vector<std::string>& frameNames) {
    // The image sits beside the plist under the same name: "a.plist" gives "a.png". It has 8
    // pixels of width for each frame name, so three names make it 24 by 8.
    const std::string png = plist.substr(0, plist.rfind('.')) + ".png";
    writeBlankPng(m_dir.path() + png, 8 * static_cast<unsigned int>(frameNames.size()), 8);
    writeSheet(m_dir.path() + plist, png, frameNames);
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(plist);
}

void ScreenFixture::frames(int n) { loop.stepFrames(n); }

void ScreenFixture::seconds(float s) { loop.stepSeconds(s); }

bool ScreenFixture::waitFor(const std::function<bool()>& cond) {
    return WaitLimit::until(cond, [this] { loop.stepFrames(1); });
}

// The start statics are set before scene() makes the host. With a scene already running the new
// one replaces it; runWithScene is for an empty stage. Two frames pass before settleHost first
// asks about a transition.
N_UI::BaseScene* ScreenFixture::enterHost(int scene, int layer) {
    N_UI::BaseScene::sInitScene = scene;
    N_UI::BaseScene::sInitLayer = layer;
    engine::Scene* s = N_UI::BaseScene::scene();
    if (director()->getRunningScene()) director()->replaceScene(s);
    else director()->runWithScene(s);
    frames(2);
    settleHost();
    return N_UI::BaseScene::get();
}

void ScreenFixture::push(N_UI::DataLayer* screen) {
    N_UI::BaseScene::get()->pushLayer(screen, true, true);
    settleHost();
}

N_UI::DataLayer* ScreenFixture::top() const {
    N_UI::BaseScene* host = N_UI::BaseScene::get();
    return host ? host->_topLayer() : nullptr;
}

// Gives a transition at most 240 frames, four seconds of virtual time, so one that never ends
// cannot hang the test. One more frame follows in every case, even without a host.
void ScreenFixture::settleHost() {
    N_UI::BaseScene* host = N_UI::BaseScene::get();
    for (int i = 0; host && i < 240 && host->getIsTransition(); ++i) frames(1);
    frames(1);
}

void ScreenFixture::waitIdle() {
    waitFor([this] {
        // Host and top screen are looked up anew at each check, because an answer that arrives
        // meanwhile may change the screen.
        N_UI::BaseScene* host = N_UI::BaseScene::get();
        N_UI::DataLayer* screen = top();
        return engine::HttpClient::getInstance()->pendingRequestCount() == 0 && (!screen || !screen->getLoading()) &&
               (!host || !host->getIsTransition());
    });
    frames(3);
}

namespace {

std::string pointText(const engine::Point& p) {
    char text[64];
    std::snprintf(text, sizeof text, "(%g, %g)", p.x, p.y);
    return text;
}

// Walks up from node and gives true only when root is reached with node, root and everything
// between them visible. A node that is not below root gives false.
bool shownUpTo(engine::Node* node, engine::Node* root) {
    for (engine::Node* n = node; n; n = n->getParent()) {
        if (!n->isVisible()) return false;
        if (n == root) return true;
    }
    return false;
}

// The point is taken into the node's own space, so the node's scale and position are accounted
// for. Points on the edge count as inside.
bool worldBoxHolds(engine::Node* node, const engine::Point& p) {
    const engine::Point local = node->convertToNodeSpace(p);
    const engine::Size& s = node->getContentSize();
    return local.x >= 0 && local.y >= 0 && local.x <= s.width && local.y <= s.height;
}

// A shown button of the bar (or the header's experience box, which the host takes) under p.
bool barTakes(engine::Node* node, engine::Node* bar, const engine::Point& p) {
    // Null is allowed because the cast in the loop below gives it for a child that is no node. The
    // children are searched even when this node does not hold p, as a child may reach outside its
    // parent's box.
    if (!node) return false;
    const bool own = dynamic_cast<engine::ControlButton*>(node) || node->getLayoutMemberName() == "expTouchNode";
    if (own && shownUpTo(node, bar) && worldBoxHolds(node, p)) return true;
    if (!node->getChildren()) return false;
    for (engine::Object* o : node->getChildren()->objects())
        if (barTakes(dynamic_cast<engine::Node*>(o), bar, p)) return true;
    return false;
}

}  // namespace

std::string ScreenFixture::untouchable(const engine::Point& p) {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    // The edges belong to the window: at a width of 320, x = 320 passes and x = 321 does not.
    if (p.x < 0 || p.y < 0 || p.x > win.width || p.y > win.height) return "outside the window";
    N_UI::BaseScene* host = N_UI::BaseScene::get();
    // The bars are judged only on a running host without a modal dialog; otherwise a point inside
    // the window passes.
    if (!host || !host->isRunning() || host->hasModalDlg())
        return "";
    engine::Node* area = host->getLayerArea();
    for (const char* name : {"header", "footer"}) {
        engine::Node* bar = host->member(name);
        if (!bar || !bar->isVisible() || !worldBoxHolds(bar, p)) continue;
        // A screen drawn above the bars is reached through them.
        if (area && bar->getParent() == area->getParent() && area->getZOrder() > bar->getZOrder()) continue;
        // The full-screen area counts only while it has children. Z orders are compared between
        // nodes of one parent, since they say nothing across different parents.
        engine::Node* full = host->getFullScreenArea();
        if (full && full->getChildrenCount() > 0 && bar->getParent() == full->getParent() &&
            full->getZOrder() > bar->getZOrder())
            continue;
        if (!barTakes(bar, bar, p)) return std::string("under the ") + name + ", over the screen";
    }
    return "";
}

// Records a non-fatal failure and returns, so the caller has to stop by itself when this gives
// false.
bool ScreenFixture::touchable(const engine::Point& p, const char* what) {
    const std::string why = untouchable(p);
    if (why.empty()) return true;
    ADD_FAILURE() << what << " at " << pointText(p) << ": " << why << "; no player can touch it";
    return false;
}

// Drags the content step by step towards the middle of the nearest scroll view above node. With a
// view 400 high from y = 0 and the node at y = -300, the middle is 200 and the missing 500 is cut
// to 160: the finger goes down at 120 and moves in eight steps of 20 to 280. Since the path is
// centred on the middle, it stays inside the view.
bool ScreenFixture::dragIntoView(engine::Node* node, const std::function<void(int)>& step) {
    engine::ScrollView* view = nullptr;
    for (engine::Node* n = node ? node->getParent() : nullptr; n && !view; n = n->getParent())
        view = dynamic_cast<engine::ScrollView*>(n);
    if (!view) return false;
    engine::GLView* gl = engine::Director::getInstance()->getOpenGLView();
    // One finger, id 1, for begin, move and end alike. The point is checked before it is sent, and
    // a refused point ends the whole drag with false.
    const auto finger = [&](const engine::Point& p, void (engine::GLView::*send)(int, const engine::Point&)) {
        if (!touchable(p, "a drag")) return false;
        (gl->*send)(1, p);
        step(1);
        return true;
    };
    // Eight drags at most; the node is measured afresh before each, because the scroll view may
    // stop short of or run past the length dragged.
    for (int attempt = 0; attempt < 8; ++attempt) {
        const engine::Rect rect = view->getViewRect();
        const engine::Point at = centre(node);
        if (rect.containsPoint(at)) return true;
        // A drag inside the view, at most four tenths of its height or width each time.
        const engine::Point mid(rect.getMidX(), rect.getMidY());
        const float reachY = rect.size.height * 0.4f, reachX = rect.size.width * 0.4f;
        const float dy = std::max(-reachY, std::min(reachY, mid.y - at.y));
        const float dx = std::max(-reachX, std::min(reachX, mid.x - at.x));
        const engine::Point from(mid.x - dx / 2, mid.y - dy / 2);
        if (!finger(from, &engine::GLView::touchBegin)) return false;
        for (int i = 1; i <= 8; ++i)
            if (!finger(engine::Point(from.x + dx * i / 8, from.y + dy * i / 8), &engine::GLView::touchMove)) return false;
        if (!finger(engine::Point(from.x + dx, from.y + dy), &engine::GLView::touchEnd)) return false;
        // Gives the scrolling time to come to rest before the next measurement.
        step(90);
    }
    return view->getViewRect().containsPoint(centre(node));
}

void ScreenFixture::press(const engine::Point& p, int id) {
    if (!touchable(p, "a press")) return;
    director()->getOpenGLView()->touchBegin(id, p);
    frames(1);
}

void ScreenFixture::move(const engine::Point& p, int id) {
    if (!touchable(p, "a move")) return;
    director()->getOpenGLView()->touchMove(id, p);
    frames(1);
}

void ScreenFixture::release(const engine::Point& p, int id) {
    if (!touchable(p, "a release")) return;
    director()->getOpenGLView()->touchEnd(id, p);
    frames(1);
}

// Press and release each take a frame of their own, and a further tenth of a second, six frames,
// lets the control react.
void ScreenFixture::tap(const engine::Point& p) {
    press(p);
    release(p);
    seconds(0.1f);
}

void ScreenFixture::tapTitled(engine::Node* root, const std::string& title) {
    engine::ControlButton* button = NodeSearch::buttonTitled(root, title);
    if (!button) {
        ADD_FAILURE() << "no button titled " << title;
        return;
    }
    // Goes through the button's centre like a real touch, so a button lying outside the window
    // fails the test.
    tap(button);
}

// Half the content size is the middle in the node's own space, (50, 20) for a node of 100 by 40,
// whatever its anchor point.
engine::Point ScreenFixture::centre(engine::Node* node) {
    const engine::Size& s = node->getContentSize();
    return node->convertToWorldSpace(engine::Point(s.width / 2, s.height / 2));
}

std::string ScreenFixture::typeInEntryDialog(const std::string& text, bool ok) {
    N_UI::BaseScene* host = N_UI::BaseScene::get();
    auto* dlg = host ? dynamic_cast<N_UI::EditModalDlg*>(host->getTopModalDlg()) : nullptr;
    engine::EditBox* box = dlg ? dlg->getEditBox() : nullptr;
    if (!box || !(ok ? dlg->getBtnOK() : dlg->getBtnCancel())) return "<no entry dialog>";
    // The frames below may close the dialog and free it, so it is held until the last use of its
    // buttons. Both ways out from here must release it.
    dlg->retain();
    waitFor([box] { return box->isVisible(); });  // shown when the intro ends
    tap(box);
    if (!box->isEditing()) {
        dlg->release();
        return "<the field did not open>";
    }
    box->typeText(text.c_str());
    box->pressReturn();
    // Read before the button is tapped, as the dialog may close on that tap.
    const std::string held = box->getText();
    tap(ok ? dlg->getBtnOK() : dlg->getBtnCancel());
    dlg->release();
    return held;
}

// Gives the matching requests in the order the server lists them, and none when no server was
// started.
std::vector<standin::ReceivedRequest> ScreenFixture::requestsTo(const std::string& func) const {
    std::vector<standin::ReceivedRequest> out;
    if (!m_server) return out;
    for (const auto& r : m_server->requests())
        if (r.func == func) out.push_back(r);
    return out;
}

engine::Dictionary* ScreenFixture::paramsOf(const standin::ReceivedRequest& r) {
    engine::JsonNode* root = engine::JsonReader::parse(r.json);
    engine::Dictionary* params = nullptr;
    if (root) {
        auto* whole = dynamic_cast<engine::Dictionary*>(JsonBridge::JSONObjectWithJson(root));
        params = whole ? dynamic_cast<engine::Dictionary*>(whole->objectForKey("params")) : nullptr;
        // The parsed tree is disposed only after its conversion to dictionaries. Text that does
        // not parse, or has no "params" dictionary, ends in a new empty dictionary, so callers
        // need no null check.
        engine::JsonReader::dispose(root);
    }
    return params ? params : engine::Dictionary::create();
}

std::vector<engine::Node*> ScreenFixture::hostDialogs() {
    std::vector<engine::Node*> out;
    N_UI::BaseScene* host = N_UI::BaseScene::get();
    engine::Layer* holder = host ? host->getDialogHolder() : nullptr;
    // A holder that is not attached to a parent shows nothing and counts as having no dialogs.
    if (!holder || !holder->getParent()) return out;
    for (unsigned int i = 0; i < holder->getChildrenCount(); ++i)
        out.push_back(static_cast<engine::Node*>(holder->getChildren()->objectAtIndex(i)));
    return out;
}

}  // namespace testsupport
