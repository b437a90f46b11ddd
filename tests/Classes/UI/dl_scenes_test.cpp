// The two download scenes: the first-start one that mirrors the application's chain, and the
// login-time one with its own login, package loop, nine data loads and the resume offer.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "UI/BaseScene.h"
#include "UI/Start/FirstDlScene.h"
#include "UI/GaugeSprite.h"
#include "UI/Start/MainDlScene.h"
#include "UI/NetworkDialog.h"
#include "UI/NetworkModalDlg.h"
#include "app/GameApp.h"
#include "battle/BattleEnter.h"
#include "battle/BattleFunc.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/device/FileUtils.h"
#include "engine/device/HttpClient.h"
#include "engine/device/UserDefault.h"
#include "engine/scene/TransitionScene.h"
#include "engine/text/LabelTTF.h"
#include "UI/ControlButton.h"
#include "server/PackageCatalog.h"
#include "server/ScriptedAnswer.h"
#include "services/AssetDownLoader.h"
#include "services/CacheManager.h"
#include "startup_fixture.h"

using N_UI::FirstDlScene;
using N_UI::MainDlScene;
using standin::ScriptedAnswer;

namespace {

std::string topClass(N_UI::BaseScene* host) {
    N_UI::DataLayer* top = host ? host->_topLayer() : nullptr;
    return top && top->getUserData() ? static_cast<const char*>(top->getUserData()) : "<none>";
}

class FirstDlSceneTest : public StartupTest {};

TEST_F(FirstDlSceneTest, EnteringAfterTheChainEndedFillsTheGaugeAndGoesToTheTutorialAFrameLater) {
    // The state is complete before the scene is shown, so the scene finds the chain already ended
    // when it enters. The two file names give the counter its total of 2.
    setState(kDownloadComplete);
    CacheManager::getInstance()->init();
    CacheManager::getInstance()->setDownloadFileName("resources-tuto.zip");
    CacheManager::getInstance()->setDownloadFileName("resources-tutoHD.zip");
    show(FirstDlScene::scene());
    auto* s = top<FirstDlScene>();
    ASSERT_NE(nullptr, s);
    EXPECT_EQ("2/2", std::string(s->getAdvance()->getString()));
    EXPECT_FLOAT_EQ(s->getGauge()->getFullGaugeSize().width, s->getGauge()->getPreferredSize().width);
    EXPECT_NE(GameApp::getProgressView(), s);  // nothing left to mirror
    N_UI::BaseScene* host = nullptr;
    // The host scene is created a frame or so after entry, so the loop steps one frame at a time
    // and stops as soon as it exists. At that point it is still fading in, which is why it becomes
    // the top layer only in the later wait.
    for (int i = 0; i < 10 && !host; ++i) {
        frames(1);
        host = N_UI::BaseScene::get();
    }
    ASSERT_NE(nullptr, host);
    EXPECT_EQ("TutorialBase", topClass(host));
    EXPECT_NE(nullptr, stepUntilTop<N_UI::BaseScene>(120));
    // The tutorial opens with both flags off, whereas the home screen opens with both on.
    EXPECT_FALSE(N_UI::BaseScene::sIsShowH);
    EXPECT_FALSE(N_UI::BaseScene::sIsShowF);
    EXPECT_EQ(2.0f, director()->getContentScaleFactor());
}

TEST_F(FirstDlSceneTest, WhileTheChainRunsItCountsFinishedPackagesAndPollsEveryTwoAndAHalfSeconds) {
    setState(kDownloadChecking);
    CacheManager* cache = CacheManager::getInstance();
    cache->init();
    cache->setDownloadFileName("resources-tuto.zip");
    cache->setDownloadFileName("resources-tutoHD.zip");
    show(FirstDlScene::scene());
    auto* s = top<FirstDlScene>();
    ASSERT_NE(nullptr, s);
    EXPECT_EQ(s, GameApp::getProgressView());
    // The counter shows the package being worked on, not the number finished: with none finished
    // it already reads 1 of 2.
    EXPECT_EQ("1/2", std::string(s->getAdvance()->getString()));
    // The chain tells its view of a finished package before it moves on to the next.
    s->onSuccess(kCacheManagerResultDownload, nullptr);
    EXPECT_EQ("1/2", std::string(s->getAdvance()->getString()));
    // Called for its effect on the queue: it moves the cache on to the next file. The same success
    // report gave "1/2" before this call and gives "2/2" after it.
    cache->isDone();
    s->onSuccess(kCacheManagerResultDownload, nullptr);
    EXPECT_EQ("2/2", std::string(s->getAdvance()->getString()));
    s->onSuccess(kCacheManagerResultCheck, "resources-tuto.zip");  // other results change nothing
    EXPECT_EQ("2/2", std::string(s->getAdvance()->getString()));

    setState(kDownloadComplete);
    // 120 frames are 2 s, short of the 2.5 s poll at 150 frames. The 40 frames that follow bring
    // the total to 160, just past it.
    frames(60 * 2);  // the poll has not come yet
    EXPECT_EQ(s, top<FirstDlScene>());
    frames(40);
    EXPECT_NE(nullptr, N_UI::BaseScene::get());
    frames(120);  // the host scene's fade ends and the scene goes
    EXPECT_EQ(nullptr, GameApp::getProgressView());  // and says so
}

TEST_F(FirstDlSceneTest, AFinishedTutorialLeadsToTheLoginTimeDownload) {
    // The login-time scene sends requests as soon as it is entered, so the server must be up
    // before the first scene is shown.
    startServer();
    setTutorial(10, true);
    setState(kDownloadComplete);
    show(FirstDlScene::scene());
    EXPECT_NE(nullptr, stepUntilTop<MainDlScene>(10));
    // Lets the new scene's requests finish, so that none is still pending when the test ends.
    pumpUntil([] { return engine::HttpClient::getInstance()->pendingRequestCount() == 0; });
}

TEST_F(FirstDlSceneTest, AfterAnAnsweredErrorItPollsAgainAndMovesOnWhenTheRestartedChainEnds) {
    startServer();
    // With the error set before entry, the dialog is up as soon as the scene is shown, without
    // waiting for a poll.
    setState(kDownloadError);
    show(FirstDlScene::scene());
    auto* s = top<FirstDlScene>();
    ASSERT_NE(nullptr, s);
    auto open = dialogs();
    ASSERT_EQ(1u, open.size());
    pressOk(open[0]);
    frames(61);  // the login restarts after 1 s
    EXPECT_EQ(1, s->getRetryCount());
    // The test sets the end of the restarted chain by hand. The 180 frames after it cover a whole
    // 2.5 s poll interval, so the scene must notice the new state by then.
    setState(kDownloadComplete);
    frames(60 * 3);
    EXPECT_NE(nullptr, N_UI::BaseScene::get());
    EXPECT_NE(nullptr, stepUntilTop<N_UI::BaseScene>(120));
}

// Title and message are joined by " | ", the form in which dialogText() returns them.
const std::string kServerErrorDialog = "エラーが発生しました | 運営までお問い合わせください。\nエラーコード:109999";

TEST_F(FirstDlSceneTest, TheServerErrorStateShowsItsDialogAndTheTutorialWaitsForTheRestartedChain) {
    startServer();
    setState(kDownloadServerError);
    show(FirstDlScene::scene());
    auto* s = top<FirstDlScene>();
    ASSERT_NE(nullptr, s);
    auto open = dialogs();
    ASSERT_EQ(1u, open.size());
    EXPECT_EQ(kServerErrorDialog, dialogText(open[0]));
    // 180 frames take in at least one poll. It must neither open the tutorial nor put a second
    // dialog over the first.
    frames(60 * 3);
    EXPECT_EQ(nullptr, N_UI::BaseScene::get()) << "no tutorial without its packages";
    EXPECT_EQ(1u, dialogs().size());
    pressOk(open[0]);
    frames(61);  // the login restarts after 1 s
    EXPECT_EQ(1, s->getRetryCount());
    setState(kDownloadComplete);
    // The limit of 300 frames leaves room for the poll, at most 150 frames away, and for the host
    // scene's fade.
    EXPECT_NE(nullptr, stepUntilTop<N_UI::BaseScene>(60 * 5));
}

TEST_F(FirstDlSceneTest, AChainThatEndsInAServerErrorOrAWrongClockStopsAtItsDialog) {
    struct Case {
        int state;
        bool atEntry;
        std::string dialog;
    };
    const std::string clock =
        "エラーが発生しました | アプリを再起動してから再度お試し下さい。\n\n解消されない場合、お問い合わせをお願いします。";
    // The server error found at entry has its own test above, so here it comes only by the poll,
    // while the wrong clock is tried both ways.
    for (const Case& c : {Case{kDownloadServerError, false, kServerErrorDialog}, Case{kDownloadClockWrong, true, clock},
                          Case{kDownloadClockWrong, false, clock}}) {
        SCOPED_TRACE(std::to_string(c.state) + (c.atEntry ? " at entry" : " by the poll"));
        // A case for the poll enters while the chain is still checking and gets its final state
        // only after the scene is up. For a case at entry the second setState() repeats the same
        // value and changes nothing.
        setState(c.atEntry ? c.state : kDownloadChecking);
        show(FirstDlScene::scene());
        ASSERT_NE(nullptr, top<FirstDlScene>());
        setState(c.state);
        // The cases at entry pass a poll here too, and must still have just the one dialog.
        frames(60 * 3);  // past the 2.5 s poll
        auto open = dialogs();
        ASSERT_EQ(1u, open.size());
        EXPECT_EQ(c.dialog, dialogText(open[0]));
        EXPECT_EQ(nullptr, N_UI::BaseScene::get());
        EXPECT_NE(nullptr, top<FirstDlScene>());
    }
}

// The login-time download against the stand-in server: the account's packages are current.
class MainDlSceneTest : public StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        startReturningPlayer();
        engine::Dictionary* hashes = engine::Dictionary::create();
        hashes->setObject(engine::String::create("h1"), "resources-home.zip");
        // The hash h1 has to be the same in three places: this local record, the server's package
        // and the login answer. If one differed, the home package would no longer count as
        // current.
        ASSERT_TRUE(engine::FileUtils::getInstance()->writeToFile(hashes, dir.path() + "voskdhd.dat"));
        server->packages().setPackage("resources-home.zip", "h1");
        // A standing answer serves every login of a test, including a second one after an error.
        // Answers given with script() are used up one by one instead.
        server->setStandingAnswer(
            "/session/login",
            ScriptedAnswer::raw(R"({"result":"OK","user_id":"1000001","hash":{"resources-home.zip":"h1",)"
                                R"("resources-tuto.zip":"t0","database-master.zip":"m1"}})"));
    }
    // Shows the scene and steps until the host scene is up (or a dialog waits).
    N_UI::BaseScene* run(bool untilDialog = false) {
        // By default this waits for the host scene alone, so a test that expects a dialog must
        // pass true or the wait has nothing to end it. When a dialog ends the wait, the host is
        // not on top and the result is null.
        show(MainDlScene::scene());
        // The host scene's fade has ended once it is the running scene's own layer.
        pumpUntil([&] { return top<N_UI::BaseScene>() != nullptr || (untilDialog && !dialogs().empty()); });
        // Lets the remaining requests finish, so that the list of sent requests is complete when a
        // test reads it.
        pumpUntil([] { return engine::HttpClient::getInstance()->pendingRequestCount() == 0; });
        frames(3);
        return top<N_UI::BaseScene>();
    }
    // Returns the body of the first request to that function, so later requests to the same one
    // are not seen here. If none was sent the result is empty, and a search in it finds nothing,
    // which fails the caller's check.
    std::string jsonOf(const std::string& func) const {
        for (const auto& r : server->requests())
            if (r.func == func) return r.json;
        return "";
    }
    // Each pair is a key of the save and its value as text, mostly JSON.
    typedef std::vector<std::pair<std::string, std::string>> Saved;
    // ASSERT macros need a function that returns void. A failure here leaves only this helper, and
    // the calling test runs on.
    static void saveBattle(const Saved& values) {
        engine::Dictionary* d = engine::Dictionary::create();
        for (const auto& v : values) d->setObject(engine::String::create(v.second), v.first);
        ASSERT_TRUE(voskbattle::BattleFunc::saveBattleData(d));
    }
    // A whole quest battle input as the battle saves it (the loader refuses a partial one).
    static Saved questBattle() {
        // The battle_uid 55 and the stage_id 12 stand in stage_data, and the tests look for the 55
        // in the question sent to the server. Here battle_data is a list, one entry for each
        // battle_seq.
        return {
            {"user_data", R"({"user_id":"1","tower_hp":"1000"})"},
            {"cost_lv", R"([{"level":"0","cost":"0","recovery_per_sec":"2","capacity":"100"}])"},
            {"player_deck", R"([{"uid":"1","chara_id":"10","hp":"500","atk":"40","cost":"20","move_spd":"10"}])"},
            {"stage_data", R"({"battle_uid":"55","stage_id":"12","bg_no":"3","stage_name":"s","area_name":"a"})"},
            {"battle_data", R"([{"battle_seq":"1","enemy_tower_hp":"800"}])"},
            {"enemy_deck", R"([{"enemy_unit_id":"100","chara_id":"20","hp":"300"}])"},
            {"appear_time", R"([{"battle_seq":"1","seq":"1","spawn_time":"2","enemy_unit_id":"100"}])"},
        };
    }
    static Saved arenaBattle() {
        // In an arena save battle_data is a single object that holds the battle_uid itself, and
        // there is no stage_data. With this save the scene asks colosseum/canretrybattle, with the
        // quest save quest/canretrybattle.
        return {
            {"battle_data", R"({"battle_uid":"77","bg_no":"2"})"},
            {"user", R"({"user_data":{"tower_hp":"900"},"player_deck":[{"uid":"1","chara_id":"10"}],"cost_lv":[{"capacity":"100"}]})"},
            {"opponent", R"({"name":"x","user_data":{"tower_hp":"700"},"player_deck":[{"uid":"2","chara_id":"11"}],"cost_lv":[{"capacity":"100"}]})"},
        };
    }
};

TEST_F(MainDlSceneTest, WithTheTutorialFinishedItLoadsTheNineControllersThenOpensHome) {
    N_UI::BaseScene* host = run();
    ASSERT_NE(nullptr, host);
    // The home screen's own requests (its login and badges) may follow.
    const std::vector<std::string> sent = funcs();
    // Must be an ASSERT: the comparison below takes begin() + 10, which would run past the end of
    // a shorter list.
    ASSERT_GE(sent.size(), 10u);
    EXPECT_EQ((std::vector<std::string>{"/session/login", "download/check", "partstutorial", "accessory/index",
                                        "village", "collection", "unit", "mypage/get_header", "deck/get", "quest"}),
              std::vector<std::string>(sent.begin(), sent.begin() + 10));
    EXPECT_NE(std::string::npos, jsonOf("download/check").find("\"name\":\"resources-home.zip\""));
    EXPECT_NE(std::string::npos, jsonOf("unit").find("\"dl_check_skip\":\"1\""));
    EXPECT_EQ("MyPage", topClass(host));
    EXPECT_TRUE(N_UI::BaseScene::sIsShowH);
    EXPECT_TRUE(N_UI::BaseScene::sIsShowF);
}

TEST_F(MainDlSceneTest, AServerErrorAtLoginShowsItsDialogAndItsButtonLogsInAgain) {
    // Replaces the good login answer from SetUp(), and stays in force until the test sets another
    // one.
    server->setStandingAnswer("/session/login", ScriptedAnswer::raw(R"({"result":"NG","code":"109999"})"));
    EXPECT_EQ(nullptr, run(true));
    auto open = dialogs();
    ASSERT_EQ(1u, open.size());
    EXPECT_EQ(kServerErrorDialog, dialogText(open[0]));
    EXPECT_EQ(kDownloadServerError, AssetDownLoader::getInstance()->state());
    EXPECT_EQ((std::vector<std::string>{"/session/login"}), funcs()) << "no package is fetched";
    // Three more seconds, to show that the scene does not raise the same error again while its
    // dialog waits.
    frames(60 * 3);
    EXPECT_EQ(1u, dialogs().size()) << "shown once";

    // The good answer has to be in place before the button is pressed, because the press leads to
    // a new login.
    server->setStandingAnswer(
        "/session/login", ScriptedAnswer::raw(R"({"result":"OK","user_id":"1000001","hash":{"resources-home.zip":"h1",)"
                                              R"("resources-tuto.zip":"t0","database-master.zip":"m1"}})"));
    pressOk(open[0]);
    pumpUntil([&] { return top<N_UI::BaseScene>() != nullptr; });
    ASSERT_NE(nullptr, top<N_UI::BaseScene>());
    EXPECT_EQ("MyPage", topClass(top<N_UI::BaseScene>()));
}

TEST_F(MainDlSceneTest, AnUnfinishedTutorialAtCheckpointFiveOpensTheTutorialLotteryWithoutLoads) {
    setTutorial(5, false);
    N_UI::BaseScene* host = run();
    ASSERT_NE(nullptr, host);
    // The whole list is compared, not just its start, so any data load after the check would fail
    // the test.
    EXPECT_EQ((std::vector<std::string>{"/session/login", "download/check"}), funcs());
    // The expected name comes from the host scene's own table of first screens, so the test
    // follows a change there.
    EXPECT_EQ(N_UI::BaseScene::firstScreen(0, 4)->className[0], topClass(host));
}

TEST_F(MainDlSceneTest, ASavedArenaBattleIsOfferedAndDecliningReportsALossAndOpensTheArenaResult) {
    saveBattle(arenaBattle());
    // A retry value of 1 makes the scene offer the battle, while 0 makes it clear the save and go
    // on.
    server->script("colosseum/canretrybattle", ScriptedAnswer::raw(R"({"result":"OK","data":{"retry":1}})"));
    server->script("colosseum/result", ScriptedAnswer::raw(R"({"result":"OK","data":{"win":"0","user":{}}})"));
    run(true);
    auto open = dialogs();
    ASSERT_EQ(1u, open.size());
    EXPECT_EQ("中断されたバトルデータがあります | 再開しますか？", dialogText(open[0]));
    EXPECT_NE(std::string::npos, jsonOf("colosseum/canretrybattle").find("\"battle_uid\":\"77\""));
    auto* s = top<MainDlScene>();
    ASSERT_NE(nullptr, s);
    EXPECT_TRUE(s->isResumeOffered());
    auto* modal = dynamic_cast<N_UI::NetworkModalDlg*>(open[0]);
    // Checked before the press, so that the loading layer found right after it can only come from
    // the press.
    EXPECT_EQ(nullptr, s->getLoadingLayer());
    modal->btnPressed(modal->getBtnCancel(), 0);  // いいえ
    EXPECT_NE(nullptr, s->getLoadingLayer()) << "the arena's loss report shows the loading animation";
    pumpUntil([&] { return top<N_UI::BaseScene>() != nullptr; });
    frames(3);
    EXPECT_NE(std::string::npos, jsonOf("colosseum/result").find("\"win\":\"0\""));
    // The save is gone once the loss has been reported and answered, so the same battle is not
    // offered again.
    EXPECT_EQ(nullptr, voskbattle::BattleFunc::loadBattleData());
    N_UI::BaseScene* host = N_UI::BaseScene::get();
    ASSERT_NE(nullptr, host);
    EXPECT_EQ("ColosseumResult", topClass(host));
    // The arena result sets only the first of the two flags. Home sets both and the tutorial
    // neither.
    EXPECT_TRUE(N_UI::BaseScene::sIsShowH);
    EXPECT_FALSE(N_UI::BaseScene::sIsShowF);
}

TEST_F(MainDlSceneTest, ASavedQuestBattleTheServerRefusesIsClearedAndHomeOpens) {
    saveBattle(questBattle());
    server->script("quest/canretrybattle", ScriptedAnswer::raw(R"({"result":"OK","data":{"retry":0}})"));
    // Runs without waiting for a dialog, since a refused save must lead straight to the host
    // scene.
    N_UI::BaseScene* host = run();
    ASSERT_NE(nullptr, host);
    EXPECT_TRUE(dialogs().empty());
    EXPECT_NE(std::string::npos, jsonOf("quest/canretrybattle").find("\"battle_uid\":\"55\""));
    EXPECT_EQ(nullptr, voskbattle::BattleFunc::loadBattleData());
    EXPECT_EQ("MyPage", topClass(host));
}

TEST_F(MainDlSceneTest, TheBackKeyAnswersNoOnlyOnceTheOfferIsShown) {
    saveBattle(questBattle());
    server->script("quest/canretrybattle", ScriptedAnswer::raw(R"({"result":"OK","data":{"retry":1,"stage_id":"12"}})"));
    // Shown directly and not through run(), because the first back key has to arrive before the
    // offer is there.
    show(MainDlScene::scene());
    auto* s = top<MainDlScene>();
    ASSERT_NE(nullptr, s);
    s->keyBackClicked();  // before the offer: nothing
    pumpUntil([&] { return !dialogs().empty(); });
    ASSERT_EQ(1u, dialogs().size());
    EXPECT_EQ(12, s->getStageId());
    // Now the same key counts as a no: it sends the loss report and the scene moves on.
    s->keyBackClicked();
    pumpUntil([&] { return top<N_UI::BaseScene>() != nullptr; });
    pumpUntil([] { return engine::HttpClient::getInstance()->pendingRequestCount() == 0; });
    const std::string loss = jsonOf("quest/set_battledata");
    EXPECT_NE(std::string::npos, loss.find("\"win\":\"0\"")) << loss;
    EXPECT_NE(std::string::npos, loss.find("\"stage_id\":\"12\"")) << loss;
    // The quest's loss report names the stage but sends battle_uid as an empty string, although
    // the save holds 55.
    EXPECT_NE(std::string::npos, loss.find("\"battle_uid\":\"\"")) << loss;
    const std::vector<std::string> sent = funcs();
    // The early back key must not have sent a report of its own, so exactly one is expected.
    EXPECT_EQ(1, std::count(sent.begin(), sent.end(), std::string("quest/set_battledata")));
    // Answered once: the save is gone, so the next start offers nothing.
    EXPECT_EQ(nullptr, voskbattle::BattleFunc::loadBattleData());
}

TEST_F(MainDlSceneTest, ASaveThatDoesNotLoadIsIgnoredAndKept) {
    // The only entry is not valid JSON, so the save cannot become a battle and the server is not
    // asked about it.
    saveBattle({{"stage_data", "not json"}});
    N_UI::BaseScene* host = run();
    ASSERT_NE(nullptr, host);
    const std::vector<std::string> sent = funcs();
    EXPECT_EQ(0, std::count(sent.begin(), sent.end(), std::string("quest/canretrybattle")));
    EXPECT_TRUE(dialogs().empty());
    // loadBattleData() hands back the stored entries as they are, without judging them, so even
    // this unusable save can be read to show that it was kept.
    engine::Dictionary* kept = voskbattle::BattleFunc::loadBattleData();
    ASSERT_NE(nullptr, kept);
    EXPECT_EQ("not json", static_cast<engine::String*>(kept->objectForKey("stage_data"))->str());
    EXPECT_EQ("MyPage", topClass(host));
}

TEST_F(MainDlSceneTest, ALossReportAnsweredWithoutItsOutcomeKeepsTheSaveAndAsksAgain) {
    saveBattle(questBattle());
    server->script("quest/canretrybattle", ScriptedAnswer::raw(R"({"result":"OK","data":{"retry":1,"stage_id":"12"}})"));
    // The answer is OK but has no "win" field. The scene does not take that as a settled loss, so
    // the save stays.
    server->script("quest/set_battledata", ScriptedAnswer::raw(R"({"result":"OK","data":{"is_giveup":"0"}})"));
    run(true);
    auto open = dialogs();
    ASSERT_EQ(1u, open.size());
    auto* modal = dynamic_cast<N_UI::NetworkModalDlg*>(open[0]);
    ASSERT_NE(nullptr, modal);
    // The server's second word on the save: it cannot be resumed.
    server->script("quest/canretrybattle", ScriptedAnswer::raw(R"({"result":"OK","data":{"retry":0}})"));
    auto* s = top<MainDlScene>();
    ASSERT_NE(nullptr, s);
    modal->btnPressed(modal->getBtnCancel(), 0);  // いいえ
    EXPECT_EQ(nullptr, s->getLoadingLayer()) << "a quest's loss report goes without the loading animation";
    pumpUntil([&] { return top<N_UI::BaseScene>() != nullptr; });
    pumpUntil([] { return engine::HttpClient::getInstance()->pendingRequestCount() == 0; });
    const std::vector<std::string> sent = funcs();
    EXPECT_EQ(1, std::count(sent.begin(), sent.end(), std::string("quest/set_battledata")));
    // The full course is: asked, offered, declined, loss sent, asked again, refused, cleared,
    // home. That makes two questions and one report.
    EXPECT_EQ(2, std::count(sent.begin(), sent.end(), std::string("quest/canretrybattle")))
        << "the save outlived the answer without \"win\"";
    EXPECT_EQ(nullptr, voskbattle::BattleFunc::loadBattleData());
    ASSERT_NE(nullptr, top<N_UI::BaseScene>());
    EXPECT_EQ("MyPage", topClass(top<N_UI::BaseScene>()));
}

TEST_F(MainDlSceneTest, TheResourceCleanUpDeletesTheServersListAndLeadsOn) {
    const std::string root = engine::FileUtils::getInstance()->getWritablePath();
    // Two of the paths are to go, a single file and a folder with its content. The third must
    // stay, which shows that only listed entries are deleted and the folder is not simply emptied.
    for (const char* path : {"tmpdir/resources-old.cpk", "tmpdir/old/a.png", "tmpdir/resources-home.cpk"}) {
        std::filesystem::create_directories(std::filesystem::path(root + path).parent_path());
        testsupport::writeFile(root + path, "x");
    }
    saveBattle(questBattle());
    // Two answers for the same function are used in order. The first brings up the offer and holds
    // the scene there, the second refuses the save after the clean-up.
    server->script("quest/canretrybattle", ScriptedAnswer::raw(R"({"result":"OK","data":{"retry":1,"stage_id":"12"}})"));
    server->script("quest/canretrybattle", ScriptedAnswer::raw(R"({"result":"OK","data":{"retry":0}})"));
    run(true);
    ASSERT_EQ(1u, dialogs().size());
    auto* s = top<MainDlScene>();
    ASSERT_NE(nullptr, s);
    // Called directly while the offer is still open, so what follows comes from the clean-up and
    // not from an answer to the dialog.
    s->callDeleteResourceApi();
    pumpUntil([&] { return top<N_UI::BaseScene>() != nullptr; });
    pumpUntil([] { return engine::HttpClient::getInstance()->pendingRequestCount() == 0; });
    const std::vector<std::string> sent = funcs();
    EXPECT_EQ(1, std::count(sent.begin(), sent.end(), std::string("resource/delete_list")));
    EXPECT_FALSE(std::filesystem::exists(root + "tmpdir/resources-old.cpk"));
    EXPECT_FALSE(std::filesystem::exists(root + "tmpdir/old"));
    EXPECT_TRUE(std::filesystem::exists(root + "tmpdir/resources-home.cpk"));
    // Its answer led on: the save was asked about again, refused and cleared.
    EXPECT_EQ(2, std::count(sent.begin(), sent.end(), std::string("quest/canretrybattle")));
    EXPECT_EQ(nullptr, voskbattle::BattleFunc::loadBattleData());
    ASSERT_NE(nullptr, top<N_UI::BaseScene>());
    EXPECT_EQ("MyPage", topClass(top<N_UI::BaseScene>()));
}

TEST_F(MainDlSceneTest, AcceptingTheOfferEntersTheBattle) {
    saveBattle(questBattle());
    // The loss report gets no scripted answer here, since accepting must not send one.
    server->script("quest/canretrybattle", ScriptedAnswer::raw(R"({"result":"OK","data":{"retry":1,"stage_id":"12"}})"));
    run(true);
    auto open = dialogs();
    ASSERT_EQ(1u, open.size());
    pressOk(open[0]);
    // The battle's entry scene is on its way in, behind its fade.
    EXPECT_TRUE(voskbattle::BattleEnter::isLoaded());
    // No frame is stepped after the press, so the battle is not running yet. It is the director's
    // next scene, wrapped in a transition, and the test has to look inside that for the scene
    // coming in.
    auto* fade = dynamic_cast<engine::TransitionScene*>(engine::Director::getInstance()->getNextScene());
    ASSERT_NE(nullptr, fade);
    ASSERT_NE(nullptr, fade->getInScene());
    bool entering = false;
    // The children are searched for the entry layer by type, so its position among them does not
    // matter. A scene without children may have no array at all, hence the check.
    if (engine::Array* children = fade->getInScene()->getChildren())
        for (engine::Object* child : *children)
            entering = entering || dynamic_cast<voskbattle::BattleEnter*>(child) != nullptr;
    EXPECT_TRUE(entering);
    const std::vector<std::string> sent = funcs();
    // Resuming must not count as a defeat: no loss report may have gone out.
    EXPECT_EQ(0, std::count(sent.begin(), sent.end(), std::string("quest/set_battledata")));
}

}  // namespace
