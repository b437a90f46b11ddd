/*
 * Runs the screen that edits one deck, with its slots in one view and the units of the box in a
 * sortable grid. m_lineUp is the working list of the slots: load fills it, taps in either view
 * change it, and saveDeck writes it into the deck row. reload applies the chosen order and the
 * kept scroll offset when the screen is entered and when the order changes. Leaving by the back
 * button saves a changed deck through the controller of the screen below, and the end of the exit
 * transition is held back until the reply arrives.
 */
#include "UI/Unit/Team/TeamOrg2.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "UI/BaseScene.h"
#include "UI/BatchNodeLoader.h"
#include "UI/ShieldLayerLoader.h"
#include "UI/ControlButton.h"
#include "UI/ItemView.h"
#include "UI/ModalDlg.h"
#include "UI/OrderDlg.h"
#include "UI/Unit/Team/TeamOrgView.h"
#include "UI/Unit/UnitDetail.h"
#include "UI/Unit/UnitItem.h"
#include "controller/DeckController.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/device/UserDefault.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/text/LabelProtocol.h"
#include "model/Deck.h"
#include "model/UnitBox.h"
#include "model/User.h"
#include "services/ValueUtil.h"

using namespace engine;

namespace N_UI {

namespace {

const char* const kSource = "Classes/UI/Unit/Team/UI_TeamOrg2";

// Sort columns by index: a fixed table, so nothing from outside reaches the order clause.
struct SortColumn {
    const char* column;
    bool descending;
};
// The index is the saved sort index and also picks the title in kOrderTitle, so both tables must
// keep the same order. The range checks against 8 in this file have to follow if an entry is
// added.
const SortColumn kColumns[] = {
    {"u_unitbox.favorite_flg", true}, {"u_unitbox.unit_uid", false}, {"u_unitbox.level", true},
    {"u_unitbox.cost", true},         {"u_unitbox.buffed_atk", true}, {"u_unitbox.buffed_hp", true},
    {"u_unitbox.rarity", true},       {"u_unitbox.race_id", false},  {"u_unitbox.unit_type", false},
};

std::string textOf(Dictionary* row, const char* key) {
    const String* s = row ? row->valueForKey(key) : nullptr;
    return s ? s->str() : "";
}

void setLabel(Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<LabelProtocol*>(node)) label->setString(text.c_str());
}

Dictionary* rowAt(Array* rows, int i) {
    return rows && i >= 0 && i < static_cast<int>(rows->count()) ? dynamic_cast<Dictionary*>(rows->objectAtIndex(i))
                                                                  : nullptr;
}

}  // namespace

// Each name belongs to the loader at the same index in kLoadFunc, and the 6 in kLoaderInfo counts
// the pairs.
const char* const TeamOrg2::kClassName[] = {"TeamOrg2", "ItemView", "TeamOrgView", "UnitItem", "BatchNode", "ShieldLayer"};
const LoadFunc TeamOrg2::kLoadFunc[] = {&loaderFunc<TeamOrg2Loader>,    &loaderFunc<ItemViewLoader>,
                                        &loaderFunc<TeamOrgViewLoader>, &loaderFunc<UnitItemLoader>,
                                        &loaderFunc<BatchNodeLoader>,   &loaderFunc<ShieldLayerLoader>};
const LoaderInfo TeamOrg2::kLoaderInfo = {6, TeamOrg2::kClassName, TeamOrg2::kLoadFunc, true, true};
const char* const TeamOrg2::kOrderTitle[] = {"お気に入り", "入手順", "レベル", "エナジー", "攻撃力",
                                             "HP",         "レア度", "属性",   "タイプ",   nullptr};

TeamOrg2* TeamOrg2::create() { return createNode<TeamOrg2>(); }

bool TeamOrg2::init() {
    if (!AnimDataLayer::init()) return false;
    setTag(kNodeTag);
    // Paired with destroyInstance in the destructor. When the base init fails, m_box stays null
    // and the destructor leaves the box alone.
    m_box = ::UnitBox::getInstance();
    return true;
}

TeamOrg2::~TeamOrg2() {
    safeRelease(m_lineUp);
    safeRelease(m_titleBar);
    safeRelease(m_itemView);
    safeRelease(m_scrollView);
    safeRelease(m_btnOrder);
    safeRelease(m_nowOrder);
    safeRelease(m_numUnit);
    if (m_box) ::UnitBox::destroyInstance();
}

bool TeamOrg2::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    // True tells the caller that the name was taken; other targets and unknown names get false.
    if (target != this) return false;
#define VOSK_BIND(member, text) \
    if (strcmp(name, text) == 0) return LayoutMemberBinding::bind(member, node, kSource, __FUNCTION__, __LINE__), true
    VOSK_BIND(m_titleBar, "titleBar");
    VOSK_BIND(m_itemView, "itemView");
    VOSK_BIND(m_scrollView, "scrollView");
    VOSK_BIND(m_btnOrder, "btnOrder");
    VOSK_BIND(m_nowOrder, "nowOrder");
    VOSK_BIND(m_numUnit, "numUnit");
    VOSK_BIND(m_bgScreen, "bgScreen");
    VOSK_BIND(m_bgGradie, "bgGradie");
#undef VOSK_BIND
    return false;
}

SEL_CCControlHandler TeamOrg2::onResolveCCBCCControlSelector(Object* target, const char* name) {
    if (target != this || !name) return nullptr;
    if (strcmp(name, "prevPressed") == 0) return cccontrol_selector(TeamOrg2::prevPressed);
    if (strcmp(name, "orderPressed") == 0) return cccontrol_selector(TeamOrg2::orderPressed);
    return nullptr;
}

void TeamOrg2::setDeckUpdateFunc(Object* target, SEL_CallFuncO member) {
    m_updateTarget = target;
    m_updateMember = member;
}

// Units in use come first in every order. Index 4 gives is_using descending, buffed_atk
// descending, then unit_uid ascending, which settles ties between equal values. Index 1 already
// sorts by unit_uid and needs no third key. An index outside 0 to 8, such as 12, is treated like
// 1.
void TeamOrg2::sortKeys(int index, std::vector<std::string>& keys, std::vector<bool>& descending) {
    keys = {"is_using"};
    descending = {true};
    const bool known = index >= 0 && index <= 8;
    const SortColumn& c = kColumns[known ? index : 1];
    keys.push_back(c.column);
    descending.push_back(c.descending);
    if (known && index != 1) {
        keys.push_back("u_unitbox.unit_uid");
        descending.push_back(false);
    }
}

void TeamOrg2::load(Dictionary* data, const LoaderInfo2*) {
    // A null data or a missing leaderIndex reads as 0, the first slot; "-1" stays negative and
    // makes checkEmpty fail.
    m_leader = std::atoi(textOf(data, "leaderIndex").c_str());
    safeRelease(m_lineUp);
    auto* stage = data ? dynamic_cast<Array*>(data->objectForKey("stage")) : nullptr;
    // The list is padded with empty dictionaries up to kSlots, because the tap handlers replace
    // entries by slot index and need an entry to exist there.
    m_lineUp = stage ? Array::createWithArray(stage) : Array::create();
    m_lineUp->retain();
    while (m_lineUp->count() < static_cast<unsigned int>(kSlots)) m_lineUp->addObject(Dictionary::create());
    const std::string sort = std::to_string(m_sortIndex);
    for (Object* o : m_lineUp->objects())
        if (auto* row = dynamic_cast<Dictionary*>(o); row && row->count() > 0)
            row->setObject(String::create(sort), "sort_criterion");
    if (m_itemView) {
        m_itemView->initialize(UnitItem::kKindTeamOrg);
        m_itemView->load(m_lineUp, &UnitItem::kLoaderInfo);
        m_itemView->setButtonAction(callfuncI_selector(TeamOrg2::teamTapped), this);
        m_itemView->setLongTapAction(callfuncI_selector(TeamOrg2::teamLongTapped), this);
        m_itemView->setTouchPriority(-128);
        m_itemView->setTouchMode(kTouchesOneByOne);
    }
    if (m_scrollView) {
        Dictionary* grid = Dictionary::create();
        grid->setObject(m_lineUp, "team");
        if (m_box) grid->setObject(m_box->getList(), "data");
        m_scrollView->initialize(UnitItem::kKindTeamOrg);
        m_scrollView->setItemDelegate(this);
        m_scrollView->setButtonAction(static_cast<TeamOrgView::SEL_Result>(&TeamOrg2::itemPressed), this);
        m_scrollView->load(grid, &UnitItem::kLoaderInfo);
        // Taken after the grid has its data, as the starting offset that reload applies on the
        // first entry.
        m_offset = Point(0, m_scrollView->minContainerOffset().y);
    }
}

void TeamOrg2::onEnter() {
    AnimDataLayer::onEnter();
    setBgPict(static_cast<EBG>(2), 1);
    m_sortIndex = UserDefault::getInstance()->getIntegerForKey(kSortKey, 0);
    // An index out of range shows title 1, matching the fallback in sortKeys, so the label agrees
    // with the order used.
    setLabel(m_nowOrder, m_sortIndex >= 0 && m_sortIndex <= 8 ? kOrderTitle[m_sortIndex] : kOrderTitle[1]);
    // Set when the screen comes back from a unit's detail: touch, which onExit switched off, is
    // switched on again and the animations restart. Pool items without a parent are not on show
    // and are skipped.
    if (m_detailOpen) {
        if (m_scrollView) m_scrollView->setTouchEnabled(true);
        m_detailOpen = false;
        for (int k = 0; m_itemView && k < m_itemView->numItem(); ++k) {
            auto* cell = dynamic_cast<UnitItem*>(m_itemView->getItem(k));
            if (cell && rowAt(m_lineUp, k) && rowAt(m_lineUp, k)->count() > 0) cell->startAnimation();
        }
        for (int i = 0; m_scrollView && i < m_scrollView->poolSize(); ++i)
            if (Item* item = m_scrollView->getItem(i); item && item->getParent()) item->startAnimation();
    } else {
        if (m_titleBar) m_titleBar->setZOrder(1);
        if (m_btnOrder) m_btnOrder->setZOrder(5);
    }
    reload();
}

void TeamOrg2::onExit() {
    if (m_scrollView) m_scrollView->setTouchEnabled(false);
    AnimDataLayer::onExit();
}

void TeamOrg2::reload() {
    // Footer and buttons stay locked while the deck is being edited; prevPressed releases them on
    // the way out.
    if (BaseScene* host = BaseScene::get()) {
        host->shieldFooder(true);
        host->setBtnEnable(false);
    }
    std::vector<std::string> keys;
    std::vector<bool> descending;
    sortKeys(m_sortIndex, keys, descending);
    // Entry 0 is the direction of is_using, so entry 1 holds that of the chosen column.
    // orderPressed passes it to the dialog.
    m_descending = descending[1];
    if (m_scrollView) {
        m_scrollView->setSortType(m_sortIndex);
        m_scrollView->sort(keys, descending, m_sortIndex);
        m_scrollView->setContentOffset(m_offset, false);
    }
    const std::string sort = std::to_string(m_sortIndex);
    for (int k = 0; m_itemView && k < kSlots; ++k) {
        auto* cell = dynamic_cast<UnitItem*>(m_itemView->getItem(k));
        if (!cell) continue;
        cell->stopAnimation();
        Dictionary* row = rowAt(m_lineUp, k);
        // The rows carry the sort index themselves, so it is rewritten before the cell loads the
        // row again.
        if (row && row->count() > 0) row->setObject(String::create(sort), "sort_criterion");
        cell->load(row, nullptr);
    }
    User* user = User::getInstance();
    const int limit = ValueUtil::toInt(user->getProperty("unit_num"));
    User::destroyInstance();
    char text[32];
    // With 85 units in the box and a limit of 100 the label reads 85/100.
    snprintf(text, sizeof text, "%d/%d", m_box ? static_cast<int>(m_box->getList()->count()) : 0, limit);
    setLabel(m_numUnit, text);
}

// The grid reports what a press did through result: 0 to kSlots - 1 means the unit at row goes
// into that slot, and kTakenOut + 2 means slot 2 is emptied. Other values change nothing.
void TeamOrg2::itemPressed(int row, int result) {
    if (result >= 0 && result < kSlots) {
        auto* source = m_box ? dynamic_cast<Dictionary*>(m_box->getList()->objectAtIndex(static_cast<unsigned int>(row), true))
                             : nullptr;
        if (!source) return;
        // Works on a copy, so that setting sort_criterion does not write into the box's own row.
        Dictionary* copy = Dictionary::createWithDictionary(source);
        copy->setObject(String::create(std::to_string(m_sortIndex)), "sort_criterion");
        m_lineUp->replaceObjectAtIndex(static_cast<unsigned int>(result), copy);
        if (auto* cell = m_itemView ? dynamic_cast<UnitItem*>(m_itemView->getItem(result)) : nullptr) cell->load(copy, nullptr);
    } else if (result >= TeamOrgView::kTakenOut && result < TeamOrgView::kTakenOut + kSlots) {
        const int slot = result - TeamOrgView::kTakenOut;
        if (auto* cell = m_itemView ? dynamic_cast<UnitItem*>(m_itemView->getItem(slot)) : nullptr) cell->clear();
        m_lineUp->replaceObjectAtIndex(static_cast<unsigned int>(slot), Dictionary::create());
    }
}

void TeamOrg2::teamTapped(int slot) {
    Dictionary* row = rowAt(m_lineUp, slot);
    if (!row || row->count() == 0) return;
    if (auto* cell = m_itemView ? dynamic_cast<UnitItem*>(m_itemView->getItem(slot)) : nullptr) cell->clear();
    // The grid keeps its own selection, which checkEmpty counts, so it has to be told that the
    // slot was emptied from the other view.
    if (m_scrollView) m_scrollView->cancelSelect(slot);
    m_lineUp->replaceObjectAtIndex(static_cast<unsigned int>(slot), Dictionary::create());
}

void TeamOrg2::teamLongTapped(int slot) {
    Dictionary* row = rowAt(m_lineUp, slot);
    if (row && row->count() > 0) openDetail(textOf(row, "unit_uid"));
}

// Called with an index into the box's list, whereas teamLongTapped gets a slot index; both end in
// openDetail with the unit's uid.
void TeamOrg2::onLongTapped(int index) {
    auto* row = m_box ? dynamic_cast<Dictionary*>(m_box->getList()->objectAtIndex(static_cast<unsigned int>(index), true))
                      : nullptr;
    if (row) openDetail(textOf(row, "unit_uid"));
}

void TeamOrg2::openDetail(const std::string& unitUid) {
    auto* detail = dynamic_cast<UnitDetail*>(loadCCB2(UnitDetail::kLoaderInfo));
    if (!detail) return;
    detail->load(nullptr, UnitDetail::kMine, String::create(unitUid), nullptr, nullptr, nullptr, 0, 0, "0");
    // The offset is kept for the reload that runs on return, which puts the grid back where it
    // was.
    if (m_scrollView) m_offset = m_scrollView->getContentOffset();
    // Has to be set before the push: the exit handlers read it to tell a visit to the detail from
    // leaving the screen, and neither save nor wait in that case.
    m_detailOpen = true;
    pushLayer(detail, true, false);
}

void TeamOrg2::orderPressed(Object*, unsigned int) {
    // A non-null m_orderDlg means that the dialog is open. It blocks a second one here and the
    // back button in prevPressed, until orderSelected clears it.
    if (m_orderDlg) return;
    m_orderDlg = OrderDlg::open(OrderDlg::kTypeUnit, m_sortIndex, m_descending ? 1 : 0, kOrderTitle,
                                callfuncI_selector(TeamOrg2::orderSelected), this);
    if (!m_orderDlg) return;
    if (m_btnOrder) m_btnOrder->setTouchEnabled(false);
}

void TeamOrg2::orderSelected(int index) {
    if (m_btnOrder) m_btnOrder->setTouchEnabled(true);
    m_orderDlg = nullptr;
    // Choosing the current order again only closes the dialog. A new one is stored for the next
    // visit, and the grid returns to its starting offset because the old position means nothing in
    // the new order.
    if (index != m_sortIndex) {
        m_sortIndex = index;
        UserDefault::getInstance()->setIntegerForKey(kSortKey, index);
        UserDefault::getInstance()->flush();
        setLabel(m_nowOrder, index >= 0 && index <= 8 ? kOrderTitle[index] : kOrderTitle[1]);
        if (m_scrollView) m_offset = Point(0, m_scrollView->minContainerOffset().y);
        reload();
    }
    if (BaseScene* host = BaseScene::get()) host->removeModalDlg();
}

// True means that the deck is not empty: at least one unit is selected and the leader index is not
// negative. Without a grid the answer is false, and the screen cannot be left by the back button.
bool TeamOrg2::checkEmpty() const { return m_leader >= 0 && m_scrollView && m_scrollView->numSelect() > 0; }

void TeamOrg2::prevPressed(Object*, unsigned int) {
    if (m_orderDlg) return;
    if (!checkEmpty()) {
        ModalDlg::show(kEmptyMessage, nullptr, nullptr, nullptr, nullptr);
        return;
    }
    if (m_backLeave) return;
    // Makes further presses return early while the screen is leaving, and lets exitTransStarted
    // know that the back button caused the exit.
    m_backLeave = true;
    if (BaseScene* host = BaseScene::get()) {
        host->shieldFooder(false);
        host->setBtnEnable(true);
    }
    popLayer(true, true);
}

void TeamOrg2::exitTransStarted() {
    // Saves only on a real exit by the back button, and only if the grid reports a change, so
    // looking at a deck sends no request.
    if (!m_detailOpen && m_scrollView && m_scrollView->isChange() && m_leader >= 0 && checkEmpty() && m_backLeave)
        saveDeck();
    AnimDataLayer::exitTransStarted();
}

void TeamOrg2::saveDeck() {
    if (m_scrollView) m_scrollView->isUpdateLeader(m_leader);
    BaseScene* host = BaseScene::get();
    // This screen has no controller of its own for the save; it borrows the one of the layer
    // below, whose model must be the Deck that the static_cast expects.
    ControllerBase* below = host ? host->getController(false) : nullptr;
    auto* controller = dynamic_cast<DeckController*>(below);
    if (!controller) {
        // Only the deck pages open this screen; anything else below gets the generic error.
        log("TeamOrg2: no deck controller below");
        if (below) below->errorProc();
        return;
    }
    auto* deck = static_cast<Deck*>(controller->getModel());
    Dictionary* row = deck ? deck->getDeck(static_cast<unsigned int>(m_deckNumber)) : nullptr;
    if (!row) row = Dictionary::create();
    for (int k = 0; k < kSlots; ++k) {
        // The slot's own uid text, as the unit row holds it.
        Dictionary* unit = rowAt(m_lineUp, k);
        std::string uid = unit && unit->count() > 0 ? textOf(unit, "unit_uid") : "";
        // The row counts from 1 again, the reverse of makeDeckUnitData: slot 0 goes to unit_uid_1,
        // and a leader index of 2 becomes leader_pos "3". Empty slots are written as empty text,
        // so a removed unit does not stay in the row.
        row->setObject(String::create(uid), "unit_uid_" + std::to_string(k + 1));
    }
    row->setObject(String::create(std::to_string(m_leader + 1)), "leader_pos");
    row->setObject(String::create(std::to_string(m_deckNumber)), "deck_id");
    // Set before the request goes out, so that a reply arriving during the call is not
    // overwritten. When putData refuses, it is cleared again, otherwise exitTransFinished would
    // wait for a reply that never comes.
    m_savePending = true;
    if (!putData(controller, &DeckController::saveOneDeck, row)) {
        m_savePending = false;
        return;
    }
    // The opener is told as soon as the request is accepted, without waiting for the reply.
    if (m_updateTarget && m_updateMember) (m_updateTarget->*m_updateMember)(row);
}

// The transition and the reply can end in either order. If the transition ends first, this returns
// early and onControllerCompleted finishes the exit; if the reply is first, m_savePending is
// already false and the base call happens here. Either way it runs once for the save.
void TeamOrg2::exitTransFinished() {
    if (!m_detailOpen) {
        m_exitWaiting = true;
        if (m_savePending) return;
    }
    AnimDataLayer::exitTransFinished();
}

void TeamOrg2::onControllerCompleted(Object* reply) {
    m_savePending = false;
    if (m_exitWaiting) AnimDataLayer::exitTransFinished();
    // The reply is released last, so this handler must be given a reference of its own to drop.
    safeRelease(reply);
}

}  // namespace N_UI
