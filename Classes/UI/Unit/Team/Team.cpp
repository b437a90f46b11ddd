/*
 * Shows the player's decks as pages, with the previous, shown and next panels in three holders
 * inside one sliding container. The deck list is requested in init(), and the page is built once
 * both the reply and the enter transition have arrived, in either order. m_shown is the zero-based
 * page on display, m_start the page last known as active, and m_request tells the single reply
 * handler which request it is answering. Changing the leader saves one deck when leader mode
 * closes; changing the page is saved on leaving, and the exit animation then waits for the reply.
 */
#include "UI/Unit/Team/Team.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "UI/BaseScene.h"
#include "UI/ControlButton.h"
#include "UI/QZPan.h"
#include "UI/QZPanGestureRecognizer.h"
#include "UI/Unit/Team/TeamInfo.h"
#include "UI/Unit/Team/TeamUnit.h"
#include "UI/Unit/UnitDetail.h"
#include "controller/DeckController.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/text/LabelProtocol.h"
#include "model/Deck.h"
#include "model/UnitBox.h"

using namespace engine;

namespace N_UI {

namespace {
const char* const kSource = "Classes/UI/Unit/Team/UI_Team";
}

// Entry i here pairs with entry i of kLoadFunc, and the 3 in kLoaderInfo is the length of both. A
// new class needs all three changed together.
const char* const Team::kClassName[] = {"Team", "TeamInfo", "TeamUnit"};
const LoadFunc Team::kLoadFunc[] = {&loaderFunc<TeamLoader>, &loaderFunc<TeamInfoLoader>, &loaderFunc<TeamUnitLoader>};
const LoaderInfo Team::kLoaderInfo = {3, Team::kClassName, Team::kLoadFunc, true, true};

Team* Team::create() { return createNode<Team>(); }

bool Team::init() {
    if (!AnimDataLayer::init()) return false;
    setTag(kNodeTag);
    m_controller = new DeckController();
    m_display = Array::create();
    m_display->retain();
    // Set before the request goes out, because the reply handler picks its case from m_request. A
    // request that fails to start puts it back to kNone.
    m_request = kLoadList;
    if (!getData(m_controller, &DeckController::loadDeck)) {
        m_request = kNone;
        return false;
    }
    TeamInfo::loadPanels(m_panels, kPages);
    return true;
}

Team::~Team() {
    // The scene holds its own reference to each panel. This is why panels can be taken out of
    // their holders while paging and still be used afterwards.
    for (TeamInfo*& p : m_panels) safeRelease(p);
    safeRelease(m_display);
    safeRelease(m_pan);
    safeRelease(m_controller);
    Node** members[] = {&m_titleBar, &m_body, &m_teams, &m_team0, &m_team1, &m_team2, &m_titleName, &m_shield,
                        &m_teamIndicator};
    for (Node** m : members) safeRelease(*m);
    for (Sprite*& s : m_lights) safeRelease(s);
    safeRelease(m_leaderBtn);
    safeRelease(m_leftBtn);
    safeRelease(m_rightBtn);
}

bool Team::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this) return false;
// The comma expression runs the bind, drops its result and returns true, so the first matching
// name ends the method.
#define VOSK_BIND(member, text) \
    if (strcmp(name, text) == 0) return LayoutMemberBinding::bind(member, node, kSource, __FUNCTION__, __LINE__), true
    VOSK_BIND(m_titleBar, "titleBar");
    VOSK_BIND(m_body, "body");
    VOSK_BIND(m_teams, "teams");
    VOSK_BIND(m_team0, "team0");
    VOSK_BIND(m_team1, "team1");
    VOSK_BIND(m_team2, "team2");
    VOSK_BIND(m_titleName, "titleName");
    VOSK_BIND(m_leaderBtn, "leaderBtn");
    VOSK_BIND(m_leftBtn, "leftBtn");
    VOSK_BIND(m_rightBtn, "rightBtn");
    VOSK_BIND(m_shield, "shield");
    VOSK_BIND(m_teamIndicator, "teamIndicator");
    VOSK_BIND(m_bgScreen, "bgScreen");
    VOSK_BIND(m_bgGradie, "bgGradie");
#undef VOSK_BIND
    // The page lights are matched by a built name, "light0" up to "light5" for six pages, so the
    // number in the layout is the page index.
    for (int i = 0; i < kPages; ++i)
        if (("light" + std::to_string(i)) == name)
            return LayoutMemberBinding::bind(m_lights[i], node, kSource, __FUNCTION__, __LINE__), true;
    return false;
}

SEL_CCControlHandler Team::onResolveCCBCCControlSelector(Object* target, const char* name) {
    if (target != this || !name) return nullptr;
    if (strcmp(name, "prevPressed") == 0) return cccontrol_selector(Team::prevPressed);
    if (strcmp(name, "leaderPressed") == 0) return cccontrol_selector(Team::leaderPressed);
    if (strcmp(name, "leftPressed") == 0) return cccontrol_selector(Team::leftPressed);
    if (strcmp(name, "rightPressed") == 0) return cccontrol_selector(Team::rightPressed);
    return nullptr;
}

ControllerBase* Team::getController() const { return m_controller; }

void Team::setPanTouch(bool on) {
    // The recogniser does not exist until startTransition() has built the page, so earlier calls
    // do nothing.
    if (m_pan) m_pan->setTouchEnabled(on);
}

void Team::onEnter() {
    AnimDataLayer::onEnter();
    setBgPict(static_cast<EBG>(2), 1);
    if (m_shield) m_shield->setVisible(m_leaderMode);
    // Turned on again at each entry because goUnitDetail() switches it off. Clearing m_leaving
    // likewise lets the back button work again after a return to this screen.
    m_saveOnLeave = true;
    m_leaving = false;
}

void Team::enterTransStarted() {
    m_enterStarted = true;
    // If the list is not here yet, the layer stays hidden and onControllerCompleted() starts the
    // transition later. If it is, the transition starts now. Either way m_enterStarted must be set
    // first.
    if (m_loaded) startTransition();
    else setVisible(false);
}

void Team::parseDeckDatas(Array* list) {
    m_display->removeAllObjects();
    ::UnitBox* box = ::UnitBox::getInstance();
    const unsigned int n = list ? list->count() : 0;
    for (unsigned int i = 0; i < n && i < static_cast<unsigned int>(kPages); ++i) {
        auto* row = dynamic_cast<Dictionary*>(list->objectAtIndex(i));
        m_display->addObject(makeDeckUnitData(row, box));
        // The first active deck wins, and a page that is already chosen is kept. With four rows
        // and the third one active, m_shown becomes 2 and the loop below adds decks "5" and "6".
        if (m_shown == -1 && isActiveDeck(row)) m_shown = static_cast<int>(i);
    }
    // A short list still gives six pages.
    for (unsigned int i = m_display->count(); i < static_cast<unsigned int>(kPages); ++i) {
        Dictionary* empty = Dictionary::create();
        empty->setObject(String::create(std::to_string(i + 1)), "deck_id");
        m_display->addObject(makeDeckUnitData(empty, box));
    }
    ::UnitBox::destroyInstance();
    if (m_shown < 0 || m_shown >= kPages) m_shown = 0;
    // Remembers the page to compare with on leaving; exitTransStarted() sends a save only when
    // m_shown has moved away from it.
    m_start = m_shown;
}

void Team::onControllerCompleted(Object* reply) {
    auto* result = dynamic_cast<Dictionary*>(reply);
    // The kind is copied and m_request cleared before any case runs, so a request started from
    // inside a case would keep its own value.
    const int kind = m_request;
    m_request = kNone;
    switch (kind) {
    case kLoadList: {
        // A reply without a usable list is passed on as null, which parseDeckDatas() turns into
        // six empty pages.
        parseDeckDatas(result ? dynamic_cast<Array*>(result->objectForKey("data")) : nullptr);
        m_loaded = true;
        if (m_enterStarted) {
            setVisible(true);
            startTransition();
        }
        break;
    }
    case kSaveOne:
        setScaleFactor(1);
        if (TeamInfo* p = panel(m_shown)) p->setVisibleAllUnit(true);
        break;
    case kSaveActive:
        // Moving m_start up to the saved page keeps the same choice from being sent again on a
        // later exit. The exit that was held back for this reply then goes on.
        m_start = m_shown;
        if (m_controller) m_controller->setActiveDeck(static_cast<unsigned int>(m_shown + 1));
        exitAnimationStarted();
        break;
    default: break;
    }
    // The reply is released here for every kind, so the cases must leave with break and not with
    // return.
    safeRelease(reply);
}

void Team::startTransition() {
    // Building happens once. A later entry skips it, since a second pass would add panels and a
    // second recogniser to nodes that already have them.
    if (!m_built) {
        if (m_titleBar) m_titleBar->setZOrder(3);
        if (m_body) m_body->setZOrder(2);
        if (m_shield) m_shield->setZOrder(1);
        if (m_leftBtn) m_leftBtn->setZOrder(2);
        if (m_rightBtn) m_rightBtn->setZOrder(3);
        if (m_teamIndicator) m_teamIndicator->setZOrder(2);
        for (int i = 0; i < kPages; ++i) {
            TeamInfo* p = m_panels[i];
            if (!p) continue;
            // Deck numbers start at 1 while pages start at 0, so page 0 is deck 1.
            // parseDeckDatas() has filled m_display up to kPages, which keeps the index below
            // valid.
            p->initialize(i + 1);
            p->setDeckUpdateFunc(this, callfuncO_selector(Team::deckUpdate));
            p->load(dynamic_cast<Dictionary*>(m_display->objectAtIndex(i)), nullptr);
            p->setLongTapFunc(this, callfuncLL_selector(Team::goUnitDetail));
        }
        // Only the shown panel is attached for the enter transition; enterTransFinished() adds its
        // two neighbours.
        if (m_team1 && panel(m_shown)) m_team1->addChild(panel(m_shown));
        setMark(m_shown, true);
        m_pan = QZPanGestureRecognizer::create();
        m_pan->retain();
        m_pan->setTarget(this, callfuncO_selector(Team::didPan));
        m_pan->setCancelsTouchesInView(true);
        if (m_body) {
            m_pan->setContentSize(m_body->getContentSize());
            m_body->addChild(m_pan);
        }
        // Dragging stays off until enterTransFinished(), so the container cannot be moved while
        // the transition runs.
        setPanTouch(false);
        m_built = true;
    }
    setScaleFactor(1);
    AnimDataLayer::enterTransStarted();
}

void Team::enterTransFinished() {
    setPanTouch(true);
    // The parent check matters on re-entry: the side holders are emptied on exit, but the centre
    // panel stays attached, and a node cannot be added to a second parent.
    if (TeamInfo* prev = panel(wrap(m_shown - 1)); prev && m_team0 && !prev->getParent()) m_team0->addChild(prev);
    if (TeamInfo* next = panel(wrap(m_shown + 1)); next && m_team2 && !next->getParent()) m_team2->addChild(next);
    if (TeamInfo* shown = panel(m_shown)) {
        if (m_team1 && !shown->getParent()) m_team1->addChild(shown);
        shown->setTouchEnabled(true);
    }
    AnimDataLayer::enterTransFinished();
    if (animMgr()) animMgr()->runAnimationsForSequenceNamed("Default Timeline");
    if (TeamInfo* shown = panel(m_shown)) shown->setVisibleAllUnit(true);
}

void Team::setMark(int page, bool lit) {
    Sprite* mark = light(page);
    if (page < 0 || page >= kPages) return;
    // Raised for the frame lookup and lowered at the end. The range check comes before it, so the
    // early return cannot leave the factor at 2.
    setScaleFactor(2);
    m_lightFrames[page] = lit ? "00_icn_scr_light_01.png" : "00_icn_scr_light_02.png";
    if (mark)
        if (SpriteFrame* frame = SpriteFrameCache::getInstance()->spriteFrameByName(m_lightFrames[page]))
            mark->setDisplayFrame(frame);
    setScaleFactor(1);
}

void Team::didPan(Object* object) {
    auto* pan = dynamic_cast<QZPan*>(object);
    if (!pan || m_leaderMode || !m_teams) return;
    const float w = getContentSize().width;
    // While the finger is down the container follows each delta. On release, a touch that never
    // moved snaps back to the centre at once.
    if (!pan->ended) {
        m_teams->setPositionX(m_teams->getPositionX() + pan->delta.x);
        return;
    }
    if (!pan->moved) {
        m_teams->setPositionX(w * 0.5f);
        return;
    }
    // A drag must pass 30 percent of the width to change page. With a width of 640 the limit is
    // 192: a translation of -200 goes to the next page, 150 slides back to the centre.
    if (std::fabs(pan->translation.x) > w * 0.3f) {
        moveTeam(pan->translation.x < 0 ? +1 : -1);
        return;
    }
    m_teams->stopAllActions();
    m_teams->runAction(MoveTo::create(kMoveSpeed, Point(w * 0.5f, m_teams->getPositionY())));
}

void Team::leftPressed(Object*, unsigned int) {
    if (!m_leaderMode) moveTeam(-1);
}

void Team::rightPressed(Object*, unsigned int) {
    if (!m_leaderMode) moveTeam(+1);
}

void Team::moveTeam(int direction) {
    if (!m_teams) return;
    if (TeamInfo* shown = panel(m_shown)) shown->setTouchEnabled(false);
    const float w = getContentSize().width;
    // The container's centre leaves by one full width. At 640 it goes from 320 to 960 for the
    // previous page or to -320 for the next one.
    const float x = direction < 0 ? w * 1.5f : w * -0.5f;
    // This also drops the pending teamMoveEnd() of a slide still running. Two quick steps from
    // page 0 leave m_shown at 2, and the last slide's callback alone rebuilds the holders for that
    // page.
    m_teams->stopAllActions();
    m_teams->runAction(Sequence::create(MoveTo::create(kMoveSpeed, Point(x, m_teams->getPositionY())),
                                        CallFunc::create(this, callfunc_selector(Team::teamMoveEnd)), nullptr));
    setMark(m_shown, false);
    // The sum can be -1 or kPages, so it goes through wrap() before use. The page changes now, not
    // when the slide ends, and teamMoveEnd() relies on that.
    m_shown = wrap(m_shown + direction);
    setMark(m_shown, true);
}

void Team::teamMoveEnd() {
    // All three holders are emptied before any is filled, because a panel moving from a side
    // holder to the centre still has its old parent. Passing false keeps the panels' running
    // actions and callbacks.
    for (Node* h : {m_team0, m_team1, m_team2})
        if (h) h->removeAllChildrenWithCleanup(false);
    if (m_team1 && panel(m_shown)) m_team1->addChild(panel(m_shown));
    if (m_team0 && panel(wrap(m_shown - 1))) m_team0->addChild(panel(wrap(m_shown - 1)));
    if (m_team2 && panel(wrap(m_shown + 1))) m_team2->addChild(panel(wrap(m_shown + 1)));
    if (TeamInfo* shown = panel(m_shown)) shown->setTouchEnabled(true);
    // The container jumps back to the centre in the same call that shifts the panels by one
    // holder, so the new page stays where the slide left it.
    if (m_teams) m_teams->setPositionX(m_teams->getContentSize().width * 0.5f);
}

void Team::leaderPressed(Object*, unsigned int) {
    TeamInfo* shown = panel(m_shown);
    // Noted on the way in only; prevPressed() compares it on the way out to decide whether
    // anything needs saving.
    if (!m_leaderMode && shown) m_leaderAtEntry = shown->leaderNo();
    m_leaderMode = !m_leaderMode;
    if (shown) shown->setLeaderMode(m_leaderMode);
    setScaleFactor(2);
    if (auto* label = dynamic_cast<LabelProtocol*>(m_titleName)) label->setString(m_leaderMode ? kLeaderTitle : kTitle);
    setScaleFactor(1);
    // The leader button is disabled too, so the mode is left through prevPressed(), which calls
    // this method again.
    for (ControlButton* b : {m_leaderBtn, m_leftBtn, m_rightBtn})
        if (b) b->setTouchEnabled(!m_leaderMode);
    // The shield sits at 1, so 0 puts these controls beneath it while the body at 2 stays above.
    for (Node* n : {static_cast<Node*>(m_rightBtn), m_teamIndicator, static_cast<Node*>(m_leftBtn)})
        if (n) n->setZOrder(m_leaderMode ? 0 : 2);
    if (m_shield) m_shield->setVisible(m_leaderMode);
    if (BaseScene* host = BaseScene::get()) {
        host->shieldFooder(m_leaderMode);
        host->setBtnEnable(!m_leaderMode);
        host->setNaviCommnet(15);
    }
}

void Team::prevPressed(Object*, unsigned int) {
    if (!m_leaderMode) {
        // One back is enough: a second press while leaving does nothing.
        if (m_leaving) return;
        m_leaving = true;
        popLayer(true, true);
        return;
    }
    // Must run before the code below: it switches the mode off and sets guide comment 15, which
    // the last line then replaces with 14.
    leaderPressed(nullptr, 0);
    TeamInfo* shown = panel(m_shown);
    if (shown && shown->leaderNo() != m_leaderAtEntry) {
        // The units stay hidden until the kSaveOne reply shows them again and resets the scale
        // factor.
        shown->setVisibleAllUnit(false);
        setScaleFactor(2);
        saveDeck();
    }
    if (BaseScene* host = BaseScene::get()) host->setNaviCommnet(14);
}

Dictionary* Team::setSaveDeck() {
    auto* deck = m_controller ? static_cast<Deck*>(m_controller->getModel()) : nullptr;
    Dictionary* row = deck ? deck->getDeck(static_cast<unsigned int>(m_shown + 1)) : nullptr;
    if (!row) row = Dictionary::create();
    TeamInfo* shown = panel(m_shown);
    // leader_pos counts from 1, so leader index 0 is stored as "1"; a missing panel also gives
    // "1".
    row->setObject(String::create(std::to_string((shown ? shown->leaderNo() : 0) + 1)), "leader_pos");
    return row;
}

void Team::saveDeck() {
    Dictionary* row = setSaveDeck();
    row->setObject(String::create(std::to_string(m_shown + 1)), "deck_id");
    m_request = kSaveOne;
    if (!putData(m_controller, &DeckController::saveOneDeck, row)) m_request = kNone;
}

void Team::exitTransStarted() {
    TeamInfo* shown = panel(m_shown);
    // Without a built page or a page change there is nothing to save. With m_start 1 and m_shown
    // 3, the row goes out with deck_id "4".
    if (m_built && m_shown != m_start && m_saveOnLeave) {
        if (shown) shown->setVisibleAllUnit(false);
        setScaleFactor(2);
        startLoadingAnime(false);
        setPanTouch(false);
        Dictionary* row = setSaveDeck();
        row->setObject(String::create(std::to_string(m_shown + 1)), "deck_id");
        m_request = kSaveActive;
        // Returning here holds the exit back; exitAnimationStarted() is then called from the
        // kSaveActive reply.
        if (putData(m_controller, &DeckController::saveActiveDeck, row)) return;
        endLoadingAnime();
        setPanTouch(true);
        m_request = kNone;
        // Leaving goes on without the active deck.
        exitAnimationStarted();
        return;
    }
    if (shown) shown->setVisibleAllUnit(false);
    exitAnimationStarted();
}

void Team::exitAnimationStarted() {
    setPanTouch(false);
    if (TeamInfo* shown = panel(m_shown)) shown->setTouchEnabled(false);
    // The neighbours are detached so that just the centre panel takes part in the exit. The base
    // method is called here, not in exitTransStarted(), because a save may delay it.
    for (Node* h : {m_team0, m_team2})
        if (h) h->removeAllChildrenWithCleanup(false);
    AnimDataLayer::exitTransStarted();
}

void Team::exitTransFinished() {
    setScaleFactor(2);
    AnimDataLayer::exitTransFinished();
}

void Team::deckUpdate(Object* object) {
    auto* row = dynamic_cast<Dictionary*>(object);
    if (!row || m_shown < 0) return;
    ::UnitBox* box = ::UnitBox::getInstance();
    Dictionary* shown = makeDeckUnitData(row, box);
    ::UnitBox::destroyInstance();
    // The stored row is replaced along with the panel's content, so m_display and the page on
    // screen keep describing the same deck.
    if (static_cast<unsigned int>(m_shown) < m_display->count()) m_display->replaceObjectAtIndex(m_shown, shown);
    if (TeamInfo* p = panel(m_shown)) p->load(shown, nullptr);
}

void Team::goUnitDetail(long long unitUid) {
    // Opening the detail screen is not a real departure, so the active deck is not saved for it.
    // m_start is left alone, and a page change is still noticed when the player leaves later.
    m_saveOnLeave = false;
    setScaleFactor(2);
    auto* detail = dynamic_cast<UnitDetail*>(loadCCB2(UnitDetail::kLoaderInfo));
    if (detail)
        detail->load(nullptr, UnitDetail::kMine, String::create(std::to_string(unitUid)), nullptr, nullptr, nullptr, 0,
                     0, "0");
    setScaleFactor(1);
    if (detail) pushLayer(detail, true, false);
}

}  // namespace N_UI
