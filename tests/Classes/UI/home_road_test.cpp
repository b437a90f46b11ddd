// One road headless from the login-time download to the home screen, through its start-up
// sequence, into the present box and back.
#include <gtest/gtest.h>

#include "UI/BaseScene.h"
#include "UI/Start/MainDlScene.h"
#include "UI/MyPage/MyPage.h"
#include "UI/MyPage/PresentBoxLayer.h"
#include "UI/WebWin.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/device/FileUtils.h"
#include "engine/device/HttpClient.h"
#include "engine/device/UserDefault.h"
#include "engine/base/Array.h"
#include "engine/text/LabelProtocol.h"
#include "server/PackageCatalog.h"
#include "server/ScriptedAnswer.h"
#include "services/AssetDownLoader.h"
#include "startup_fixture.h"
#include "support/TestSupport.h"

namespace {

using standin::ScriptedAnswer;

// Builds on StartupTest, which brings the server, the temporary folder and the pumping helpers.
// The set-up prepares a returning player, and settle() is the only wait between the steps of the
// road.
class HomeRoadTest : public StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        startReturningPlayer();
        engine::Dictionary* hashes = engine::Dictionary::create();
        hashes->setObject(engine::String::create("h1"), "resources-home.zip");
        ASSERT_TRUE(engine::FileUtils::getInstance()->writeToFile(hashes, dir.path() + "voskdhd.dat"));
        // The stored hash file, the served package and the login answer below all say h1 for
        // resources-home.zip. Change one and the others must follow.
        server->packages().setPackage("resources-home.zip", "h1");
        server->setStandingAnswer(
            "/session/login",
            ScriptedAnswer::raw(R"({"result":"OK","user_id":"1000001","hash":{"resources-home.zip":"h1",)"
                                R"("resources-tuto.zip":"t0","database-master.zip":"m1"}})"));
        engine::FileUtils::getInstance()->addSearchPath(testsupport::builtPath("resources/apps/"));
    }
    N_UI::BaseScene* host() { return N_UI::BaseScene::get(); }
    // Waits until no request is pending, the top layer is not loading and the host is not in a
    // transition, then runs three more frames. The host scene must exist by then, since the
    // transition check goes straight through host().
    void settle() {
        pumpUntil([this] {
            N_UI::DataLayer* t = host() ? host()->_topLayer() : nullptr;
            return engine::HttpClient::getInstance()->pendingRequestCount() == 0 && (!t || !t->getLoading()) &&
                   !host()->getIsTransition();
        });
        frames(3);
    }
};

TEST_F(HomeRoadTest, FromTheDownloadToHomeIntoThePresentBoxAndBack) {
    server->setStandingAnswer("login", ScriptedAnswer::ok(R"({"helpers":{"friends":"0","persons":"0"}})"));
    server->setStandingAnswer("badges", ScriptedAnswer::ok(R"({"badges":{"present":"2"},"missions":{"missions":[]}})"));
    // One present in the list but a badge of 2 above: the different numbers show that the home
    // label reads the badges answer and the box counts its own list.
    server->setStandingAnswer("presentbox/list", ScriptedAnswer::ok(
        R"([{"present_uid":"1","item_type":"1","item_id":"0","num":"500","comment":"c","reg_datetime":"2014-06-01 10:00:00"}])"));
    show(N_UI::MainDlScene::scene());
    pumpUntil([&] { return top<N_UI::BaseScene>() != nullptr; });
    // Ends the test here without a host, as settle() needs one, and prints the download state and
    // the requests sent so far.
    ASSERT_NE(nullptr, host()) << "state " << AssetDownLoader::getInstance()->state() << ", requests "
                               << testing::PrintToString(funcs());
    settle();
    auto* home = dynamic_cast<N_UI::MyPage*>(host()->_topLayer());
    ASSERT_NE(nullptr, home);
    EXPECT_TRUE(N_UI::MyPage::isFirstVisit()) << "the login chain starts the day afresh";
    auto* news = dynamic_cast<N_UI::WebWin*>(host()->getModalDlg());
    ASSERT_NE(nullptr, news);
    // The news window lies modally over the home screen after login, so it is closed before the
    // road goes on.
    news->pressed(0);
    settle();
    std::vector<std::string> sent = funcs();
    // Guards the end() - 2 below, which needs at least two requests. Only the last two are
    // compared, so earlier start-up requests do not matter.
    ASSERT_GE(sent.size(), 2u);
    EXPECT_EQ((std::vector<std::string>{"login", "badges"}), std::vector<std::string>(sent.end() - 2, sent.end()));
    EXPECT_EQ(std::string("2"), dynamic_cast<engine::LabelProtocol*>(home->member("presentCount"))->getString());
    // The account has not seen the quest-map guide: the footer leads to the quest.
    EXPECT_EQ(1, host()->getSelectedButton());
    EXPECT_FALSE(N_UI::MyPage::isFirstVisit());

    // The road through the handlers: the home screen's buttons are tapped in the home tests.
    home->btnPresent(nullptr, 0);
    settle();
    auto* box = dynamic_cast<N_UI::PresentBoxLayer*>(host()->_topLayer());
    ASSERT_NE(nullptr, box);
    ASSERT_NE(nullptr, box->getPresents());
    EXPECT_EQ(1u, box->getPresents()->count());
    box->prevPressed(nullptr, 0);
    settle();
    // Compares pointers: the same home screen object has to come back from under the box, not a
    // newly built one.
    EXPECT_EQ(home, host()->_topLayer());
    EXPECT_TRUE(home->member("ssPNode")->isVisible());
}

}  // namespace
