// The account transfer: the password issue, the migrate with its local wipe and cookie reset,
// and the title scene's dialogs.
#include <gtest/gtest.h>

#include "UI/Other/Transfer/DataTransferIssue.h"
#include "StartScene.h"
#include "app/NativeCodeLauncher.h"
#include "controller/AccountFixture.h"
#include "controller/TransferController.h"
#include "engine/base/String.h"
#include "engine/base/Value.h"
#include "engine/device/FileUtils.h"
#include "engine/device/UserDefault.h"
#include "engine/scene/Director.h"
#include "services/HttpManager.h"
#include "support/TestSupport.h"

namespace accounttest {
namespace {

class TransferTest : public AccountTest {
protected:
    void SetUp() override {
        AccountTest::SetUp();
        transfer = keep(new TransferController());
        transfer->release();
        title = keep(N_UI::StartScene::create());
        // The title scene hangs in the running scene beside the recording screen, so a test can
        // choose either one as the requester and compare how the same answer is treated.
        engine::Director::getInstance()->getRunningScene()->addChild(title);
    }
    static engine::UserDefault* settings() { return engine::UserDefault::getInstance(); }
    std::string file(const char* name) const { return m_dir.path() + name; }
    bool exists(const char* name) const { return engine::FileUtils::getInstance()->isFileExist(file(name)); }
    // The account that was on the device: its files and settings.
    void oldAccount() {
        // Both files must exist beforehand, otherwise their absence after a migrate would prove
        // nothing.
        testsupport::writeFile(file("voskdhd.dat"), "hashes");
        testsupport::writeFile(file("savbatdat.dat"), "battle");
        engine::UserDefault* s = settings();
        s->setStringForKey("user_id", "5001");
        s->setBoolForKey("fEvo", true);
        s->setBoolForKey("fColosseumStart", true);
        s->setIntegerForKey("lastPostLoginTime", 1401590000);
        s->setStringForKey("nextBonusDate", "2014-06-02");
        s->setIntegerForKey("sFriendList", 3);
        // Zero here because the wipe sets this key and pInfo to 1; the stored value has to differ
        // from the reset one for the change to show.
        s->setIntegerForKey("qAttr", 0);
        s->setIntegerForKey("pInfo", 0);
        s->setBoolForKey("village_firsttime", true);
        s->setIntegerForKey("rdid", 9);
        s->setFloatForKey("battle_default_time_scale", 2.0f);
        s->setBoolForKey("bUpgrade2", true);
        s->setBoolForKey("bFountain5", true);
        s->setIntegerForKey("uLvFountain3", 4);
        s->setIntegerForKey("uLvRecipeKettle", 2);
        s->setBoolForKey("bRecipeKettle", true);
        // The volume and oxal_cid belong to the settings that a transfer must not touch.
        s->setIntegerForKey("Setting_AudioVolume_BGM", 7);
        s->setStringForKey("oxal_cid", "C-9");
        // Written out now, so that the old values are really in the stored file that the migrate
        // test reads back.
        s->flush();
    }
    engine::Dictionary* entered() {
        engine::Dictionary* d = engine::Dictionary::create();
        d->setObject(engine::String::create("123456789"), "code");
        d->setObject(engine::String::create("pw0rd"), "pass");
        return d;
    }
    // A running total, so compare it with a count taken earlier instead of expecting a fixed
    // number.
    size_t logins() const { return requestsFor("/session/login").size(); }
    TransferController* transfer = nullptr;
    N_UI::StartScene* title = nullptr;
};

TEST_F(TransferTest, PrepareSendsFuncOnlyAndDeliversThePasswordInsideData) {
    serve("transfer/prepare", "transfer_prepare.json");
    ASSERT_TRUE(transfer->transferPrepare(screen, Recorder::selector()));
    EXPECT_EQ("TransferPrepareNotification_0", transfer->getTag());
    ASSERT_TRUE(waitFor([&] { return screen->results.size() == 1; }));
    // The key is missing altogether; it is not an empty object.
    EXPECT_EQ(nullptr, sent("transfer/prepare")->objectForKey("params"));
    engine::Dictionary* result = screen->last();
    EXPECT_EQ("dictionary", text(result, "data-type"));
    engine::Dictionary* data = dict(result, "data");
    // The request's name, result and tag sit inside "data", next to the password, and not at the
    // top level.
    EXPECT_EQ("prepare_transfer", text(data, "request"));
    EXPECT_EQ("OK", text(data, "result"));
    EXPECT_EQ("0", text(data, "tag"));
    EXPECT_EQ("x9Kp2", text(data, "password"));
    EXPECT_FALSE(logged("x9Kp2")) << "the password stays out of the log";

    // Accepted by the envelope but without a password: the screen still gets its result, with an
    // empty password and "ERROR" inside data, so a caller has to look there.
    serveJson("transfer/prepare", R"({"result":"OK","data":{}})");
    ASSERT_TRUE(transfer->transferPrepare(screen, Recorder::selector()));
    ASSERT_TRUE(waitFor([&] { return screen->results.size() == 2; }));
    EXPECT_EQ("", text(dict(screen->last(), "data"), "password"));
    EXPECT_EQ("ERROR", text(dict(screen->last(), "data"), "result"));
}

TEST_F(TransferTest, AcceptedMigrateWipesTheOldAccountAndTheNextRequestLogsInFirst) {
    oldAccount();
    serve("migrate", "migrate.json");
    ASSERT_TRUE(transfer->migrate(screen, Recorder::selector(), entered()));
    EXPECT_EQ("TransferExecuteNotification_1", transfer->getTag());
    ASSERT_TRUE(waitFor([&] { return screen->results.size() == 1; }));
    engine::Dictionary* params = dict(sent("migrate"), "params");
    ASSERT_NE(nullptr, params);
    // The screen supplies only code and pass. The controller adds uuid, type and version, and the
    // exact count shows that nothing else is sent.
    EXPECT_EQ(5u, params->count());
    EXPECT_EQ("123456789", text(params, "code"));
    EXPECT_EQ("pw0rd", text(params, "pass"));
    EXPECT_EQ(NativeCodeLauncher::getUUID(), text(params, "uuid"));
    EXPECT_EQ("Android", text(params, "type"));
    EXPECT_EQ(NativeCodeLauncher::getVersion(), text(params, "version"));

    engine::Dictionary* result = screen->last();
    EXPECT_EQ("1", text(result, "tag"));
    // text() gives "1" whatever object holds the number, so the type is checked separately.
    EXPECT_NE(nullptr, dynamic_cast<engine::Integer*>(result->objectForKey("tag"))) << "an integer";
    EXPECT_EQ("execute_transfer", text(dict(result, "data"), "request"));
    EXPECT_EQ("7777", text(dict(result, "data"), "user_id"));
    EXPECT_EQ("100000", text(dict(result, "data"), "code"));

    EXPECT_FALSE(exists("voskdhd.dat"));
    EXPECT_FALSE(exists("savbatdat.dat"));
    engine::UserDefault::purgeSharedUserDefault();  // read back from the stored file
    engine::UserDefault* s = settings();
    // From here on each fallback differs from the value expected, so a key that was merely deleted
    // would fail: user_id would read "x", not "". The wipe has to write the reset values.
    EXPECT_EQ("", s->getStringForKey("user_id", "x"));
    EXPECT_FALSE(s->getBoolForKey("fEvo", true));
    EXPECT_FALSE(s->getBoolForKey("fColosseumStart", true));
    EXPECT_EQ(0, s->getIntegerForKey("lastPostLoginTime", 5));
    EXPECT_EQ("", s->getStringForKey("nextBonusDate", "x"));
    EXPECT_EQ(0, s->getIntegerForKey("sFriendList", 5));
    // oldAccount() never set this key, nor qHighThr, area_firsttime or bFountain1. The wipe writes
    // its whole set without regard to what was stored.
    EXPECT_EQ(0, s->getIntegerForKey("sUnitList", 5));
    EXPECT_EQ(1, s->getIntegerForKey("qAttr", 5));
    EXPECT_EQ(1, s->getIntegerForKey("qHighThr", 5));
    EXPECT_EQ(1, s->getIntegerForKey("pInfo", 5));
    EXPECT_FALSE(s->getBoolForKey("village_firsttime", true));
    EXPECT_FALSE(s->getBoolForKey("area_firsttime", true));
    EXPECT_EQ(0, s->getIntegerForKey("rdid", 5));
    EXPECT_FLOAT_EQ(1.0f, s->getFloatForKey("battle_default_time_scale", 5.f));
    EXPECT_FALSE(s->getBoolForKey("bUpgrade2", true));
    EXPECT_FALSE(s->getBoolForKey("bFountain5", true));
    EXPECT_FALSE(s->getBoolForKey("bFountain1", true));
    EXPECT_EQ(0, s->getIntegerForKey("uLvFountain3", 5));
    EXPECT_EQ(0, s->getIntegerForKey("uLvRecipeKettle", 5));
    EXPECT_FALSE(s->getBoolForKey("bRecipeKettle", true));
    // The fallbacks are turned round here: 0 or an empty text would mean that the key was lost.
    EXPECT_EQ(7, s->getIntegerForKey("Setting_AudioVolume_BGM", 0)) << "left alone";
    EXPECT_EQ("C-9", s->getStringForKey("oxal_cid", "")) << "left alone";

    // The empty cookie ends the old account's session, and that is what makes the next request log
    // in first, as the count below shows.
    EXPECT_EQ("", HttpManager::getInstance()->getCookie());
    const size_t before = logins();
    ASSERT_TRUE(transfer->transferPrepare(screen, Recorder::selector()));
    ASSERT_TRUE(waitFor([&] { return screen->results.size() == 2; }));
    EXPECT_EQ(before + 1, logins()) << "logged in before the next request";
}

// The accepted result decides, not the user id: with an empty id the files, the stored user and
// the cookie still go, and the requester gets the same tag 1.
TEST_F(TransferTest, AnAcceptedMigrateWithoutAUserIdIsStillATransfer) {
    oldAccount();
    serve("migrate", "migrate_no_user.json");
    ASSERT_TRUE(transfer->migrate(screen, Recorder::selector(), entered()));
    ASSERT_TRUE(waitFor([&] { return screen->results.size() == 1; }));
    engine::Dictionary* result = screen->last();
    EXPECT_EQ("1", text(result, "tag"));
    EXPECT_EQ("OK", text(dict(result, "data"), "result"));
    EXPECT_EQ("", text(dict(result, "data"), "user_id"));
    EXPECT_EQ("500", text(dict(result, "data"), "code"));
    EXPECT_FALSE(exists("voskdhd.dat"));
    EXPECT_FALSE(exists("savbatdat.dat"));
    EXPECT_EQ("", settings()->getStringForKey("user_id", "x"));
    EXPECT_EQ("", HttpManager::getInstance()->getCookie());
}

TEST_F(TransferTest, AFailedDataResultChangesNothing) {
    oldAccount();
    serve("migrate", "migrate_refused.json");
    // Puts the title on another dialog first, so that type 4 can only come from the refused
    // migrate.
    title->changeDlg(0);
    title->startLoadingAnime(false);
    // The title scene is the requester here, since it shows the refusal in a dialog of its own;
    // the recording screen must hear nothing.
    ASSERT_TRUE(transfer->migrate(title, Recorder::selector(), entered()));
    ASSERT_TRUE(waitFor([&] { return title->getDlgType() == 4; }));
    settle();
    EXPECT_FALSE(title->getLoading());
    EXPECT_TRUE(exists("voskdhd.dat"));
    EXPECT_TRUE(exists("savbatdat.dat"));
    EXPECT_EQ("5001", settings()->getStringForKey("user_id", ""));
    EXPECT_TRUE(settings()->getBoolForKey("fEvo", false));
    // Had the cookie gone, the next request would log in again although the account is still the
    // old one.
    EXPECT_FALSE(HttpManager::getInstance()->getCookie().empty()) << "the session stays";
    EXPECT_TRUE(screen->results.empty());
}

TEST_F(TransferTest, TitleSceneCodesAndTheCommonDialog) {
    oldAccount();
    // Three codes, three outcomes for the title scene: 1170101 opens its dialog 4, 1170102 its
    // dialog 5, and 1170199, which has no case of its own, falls through to the common network
    // dialog.
    serveJson("migrate", R"({"result":"ERROR","code":"1170101","reason":"x"})");
    title->startLoadingAnime(false);
    ASSERT_TRUE(transfer->migrate(title, Recorder::selector(), entered()));
    ASSERT_TRUE(waitFor([&] { return title->getDlgType() == 4; }));
    EXPECT_FALSE(title->getLoading());
    EXPECT_EQ(nullptr, topDialog()) << "the title scene's own dialog";

    serveJson("migrate", R"({"result":"ERROR","code":"1170102","reason":"x"})");
    ASSERT_TRUE(transfer->migrate(title, Recorder::selector(), entered()));
    ASSERT_TRUE(waitFor([&] { return title->getDlgType() == 5; }));
    // Only an accepted answer wipes. This code shows the same kind of ending but must leave files,
    // user and cookie in place.
    EXPECT_TRUE(exists("voskdhd.dat")) << "the completion dialog without the wipe";
    EXPECT_EQ("5001", settings()->getStringForKey("user_id", ""));
    EXPECT_FALSE(HttpManager::getInstance()->getCookie().empty());

    serveJson("migrate", R"({"result":"ERROR","code":"1170199","reason":"x"})");
    ASSERT_TRUE(transfer->migrate(title, Recorder::selector(), entered()));
    ASSERT_TRUE(waitFor([&] { return topDialog() != nullptr; }));
    EXPECT_EQ("エラーが発生しました(1170199)", titleOf(topDialog()));
    EXPECT_EQ("只今データ引き継ぎはご利用になれません\nしばらく時間をおいてからもう一度お試し下さい",
              commentOf(topDialog()));
    press(topDialog());
    EXPECT_TRUE(nextSceneHolds<N_UI::StartScene>()) << "the title scene again";
}

TEST_F(TransferTest, TitleCodesForAnotherRequesterChangeNothing) {
    for (const char* code : {"1170101", "1170102"}) {
        SCOPED_TRACE(code);
        // Set up again in each round, so that the second code also starts with a complete old
        // account.
        oldAccount();
        const int dlgBefore = title->getDlgType();
        // The literal stops right after the opening quote of the code's value; the code and the
        // closing quote and brace are appended, giving "code":"1170101"}.
        serveJson("migrate", std::string(R"({"result":"ERROR","reason":"x","code":")") + code + "\"}");
        // The second round already finds one migrate request, so the wait is for one more than
        // before.
        const size_t before = requestsFor("migrate").size();
        screen->startLoadingAnime(false);
        ASSERT_TRUE(transfer->migrate(screen, Recorder::selector(), entered()));
        ASSERT_TRUE(waitFor([&] { return requestsFor("migrate").size() == before + 1; }));
        // Nothing visible marks the end of this failure. The wait above only shows that the
        // request was sent, and settling gives the answer time to be handled before the absences
        // are checked.
        settle();
        EXPECT_TRUE(screen->results.empty()) << "no result for a requester other than the title";
        EXPECT_FALSE(screen->getLoading()) << "it hears a failed request, not left under its loading";
        EXPECT_EQ(nullptr, topDialog());
        EXPECT_EQ(dlgBefore, title->getDlgType());
        EXPECT_TRUE(exists("voskdhd.dat"));
        EXPECT_EQ("5001", settings()->getStringForKey("user_id", ""));
        EXPECT_FALSE(HttpManager::getInstance()->getCookie().empty());
    }
}

TEST_F(TransferTest, AFailedPrepareReturnsToTheIssueScreen) {
    N_UI::BaseScene* host = enterHost();
    ASSERT_NE(nullptr, host);
    Recorder* issuing = keep(Recorder::create());
    // A plain recording screen makes the request, so the issue screen found on top at the end must
    // have been opened by the dialog's OK.
    pushScreen(issuing);
    serveJson("transfer/prepare", R"({"result":"ERROR","code":"1170201","reason":"x"})");
    ASSERT_TRUE(transfer->transferPrepare(issuing, Recorder::selector()));
    ASSERT_TRUE(waitFor([&] { return topDialog() != nullptr; }));
    press(topDialog());
    EXPECT_NE(nullptr, dynamic_cast<N_UI::DataTransferIssue*>(topLayer()));
}

}  // namespace
}  // namespace accounttest
