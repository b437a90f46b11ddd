/*
 * Runs the picker from the saved sort order to the hand-over back to the reinforcement screen.
 * Entering reads the stored order, fetches the base from the controller, builds the grid once and
 * prices what is already ticked. A tap then recalculates the preview and writes the chosen rows
 * back to the controller, so the controller and not this screen carries the selection onward.
 * Choosing another order stores it and sorts the existing grid again without reloading it. Both
 * exits pass through leave(), which turns off the clearing that the destructor would otherwise do.
 */
#include "UI/Unit/Reinforce/MaterialSelect.h"

#include <cstring>

#include "UI/BaseScene.h"
#include "UI/ControlButton.h"
#include "UI/ItemTableView.h"
#include "UI/OrderDlg.h"
#include "UI/ShieldLayerLoader.h"
#include "UI/Unit/Reinforce/ReinforceScene.h"
#include "UI/Unit/UnitDetail.h"
#include "UI/Unit/UnitItem.h"
#include "controller/ReinforcementController.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/device/UserDefault.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/text/LabelProtocol.h"
#include "model/ModelContainer.h"
#include "model/UnitBox.h"
#include "services/GameUtil.h"

using namespace engine;

namespace N_UI {

namespace {

const char* const kSource = "Classes/UI/Unit/Reinforce/UI_MaterialSelect";

// One sort order: the unit column to compare and whether larger values come first.
struct SortColumn {
    const char* column;
    bool descending;
};
// The position is the sort index, and it must match kOrderTitle: index 2 sorts by level descending
// and is titled レベル. Adding an entry also means changing the limit of 8 in titleOf() and
// sortKeys().
const SortColumn kColumns[] = {
    {"favorite_flg", true}, {"unit_uid", false}, {"level", true},   {"cost", true},     {"buffed_atk", true},
    {"buffed_hp", true},    {"rarity", true},    {"race_id", false}, {"unit_type", false},
};

// A null row and an absent key both give an empty string, so callers need no checks of their own.
std::string textOf(Dictionary* row, const char* key) {
    const String* s = row ? row->valueForKey(key) : nullptr;
    return s ? s->str() : "";
}

void setLabel(Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<LabelProtocol*>(node)) label->setString(text.c_str());
}

// An index outside 0 to 8 falls back to 1, the same fallback as in sortKeys(), so the title and
// the actual order agree even for a bad stored value.
const char* titleOf(int index) { return MaterialSelect::kOrderTitle[index >= 0 && index <= 8 ? index : 1]; }

// The unit list may be a ModelContainer or a plain Array, so both are tried. The result is null
// for an unsupported list type, for an entry that is no Dictionary, or for an index outside a
// plain array.
Dictionary* rowAt(Object* list, int index) {
    if (auto* model = dynamic_cast<ModelContainer*>(list))
        return dynamic_cast<Dictionary*>(model->objectAtIndex(static_cast<unsigned int>(index), true));
    auto* rows = dynamic_cast<Array*>(list);
    return rows && index >= 0 && static_cast<unsigned int>(index) < rows->count()
               ? dynamic_cast<Dictionary*>(rows->objectAtIndex(static_cast<unsigned int>(index)))
               : nullptr;
}

}  // namespace

// Pairs with kLoadFunc by position, and the 3 in kLoaderInfo is their common length. All three
// have to change together.
const char* const MaterialSelect::kClassName[] = {"MaterialSelect", "ItemTableView", "ShieldLayer"};
const LoadFunc MaterialSelect::kLoadFunc[] = {&loaderFunc<MaterialSelectLoader>, &loaderFunc<ItemTableViewLoader>,
                                              &loaderFunc<ShieldLayerLoader>};
const LoaderInfo MaterialSelect::kLoaderInfo = {3, MaterialSelect::kClassName, MaterialSelect::kLoadFunc, true, true};
const char* const MaterialSelect::kOrderTitle[] = {"お気に入り", "入手順", "レベル", "エナジー", "攻撃力",
                                                   "HP",         "レア度", "属性",   "タイプ",   nullptr};

MaterialSelect* MaterialSelect::create() { return createNode<MaterialSelect>(); }

bool MaterialSelect::init() {
    if (!AnimDataLayer::init()) return false;
    setTag(kNodeTag);
    m_controller = new ReinforcementController();
    return true;
}

MaterialSelect::~MaterialSelect() {
    // Must come before the controller is released. leave() clears the flag, so the selection
    // outlives this screen on that path.
    if (m_clearOnExit && m_controller) m_controller->removeSelectedMaterialALL();
    safeRelease(m_controller);
    safeRelease(m_unitList);
    safeRelease(m_base);
    for (Node** n : {reinterpret_cast<Node**>(&m_scrollView), &m_titleBar, &m_fooderBar,
                     reinterpret_cast<Node**>(&m_btnOrder), &m_nowOrder, &m_needMoney, &m_getExp, &m_nowUnit})
        safeRelease(*n);
}

bool MaterialSelect::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this || !name) return false;
#define VOSK_BIND(member, text) \
    if (strcmp(name, text) == 0) return LayoutMemberBinding::bind(member, node, kSource, __FUNCTION__, __LINE__), true
    VOSK_BIND(m_scrollView, "scrollView");
    VOSK_BIND(m_btnOrder, "btnOrder");
    VOSK_BIND(m_titleBar, "titleBar");
    VOSK_BIND(m_fooderBar, "fooderBar");
    VOSK_BIND(m_nowOrder, "nowOrder");
    VOSK_BIND(m_needMoney, "needMoney");
    VOSK_BIND(m_getExp, "getExp");
    VOSK_BIND(m_nowUnit, "nowUnit");
#undef VOSK_BIND
    return false;
}

SEL_CCControlHandler MaterialSelect::onResolveCCBCCControlSelector(Object* target, const char* name) {
    if (target != this || !name) return nullptr;
    if (strcmp(name, "prevPressed") == 0) return cccontrol_selector(MaterialSelect::prevPressed);
    if (strcmp(name, "orderPressed") == 0) return cccontrol_selector(MaterialSelect::orderPressed);
    if (strcmp(name, "okPressed") == 0) return cccontrol_selector(MaterialSelect::okPressed);
    return nullptr;
}

// Replaces both vectors with keys and directions matched by position. Index 2 gives is_using,
// favorite_flg, u_unitbox.level and u_unitbox.unit_uid with false, false, true, false. Index 1, or
// an unknown index, already sorts by unit_uid and therefore gets no fourth key as a tie-breaker.
void MaterialSelect::sortKeys(int index, std::vector<std::string>& keys, std::vector<bool>& descending) {
    const bool known = index >= 0 && index <= 8;
    const SortColumn& c = kColumns[known ? index : 1];
    keys = {"is_using", "favorite_flg", std::string("u_unitbox.") + c.column};
    descending = {false, false, c.descending};
    if (known && index != 1) {
        keys.push_back("u_unitbox.unit_uid");
        descending.push_back(false);
    }
}

// The order matters: reload() needs the sort index and the base, and calculate() reads the ticks
// from the grid that reload() has filled.
void MaterialSelect::onEnter() {
    AnimDataLayer::onEnter();
    m_sortIndex = UserDefault::getInstance()->getIntegerForKey(kSortKey, 0);
    setLabel(m_nowOrder, titleOf(m_sortIndex));
    materialList();
    reload();
    calculate();
}

void MaterialSelect::materialList() {
    safeRelease(m_base);
    m_base = m_controller->getSelectedBaseItem();
    // The reference is held until the next call or the destructor, both of which release it.
    if (m_base) m_base->retain();
    setLabel(m_needMoney, "0");
    setLabel(m_getExp, "0");
    if (m_base && m_base->count() > 0) {
        if (m_titleBar) m_titleBar->setZOrder(1);
        if (m_fooderBar) m_fooderBar->setZOrder(1);
        if (m_btnOrder) m_btnOrder->setZOrder(5);
    }
}

void MaterialSelect::reload() {
    std::vector<std::string> keys;
    std::vector<bool> descending;
    sortKeys(m_sortIndex, keys, descending);
    // The third key is the chosen column; cutting the prefix turns "u_unitbox.level" into "level".
    m_sortColumn = keys[2].substr(strlen("u_unitbox."));
    m_descending = descending[2] ? 1 : 0;
    startLoadingAnime(false);
    setLabel(m_nowUnit, GameUtil::numberOfUnitPosessions());
    // Without a grid there is nothing to sort, but the loading animation started above still has
    // to be ended.
    if (!m_scrollView) {
        endLoadingAnime();
        return;
    }
    m_scrollView->setSortType(m_sortIndex);
    if (!m_listBuilt) {
        m_scrollView->setItemDelegate(this);
        ::UnitBox* box = ::UnitBox::getInstance();
        safeRelease(m_unitList);
        m_unitList = box->getList();
        // The list is retained before the box it came from is destroyed, because rowAt() and
        // calculate() go on using it.
        if (m_unitList) m_unitList->retain();
        ::UnitBox::destroyInstance();
        Dictionary* data = Dictionary::create();
        if (m_unitList) data->setObject(m_unitList, "data");
        data->setObject(String::create("5"), "multi_select_max");
        data->setObject(String::create(textOf(m_base, "unit_uid")), "selected_base_unit_uid");
        // Passes in the materials chosen earlier, so a picker that is opened again starts from the
        // stored selection.
        if (Array* chosen = m_controller->getSelectedMaterialItem()) data->setObject(chosen, "selected_materials");
        m_scrollView->setButtonAction(static_cast<SEL_CallFuncI>(&MaterialSelect::itemPressed), this);
        m_scrollView->initialize(9);
        m_scrollView->load(data, &UnitItem::kLoaderInfo);
        m_listBuilt = true;
        m_offset = m_scrollView->getContentOffset();
        m_scrollView->sort(keys, descending, m_sortIndex);
    } else {
        m_scrollView->sort(keys, descending, m_sortIndex);
        // The offset is put back after the sort, so the player returns to the remembered place, or
        // to the one orderSelected() has set.
        m_scrollView->setContentOffset(m_offset, false);
    }
    endLoadingAnime();
}

// Looks up each ticked id in the unit list, keeping the order of the ticks; an id without a row is
// dropped. The rows go both into the price calculation and into the controller as the new
// selection.
void MaterialSelect::calculate(bool) {
    std::vector<long long> ids = m_scrollView ? m_scrollView->getSelectedUnits() : std::vector<long long>{};
    auto* model = dynamic_cast<ModelContainer*>(m_unitList);
    if (!ids.empty()) {
        Array* chosen = Array::create();
        for (long long id : ids) {
            Dictionary* row = model ? model->objectForKeyAndValue("unit_uid", std::to_string(id), true) : nullptr;
            if (row) chosen->addObject(row);
        }
        m_preview = m_controller->calculate(m_base, chosen);
        m_controller->setSelectedMaterialItem(chosen);
    } else {
        // Storing an empty array overwrites the former selection, so unticking the last unit
        // leaves no stale materials behind.
        m_controller->setSelectedMaterialItem(Array::create());
        m_preview.clear();
    }
    setDispParam();
}

void MaterialSelect::setDispParam() {
    if (m_preview.empty()) {
        setLabel(m_needMoney, "0");
        setLabel(m_getExp, "0");
        return;
    }
    // A key missing from a non-empty preview leaves its label as it was.
    if (m_preview.count("needMoney")) setLabel(m_needMoney, m_preview["needMoney"]);
    if (m_preview.count("getExp")) setLabel(m_getExp, m_preview["getExp"]);
}

void MaterialSelect::itemPressed(int) {
    if (m_scrollView) m_offset = m_scrollView->getContentOffset();
    calculate();
}

void MaterialSelect::onLongTapped(int row) {
    if (m_scrollView) m_offset = m_scrollView->getContentOffset();
    Dictionary* unit = rowAt(m_unitList, row);
    auto* detail = unit ? dynamic_cast<UnitDetail*>(loadCCB2(UnitDetail::kLoaderInfo)) : nullptr;
    if (!detail) return;
    detail->load(nullptr, UnitDetail::kMine, String::create(textOf(unit, "unit_uid")), nullptr, nullptr, nullptr, 0, 0, "0");
    pushLayer(detail, true, false);
}

void MaterialSelect::orderPressed(Object*, unsigned int) {
    // Stays off until orderSelected() turns it on again, so one dialog is open at a time.
    if (m_btnOrder) m_btnOrder->setTouchEnabled(false);
    if (m_orderDlg) return;
    m_orderDlg = OrderDlg::open(OrderDlg::kTypeUnit, m_sortIndex, 0, kOrderTitle,
                                static_cast<SEL_CallFuncI>(&MaterialSelect::orderSelected), this);
}

void MaterialSelect::orderSelected(int index) {
    if (m_btnOrder) m_btnOrder->setTouchEnabled(true);
    if (BaseScene* host = BaseScene::get()) host->removeModalDlg();
    // Cleared before the early return below, since a leftover pointer would block both
    // orderPressed() and prevPressed() even when the order did not change.
    m_orderDlg = nullptr;
    if (index == m_sortIndex) return;
    m_sortIndex = index;
    UserDefault::getInstance()->setIntegerForKey(kSortKey, index);
    UserDefault::getInstance()->flush();
    setLabel(m_nowOrder, titleOf(index));
    // The old offset pointed at a place in the former order, so a new one is set for reload() to
    // apply.
    if (m_scrollView) m_offset = Point(0, m_scrollView->minContainerOffset().y);
    reload();
}

void MaterialSelect::leave() {
    DataLayer* screen = loadCCB2(ReinforceScene::kLoaderInfo);
    // If the screen cannot be loaded the picker stays, and the flag is still set, so the selection
    // is cleared when the picker is destroyed.
    if (!screen) return;
    if (!m_preview.empty()) screen->setData(m_preview);
    m_clearOnExit = false;
    replaceLayer(screen, true, true);
}

void MaterialSelect::okPressed(Object*, unsigned int) { leave(); }

void MaterialSelect::prevPressed(Object*, unsigned int) {
    // Ignores a second press during the exit, and a press while the order dialog is open.
    if (m_leaving || m_orderDlg) return;
    m_leaving = true;
    leave();
}

}  // namespace N_UI
