/*
 * Asks the server for helpers, sorts and lists them, and carries the chosen one on to the
 * departure screen. The request goes out in init, and the list is built by whichever comes second,
 * the reply or onEnter. The answer's "data" array is sorted in place and then loaded into the
 * scroll view, so that a row's index means the same in both. A timer started after the entering
 * transition waits for the list and then shows the first-visit note or the offer to go without a
 * helper.
 */
#include "UI/Quest/HelperLayer.h"

#include <cstdio>
#include <cstring>

#include "UI/BaseScene.h"
#include "UI/FirstDescriptionDlg.h"
#include "UI/ItemScrollView.h"
#include "UI/ModalDlg.h"
#include "UI/OrderDlg.h"
#include "UI/Quest/HelperItem.h"
#include "UI/Quest/StartConf.h"
#include "UI/ShieldLayerLoader.h"
#include "controller/QuestController.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/device/UserDefault.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/scene/Layer.h"
#include "engine/text/LabelTTF.h"
#include "engine/widgets/ControlButton.h"
#include "model/RowValue.h"

using namespace engine;

namespace N_UI {

const char* const HelperLayer::kClassName[] = {"HelperLayer", "ItemScrollView", "ShieldLayer"};
const LoadFunc HelperLayer::kLoadFunc[] = {&loaderFunc<HelperLayerLoader>, &loaderFunc<ItemScrollViewLoader>,
                                           &loaderFunc<ShieldLayerLoader>};
const TransInfo HelperLayer::kTransInfo = {3, kClassName, kLoadFunc, true, true};

namespace {

const char* const kNoHelper = "助っ人できるユーザーが\n見つかりませんでした\n\n助っ人なしで出発しますか？";
const char* const kFirstVisitKey = "fHelper_ave";

// The row key compared for a criterion, and what the thumbnails show ("sort_criterion").
struct SortKey {
    const char* key;
    const char* shown;
};
// Maps a stored or chosen criterion to the row key it compares. Values outside 0 to 8 fall back to
// the level, which also covers an unexpected number in the settings; the upper bound has to follow
// the table when a row is added.
SortKey sortKeyOf(int criterion) {
    static const SortKey kKeys[] = {{"level", "9"},     {"up_unixtime", "9"}, {"leader_unit_level", "9"},
                                    {"cost", "3"},      {"atk", "4"},         {"hp", "5"},
                                    {"rarity", "9"},    {"race_id", "9"},     {"unit_type", "9"}};
    if (criterion < 0 || criterion > 8) return kKeys[0];
    return kKeys[criterion];
}

}  // namespace

HelperLayer* HelperLayer::create() { return createNode<HelperLayer>(); }

HelperLayer::HelperLayer() {
    // Read before init sends the request, so that the first list already comes in the order chosen
    // last time; without a stored value it is 0, the level.
    m_criterion = UserDefault::getInstance()->getIntegerForKey(kOrderKey, 0);
}

HelperLayer::~HelperLayer() {
    // The timer may still be running if the layer goes before the list was ever shown.
    unschedule(schedule_selector(HelperLayer::dlgWithoutHelper));
    // m_send and m_orderDlg are missing here because this class takes no reference on them.
    Object* members[] = {m_titleBar, m_btnOrder, m_nowOrder, m_scroll};
    for (Object* m : members) safeRelease(m);
    safeRelease(m_controller);
    safeRelease(m_answer);
}

bool HelperLayer::init() {
    if (!AnimDataLayer::init()) return false;
    setTag(kNodeTag);
    BaseScene* host = BaseScene::get();
    auto* found = host ? dynamic_cast<QuestController*>(host->getController(true)) : nullptr;
    if (found) {
        // A controller found on the host is shared and needs a reference of its own, whereas a new
        // one starts with one. The single release in the destructor fits both cases.
        found->retain();
        m_controller = found;
    } else {
        m_controller = new QuestController();
    }
    // Borrowed from the host without a retain, and null when there is no host, so each use below
    // allows for null.
    m_send = host ? host->getSendDictionary(true) : nullptr;
    return getData(m_controller, &QuestController::getHelperList);
}

bool HelperLayer::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this) return false;
#define HELPER_BIND(key, slot) \
    if (strcmp(name, key) == 0) return LayoutMemberBinding::bind(slot, node, kSourcePath, __FUNCTION__, __LINE__), true
    HELPER_BIND("titleBar", m_titleBar);
    HELPER_BIND("btnOrder", m_btnOrder);
    HELPER_BIND("nowOrder", m_nowOrder);
    HELPER_BIND("scroll", m_scroll);
    HELPER_BIND("bgScreen", m_bgScreen);
    HELPER_BIND("bgGradie", m_bgGradie);
#undef HELPER_BIND
    return false;
}

SEL_CCControlHandler HelperLayer::onResolveCCBCCControlSelector(Object* target, const char* name) {
    if (target != this || !name) return nullptr;
    if (strcmp(name, "prevPressed") == 0) return cccontrol_selector(HelperLayer::prevPressed);
    if (strcmp(name, "orderPressed") == 0) return cccontrol_selector(HelperLayer::orderPressed);
    return nullptr;
}

void HelperLayer::onEnter() {
    AnimDataLayer::onEnter();
    setBgPict(kBgQuest, RowValue::intOf(m_send, "world_id"));
    if (m_titleBar) m_titleBar->setZOrder(1);
    if (m_btnOrder) m_btnOrder->setZOrder(5);
    // Three cases: the list exists, as on coming back from a later screen, and its rows just
    // animate again; the answer came before the entering, and the list is built now; or nothing
    // has come yet, and m_entered tells onControllerCompleted to build it.
    if (m_listShown) {
        for (int i = 0; m_scroll && i < m_scroll->numItem(); ++i)
            if (Item* row = m_scroll->getItem(i)) row->startAnimation();
    } else if (m_answer) {
        showList();
    } else {
        m_entered = true;
    }
}

void HelperLayer::onControllerCompleted(Object* reply) {
    if (auto* answer = dynamic_cast<Dictionary*>(reply)) {
        // The answer is retained before the release below gives up the reference that came with
        // the reply; in the other order it could be freed while still needed.
        assignRetained(m_answer, answer);
        if (m_entered) showList();
    }
    if (reply) reply->release();
}

void HelperLayer::enterTransFinished() {
    AnimDataLayer::enterTransFinished();
    // Polls ten times a second, since the answer may arrive after the transition has ended.
    schedule(schedule_selector(HelperLayer::dlgWithoutHelper), 0.1f);
}

void HelperLayer::showList() {
    if (m_scroll) m_scroll->clearAllItems();
    sort();
    loadData(m_answer);
    // This dialog is not opened here; it is loaded to turn the criterion into the name shown
    // beside the order button.
    if (auto* names = dynamic_cast<OrderDlg*>(loadCCB(OrderDlg::kLoaderInfo))) {
        names->initialize(OrderDlg::kTypePlayer, m_criterion, m_descending);
        if (m_nowOrder) m_nowOrder->setString(names->selectedTypeName().c_str());
    }
}

void HelperLayer::sort() {
    if (!m_answer) return;
    const SortKey key = sortKeyOf(m_criterion);
    // Written into the answer itself, since the scroll view loads that same dictionary and so
    // receives the criterion with the rows.
    m_answer->setObject(String::create(key.shown), "sort_criterion");
    auto* rows = dynamic_cast<Array*>(m_answer->objectForKey("data"));
    const int n = rows ? static_cast<int>(rows->count()) : 0;
    // Descending levels 10, 30, 20 become 30, 10, 20 in the first round and 30, 20, 10 in the
    // second. With no rows or one row the loop does not start.
    for (int i = 0; i < n - 1; ++i) {
        for (int j = i + 1; j < n; ++j) {
            // Read again for each j, because an exchange has put another row at i.
            const int vi = RowValue::intOf(dynamic_cast<Dictionary*>(rows->objectAtIndex(i)), key.key);
            const int vj = RowValue::intOf(dynamic_cast<Dictionary*>(rows->objectAtIndex(j)), key.key);
            if (m_descending ? vj > vi : vj < vi) rows->exchangeObjectAtIndex(i, j);
        }
    }
}

// Sets the tap action and the item kind before the rows are loaded. The answer must be sorted
// already, because itemPressed uses the tapped index on the same array.
void HelperLayer::loadData(Dictionary* answer) {
    if (!m_scroll || !answer) return;
    m_scroll->setButtonAction(callfuncI_selector(HelperLayer::itemPressed), this);
    m_scroll->checkLongTap();
    m_scroll->initialize(HelperItem::kHelper);
    m_scroll->load(answer, &HelperItem::kLoaderInfo);
    // From here on the timer may judge whether the list is empty, and onEnter replays the rows
    // instead of building them.
    m_listShown = true;
    const Point offset = m_scroll->getContentOffset();
    // Scrolls to the top of the list. With a view 600 high and content of 1500 the offset is -900,
    // which lines up the upper edges.
    m_scroll->setContentOffset(
        Point(offset.x, m_scroll->getViewSize().height - m_scroll->getContainer()->getContentSize().height), false);
}

void HelperLayer::dlgWithoutHelper(float) {
    // Until the list has been loaded, having no items says nothing about the answer, so the timer
    // waits.
    if (!m_listShown) return;
    UserDefault* settings = UserDefault::getInstance();
    BaseScene* host = BaseScene::get();
    if (!m_scroll || m_scroll->numItem() == 0) {
        // Stopped before the question is shown, or it would be asked again at the next tick.
        unschedule(schedule_selector(HelperLayer::dlgWithoutHelper));
        ModalDlg::show(kNoHelper, callfuncI_selector(HelperLayer::helperDlgCallback), this, "はい", "いいえ");
    } else if (!settings->getBoolForKey(kFirstVisitKey, false)) {
        if (auto* note = dynamic_cast<FirstDescriptionDlg*>(loadCCB2(FirstDescriptionDlg::kLoaderInfo))) {
            note->initialize(11);
            if (host) host->addModalDlg(note, 11);
        }
        // The timer keeps running in this branch; at its next tick the flag is set and the last
        // branch stops it.
        settings->setBoolForKey(kFirstVisitKey, true);
        settings->flush();
    } else {
        unschedule(schedule_selector(HelperLayer::dlgWithoutHelper));
    }
}

void HelperLayer::helperDlgCallback(int answer) {
    // Answer 0 goes back to the previous screen. Any other answer departs with "0" written as
    // helper id and level.
    if (answer == 0) {
        popLayer(true, true);
        return;
    }
    if (m_send) {
        m_send->setObject(String::create("0"), "helper_id");
        m_send->setObject(String::create("0"), "helper_unit_lv");
    }
    if (DataLayer* start = loadCCB2(StartConf::kLoaderInfo)) pushLayer(start, true, true);
}

void HelperLayer::itemPressed(int index) {
    auto* row = dynamic_cast<HelperItem*>(m_scroll ? m_scroll->getItem(index) : nullptr);
    auto* rows = m_answer ? dynamic_cast<Array*>(m_answer->objectForKey("data")) : nullptr;
    // The index must be valid in the scroll view and in the answer, since the item supplies the
    // ids and the array supplies the row for the next screen.
    if (!row || !rows || index < 0 || index >= static_cast<int>(rows->count())) return;
    if (m_send) {
        char text[16];
        std::snprintf(text, sizeof text, "%d", row->userID());
        m_send->setObject(String::create(text), "helper_id");
        std::snprintf(text, sizeof text, "%d", row->helperUnitID());
        m_send->setObject(String::create(text), "helper_unit_id");
        std::snprintf(text, sizeof text, "%d", row->helperUnitLV());
        m_send->setObject(String::create(text), "helper_unit_lv");
    }
    DataLayer* start = loadCCB2(StartConf::kLoaderInfo);
    if (!start) return;
    // The departure screen gets the full server row, while the send dictionary carries just the
    // ids and the level.
    start->load(dynamic_cast<Dictionary*>(rows->objectAtIndex(index)), nullptr);
    pushLayer(start, true, true);
}

void HelperLayer::orderPressed(Object*, unsigned int) {
    // One order dialog at a time; the pointer is cleared in orderSelected, and the button stays
    // disabled until then.
    if (m_orderDlg) return;
    m_orderDlg = OrderDlg::open(OrderDlg::kTypePlayer, m_criterion, m_descending, nullptr,
                                callfuncI_selector(HelperLayer::orderSelected), this);
    if (m_orderDlg && m_btnOrder) m_btnOrder->setTouchEnabled(false);
}

// Reads the name from the dialog while it still exists, then drops the pointer, and has the host
// remove the dialog as the last step.
void HelperLayer::orderSelected(int criterion) {
    if (m_btnOrder) m_btnOrder->setTouchEnabled(true);
    if (m_orderDlg && m_nowOrder) m_nowOrder->setString(m_orderDlg->selectedTypeName().c_str());
    m_orderDlg = nullptr;
    // Choosing the current order again keeps the list and its scroll position and writes no
    // setting.
    if (criterion != m_criterion) {
        m_criterion = criterion;
        if (m_scroll) m_scroll->clearAllItems();
        sort();
        loadData(m_answer);
        UserDefault* settings = UserDefault::getInstance();
        settings->setIntegerForKey(kOrderKey, criterion);
        settings->flush();
    }
    if (BaseScene* host = BaseScene::get()) host->removeModalDlg();
}

void HelperLayer::prevPressed(Object*, unsigned int) { popLayer(true, true); }

}  // namespace N_UI
