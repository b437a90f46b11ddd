/*
 * Shows the player's units in a sorted list and sends the chosen one to evolution, to
 * reinforcement or to equipping an accessory, depending on m_type. Entering the screen reads the
 * stored sort index and calls reload, which turns it into sort keys and refills the list. A tap
 * goes through itemPressed, which hands the unit to the models or controllers and pushes the next
 * screen or sends the equip request. Equipping continues through onControllerCompleted and a
 * notice, whose closing pops this screen. m_leaving and m_orderDlg keep the buttons from acting
 * during a pop or while the order dialog is open.
 */
#include "UI/Unit/BaseSelect.h"

#include <cstring>

#include "UI/BaseScene.h"
#include "UI/ControlButton.h"
#include "UI/FirstDescriptionDlg.h"
#include "UI/ItemTableView.h"
#include "UI/ModalDlg.h"
#include "UI/OrderDlg.h"
#include "UI/Quest/SubQuestDlg.h"
#include "UI/ShieldLayerLoader.h"
#include "UI/Unit/Evolution/EvolutionScene.h"
#include "UI/Unit/Reinforce/ReinforceScene.h"
#include "UI/Unit/UnitDetail.h"
#include "UI/Unit/UnitItem.h"
#include "controller/AccessoryController.h"
#include "controller/EvolutionController.h"
#include "controller/QuestController.h"
#include "controller/ReinforcementController.h"
#include "controller/UnitBoxController.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/device/UserDefault.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/text/LabelProtocol.h"
#include "model/Mix.h"
#include "model/UnitBox.h"
#include "services/GameUtil.h"
#include "services/ValueUtil.h"

using namespace engine;

namespace N_UI {

namespace {

const char* const kSource = "Classes/UI/Unit/UI_BaseSelect";

// A fixed table, so nothing from outside reaches the order clause.
struct SortColumn {
    const char* column;
    bool descending;
};
// The position in this table is the sort index, and it must line up with kOrderTitle: index 2 is
// the level column and the title "レベル". Adding an entry means extending both tables and the upper
// limit 8 in titleOf and sortKeys.
const SortColumn kColumns[] = {
    {"u_unitbox.favorite_flg", true}, {"u_unitbox.unit_uid", false}, {"u_unitbox.level", true},
    {"u_unitbox.cost", true},         {"u_unitbox.buffed_atk", true}, {"u_unitbox.buffed_hp", true},
    {"u_unitbox.rarity", true},       {"u_unitbox.race_id", false},  {"u_unitbox.unit_type", false},
};

// A null row and a missing key both give an empty text, so callers need no check of their own.
std::string textOf(Dictionary* row, const char* key) {
    const String* s = row ? row->valueForKey(key) : nullptr;
    return s ? s->str() : "";
}

void setLabel(Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<LabelProtocol*>(node)) label->setString(text.c_str());
}

// An index outside 0 to 8, such as a bad stored setting, shows the title of index 1. sortKeys
// falls back to the same index, so title and order agree.
const char* titleOf(int index) { return BaseSelect::kOrderTitle[index >= 0 && index <= 8 ? index : 1]; }

}  // namespace

const char* const BaseSelect::kClassName[] = {"BaseSelect", "ItemTableView", "ShieldLayer"};
const LoadFunc BaseSelect::kLoadFunc[] = {&loaderFunc<BaseSelectLoader>, &loaderFunc<ItemTableViewLoader>,
                                          &loaderFunc<ShieldLayerLoader>};
const LoaderInfo BaseSelect::kLoaderInfo = {3, BaseSelect::kClassName, BaseSelect::kLoadFunc, true, true};
// The closing nullptr marks the end of the titles, since the array is handed to OrderDlg without a
// count.
const char* const BaseSelect::kOrderTitle[] = {"お気に入り", "入手順", "レベル", "エナジー", "攻撃力",
                                               "HP",         "レア度", "属性",   "タイプ",   nullptr};

BaseSelect* BaseSelect::create() { return createNode<BaseSelect>(); }

bool BaseSelect::init() {
    if (!AnimDataLayer::init()) return false;
    // The two shared models are acquired here and given back in the destructor; the three
    // controllers are owned through the reference that new gives.
    m_mix = ::Mix::getInstance();
    m_box = ::UnitBox::getInstance();
    m_evolution = new EvolutionController();
    m_accessory = new AccessoryController();
    m_reinforce = new ReinforcementController();
    return true;
}

BaseSelect::~BaseSelect() {
    // A reinforcement left through the picker starts again without materials.
    if (m_type == kTypeReinforce && m_reinforce) m_reinforce->removeSelectedMaterialALL();
    safeRelease(m_evolution);
    safeRelease(m_accessory);
    safeRelease(m_reinforce);
    safeRelease(m_titleBar);
    safeRelease(m_nowOrder);
    safeRelease(m_btnOrder);
    safeRelease(m_scrollView);
    safeRelease(m_shield);
    safeRelease(m_title);
    safeRelease(m_numUnit);
    // The null checks cover an object whose init failed before the models were acquired, so only
    // instances actually taken are given back.
    if (m_mix) ::Mix::destroyInstance();
    if (m_box) ::UnitBox::destroyInstance();
}

bool BaseSelect::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this) return false;
#define VOSK_BIND(member, text) \
    if (strcmp(name, text) == 0) return LayoutMemberBinding::bind(member, node, kSource, __FUNCTION__, __LINE__), true
    VOSK_BIND(m_titleBar, "titleBar");
    VOSK_BIND(m_nowOrder, "nowOrder");
    VOSK_BIND(m_btnOrder, "btnOrder");
    VOSK_BIND(m_scrollView, "scrollView");
    VOSK_BIND(m_shield, "shield");
    VOSK_BIND(m_prevBtn, "prevBtn");
    VOSK_BIND(m_title, "title");
    VOSK_BIND(m_numUnit, "numUnit");
    VOSK_BIND(m_bgScreen, "bgScreen");
    VOSK_BIND(m_bgGradie, "bgGradie");
#undef VOSK_BIND
    return false;
}

SEL_CCControlHandler BaseSelect::onResolveCCBCCControlSelector(Object* target, const char* name) {
    if (target != this || !name) return nullptr;
    if (strcmp(name, "prevPressed") == 0) return cccontrol_selector(BaseSelect::prevPressed);
    if (strcmp(name, "orderPressed") == 0) return cccontrol_selector(BaseSelect::orderPressed);
    return nullptr;
}

void BaseSelect::setSelectedAccessory(std::string accessoryId, std::string accessoryUid) {
    m_accessoryId = std::move(accessoryId);
    m_accessoryUid = std::move(accessoryUid);
}

// The evolution controller is returned for every m_type; the accessory path passes its own
// controller to getData instead.
ControllerBase* BaseSelect::getController() const { return m_evolution; }

// Builds two parallel lists, one direction for each key. is_using comes first in every order, so
// units in use stay grouped at the top. Index 2 gives is_using descending, level descending,
// unit_uid ascending; index 1, or an unknown index such as 12, gives only is_using descending and
// unit_uid ascending.
void BaseSelect::sortKeys(int index, std::vector<std::string>& keys, std::vector<bool>& descending) {
    keys = {"is_using"};
    descending = {true};
    const bool known = index >= 0 && index <= 8;
    const SortColumn& c = kColumns[known ? index : 1];
    keys.push_back(c.column);
    descending.push_back(c.descending);
    // unit_uid breaks ties so that units with equal values keep a fixed order. Index 1 already
    // sorts by it, and an unknown index has fallen back to it, so neither adds it twice.
    if (known && index != 1) {
        keys.push_back("u_unitbox.unit_uid");
        descending.push_back(false);
    }
}

void BaseSelect::onEnter() {
    AnimDataLayer::onEnter();
    BaseScene* host = BaseScene::get();
    if (m_type == kTypeEvolution) {
        if (host) host->setNaviCommnet(12);
        setBgPict(static_cast<EBG>(4), 1);
    } else if (m_type == kTypeReinforce) {
        if (host) host->setNaviCommnet(9);
        setBgPict(static_cast<EBG>(3), 1);
    } else if (m_type == kTypeAccessory) {
        if (host) host->setNaviCommnet(9);
        setBgPict(static_cast<EBG>(1), 1);
        setLabel(m_title, "モンスター選択");
    }
    // Read on every entry, with 0, the favourites order, when nothing is stored yet.
    m_sortIndex = UserDefault::getInstance()->getIntegerForKey(kSortKey, 0);
    setLabel(m_nowOrder, titleOf(m_sortIndex));
    // The z-orders are set on the first entry only. On later entries, such as a return from a
    // pushed screen, the list needs its touches back because onExit turned them off.
    if (!m_entered) {
        if (m_titleBar) m_titleBar->setZOrder(2);
        if (m_btnOrder) m_btnOrder->setZOrder(5);
        m_entered = true;
    } else if (m_scrollView) {
        m_scrollView->setTouchEnabled(true);
    }
    // Reloading on each entry lets the list pick up changes made to the units on the screens
    // opened from here.
    reload();
}

void BaseSelect::onExit() {
    if (m_scrollView) m_scrollView->setTouchEnabled(false);
    AnimDataLayer::onExit();
}

void BaseSelect::enterTransFinished() {
    AnimDataLayer::enterTransFinished();
    Array* ids = m_evolution ? m_evolution->getunlockStageIds() : nullptr;
    if (ids && ids->count() > 0) {
        // The id is copied out as a number before the list is released below, since the string
        // belongs to the list.
        auto* first = dynamic_cast<String*>(ids->objectAtIndex(0));
        const int stageId = first ? ValueUtil::toInt(first) : 0;
        // Announced once: the list is spent with its notice (the controller held its reference).
        m_evolution->setunlockStageIds(nullptr);
        ids->release();
        // An id of 0 shows no notice, although the list has been spent by then.
        if (stageId != 0) {
            auto* quest = new QuestController();
            Dictionary* notice = quest->getSubStageInfo(stageId);
            SubQuestDlg::show(notice, static_cast<SEL_CallFuncI>(&BaseSelect::subQuestDlgClosed), this);
            quest->release();
        }
    }
    // The introduction appears once per stored setting. The flag is written only after the dialog
    // has loaded, so a failed load leaves it to be tried again on the next entry.
    if (m_type == kTypeEvolution && !UserDefault::getInstance()->getBoolForKey(kEvoFlagKey, false)) {
        auto* dlg = dynamic_cast<FirstDescriptionDlg*>(loadCCB2(FirstDescriptionDlg::kLoaderInfo));
        if (dlg) {
            dlg->initialize(1);
            dlg->setEndAction(this, static_cast<SEL_CallFunc>(&BaseSelect::firstDescriptionDlgClosed));
            if (BaseScene* host = BaseScene::get()) host->addModalDlg(dlg, 11);
            UserDefault::getInstance()->setBoolForKey(kEvoFlagKey, true);
            UserDefault::getInstance()->flush();
            // The screen and its list ignore touches while the introduction is open;
            // firstDescriptionDlgClosed turns both back on, so the end action set above is
            // essential.
            setTouchEnabled(false);
            if (m_scrollView) m_scrollView->setTouchEnabled(false);
        }
    }
}

void BaseSelect::subQuestDlgClosed(int) {
    if (BaseScene* host = BaseScene::get()) host->removeModalDlg();
}

void BaseSelect::firstDescriptionDlgClosed() {
    setTouchEnabled(true);
    if (m_scrollView) m_scrollView->setTouchEnabled(true);
}

// Refills the list for the current sort index. The unit count is updated even without a scroll
// view. The sort type, the mode for m_type, the delegate and the button action are set before the
// rows are loaded.
void BaseSelect::reload() {
    std::vector<std::string> keys;
    std::vector<bool> descending;
    sortKeys(m_sortIndex, keys, descending);
    // Position 0 is the fixed is_using key, so position 1 holds the direction of the order the
    // player chose. orderPressed passes it to the dialog.
    m_descending = descending[1];
    setLabel(m_numUnit, GameUtil::numberOfUnitPosessions());
    if (!m_scrollView) return;
    m_scrollView->setSortType(m_sortIndex);
    if (m_type == kTypeEvolution) m_scrollView->initialize(7);
    else if (m_type == kTypeReinforce) m_scrollView->initialize(8);
    auto* units = new UnitBoxController();
    Dictionary* result = units->getSortedUnitBox(keys, descending);
    m_scrollView->setItemDelegate(this);
    m_scrollView->setButtonAction(static_cast<SEL_CallFuncI>(&BaseSelect::itemPressed), this);
    m_scrollView->load3(result, &UnitItem::kLoaderInfo3);
    units->release();
    m_scrollView->sort(keys, descending, m_sortIndex);
    // The offset is read last because it depends on the height of the content, which is known only
    // once the rows are in.
    m_scrollView->setContentOffset(Point(0, m_scrollView->minContainerOffset().y), false);
}

// Looks up the tapped unit, records it as the box's selection and then branches on m_type. An
// index without a row ends the method before any model has been changed.
void BaseSelect::itemPressed(int index) {
    if (!m_scrollView || m_scrollView->isItemTouchEnabled(index)) return;
    ModelContainer* list = m_box ? m_box->getList() : nullptr;
    auto* row = list ? dynamic_cast<Dictionary*>(list->objectAtIndex(static_cast<unsigned int>(index), true)) : nullptr;
    if (!row) return;
    m_box->setSelectedItem(row);
    if (m_type == kTypeEvolution) {
        // The evolution cache and selection are filled before the screen is loaded, so they are in
        // place when it starts reading them.
        m_mix->makeEvoCache(row);
        m_mix->setSelectedItem(row);
        if (DataLayer* screen = loadCCB2(EvolutionScene::kLoaderInfo)) pushLayer(screen, true, true);
    } else if (m_type == kTypeReinforce) {
        DataLayer* screen = loadCCB2(ReinforceScene::kLoaderInfo);
        // Returning here leaves the selected materials as they were, because they are filtered
        // only once the screen exists.
        if (!screen) return;
        Array* materials = m_reinforce->getSelectedMaterialItem();
        Dictionary* base = m_reinforce->getSelectedBaseItem();
        const std::string baseUid = textOf(base, "unit_uid");
        Array* kept = Array::create();
        if (materials)
            for (Object* o : materials->objects()) {
                auto* m = dynamic_cast<Dictionary*>(o);
                // A unit cannot be material for itself, so the base is filtered out by uid: with
                // base "7" and materials "7" and "9", only "9" is kept. A fresh array is built, so
                // the old one is not changed while it is being walked.
                if (m && textOf(m, "unit_uid") != baseUid) kept->addObject(m);
            }
        m_reinforce->setSelectedMaterialItem(kept);
        // With materials left, the new screen starts from a calculated result; with none there is
        // nothing to calculate, and its cache is reset instead.
        if (kept->count() > 0) screen->setData(m_reinforce->calculate(base, kept));
        else screen->resetCache();
        pushLayer(screen, true, true);
    } else if (m_type == kTypeAccessory) {
        m_accessory->setSelectedUnitId(textOf(row, "unit_id"));
        m_accessory->setSelectedUnitUid(textOf(row, "unit_uid"));
        m_accessory->setSelectedAccessoryId(m_accessoryId);
        m_accessory->setSelectedAccessoryUid(m_accessoryUid);
        // The four selections above have to be set before the request goes out. If getData returns
        // false, the controller's error handling runs and this screen stays open; otherwise the
        // flow goes on in onControllerCompleted.
        if (!getData(m_accessory, &AccessoryController::equipAccessory)) m_accessory->errorProc();
    }
}

void BaseSelect::onControllerCompleted(Object* reply) {
    callbackAccessoryInfoDlg();
    safeRelease(reply);
}

void BaseSelect::callbackAccessoryInfoDlg() {
    ModalDlg::show("装備しました", "アクセサリーを装備しました。", static_cast<SEL_CallFuncI>(&BaseSelect::dlgClosedPopLayer),
                   this, "OK", nullptr);
}

// m_leaving is set before the pop so that presses on the back or order button during the
// transition are ignored.
void BaseSelect::dlgClosedPopLayer(int) {
    m_leaving = true;
    popLayer(true, true);
}

void BaseSelect::onLongTapped(int index) {
    ModelContainer* list = m_box ? m_box->getList() : nullptr;
    auto* row = list ? dynamic_cast<Dictionary*>(list->objectAtIndex(static_cast<unsigned int>(index), true)) : nullptr;
    // A missing row skips the load entirely, and a failed load or a wrong type also gives null, so
    // the one check below covers all these cases.
    auto* detail = row ? dynamic_cast<UnitDetail*>(loadCCB2(UnitDetail::kLoaderInfo)) : nullptr;
    if (!detail) return;
    // When picking a unit for an accessory, the detail screen opens in kMineView mode; the other
    // types use kMine.
    const int mode = m_type == kTypeAccessory ? UnitDetail::kMineView : UnitDetail::kMine;
    detail->load(nullptr, mode, String::create(textOf(row, "unit_uid")), nullptr, nullptr, nullptr, 0, 0, "0");
    pushLayer(detail, true, false);
}

void BaseSelect::orderPressed(Object*, unsigned int) {
    if (m_leaving) return;
    // The button stays off until orderSelected turns it on again. The m_orderDlg test below also
    // stops a second dialog if another press still arrives.
    if (m_btnOrder) m_btnOrder->setTouchEnabled(false);
    if (m_orderDlg) return;
    m_orderDlg = OrderDlg::open(OrderDlg::kTypeUnit, m_sortIndex, m_descending ? 1 : 0, kOrderTitle,
                                static_cast<SEL_CallFuncI>(&BaseSelect::orderSelected), this);
}

void BaseSelect::orderSelected(int index) {
    if (m_btnOrder) m_btnOrder->setTouchEnabled(true);
    // Clearing the pointer lets orderPressed open a new dialog and lets prevPressed work again.
    m_orderDlg = nullptr;
    // Choosing the current order again skips the save and the reload, so the list keeps its scroll
    // position; the dialog is removed either way.
    if (index != m_sortIndex) {
        m_sortIndex = index;
        UserDefault::getInstance()->setIntegerForKey(kSortKey, index);
        UserDefault::getInstance()->flush();
        setLabel(m_nowOrder, titleOf(index));
        reload();
    }
    if (BaseScene* host = BaseScene::get()) host->removeModalDlg();
}

void BaseSelect::prevPressed(Object*, unsigned int) {
    // Back is ignored while the order dialog is open, which would otherwise report to a screen
    // being popped, and after a first press, so the layer is popped only once.
    if (m_leaving || m_orderDlg) return;
    m_leaving = true;
    popLayer(true, true);
}

}  // namespace N_UI
