/*
 * Shows either the received or the sent friend requests, chosen by m_tab, and sends the player's
 * answers to them. Each round follows one path: callbackReload asks the controller for the current
 * tab's list, onControllerCompleted receives the reply, and reload fills the scroll view from the
 * rows held in FriendApproval or FriendRequest. A cell button or a bulk button opens a dialog,
 * whose callback sends the answer, and that reply leads back to callbackReload. m_lastRequest ties
 * the steps together, because one completion method serves all the requests and a reply is
 * interpreted by the kind noted there before sending.
 */
#include "UI/Other/Friend/FriendApplyPendingLayer.h"

#include <cstdio>
#include <cstring>

#include "UI/ItemScrollView.h"
#include "UI/ModalDlg.h"
#include "UI/Other/Friend/FriendListItem.h"
#include "UI/ShieldLayerLoader.h"
#include "UI/Unit/UnitDetail.h"
#include "controller/FriendController.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/layout/LayoutMemberBinding.h"
#include "engine/text/LabelProtocol.h"
#include "engine/widgets/Control.h"
#include "model/FriendApproval.h"
#include "model/FriendRequest.h"
#include "model/ModelContainer.h"
#include "model/RowValue.h"

using namespace engine;

namespace N_UI {

namespace {
// A null node or one that is not a label makes the cast give null, so the call then does nothing
// and callers need no check of their own.
void setText(Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<LabelProtocol*>(node)) label->setString(text.c_str());
}
void show(Node* node, bool visible) {
    if (node) node->setVisible(visible);
}
// Ignores a missing button or a node that is not a Control, so a layout without the tab buttons
// still works.
void tabButton(Node* node, bool highlighted, bool touches) {
    auto* control = dynamic_cast<Control*>(node);
    if (!control) return;
    control->setHighlighted(highlighted);
    control->setTouchEnabled(touches);
}
}  // namespace

// The names and the loader functions below are paired by position, and the 3 in kLoaderInfo is the
// length of both arrays. A new cell or layer class needs an entry in each array and a higher
// count.
const char* const FriendApplyPendingLayer::kClassName[] = {"FriendApplyPendingLayer", "ItemScrollView", "ShieldLayer"};
const LoadFunc FriendApplyPendingLayer::kLoadFunc[] = {&loaderFunc<FriendApplyPendingLayerLoader>,
                                                       &loaderFunc<ItemScrollViewLoader>, &loaderFunc<ShieldLayerLoader>};
const LoaderInfo FriendApplyPendingLayer::kLoaderInfo = {3, FriendApplyPendingLayer::kClassName,
                                                         FriendApplyPendingLayer::kLoadFunc, true, true};

FriendApplyPendingLayer* FriendApplyPendingLayer::create() { return createNode<FriendApplyPendingLayer>(); }

bool FriendApplyPendingLayer::init() {
    if (!AnimDataLayer::init()) return false;
    setTag(kNodeTag);
    m_controller = new FriendController();
    // No request rows of an earlier visit before the first reply.
    FriendApproval* approvals = FriendApproval::getInstance();
    // The two models are reached through shared instances that outlive this layer's use of them,
    // so rows may still be there from before. Each getInstance is matched by one destroyInstance,
    // here and in reload and rowOf.
    approvals->removeAll();
    FriendApproval::destroyInstance();
    FriendRequest* requests = FriendRequest::getInstance();
    requests->removeAll();
    FriendRequest::destroyInstance();
    return true;
}

FriendApplyPendingLayer::~FriendApplyPendingLayer() {
    // The lists hold a plain pointer to this layer as their delegate. It is cleared before
    // anything is released, since a list that something else keeps alive would otherwise call into
    // a destroyed layer.
    for (ItemScrollView* list : {m_approvalScrollView, m_pendingScrollView})
        if (list) list->setItemScrollViewDelegate(nullptr);
    safeRelease(m_controller);
    safeRelease(m_lastResult);
    for (Node** n : {&m_nowFriend, &m_limitFriend, &m_apporoval, &m_pending, &m_allReject, &m_allDrop, &m_noApproval})
        safeRelease(*n);
    safeRelease(m_approvalScrollView);
    safeRelease(m_pendingScrollView);
}

ControllerBase* FriendApplyPendingLayer::getController() const { return m_controller; }

bool FriendApplyPendingLayer::onAssignCCBMemberVariable(Object* target, const char* name, Node* node) {
    if (target != this) return false;
    if (strcmp(name, "approvalScrollView") == 0)
        return LayoutMemberBinding::bind(m_approvalScrollView, node, kSourcePath, __FUNCTION__, __LINE__), true;
    if (strcmp(name, "pendingScrollView") == 0)
        return LayoutMemberBinding::bind(m_pendingScrollView, node, kSourcePath, __FUNCTION__, __LINE__), true;
    // Maps layout names to member slots, so that a further node needs only one more row. Names are
    // compared exactly, which is why a spelling such as "apporoval" cannot be changed here alone.
    // A match returns true whatever bind does, and an unknown name returns false.
    struct Member {
        const char* name;
        Node** slot;
    } nodes[] = {{"nowFriend", &m_nowFriend}, {"limitFriend", &m_limitFriend}, {"apporoval", &m_apporoval},
                 {"pending", &m_pending},     {"allReject", &m_allReject},     {"allDrop", &m_allDrop},
                 {"noApproval", &m_noApproval}, {"bgScreen", &m_bgScreen},     {"bgGradie", &m_bgGradie},
                 {"prevBtn", &m_prevBtn},     {"viewTitle", &m_viewTitle}};
    for (Member& m : nodes)
        if (strcmp(name, m.name) == 0) return LayoutMemberBinding::bind(*m.slot, node, kSourcePath, __FUNCTION__, __LINE__), true;
    return false;
}

SEL_CCControlHandler FriendApplyPendingLayer::onResolveCCBCCControlSelector(Object* target, const char* name) {
    if (target != this || !name) return nullptr;
    if (strcmp(name, "btnPressed") == 0) return cccontrol_selector(FriendApplyPendingLayer::btnPressed);
    if (strcmp(name, "prevPressed") == 0) return cccontrol_selector(FriendApplyPendingLayer::prevPressed);
    if (strcmp(name, "btnAllDrop") == 0) return cccontrol_selector(FriendApplyPendingLayer::btnAllDrop);
    if (strcmp(name, "btnAllReject") == 0) return cccontrol_selector(FriendApplyPendingLayer::btnAllReject);
    return nullptr;
}

// Fetches on each entry, not only on the first, so the list is renewed when the layer is entered
// again. The tab must be set through initialize before this point to decide the first request.
void FriendApplyPendingLayer::onEnter() {
    AnimDataLayer::onEnter();
    setBgPict(static_cast<EBG>(8), 1);
    for (ItemScrollView* list : {m_approvalScrollView, m_pendingScrollView})
        if (list) list->checkLongTap();
    callbackReload(0);
}

void FriendApplyPendingLayer::getFriendApprovalList() {
    // Noted before the request goes out, because onControllerCompleted selects its branch by this
    // value.
    m_lastRequest = FriendController::kApprovalList;
    getData(m_controller, &FriendController::getFriendApprovalList);
}

void FriendApplyPendingLayer::getFriendRequestList() {
    m_lastRequest = FriendController::kRequestList;
    getData(m_controller, &FriendController::getFriendRequestList);
}

// The argument is ignored; it is there so that the method can also serve as a dialog callback.
// That way the message of a refused answer is followed by a new fetch once it is closed.
void FriendApplyPendingLayer::callbackReload(int) {
    if (m_tab == kReceived) getFriendApprovalList();
    else getFriendRequestList();
}

void FriendApplyPendingLayer::btnPressed(Object* sender, unsigned int) {
    auto* node = dynamic_cast<Node*>(sender);
    // The sender's tag picks the tab: 0 means received and any other value means sent. A sender
    // that is not a node counts as received.
    m_tab = node && node->getTag() != 0 ? kSent : kReceived;
    const bool sent = m_tab == kSent;
    // Only the button of the tab not being shown takes touches, so tapping the current tab does
    // not start another fetch.
    tabButton(m_apporoval, sent, sent);
    tabButton(m_pending, sent, !sent);
    show(m_allReject, !sent);
    show(m_allDrop, sent);
    callbackReload(0);
}

// Handles the replies to list fetches and to answers alike. A list reply is drawn by reload, while
// an answer only triggers a new fetch, so the cells are never edited in place. A reply that is not
// a Dictionary changes nothing on the screen.
void FriendApplyPendingLayer::onControllerCompleted(Object* reply) {
    auto* result = dynamic_cast<Dictionary*>(reply);
    if (result) {
        // The new reply is retained before the old one is released, so the order also holds if
        // both are the same object.
        result->retain();
        safeRelease(m_lastResult);
        m_lastResult = result;
        switch (m_lastRequest) {
        case FriendController::kApprovalList:
        case FriendController::kRequestList: reload(m_tab, result); break;
        case FriendController::kApprove:
        case FriendController::kCancel:
            // A status other than "1" shows the server's message first and fetches after it is
            // closed. The text returned for "msg" lives until the end of the whole statement, so
            // the pointer is valid during the call to show.
            if (RowValue::text(result, "status") == "1") callbackReload(0);
            else
                ModalDlg::show(RowValue::text(result, "msg").c_str(),
                               callfuncI_selector(FriendApplyPendingLayer::callbackReload), this, "OK", nullptr);
            break;
        case FriendController::kReject: callbackReload(0); break;
        default: break;
        }
    }
    // This method gives up the reference that came with the reply, also when the cast failed.
    // m_lastResult stays valid through its own retain above.
    if (reply) reply->release();
}

// Rebuilds the screen from a list reply. The friend numbers and the count come from the reply
// itself, but the cells come from the model's rows. Both lists are emptied first, so nothing of
// the other tab or of an earlier fetch remains.
void FriendApplyPendingLayer::reload(int tab, Dictionary* reply) {
    show(m_bgScreen, false);
    setText(m_noApproval, "");
    m_friendNum = RowValue::intOf(reply, "friend_num");
    m_friendMax = RowValue::intOf(reply, "friend_max");
    // The longest int, -2147483648, takes 11 characters and a terminator, so 16 bytes are enough.
    char text[16];
    snprintf(text, sizeof text, "%d", m_friendNum);
    setText(m_nowFriend, text);
    snprintf(text, sizeof text, "%d", m_friendMax);
    setText(m_limitFriend, text);
    for (ItemScrollView* list : {m_approvalScrollView, m_pendingScrollView})
        if (list) list->clearAllItems();

    const bool sent = tab == kSent;
    // A reference, so the assignment below updates the count of the shown tab only. btnAllReject
    // and btnAllDrop later test these counts.
    int& count = sent ? m_requestCount : m_approvalCount;
    count = RowValue::intOf(reply, sent ? "request_count" : "approval_count");
    // With nothing to list, the tab's own message and the background appear and the method ends
    // before any cell is made. The background was hidden at the top, so it does not linger once
    // there are rows again.
    if (count < 1) {
        setText(m_noApproval, sent ? "現在フレンド申請を\nしていません" : "現在フレンド申請は\n届いていません");
        show(m_bgScreen, true);
        return;
    }
    ItemScrollView* list = sent ? m_pendingScrollView : m_approvalScrollView;
    show(sent ? m_approvalScrollView : m_pendingScrollView, false);
    show(list, true);
    if (!list) return;
    bool& remembered = sent ? m_pendingRemembered : m_approvalRemembered;
    if (!remembered) {
        m_pristineOffset = list->getContentOffset();
        remembered = true;
    } else {
        list->setContentOffset(m_pristineOffset, false);
    }
    // One cell per stored row, whatever count the server sent.
    Model* model = sent ? static_cast<Model*>(FriendRequest::getInstance()) : FriendApproval::getInstance();
    Array* rows = model->getList();
    const unsigned int n = rows ? rows->count() : 0;
    auto* container = dynamic_cast<ModelContainer*>(rows);
    list->addItem(sent ? FriendListItem::kRequest : FriendListItem::kApproval, static_cast<int>(n),
                  &FriendListItem::kLoaderInfo);
    list->setButtonAction(itembutton_selector(FriendApplyPendingLayer::btnCallback), this);
    list->setItemScrollViewDelegate(this);
    list->setLongTapAction(callfuncI_selector(FriendApplyPendingLayer::onLongTapped), this);
    for (unsigned int i = 0; i < n; ++i) {
        auto* row = dynamic_cast<Dictionary*>(container ? container->objectAtIndex(i, true) : rows->objectAtIndex(i));
        Item* item = list->getItem(static_cast<int>(i));
        // A row that is not a Dictionary leaves its cell unfilled but keeps its place, so cell i
        // still belongs to row i.
        if (!row || !item) continue;
        item->load(row, nullptr);
        // The tag repeats the row index. The index handed to btnCallback and onLongTapped is
        // likewise used by rowOf to look the row up again.
        item->setTag(static_cast<int>(i));
        item->setTouchEnabled(false);
    }
    if (sent) FriendRequest::destroyInstance();
    else FriendApproval::destroyInstance();
}

// Looks the row up again in the model instead of keeping pointers in the cells. Returns null for a
// missing list, for an index outside 0 to count - 1, and for an entry that is not a Dictionary;
// with 3 rows, index 3 gives null.
Dictionary* FriendApplyPendingLayer::rowOf(int tab, int index) const {
    Model* model = tab == kSent ? static_cast<Model*>(FriendRequest::getInstance()) : FriendApproval::getInstance();
    Array* rows = model->getList();
    auto* container = dynamic_cast<ModelContainer*>(rows);
    Dictionary* row = nullptr;
    if (rows && index >= 0 && static_cast<unsigned int>(index) < rows->count())
        row = dynamic_cast<Dictionary*>(container ? container->objectAtIndex(index, true) : rows->objectAtIndex(index));
    if (tab == kSent) FriendRequest::destroyInstance();
    else FriendApproval::destroyInstance();
    return row;
}

void FriendApplyPendingLayer::ask(const char* text, SEL_CallFuncI callback) {
    ModalDlg::show(text, callback, this, "はい", "いいえ");
}

void FriendApplyPendingLayer::btnCallback(int index, int number, Item*, Object*) {
    // Kept because the dialog callback receives only the answer, not the row it concerns.
    m_selectedIndex = index;
    switch (number) {
    case FriendListItem::kBtnApprove:
        // Approving adds a friend, so it stops at the limit: with 50 of 50 the notice appears,
        // with 49 of 50 the question does. Rejecting and cancelling are not limited.
        if (m_friendNum >= m_friendMax)
            ModalDlg::show("既にフレンド数上限に達しているため\n申請することは出来ません",
                           callfuncI_selector(FriendApplyPendingLayer::callbackNone), this, "OK", nullptr);
        else
            ask("申請を承認しますか？", callfuncI_selector(FriendApplyPendingLayer::callbackApprove));
        break;
    case FriendListItem::kBtnReject: ask("申請を拒否しますか？", callfuncI_selector(FriendApplyPendingLayer::callbackReject)); break;
    case FriendListItem::kBtnCancel:
        ask("申請をキャンセルしますか？", callfuncI_selector(FriendApplyPendingLayer::callbackCancel));
        break;
    default: break;
    }
}

// Common end of the three single answers. A cancel concerns a sent request and the other two a
// received one, so the kind decides which model is read, not m_tab. For example, kCancel with
// index 2 sends the friend_user_id of the third sent row.
void FriendApplyPendingLayer::answer(int kind, int reply) {
    // 0 is the refusing answer of the dialog; nothing is sent and m_lastRequest keeps its value.
    if (reply == 0) return;
    Dictionary* row = rowOf(kind == FriendController::kCancel ? kSent : kReceived, m_selectedIndex);
    if (!row) return;
    String* id = String::create(RowValue::text(row, "friend_user_id"));
    m_lastRequest = kind;
    if (kind == FriendController::kApprove) putData(m_controller, &FriendController::setFriendApproval, id);
    else if (kind == FriendController::kReject) putData(m_controller, &FriendController::rejectFriendApproval, id);
    else putData(m_controller, &FriendController::cancelFriendRequest, id);
}

void FriendApplyPendingLayer::callbackApprove(int reply) { answer(FriendController::kApprove, reply); }
void FriendApplyPendingLayer::callbackReject(int reply) { answer(FriendController::kReject, reply); }
void FriendApplyPendingLayer::callbackCancel(int reply) { answer(FriendController::kCancel, reply); }

void FriendApplyPendingLayer::btnAllReject(Object*, unsigned int) {
    // The count comes from the last reply for this tab, so before the first one it is 0 and the
    // button does nothing.
    if (m_approvalCount < 1) return;
    ask("現在の申請をすべて拒否しますか？", callfuncI_selector(FriendApplyPendingLayer::allRejectCallback));
}

void FriendApplyPendingLayer::allRejectCallback(int reply) {
    if (reply == 0) return;
    // Shares its kind with the single rejection, so the reply takes the same branch and fetches
    // the list again.
    m_lastRequest = FriendController::kReject;
    getData(m_controller, &FriendController::rejectFriendApprovalAll);
}

void FriendApplyPendingLayer::btnAllDrop(Object*, unsigned int) {
    if (m_requestCount < 1) return;
    ask("現在の申請依頼をすべて取り下げますか？", callfuncI_selector(FriendApplyPendingLayer::alertCancelRequestCallback));
}

void FriendApplyPendingLayer::alertCancelRequestCallback(int reply) {
    if (reply == 0) return;
    // Shares its kind with the single cancel, so here too a status other than "1" shows the
    // server's message.
    m_lastRequest = FriendController::kCancel;
    getData(m_controller, &FriendController::cancelFriendRequestAll);
}

// Opens the unit of the tapped request's owner from the values in the row, without a request to
// the server from this method. A missing row or a layout that does not load leaves the screen as
// it is.
void FriendApplyPendingLayer::onLongTapped(int index) {
    Dictionary* row = rowOf(m_tab, index);
    if (!row) return;
    auto* detail = dynamic_cast<UnitDetail*>(loadCCB2(UnitDetail::kLoaderInfo));
    if (!detail) return;
    // The three abilities are added in key order, one entry per key, so their position in the
    // array tells them apart.
    Array* abilities = Array::create();
    for (const char* key : {"collection_ability_1", "collection_ability_2", "collection_ability_3"})
        abilities->addObject(String::create(RowValue::text(row, key)));
    detail->load(String::create(RowValue::text(row, "unit_id")), UnitDetail::kOthers, nullptr,
                 String::create(RowValue::text(row, "level")), abilities,
                 String::create(RowValue::text(row, "unit_nickname")), RowValue::intOf(row, "friendship"),
                 RowValue::intOf(row, "unit_skill_level"), RowValue::text(row, "accessory_id"));
    pushLayer(detail, true, false);
}

void FriendApplyPendingLayer::prevPressed(Object*, unsigned int) { popLayer(true, true); }

}  // namespace N_UI
