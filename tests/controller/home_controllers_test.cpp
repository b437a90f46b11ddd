// The home screen's controllers: header, login and badges; the mission report; the campaign
// claim; the navigator comments.
#include <gtest/gtest.h>

#include "UI/ControlButton.h"
#include "UI/MyPage/MyPage.h"
#include "StartScene.h"
#include "controller/AccountFixture.h"
#include "controller/MissionController.h"
#include "controller/MypageController.h"
#include "controller/NaviCommentController.h"
#include "controller/OxalController.h"
#include "engine/base/Clock.h"
#include "engine/base/String.h"
#include "engine/device/UserDefault.h"
#include "model/User.h"
#include "services/HttpManager.h"

namespace accounttest {
namespace {

class HomeControllersTest : public AccountTest {
protected:
    // autorelease gives up the reference from new at the next pool drain, and keep holds the
    // controller beyond that, so it is still there when a reply arrives frames later.
    template <class T>
    T* make() {
        T* c = new T();
        c->autorelease();
        return keep(c);
    }
    static engine::UserDefault* settings() { return engine::UserDefault::getInstance(); }
};

// One controller sends three requests in turn, each awaited before the next. Tag and notification
// name are read straight after each call, because the next request overwrites them with its own
// number.
TEST_F(HomeControllersTest, HeaderLoginAndBadgesGoOutAndComeBackEachInItsShape) {
    serve("mypage/get_header", "mypage_get_header.json");
    serve("login", "login.json");
    serve("badges", "badges.json");
    auto* home = make<MypageController>();

    ASSERT_TRUE(home->getHeaderParam(screen, Recorder::selector()));
    EXPECT_EQ("mcMypageCompleteTag_0", home->getTag());
    EXPECT_EQ("mcMypageNotification_0", home->getNotificationName());
    ASSERT_TRUE(waitFor([&] { return screen->results.size() == 1; }));
    engine::Dictionary* header = sent("mypage/get_header");
    ASSERT_NE(nullptr, header);
    // The key itself has to be missing; an empty dictionary would fail here.
    EXPECT_EQ(nullptr, header->objectForKey("params")) << "no params without the download-check skip";
    EXPECT_EQ("/app", requestsFor("mypage/get_header")[0].path);
    engine::Dictionary* base = screen->last();
    EXPECT_EQ("user-base", text(base, "request"));
    EXPECT_EQ("dictionary", text(base, "data-type"));
    EXPECT_EQ("12", text(dict(base, "data"), "level"));
    User* user = User::getInstance();
    // The reply takes two ways: to the screen as a result and into the shared User, which other
    // screens read.
    EXPECT_EQ("12", text(user->getUserBase(), "level")) << "mirrored into the user base";
    EXPECT_EQ("1500", text(user->getUserBase(), "money"));
    User::destroyInstance();
    // Fetching the header must not count as a login, so the stored time is still at its default of
    // 0.
    EXPECT_EQ(0, settings()->getIntegerForKey(MypageController::kLastPostLoginTimeKey, 0));

    // Taken before the call, so the stored time must lie between this and the clock read
    // afterwards. Both bounds are inclusive, as the whole exchange can fit in one second.
    const time_t before = engine::Clock::now();
    ASSERT_TRUE(home->login(screen, Recorder::selector()));
    // Login and badges go to the multi path and carry the MULTI_ prefix in their tag, while the
    // header goes to /app without it. The notification name has no prefix in either case.
    EXPECT_EQ("MULTI_mcMypageCompleteTag_1", home->getTag());
    EXPECT_EQ("mcMypageNotification_1", home->getNotificationName());
    ASSERT_TRUE(waitFor([&] { return screen->results.size() == 2; }));
    EXPECT_EQ("/app/multi/login", requestsFor("login")[0].path);
    EXPECT_EQ(nullptr, sent("login")->objectForKey("params"));
    engine::Dictionary* login = screen->last();
    EXPECT_EQ("login", text(login, "request"));
    EXPECT_EQ("dictionary", text(login, "data-type"));
    // The bonus sits three levels down: data, bonus, then the first entry of the campaign array.
    EXPECT_EQ("3", text(at(array(dict(dict(login, "data"), "bonus"), "campaign"), 0), "campaign_id"));
    const int posted = settings()->getIntegerForKey(MypageController::kLastPostLoginTimeKey, 0);
    EXPECT_GE(posted, before);
    EXPECT_LE(posted, engine::Clock::now());

    ASSERT_TRUE(home->getBadges(screen, Recorder::selector()));
    EXPECT_EQ("MULTI_mcMypageCompleteTag_2", home->getTag());
    EXPECT_EQ("mcMypageNotification_2", home->getNotificationName());
    ASSERT_TRUE(waitFor([&] { return screen->results.size() == 3; }));
    EXPECT_EQ("/app/multi/badges", requestsFor("badges")[0].path);
    engine::Dictionary* badges = screen->last();
    EXPECT_EQ("badge", text(badges, "request"));
    EXPECT_EQ("3", text(dict(dict(badges, "data"), "badges"), "present"));
    EXPECT_EQ("1", text(at(array(dict(dict(badges, "data"), "missions"), "missions"), 0), "cleared"));

    // A second delivery would arrive late, so the count is taken again once things are quiet.
    settle();
    EXPECT_EQ(3u, screen->results.size()) << "each result once";
}

TEST_F(HomeControllersTest, StartUpLoadEmptiesTheUserFirstAndSkipsThePackageCheck) {
    serve("mypage/get_header", "mypage_get_header.json");
    User* user = User::getInstance();
    engine::Dictionary* old = engine::Dictionary::create();
    // Differs from the 12 in the reply, so a leftover can be told from a fresh value.
    old->setObject(engine::String::create("99"), "level");
    user->setUserBase(old);
    auto* home = make<MypageController>();
    home->setDownloadCheckSkipFlg(true);
    ASSERT_TRUE(home->load(screen, Recorder::selector()));
    // Nothing is awaited between load and this line, so the emptying has to happen inside the
    // call. No user base at all and one without a level both pass.
    EXPECT_FALSE(user->getUserBase() && user->getUserBase()->objectForKey("level")) << "emptied before the reply";
    ASSERT_TRUE(waitFor([&] { return screen->results.size() == 1; }));
    // Sent because the skip flag was set before load; the header request in the test above has no
    // params at all.
    EXPECT_EQ("1", text(dict(sent("mypage/get_header"), "params"), "dl_check_skip"));
    EXPECT_EQ("12", text(user->getUserBase(), "level"));
    User::destroyInstance();
}

// The login time belongs to a login that succeeded, with or without a bonus. A failure shows a
// dialog, posts no result and leaves the stored time alone.
TEST_F(HomeControllersTest, LoginWithoutBonusStillDeliveredAndAFailedLoginKeepsTheTime) {
    serve("login", "login_without_bonus.json");
    auto* home = make<MypageController>();
    ASSERT_TRUE(home->login(screen, Recorder::selector()));
    ASSERT_TRUE(waitFor([&] { return screen->results.size() == 1; }));
    EXPECT_EQ("login", text(screen->last(), "request"));
    EXPECT_NE(0, settings()->getIntegerForKey(MypageController::kLastPostLoginTimeKey, 0));

    // A marker far from any present clock value, so a write by the failed login would show.
    settings()->setIntegerForKey(MypageController::kLastPostLoginTimeKey, 77);
    serveJson("login", R"({"result":"ERROR","code":"109999","reason":"x"})");
    ASSERT_TRUE(home->login(screen, Recorder::selector()));
    ASSERT_TRUE(waitFor([&] { return topDialog() != nullptr; }));
    // The dialog alone does not prove that no result follows, so late work gets its chance before
    // the count is read.
    settle();
    EXPECT_EQ(1u, screen->results.size()) << "nothing posted for a failed login";
    EXPECT_EQ(77, settings()->getIntegerForKey(MypageController::kLastPostLoginTimeKey, 0));
    // A code without a text of its own is put in brackets behind the general title.
    EXPECT_EQ("エラーが発生しました(109999)", titleOf(topDialog()));
    press(topDialog());
    EXPECT_TRUE(nextSceneHolds<N_UI::StartScene>()) << "no error table of its own: to the title scene";
}

TEST_F(HomeControllersTest, MissionReportSendsTheScreensParamsAndDeliversTagTwo) {
    serve("mission/report", "mission_report.json");
    auto* missions = make<MissionController>();
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::String::create("4"), "mission");
    params->setObject(engine::String::create("1"), "order");
    // The caller's dictionary goes out as it is: two entries in, two entries in the request.
    ASSERT_TRUE(missions->reportMission(screen, Recorder::selector(), params));
    EXPECT_EQ("MissionComplete_2", missions->getTag());
    EXPECT_EQ("MissionNotification", missions->getNotificationName());
    ASSERT_TRUE(waitFor([&] { return screen->results.size() == 1; }));
    engine::Dictionary* out = dict(sent("mission/report"), "params");
    EXPECT_EQ("4", text(out, "mission"));
    EXPECT_EQ("1", text(out, "order"));
    EXPECT_EQ(2u, out->count()) << "nothing added";
    engine::Dictionary* result = screen->last();
    EXPECT_EQ("OK", text(result, "result"));
    // The number matches the suffix of the controller's tag, here as text.
    EXPECT_EQ("2", text(result, "tag"));
    // The label says array while the next line opens data as a dictionary, so label and shape are
    // two separate expectations.
    EXPECT_EQ("array", text(result, "data-type"));
    EXPECT_EQ("2", text(dict(dict(result, "data"), "next"), "order_id"));
}

// Three codes have a title and text of their own; 1160303 falls back to the general title with the
// code in it. In each case the press ends the loading and leads to the home screen, unlike the
// failed login, which goes to the title scene.
TEST_F(HomeControllersTest, MissionCodesShowTheirDialogAndLeadHome) {
    struct Case {
        const char* code;
        const char* title;
        const char* text;
    } cases[] = {
        {"1160301", "期限切れ", "このミッションは現在実施しておりません"},
        {"1160302", "ミッション報告済み", "このミッションは既に完了しています。"},
        {"1160304", "条件未達", "このミッションの達成条件を満たしておりません"},
        {"1160303", "エラーが発生しました(1160303)",
         "しばらく時間を置いてから再度お試し下さい。\n\nお問い合わせの際はコードをご連絡くださいますようお願い致します"},
    };
    N_UI::BaseScene* host = enterHost();
    ASSERT_NE(nullptr, host);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // A new recorder for each case, since the press leaves the pushed screen and the empty
        // result list must speak for this code alone.
        Recorder* list = keep(Recorder::create());
        pushScreen(list);
        auto* missions = make<MissionController>();
        serveJson("mission/report", std::string(R"({"result":"ERROR","code":")") + c.code + R"(","reason":"x"})");
        // Started by hand so that the check after the press has something to see ended.
        list->startLoadingAnime(false);
        ASSERT_TRUE(missions->reportMission(list, Recorder::selector(), engine::Dictionary::create()));
        ASSERT_TRUE(waitFor([&] { return topDialog() != nullptr; }));
        EXPECT_EQ(c.title, titleOf(topDialog()));
        EXPECT_EQ(c.text, commentOf(topDialog()));
        press(topDialog());
        EXPECT_FALSE(list->getLoading());
        EXPECT_NE(nullptr, dynamic_cast<N_UI::MyPage*>(topLayer())) << "back on the home screen";
        // The requester's callback is not run on an error, so a screen cannot count on it to clean
        // up.
        EXPECT_TRUE(list->results.empty());
        frames(2);
    }
}

// The steps go from no setting, through each one alone, to the pair. The settings are the claim's
// only source, and emptying them is what makes a second call return false.
TEST_F(HomeControllersTest, CampaignClaimNeedsBothSettingsAndEmptiesThemBeforeAnyReply) {
    auto* claim = make<OxalController>();
    EXPECT_FALSE(claim->getOxalReward(screen, Recorder::selector())) << "no campaign link ever";
    // Reading absent keys must leave no trace, so a refused claim does not create the settings
    // file.
    EXPECT_FALSE(settings()->isXMLFileExist()) << "the settings store is not written";

    // One half alone is refused but kept, so the pair can still be completed later.
    settings()->setStringForKey(OxalController::kSerialKey, "S-1");
    EXPECT_FALSE(claim->getOxalReward(screen, Recorder::selector()));
    EXPECT_EQ("S-1", settings()->getStringForKey(OxalController::kSerialKey, "")) << "left as it was";
    // Takes the serial away again, so that the cid is tried on its own.
    settings()->setStringForKey(OxalController::kSerialKey, "");
    settings()->setStringForKey(OxalController::kCidKey, "C-1");
    EXPECT_FALSE(claim->getOxalReward(screen, Recorder::selector()));
    EXPECT_EQ("C-1", settings()->getStringForKey(OxalController::kCidKey, ""));

    serve("oxal/campaign", "oxal_no_message.json");
    // C-1 is still stored from the refused attempt above, so this completes the pair.
    settings()->setStringForKey(OxalController::kSerialKey, "S-1");
    ASSERT_TRUE(claim->getOxalReward(screen, Recorder::selector()));
    EXPECT_EQ("OxalRewardComplete_1", claim->getTag());
    EXPECT_EQ("OxalRewardNotification", claim->getNotificationName());
    // The default x would come back for a missing key, so an empty result shows that the key is
    // stored and blank. It is read before waitFor, which pins the emptying to the call itself.
    EXPECT_EQ("", settings()->getStringForKey(OxalController::kCidKey, "x")) << "emptied before any reply";
    EXPECT_EQ("", settings()->getStringForKey(OxalController::kSerialKey, "x"));
    ASSERT_TRUE(waitFor([&] { return screen->results.size() == 1; }));
    // Completion is a call with a null object, so a receiver must not read from it.
    EXPECT_EQ(nullptr, screen->results[0]) << "done, with no object";
    EXPECT_EQ(nullptr, topDialog()) << "no message, no dialog";
    engine::Dictionary* params = dict(sent("oxal/campaign"), "params");
    // The request still carries the values although the settings are blank by now, so they have to
    // be read out before the emptying.
    EXPECT_EQ("C-1", text(params, "cid"));
    EXPECT_EQ("S-1", text(params, "serial"));
    EXPECT_FALSE(claim->getOxalReward(screen, Recorder::selector())) << "claimed once";
}

// With a message in the reply, the dialog stands between reply and completion: the callback runs
// on the press, not on arrival.
TEST_F(HomeControllersTest, CampaignMessageCompletesOnlyWhenPressed) {
    serve("oxal/campaign", "oxal_message.json");
    settings()->setStringForKey(OxalController::kCidKey, "C-2");
    settings()->setStringForKey(OxalController::kSerialKey, "S-2");
    auto* claim = make<OxalController>();
    ASSERT_TRUE(claim->getOxalReward(screen, Recorder::selector()));
    ASSERT_TRUE(waitFor([&] { return topDialog() != nullptr; }));
    EXPECT_EQ("キャンペーン報酬を受け取りました", commentOf(topDialog()));
    EXPECT_EQ("はい", topDialog()->getBtnOK()->getTitleForState(engine::kControlStateNormal));
    // Gives an early completion time to show up; without it the empty list would prove little.
    settle();
    EXPECT_TRUE(screen->results.empty()) << "not before the button";
    press(topDialog());
    ASSERT_EQ(1u, screen->results.size());
    EXPECT_EQ(nullptr, screen->results[0]);
}

// The requester gives the controller up inside its completion, as the title scene does.
class ClaimOwner : public Recorder {
public:
    static ClaimOwner* create() { return N_UI::createNode<ClaimOwner>(); }
    // Records first, then drops the controller while the controller's own delivery is still on the
    // call stack. The delivery therefore needs the object to stay alive until this returns.
    void done(engine::Object* result) {
        onResult(result);
        engine::safeRelease(claim);
    }
    // Holds the reference from new, which done gives up.
    OxalController* claim = nullptr;
};

TEST_F(HomeControllersTest, CampaignControllerGivenUpInsideItsDeliveryIsDroppedAfterIt) {
    serve("oxal/campaign", "oxal_message.json");
    settings()->setStringForKey(OxalController::kCidKey, "C-3");
    settings()->setStringForKey(OxalController::kSerialKey, "S-3");
    ClaimOwner* owner = keep(ClaimOwner::create());
    // Not built with make, whose keep would add a reference and let the controller outlive the
    // release in done, hiding the case under test.
    owner->claim = new OxalController();
    ASSERT_TRUE(owner->claim->getOxalReward(owner, callfuncO_selector(ClaimOwner::done)));
    ASSERT_TRUE(waitFor([&] { return topDialog() != nullptr; }));
    press(topDialog());
    // safeRelease clears the pointer as well, so a null here shows that done ran to its end.
    EXPECT_EQ(nullptr, owner->claim);
    EXPECT_EQ(1u, owner->results.size());
    // Runs on after the release, so that a late touch of the dropped controller would fall inside
    // this test.
    frames(2);
}

TEST_F(HomeControllersTest, NavigatorCommentsAreTheMasterRows) {
    {
        // An empty table gives an empty array, not null. The second controller is made after the
        // insert, so it does not depend on whether this one kept its rows.
        NaviCommentController empty;
        EXPECT_EQ(0u, empty.getProperties()->count());
    }
    sql("INSERT INTO m_navi_comment (id, comment) VALUES (3, 'こんにちは'), (7, 'またね');");
    NaviCommentController navi;
    engine::Array* rows = navi.getProperties();
    // Stops the test on a wrong count, before rows 0 and 1 are read. They are expected in id
    // order, 3 before 7.
    ASSERT_EQ(2u, rows->count());
    EXPECT_EQ("3", text(at(rows, 0), "id"));
    EXPECT_EQ("こんにちは", text(at(rows, 0), "comment"));
    EXPECT_EQ("またね", text(at(rows, 1), "comment"));
}

}  // namespace
}  // namespace accounttest
