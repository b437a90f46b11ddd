/*
 * Lets the player pick units from the box, totals what they bring and leads them through the sale.
 * sellUnitBox packs the local box into a dictionary and passes it straight to
 * onControllerCompleted, which fills the grid and calls reload to sort it. The grid holds the
 * selection, and itemPressed mirrors it in m_picks, from which the totals, the rarity warning and
 * the confirmation dialog are worked out. okPressed goes to showConfirmDialog, by way of
 * modalConfirm if rare units are picked; cachingDlgClose then reports the sale and resultDlgClosed
 * clears the picks and reloads the box.
 */
#include "UI/Unit/UnitCaching/UnitCaching.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "UI/BaseScene.h"
#include "UI/ControlButton.h"
#include "UI/FirstDescriptionDlg.h"
#include "UI/ItemTableView.h"
#include "UI/ModalDlg.h"
#include "UI/OrderDlg.h"
#include "UI/ShieldLayerLoader.h"
#include "UI/SoundManager.h"
#include "UI/Unit/UnitCaching/UnitCachingDlg.h"
#include "UI/Unit/UnitDetail.h"
#include "UI/Unit/UnitItem.h"
#include "UI/Unit/UnitLayer.h"
#include "UI/Unit/UnitWarnDlg.h"
#include "controller/UnitBoxController.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/device/UserDefault.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/text/LabelProtocol.h"
#include "model/ModelContainer.h"
#include "model/Player.h"
#include "model/RowValue.h"
#include "model/UnitBox.h"
#include "model/User.h"
#include "services/N_QZ.h"

using namespace engine;

namespace N_UI {

namespace {

const char* const kSource = "Classes/UI/Unit/UnitCaching/UI_UnitCaching";

// A fixed table, so nothing from outside reaches the order clause.
struct SortColumn {
    const char* column;
    bool descending;
};
// Row i belongs to title i of kOrderTitle, so both tables must change together. Only row 1, the
// uid, sorts ascending.
const SortColumn kColumns[] = {
    {"u_unitbox.favorite_flg", true}, {"u_unitbox.unit_uid", false},  {"u_unitbox.unit_skill_level", true},
    {"u_unitbox.cost", true},         {"u_unitbox.buffed_atk", true}, {"u_unitbox.buffed_hp", true},
    {"u_unitbox.rarity", true},       {"u_unitbox.race_id", true},    {"u_unitbox.unit_type", true},
};

// The bounds match the nine rows of kColumns; a stored index is checked here before it is used to
// index a table.
bool known(int index) { return index >= 0 && index <= 8; }

void setLabel(Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<LabelProtocol*>(node)) label->setString(text.c_str());
}

// The detour through atoll turns text that does not start with a number into 0, so numberFormat is
// handed plain digits with at most a sign.
std::string withCommas(Dictionary* row, const char* key) {
    std::string out;
    N_QZ::numberFormat(out, std::to_string(std::atoll(RowValue::text(row, key).c_str())).c_str());
    return out;
}

// Looks the unit up afresh by uid, so the caller works on the box's present row. The callers skip
// a null result.
Dictionary* boxRow(const std::string& uid) {
    ::UnitBox* box = ::UnitBox::getInstance();
    Dictionary* row = box->getUnitItem(uid, true);
    ::UnitBox::destroyInstance();
    return row;
}

}  // namespace

const char* const UnitCaching::kClassName[] = {"UnitCaching", "ItemTableView", "ShieldLayer"};
const LoadFunc UnitCaching::kLoadFunc[] = {&loaderFunc<UnitCachingLoader>, &loaderFunc<ItemTableViewLoader>,
                                           &loaderFunc<ShieldLayerLoader>};
const LoaderInfo UnitCaching::kLoaderInfo = {3, UnitCaching::kClassName, UnitCaching::kLoadFunc, true, true};
const char* const UnitCaching::kOrderTitle[] = {"お気に入り", "入手順", "レベル", "エナジー", "攻撃力",
                                                "HP",         "レア度", "属性",   "タイプ",   nullptr};

UnitCaching* UnitCaching::create() { return createNode<UnitCaching>(); }

bool UnitCaching::init() {
    if (!AnimDataLayer::init()) return false;
    setTag(kNodeTag);
    return true;
}

UnitCaching::~UnitCaching() {
    // m_orderDlg is left out because it is borrowed. The back button and background members are
    // bound below but not declared in this class, so they are not released here either.
    safeRelease(m_scrollView);
    safeRelease(m_titleBar);
    safeRelease(m_btnOrder);
    safeRelease(m_nowOrder);
    safeRelease(m_getTotalCoin);
    safeRelease(m_sellPrice);
    safeRelease(m_numUnit);
    safeRelease(m_controller);
    safeRelease(m_units);
}

bool UnitCaching::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this) return false;
#define VOSK_BIND(member, text) \
    if (strcmp(name, text) == 0) return LayoutMemberBinding::bind(member, node, kSource, __FUNCTION__, __LINE__), true
    VOSK_BIND(m_scrollView, "scrollView");
    VOSK_BIND(m_titleBar, "titleBar");
    VOSK_BIND(m_btnOrder, "btnOrder");
    VOSK_BIND(m_nowOrder, "nowOrder");
    VOSK_BIND(m_getTotalCoin, "getTotalCoin");
    VOSK_BIND(m_sellPrice, "sellPrice");
    VOSK_BIND(m_numUnit, "numUnit");
    VOSK_BIND(m_prevBtn, "prevBtn");
    VOSK_BIND(m_bgScreen, "bgScreen");
    VOSK_BIND(m_bgGradie, "bgGradie");
#undef VOSK_BIND
    return false;
}

SEL_CCControlHandler UnitCaching::onResolveCCBCCControlSelector(Object* target, const char* name) {
    if (target != this || !name) return nullptr;
    if (strcmp(name, "prevPressed") == 0) return cccontrol_selector(UnitCaching::prevPressed);
    if (strcmp(name, "okPressed") == 0) return cccontrol_selector(UnitCaching::okPressed);
    if (strcmp(name, "orderPressed") == 0) return cccontrol_selector(UnitCaching::orderPressed);
    return nullptr;
}

// Index 2 gives is_using, favorite_flg, u_unitbox.unit_skill_level, u_unitbox.unit_uid with the
// directions false, false, true, false. The ascending is_using puts units with 0, which can be
// picked, ahead of those in use. The two vectors are filled in step and must stay equally long.
void UnitCaching::sortKeys(int index, std::vector<std::string>& keys, std::vector<bool>& descending) {
    if (!known(index)) index = 1;
    keys = {"is_using", "favorite_flg", kColumns[index].column};
    descending = {false, false, kColumns[index].descending};
    // The uid breaks ties so that equal units keep a fixed order; for index 1 it is already the
    // third key.
    if (index != 1) {
        keys.push_back("u_unitbox.unit_uid");
        descending.push_back(false);
    }
}

void UnitCaching::onEnter() {
    AnimDataLayer::onEnter();
    m_sortIndex = UserDefault::getInstance()->getIntegerForKey(kSortKey, 1);
    setLabel(m_nowOrder, kOrderTitle[known(m_sortIndex) ? m_sortIndex : 1]);
    // The controller doubles as the mark of a finished first entry. When the screen comes back
    // from the unit detail, the picks and totals must stay, so only the sort and the offset are
    // renewed.
    if (m_controller) return reload();
    resetLabels();
    m_controller = new UnitBoxController();
    User* user = User::getInstance();
    // Read once per screen and kept for the count label, which reload rewrites after each sort.
    m_capacity = RowValue::intOf(user->getUserProperty("unit_num"));
    User::destroyInstance();
    sellUnitBox();
}

void UnitCaching::resetLabels() {
    setLabel(m_getTotalCoin, "0");
    setLabel(m_sellPrice, "0");
    setLabel(m_numUnit, "0/0");
}

void UnitCaching::setNumUnit() {
    setLabel(m_numUnit, std::to_string(m_units ? m_units->count() : 0) + "/" + std::to_string(m_capacity));
}

// Makes no request: the dictionary imitates a controller reply, so one handler serves the first
// entry, the end of a sale and the closing of the first-visit dialog.
void UnitCaching::sellUnitBox() {
    ::UnitBox* box = ::UnitBox::getInstance();
    ModelContainer* list = box->getList();
    ::UnitBox::destroyInstance();
    User* user = User::getInstance();
    Object* unitNum = user->getUserProperty("unit_num");
    // The text is copied before the instance is given back; further down unitNum is only compared
    // with null.
    const std::string capacity = unitNum ? RowValue::textOf(unitNum) : "";
    User::destroyInstance();
    if (!unitNum || !list) return;
    auto* dictionary = new Dictionary();
    dictionary->setObject(String::create("array"), "data-type");
    dictionary->setObject(list, "data");
    dictionary->setObject(String::create(capacity), "unit_num");
    dictionary->setObject(String::create(std::to_string(list->count())), "unit_count");
    // Ownership of the new dictionary passes to onControllerCompleted, which releases it at its
    // end, so it must not be used or released after this call.
    onControllerCompleted(dictionary);
}

void UnitCaching::onControllerCompleted(Object* object) {
    auto* dictionary = dynamic_cast<Dictionary*>(object);
    if (m_titleBar) m_titleBar->setZOrder(1);
    if (m_btnOrder) m_btnOrder->setZOrder(5);
    ::UnitBox* box = ::UnitBox::getInstance();
    ModelContainer* list = box->getList();
    ::UnitBox::destroyInstance();
    // The box may return the very list already held in m_units, so the new reference is taken
    // before the old one is dropped.
    if (list) list->retain();
    safeRelease(m_units);
    m_units = list;
    if (dictionary && m_units) {
        dictionary->setObject(String::create(std::to_string(kMaxPicks)), "multi_select_max");
        // Grid and m_units then share one container, which lets itemPressed and onLongTapped use
        // the grid's index on m_units.
        dictionary->setObject(m_units, "data");
        if (m_scrollView) {
            m_scrollView->setItemDelegate(this);
            m_scrollView->setButtonAction(callfuncI_selector(UnitCaching::itemPressed), this);
            m_scrollView->initialize(kListKind);
            m_scrollView->load(dictionary, &UnitItem::kLoaderInfo);
            // Taken after load, so the reload below keeps the position the fresh grid starts at
            // instead of one from before a sale.
            m_savedOffset = m_scrollView->getContentOffset();
        }
        // reload sets this label too, but returns early without a grid, and the count should show
        // even then.
        setNumUnit();
        reload();
    }
    safeRelease(object);
}

void UnitCaching::reload() {
    std::vector<std::string> keys;
    std::vector<bool> descending;
    sortKeys(m_sortIndex, keys, descending);
    // Element 2 is the direction of the chosen column, after the fixed is_using and favorite_flg;
    // sortKeys always fills at least three. orderPressed passes it to the order dialog.
    m_descending = descending[2];
    if (!m_scrollView) return;
    startLoadingAnime(false);
    m_scrollView->setSortType(m_sortIndex);
    m_scrollView->sort(keys, descending, m_sortIndex);
    // An empty grid builds no cell, which would leave the loading layer up.
    if (m_scrollView->getRowCount() == 0) endLoadingAnime();
    m_scrollView->setContentOffset(m_savedOffset, false);
    setNumUnit();
}

// Brings m_picks in line with the grid for one row. The grid decides: a uid without a selection
// number is not added, or is taken out. With picks A, B, C, deselecting B leaves A, C, so pick
// order survives, and the search prevents duplicates.
void UnitCaching::syncPick(Dictionary* row) {
    const std::string uid = RowValue::text(row, "unit_uid");
    const bool picked = m_scrollView && m_scrollView->getSelectionNumber(RowValue::int64Of(row, "unit_uid")) > 0;
    auto it = std::find(m_picks.begin(), m_picks.end(), uid);
    if (picked && it == m_picks.end()) m_picks.push_back(uid);
    if (!picked && it != m_picks.end()) m_picks.erase(it);
}

void UnitCaching::itemPressed(int index) {
    auto* row = m_units ? dynamic_cast<Dictionary*>(m_units->objectAtIndex(static_cast<unsigned int>(index), true)) : nullptr;
    if (!row || RowValue::intOf(row, "is_using") != 0) return;
    syncPick(row);
    // Count and sums are rebuilt from all picks on each tap instead of being adjusted, so
    // deselecting needs no subtraction and errors cannot build up.
    m_rareCount = 0;
    long long gold = 0, medals = 0;
    for (const std::string& uid : m_picks) {
        Dictionary* picked = boxRow(uid);
        // Such a pick adds nothing to the totals but stays in m_picks; the confirmation dialog
        // leaves it out as well.
        if (!picked || RowValue::intOf(picked, "is_using") != 0) continue;
        if (RowValue::intOf(picked, "rarity") > 2) ++m_rareCount;
        if (RowValue::has(picked, "rare_coin")) medals += std::atoll(RowValue::text(picked, "rare_coin").c_str());
        gold += m_controller->getSellPrice(picked);
    }
    // The sound climbs with the number of picks: one pick plays 50, ten play 59. The lower bound
    // of 1 means that removing the last pick also plays 50 instead of 49.
    m_selectSe = 49 + std::max<int>(1, static_cast<int>(m_picks.size()));
    SoundManager::getInstance()->playSe(m_selectSe);
    setLabel(m_sellPrice, UnitCachingDlg::formatCapped(gold, UnitCachingDlg::kGoldCap));
    setLabel(m_getTotalCoin, UnitCachingDlg::formatCapped(medals, UnitCachingDlg::kMedalCap));
}

void UnitCaching::okPressed(Object*, unsigned int) {
    if (m_picks.empty()) return;
    // m_rareCount comes from the last itemPressed, so it must be reset wherever m_picks is
    // cleared, as resultDlgClosed does.
    if (m_rareCount == 0) return showConfirmDialog();
    Array* rare = Array::create();
    for (const std::string& uid : m_picks) {
        Dictionary* row = boxRow(uid);
        // The same limit as in itemPressed: rarity 3 is listed in the warning, rarity 2 is not.
        if (row && RowValue::intOf(row, "rarity") > 2) rare->addObject(row);
    }
    Dictionary* dictionary = Dictionary::create();
    dictionary->setObject(rare, "units");
    dictionary->setObject(String::create("警告"), "title");
    dictionary->setObject(String::create("★3以上のレアモンスターが含まれています。\n売却をしてよろしいですか？"), "comment");
    dictionary->setObject(String::create("はい"), "btn_ok");
    dictionary->setObject(String::create("いいえ"), "btn_cancel");
    UnitWarnDlg::show(dictionary, callfuncI_selector(UnitCaching::modalConfirm), this);
}

// Any button other than 1 ends the sale attempt here, with the picks still in place for another
// try.
void UnitCaching::modalConfirm(int button) {
    if (button == 1) showConfirmDialog();
}

void UnitCaching::showConfirmDialog() {
    auto* dlg = dynamic_cast<UnitCachingDlg*>(loadCCB2(UnitCachingDlg::kLoaderInfo));
    BaseScene* host = BaseScene::get();
    if (!dlg || !host) return;
    // Stays disabled until cachingDlgClose sees a cancelled sale or resultDlgClosed ends a
    // completed one, so the list cannot be re-sorted in between.
    if (m_btnOrder) m_btnOrder->setTouchEnabled(false);
    dlg->setCallback(saleresult_selector(UnitCaching::cachingDlgClose), this);
    host->addModalDlg(dlg, 6);
    Array* rows = Array::create();
    for (const std::string& uid : m_picks) {
        Dictionary* row = boxRow(uid);
        if (!row) continue;
        const int price = RowValue::intOf(row, "is_using") != 0 ? 0 : m_controller->getSellPrice(row);
        // UnitCachingDlg::load adds up this "money" entry for its gold total, so it has to be
        // written before the rows are handed over.
        row->setObject(String::create(std::to_string(price)), "money");
        rows->addObject(row);
    }
    dlg->load(rows, nullptr);
}

// Result 1 with a dictionary means the sale went through; anything else counts as cancelled and
// keeps the picks. The dialog releases the reply as soon as this returns, so the message text is
// put together here and the reply is not stored.
void UnitCaching::cachingDlgClose(int result, Object* reply) {
    BaseScene* host = BaseScene::get();
    if (host) host->removeModalDlg();
    auto* data = dynamic_cast<Dictionary*>(reply);
    if (result != 1 || !data) {
        if (m_btnOrder) m_btnOrder->setTouchEnabled(true);
        return;
    }
    const std::string message = "モンスターを" + withCommas(data, "price") + "ゴールドで売却しました\n \n" +
                                "ゴールド　" + withCommas(data, "money_before") + " → " +
                                withCommas(data, "money_after") + "\n" + "メダル　" +
                                withCommas(data, "rare_coin_before") + " → " + withCommas(data, "rare_coin_after");
    if (Player* player = Player::get()) player->setParams();
    if (host) host->updateHeader();
    ModalDlg::show(message.c_str(), callfuncI_selector(UnitCaching::resultDlgClosed), this, "OK", nullptr);
    SoundManager::getInstance()->playSe(kDoneSe);
}

void UnitCaching::resultDlgClosed(int) {
    // Grid selection and m_picks have to be cleared together. syncPick only looks at the tapped
    // row, so units left selected in the grid would be missing from the totals and the sale.
    if (m_scrollView) m_scrollView->clearSelectedUnits();
    m_picks.clear();
    m_rareCount = 0;
    resetLabels();
    sellUnitBox();
    if (m_btnOrder) m_btnOrder->setTouchEnabled(true);
}

void UnitCaching::onLongTapped(int index) {
    // Stored because closing the detail leads through onEnter to reload, which scrolls back to
    // this offset.
    if (m_scrollView) m_savedOffset = m_scrollView->getContentOffset();
    auto* row = m_units ? dynamic_cast<Dictionary*>(m_units->objectAtIndex(static_cast<unsigned int>(index), true)) : nullptr;
    auto* detail = row ? dynamic_cast<UnitDetail*>(loadCCB2(UnitDetail::kLoaderInfo)) : nullptr;
    if (!detail) return;
    detail->load(nullptr, UnitDetail::kMine, String::create(RowValue::text(row, "unit_uid")), nullptr, nullptr, nullptr,
                 0, 0, "0");
    pushLayer(detail, true, false);
}

void UnitCaching::orderPressed(Object*, unsigned int) {
    if (m_orderDlg) return;
    m_orderDlg = OrderDlg::open(OrderDlg::kTypeUnit, m_sortIndex, m_descending ? 1 : 0, kOrderTitle,
                                callfuncI_selector(UnitCaching::orderSelected), this);
    if (!m_orderDlg) return;
    if (m_btnOrder) m_btnOrder->setTouchEnabled(false);
}

void UnitCaching::orderSelected(int index) {
    if (m_btnOrder) m_btnOrder->setTouchEnabled(true);
    if (m_orderDlg) setLabel(m_nowOrder, m_orderDlg->selectedTypeName());
    // Cleared so that orderPressed can open the dialog again; until then it ignores further
    // presses.
    m_orderDlg = nullptr;
    if (index != m_sortIndex) {
        m_sortIndex = index;
        UserDefault::getInstance()->setIntegerForKey(kSortKey, index);
        UserDefault::getInstance()->flush();
        // Set before reload, which applies m_savedOffset after sorting. An unchanged index skips
        // the whole block, including the write to UserDefault.
        if (m_scrollView) m_savedOffset = Point(0, m_scrollView->minContainerOffset().y);
        reload();
    }
    if (BaseScene* host = BaseScene::get()) host->removeModalDlg();
}

void UnitCaching::prevPressed(Object*, unsigned int) {
    if (m_leaving) return;
    // The menu is loaded before m_leaving is set, so if loading fails the screen stays usable and
    // the button can be pressed again.
    DataLayer* menu = loadCCB2(UnitLayer::kLoaderInfo);
    if (!menu) return;
    m_leaving = true;
    replaceLayer(menu, true, true);
}

void UnitCaching::enterTransFinished() {
    AnimDataLayer::enterTransFinished();
    checkShowfirstDescriptionDlg();
}

// Runs when the enter transition has finished. The flag is stored only after the dialog has been
// added to the host, so if the dialog or the host is lacking, the next entry tries again.
void UnitCaching::checkShowfirstDescriptionDlg() {
    UserDefault* settings = UserDefault::getInstance();
    if (settings->getBoolForKey(kFirstVisitKey, false)) return;
    auto* dlg = dynamic_cast<FirstDescriptionDlg*>(loadCCB2(FirstDescriptionDlg::kLoaderInfo));
    BaseScene* host = BaseScene::get();
    if (!dlg || !host) return;
    dlg->initialize(3);
    dlg->setEndAction(this, callfunc_selector(UnitCaching::firstDescriptionDlgClosed));
    host->addModalDlg(dlg, 11);
    settings->setBoolForKey(kFirstVisitKey, true);
    settings->flush();
}

void UnitCaching::firstDescriptionDlgClosed() { sellUnitBox(); }

}  // namespace N_UI
