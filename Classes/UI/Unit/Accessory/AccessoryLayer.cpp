/*
 * Lists the player's accessories in two modes, equipping and selling. The rows come from the
 * controller's cache or, when that is empty, from a request; dispAccessoryList completes them with
 * master data in place and reload hands them to the scroll view. A tap stores the accessory in the
 * controller and then sends a request or opens a dialog, unit popup or unit picker. Replies arrive
 * in onControllerCompleted, which branches by tag and then clears the selection. Dialog callbacks
 * rebuild the list from the cache, and the scroll offset saved before each tap keeps the player's
 * place.
 */
#include "UI/Unit/Accessory/AccessoryLayer.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "UI/BaseScene.h"
#include "UI/ControlButton.h"
#include "UI/ItemScrollView.h"
#include "UI/ModalDlg.h"
#include "UI/ShieldLayerLoader.h"
#include "UI/Unit/Accessory/AccessoryListItem.h"
#include "UI/Unit/Accessory/AccessorySaleDlg.h"
#include "UI/Unit/BaseSelect.h"
#include "UI/Unit/UnitInfo.h"
#include "controller/AccessoryController.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/text/LabelProtocol.h"
#include "engine/widgets/Control.h"
#include "model/RowValue.h"

using namespace engine;

namespace N_UI {

namespace {

const char* const kSource = "Classes/UI/Unit/Accessory/UI_AccessoryLayer";
const int kBackground = 9;

// A null node, or one that is not a label, is passed over, so a layout may leave a label out.
void setLabel(Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<LabelProtocol*>(node)) label->setString(text.c_str());
}

void put(Dictionary* to, const char* key, Dictionary* from, const char* fromKey) {
    to->setObject(String::create(RowValue::text(from, fromKey)), key);
}

// Accepts a text only if all of it is one decimal number: "" and "12a" fail, the latter because
// parsing stops at the "a". errno has to be cleared first, since strtoll sets it on overflow but
// does not reset it on success.
bool parseUid(const std::string& text, long long& out) {
    if (text.empty()) return false;
    errno = 0;
    char* end = nullptr;
    out = std::strtoll(text.c_str(), &end, 10);
    return errno == 0 && end && *end == '\0';
}

}  // namespace

const char* const AccessoryLayer::kClassName[] = {"AccessoryLayer", "ShieldLayer", "ItemScrollView"};
const LoadFunc AccessoryLayer::kLoadFunc[] = {&loaderFunc<AccessoryLayerLoader>, &loaderFunc<ShieldLayerLoader>,
                                              &loaderFunc<ItemScrollViewLoader>};
// The count of 3 has to match both arrays, whose entries belong together by position.
const LoaderInfo AccessoryLayer::kLoaderInfo = {3, AccessoryLayer::kClassName, AccessoryLayer::kLoadFunc, true, true};

AccessoryLayer* AccessoryLayer::create() { return createNode<AccessoryLayer>(); }

bool AccessoryLayer::init() {
    if (!AnimDataLayer::init()) return false;
    setTag(kNodeTag);
    // The controller exists only from here on. The selection setters and getters use it without a
    // test, so they must not be called on a layer whose init has not succeeded.
    m_controller = new AccessoryController();
    return true;
}

AccessoryLayer::~AccessoryLayer() {
    safeRelease(m_scrollView);
    safeRelease(m_noItem);
    safeRelease(m_num);
    safeRelease(m_btnChange);
    safeRelease(m_controller);
    safeRelease(m_list);
    safeRelease(m_listDict);
}

bool AccessoryLayer::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this) return false;
// Each use expands to a test that binds the node and returns true, so the first matching name ends
// the method.
#define VOSK_BIND(member, text) \
    if (strcmp(name, text) == 0) return LayoutMemberBinding::bind(member, node, kSource, __FUNCTION__, __LINE__), true
    VOSK_BIND(m_scrollView, "scrollView");
    VOSK_BIND(m_noItem, "noItem");
    VOSK_BIND(m_num, "num");
    VOSK_BIND(m_btnChange, "btnChange");
    VOSK_BIND(m_bgScreen, "bgScreen");
    VOSK_BIND(m_bgGradie, "bgGradie");
    VOSK_BIND(m_prevBtn, "prevBtn");
    VOSK_BIND(m_viewTitle, "viewTitle");
#undef VOSK_BIND
    return false;
}

SEL_CCControlHandler AccessoryLayer::onResolveCCBCCControlSelector(Object* target, const char* name) {
    if (target != this || !name) return nullptr;
    if (strcmp(name, "changePressed") == 0) return cccontrol_selector(AccessoryLayer::changePressed);
    if (strcmp(name, "prevPressed") == 0) return cccontrol_selector(AccessoryLayer::prevPressed);
    return nullptr;
}

void AccessoryLayer::setSelectedUnit(const std::string& unitId, const std::string& unitUid) {
    m_controller->setSelectedUnitId(unitId);
    m_controller->setSelectedUnitUid(unitUid);
}

void AccessoryLayer::setSelectedAccessory(const std::string& accessoryId, const std::string& accessoryUid,
                                          const std::string& accessoryName) {
    m_controller->setSelectedAccessoryId(accessoryId);
    m_controller->setSelectedAccessoryUid(accessoryUid);
    m_controller->setSelectedAccessoryName(accessoryName);
}

std::string AccessoryLayer::getSelectedUnitId() const { return m_controller->getSelectedUnitId(); }

std::string AccessoryLayer::getSelectedUnitUid() const { return m_controller->getSelectedUnitUid(); }

// Numbers are compared by value, so "0012" and "12" are the same uid. If either text is not a
// plain number the two are compared letter by letter.
bool AccessoryLayer::sameUid(const std::string& a, const std::string& b) {
    long long x = 0, y = 0;
    if (parseUid(a, x) && parseUid(b, y)) return x == y;
    return a == b;
}

// Takes over both references. The new object is retained before the old one is released because
// callers pass the current member back in, as in setList(m_list, data); the other order could
// destroy the object that is about to be kept.
void AccessoryLayer::setList(Array* list, Dictionary* dictionary) {
    if (list) list->retain();
    safeRelease(m_list);
    m_list = list;
    if (dictionary) dictionary->retain();
    safeRelease(m_listDict);
    m_listDict = dictionary;
}

// Reports through the controller. The result is a constant false, which callers returning void
// cast away.
bool AccessoryLayer::failed() {
    m_controller->errorProc();
    return false;
}

void AccessoryLayer::onEnter() {
    AnimDataLayer::onEnter();
    setBgPict(static_cast<EBG>(kBackground), 1);
    if (BaseScene* host = BaseScene::get()) host->changeButton(BaseScene::kSceneUnit);
    setPageTitle();
    setChangeButtonImage();
    // Both stay hidden until it is known whether there are rows; dispAccessoryList then shows one
    // of them.
    if (m_noItem) m_noItem->setVisible(false);
    if (m_btnChange) m_btnChange->setVisible(false);
    if (!setupAccessoryList()) {
        // The old rows are dropped before the request goes out, so a tap in the meantime finds no
        // row. The reply fills the list through the kList branch.
        setList(nullptr, m_listDict);
        callAccessoryListApi(0);
    }
}

// Returns false, changing nothing, when the cache is missing or empty; what to do then is left to
// the caller. On success it has already reloaded the view.
bool AccessoryLayer::setupAccessoryList() {
    Array* cached = m_controller->getCacheAccessoryList();
    if (!cached || cached->count() == 0) return false;
    Dictionary* dictionary = Dictionary::create();
    // The scroll view reads its rows from a dictionary by key. The same array is kept in m_list,
    // so what dispAccessoryList adds to the rows is what the list items get to see.
    dictionary->setObject(cached, "accessories");
    setList(cached, dictionary);
    reload();
    return true;
}

// Works in two passes: the first collects the ids in use, the second copies the master data into
// each row. Master data is thus asked for once for the whole list and not row by row.
void AccessoryLayer::dispAccessoryList() {
    const unsigned int rows = m_list ? m_list->count() : 0;
    setLabel(m_num, " " + std::to_string(rows) + " / " + std::to_string(kBoxLimit));
    if (rows == 0) {
        if (m_noItem) m_noItem->setVisible(true);
        if (m_btnChange) {
            m_btnChange->setTouchEnabled(false);
            m_btnChange->setVisible(false);
        }
        return;
    }
    if (m_noItem) m_noItem->setVisible(false);
    if (m_btnChange) {
        m_btnChange->setTouchEnabled(true);
        m_btnChange->setVisible(true);
    }
    // The dictionaries serve as sets: the value "1" means nothing, and an id that occurs in
    // several rows is stored once.
    Dictionary* accessoryIds = Dictionary::create();
    Dictionary* unitIds = Dictionary::create();
    for (Object* o : m_list->objects()) {
        auto* row = dynamic_cast<Dictionary*>(o);
        if (!row) continue;
        accessoryIds->setObject(String::create("1"), RowValue::text(row, "accessory_id"));
        const std::string unitId = RowValue::text(row, "unit_id");
        if (!unitId.empty()) unitIds->setObject(String::create("1"), unitId);
    }
    Dictionary* units = m_controller->makeTargetUnitMaster(unitIds);
    Dictionary* accessories = m_controller->makeTargetAccessoryMaster(accessoryIds);
    // Without accessory masters no row can be completed, so this is an error. Missing unit data is
    // not one yet, because it may be that no accessory is being worn.
    if (!accessories || accessories->count() == 0) return (void)failed();
    for (Object* o : m_list->objects()) {
        auto* row = dynamic_cast<Dictionary*>(o);
        if (!row) continue;
        auto* master = dynamic_cast<Dictionary*>(accessories->objectForKey(RowValue::text(row, "accessory_id")));
        if (!master) return (void)failed();
        put(row, "accessory_name", master, "accessory_name");
        put(row, "accessory_detail", master, "accessory_detail");
        put(row, "accessory_rarity", master, "rarity");
        put(row, "accessory_price", master, "price");
        put(row, "ability_id", master, "ability_id");
        const std::string unitId = RowValue::text(row, "unit_id");
        // An empty unit_id or 0 means that no unit wears the accessory, so the row gets no unit
        // data and the lookup below is skipped.
        if (unitId.empty() || RowValue::intOf(row, "unit_id") == 0) continue;
        auto* unit = dynamic_cast<Dictionary*>(units ? units->objectForKey(unitId) : nullptr);
        if (!unit) return (void)failed();
        // The unit's rarity goes under "rarity" and the accessory's under "accessory_rarity"
        // above, so the two do not overwrite each other. The unit's name needs a new key for the
        // same reason of clarity within the shared row.
        for (const char* key : {"unit_id", "unit_type", "rarity", "race_id", "cost", "atk", "hp"}) put(row, key, unit, key);
        put(row, "unit_name", unit, "name");
    }
}

// The rows are completed first because the list items are built from them in load. With no list
// the view is left cleared.
void AccessoryLayer::reload() {
    dispAccessoryList();
    if (!m_scrollView) return;
    m_scrollView->clearAllItems();
    if (!m_list) return;
    m_scrollView->initialize(m_showType);
    m_scrollView->setButtonAction(itembutton_selector(AccessoryLayer::accessoryPressed), this);
    m_scrollView->load(m_listDict, &AccessoryListItem::kLoaderInfo, "accessories");
    if (!m_offsetSaved) {
        const unsigned int rows = m_list->count();
        const float content = m_scrollView->getContentSize().height;
        // Only the first load measures a row: content 1000 high with 10 rows gives 100. The test
        // for 0 rows avoids a division by zero.
        m_rowHeight = rows ? content / static_cast<float>(rows) : 0;
        // The vertical offset counts from the bottom, so the top of the list is at view height
        // minus content height: a 400 high view on 1000 of content starts at -600.
        m_scrollView->setContentOffset(Point(0, m_scrollView->getViewSize().height - content), false);
        m_savedOffset = Point(0, m_scrollView->minContainerOffset().y);
        m_offsetSaved = true;
    } else {
        // Later loads go back to the place saved by saveOffset or adjusted after a sale.
        m_scrollView->setContentOffset(m_savedOffset, false);
    }
}

void AccessoryLayer::saveOffset() {
    if (m_scrollView) m_savedOffset = m_scrollView->getContentOffset();
}

void AccessoryLayer::changePressed(Object*, unsigned int) {
    // The offset has to be read before changeView, as the reload there rebuilds the items and then
    // scrolls to the saved value.
    saveOffset();
    changeView();
}

// Switches between the two modes. setupAccessoryList reloads by itself when the cache has rows;
// the reload after it makes sure that the new mode is also applied when it has none.
void AccessoryLayer::changeView() {
    m_showType = m_showType == kShowSale ? kShowEquip : kShowSale;
    setPageTitle();
    setChangeButtonImage();
    setupAccessoryList();
    reload();
}

void AccessoryLayer::setPageTitle() {
    if (m_showType == kShowSale) setLabel(m_viewTitle, "アクセサリー売却");
    else if (m_showType == kShowEquip) setLabel(m_viewTitle, "アクセサリー装備");
}

void AccessoryLayer::setChangeButtonImage() {
    if (!m_btnChange) return;
    // The button names where it leads, not the current mode: 売却 (sell) while equipping, 戻る (back)
    // while selling.
    if (m_showType == kShowSale) m_btnChange->setTitleForState("戻る", kControlStateNormal);
    else if (m_showType == kShowEquip) m_btnChange->setTitleForState("売却", kControlStateNormal);
}

void AccessoryLayer::prevPressed(Object*, unsigned int) {
    // Selling counts as a step inside this screen, so going back returns to equipping first and
    // leaves the layer only from there.
    if (m_showType == kShowSale) return changeView();
    popLayer(true, m_fromType != kFromDetail);
}

// An index outside the list, or a row that is not a dictionary, ends the tap without effect. What
// follows depends on the mode, on whether a unit was chosen beforehand and on whether some unit
// wears the accessory.
void AccessoryLayer::accessoryPressed(int index, int, Item*, Object*) {
    saveOffset();
    auto* row = m_list && index >= 0 && static_cast<unsigned int>(index) < m_list->count()
                    ? dynamic_cast<Dictionary*>(m_list->objectAtIndex(static_cast<unsigned int>(index)))
                    : nullptr;
    if (!row) return;
    const std::string wearer = RowValue::text(row, "unit_uid");
    BaseScene* host = BaseScene::get();
    if (m_showType == kShowSale) {
        // An accessory that a unit is wearing cannot be put up for sale.
        if (!wearer.empty()) return;
        // The request methods take no arguments, so the selection has to be in the controller
        // before the dialog is confirmed. The name is kept for the message shown after the sale.
        setSelectedAccessory(RowValue::text(row, "accessory_id"), RowValue::text(row, "accessory_uid"),
                             RowValue::text(row, "accessory_name"));
        auto* dlg = dynamic_cast<AccessorySaleDlg*>(loadCCB2(AccessorySaleDlg::kLoaderInfo));
        if (!dlg || !host) return;
        dlg->setCallback(callfuncI_selector(AccessoryLayer::callbackSaleConfirm), this);
        host->addModalDlg(dlg, 11);
        dlg->showConfirmDlg(RowValue::text(row, "accessory_name"), RowValue::text(row, "accessory_price"),
                            RowValue::text(row, "accessory_id"), RowValue::text(row, "accessory_rarity"));
    } else if (m_showType == kShowEquip) {
        setSelectedAccessory(RowValue::text(row, "accessory_id"), RowValue::text(row, "accessory_uid"),
                             RowValue::text(row, "accessory_name"));
        const std::string selectedUid = m_controller->getSelectedUnitUid();
        // A unit was chosen before this screen opened, so the tap acts at once. With unit uid 15
        // chosen, an accessory worn by 15 is taken off; one worn by 20, or by nobody, is put on
        // 15.
        if (!m_controller->getSelectedUnitId().empty() && !selectedUid.empty()) {
            if (!wearer.empty() && sameUid(wearer, selectedUid)) callAccessoryUnEquipApi();
            else callAccessoryEquipApi();
        } else if (!wearer.empty()) {
            // No unit is chosen but one wears the accessory: that unit is shown in a popup, whose
            // selection callback ends in callbackUnEquip.
            auto* popup = dynamic_cast<UnitInfo*>(loadCCB2(UnitInfo::kLoaderInfo));
            if (!popup || !host) return;
            popup->setType(UnitInfo::kTypeAccessory);
            popup->setUnitUid(wearer);
            popup->setCallbackSelect(callfunc_selector(AccessoryLayer::callbackUnEquip), this);
            popup->setSelectedAccessory(m_controller->getSelectedAccessoryId(), m_controller->getSelectedAccessoryUid());
            host->addModalDlg(popup, 11);
        } else {
            // Neither a chosen unit nor a wearer: the player picks a unit on a new layer, which is
            // told the accessory to equip.
            auto* picker = dynamic_cast<BaseSelect*>(loadCCB2(BaseSelect::kLoaderInfo));
            if (!picker) return;
            picker->setType(BaseSelect::kTypeAccessory);
            picker->setSelectedAccessory(m_controller->getSelectedAccessoryId(), m_controller->getSelectedAccessoryUid());
            pushLayer(picker, true, true);
        }
    }
}

void AccessoryLayer::callbackSaleConfirm(int button) {
    // The sale request goes out only for the confirm button; any other leaves the list as it is.
    if (button == AccessorySaleDlg::kConfirmTag) callAccessorySaleApi();
}

void AccessoryLayer::callbackUpdateList(int) {
    // The last accessory gone: the list empties instead of keeping the sold row.
    if (!setupAccessoryList()) {
        Dictionary* dictionary = Dictionary::create();
        dictionary->setObject(Array::create(), "accessories");
        // m_list becomes null, so the reload below counts 0 rows, shows the empty notice and
        // clears the scroll view.
        setList(nullptr, dictionary);
    }
    reload();
}

// Only tells the player; the list is rebuilt when the dialog is closed. It serves both the unit
// popup and an equip reply that reports a removal.
void AccessoryLayer::callbackUnEquip() {
    ModalDlg::show("解除しました", "アクセサリーを解除しました。", callfuncI_selector(AccessoryLayer::callbackUpdateList),
                   this, "OK", nullptr);
}

void AccessoryLayer::callAccessoryListApi(int) {
    // A false result means that the request could not be started, so the error is reported here.
    // Otherwise the reply comes to onControllerCompleted; the three requests below work alike.
    if (!getData(m_controller, &AccessoryController::getAccessoryList)) m_controller->errorProc();
}

void AccessoryLayer::callAccessoryEquipApi() {
    if (!getData(m_controller, &AccessoryController::equipAccessory)) m_controller->errorProc();
}

void AccessoryLayer::callAccessoryUnEquipApi() {
    if (!getData(m_controller, &AccessoryController::unEquipAccessory)) m_controller->errorProc();
}

void AccessoryLayer::callAccessorySaleApi() {
    if (!getData(m_controller, &AccessoryController::sellAccessory)) m_controller->errorProc();
}

// Handles the replies to the four requests. A reply without usable "data" is treated as an empty
// one, so the branches can read from data without a null test.
void AccessoryLayer::onControllerCompleted(Object* object) {
    auto* reply = dynamic_cast<Dictionary*>(object);
    auto* data = reply ? dynamic_cast<Dictionary*>(reply->objectForKey("data")) : nullptr;
    if (!data) data = Dictionary::create();
    // Holding data in m_listDict keeps it alive after the reply is released at the end. The rows
    // stay as they are; only a list reply replaces them.
    setList(m_list, data);
    const int tag = RowValue::intOf(reply, "tag");
    BaseScene* host = BaseScene::get();
    if (tag == AccessoryController::kList) {
        auto* accessories = dynamic_cast<Array*>(data->objectForKey("accessories"));
        if (!accessories) {
            // A list reply without rows gets an empty array, placed in data as well, so that
            // m_list and m_listDict go on sharing one array.
            accessories = Array::create();
            data->setObject(accessories, "accessories");
        }
        setList(accessories, data);
        reload();
    } else if (tag == AccessoryController::kSell) {
        auto* dlg = dynamic_cast<AccessorySaleDlg*>(loadCCB2(AccessorySaleDlg::kLoaderInfo));
        if (dlg && host) {
            dlg->setCallback(callfuncI_selector(AccessoryLayer::callbackUpdateList), this);
            host->addModalDlg(dlg, 11);
            // The name comes from the selection made at the tap, not from the reply.
            dlg->showCompleteDlg(m_controller->getSelectedAccessoryName(), RowValue::text(data, "price"),
                                 RowValue::text(data, "money_before"), RowValue::text(data, "money_after"));
        }
        if (host) host->updateHeader();
        const unsigned int rows = m_list ? m_list->count() : 0;
        // With one to five rows the saved place is given up and the next reload starts at the top
        // again. With more, the offset moves by one row to match the shorter content: ten rows of
        // 100 in a 400 high view have their top at -600, nine at -500.
        if (rows >= 1 && rows <= 5) m_offsetSaved = false;
        else if (rows > 5) m_savedOffset.y += m_rowHeight;
    } else if (tag == AccessoryController::kEquip) {
        // equip_flag 1 means that the accessory was put on; any other value is reported as a
        // removal.
        if (RowValue::intOf(data, "equip_flag") == 1)
            ModalDlg::show("装備しました", "アクセサリーを装備しました。",
                           callfuncI_selector(AccessoryLayer::callbackUpdateList), this, "OK", nullptr);
        else
            callbackUnEquip();
    }
    // Opened from a unit's detail, the screen keeps that unit, so the next tap applies to it too.
    // Otherwise the choice is forgotten and the next tap asks for a unit again.
    if (m_fromType != kFromDetail) {
        m_controller->setSelectedUnitId("");
        m_controller->setSelectedUnitUid("");
    }
    // Done after the branches above, which may still need the selection for their messages.
    m_controller->setSelectedAccessoryId("");
    m_controller->setSelectedAccessoryUid("");
    // The reply is released here as the last step, after everything needed from it has been read
    // or retained.
    safeRelease(object);
}

}  // namespace N_UI
