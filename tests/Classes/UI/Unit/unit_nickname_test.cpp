// The nickname edit: the checks on the device, the request, the reply, and the retry after the
// server refused a nickname.
#include "Classes/UI/Unit/UnitFixture.h"
#include "UI/Dialog.h"
#include "UI/EditModalDlg.h"
#include "UI/NetworkDialog.h"
#include "UI/NetworkModalDlg.h"
#include "UI/QZPanGestureRecognizer.h"
#include "UI/Unit/UnitDetail.h"
#include "UI/Unit/UnitLayer.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/text/LabelTTF.h"
#include "engine/scene/Scene.h"
#include "UI/ControlButton.h"
#include "model/UnitBox.h"
#include "engine/widgets/EditBox.h"
#include "support/NodeSearch.h"

using N_UI::UnitDetail;

namespace unittest {
namespace {

// The tests share one setup: unit 7, of the kind named "Twelve", is open in its detail screen and
// a server waits for scripted answers. enterName() drives the entry dialog, comment() reads the
// notice that may follow, and sentNickname() reads what reached the server.
class UnitNicknameTest : public UnitFixture {
protected:
    // The kind is set up before the unit that refers to it, and both before the screen is opened.
    // The unit has no nickname yet, so its label starts as "Twelve". A null detail ends SetUp with
    // a fatal failure, and the test body then does not run.
    void SetUp() override {
        UnitFixture::SetUp();
        kind(12, "Twelve");
        unit(7, 12, 5, 400);
        startServer();
        host = enter(2, 0);
        detail = dynamic_cast<UnitDetail*>(N_UI::loadCCB2(UnitDetail::kLoaderInfo));
        ASSERT_NE(detail, nullptr);
        detail->load(nullptr, UnitDetail::kMine, engine::String::create("7"), nullptr, nullptr, nullptr, 0, 0, "0");
        host->pushLayer(detail, true, false);
        settleHost();
    }
    // Gives "" both when no dialog with a comment is on top and when the comment is empty, so a
    // comparison with "" serves as the check that no notice is shown.
    std::string comment() {
        auto* dlg = dynamic_cast<N_UI::Dialog*>(host->getTopModalDlg());
        return dlg && dlg->getComment() ? dlg->getComment()->getString() : "";
    }
    std::string sentNickname(size_t i = 0) {
        auto sent = requestsTo("unit/nickname");
        if (i >= sent.size()) return "<none>";
        engine::Dictionary* p = paramsOf(sent[i]);
        return p->valueForKey("nickname") ? p->valueForKey("nickname")->str() : "<absent>";
    }
    // The player's edit: a tap on 変更, the text typed into the entry dialog, then its OK
    // (result 1) or its cancel (0).
    void enterName(int result, const std::string& text) {
        // A failed ASSERT leaves just this helper; the calling test is marked as failed but runs
        // on.
        engine::Node* change = testsupport::NodeSearch::member(detail, "editNameBtn");
        ASSERT_NE(change, nullptr);
        tap(change);
        ASSERT_TRUE(detail->getModalDialogExistFlag());
        auto* dlg = dynamic_cast<N_UI::EditModalDlg*>(host->getTopModalDlg());
        ASSERT_NE(dlg, nullptr);
        // The pan recognizer is off while the entry dialog is open. The tests check that it is
        // back on after a cancel and after a reply.
        EXPECT_FALSE(detail->pan()->isTouchEnabled());
        EXPECT_NE("<no entry dialog>", typeInEntryDialog(text, result == 1));
    }
    N_UI::BaseScene* host = nullptr;
    UnitDetail* detail = nullptr;
};

TEST_F(UnitNicknameTest, ChecksOnTheDevice) {
    enterName(0, "ポチ");  // cancel or the back key
    EXPECT_FALSE(detail->isBusy());
    EXPECT_FALSE(detail->getModalDialogExistFlag());
    EXPECT_TRUE(detail->pan()->isTouchEnabled());
    enterName(1, "Twelve");  // the unit's own name: nothing at all
    EXPECT_EQ(host->getTopModalDlg(), nullptr);
    // One refused character in each text: a single quote, a line feed, a double quote, a
    // backslash, a tab.
    for (const char* bad : {"ポ'チ", "ポ\nチ", "a\"b", "a\\b", "a\tb"}) {
        enterName(1, bad);
        EXPECT_EQ(comment(), "ニックネームに\n使用できない文字が含まれています。") << bad;
        // The notice is taken down so that the next round can tap the edit button again.
        host->removeModalDlg();
    }
    settle();
    EXPECT_TRUE(requestsTo("unit/nickname").empty());
}

TEST_F(UnitNicknameTest, RequestsAndReplies) {
    // The answer is scripted before the entry, so it is in place whenever the request goes out.
    m_server->script("unit/nickname", standin::ScriptedAnswer::ok(R"({"unit_uid":"7","unit_nickname":"あいうえおかきく"})"));
    enterName(1, "あいうえおかきくけ");  // nine: the message, then the first eight go
    EXPECT_EQ(comment(), "文字数が\nオーバーしています");
    host->removeModalDlg();
    ASSERT_TRUE(waitFor([this] { return labelText(detail->member("nickName")) == "あいうえおかきく"; }));
    // The scripted reply holds the same eight characters, so the label alone would not prove what
    // was sent.
    EXPECT_EQ(sentNickname(0), "あいうえおかきく");
    auto sent = requestsTo("unit/nickname");
    EXPECT_EQ(paramsOf(sent[0])->valueForKey("unit_uid")->str(), "7");
    EXPECT_TRUE(detail->pan()->isTouchEnabled());
    ::UnitBox* box = ::UnitBox::getInstance();
    // The nickname must also reach the unit's row in the box, not just the label on this screen.
    EXPECT_EQ(box->getUnitItem("7", false)->valueForKey("unit_nickname")->str(), "あいうえおかきく");
    ::UnitBox::destroyInstance();

    m_server->script("unit/nickname", standin::ScriptedAnswer::ok(R"({"unit_uid":"7","unit_nickname":"さしすせそたちつ"})"));
    enterName(1, "さしすせそたちつ");  // eight full-width characters go as they are
    EXPECT_EQ(host->getTopModalDlg(), nullptr);
    ASSERT_TRUE(waitFor([this] { return labelText(detail->member("nickName")) == "さしすせそたちつ"; }));
    EXPECT_EQ(sentNickname(1), "さしすせそたちつ");

    m_server->script("unit/nickname", standin::ScriptedAnswer::ok(R"({"unit_uid":"7","unit_nickname":""})"));
    enterName(1, "");  // an empty nickname is sent; the label falls back to the name
    ASSERT_TRUE(waitFor([this] { return labelText(detail->member("nickName")) == "Twelve"; }));
    EXPECT_EQ(sentNickname(2), "");
}

// Through the button and the dialog's field: the field takes the whole entry, so the length
// notice shows and the cut is the screen's own.
TEST_F(UnitNicknameTest, ATypedNicknameIsCheckedForItsLengthWhenTheDialogCloses) {
    // Ten ASCII letters are cut to eight just as nine kana are, and eight kana pass uncut, so the
    // limit counts characters and not bytes.
    const struct {
        std::string typed, sent;
        bool notice;
    } cases[] = {
        {"あいうえおかきくけ", "あいうえおかきく", true},
        {"abcdefghij", "abcdefgh", true},
        {"さしすせそたちつ", "さしすせそたちつ", false},  // eight full-width characters, 24 bytes
    };
    // The server keeps its requests across the cases, so i is the index of the current case's
    // request: the wait below is for i + 1 of them, and reading the request moves i on.
    size_t i = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        m_server->script("unit/nickname", standin::ScriptedAnswer::ok(R"({"unit_uid":"7","unit_nickname":")" + c.sent + "\"}"));
        tap(detail->member("editNameBtn"));
        ASSERT_NE(dynamic_cast<N_UI::EditModalDlg*>(host->getTopModalDlg()), nullptr);
        EXPECT_EQ(c.typed, typeInEntryDialog(c.typed)) << "the field takes all that is typed";
        EXPECT_EQ(c.notice ? "文字数が\nオーバーしています" : "", comment());
        if (c.notice) host->removeModalDlg();
        ASSERT_TRUE(waitFor([&] { return requestsTo("unit/nickname").size() == i + 1; }));
        EXPECT_EQ(c.sent, sentNickname(i++));
        // The three expected labels differ, so the label left by the case before cannot satisfy
        // this wait. Loading must also be over before the next round taps the button.
        ASSERT_TRUE(waitFor([&] { return labelText(detail->member("nickName")) == c.sent && !detail->getLoading(); }));
        EXPECT_FALSE(detail->isBusy());
    }
}

TEST_F(UnitNicknameTest, RefusalsLeadBackIntoTheDialog) {
    const std::vector<std::pair<std::string, std::string>> refusals = {
        {"180501", "その文字は使用できません\n"}, {"180502", "文字数が\nオーバーしています"}};
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.first);
        m_server->script("unit/nickname", standin::ScriptedAnswer::error(r.first, "refused"));
        enterName(1, "タマ");
        N_UI::NetworkModalDlg* message = nullptr;
        // The refusal appears as a network dialog, which is looked up through the running scene
        // and not through host. message stays null until one is open, then holds the last in the
        // list.
        ASSERT_TRUE(waitFor([&] {
            auto open = N_UI::NetworkModalDlg::openIn(director()->getRunningScene());
            message = open.empty() ? nullptr : dynamic_cast<N_UI::NetworkModalDlg*>(open.back());
            return message != nullptr;
        }));
        EXPECT_EQ(message->getComment()->getString(), r.second);
        EXPECT_EQ(labelText(detail->member("nickName")), "Twelve");
        tapInDialog(message->getBtnOK());
        frames(2);
        EXPECT_FALSE(detail->getLoading());
        EXPECT_NE(dynamic_cast<N_UI::EditModalDlg*>(host->getTopModalDlg()), nullptr);  // asked again
        EXPECT_TRUE(detail->getModalDialogExistFlag());
        // The reopened entry dialog is cancelled, so the second refusal starts from the plain
        // screen.
        typeInEntryDialog("", false);
    }
}

}  // namespace
}  // namespace unittest

namespace unittest {
namespace {

// Unlike the two codes above, this one offers no second try: OK on the message leaves the detail
// for the unit menu.
TEST_F(UnitNicknameTest, OtherFailuresEndOnTheUnitMenu) {
    m_server->script("unit/nickname", standin::ScriptedAnswer::error("109999", "other"));
    enterName(1, "タマ");
    N_UI::NetworkModalDlg* message = nullptr;
    ASSERT_TRUE(waitFor([&] {
        auto open = N_UI::NetworkModalDlg::openIn(director()->getRunningScene());
        message = open.empty() ? nullptr : dynamic_cast<N_UI::NetworkModalDlg*>(open.back());
        return message != nullptr;
    }));
    tapInDialog(message->getBtnOK());
    // The wait includes the end of the transition, so the layer count below is read when the
    // screens have stopped changing.
    ASSERT_TRUE(waitFor([this] { return dynamic_cast<N_UI::UnitLayer*>(top()) && !host->getIsTransition(); }));
    EXPECT_EQ(host->layerCount(), 1);
    EXPECT_EQ(host->getTopModalDlg(), nullptr);
}

}  // namespace
}  // namespace unittest
