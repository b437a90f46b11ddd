/*
 * Walks the player through adding one unit to the team by enabling one control at a time. load
 * sorts the deck into the bar, the row cells and a one-entry list; onEnter then leaves only the
 * screen touch active. ccTouchesEnded opens the list, itemPressed fills the last bar slot and
 * opens the return button, and prevPressed swaps in the team panel. Since a later control is
 * enabled only by the step before it, these handlers depend on running in that order.
 */
#include "UI/Tutorial/TutoTeamOrgLayer.h"

#include <cstdio>
#include <cstring>

#include "UI/BaseScene.h"
#include "UI/BatchNodeLoader.h"
#include "UI/ControlButton.h"
#include "UI/ItemView.h"
#include "UI/Tutorial/TutoGuide.h"
#include "UI/Tutorial/TutoTeamLayer.h"
#include "UI/Unit/UnitItem.h"
#include "controller/TutorialController.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/text/LabelTTF.h"

namespace N_UI {

namespace {

const char* const kSource = "Classes/UI/Tutorial/UI_TutoTeamOrgLayer";
constexpr int kListKind = 2;

engine::Dictionary* unitAt(engine::Array* a, unsigned int i) {
    return a && i < a->count() ? dynamic_cast<engine::Dictionary*>(a->objectAtIndex(i)) : nullptr;
}

}  // namespace

const char* const TutoTeamOrgLayer::kClassName[] = {"TutoTeamOrgLayer", "ItemView", "UnitItem", "BatchNode"};
const LoadFunc TutoTeamOrgLayer::kLoadFunc[] = {&loaderFunc<TutoTeamOrgLayerLoader>, &loaderFunc<ItemViewLoader>,
                                                &loaderFunc<UnitItemLoader>, &loaderFunc<BatchNodeLoader>};
const LoaderInfo TutoTeamOrgLayer::kLoaderInfo = {4, TutoTeamOrgLayer::kClassName, TutoTeamOrgLayer::kLoadFunc, true,
                                                  true};

TutoTeamOrgLayer* TutoTeamOrgLayer::create() { return createNode<TutoTeamOrgLayer>(); }

TutoTeamOrgLayer::~TutoTeamOrgLayer() {
    engine::safeRelease(m_units);
    engine::safeRelease(m_list);
    engine::safeRelease(m_teamBar);
    for (auto*& u : m_teamUnit) engine::safeRelease(u);
    for (auto*& u : m_rowUnit) engine::safeRelease(u);
    engine::safeRelease(m_leader);
    engine::safeRelease(m_itemView);
    engine::safeRelease(m_numUnit);
    for (auto*& c : m_comment) engine::safeRelease(c);
    engine::safeRelease(m_return);
}

bool TutoTeamOrgLayer::init() {
    if (!AnimDataLayer::init()) return false;
    setTag(kNodeTag);
    return true;
}

engine::SEL_CCControlHandler TutoTeamOrgLayer::onResolveCCBCCControlSelector(engine::Object* target,
                                                                           const char* name) {
    if (target != this || !name) return nullptr;
    if (std::strcmp(name, "prevPressed") == 0) return cccontrol_selector(TutoTeamOrgLayer::prevPressed);
    return nullptr;
}

bool TutoTeamOrgLayer::onAssignCCBMemberVariable(engine::Object* target, const char* name, engine::Node* node) {
    if (target != this || !name) return false;
#define VOSK_BIND(field, text) \
    if (std::strcmp(name, text) == 0) return engine::LayoutMemberBinding::bind(field, node, kSource, __FUNCTION__, __LINE__), true
    VOSK_BIND(m_teamBar, "teamBar");
    VOSK_BIND(m_leader, "leader");
    VOSK_BIND(m_itemView, "itemView");
    VOSK_BIND(m_numUnit, "numUnit");
    VOSK_BIND(m_comment[0], "comment0");
    VOSK_BIND(m_comment[1], "comment1");
    VOSK_BIND(m_comment[2], "comment2");
    VOSK_BIND(m_return, "return");
#undef VOSK_BIND
    char cell[16];
    for (int i = 0; i < kBarSlots; ++i) {
        std::snprintf(cell, sizeof cell, "teamUnit%d", i);
        if (std::strcmp(name, cell) == 0)
            return engine::LayoutMemberBinding::bind(m_teamUnit[i], node, kSource, __FUNCTION__, __LINE__), true;
    }
    // The row cells are named "unit0" to "unit3" and have no fifth one, unlike the bar's
    // "teamUnit0" to "teamUnit4".
    for (int i = 0; i < kTeamSlots; ++i) {
        std::snprintf(cell, sizeof cell, "unit%d", i);
        if (std::strcmp(name, cell) == 0)
            return engine::LayoutMemberBinding::bind(m_rowUnit[i], node, kSource, __FUNCTION__, __LINE__), true;
    }
    return false;
}

engine::Node* TutoTeamOrgLayer::member(const std::string& name) const {
    if (name == "teamBar") return m_teamBar;
    if (name == "leader") return m_leader;
    if (name == "numUnit") return m_numUnit;
    if (name == "comment0") return m_comment[0];
    if (name == "comment1") return m_comment[1];
    if (name == "comment2") return m_comment[2];
    if (name == "return") return m_return;
    return nullptr;
}

void TutoTeamOrgLayer::load(engine::Dictionary*, const LoaderInfo2*) {
    TutorialController* controller = new TutorialController();
    // assignRetained keeps its own reference to the array, so the controller is needed for this
    // one call only and can be released at once.
    engine::assignRetained(m_units, controller->getActiveDeckUnits(true, "1"));
    controller->release();

    // [u0, u1, u2, ...] becomes [u0, u2, ..., u1], the order of the team screen's first mode.
    if (m_units->count() > 1) {
        engine::Object* second = m_units->objectAtIndex(1);
        // The array may hold the last reference to the unit, so it is retained until the array has
        // taken it back at the end.
        second->retain();
        m_units->removeObjectAtIndex(1);
        m_units->addObject(second);
        second->release();
    }

    engine::Array* list = engine::Array::create();
    // The list gets u0, which the loop below leaves out of the bar. With an empty deck the list
    // stays empty too, and itemPressed finds no unit in it.
    if (engine::Dictionary* own = unitAt(m_units, 0)) list->addObject(own);
    else engine::log("TutoTeamOrgLayer: the tutorial team is empty");
    engine::assignRetained(m_list, list);
    engine::Dictionary* rows = engine::Dictionary::create();
    rows->setObject(m_list, "stage");
    if (m_itemView) {
        m_itemView->setButtonAction(callfuncI_selector(TutoTeamOrgLayer::itemPressed), this);
        m_itemView->initialize(kListKind);
        m_itemView->load(rows, &UnitItem::kLoaderInfo);
    }

    // Starts at 1 to pass over u0. Five units, now [u0, u2, u3, u4, u1], put u2, u3, u4 and u1
    // into cells 0 to 3 of both the bar and the row. A sixth unit would not be shown, and bar cell
    // 4 is left alone for itemPressed.
    for (unsigned int i = 1; i < m_units->count() && i <= static_cast<unsigned int>(kTeamSlots); ++i) {
        engine::Dictionary* unit = unitAt(m_units, i);
        for (UnitItem* cell : {m_teamUnit[i - 1], m_rowUnit[i - 1]}) {
            if (!cell) continue;
            cell->initialize(kListKind);
            cell->load(unit, nullptr);
        }
    }
}

void TutoTeamOrgLayer::onEnter() {
    AnimDataLayer::onEnter();
    setScaleFactor(2);
    setTouchMode(engine::kTouchesAllAtOnce);
    setTouchEnabled(true);
    if (BaseScene* host = BaseScene::get()) host->setBtnEnable(false);
    // Both controls stay off until the guide reaches them, so neither the list nor the way back
    // can be used ahead of its comment.
    if (m_return) m_return->setTouchEnabled(false);
    if (m_itemView) m_itemView->setTouchEnabled(false);
}

void TutoTeamOrgLayer::enterTransFinished() {
    AnimDataLayer::enterTransFinished();
    tuto::runTimeline(animMgr(), "Default Timeline");
}

void TutoTeamOrgLayer::ccTouchesEnded(engine::Set*, engine::Event*) {
    ++m_touches;
    tuto::guideSound();
    // Only the first touch moves the guide on. It also turns the layer's own touches off, leaving
    // the list entry as the next thing to press.
    if (m_touches != 1) return;
    tuto::show(m_comment[0], false);
    tuto::show(m_comment[1], true);
    if (m_itemView) {
        m_itemView->setTouchEnabled(true);
        m_itemView->setZOrder(2);
    }
    setTouchEnabled(false);
}

void TutoTeamOrgLayer::itemPressed(int) {
    // kTeamSlots is 4, the index of the fifth bar cell, so the bar must keep one slot more than
    // the team. The pressed index is not needed because the list holds one unit at most.
    if (UnitItem* fifth = m_teamUnit[kTeamSlots]) {
        fifth->initialize(kListKind);
        fifth->load(unitAt(m_list, 0), nullptr);
    }
    tuto::show(m_comment[1], false);
    tuto::show(m_comment[2], true);
    tuto::setZ(m_comment[2], 3);
    // The list, raised to 2 by the screen touch, drops to -1, while the comment and the return
    // button rise to 3.
    tuto::setZ(m_itemView, -1);
    if (m_return) {
        m_return->setTouchEnabled(true);
        m_return->setZOrder(3);
    }
}

void TutoTeamOrgLayer::prevPressed(engine::Object*, unsigned int) {
    BaseScene* host = BaseScene::get();
    // A press during a running transition is dropped, so a quick second press does not replace the
    // layer twice.
    if (!host || host->getIsTransition()) return;
    DataLayer* team = loadCCB2(TutoTeamLayer::kLoaderInfo);
    if (!team) {
        engine::log("TutoTeamOrgLayer: TutoTeamLayer.ccbi could not be read");
        return;
    }
    // The mode must be set before the layer is shown, because its onEnter reads it. Left at the
    // default 0, the panel would not send the closing save and its touch would lead back to this
    // screen.
    team->initialize(1);
    host->replaceLayer(team, true, true);
}

}  // namespace N_UI
