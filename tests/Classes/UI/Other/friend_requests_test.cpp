// The friend requests: the two tabs and their empty texts, the confirmations with "いいえ", the
// friend limit, the all-buttons' guards, refused answers and a refetch after every answer.
#include <gtest/gtest.h>

#include "Classes/UI/Other/OtherFixture.h"
#include "support/NodeSearch.h"
#include "UI/ControlButton.h"
#include "UI/ItemScrollView.h"
#include "UI/ModalDlg.h"
#include "UI/Other/Friend/FriendApplyPendingLayer.h"
#include "UI/Other/Friend/FriendListItem.h"
#include "UI/Unit/UnitDetail.h"
#include "UI/Unit/UnitItem.h"
#include "engine/base/String.h"
#include "engine/text/LabelTTF.h"
#include "model/RowValue.h"

using N_UI::FriendApplyPendingLayer;
using N_UI::FriendListItem;
using N_UI::ModalDlg;

namespace othertest {
namespace {

// Drives the screen of received and sent friend requests from served lists, through the
// confirmation dialogs, to the requests that go out. SetUp serves both lists and enters the host
// scene, and open then loads the screen and waits for the first list. A test that needs other list
// data serves it before open, or before the tab is switched. Dialogs are answered through press,
// where tag 1 agrees and tag 0 declines. Since press waits until idle, requests can be counted
// straight after it. In this reply %C and %N are gaps that fill replaces.
const char* const kReceived =
    R"({"approval_count":"%C","friend_num":"%N","friend_max":"50","list":[)"
    R"({"friend_user_id":"501","user_name":"ミオ","user_level":"3","minutes":"5","unit_id":"10","unit_level":"1"},)"
    R"({"friend_user_id":"502","user_name":"レン","user_level":"4","minutes":"6","unit_id":"11","unit_level":"2"}]})";
// Has no gaps to fill and is served as it stands.
const char* const kSent =
    R"({"request_count":"1","friend_num":"2","friend_max":"50","list":[)"
    R"({"friend_user_id":"401","user_name":"シン","user_level":"4","minutes":"70","unit_id":"10","unit_level":"1"}]})";

// Works on a copy, so the constant stays intact, and replaces the first %C and the first %N. A
// text lacking either makes find return npos, on which replace throws. For example,
// fill(kReceived, "2", "50") sets friend_num equal to the friend_max of 50, a full friend list.
std::string fill(std::string text, const std::string& count, const std::string& friends) {
    text.replace(text.find("%C"), 2, count);
    text.replace(text.find("%N"), 2, friends);
    return text;
}

class FriendRequestsTest : public OtherFixture {
protected:
    void SetUp() override {
        OtherFixture::SetUp();
        setUser({{"user_id", "500"}});
        serveData("friend/friend_approval_list", fill(kReceived, "2", "2"));
        serveData("friend/friend_request_list", kSent);
        enterHost();
    }
    // Returns only after waitIdle, so the received list has been answered and its cells can be
    // read.
    FriendApplyPendingLayer* open() {
        auto* screen = dynamic_cast<FriendApplyPendingLayer*>(N_UI::loadCCB2(FriendApplyPendingLayer::kLoaderInfo));
        EXPECT_NE(nullptr, screen);
        if (!screen) return nullptr;
        push(screen);
        waitIdle();
        return screen;
    }
    // Takes the last open dialog as the top one. Null when none is open or when it is not a
    // ModalDlg.
    ModalDlg* topModal() {
        std::vector<engine::Node*> open = hostDialogs();
        return open.empty() ? nullptr : dynamic_cast<ModalDlg*>(open.back());
    }
    static std::string commentOf(ModalDlg* d) { return d && d->getComment() ? d->getComment()->getString() : "<none>"; }
    // Finds the button by its tag, since a dialog may lack one of the two, and sends the touch
    // event to it directly. ASSERT here leaves only this helper, so the test itself goes on after
    // a null dialog.
    void press(ModalDlg* dialog, int tag) {
        ASSERT_NE(nullptr, dialog);
        for (N_UI::ControlButton* b : {dialog->getBtnOK(), dialog->getBtnCancel()})
            if (b && b->getTag() == tag) {
                b->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
                frames(2);
                waitIdle();
                return;
            }
        ADD_FAILURE() << "no button with tag " << tag;
    }
    // The static_cast is unchecked: the list must hold nothing but FriendListItem cells.
    static std::vector<std::string> ids(N_UI::ItemScrollView* list) {
        std::vector<std::string> out;
        for (int i = 0; i < list->numItem(); ++i)
            out.push_back(static_cast<FriendListItem*>(list->getItem(i))->getFriendUserId());
        return out;
    }
    // Any tag other than 0 means the sent tab. This only taps, so callers wait until idle before
    // they read the new tab.
    void tab(FriendApplyPendingLayer* s, int tag) { tapTitled(s, tag == 0 ? "届いた申請" : "送った申請"); }
    // A tap on a row's button where it is drawn, the list scrolled to show it.
    void tapRow(N_UI::ItemScrollView* list, int index, int button) {
        auto* cell = dynamic_cast<FriendListItem*>(list->getItem(index));
        ASSERT_NE(nullptr, cell) << "row " << index;
        // Any button other than approve and reject is looked up as cancel.
        const char* title = button == FriendListItem::kBtnApprove  ? "承認"
                            : button == FriendListItem::kBtnReject ? "拒否"
                                                                   : "取消";
        engine::Node* b = testsupport::NodeSearch::buttonTitled(cell, title);
        ASSERT_NE(nullptr, b) << title;
        ASSERT_TRUE(scrollIntoView(b)) << title;
        tap(b);
    }
};

TEST_F(FriendRequestsTest, OpensOnTheReceivedTabAndSwitchesTabs) {
    FriendApplyPendingLayer* s = open();
    ASSERT_NE(nullptr, s);
    EXPECT_EQ(FriendApplyPendingLayer::kNodeTag, s->getTag());
    EXPECT_EQ(1u, requestsTo("friend/friend_approval_list").size());
    // The sent list is not fetched until its tab is opened.
    EXPECT_TRUE(requestsTo("friend/friend_request_list").empty());
    EXPECT_EQ((std::vector<std::string>{"501", "502"}), ids(s->getApprovalScrollView()));
    EXPECT_EQ("2", labelText(s->getNowFriend()));
    EXPECT_EQ("50", labelText(s->getLimitFriend()));
    auto* cell = static_cast<FriendListItem*>(s->getApprovalScrollView()->getItem(0));
    EXPECT_EQ(FriendListItem::kApproval, cell->getCellType());
    EXPECT_TRUE(cell->getApporoval()->isVisible());

    tab(s, 1);
    waitIdle();
    EXPECT_EQ(1u, requestsTo("friend/friend_request_list").size());
    // Switching tabs also empties the list that is left, besides hiding it.
    EXPECT_EQ(0, s->getApprovalScrollView()->numItem());
    EXPECT_EQ((std::vector<std::string>{"401"}), ids(s->getPendingScrollView()));
    EXPECT_TRUE(s->getPendingScrollView()->isVisible());
    EXPECT_FALSE(s->getApprovalScrollView()->isVisible());
    // The button for all rows changes with the tab: allReject belongs to received requests,
    // allDrop to sent ones.
    EXPECT_TRUE(s->getAllDrop()->isVisible());
    EXPECT_FALSE(s->getAllReject()->isVisible());
    EXPECT_TRUE(static_cast<FriendListItem*>(s->getPendingScrollView()->getItem(0))->getCancel()->isVisible());
}

TEST_F(FriendRequestsTest, EmptyTabsShowTheirTextAndTheAllButtonsAskNothing) {
    // These replies replace the ones from SetUp and have no "list" key at all, so the screen has
    // to cope with a missing list.
    serveData("friend/friend_approval_list", R"({"approval_count":"0","friend_num":"2","friend_max":"50"})");
    serveData("friend/friend_request_list", R"({"request_count":"0","friend_num":"2","friend_max":"50"})");
    FriendApplyPendingLayer* s = open();
    ASSERT_NE(nullptr, s);
    EXPECT_EQ("現在フレンド申請は\n届いていません", labelText(s->getNoApproval()));
    EXPECT_TRUE(s->getBgScreen()->isVisible());
    tap(testsupport::NodeSearch::member(s, "allReject"));
    // With no rows the press ends before the question, so there is nothing to confirm and nothing
    // to send.
    EXPECT_TRUE(hostDialogs().empty());
    tab(s, 1);
    waitIdle();
    // The same label serves both tabs, so its text has to change on the switch.
    EXPECT_EQ("現在フレンド申請を\nしていません", labelText(s->getNoApproval()));
    tap(testsupport::NodeSearch::member(s, "allDrop"));
    EXPECT_TRUE(hostDialogs().empty());
}

TEST_F(FriendRequestsTest, ConfirmationsSendTheAnswerAndRefetch) {
    serveData("friend/friend_approval", R"({"status":"1","friend_user_id":"502","msg":"ok","friend_num":"3","friend_max":"50"})");
    // The status "0" is deliberate: a reject shows no message even then.
    serveData("friend/reject", R"({"status":"0","type":"0","friend_user_id":"501"})");
    FriendApplyPendingLayer* s = open();
    ASSERT_NE(nullptr, s);
    const struct {
        int index, button;
        const char* question;
        const char* func;
        // The two cases use different rows, 1 for approve and 0 for reject, so sending the id of
        // the wrong row would show.
        const char* id;
    } cases[] = {{1, FriendListItem::kBtnApprove, "申請を承認しますか？", "friend/friend_approval", "502"},
                 {0, FriendListItem::kBtnReject, "申請を拒否しますか？", "friend/reject", "501"}};
    // Starts at 1 from opening the screen, and each confirmed answer must raise it by one: 2 after
    // the approval, 3 after the reject.
    size_t lists = requestsTo("friend/friend_approval_list").size();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.func);
        tapRow(s->getApprovalScrollView(), c.index, c.button);
        EXPECT_EQ(c.question, commentOf(topModal()));
        press(topModal(), 0);  // いいえ
        EXPECT_TRUE(requestsTo(c.func).empty());
        // Declining closed the dialog, so the question has to be raised again before it can be
        // accepted.
        tapRow(s->getApprovalScrollView(), c.index, c.button);
        press(topModal(), 1);
        ASSERT_EQ(1u, requestsTo(c.func).size());
        EXPECT_EQ(c.id, RowValue::text(paramsOf(requestsTo(c.func)[0]), "user_id"));
        EXPECT_TRUE(hostDialogs().empty()) << "success, and a reject whatever its status, show nothing";
        EXPECT_EQ(++lists, requestsTo("friend/friend_approval_list").size()) << "refetched";
    }
}

TEST_F(FriendRequestsTest, RefusedCancelShowsTheReasonThenRefetches) {
    serveData("friend/cancel", R"({"status":"2","type":"0","friend_user_id":"401","msg":"取り消せません"})");
    FriendApplyPendingLayer* s = open();
    ASSERT_NE(nullptr, s);
    tab(s, 1);
    waitIdle();
    tapRow(s->getPendingScrollView(), 0, FriendListItem::kBtnCancel);
    EXPECT_EQ("申請をキャンセルしますか？", commentOf(topModal()));
    // Accepts the question. The refusal then opens a second dialog, and the press further down
    // closes that one.
    press(topModal(), 1);
    ASSERT_EQ(1u, requestsTo("friend/cancel").size());
    EXPECT_EQ("401", RowValue::text(paramsOf(requestsTo("friend/cancel")[0]), "user_id"));
    EXPECT_EQ("取り消せません", commentOf(topModal()));
    // Still the one fetch made when the tab was opened.
    EXPECT_EQ(1u, requestsTo("friend/friend_request_list").size()) << "not before the message is closed";
    press(topModal(), 1);
    EXPECT_EQ(2u, requestsTo("friend/friend_request_list").size());
}

TEST_F(FriendRequestsTest, TheFriendLimitRefusesApprovalButRejectAllStillWorks) {
    // 50 friends of 50: the limit counts as reached when the two are equal.
    serveData("friend/friend_approval_list", fill(kReceived, "2", "50"));
    FriendApplyPendingLayer* s = open();
    ASSERT_NE(nullptr, s);
    // The refusal appears in place of the usual question, so pressing its button must not send an
    // approval.
    tapRow(s->getApprovalScrollView(), 0, FriendListItem::kBtnApprove);
    EXPECT_EQ("既にフレンド数上限に達しているため\n申請することは出来ません", commentOf(topModal()));
    press(topModal(), 1);
    EXPECT_TRUE(requestsTo("friend/friend_approval").empty());

    // Rejecting adds no friend, so a full friend list does not stand in its way.
    tap(testsupport::NodeSearch::member(s, "allReject"));
    EXPECT_EQ("現在の申請をすべて拒否しますか？", commentOf(topModal()));
    press(topModal(), 1);
    EXPECT_EQ(1u, requestsTo("friend/reject_all").size());
    EXPECT_EQ(2u, requestsTo("friend/friend_approval_list").size());
}

TEST_F(FriendRequestsTest, StoredRowsDecideTheCellsWhateverTheCount) {
    // The reply claims five requests but lists two rows, and the two rows are what the cells are
    // built from.
    serveData("friend/friend_approval_list", fill(kReceived, "5", "2"));
    FriendApplyPendingLayer* s = open();
    ASSERT_NE(nullptr, s);
    EXPECT_EQ(2, s->getApprovalScrollView()->numItem());
}

TEST_F(FriendRequestsTest, CancelAllAsksAndSends) {
    serveData("friend/cancel_all", R"({"status":"1","type":"1","friend_max":"50"})");
    FriendApplyPendingLayer* s = open();
    ASSERT_NE(nullptr, s);
    tab(s, 1);
    waitIdle();
    tap(testsupport::NodeSearch::member(s, "allDrop"));
    EXPECT_EQ("現在の申請依頼をすべて取り下げますか？", commentOf(topModal()));
    press(topModal(), 0);
    EXPECT_TRUE(requestsTo("friend/cancel_all").empty());
    tap(testsupport::NodeSearch::member(s, "allDrop"));
    press(topModal(), 1);
    EXPECT_EQ(1u, requestsTo("friend/cancel_all").size());
    // One fetch from opening the tab and one after the confirmed cancel.
    EXPECT_EQ(2u, requestsTo("friend/friend_request_list").size());
}

}  // namespace
}  // namespace othertest
