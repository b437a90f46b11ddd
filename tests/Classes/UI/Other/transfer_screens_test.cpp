// The data transfer: the issue confirmation, a new password per display with its copy and mail
// texts, and the receiving scene with its two fields, "migrate", both result dialogs and the
// wipe only after an accepted transfer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/UI/Other/OtherFixture.h"
#include "UI/ControlButton.h"
#include "UI/ModalDlg.h"
#include "UI/NetworkDialog.h"
#include "UI/Other/Transfer/DataTransferIssue.h"
#include "UI/Other/Transfer/DataTransferLayer.h"
#include "UI/Other/Transfer/DataTransferSetLayer.h"
#include "StartScene.h"
#include "engine/device/UserDefault.h"
#include "engine/text/LabelTTF.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionScene.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/EditBox.h"
#include "java/JavaVM.h"
#include "model/RowValue.h"
#include "services/AppConfig.h"
#include "support/NodeSearch.h"

using N_UI::DataTransferIssue;
using N_UI::DataTransferLayer;
using N_UI::DataTransferSetLayer;

namespace othertest {
namespace {

// Every test here, and in the class derived below, starts with user id 100200300, a
// "transfer/prepare" reply that carries pw42 and an empty list of recorded Java calls. Tests that
// need another reply serve it themselves before the screen is loaded.
class TransferScreensTest : public OtherFixture {
protected:
    void SetUp() override {
        OtherFixture::SetUp();
        setUser({{"user_id", "100200300"}});
        serveData("transfer/prepare", R"({"result":"OK","password":"pw42"})");
        // The Java side is one shared object, so calls left by an earlier test would otherwise be
        // counted by callsTo().
        java::JavaVM::shared()->clearCalls();
    }
    // Gives the last of the open dialogs, or null when none is open or the last one is of another
    // type, so callers check the result before they use it.
    N_UI::ModalDlg* topModal() {
        std::vector<engine::Node*> open = hostDialogs();
        return open.empty() ? nullptr : dynamic_cast<N_UI::ModalDlg*>(open.back());
    }
    // Taps the top dialog's OK or cancel once its opening has shown the buttons.
    void answer(bool ok) {
        // A failed ASSERT leaves only this helper and marks the test as failed; the calling test
        // still runs on from its next line.
        N_UI::ModalDlg* dlg = topModal();
        ASSERT_NE(nullptr, dlg);
        N_UI::ControlButton* button = ok ? dlg->getBtnOK() : dlg->getBtnCancel();
        ASSERT_NE(nullptr, button);
        seconds(0.3f);
        tap(button);
    }
    // Returns a value, so it can only use EXPECT: the ASSERT macros need a void function. On a
    // failed load nothing is pushed and null comes back, which the caller has to assert on.
    DataTransferIssue* openIssue() {
        enterHost();
        auto* s = dynamic_cast<DataTransferIssue*>(N_UI::loadCCB2(DataTransferIssue::kLoaderInfo));
        EXPECT_NE(nullptr, s);
        if (s) push(s);
        return s;
    }
    static std::vector<java::JavaCall> callsTo(const char* method) { return java::JavaVM::shared()->callsTo(method); }
};

// Cancel has to close the dialog and leave the issue screen on top. OK is then gone through twice,
// with a return by the back button in between, to show that the password of the first round is not
// reused.
TEST_F(TransferScreensTest, CancelStaysAndEachOkIssuesANewPassword) {
    DataTransferIssue* issue = openIssue();
    ASSERT_NE(nullptr, issue);
    EXPECT_EQ(42, issue->getTag());
    tapTitled(issue, "パスワードを発行する");
    ASSERT_NE(nullptr, topModal());
    EXPECT_EQ("パスワードの発行", labelText(topModal()->getTitle()));
    EXPECT_EQ("パスワードを発行しますか？", labelText(topModal()->getComment()));
    answer(false);
    settleHost();
    EXPECT_EQ(issue, top());
    EXPECT_TRUE(hostDialogs().empty());
    // Counts from 1 so that round is also the total of requests expected so far: one after the
    // first OK, two after the second.
    for (size_t round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        tapTitled(issue, "パスワードを発行する");
        answer(true);
        settleHost();
        waitIdle();
        auto* shown = dynamic_cast<DataTransferSetLayer*>(top());
        ASSERT_NE(nullptr, shown);
        EXPECT_EQ(round, requestsTo("transfer/prepare").size());
        EXPECT_EQ("100200300", labelText(shown->getUserIdLabel()));
        EXPECT_EQ("pw42", labelText(shown->getPasswordLabel()));
        tapTitled(shown, "戻る");
        settleHost();
        EXPECT_EQ(issue, top());
    }
    // Goes through every line collected over the whole test, both rounds included, since the
    // password may be shown on the screen but not written to the log.
    for (const std::string& line : logs) EXPECT_EQ(std::string::npos, line.find("pw42")) << line;
}

TEST_F(TransferScreensTest, CopyAndMailTextsByteForByteAndOnlyAfterTheReply) {
    enterHost();
    auto* s = dynamic_cast<DataTransferSetLayer*>(N_UI::loadCCB2(DataTransferSetLayer::kLoaderInfo));
    ASSERT_NE(nullptr, s);
    push(s);
    // The loading shield takes a player's taps meanwhile: the handlers' own waits are reached directly.
    s->btnPressed(nullptr, 0);
    // No wait has run since the screen was pushed, so neither handler has an id and password to
    // hand out yet. Both calls must pass without reaching Java, which the check below reads from
    // the two empty call lists.
    s->btnSendMail(nullptr, 0);
    EXPECT_TRUE(callsTo("copyPasteBoard").empty() && callsTo("sendMail").empty()) << "before the reply";
    waitIdle();
    tapTitled(s, "コピー");
    ASSERT_EQ(1u, callsTo("copyPasteBoard").size());
    // The clipboard text has no space after the colons, while the mail body below has one. The two
    // texts are separate and neither can be built from the other.
    EXPECT_EQ("ユーザID:100200300 パスワード:pw42", callsTo("copyPasteBoard")[0].args.at(0).text);
    ASSERT_NE(nullptr, topModal());
    EXPECT_EQ("クリップボードにコピーしました。", labelText(topModal()->getComment()));
    answer(true);
    tapTitled(s, "メールで送る");
    ASSERT_EQ(1u, callsTo("sendMail").size());
    EXPECT_EQ("【ゼルモラ】引き継ぎパスワード発行", callsTo("sendMail")[0].args.at(0).text);
    // The line ends are mixed and are part of the expected bytes: \r\n after the introduction and
    // around the id and password lines, a plain \n inside the prose. Making them uniform would
    // fail this comparison.
    EXPECT_EQ("【ゼルモラ】の引き継ぎに必要な\nユーザIDと引き継ぎコードとパスワードです。\r\n\r\n"
              "ユーザID: 100200300\r\nパスワード: pw42\r\n\r\n"
              "※パスワードは絶対に第三者に教えたり公開しないでください\n"
              "※一度パスワードを設定したあとに再度パスワードを発行されますと\n"
              " 古いパスワードは無効となります。ご注意ください",
              callsTo("sendMail")[0].args.at(1).text);
}

// The reply holds neither an id nor a password. The password label must then be empty, while the
// user id still appears, so the id comes from the stored account and not from the reply.
TEST_F(TransferScreensTest, AReplyWithoutPasswordShowsAnEmptyOne) {
    serveData("transfer/prepare", R"({"result":"OK"})");
    enterHost();
    auto* s = dynamic_cast<DataTransferSetLayer*>(N_UI::loadCCB2(DataTransferSetLayer::kLoaderInfo));
    push(s);
    // No button is tapped before this wait: showing the screen is enough to send the request.
    waitIdle();
    EXPECT_EQ("", labelText(s->getPasswordLabel()));
    EXPECT_EQ("100200300", labelText(s->getUserIdLabel()));
}

class TransferEntryTest : public TransferScreensTest {
protected:
    // Puts the receiving screen on the director as a scene of its own, without the host used
    // above. Tests that loop over cases call this again while a title scene is running, which is
    // why a running scene is replaced. The layer is the scene's first child; an empty scene gives
    // null.
    DataTransferLayer* show() {
        engine::Scene* scene = DataTransferLayer::scene();
        if (director()->getRunningScene()) director()->replaceScene(scene);
        else director()->runWithScene(scene);
        frames(2);
        return scene->getChildrenCount() ? dynamic_cast<DataTransferLayer*>(scene->getChildren()->objectAtIndex(0))
                                         : nullptr;
    }
    static bool okOn(DataTransferLayer* s) { return dynamic_cast<engine::Control*>(s->getOkButton())->isEnabled(); }
    // Taps the field, types as the keyboard does and presses its return key.
    void typeInto(engine::EditBox* box, const std::string& text) {
        tap(box);
        ASSERT_TRUE(box->isEditing()) << "a tap on the field opens no keyboard";
        box->typeText(text.c_str());
        box->pressReturn();
    }
    // The screen's button whose title reads title (cancel and back have no member name).
    static engine::ControlButton* buttonIn(engine::Node* node, const std::string& title) {
        return testsupport::NodeSearch::buttonTitled(node, title);
    }
    // Stores an account whose values all differ from what the wipe must leave: the id becomes
    // empty, qAttr goes from 0 to 1, bFountain5 from true to false and uLvFountain5 from 3 to 0. A
    // wipe that skipped one of them would therefore show.
    void oldAccount() {
        engine::UserDefault* u = engine::UserDefault::getInstance();
        u->setStringForKey("user_id", "100200300");
        u->setIntegerForKey("qAttr", 0);
        u->setBoolForKey("bFountain5", true);
        u->setIntegerForKey("uLvFountain5", 3);
        u->flush();
    }
    std::vector<N_UI::NetworkDialog*> dialogs() { return N_UI::NetworkDialog::openIn(director()->getRunningScene()); }
    // Steps until the running scene (after its fade) holds a title scene.
    bool atTitle() {
        // The limit of 200 frames turns a title that never comes into a false result instead of an
        // endless loop. A running transition does not count, so true also means that the fade is
        // over.
        for (int i = 0; i < 200; ++i) {
            engine::Scene* running = director()->getRunningScene();
            if (running && !dynamic_cast<engine::TransitionScene*>(running) && running->getChildrenCount() &&
                dynamic_cast<N_UI::StartScene*>(running->getChildren()->objectAtIndex(0)))
                return true;
            frames(1);
        }
        return false;
    }
};

TEST_F(TransferEntryTest, OkWaitsForBothFieldsAndTheirLimits) {
    DataTransferLayer* s = show();
    ASSERT_NE(nullptr, s);
    EXPECT_FALSE(okOn(s));
    EXPECT_TRUE(s->getPassBox()->isPassword());
    EXPECT_FALSE(s->getCodeBox()->isPassword());
    tap(s->getCodeBox());
    ASSERT_TRUE(s->getCodeBox()->isEditing());
    // Thirteen digits are typed and the field keeps the first twelve.
    s->getCodeBox()->typeText("1234567890123");
    EXPECT_EQ("123456789012", std::string(s->getCodeBox()->getText()));
    s->getCodeBox()->pressReturn();
    EXPECT_FALSE(okOn(s)) << "the password is still empty";
    // The button must not only look disabled: a tap on it followed by five frames may not send a
    // request.
    tap(s->getOkButton());
    frames(5);
    EXPECT_TRUE(requestsTo("migrate").empty());
    tap(s->getPassBox());
    ASSERT_TRUE(s->getPassBox()->isEditing());
    // Thirteen kana are typed and twelve stay. In UTF-8 these take 36 bytes, so the limit has to
    // count characters and not bytes.
    s->getPassBox()->typeText("ひみつのあいことばですよね");
    EXPECT_EQ("ひみつのあいことばですよ", std::string(s->getPassBox()->getText())) << "twelve characters";
    s->getPassBox()->typeText("secret");
    s->getPassBox()->pressReturn();
    EXPECT_TRUE(okOn(s));
    // Placed once: a second entry adds no fields.
    s->onExit();
    s->onEnter();
    EXPECT_EQ(1u, s->getEditBoxPos()->getChildrenCount());
}

// The stored values are read while the result dialog is still open, so the wipe must be done
// before the player confirms. Only the tap on OK then leads to the title.
TEST_F(TransferEntryTest, AnAcceptedTransferWipesThenReportsAndLeadsToTheTitle) {
    oldAccount();
    serveData("migrate", R"({"result":"OK","user_id":"777","code":"0"})");
    DataTransferLayer* s = show();
    ASSERT_NE(nullptr, s);
    typeInto(s->getCodeBox(), "777");
    typeInto(s->getPassBox(), "pw42");
    tap(s->getOkButton());
    ASSERT_TRUE(waitFor([&] { return !dialogs().empty(); }));
    ASSERT_EQ(1u, requestsTo("migrate").size());
    engine::Dictionary* params = paramsOf(requestsTo("migrate")[0]);
    EXPECT_EQ("777", RowValue::text(params, "code"));
    EXPECT_EQ("pw42", RowValue::text(params, "pass"));
    EXPECT_EQ("Android", RowValue::text(params, "type"));
    EXPECT_EQ(AppConfig::instance().deviceUuid(), RowValue::text(params, "uuid"));
    EXPECT_EQ(AppConfig::instance().appVersion(), RowValue::text(params, "version"));
    EXPECT_EQ(DataTransferLayer::kDoneText, labelText(dialogs()[0]->getComment()));
    engine::UserDefault* u = engine::UserDefault::getInstance();
    // Each default differs from the expected value: "x" against "", 0 against 1, true against
    // false, 9 against 0. A key that was merely removed would return its default and fail, so the
    // wipe has to write these values.
    EXPECT_EQ("", u->getStringForKey("user_id", "x"));
    EXPECT_EQ(1, u->getIntegerForKey("qAttr", 0));
    EXPECT_FALSE(u->getBoolForKey("bFountain5", true));
    EXPECT_EQ(0, u->getIntegerForKey("uLvFountain5", 9));
    for (const std::string& line : logs) EXPECT_EQ(std::string::npos, line.find("pw42")) << line;
    tap(dialogs()[0]->getBtnOK());
    EXPECT_TRUE(atTitle());
}

TEST_F(TransferEntryTest, RefusalsShowTheFailureKeepTheDataAndLeadToTheTitle) {
    // The first reply is OK on the outside and carries the refusal under data; the other two fail
    // on the outside with different codes. All three must end in the same text and leave the
    // account alone.
    const char* answers[] = {
        R"({"result":"OK","data":{"result":"NG","code":"500"}})",
        R"({"result":"ERROR","code":"1170101","reason":"x"})",
        R"({"result":"ERROR","code":"1170102","reason":"x"})",
    };
    for (const char* answer : answers) {
        SCOPED_TRACE(answer);
        // Written anew for each reply, so no case depends on what the previous one or its title
        // scene left in the store.
        oldAccount();
        if (!m_server) startServer();
        m_server->setStandingAnswer("migrate", standin::ScriptedAnswer::raw(answer));
        DataTransferLayer* s = show();
        ASSERT_NE(nullptr, s);
        typeInto(s->getCodeBox(), "777");
        typeInto(s->getPassBox(), "pw42");
        tap(s->getOkButton());
        ASSERT_TRUE(waitFor([&] { return !dialogs().empty(); }));
        EXPECT_EQ(DataTransferLayer::kFailText, labelText(dialogs()[0]->getComment()));
        EXPECT_FALSE(s->getLoading());
        engine::UserDefault* u = engine::UserDefault::getInstance();
        // The defaults are again the opposite of what is expected, so a wiped or missing key
        // cannot pass for a kept one.
        EXPECT_EQ("100200300", u->getStringForKey("user_id", ""));
        EXPECT_TRUE(u->getBoolForKey("bFountain5", false));
        tap(dialogs()[0]->getBtnOK());
        EXPECT_TRUE(atTitle());
        settle();  // the title's own requests end here, not in the next case
    }
}

TEST_F(TransferEntryTest, CancelAndBackGoToTheTitleAtOnce) {
    for (const char* title : {"キャンセル", "戻る", "back key"}) {
        SCOPED_TRACE(title);
        DataTransferLayer* s = show();
        ASSERT_NE(nullptr, s);
        // The last entry is not a button title; it selects the device's back key, which must also
        // report that it was handled.
        if (std::string(title) == "back key") {
            EXPECT_TRUE(loop.backKey());
        } else {
            engine::ControlButton* button = buttonIn(s, title);
            ASSERT_NE(nullptr, button);
            tap(button);
        }
        // Just two frames are stepped, so a fade would still be running here and be found as a
        // TransitionScene.
        frames(2);
        engine::Scene* running = director()->getRunningScene();
        ASSERT_NE(nullptr, running);
        EXPECT_EQ(nullptr, dynamic_cast<engine::TransitionScene*>(running)) << "no fade";
        EXPECT_NE(nullptr, dynamic_cast<N_UI::StartScene*>(running->getChildren()->objectAtIndex(0)));
    }
}

}  // namespace
}  // namespace othertest
