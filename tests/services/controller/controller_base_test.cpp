// The controller base: failed requests turned into the player's dialogs and their recovery,
// retry counting, hidden dialogs, one-shot result delivery.
#include <typeinfo>

#include "UI/BaseScene.h"
#include "UI/Maintenance.h"
#include "UI/ControlButton.h"
#include "UI/MyPage/MyPage.h"
#include "UI/NetworkModalDlg.h"
#include "StartScene.h"
#include "app/NativeCodeLauncher.h"
#include "engine/scene/Director.h"
#include "engine/device/FileUtils.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/String.h"
#include "engine/device/UserDefault.h"
#include "model/Model.h"
#include "services/AppCacheData.h"
#include "services/AppConfig.h"
#include "services/AssetDownLoader.h"
#include "services/HttpManager.h"
#include "services/HttpManagerRequest.h"
#include "services/controller/ControllerFixture.h"
#include "support/CaseName.h"
#include "webview/PageView.h"
#include "webview/PageViewDelegate.h"

using namespace controllertest;
using N_UI::NetworkModalDlg;
using standin::ScriptedAnswer;

namespace {

const char* const kRestart = "アプリを再起動してから再度お試し下さい。\n\n解消されない場合、お問い合わせをお願いします。";
const char* const kSystemError =
    "しばらく時間を置いてから再度お試し下さい。\n\nお問い合わせの際はコードをご連絡くださいますようお願い致します";

enum class Leads { Retry, StartScene, Restart, HomeScene, StorePage, Silent, None };

struct DialogCase {
    const char* what;
    int status;
    const char* json;     // null: no answer body
    const char* title;    // null: no dialog
    const char* text;
    const char* button;   // null: the layout's own button
    bool noClose;
    Leads leads;
};

// Failure messages name the case, not its bytes.
void PrintTo(const DialogCase& c, std::ostream* os) { *os << c.what; }

}  // namespace

class ControllerDialogs : public ControllerTest, public ::testing::WithParamInterface<DialogCase> {};

// Each failure: the dialog with its exact texts made at content scale 2, the scale in force
// before restored, the download state 4, and what its button leads to.
TEST_P(ControllerDialogs, ShowsTheDialogAndItsButtonLeadsOn) {
    const DialogCase& c = GetParam();
    testsupport::writeFile(writable() + "voskdhd.dat", "x");
    testsupport::writeFile(writable() + "savbatdat.dat", "x");
    TestController* controller = keep(TestController::create());
    Screen* screen = keep(Screen::create());
    screen->startLoadingAnime(false);
    controller->prepare(screen, callfuncO_selector(Screen::onResult), "unit/list", 1);
    engine::Dictionary* request = controller->getRequest();
    AssetDownLoader::getInstance()->setState(kDownloadChecking);

    controller->onControllerError(answer(controller, c.status, c.json));

    EXPECT_EQ(kScale, engine::Director::getInstance()->getContentScaleFactor());
    EXPECT_EQ("TEST_1", controller->getLastFailedTag());
    bool handledHere = c.leads != Leads::None;
    EXPECT_EQ(handledHere ? kDownloadControllerError : kDownloadChecking, state());
    EXPECT_TRUE(screen->results.empty());
    if (!c.title) {
        EXPECT_TRUE(dialogs().empty());
        return;
    }
    ASSERT_EQ(1u, dialogs().size());
    NetworkModalDlg* dlg = topDialog();
    ASSERT_NE(nullptr, dlg);
    EXPECT_EQ(c.title, titleOf(dlg));
    EXPECT_EQ(c.text, commentOf(dlg));
    // Without a text the layout's own title stays.
    EXPECT_EQ(c.button ? c.button : "OK", okTextOf(dlg));
    EXPECT_FALSE(dlg->getBtnCancel()->isVisible());
    EXPECT_EQ(c.noClose, dlg->isNoClose());

    press(dlg, NetworkModalDlg::kFirstButton);
    EXPECT_EQ(c.noClose, dlg->isOpen());
    switch (c.leads) {
    case Leads::Retry: {
        // Handed to the session again under its tag (the road itself: the retry test below).
        HttpManagerRequest* again = HttpManager::getInstance()->getPendingRequest("TEST_1");
        ASSERT_NE(nullptr, again);
        EXPECT_EQ(request, again->getParams());
        EXPECT_EQ(nullptr, nextScene());
        break;
    }
    case Leads::StartScene:
    case Leads::Restart:
        EXPECT_TRUE(nextLayer<N_UI::StartScene>() != nullptr);
        break;
    case Leads::HomeScene:
        EXPECT_TRUE(nextLayer<N_UI::BaseScene>() != nullptr);
        EXPECT_EQ(N_UI::BaseScene::kSceneHome, N_UI::BaseScene::sInitScene);
        EXPECT_EQ(0, N_UI::BaseScene::sInitLayer);
        EXPECT_TRUE(N_UI::BaseScene::sIsShowH && N_UI::BaseScene::sIsShowF);
        EXPECT_EQ(1.0f, nextFade());
        break;
    case Leads::StorePage:
        EXPECT_EQ(AppConfig::instance().storePageUrl(), NativeCodeLauncher::lastOpenedURL());
        EXPECT_EQ(nullptr, nextScene());
        break;
    case Leads::Silent:
    case Leads::None:
        break;
    }
    // The restart road ends the screen's loading and lets the request go.
    if (c.leads == Leads::Restart) {
        EXPECT_FALSE(screen->getLoading());
        EXPECT_EQ(nullptr, controller->getRequest());
    }
    EXPECT_TRUE(screen->results.empty());
}

INSTANTIATE_TEST_SUITE_P(
    HttpStatuses, ControllerDialogs,
    ::testing::Values(
        DialogCase{"no answer", -1, nullptr, "通信エラーが発生しました", "通信エラーが発生しました。\nリトライします",
                   "はい", false, Leads::Retry},
        DialogCase{"status 401", 401, nullptr, "タイムアウト",
                   "接続がタイムアウトしました。\nトップより再度ログインして下さい。", nullptr, false, Leads::StartScene},
        DialogCase{"status 404", 404, nullptr, "タイムアウト",
                   "接続がタイムアウトしました。\nトップより再度ログインして下さい。", nullptr, false, Leads::StartScene},
        DialogCase{"status 408", 408, nullptr, "タイムアウト",
                   "接続がタイムアウトしました。\nトップより再度ログインして下さい。", nullptr, false, Leads::StartScene},
        DialogCase{"status 403", 403, nullptr, "ユーザ情報が取得できません", "トップより再度ログインして下さい。", nullptr,
                   false, Leads::StartScene},
        DialogCase{"status 500 without a body", 500, nullptr, "エラーが発生しました(500)", kRestart, nullptr, false,
                   Leads::Restart}),
    testsupport::NameFromWhat());

INSTANTIATE_TEST_SUITE_P(
    ResultCodes, ControllerDialogs,
    ::testing::Values(
        DialogCase{"code 100001", 200, R"({"result":"ERROR","code":"100001"})", "アプリバージョンアップ",
                   "新しいバージョンがあります\nアップデートして下さい", "Google Play へ", true, Leads::StorePage},
        DialogCase{"code 100002", 200, R"({"result":"ERROR","code":"100002"})", "データ更新",
                   "新しいデータがあります\nダウンロードして下さい", nullptr, false, Leads::StartScene},
        DialogCase{"code 100003", 200, R"({"result":"ERROR","code":"100003"})", "データ更新",
                   "新しいデータがあります\nダウンロードして下さい", nullptr, false, Leads::StartScene},
        DialogCase{"code 100004", 200, R"({"result":"ERROR","code":"100004"})", "日付が変わりました(100004)",
                   "日付が変わりました。\nマイページへ移動します", nullptr, false, Leads::HomeScene},
        DialogCase{"code 100005", 200, R"({"result":"ERROR","code":"100005"})", "日付が変わりました(100005)",
                   "日付が変わりました。\nトップへ移動します", nullptr, false, Leads::StartScene},
        DialogCase{"code 100006 silent", 200, R"({"result":"ERROR","code":"100006"})", nullptr, nullptr, nullptr, false,
                   Leads::Silent},
        DialogCase{"code 100014", 200, R"({"result":"ERROR","code":"100014"})", "エラーが発生しました(100014)", kRestart,
                   nullptr, false, Leads::Restart},
        DialogCase{"code 100007 to errorProc", 200, R"({"result":"ERROR","code":"100007"})",
                   "エラーが発生しました(100007)", kSystemError, nullptr, false, Leads::None},
        DialogCase{"no code, no result", 200, R"({"reason":"x"})", "エラーが発生しました(-1)", kSystemError, nullptr,
                   false, Leads::None}),
    testsupport::NameFromWhat());

TEST_F(ControllerTest, UnhandledCodesReachErrorProcAndItsButtonRestarts) {
    TestController* controller = keep(TestController::create());
    Screen* screen = keep(Screen::create());
    controller->prepare(screen, callfuncO_selector(Screen::onResult), "unit/list", 1);
    AssetDownLoader::getInstance()->setState(kDownloadChecking);

    controller->onControllerError(answer(controller, 200, R"({"result":"ERROR","code":"100007"})"));
    EXPECT_EQ(1, controller->errorProcCalls);
    EXPECT_EQ(kDownloadChecking, state());  // the subclasses' own handling decides
    press(topDialog(), NetworkModalDlg::kFirstButton);
    EXPECT_EQ(1, controller->sendErrDlgSceneCalls);
    EXPECT_TRUE(nextLayer<N_UI::StartScene>() != nullptr);
    EXPECT_EQ(nullptr, controller->getRequest());
}

TEST_F(ControllerTest, TheStartScreenGoesBackToAStartSceneItself) {
    TestController* controller = keep(TestController::create());
    N_UI::StartScene* start = keep(N_UI::StartScene::create());
    controller->prepare(start, callfuncO_selector(Screen::onResult), "unit/list", 1);
    controller->onControllerError(answer(controller, 200, R"({"result":"ERROR","code":"100014"})"));
    press(topDialog(), NetworkModalDlg::kFirstButton);
    EXPECT_EQ(0, controller->sendErrDlgSceneCalls);
    EXPECT_TRUE(nextLayer<N_UI::StartScene>() != nullptr);
}

TEST_F(ControllerTest, Status503OpensTheMaintenanceSceneWithoutADialog) {
    TestController* controller = keep(TestController::create());
    controller->onControllerError(answer(controller, 503, nullptr));
    EXPECT_TRUE(dialogs().empty());
    EXPECT_TRUE(nextLayer<N_UI::Maintenance>() != nullptr);
    EXPECT_EQ("Maintenance.ccbi", nextLayer<N_UI::Maintenance>()->getLayoutFile());
    EXPECT_EQ(kDownloadControllerError, state());
}

TEST_F(ControllerTest, Status403ForgetsThePackagesAndTheSavedBattleButKeepsTheSettings) {
    engine::UserDefault::getInstance()->setStringForKey("user_id", "1000001");
    testsupport::writeFile(writable() + "voskdhd.dat", "x");
    testsupport::writeFile(writable() + "savbatdat.dat", "x");
    testsupport::writeFile(writable() + "other.dat", "x");
    AppCacheData::GetInstance()->setDownloadHashs({{"database-master.zip", "abc"}});
    TestController* controller = keep(TestController::create());

    controller->onControllerError(answer(controller, 403, nullptr));

    engine::FileUtils* files = engine::FileUtils::getInstance();
    EXPECT_FALSE(files->isFileExist(writable() + "voskdhd.dat"));
    EXPECT_FALSE(files->isFileExist(writable() + "savbatdat.dat"));
    EXPECT_TRUE(files->isFileExist(writable() + "other.dat"));
    EXPECT_TRUE(AppCacheData::GetInstance()->getDownloadHashs().empty());
    EXPECT_EQ("1000001", engine::UserDefault::getInstance()->getStringForKey("user_id", ""));
    EXPECT_EQ(nullptr, nextScene());  // only the dialog's button leaves
}

TEST_F(ControllerTest, DataRefreshForgetsTheHashListOnly) {
    testsupport::writeFile(writable() + "voskdhd.dat", "x");
    testsupport::writeFile(writable() + "savbatdat.dat", "x");
    AppCacheData::GetInstance()->setDownloadHashs({{"database-master.zip", "abc"}});
    TestController* controller = keep(TestController::create());
    controller->prepare(keep(Screen::create()), callfuncO_selector(Screen::onResult), "unit/list", 1);

    controller->onControllerError(answer(controller, 200, R"({"result":"ERROR","code":"100003"})"));
    EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(writable() + "voskdhd.dat"));
    press(topDialog(), NetworkModalDlg::kFirstButton);

    EXPECT_FALSE(engine::FileUtils::getInstance()->isFileExist(writable() + "voskdhd.dat"));
    EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(writable() + "savbatdat.dat"));
    EXPECT_TRUE(AppCacheData::GetInstance()->getDownloadHashs().empty());
    EXPECT_EQ(nullptr, controller->getRequest());
    EXPECT_TRUE(nextLayer<N_UI::StartScene>() != nullptr);
}

TEST_F(ControllerTest, RetryFlagCountsUnhandledCodesAndAsksToRetryFromTheFourth) {
    TestController* controller = keep(TestController::create());
    controller->setRetryFlg(true);
    const char* unhandled = R"({"result":"ERROR","code":"100010"})";
    for (int i = 1; i <= 5; ++i) controller->onControllerError(answer(controller, 200, unhandled));
    EXPECT_EQ(3, controller->errorProcCalls);
    EXPECT_EQ(5, controller->getRetryCount());
    ASSERT_EQ(5u, dialogs().size());
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ("エラーが発生しました(100010)", titleOf(dialogs()[i]));
    for (size_t i = 3; i < 5; ++i) {
        EXPECT_EQ("通信エラーが発生しました", titleOf(dialogs()[i]));
        EXPECT_EQ("はい", okTextOf(dialogs()[i]));
    }
    // Handled codes and statuses are not counted.
    controller->onControllerError(answer(controller, 200, R"({"result":"ERROR","code":"100006"})"));
    controller->onControllerError(answer(controller, 401, nullptr));
    EXPECT_EQ(5, controller->getRetryCount());

    controller->setRetryFlg(true);
    EXPECT_EQ(0, controller->getRetryCount());
    controller->onControllerError(answer(controller, 200, unhandled));
    EXPECT_EQ(4, controller->errorProcCalls);

    // Without the flag nothing is counted.
    TestController* plain = keep(TestController::create());
    for (int i = 0; i < 5; ++i) plain->onControllerError(answer(plain, 200, unhandled));
    EXPECT_EQ(5, plain->errorProcCalls);
    EXPECT_EQ(0, plain->getRetryCount());
}

TEST_F(ControllerTest, HiddenDialogsOnlySetState4) {
    testsupport::writeFile(writable() + "voskdhd.dat", "x");
    struct Failure {
        int status;
        const char* json;
    };
    const Failure failures[] = {{-1, nullptr},
                                {403, nullptr},
                                {503, nullptr},
                                {500, nullptr},
                                {200, R"({"result":"ERROR","code":"100001"})"},
                                {200, R"({"result":"ERROR","code":"100007"})"}};
    for (const Failure& f : failures) {
        TestController* controller = keep(TestController::create());
        controller->setHiddenDialogFlg(true);
        AssetDownLoader::getInstance()->setState(kDownloadLogin);
        controller->onControllerError(answer(controller, f.status, f.json));
        EXPECT_EQ(kDownloadControllerError, state()) << f.status;
        EXPECT_EQ(0, controller->errorProcCalls);
        controller->errorProc(answer(controller, 200, R"({"result":"ERROR","code":"100007"})"));
    }
    EXPECT_TRUE(dialogs().empty());
    EXPECT_EQ(nullptr, nextScene());
    EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(writable() + "voskdhd.dat"));
}

TEST_F(ControllerTest, RetryButtonSendsTheSameRequestAgainUnderItsTagAndPath) {
    startServer();
    for (bool multi : {false, true}) {
        m_server->script("unit/list", ScriptedAnswer::malformed(ScriptedAnswer::Malform::DropConnection));
        m_server->clearRequests();
        for (NetworkModalDlg* open : dialogs()) open->close();
        TestController* controller = keep(TestController::create());
        Screen* screen = keep(Screen::create());
        controller->fetch(screen, callfuncO_selector(Screen::onResult), "unit/list", 3, multi);
        ASSERT_TRUE(pumpUntil([] { return topDialog() != nullptr; }));
        EXPECT_EQ("通信エラーが発生しました", titleOf(topDialog()));
        EXPECT_TRUE(screen->results.empty());

        press(topDialog(), NetworkModalDlg::kFirstButton);
        ASSERT_TRUE(pumpUntil([&] { return screen->results.size() == 1; }));
        std::string path = multi ? "/app/multi/unit/list" : "/app";
        std::vector<standin::ReceivedRequest> sent;
        for (auto& r : m_server->requests())
            if (r.path != "/session/login") sent.push_back(r);
        ASSERT_EQ(2u, sent.size());
        for (auto& r : sent) {
            EXPECT_EQ(path, r.path);
            EXPECT_NE(std::string::npos, r.json.find("\"id\":\"7\""));
        }
        auto* tag = dynamic_cast<engine::String*>(screen->results[0]->objectForKey("tag"));
        ASSERT_NE(nullptr, tag);
        EXPECT_EQ("3", tag->str());
        EXPECT_EQ(multi ? "MULTI_TEST_3" : "TEST_3", controller->getLastFailedTag());
    }
}

TEST_F(ControllerTest, ResultsAreDeliveredOnceAndTheObservationEnds) {
    startServer();
    TestController* controller = keep(TestController::create());
    Screen* screen = keep(Screen::create());
    controller->fetch(screen, callfuncO_selector(Screen::onResult), "unit/list", 2);
    ASSERT_TRUE(pumpUntil([&] { return screen->results.size() == 1; }));
    EXPECT_EQ(nullptr, controller->getRequest());
    EXPECT_FALSE(engine::NotificationCenter::getInstance()->hasObserver(screen, "TestController"));
    engine::NotificationCenter::getInstance()->postNotification("TestController", engine::Dictionary::create());
    EXPECT_EQ(1u, screen->results.size());
}

TEST_F(ControllerTest, NoAnswerRecordOnlyLetsTheRequestGo) {
    TestController* controller = keep(TestController::create());
    controller->prepare(keep(Screen::create()), callfuncO_selector(Screen::onResult), "unit/list", 1);
    engine::Director::getInstance()->runFrames(1, 1.0f / 60);
    AssetDownLoader::getInstance()->setState(kDownloadChecking);
    controller->onControllerError(nullptr);
    EXPECT_EQ(nullptr, controller->getRequest());
    EXPECT_TRUE(dialogs().empty());
    EXPECT_EQ(kDownloadChecking, state());
}

TEST_F(ControllerTest, GenericFatalErrorAndTheWayHome) {
    TestController* controller = keep(TestController::create());
    controller->errorProc();
    NetworkModalDlg* dlg = topDialog();
    ASSERT_NE(nullptr, dlg);
    EXPECT_EQ("エラーが発生しました", titleOf(dlg));
    EXPECT_EQ(kRestart, commentOf(dlg));
    EXPECT_EQ(kScale, engine::Director::getInstance()->getContentScaleFactor());
    press(dlg, NetworkModalDlg::kFirstButton);
    EXPECT_EQ(1, controller->sendErrDlgSceneCalls);
    EXPECT_TRUE(nextLayer<N_UI::StartScene>() != nullptr);

    // Home instead: the host scene closes its dialog, selects home and shows the home screen.
    engine::FileUtils::getInstance()->addSearchPath(testsupport::builtPath("resources/apps/"));
    N_UI::BaseScene* host = keep(N_UI::BaseScene::create());
    host->addModalDlg(engine::Node::create());
    Screen* screen = keep(Screen::create());
    screen->startLoadingAnime(false);
    controller->prepare(screen, callfuncO_selector(Screen::onResult), "unit/list", 1);
    controller->sendErrDlgSceneMypage(0);
    EXPECT_FALSE(screen->getLoading());
    EXPECT_FALSE(host->isShowDialog());
    EXPECT_EQ(N_UI::BaseScene::kSceneHome, host->getSelectedButton());
    ASSERT_NE(nullptr, dynamic_cast<N_UI::MyPage*>(host->getCurrentLayer()));
    EXPECT_STREQ("MyPage", static_cast<const char*>(host->getCurrentLayer()->getUserData()));
    EXPECT_FALSE(host->getIsTransition());
}

TEST_F(ControllerTest, APageMessageClosesTheWebView) {
    TestController* controller = keep(TestController::create());
    webview::PageView* view = keep(webview::PageView::create());
    webview::PageViewDelegate::setReceiver(controller);
    EXPECT_TRUE(view->postMessage("close"));
    EXPECT_TRUE(view->isDestroyed());
    EXPECT_FALSE(view->hasNativeView());
    webview::PageViewDelegate::setReceiver(nullptr);
}

TEST_F(ControllerTest, ResetEmptiesTheModel) {
    Model* model = keep(new Model());
    model->autorelease();
    engine::Dictionary* row = engine::Dictionary::create();
    row->setObject(engine::String::create("1"), "id");
    model->addItem(row);
    model->setProperty("k", engine::String::create("v"));
    TestController* controller = keep(TestController::create());
    controller->reset();  // no model: nothing
    controller->setModel(model);
    controller->reset();
    EXPECT_EQ(0u, model->count());
    EXPECT_EQ(nullptr, model->getProperty("k"));
    EXPECT_TRUE(controller->load(nullptr, nullptr));
    EXPECT_EQ(nullptr, controller->getSelectedItem());
}
