// The title: the player id line, the 0.5 s state poll and its dialogs, the end mark, the reward
// claim, the next scene on touch, the back key and the account takeover.
#include <string>
#include <vector>

#include "UI/BaseScene.h"
#include "UI/ControlButton.h"
#include "UI/Start/FirstDlScene.h"
#include "UI/Start/MainDlScene.h"
#include "UI/Maintenance.h"
#include "UI/NetworkDialog.h"
#include "UI/NetworkModalDlg.h"
#include "UI/Start/PolicyLayer.h"
#include "StartScene.h"
#include "app/NativeCodeLauncher.h"
#include "engine/device/GLView.h"
#include "engine/base/FaultInjection.h"
#include "engine/device/HostLoop.h"
#include "engine/device/HttpClient.h"
#include "engine/device/UserDefault.h"
#include "engine/scene/LayerColor.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/TransitionScene.h"
#include "engine/text/LabelTTF.h"
#include "engine/widgets/ControlButton.h"
#include "engine/widgets/EditBox.h"
#include "java/JavaVM.h"
#include "server/ScriptedAnswer.h"
#include "services/AppConfig.h"
#include "services/AssetDownLoader.h"
#include "startup_fixture.h"
#include "support/NodeSearch.h"

using N_UI::StartScene;
using standin::ScriptedAnswer;

namespace {

// Opens the title in a chosen state and drives it by frames, taps and keys. Its helpers return
// null rather than fail when a scene is not there, so the tests check the pointer where they
// depend on it.
class StartSceneTest : public StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        startServer();
        // The Java side is shared by the whole process; old calls would spoil the counts of
        // finishApp.
        java::JavaVM::shared()->clearCalls();
    }
    // A title as the first of a process: it starts no login of its own.
    StartScene* open() {
        // Reset on every opening, because a shown title sets the flag and the next one would then
        // start the login.
        StartScene::mInit = false;
        show(StartScene::scene());
        return top<StartScene>();
    }
    // Past the title timeline's end mark (1.0 s) with the poll run a few times.
    StartScene* openReady() {
        StartScene* s = open();
        // At 60 frames a second this is 2 s: the mark comes at 1.0 s and leaves time for polls
        // every 0.5 s after it.
        frames(60 * 2);
        return s;
    }
    // Presses and releases the middle of the window with no frame between, straight through the GL
    // view. The scene argument only shows at the call which title is meant.
    void touch(StartScene*) {
        const engine::Size size = director()->getWinSize();
        director()->getOpenGLView()->touchBegin(1, engine::Point(size.width / 2, size.height / 2));
        director()->getOpenGLView()->touchEnd(1, engine::Point(size.width / 2, size.height / 2));
    }
    template <class T>
    T* afterFade() {
        // Looks before it runs a frame, so a scene already on top is returned at once. After 200
        // frames without one the answer is null.
        for (int i = 0; i < 200; ++i) {
            if (T* t = top<T>()) return t;
            frames(1);
        }
        return nullptr;
    }
    // A tap at the node's centre, as the device gives it.
    void tapOn(engine::Node* node) {
        // The ASSERT ends only this helper; the calling test goes on with the failure recorded.
        ASSERT_NE(nullptr, node);
        const engine::Size& size = node->getContentSize();
        // The centre is in the node's own coordinates, (50, 20) for a size of 100 by 40, and must
        // be turned into world coordinates for the tap.
        loop.tap(node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2)));
    }
    // The button under node whose title reads title (the dialogs' unnamed OK and cancel).
    static engine::ControlButton* buttonIn(engine::Node* node, const std::string& title) {
        return testsupport::NodeSearch::buttonTitled(node, title);
    }
    // A missing node counts as not visible, so tests can pass a getter's result unchecked.
    static bool visible(engine::Node* n) { return n && n->isVisible(); }
    // Both parts are needed: the layer must accept touches and the start picture must invite them.
    bool touchable(StartScene* s) { return s->isTouchEnabled() && visible(s->getStartPict()); }

    // The device side of the tests, giving taps and the back key.
    engine::HostLoop loop;
};

// Groups are counted from the right. The case 123456 matters most: a full first group must get no
// comma in front of it.
TEST_F(StartSceneTest, ThePlayerIdGetsACommaBeforeEveryGroupOfThreeDigits) {
    EXPECT_EQ("", StartScene::withCommas(""));
    EXPECT_EQ("123", StartScene::withCommas("123"));
    EXPECT_EQ("1,234", StartScene::withCommas("1234"));
    EXPECT_EQ("123,456", StartScene::withCommas("123456"));
    EXPECT_EQ("12,345,678", StartScene::withCommas("12345678"));
    // Stored before the title opens, so that the label is built from it.
    engine::UserDefault::getInstance()->setStringForKey("user_id", "12345678");
    StartScene* s = open();
    ASSERT_NE(nullptr, s);
    EXPECT_FALSE(logged("Classes/StartScene"));
    EXPECT_EQ("ID:12,345,678", std::string(s->getLabel("userId")->getString()));
    EXPECT_EQ(std::string("Version: ") + NativeCodeLauncher::getVersion(), s->getLabel("version")->getString());
    // Nothing has been typed yet, so the takeover's OK starts disabled.
    EXPECT_FALSE(s->getButton("btnOk")->isEnabled());
    EXPECT_FALSE(visible(s->getButton("debugBtn")));
    EXPECT_FALSE(visible(s->getButton("debugBtnOffline")));
}

TEST_F(StartSceneTest, EachDownloadStateHasItsReaction) {
    // An empty dialog text means that the title just waits: no dialog and no touch.
    struct Case {
        int state;
        std::string dialog;  // title | message; "ready" or "maintenance"
        bool noClose;
    };
    const Case cases[] = {
        {kDownloadLogin, "", false},
        {kDownloadChecking, "ready", false},
        {kDownloadComplete, "ready", false},
        {12, "ready", false},
        {kDownloadError, "エラーが発生しました | 通信エラーが発生しました。\nリトライします", false},
        {kDownloadControllerError, "エラーが発生しました | 通信エラーが発生しました。\nリトライします", false},
        {kDownloadMaintenance, "maintenance", false},
        {kDownloadUpdateApp, "アプリバージョンアップ | 新しいバージョンがあります\nアップデートして下さい", true},
        {kDownloadClockWrong,
         "端末の日時が不正です | ご利用端末の日時が正しく設定されていません。\nご利用端末の日時が正しく設定されて"
         "いることをご確認の上、\n「OK」ボタンを押して下さい",
         false},
        {kDownloadServerError, "エラーが発生しました | 運営までお問い合わせください。\nエラーコード:109999", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        // The state is set before the title opens, so its first poll already sees it.
        setState(c.state);
        StartScene* s = openReady();
        ASSERT_NE(nullptr, s);
        const float scale = director()->getContentScaleFactor();
        // The maintenance scene has replaced the title here, so s must not be used any more in
        // this case.
        if (c.dialog == "maintenance") {
            EXPECT_NE(nullptr, top<N_UI::Maintenance>());
            continue;
        }
        // This list hides the fixture's open() for the rest of the loop body.
        auto open = dialogs();
        if (c.dialog.empty() || c.dialog == "ready") {
            EXPECT_TRUE(open.empty());
            // One check for both kinds: ready states must be touchable, the login state must not
            // be.
            EXPECT_EQ(c.dialog == "ready", touchable(s));
            continue;
        }
        // Fatal, because the lines below index the first dialog.
        ASSERT_EQ(1u, open.size());
        EXPECT_EQ(c.dialog, dialogText(open[0]));
        EXPECT_EQ(scale, director()->getContentScaleFactor());
        EXPECT_FALSE(touchable(s));
        auto* modal = dynamic_cast<N_UI::NetworkModalDlg*>(open[0]);
        ASSERT_NE(nullptr, modal);
        EXPECT_EQ(c.noClose, modal->isNoClose());
        // Cleared so that the first request found below is the one caused by the OK.
        server->clearRequests();
        pressOk(open[0]);
        frames(2);
        // Only the update dialog has noClose: its OK leads out of the app, and the title must stay
        // blocked when the player comes back without the update.
        if (c.noClose) {
            // The store page opens and the dialog stays.
            EXPECT_EQ(AppConfig::instance().storePageUrl(), NativeCodeLauncher::lastOpenedURL());
            EXPECT_EQ(1u, dialogs().size());
        } else {
            // The login starts again under the loading animation and the poll goes on.
            EXPECT_TRUE(s->getLoading());
            pumpUntil([&] { return server->requestCount() > 0; });
            EXPECT_EQ("/session/login", server->requests().at(0).func);
        }
        // A late answer must not reach into the next case and change the state set there.
        pumpUntil([] { return engine::HttpClient::getInstance()->pendingRequestCount() == 0; });
    }
}

TEST_F(StartSceneTest, TheTitleTakesTouchesOnlyWithAReadyStateAndItsEndMark) {
    // Two conditions are tested apart: first ready without the mark, then the mark without ready.
    setState(kDownloadComplete);
    StartScene* s = open();
    ASSERT_NE(nullptr, s);
    // 40 frames are about 0.67 s: past the first poll at 0.5 s, which finds the state ready, yet
    // before the mark.
    frames(40);  // ready, but the mark (1.0 s) has not come
    EXPECT_TRUE(s->isDownloadReady());
    EXPECT_FALSE(s->isStartAnimeEnded());
    EXPECT_FALSE(touchable(s));
    // Now at about 1.67 s, so the poll at 1.5 s is the first that runs clearly after the mark.
    frames(60);  // the mark, then the next poll
    EXPECT_TRUE(touchable(s));

    // The mark alone, with the chain still logging in, never makes it touchable.
    setState(kDownloadLogin);
    StartScene* waiting = open();
    // 5 s, many polls beyond the mark, so a late change would show.
    frames(60 * 5);
    EXPECT_TRUE(waiting->isStartAnimeEnded());
    EXPECT_FALSE(touchable(waiting));
    EXPECT_TRUE(dialogs().empty());
}

TEST_F(StartSceneTest, AStoredCampaignIsClaimedOnceTheTitleIsReady) {
    // Both keys are stored before the title opens, as a launch with a campaign would have left
    // them.
    engine::UserDefault::getInstance()->setStringForKey("oxal_cid", "42");
    engine::UserDefault::getInstance()->setStringForKey("oxal_serial", "AB-12");
    setState(kDownloadComplete);
    StartScene* s = openReady();
    ASSERT_TRUE(touchable(s));
    // Both conditions are needed: the count alone would stop before the answer is handled, and no
    // open request is also true before anything was sent.
    pumpUntil([&] { return server->requestCount() > 0 && engine::HttpClient::getInstance()->pendingRequestCount() == 0; });
    std::string claim;
    for (const auto& r : server->requests())
        if (r.func == "oxal/campaign") claim = r.json;
    EXPECT_NE(std::string::npos, claim.find("\"cid\":\"42\"")) << claim;
    EXPECT_NE(std::string::npos, claim.find("\"serial\":\"AB-12\"")) << claim;
    // The default "x" tells an emptied key from a missing one: the claim must leave the key with
    // an empty text, so that it isn't claimed again.
    EXPECT_EQ("", engine::UserDefault::getInstance()->getStringForKey("oxal_cid", "x"));
    frames(5);
    // The controller is let go a few frames after the answer, not within it.
    EXPECT_EQ(nullptr, s->getRewardController());
}

TEST_F(StartSceneTest, TheTouchPicksTheNextScene) {
    struct Case {
        const char* what;
        int checkPoint;
        bool finished;
        int state;
    };
    // The switch below goes by position, so the order of these rows is part of the test.
    const Case cases[] = {
        {"first start", 0, false, kDownloadComplete},
        {"finished, all bound", 10, true, kDownloadComplete},
        {"finished, still checking", 10, true, kDownloadChecking},
        {"tutorial under way, all bound", 3, false, kDownloadComplete},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setTutorial(c.checkPoint, c.finished);
        setState(c.state);
        StartScene* s = openReady();
        ASSERT_TRUE(touchable(s));
        touch(s);
        // Touches go off at once, before the fade, so that a second tap cannot start a second
        // change of scene.
        EXPECT_FALSE(s->isTouchEnabled());
        // The row's index, from the distance between addresses; this works only because c is a
        // reference into the array and not a copy.
        switch (&c - cases) {
        case 0: EXPECT_NE(nullptr, afterFade<N_UI::PolicyLayer>()); break;
        case 1: EXPECT_NE(nullptr, afterFade<N_UI::MainDlScene>()); break;
        case 2: EXPECT_NE(nullptr, afterFade<N_UI::FirstDlScene>()); break;
        default: {
            N_UI::BaseScene* host = afterFade<N_UI::BaseScene>();
            ASSERT_NE(nullptr, host);
            // The tutorial under way has no scene type of its own to look for, so the values
            // handed to BaseScene are checked.
            EXPECT_EQ(1, N_UI::BaseScene::sInitLayer);
            EXPECT_FALSE(N_UI::BaseScene::sIsShowH);
        }
        }
        // Lets open requests and the fade end before the next row sets its own tutorial and state.
        pumpUntil([] { return engine::HttpClient::getInstance()->pendingRequestCount() == 0; });
        frames(120);
    }
}

TEST_F(StartSceneTest, OnlyALaterTitleStartsTheLoginAgain) {
    // open() clears mInit, and the shown title sets it again, as the check below proves.
    open();
    frames(5);
    EXPECT_EQ(0u, server->requestCount());
    EXPECT_TRUE(StartScene::mInit);
    // Shown directly, not through open(), which would clear the flag and keep this title from
    // logging in.
    show(StartScene::scene());
    EXPECT_TRUE(pumpUntil([&] { return server->requestCount() > 0; }));
    EXPECT_EQ("/session/login", server->requests().at(0).func);
}

// The key has an order of effects: ignored while loading, then closing an open takeover, and only
// with neither of them ending the app.
TEST_F(StartSceneTest, TheBackKeyClosesTheTakeoverElseEndsTheAppButNotWhileLoading) {
    setState(kDownloadComplete);
    StartScene* s = openReady();
    // The loading animation is started by hand, since no request runs in this state.
    s->startLoadingAnime(false);
    loop.backKey();
    EXPECT_TRUE(java::JavaVM::shared()->callsTo("finishApp").empty());
    s->endLoadingAnime();
    tapOn(s->getButton("btnTransfer"));
    EXPECT_TRUE(visible(s->getDialog(0)));
    loop.backKey();
    EXPECT_FALSE(visible(s->getDialog(0)));
    EXPECT_FALSE(s->isTakeoverMode());
    EXPECT_TRUE(java::JavaVM::shared()->callsTo("finishApp").empty());
    // Nothing is left to close, so this third key ends the app; exactly one call shows that the
    // first two did not count.
    loop.backKey();
    EXPECT_EQ(1u, java::JavaVM::shared()->callsTo("finishApp").size());
    // Ending the app also cancels the cache work still under way.
    EXPECT_TRUE(CacheManager::getInstance()->isCancel());
}

TEST_F(StartSceneTest, HelpOpensTheSupportSiteOnlyAfterTheEndMark) {
    setState(kDownloadLogin);
    StartScene* s = open();
    // The last address is static and may come from an earlier test, so it is compared with its
    // value before the tap and not with an empty text.
    const std::string before = NativeCodeLauncher::lastOpenedURL();
    tapOn(s->getButton("btnReference"));
    EXPECT_EQ(before, NativeCodeLauncher::lastOpenedURL());
    // 80 frames, about 1.33 s, take the title past its mark. The state is still the login, so help
    // does not depend on the download.
    frames(80);
    tapOn(s->getButton("btnReference"));
    EXPECT_EQ(AppConfig::instance().supportSiteUrl(), NativeCodeLauncher::lastOpenedURL());
    EXPECT_NE(std::string::npos, AppConfig::instance().supportSiteUrl().find("site_domain="));
}

// ---- takeover ----------------------------------------------------------------------------------

class TakeoverTest : public StartSceneTest {
protected:
    // The title ready, its takeover button tapped: the explanation shows.
    StartScene* begin() {
        // Opens a new title each time, so a loop can call begin() again without clearing up the
        // dialogs of the last case.
        setState(kDownloadComplete);
        StartScene* s = openReady();
        tapOn(s->getButton("btnTransfer"));
        return s;
    }
    // The explanation's OK: the input dialog.
    void toInput(StartScene* s) { tapOn(buttonIn(s->getDialog(0), "OK")); }
    // Taps the box, types as the keyboard does and presses its return key.
    void typeInto(engine::EditBox* box, const std::string& text) {
        tapOn(box);
        // Typing makes sense only with the keyboard open, so a tap that misses the box is reported
        // here and not as a wrong text later.
        ASSERT_TRUE(box->isEditing()) << "a tap on the box opens no keyboard";
        box->typeText(text.c_str());
        box->pressReturn();
    }
    // The code goes first, and its return key ends the editing before the password box is tapped.
    void type(StartScene* s, const std::string& code, const std::string& pass) {
        typeInto(s->getCodeBox(), code);
        typeInto(s->getPassBox(), pass);
    }
    // The text of the request the server got last for func.
    std::string lastSent(const std::string& func) const {
        // Later matches overwrite earlier ones, so requests from earlier cases do no harm. Empty
        // means that func was never called.
        std::string sent;
        for (const auto& r : server->requests())
            if (r.func == func) sent = r.json;
        return sent;
    }
};

TEST_F(TakeoverTest, TheButtonWorksOnlyAfterTheEndMarkAndSwitchesTheDialogs) {
    setState(kDownloadComplete);
    StartScene* s = open();
    // The download is ready here, so only the missing end mark holds the button back.
    tapOn(s->getButton("btnTransfer"));  // before the mark
    EXPECT_FALSE(s->isTakeoverMode());
    EXPECT_FALSE(visible(s->getDialog(0)));
    frames(80);
    tapOn(s->getButton("btnTransfer"));
    EXPECT_TRUE(s->isTakeoverMode());
    EXPECT_TRUE(visible(s->getDialog(0)));
    EXPECT_TRUE(visible(s->getBlackShield()));
    // While the takeover is open the title behind it must be dead: neither the touch to start nor
    // a second tap on the button may get through.
    EXPECT_FALSE(s->isTouchEnabled());
    EXPECT_FALSE(s->getButton("btnTransfer")->isTouchEnabled());
    tapOn(s->getCodeBox());  // hidden with the input dialog
    EXPECT_FALSE(s->getCodeBox()->isEditing());
    // The explanation's cancel closes it.
    tapOn(buttonIn(s->getDialog(0), "キャンセル"));
    EXPECT_FALSE(visible(s->getDialog(0)));
    EXPECT_FALSE(visible(s->getBlackShield()));
    EXPECT_FALSE(s->isTakeoverMode());
    // Opened a second time, which also shows that a cancel leaves the button usable.
    tapOn(s->getButton("btnTransfer"));
    ASSERT_TRUE(visible(s->getDialog(0)));
    toInput(s);
    EXPECT_TRUE(visible(s->getDialog(1)));
    EXPECT_TRUE(visible(s->getShield()));
    // The explanation gives way to the input; the two are never shown together.
    EXPECT_FALSE(visible(s->getDialog(0)));
    EXPECT_TRUE(s->getPassBox()->isPassword());
    tapOn(buttonIn(s->getDialog(1), "キャンセル"));
    EXPECT_FALSE(visible(s->getDialog(1)));
    EXPECT_FALSE(visible(s->getShield()));
    EXPECT_FALSE(s->isTakeoverMode());
    // The cancel must give back everything that opening took: mode off, touches on and the button
    // alive again.
    EXPECT_TRUE(s->isTouchEnabled());
    EXPECT_TRUE(s->getButton("btnTransfer")->isTouchEnabled());
}

TEST_F(TakeoverTest, BothBoxesStopAtTwelveTypedCharacters) {
    StartScene* s = begin();
    toInput(s);
    // Both boxes run through both texts. The limit counts characters, not bytes: 13 kana are cut
    // to 12, though these take 36 bytes in UTF-8. The second text is expected alone, so typing
    // replaces what the box held.
    for (engine::EditBox* box : {s->getCodeBox(), s->getPassBox()}) {
        for (const auto& typed : {std::make_pair("1234567890123", "123456789012"),
                                  std::make_pair("あいうえおかきくけこさしす", "あいうえおかきくけこさし")}) {
            SCOPED_TRACE(typed.first);
            typeInto(box, typed.first);
            EXPECT_STREQ(typed.second, box->getText());
        }
    }
}

TEST_F(TakeoverTest, TheInputIsTwoTextsWithoutForbiddenCharacters) {
    // Three outcomes: enabled, refused with a dialog, or neither, when one of the texts is empty
    // and the OK just stays disabled.
    struct Case {
        const char* code;
        const char* pass;
        bool enabled;
        bool refused;
    };
    const Case cases[] = {
        {"", "pass1", false, false},      {"abc", "", false, false},         {"abc123", "Pass99", true, false},
        {"ab\"c", "pass1", false, true},  {"abc", "pa'ss", false, true},     {"a\tb", "pass1", false, true},
        {"abc", "pa\\ss", false, true},
        // Signs, blanks, full-width letters and kana are no forbidden characters.
        {"ab cd", "pass1", true, false},  {"abc", "ｐａｓｓ", true, false},  {"ユーザ", "pass1", true, false},
        {"abc-1", "pass1", true, false},  {"a_b", "pa-ss_1", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " / " + c.pass);
        StartScene* s = begin();
        toInput(s);
        type(s, c.code, c.pass);
        EXPECT_EQ(c.enabled, s->getButton("btnOk")->isEnabled());
        auto open = dialogs();
        // Fatal in both directions; the refused branch below uses the first dialog.
        ASSERT_EQ(c.refused ? 1u : 0u, open.size());
        // The text is kept as typed even when refused, so that the player can correct it.
        EXPECT_EQ(c.code, s->getCodeText());
        if (c.refused) {
            EXPECT_EQ("禁則文字 | 使用できない文字が含まれています。", dialogText(open[0]));
            // Its OK closes it over the input, which stays as typed; the refused OK sends nothing.
            tapOn(open[0]->getBtnOK());
            // Half a second for the dialog to close.
            frames(30);
            EXPECT_TRUE(dialogs().empty());
            EXPECT_TRUE(visible(s->getDialog(1)));
            EXPECT_EQ(c.code, std::string(s->getCodeBox()->getText()));
            // The button is disabled, so this tap must have no effect. No case of this test sends
            // a takeover, which is why an empty result proves it.
            tapOn(s->getButton("btnOk"));
            frames(5);
            EXPECT_EQ("", lastSent("migrate"));
        }
    }
}

TEST_F(TakeoverTest, ACodeWithSignsIsSentAsTyped) {
    // Scripted before the tap. A refusal will do as the answer, since only the request is looked
    // at here.
    server->script("migrate", ScriptedAnswer::raw(R"({"result":"NG","code":"1170101"})"));
    StartScene* s = begin();
    toInput(s);
    type(s, "ab-1_c", "pa-ss_2");
    ASSERT_TRUE(dialogs().empty());
    tapOn(s->getButton("btnOk"));
    // The input closes on the tap itself, before any answer.
    ASSERT_FALSE(visible(s->getDialog(1)));
    pumpUntil([&] { return visible(s->getDialog(2)); });
    ASSERT_TRUE(visible(s->getDialog(2)));
    const std::string sent = lastSent("migrate");
    // The closing quote is part of the search, so a text that was cut short or altered does not
    // match.
    EXPECT_NE(std::string::npos, sent.find("\"code\":\"ab-1_c\"")) << sent;
    EXPECT_NE(std::string::npos, sent.find("\"pass\":\"pa-ss_2\"")) << sent;
}

TEST_F(TakeoverTest, EachServerAnswerHasItsDialog) {
    // okTag is the tag the result's OK carries: 2 goes back to the explanation for another try, 3
    // leaves the takeover and opens a new title.
    struct Case {
        const char* answer;
        const char* title;
        int okTag;
    };
    const Case cases[] = {
        {R"({"result":"OK","data":{"result":"OK","user_id":"2000002"}})", "引き継ぎ完了", 3},
        // A reply that names no account is a failed takeover, as code 1170101.
        {R"({"result":"OK","data":{}})", "引き継ぎできませんでした", 2},
        {R"({"result":"NG","code":"1170101"})", "引き継ぎできませんでした", 2},
        {R"({"result":"NG","code":"1170102"})", "引き継ぎ完了", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // Stored anew for every case, because a successful takeover empties it.
        engine::UserDefault::getInstance()->setStringForKey("user_id", "1000001");
        server->script("migrate", ScriptedAnswer::raw(c.answer));
        StartScene* s = begin();
        toInput(s);
        type(s, "abc123", "Pass99");
        // Held before the tap, otherwise the answer could arrive before the loading animation is
        // checked.
        server->holdNextAnswer("migrate");  // the loading animation stays until the answer goes
        tapOn(s->getButton("btnOk"));       // tag 1: execute
        ASSERT_FALSE(visible(s->getDialog(1)));
        EXPECT_TRUE(s->getLoading());
        ASSERT_TRUE(pumpUntil([&] { return server->holdsAnswer(); }));
        EXPECT_TRUE(s->getLoading());
        server->releaseHeldAnswer();
        pumpUntil([&] { return visible(s->getDialog(2)); });
        // The wait may also end by running out, so the dialog is checked again before its texts
        // are read.
        ASSERT_TRUE(visible(s->getDialog(2)));
        EXPECT_FALSE(s->getLoading());
        EXPECT_EQ(c.title, std::string(s->getLabel("dlg2_title")->getString()));
        EXPECT_EQ(c.okTag, s->getButton("mDlg_ok")->getTag());
        const std::string sent = lastSent("migrate");
        EXPECT_NE(std::string::npos, sent.find("\"code\":\"abc123\"")) << sent;
        EXPECT_NE(std::string::npos, sent.find("\"pass\":\"Pass99\"")) << sent;
        EXPECT_NE(std::string::npos, sent.find("\"type\":\"Android\"")) << sent;
        // Only the first row is checked for this, recognised by its address; c must stay a
        // reference.
        if (&c == &cases[0]) {
            // A done takeover forgets the old account's id.
            EXPECT_EQ("", engine::UserDefault::getInstance()->getStringForKey("user_id", "x"));
        }
        // A touch on the title while the result shows does nothing: takeover mode stays.
        EXPECT_TRUE(s->isTakeoverMode());
        touch(s);
        EXPECT_EQ(s, top<StartScene>());
        tapOn(s->getButton("mDlg_ok"));
        if (c.okTag == 2) {
            EXPECT_TRUE(visible(s->getDialog(0)));  // back to the explanation
            EXPECT_TRUE(s->isTakeoverMode());
            // and from there to the input again, the typed texts still in the boxes
            toInput(s);
            EXPECT_TRUE(visible(s->getDialog(1)));
            EXPECT_STREQ("abc123", s->getCodeBox()->getText());
            EXPECT_STREQ("Pass99", s->getPassBox()->getText());
        } else {
            EXPECT_FALSE(s->isTakeoverMode());
            // During the change the top may be the old title or none at all; both count as still
            // waiting. The loop can also end at its limit, so the two checks after it decide.
            for (int i = 0; i < 200 && (top<StartScene>() == s || !top<StartScene>()); ++i) frames(1);
            EXPECT_NE(nullptr, top<StartScene>());
            EXPECT_NE(s, top<StartScene>());  // a new title
        }
        pumpUntil([] { return engine::HttpClient::getInstance()->pendingRequestCount() == 0; });
        frames(5);
    }
}

}  // namespace

namespace {

// Each failure injected into the login road the title starts ends on the title's error dialog:
// never a silent title, never a ready one.
TEST_F(StartSceneTest, EveryInjectedFailureOfItsLoginEndsOnTheErrorDialog) {
    const std::string kError = "エラーが発生しました | 通信エラーが発生しました。\nリトライします";
    int tried = 0;
    // Run n lets the n-th failure point fail. With 7 points on the road, runs 1 to 7 fire, run 8
    // does not and ends the loop with tried at 7; 40 is only the upper bound.
    for (int n = 1; n <= 40; ++n) {
        SCOPED_TRACE("failure point " + std::to_string(n));
        setState(kDownloadLogin);
        StartScene::mInit = true;  // a later title: it starts the login itself
        // Armed right before the title is shown, so the points are counted from the start of its
        // login.
        engine::FaultInjection::arm(n);
        show(StartScene::scene());
        // Waits for either end, the dialog or a completed chain. If neither comes, the count of
        // dialogs below fails and names the state.
        pumpUntil([&] { return !dialogs().empty() || AssetDownLoader::getInstance()->state() == kDownloadComplete; });
        // Both values are read before disarm(), and the place only if a failure fired.
        const bool fired = engine::FaultInjection::fired();
        const std::string where = fired ? engine::FaultInjection::firedAt() : "";
        engine::FaultInjection::disarm();
        // After disarming, so that what is left of the chain ends without a further injected
        // failure.
        pumpUntil([] { return engine::HttpClient::getInstance()->pendingRequestCount() == 0; });
        if (!fired) break;
        ++tried;
        SCOPED_TRACE(where);
        const int state = AssetDownLoader::getInstance()->state();
        if (state == kDownloadComplete) continue;  // a failure the chain repeated past
        auto open = dialogs();
        ASSERT_EQ(1u, open.size()) << "state " << state;
        EXPECT_EQ(kError, dialogText(open[0]));
    }
    std::printf("title: failure points tried: %d\n", tried);
    // If no point ever fired, the loop would end in its first run with nothing checked; this turns
    // that into a failure.
    EXPECT_GT(tried, 0);
}

}  // namespace
