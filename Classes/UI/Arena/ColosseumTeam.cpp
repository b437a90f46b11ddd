/*
 * Keeps six deck pages in memory and hangs up to three of them on a sliding strip: the page at
 * m_index in the middle holder, its neighbours at the sides. init builds the pages,
 * enterTransStarted picks the index and loads the decks, and enterTransFinished attaches the pages
 * and turns swiping on. didPan then moves the strip and the index, and teamMoveEnd rehangs the
 * pages around the new index. The start button sends the match request, whose reply is handled in
 * onControllerCompleted.
 */
#include "UI/Arena/ColosseumTeam.h"

#include <cmath>
#include <cstring>

#include "UI/Arena/ArenaParts.h"
#include "UI/Arena/ColosseumTeamItem.h"
#include "UI/ControlButton.h"
#include "UI/Arena/OpponentSelect.h"
#include "UI/QZPan.h"
#include "UI/QZPanGestureRecognizer.h"
#include "UI/SoundManager.h"
#include "controller/ColosseumController.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/draw/Sprite.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/LabelBMFont.h"
#include "model/Deck.h"
#include "model/RowValue.h"

using namespace engine;

namespace N_UI {

const char* const ColosseumTeam::kClassName[] = {"ColosseumTeam"};
const LoadFunc ColosseumTeam::kLoadFunc[] = {&loaderFunc<ColosseumTeamLoader>};
const LoaderInfo ColosseumTeam::kLoaderInfo = {1, ColosseumTeam::kClassName, ColosseumTeam::kLoadFunc, true, true};

ColosseumTeam* ColosseumTeam::create() { return createNode<ColosseumTeam>(); }

bool ColosseumTeam::init() {
    if (!AnimDataLayer::init()) return false;
    setTag(kNodeTag);
    m_controller = new ColosseumController();
    m_deck = Deck::getInstance();
    Item* built[kPages] = {};
    // The six pages are made once and kept for the life of the screen; turning a page moves them
    // between the holders and builds nothing.
    loadCCB(built, kPages, ColosseumTeamItem::kLoaderInfo);
    for (int i = 0; i < kPages; ++i) {
        // A failed cast leaves the entry null, so the code below tests m_pages entries before
        // using them.
        m_pages[i] = dynamic_cast<ColosseumTeamItem*>(built[i]);
        if (!m_pages[i]) safeRelease(built[i]);
        else m_pages[i]->initialize(1);
    }
    m_pan = QZPanGestureRecognizer::create();
    m_pan->retain();
    m_pan->setTarget(this, callfuncO_selector(ColosseumTeam::didPan));
    m_pan->setCancelsTouchesInView(true);
    addChild(m_pan);
    // Swiping stays off until enterTransFinished has put pages into the holders.
    setPanTouch(false);
    return true;
}

ColosseumTeam::~ColosseumTeam() {
    safeRelease(m_controller);
    // Pairs with the getInstance in init, so it runs only if init got that far.
    if (m_deck) Deck::destroyInstance();
    for (ColosseumTeamItem*& p : m_pages) {
        // The page may still hang in a holder, so it leaves its parent before this screen's own
        // reference is given up.
        if (p) p->removeFromParentAndCleanup(true);
        safeRelease(p);
    }
    safeRelease(m_pan);
    safeRelease(m_teams);
    for (Node*& h : m_holders) safeRelease(h);
    for (Node*& m : m_marks) safeRelease(m);
}

// The comma operator drops what bindAs returns: a known name is reported as handled whatever the
// outcome, and false means the name does not belong to this class.
bool ColosseumTeam::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this) return false;
    using P = ArenaParts;
    const char* src = kSourcePath;
    if (std::strcmp(name, "teams") == 0) return P::bindAs<Node>(m_teams, node, src, __FUNCTION__, __LINE__), true;
    for (int i = 0; i < 3; ++i)
        if (std::strcmp(name, ("team" + std::to_string(i)).c_str()) == 0)
            return P::bindAs<Node>(m_holders[i], node, src, __FUNCTION__, __LINE__), true;
    for (int i = 0; i < kPages; ++i)
        if (std::strcmp(name, ("mark" + std::to_string(i)).c_str()) == 0)
            return P::bindAs<Sprite>(m_marks[i], node, src, __FUNCTION__, __LINE__), true;
    if (std::strcmp(name, "bgScreen") == 0) return P::bindAs<LayerColor>(m_bgScreen, node, src, __FUNCTION__, __LINE__), true;
    if (std::strcmp(name, "prevBtn") == 0) return P::bindAs<ControlButton>(m_prevBtn, node, src, __FUNCTION__, __LINE__), true;
    if (std::strcmp(name, "viewTitle") == 0)
        return P::bindAs<LabelBMFont>(m_viewTitle, node, src, __FUNCTION__, __LINE__), true;
    return false;
}

SEL_CCControlHandler ColosseumTeam::onResolveCCBCCControlSelector(Object* target, const char* name) {
    if (target != this || !name) return nullptr;
    if (std::strcmp(name, "prevPressed") == 0) return cccontrol_selector(ColosseumTeam::prevPressed);
    if (std::strcmp(name, "startPressed") == 0) return cccontrol_selector(ColosseumTeam::startPressed);
    return nullptr;
}

void ColosseumTeam::setPanTouch(bool on) {
    if (m_pan) m_pan->setTouchEnabled(on);
}

void ColosseumTeam::onEnter() {
    AnimDataLayer::onEnter();
    setBgPict(static_cast<EBG>(10), 1);
}

void ColosseumTeam::setUp() {
    for (int i = 0; i < kPages; ++i) {
        if (!m_pages[i]) continue;
        Dictionary* request = Dictionary::create();
        // Decks are numbered from 1 and pages from 0, so page 0 asks for deck "1" and page 5 for
        // deck "6".
        request->setObject(String::create(std::to_string(i + 1)), "deck_num");
        m_pages[i]->load(request, nullptr);
    }
}

void ColosseumTeam::enterTransStarted() {
    const int active = m_deck ? m_deck->getActiveDeckId() : 1;
    // Turns the deck number into a page index: deck 4 gives index 3, while a number outside 1 to 6
    // falls back to the first page.
    m_index = active >= 1 && active <= kPages ? active - 1 : 0;
    setUp();
    AnimDataLayer::enterTransStarted();
}

void ColosseumTeam::enterTransFinished() {
    AnimDataLayer::enterTransFinished();
    if (animMgr()) animMgr()->runAnimationsForSequenceNamed("Default Timeline");
    setPanTouch(true);
    if (m_holders[1]) {
        // Children are detached without cleanup because the pages are used again; the same holds
        // wherever the holders are emptied.
        m_holders[1]->removeAllChildrenWithCleanup(false);
        if (m_pages[m_index]) {
            // A node can have one parent at a time, so the page is taken out of any holder it is
            // in before it is added here.
            m_pages[m_index]->removeFromParentAndCleanup(false);
            m_holders[1]->addChild(m_pages[m_index]);
        }
    }
    setMark(m_index, true);
    // The neighbours are added only when both side holders are empty, which exitTransStarted
    // arranges on the way out; adding them to filled holders would give pages a second parent.
    const bool sidesEmpty = (!m_holders[0] || m_holders[0]->getChildrenCount() == 0) &&
                            (!m_holders[2] || m_holders[2]->getChildrenCount() == 0);
    if (sidesEmpty) {
        if (m_index > 0 && m_holders[0] && m_pages[m_index - 1]) m_holders[0]->addChild(m_pages[m_index - 1]);
        // Index 4 is the last page with a right neighbour, so m_index + 1 stays within the six
        // entries.
        if (m_index <= 4 && m_holders[2] && m_pages[m_index + 1]) m_holders[2]->addChild(m_pages[m_index + 1]);
    }
}

void ColosseumTeam::exitTransStarted() {
    setPanTouch(false);
    for (Node* h : {m_holders[0], m_holders[2]})
        if (h) h->removeAllChildrenWithCleanup(false);
    AnimDataLayer::exitTransStarted();
}

void ColosseumTeam::didPan(Object* object) {
    auto* pan = dynamic_cast<QZPan*>(object);
    if (!pan || !m_teams) return;
    const float width = getContentSize().width;
    Point pos = m_teams->getPosition();
    // While the finger is down the strip follows it sideways by the step since the last event; the
    // height is left alone.
    if (!pan->ended) {
        pos.x += pan->delta.x;
        m_teams->setPosition(pos);
        return;
    }
    // A touch that ended without moving puts the strip back in the centre at once, with no slide.
    if (!pan->moved) {
        m_teams->stopAllActions();
        m_teams->setPositionX(width * 0.5f);
        return;
    }
    int dir = 0;
    // With a width of 640 the strip must travel more than 192. A drag to the left gives dir 1
    // (next page), one to the right gives -1; at either end of the row dir stays 0 and the strip
    // slides back.
    if (std::fabs(pan->translation.x) > width * 0.3f) {
        if (pan->translation.x < 0) dir = m_index <= 4 ? 1 : 0;
        else dir = m_index > 0 ? -1 : 0;
    }
    m_teams->stopAllActions();
    if (dir != 0) {
        // The strip rests at half the width, so one page further is a full width away: from 320 to
        // -320 for the next page, or to 960 for the previous one.
        const float x = dir > 0 ? width * -0.5f : width * 1.5f;
        m_teams->runAction(Sequence::create(MoveTo::create(kMoveSpeed, Point(x, pos.y)),
                                            CallFunc::create(this, callfunc_selector(ColosseumTeam::teamMoveEnd)),
                                            nullptr));
        setMark(m_index, false);
        // The index and marks change as the slide starts, and teamMoveEnd later reads the new
        // index to choose the pages.
        m_index += dir;
        setMark(m_index, true);
        return;
    }
    m_teams->runAction(MoveTo::create(kMoveSpeed, Point(width * 0.5f, pos.y)));
}

void ColosseumTeam::teamMoveEnd() {
    for (Node* h : m_holders)
        if (h) h->removeAllChildrenWithCleanup(false);
    if (m_holders[1] && m_pages[m_index]) {
        m_holders[1]->addChild(m_pages[m_index]);
        m_pages[m_index]->startAnimation();
    }
    if (m_index > 0 && m_holders[0] && m_pages[m_index - 1]) m_holders[0]->addChild(m_pages[m_index - 1]);
    if (m_index <= 4 && m_holders[2] && m_pages[m_index + 1]) m_holders[2]->addChild(m_pages[m_index + 1]);
    // Rehanging the pages and recentring the strip happen in the same call, so the page that slid
    // in stays in view while the strip is ready for the next swipe.
    if (m_teams) m_teams->setPositionX(m_teams->getContentSize().width * 0.5f);
}

void ColosseumTeam::setMark(int index, bool on) {
    if (index < 0 || index >= kPages) return;
    m_markFrames[index] = on ? "00_icn_scr_light_01.png" : "00_icn_scr_light_02.png";
    ArenaParts::setFrameRect(m_marks[index], m_markFrames[index]);
}

void ColosseumTeam::startPressed(Object*, unsigned int) {
    getData(m_controller, &ColosseumController::match);
    SoundManager::getInstance()->playCv(14);
}

void ColosseumTeam::onControllerCompleted(Object* reply) {
    auto* result = dynamic_cast<Dictionary*>(reply);
    if (result && RowValue::text(result, "tag") == "colosseum_match") {
        if (DataLayer* next = loadCCB2(OpponentSelect::kLoaderInfo)) {
            // The opponent selection gets the deck number, not the page index: page 2 is sent as
            // "3".
            result->setObject(String::create(std::to_string(m_index + 1)), "team");
            next->load(result, nullptr);
            replaceLayer(next, true, true);
        }
    }
    // The reply is released here on every path, after load has had it.
    safeRelease(reply);
}

void ColosseumTeam::prevPressed(Object*, unsigned int) { popLayer(true, true); }

}  // namespace N_UI
