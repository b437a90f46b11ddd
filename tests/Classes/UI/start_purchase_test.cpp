// A purchase the store still holds at a returning player's start: through the title and the
// login-time download to the home screen, whatever the server answers to its registration, the
// start never fails, waits or turns elsewhere; a failed registration keeps it for the next try.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StartScene.h"
#include "UI/BaseScene.h"
#include "UI/MyPage/MyPage.h"
#include "UI/NetworkModalDlg.h"
#include "UI/Start/MainDlScene.h"
#include "UI/WebWin.h"
#include "app/BillingManager.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/device/FileUtils.h"
#include "engine/device/GLView.h"
#include "engine/draw/Sprite.h"
#include "engine/device/HttpClient.h"
#include "engine/device/UserDefault.h"
#include "server/PackageBuilder.h"
#include "server/PackageCatalog.h"
#include "server/ScriptedAnswer.h"
#include "server/ShopLedger.h"
#include "services/AssetDownLoader.h"
#include "startup_fixture.h"
#include "store/StoreInventory.h"
#include "store/StoreMarket.h"
#include "store/StorePurchase.h"
#include "support/DatabaseFixture.h"
#include "support/TestSupport.h"

namespace {

using standin::ScriptedAnswer;

// One scripted failure of the registration. The name is also the suffix of the generated test
// name, so it must be unique in the list and hold only letters, digits and underscores.
struct StartFailure {
    const char* name;
    ScriptedAnswer answer;
};
// googletest finds this overload by argument lookup; without it a failing parameter would be
// printed as raw bytes.
void PrintTo(const StartFailure& f, std::ostream* os) { *os << f.name; }

// Depth-first search of the whole subtree, node included. A null node answers false, which also
// covers a child that is no Node, because its dynamic_cast gives null.
bool hasModal(engine::Node* node) {
    if (!node) return false;
    if (dynamic_cast<N_UI::NetworkModalDlg*>(node)) return true;
    if (engine::Array* children = node->getChildren())
        for (engine::Object* o : *children)
            if (hasModal(dynamic_cast<engine::Node*>(o))) return true;
    return false;
}

// WithParamInterface adds GetParam() to a fixture that already has its test base through
// StartupTest.
class StartPurchaseTest : public StartupTest, public ::testing::WithParamInterface<StartFailure> {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        startReturningPlayer();
        // A returning player's device: every package the server names is here.
        engine::Dictionary* hashes = engine::Dictionary::create();
        // The same hash goes to the device's list and to the server, so both sides agree on these
        // packages and nothing has to be fetched anew.
        for (const auto& p : kPackages) {
            hashes->setObject(engine::String::create(p.second), p.first);
            server->packages().setPackage(p.first, p.second);
        }
        // A failed ASSERT leaves SetUp at once; googletest then skips the test body but still runs
        // TearDown.
        ASSERT_TRUE(engine::FileUtils::getInstance()->writeToFile(hashes, dir.path() + "voskdhd.dat"));
        const std::string storage = dir.path() + "tmpdir/";
        // The directory has to exist before the database pair and the package are written into it.
        engine::FileUtils::getInstance()->createDirectory(storage);
        testsupport::DatabaseFixture::createPair(storage);
        ASSERT_TRUE(standin::PackageBuilder::write(storage + "resources-tutoHD.cpk", {{"ccbi/a.ccbi", "a"}}, ""));
        answerTheStart();
        engine::FileUtils::getInstance()->addSearchPath(testsupport::builtPath("resources/apps/"));
        server->shop().setBalance(100);
        server->shop().setProduct("com.vosk.stone60", 60);
        // The market's state is static, so what an earlier test left is dropped first. The
        // directory is set before storageFile() is asked for its path, and the file written there
        // holds one purchase, transaction T-1, for the product set up above.
        store::StoreMarket::reset();
        store::StoreMarket::setStorageDirectory(dir.path());
        testsupport::writeFile(store::StoreMarket::storageFile(), R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><array><dict><key>product_id</key><string>com.vosk.stone60</string>
<key>item_id</key><string>com.vosk.stone60</string><key>transaction_id</key><string>T-1</string>
<key>receipt</key><string>R-1</string></dict></array></plist>)");
    }
    // The billing manager and the market outlive a test unless cleared here. The base fixture goes
    // last, as it was set up first.
    void TearDown() override {
        BillingManager::destroyInstance();
        store::StoreMarket::reset();
        store::StoreMarket::setStorageDirectory("");
        StartupTest::TearDown();
    }
    // The hashes m1, t1 and h1 repeat those in kPackages; change them in both places or the
    // device's packages no longer match the login answer.
    void answerTheStart() {
        server->setStandingAnswer(
            "/session/login",
            ScriptedAnswer::raw(R"({"result":"OK","user_id":"1000001","hash":{"resources-home.zip":"h1",)"
                                R"("resources-tutoHD.zip":"t1","resources-tuto.zip":"t0","database-master.zip":"m1"}})"));
        // A finished tutorial, so that the title's touch leads towards the home screen and not
        // into the tutorial.
        server->setStandingAnswer(
            "tutorial/continue",
            ScriptedAnswer::raw(R"({"result":"OK","data":{"tutorial_id":"1","checkpoint":"10","finish":"1","username":"ヴォスク"}})"));
        server->setStandingAnswer("login", ScriptedAnswer::ok(R"({"helpers":{"friends":"0","persons":"0"}})"));
        server->setStandingAnswer("badges", ScriptedAnswer::ok(R"({"badges":{"present":"0"},"missions":{"missions":[]}})"));
    }
    // Null until a BaseScene exists. home() is also null while a layer other than MyPage lies on
    // top, so it doubles as the test for arrival.
    N_UI::BaseScene* host() { return N_UI::BaseScene::get(); }
    N_UI::MyPage* home() { return host() ? dynamic_cast<N_UI::MyPage*>(host()->_topLayer()) : nullptr; }
    // The title as the app opens it (it starts the login), tapped once it takes touches, then
    // on to the home screen; every download state on the way.
    std::vector<int> startToHome() {
        // Starting with the current state keeps states.back() valid in note.
        std::vector<int> states{AssetDownLoader::getInstance()->state()};
        // Adds a state only when it differs from the last one: polls of 1, 1, 2, 2, 1 give 1, 2,
        // 1. sawDialog stays set once a dialog was seen, even if it closes again.
        auto note = [&] {
            const int s = AssetDownLoader::getInstance()->state();
            if (s != states.back()) states.push_back(s);
            if (hasModal(director()->getRunningScene())) sawDialog = true;
        };
        // With mInit set, the title starts the login itself; it must be set before the scene is
        // shown.
        N_UI::StartScene::mInit = true;
        show(N_UI::StartScene::scene());
        // The result is not checked here: if the title never becomes ready, the tap goes out
        // anyway and the caller's check of home() fails.
        pumpUntil([&] {
            note();
            auto* title = top<N_UI::StartScene>();
            return title && title->isTouchEnabled() && title->getStartPict() && title->getStartPict()->isVisible() &&
                   AssetDownLoader::getInstance()->state() == kDownloadComplete;
        });
        const engine::Size size = director()->getWinSize();
        director()->getOpenGLView()->touchBegin(1, engine::Point(size.width / 2, size.height / 2));
        director()->getOpenGLView()->touchEnd(1, engine::Point(size.width / 2, size.height / 2));
        // Home on top is not enough: loading, transition, open requests and the registration must
        // all be over, or the checks would run before the answer was handled. home() stands first
        // because it proves that t is not null.
        pumpUntil([&] {
            note();
            N_UI::DataLayer* t = host() ? host()->_topLayer() : nullptr;
            return home() && !t->getLoading() && !host()->getIsTransition() &&
                   engine::HttpClient::getInstance()->pendingRequestCount() == 0 &&
                   !BillingManager::getInstance()->getEventHandler()->isWaitingForStart() &&
                   BillingManager::getInstance()->getEventHandler()->registrationCount() == 0;
        });
        // A few more frames, so that a dialog raised by the last answer is still noticed.
        frames(3);
        note();
        return states;
    }
    // The cast is unchecked and relies on the inventory's array holding StorePurchase objects
    // only.
    static std::vector<std::string> owned() {
        std::vector<std::string> out;
        for (engine::Object* o : *store::StoreInventory::getUnconsumedPurchases())
            out.push_back(static_cast<store::StorePurchase*>(o)->getTransactionId());
        return out;
    }
    // The comparison adds 0 or 1 for a request, so the sum is the number of registrations.
    size_t registrationsSent() const {
        size_t n = 0;
        for (const auto& r : server->requests()) n += r.func == "shop/buy";
        return n;
    }

    bool sawDialog = false;
    static const std::vector<std::pair<const char*, const char*>> kPackages;
};

const std::vector<std::pair<const char*, const char*>> StartPurchaseTest::kPackages = {
    {"database-master.zip", "m1"}, {"database-user.zip", "u1"}, {"resources-tutoHD.zip", "t1"},
    {"resources-home.zip", "h1"}};

}  // namespace

TEST_P(StartPurchaseTest, AFailedRegistrationLetsTheStartReachHomeAndKeepsThePurchase) {
    // Set before the start, since the registration may go out at any time after it.
    server->setStandingAnswer("shop/buy", GetParam().answer);
    const std::vector<int> states = startToHome();
    // Only for the failure message: the type of the running scene's first child tells where the
    // start ended.
    const char* shown = "none";
    if (engine::Scene* scene = director()->getRunningScene(); scene && scene->getChildrenCount()) {
        engine::Object* first = scene->getChildren()->objectAtIndex(0);
        shown = typeid(*first).name();
    }
    // Fatal, because the checks below say nothing about a start that did not reach home.
    ASSERT_NE(nullptr, home()) << "the start ended elsewhere: " << testing::PrintToString(states) << " "
                               << testing::PrintToString(funcs()) << " " << shown;
    // States are compared by number: a value above kDownloadComplete counts as leaving the normal
    // path.
    for (int state : states) EXPECT_LE(state, kDownloadComplete) << "passed through state " << state;
    EXPECT_FALSE(sawDialog) << "a dialog at the start";
    // Without this the test would also pass if the purchase were never sent.
    EXPECT_GE(registrationsSent(), 1u);
    // Exactly one T-1: the purchase is neither lost nor doubled, and the next line checks that
    // nothing was credited for it.
    EXPECT_EQ(std::vector<std::string>{"T-1"}, owned());
    EXPECT_EQ(0, server->shop().credits("T-1"));
}

// Four HTTP failures and two error codes inside an answer, each run as its own test whose name
// ends in, for example, Http401.
INSTANTIATE_TEST_SUITE_P(
    Answers, StartPurchaseTest,
    ::testing::Values(StartFailure{"Http401", ScriptedAnswer::http(401)}, StartFailure{"Http500", ScriptedAnswer::http(500)},
                      StartFailure{"Http503", ScriptedAnswer::http(503)}, StartFailure{"Http408", ScriptedAnswer::http(408)},
                      StartFailure{"Code100014", ScriptedAnswer::error("100014", "session")},
                      StartFailure{"Code109999", ScriptedAnswer::error("109999", "server")}),
    [](const ::testing::TestParamInfo<StartFailure>& info) { return std::string(info.param.name); });
