/*
 * Runs the friend list screen, from the request on entry to the cells and the screens opened from
 * them. onEnter() restores the stored order and asks for the list; the reply comes back to
 * onControllerCompleted(), which writes the counts and calls redraw(). redraw() turns the order
 * into a column and a direction, and load() builds the cells from the Friend model, not from the
 * reply. Picking another order goes through redraw() alone, with no new call of getFriendList().
 * Taps arrive as cell indices, and the cell's own row dictionary feeds the detail screens.
 */
#include "UI/Other/Friend/FriendListLayer.h"

#include <cstdio>
#include <cstring>

#include "UI/ItemScrollView.h"
#include "UI/OrderDlg.h"
#include "UI/Other/Friend/FriendDetaileLayer.h"
#include "UI/Other/Friend/FriendListItem.h"
#include "UI/ShieldLayerLoader.h"
#include "UI/Unit/UnitDetail.h"
#include "controller/FriendController.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/device/UserDefault.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/text/LabelProtocol.h"
#include "model/Friend.h"
#include "model/ModelContainer.h"
#include "model/RowValue.h"

using namespace engine;

namespace N_UI {

namespace {
// A null node or one that is no label is skipped without an error, because dynamic_cast yields
// null for both. Callers can therefore pass members the layout has not bound.
void setText(Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<LabelProtocol*>(node)) label->setString(text.c_str());
}
void show(Node* node, bool visible) {
    if (node) node->setVisible(visible);
}
// Guards the index into kOrderTitle and the key table: 0 and 8 pass, -1 and 9 do not.
bool validOrder(int order) { return order >= 0 && order < FriendListLayer::kOrderCount; }
}  // namespace

// Names and loader functions pair up by index, and the leading 3 in kLoaderInfo is the length of
// both arrays. A class added to one array needs its partner at the same place and a higher count.
const char* const FriendListLayer::kClassName[] = {"FriendListLayer", "ItemScrollView", "ShieldLayer"};
const LoadFunc FriendListLayer::kLoadFunc[] = {&loaderFunc<FriendListLayerLoader>, &loaderFunc<ItemScrollViewLoader>,
                                               &loaderFunc<ShieldLayerLoader>};
const LoaderInfo FriendListLayer::kLoaderInfo = {3, FriendListLayer::kClassName, FriendListLayer::kLoadFunc, true, true};
// Indexed by order and parallel to the table in sortKeyOf(), so both must change together: order 5
// shows "HP" and sorts by u_friend.buffed_hp. The last, empty entry lies outside the valid orders.
const char* const FriendListLayer::kOrderTitle[kOrderCount + 1] = {
    "ランク", "プレイ", "レベル", "必要エナジー", "攻撃力", "HP", "レア度", "属性", "タイプ", ""};

FriendListLayer::SortKey FriendListLayer::sortKeyOf(int order) {
    // Direction is set per column. Order 0 puts the highest user level first, while order 1 is
    // ascending, so the friend with the fewest minutes since the last play leads.
    static const SortKey kKeys[kOrderCount] = {
        {"u_friend.user_level", true}, {"u_friend.minutes", false},   {"u_friend.unit_level", true},
        {"m_unit.cost", true},         {"u_friend.buffed_atk", true}, {"u_friend.buffed_hp", true},
        {"m_unit.rarity", true},       {"m_unit.race_id", false},     {"m_unit.unit_type", false}};
    return validOrder(order) ? kKeys[order] : kKeys[kDefaultOrder];
}

int FriendListLayer::storedOrder() {
    const int order = UserDefault::getInstance()->getIntegerForKey(kOrderKey, kDefaultOrder);
    // The setting is checked on reading because the result indexes kOrderTitle directly in
    // onEnter().
    return validOrder(order) ? order : kDefaultOrder;
}

FriendListLayer* FriendListLayer::create() { return createNode<FriendListLayer>(); }

bool FriendListLayer::init() {
    if (!AnimDataLayer::init()) return false;
    setTag(kNodeTag);
    m_controller = new FriendController();
    return true;
}

FriendListLayer::~FriendListLayer() {
    // The scroll view holds this layer as its delegate, so the link is cut before the reference is
    // given up; a view that lived on would otherwise call a destroyed object.
    if (m_scrollView) m_scrollView->setItemScrollViewDelegate(nullptr);
    safeRelease(m_controller);
    safeRelease(m_orderDlg);
    safeRelease(m_btnOrder);
    safeRelease(m_scrollView);
    safeRelease(m_nowOrder);
    safeRelease(m_nowFriend);
    safeRelease(m_limitFriend);
    safeRelease(m_titleBar);
    safeRelease(m_countBar);
    safeRelease(m_noFriend);
}

ControllerBase* FriendListLayer::getController() const { return m_controller; }

bool FriendListLayer::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this) return false;
    if (strcmp(name, "scrollView") == 0)
        return LayoutMemberBinding::bind(m_scrollView, node, kSourcePath, __FUNCTION__, __LINE__), true;
    // Maps layout names to the members they fill. The table is rebuilt on each call because the
    // slots are addresses inside this object. m_bgScreen and m_bgGradie are inherited members.
    struct Member {
        const char* name;
        Node** slot;
    } nodes[] = {{"btnOrder", &m_btnOrder},       {"nowOrder", &m_nowOrder}, {"nowFriend", &m_nowFriend},
                 {"limitFriend", &m_limitFriend}, {"titleBar", &m_titleBar}, {"countBar", &m_countBar},
                 {"noFriend", &m_noFriend},       {"bgScreen", &m_bgScreen}, {"bgGradie", &m_bgGradie}};
    // The comma operator makes the result true whatever bind() yields, so a known name counts as
    // assigned; an unknown one falls through to false.
    for (Member& m : nodes)
        if (strcmp(name, m.name) == 0) return LayoutMemberBinding::bind(*m.slot, node, kSourcePath, __FUNCTION__, __LINE__), true;
    return false;
}

SEL_CCControlHandler FriendListLayer::onResolveCCBCCControlSelector(Object* target, const char* name) {
    if (target != this || !name) return nullptr;
    if (strcmp(name, "btnPressed") == 0) return cccontrol_selector(FriendListLayer::btnPressed);
    if (strcmp(name, "prevPressed") == 0) return cccontrol_selector(FriendListLayer::prevPressed);
    if (strcmp(name, "orderPressed") == 0) return cccontrol_selector(FriendListLayer::orderPressed);
    return nullptr;
}

void FriendListLayer::onEnter() {
    AnimDataLayer::onEnter();
    // Read again on each entry, and before getFriendList(), so that the order is settled when the
    // reply leads to redraw().
    m_sortOrder = storedOrder();
    setText(m_nowOrder, kOrderTitle[m_sortOrder]);
    setBgPict(static_cast<EBG>(8), 1);
    if (m_countBar) m_countBar->setZOrder(1);
    if (m_titleBar) m_titleBar->setZOrder(2);
    if (m_btnOrder) m_btnOrder->setZOrder(5);
    if (m_scrollView) m_scrollView->checkLongTap();
    getFriendList();
}

void FriendListLayer::getFriendList() { getData(m_controller, &FriendController::getFriendList); }

// Takes over one reference to the reply and releases it on every path. A reply that is null or not
// a dictionary changes nothing on the screen.
void FriendListLayer::onControllerCompleted(Object* reply) {
    auto* result = dynamic_cast<Dictionary*>(reply);
    if (result) {
        setText(m_nowFriend, RowValue::text(result, "friend_num"));
        setText(m_limitFriend, RowValue::text(result, "friend_max"));
        if (m_scrollView) m_scrollView->clearAllItems();
        Friend* friends = Friend::getInstance();
        // Clears the count that FriendScene::menuRows() shows as the badge of the list row. save()
        // must come before destroyInstance(), so that the zero is stored before the instance is
        // dropped.
        friends->setProperty("friend_new_count", String::create("0"));
        friends->save();
        Friend::destroyInstance();
        if (RowValue::intOf(result, "friend_num") > 0) {
            if (m_scrollView) {
                // Delegate and tap action are set only when there are friends; with none, the else
                // branch shows the empty notice and hides the count bar.
                m_scrollView->setItemScrollViewDelegate(this);
                m_scrollView->setButtonAction(callfuncI_selector(FriendListLayer::itemPressed), this);
            }
            redraw();
        } else {
            show(m_noFriend, true);
            show(m_bgScreen, true);
            show(m_countBar, false);
        }
    }
    // result points to the same object as reply, so the release has to follow its last use.
    if (reply) reply->release();
}

void FriendListLayer::redraw() {
    const SortKey key = sortKeyOf(m_sortOrder);
    m_sortColumn = key.column;
    m_descending = key.descending;
    // The controller gets the key before load() reads the list. m_descending is also kept for
    // orderPressed(), which hands the direction to the dialog.
    if (m_controller) m_controller->setSortKey(m_sortColumn, m_descending);
    load();
}

// Rebuilds the cells from the Friend model. If no usable row is found it returns before clearing,
// so cells already in the view stay.
void FriendListLayer::load() {
    if (!m_scrollView) return;
    Friend* friends = Friend::getInstance();
    ModelContainer* list = friends->getList();
    const unsigned int count = list ? list->count() : 0;
    Array* rows = Array::create();
    // Sixteen bytes hold any 32-bit int: at most eleven characters and the terminator.
    char order[16];
    snprintf(order, sizeof order, "%d", m_sortOrder);
    for (unsigned int i = 0; i < count; ++i) {
        auto* row = dynamic_cast<Dictionary*>(list->objectAtIndex(i, true));
        if (!row) continue;
        // Every row carries the order in force as text, for example "1" for the play time order,
        // so the value travels with the data given to each cell.
        row->setObject(String::create(order), "sort_criterion");
        rows->addObject(row);
    }
    // The rows are gathered in the array by now, and nothing below touches the model again.
    Friend::destroyInstance();
    if (rows->count() == 0) return;
    Dictionary* data = Dictionary::create();
    data->setObject(rows, "data");
    m_scrollView->clearAllItems();
    // The cell type is set before load() hands over the rows and the cell's loader table.
    m_scrollView->initialize(FriendListItem::kFriendList);
    m_scrollView->setLongTapAction(callfuncI_selector(FriendListLayer::onLongTapped), this);
    m_scrollView->load(data, &FriendListItem::kLoaderInfo);
    const Point offset = m_scrollView->getContentOffset();
    // Puts the top of the list at the top of the view; y counts upwards from the bottom. With a
    // view 400 high and content 1000 high the offset is 400 - 1000 = -600; content 250 high gives
    // +150 and also sits at the top.
    m_scrollView->setContentOffset(
        Point(offset.x, m_scrollView->getViewSize().height - m_scrollView->getContainer()->getContentSize().height),
        false);
}

void FriendListLayer::itemPressed(int index) {
    Item* item = m_scrollView ? m_scrollView->getItem(index) : nullptr;
    Dictionary* row = item ? item->getItemData() : nullptr;
    if (!row || !m_controller) return;
    // The chosen row goes to the controller before the detail screen is loaded and initialized.
    m_controller->setSelectedItem(row, "friend");
    DataLayer* detail = loadCCB2(FriendDetaileLayer::kLoaderInfo);
    if (!detail) return;
    detail->initialize(0);
    pushLayer(detail, true, true);
}

void FriendListLayer::onLongTapped(int index) {
    Item* item = m_scrollView ? m_scrollView->getItem(index) : nullptr;
    Dictionary* row = item ? item->getItemData() : nullptr;
    if (!row) return;
    auto* detail = dynamic_cast<UnitDetail*>(loadCCB2(UnitDetail::kLoaderInfo));
    if (!detail) return;
    Array* abilities = Array::create();
    // Three entries are added whatever the row holds, so the position in the array always matches
    // the ability number.
    for (const char* key : {"collection_ability_1", "collection_ability_2", "collection_ability_3"})
        abilities->addObject(String::create(RowValue::text(row, key)));
    detail->load(String::create(RowValue::text(row, "unit_id")), UnitDetail::kOthers, nullptr,
                 String::create(RowValue::text(row, "level")), abilities,
                 String::create(RowValue::text(row, "unit_nickname")), RowValue::intOf(row, "friendship"),
                 RowValue::intOf(row, "unit_skill_level"), RowValue::text(row, "accessory_id"));
    pushLayer(detail, true, false);
}

void FriendListLayer::orderPressed(Object*, unsigned int) {
    // A non-null m_orderDlg means a dialog is open, so a second press cannot stack another one.
    if (m_orderDlg) return;
    auto* dialog = dynamic_cast<OrderDlg*>(loadCCB(OrderDlg::kLoaderInfo));
    if (!dialog) return;
    dialog->initialize(OrderDlg::kTypePlayer, m_sortOrder, m_descending ? 1 : 0);
    dialog->setSelectListener(callfuncI_selector(FriendListLayer::orderSelected), this);
    m_orderDlg = dialog;
    // The extra reference keeps the dialog usable until orderSelected() has read the chosen name
    // from it.
    m_orderDlg->retain();
    if (BaseScene* host = BaseScene::get()) host->addModalDlg(dialog, 11);
}

void FriendListLayer::orderSelected(int order) {
    // The name must be read before the dialog's reference is released on the next line.
    if (m_orderDlg) setText(m_nowOrder, m_orderDlg->selectedTypeName());
    safeRelease(m_orderDlg);
    // Choosing the order already in force saves and redraws nothing, but the dialog is still
    // closed below.
    if (order != m_sortOrder) {
        m_sortOrder = order;
        UserDefault* settings = UserDefault::getInstance();
        settings->setIntegerForKey(kOrderKey, order);
        settings->flush();
        redraw();
    }
    if (BaseScene* host = BaseScene::get()) host->removeModalDlg();
}

// FriendScene::itemPressed() pushes this screen, so a pop is enough to go back to the menu.
void FriendListLayer::prevPressed(Object*, unsigned int) { popLayer(true, true); }

}  // namespace N_UI
