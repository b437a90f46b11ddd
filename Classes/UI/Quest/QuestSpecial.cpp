/*
 * Fills a scroll list with the event quests, in sort_order, and opens the stages of the one
 * tapped. onEnter rebuilds the rows on each entry and keeps them in m_events in the same order as
 * the list, which is what lets itemPressed turn a row index back into an event. When the enter
 * transition ends, a full unit box brings up a dialog whose answer leads to the shop or the unit
 * screen. The back button and the character view share one way back to the quest map.
 */
#include "UI/Quest/QuestSpecial.h"

#include <cstring>
#include <ctime>

#include "UI/ItemScrollView.h"
#include "UI/ItemView.h"
#include "UI/ModalDlg.h"
#include "UI/Quest/QuestEventKarasu.h"
#include "UI/Quest/QuestMap.h"
#include "UI/Quest/QuestSpecialArea.h"
#include "UI/Quest/QuestSpecialItem.h"
#include "UI/Shop/Shop.h"
#include "UI/Unit/UnitLayer.h"
#include "engine/base/Array.h"
#include "engine/base/Clock.h"
#include "engine/base/Dictionary.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "model/ModelContainer.h"
#include "model/QuestEvent.h"
#include "services/GameUtil.h"

using namespace engine;

namespace N_UI {

namespace {
const char* const kSource = "Classes/UI/Quest/UI_QuestSpecial";
const char* const kBoxFull = "モンスターBOXがいっぱいです。\nモンスターBOXの拡張か\nモンスターの合成・売却を\n行ってください";
}  // namespace

int getDayOfWeek() {
    struct tm now = Clock::localNow();
    // mktime works out tm_wday again from the date fields, so the weekday agrees with the date the
    // clock gave.
    if (mktime(&now) == static_cast<time_t>(-1)) return -1;
    return now.tm_wday;
}

const char* const QuestSpecial::kClassName[] = {"QuestSpecial", "ItemScrollView", "ItemView"};
const LoadFunc QuestSpecial::kLoadFunc[] = {&loaderFunc<QuestSpecialLoader>, &loaderFunc<ItemScrollViewLoader>,
                                            &loaderFunc<ItemViewLoader>};
// The 3 matches the entries in both arrays, which pair by position: "ItemView" with
// ItemViewLoader. A new class needs an entry in both and a higher count.
const LoaderInfo QuestSpecial::kLoaderInfo = {3, kClassName, kLoadFunc, true, true};

QuestSpecial* QuestSpecial::create() {
    QuestSpecial* s = createNode<QuestSpecial>();
    if (s) s->setTag(kNodeTag);
    return s;
}

QuestSpecial::~QuestSpecial() {
    safeRelease(m_list);
    safeRelease(m_itemView);
    safeRelease(m_events);
}

bool QuestSpecial::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this) return false;
    // The comma operator reports the name as handled once bind has run, whatever bind returns.
    if (strcmp(name, "scrollView") == 0) return LayoutMemberBinding::bind(m_list, node, kSource, __FUNCTION__, __LINE__), true;
    if (strcmp(name, "itemView") == 0) return LayoutMemberBinding::bind(m_itemView, node, kSource, __FUNCTION__, __LINE__), true;
    return false;
}

SEL_CCControlHandler QuestSpecial::onResolveCCBCCControlSelector(Object* target, const char* name) {
    if (target == this && name && strcmp(name, "prevPressed") == 0) return cccontrol_selector(QuestSpecial::prevPressed);
    return nullptr;
}

void QuestSpecial::onEnter() {
    AnimDataLayer::onEnter();
    // The character is added on the first entry alone; without the flag, coming back from a pushed
    // layer would add another one.
    if (!m_setUp) {
        m_setUp = true;
        if (m_itemView) {
            m_itemView->addItem(1, 1, &QuestEventKarasu::kLoaderInfo);
            m_itemView->setButtonAction(callfuncI_selector(QuestSpecial::nomalBtnPressed), this);
        }
    }
    Array* rows = Array::create();
    QuestEvent* events = QuestEvent::getInstance();
    ModelContainer* list = events ? events->getList() : nullptr;
    // The rows are gathered into a separate array because the QuestEvent instance and its list are
    // given up before the sort.
    for (unsigned int i = 0; list && i < list->count(); ++i)
        if (Object* row = list->objectAtIndex(i, true)) rows->addObject(row);
    QuestEvent::destroyInstance();
    GameUtil::sortCCArray(rows, "sort_order", false);
    if (m_list) {
        // m_shownCount starts at 0, so a first entry with 3 events clears the list; a later entry
        // with 3 keeps the rows, and one with 4 clears them again.
        m_list->setButtonAction(itemtap_selector(QuestSpecial::itemPressed), this);
        // The list makes its rows once; a different number of events needs new rows.
        if (m_shownCount != rows->count()) m_list->clearAllItems();
        Dictionary* data = Dictionary::create();
        data->setObject(rows, "data");
        m_list->load(data, &QuestSpecialItem::kLoaderInfo);
    }
    m_shownCount = rows->count();
    // The sorted array itself is retained, so index 2 in the list is also index 2 here.
    assignRetained(m_events, rows);
}

void QuestSpecial::enterTransFinished() {
    AnimDataLayer::enterTransFinished();
    if (GameUtil::isUnitBoxMax())
        ModalDlg::show(kBoxFull, callfuncI_selector(QuestSpecial::expandOrSell), this, "拡張", "合成・売却");
}

void QuestSpecial::expandOrSell(int answer) {
    BaseScene* host = BaseScene::get();
    if (answer != 0) {
        if (auto* shop = dynamic_cast<Shop*>(loadCCB2(Shop::kLoaderInfo))) {
            shop->setDlgType(1);
            replaceAllLayers(shop, true, true);
            if (host) host->changeButton(BaseScene::kSceneShop);
        }
    } else if (DataLayer* units = loadCCB2(UnitLayer::kLoaderInfo)) {
        // Unlike the shop branch, no changeButton call follows.
        replaceAllLayers(units, true, true);  // the footer keeps its highlight
    }
}

void QuestSpecial::itemPressed(int index, Item*) {
    if (!m_events || index < 0 || index >= static_cast<int>(m_events->count())) return;
    DataLayer* stages = loadCCB(QuestSpecialArea::kTransInfo);
    if (!stages) return;
    // The event row goes in before the push, so the stage list is filled when the layer is shown.
    stages->load(static_cast<Dictionary*>(m_events->objectAtIndex(index)), nullptr);
    pushLayer(stages, true, true);
}

void QuestSpecial::nomalBtnPressed(int) { prevPressed(nullptr, 0); }

void QuestSpecial::prevPressed(Object*, unsigned int) {
    BaseScene* host = BaseScene::get();
    if (!host) return;
    host->removeModalDlg();
    // If the map lies directly below, popping returns to that same map; otherwise a new map is
    // built to take this layer's place.
    if (dynamic_cast<QuestMap*>(host->parentLayer())) {
        popLayer(false, true);
    } else if (DataLayer* map = loadCCB2(QuestMap::kLoaderInfo)) {
        replaceLayer(map, false, true);
    }
}

}  // namespace N_UI
