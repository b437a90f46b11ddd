/*
 * Shows the owned units in a grid and lets the player reorder them, open one or leave. On the
 * first entry onEnter asks for the box through getData, and onControllerCompleted takes the reply,
 * fills the count label and calls reload, which builds the grid once and afterwards only sorts it.
 * Taps, long taps and the order button open other views; their handlers store the scroll offset
 * first, because reload puts m_savedOffset back. The chosen order lives in UserDefault under
 * kSortKey, which the sale list also reads, so a change on one screen shows on the other.
 */
#include "UI/Unit/UnitBox/UnitBox.h"

#include <cstring>

#include "UI/BaseScene.h"
#include "UI/ControlButton.h"
#include "UI/ItemTableView.h"
#include "UI/OrderDlg.h"
#include "UI/ShieldLayerLoader.h"
#include "UI/Unit/BaseSelect.h"
#include "UI/Unit/UnitDetail.h"
#include "UI/Unit/UnitInfo.h"
#include "UI/Unit/UnitItem.h"
#include "controller/UnitBoxController.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/device/UserDefault.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/text/LabelProtocol.h"
#include "model/ModelContainer.h"
#include "model/RowValue.h"

using namespace engine;

namespace N_UI {

namespace {

const char* const kSource = "Classes/UI/Unit/UnitBox/UI_UnitBox";

// A null node or one that is not a label fails the cast and is skipped, so callers need not check
// whether the layout bound the member.
void setLabel(Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<LabelProtocol*>(node)) label->setString(text.c_str());
}

// An index outside 0 to 8 gets title 1; 8 is the last title in kOrderTitle, and index 9 would
// return the closing nullptr.
const char* titleOf(int index) { return UnitBox::kOrderTitle[index >= 0 && index <= 8 ? index : 1]; }

}  // namespace

const char* const UnitBox::kClassName[] = {"UnitBox", "ItemTableView", "ShieldLayer"};
const LoadFunc UnitBox::kLoadFunc[] = {&loaderFunc<UnitBoxLoader>, &loaderFunc<ItemTableViewLoader>,
                                       &loaderFunc<ShieldLayerLoader>};
const LoaderInfo UnitBox::kLoaderInfo = {3, UnitBox::kClassName, UnitBox::kLoadFunc, true, true};
// The position in this table is the sort index that is stored and sorted by, so the titles cannot
// be reordered alone. OrderDlg::open gets the table without a length, and the nullptr marks its
// end.
const char* const UnitBox::kOrderTitle[] = {"お気に入り", "入手順", "レベル", "エナジー", "攻撃力",
                                            "HP",         "レア度", "属性",   "タイプ",   nullptr};

UnitBox* UnitBox::create() { return createNode<UnitBox>(); }

bool UnitBox::init() {
    if (!AnimDataLayer::init()) return false;
    setTag(kNodeTag);
    m_controller = new UnitBoxController();
    return true;
}

UnitBox::~UnitBox() {
    // m_orderDlg is not released here, since the screen only borrows that pointer and
    // orderSelected clears it.
    safeRelease(m_controller);
    safeRelease(m_data);
    safeRelease(m_titleBar);
    safeRelease(m_nowOrder);
    safeRelease(m_orderBtn);
    safeRelease(m_scrollView);
    safeRelease(m_numUnitLayer);
    safeRelease(m_numUnit);
}

bool UnitBox::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this) return false;
// Returns from the enclosing method on a name match. The comma expression makes the answer true
// whatever bind does, and __LINE__ gives the line of the use, not of the macro.
#define VOSK_BIND(member, text) \
    if (strcmp(name, text) == 0) return LayoutMemberBinding::bind(member, node, kSource, __FUNCTION__, __LINE__), true
    VOSK_BIND(m_titleBar, "titleBar");
    VOSK_BIND(m_nowOrder, "nowOrder");
    VOSK_BIND(m_orderBtn, "orderBtn");
    VOSK_BIND(m_scrollView, "scrollView");
    VOSK_BIND(m_numUnitLayer, "numUnitLayer");
    VOSK_BIND(m_numUnit, "numUnit");
    VOSK_BIND(m_prevBtn, "prevBtn");
    VOSK_BIND(m_bgScreen, "bgScreen");
    VOSK_BIND(m_bgGradie, "bgGradie");
#undef VOSK_BIND
    return false;
}

SEL_CCControlHandler UnitBox::onResolveCCBCCControlSelector(Object* target, const char* name) {
    if (target != this || !name) return nullptr;
    if (strcmp(name, "prevPressed") == 0) return cccontrol_selector(UnitBox::prevPressed);
    if (strcmp(name, "orderPressed") == 0) return cccontrol_selector(UnitBox::orderPressed);
    return nullptr;
}

void UnitBox::onEnter() {
    AnimDataLayer::onEnter();
    m_sortIndex = UserDefault::getInstance()->getIntegerForKey(kSortKey, 0);
    setLabel(m_nowOrder, titleOf(m_sortIndex));
    // Coming back from a pushed layer such as the unit detail ends here: the box was already
    // received, so the grid is re-sorted and its offset restored without a second request.
    if (m_received) return reload();
    if (m_titleBar) m_titleBar->setZOrder(2);
    if (m_numUnitLayer) m_numUnitLayer->setZOrder(1);
    if (m_orderBtn) m_orderBtn->setZOrder(5);
    getUnitBox();
}

void UnitBox::getUnitBox() { getData(m_controller, &UnitBoxController::getUnitBox); }

void UnitBox::onControllerCompleted(Object* reply) {
    auto* result = dynamic_cast<Dictionary*>(reply);
    m_received = true;
    const int unitNum = RowValue::intOf(result, "unit_num");
    Dictionary* sorted = m_controller->getSortedUnitBox({"is_using", "unit_uid"}, {true, false});
    auto* data = dynamic_cast<ModelContainer*>(sorted->objectForKey("data"));
    // Retain comes before the release of the old container, because both may be the same object
    // and releasing first could destroy it.
    if (data) data->retain();
    safeRelease(m_data);
    m_data = data;
    // With 37 rows and a unit_num of 100 the label reads "37/100"; without a container the first
    // number is 0.
    setLabel(m_numUnit, std::to_string(m_data ? m_data->count() : 0) + "/" + std::to_string(unitNum));
    reload();
    // This handler owns the reply and gives it up here, so nothing above may keep a pointer to it
    // without a retain.
    safeRelease(reply);
}

void UnitBox::reload() {
    std::vector<std::string> keys;
    std::vector<bool> descending;
    BaseSelect::sortKeys(m_sortIndex, keys, descending);
    m_descending = descending[1];
    if (!m_scrollView) return;
    m_scrollView->setSortType(m_sortIndex);
    // Runs once per screen. m_data must be the same container that load3 receives in result,
    // because itemPressed and onLongTapped look up the grid's index in m_data.
    if (!m_built) {
        auto* temporary = new UnitBoxController();
        Dictionary* result = temporary->getSortedUnitBox(keys, descending);
        auto* data = dynamic_cast<ModelContainer*>(result->objectForKey("data"));
        if (data) data->retain();
        safeRelease(m_data);
        m_data = data;
        m_scrollView->setItemDelegate(this);
        m_scrollView->setButtonAction(callfuncI_selector(UnitBox::itemPressed), this);
        m_scrollView->initialize(kListKind);
        m_scrollView->load3(result, &UnitItem::kLoaderInfo3);
        m_savedOffset = Point(0, m_scrollView->minContainerOffset().y);
        m_built = true;
        // The rows outlive this controller through the retain on data above.
        temporary->release();
    }
    m_scrollView->sort(keys, descending, m_sortIndex);
    m_scrollView->setContentOffset(m_savedOffset, false);
}

void UnitBox::saveOffset() {
    if (m_scrollView) m_savedOffset = m_scrollView->getContentOffset();
}

void UnitBox::itemPressed(int index) {
    // Must precede the popup: dlgClosed calls reload, which scrolls to m_savedOffset and would
    // otherwise jump to an older position.
    saveOffset();
    auto* row = m_data ? dynamic_cast<Dictionary*>(m_data->objectAtIndex(static_cast<unsigned int>(index), true)) : nullptr;
    if (!row) return;
    m_controller->setSelectedItem(row);
    auto* popup = dynamic_cast<UnitInfo*>(loadCCB2(UnitInfo::kLoaderInfo));
    BaseScene* host = BaseScene::get();
    if (!popup || !host) return;
    // Disabled only once popup and host both exist, since dlgClosed, which enables the button
    // again, runs only for a popup that was shown.
    if (m_orderBtn) m_orderBtn->setTouchEnabled(false);
    popup->SetCallback(callfunc_selector(UnitBox::dlgClosed), this);
    popup->setType(UnitInfo::kTypeBox);
    host->addModalDlg(popup, 6);
}

void UnitBox::dlgClosed() {
    reload();
    if (m_orderBtn) m_orderBtn->setTouchEnabled(true);
    if (BaseScene* host = BaseScene::get()) host->removeModalDlg();
}

void UnitBox::onLongTapped(int index) {
    saveOffset();
    auto* row = m_data ? dynamic_cast<Dictionary*>(m_data->objectAtIndex(static_cast<unsigned int>(index), true)) : nullptr;
    auto* detail = row ? dynamic_cast<UnitDetail*>(loadCCB2(UnitDetail::kLoaderInfo)) : nullptr;
    if (!detail) return;
    detail->load(nullptr, UnitDetail::kMine, String::create(RowValue::text(row, "unit_uid")), nullptr, nullptr, nullptr,
                 0, 0, "0");
    pushLayer(detail, true, false);
}

void UnitBox::orderPressed(Object*, unsigned int) {
    // A non-null m_orderDlg means the dialog is still open, so a second press cannot stack another
    // one.
    if (m_leaving || m_orderDlg) return;
    m_orderDlg = OrderDlg::open(OrderDlg::kTypeUnit, m_sortIndex, m_descending ? 1 : 0, kOrderTitle,
                                callfuncI_selector(UnitBox::orderSelected), this);
    if (!m_orderDlg) return;
    saveOffset();
    if (m_orderBtn) m_orderBtn->setTouchEnabled(false);
}

void UnitBox::orderSelected(int index) {
    if (m_orderBtn) m_orderBtn->setTouchEnabled(true);
    // The title is read from the dialog before the pointer is dropped, and the dialog itself is
    // removed at the end of this method.
    if (m_orderDlg) setLabel(m_nowOrder, m_orderDlg->selectedTypeName());
    m_orderDlg = nullptr;
    if (index != m_sortIndex) {
        m_sortIndex = index;
        UserDefault::getInstance()->setIntegerForKey(kSortKey, index);
        UserDefault::getInstance()->flush();
        // Replaces the offset saved in orderPressed, so reload shows the new order from its start.
        // Choosing the current order again skips this block and leaves the grid where it was.
        if (m_scrollView) m_savedOffset = Point(0, m_scrollView->minContainerOffset().y);
        reload();
    }
    if (BaseScene* host = BaseScene::get()) host->removeModalDlg();
}

void UnitBox::prevPressed(Object*, unsigned int) {
    // The flag is set on the first press and not reset, so a quick second press cannot pop another
    // layer.
    if (m_leaving) return;
    m_leaving = true;
    popLayer(true, true);
}

}  // namespace N_UI
