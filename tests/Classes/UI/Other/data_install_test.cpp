// The difference download against the stand-in server and asset host: the label and gauge on
// the tick, nothing to download, a real package, stop and start again, back cancelling, and both
// answers of the retry dialog.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/UI/Other/OtherFixture.h"
#include "UI/NetworkDialog.h"
#include "UI/ControlButton.h"
#include "UI/ModalDlg.h"
#include "UI/Other/DataInstallLayer.h"
#include "UI/Other/OtherScene.h"
#include "engine/device/FileUtils.h"
#include "engine/text/LabelTTF.h"
#include "engine/widgets/ControlButton.h"
#include "java/JavaVM.h"
#include "engine/scene/Scene.h"
#include "server/PackageBuilder.h"
#include "server/PackageCatalog.h"
#include "services/AppConfig.h"
#include "services/AssetDownLoader.h"
#include "services/CacheManager.h"

using N_UI::DataInstallLayer;

namespace othertest {
namespace {

// Runs the download screen against a local server. Without hostPackage there is nothing to fetch;
// with it, the tests hold the response bodies part way to stop, leave or watch a download at a
// known point.
class DataInstallTest : public OtherFixture {
protected:
    void SetUp() override {
        OtherFixture::SetUp();
        // Fresh ones: their message pump is scheduled on the director, which each test resets.
        CacheManager::destroyInstance();
        AssetDownLoader::destroyInstance();
        startServer();
        // The server must be running by now, because its address goes both to the configuration
        // and to the cache manager created afresh here.
        AppConfig::instance().setResourceBaseUrl(m_server->resourceBaseUrl());
        CacheManager::getInstance()->setResourceURL(m_server->resourceBaseUrl().c_str(),
                                                    m_server->resourceBaseUrl().c_str());
        setUser({{"user_id", "1"}});
        enterHost();
        java::JavaVM::shared()->clearCalls();
    }
    void TearDown() override {
        // The worker is cancelled and waited for before the instances go, so that it does not
        // outlive what it works on. The configuration is reloaded last because SetUp changed its
        // resource address.
        CacheManager::getInstance()->cancel();
        waitFor([] { return !CacheManager::getInstance()->isWorkerRunning(); });
        OtherFixture::TearDown();
        CacheManager::destroyInstance();
        AssetDownLoader::destroyInstance();
        AppConfig::instance().reload();
    }
    DataInstallLayer* open() {
        auto* s = dynamic_cast<DataInstallLayer*>(N_UI::loadCCB2(DataInstallLayer::kLoaderInfo));
        EXPECT_NE(nullptr, s);
        if (s) push(s);
        return s;
    }
    // Registers the package under version d1 and hosts an archive with one file, diff.bin, made of
    // the given number of 'd' bytes. The uniform content lets a test check the unpacked file
    // without keeping a copy.
    void hostPackage(size_t bytes) {
        m_server->packages().setPackage(DataInstallLayer::kPackage, "d1");
        m_server->assets().putPackage(
            DataInstallLayer::kPackage,
            standin::PackageBuilder::build({{"diff.bin", std::string(bytes, 'd')}}, AppConfig::instance().protocolKey(),
                                           false));
    }
    static std::string title(DataInstallLayer* s) {
        return dynamic_cast<engine::ControlButton*>(s->getButton())->getTitleForState(engine::kControlStateNormal);
    }
    size_t logins() const { return requestsTo("/session/login").size(); }
    std::vector<N_UI::NetworkDialog*> networkDialogs() {
        return N_UI::NetworkDialog::openIn(director()->getRunningScene());
    }
    // Presses a button of the newest network dialog. A failed assertion in here leaves only this
    // helper, so the calling test still runs on to its own checks.
    void answer(bool yes) {
        std::vector<N_UI::NetworkDialog*> open = networkDialogs();
        ASSERT_FALSE(open.empty());
        N_UI::ControlButton* b = yes ? open.back()->getBtnOK() : open.back()->getBtnCancel();
        ASSERT_NE(nullptr, b);
        b->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
        frames(1);
    }
    // Waits for any of three ends: a host dialog, a network dialog, or the screen having left the
    // stage. True therefore does not mean success, and callers go on to check which end it was.
    bool finished(DataInstallLayer* s) { return waitFor([&] { return !hostDialogs().empty() || !networkDialogs().empty() || !s->isRunning(); }); }
};

TEST_F(DataInstallTest, NothingToDownloadFillsTheBarAndReportsCompletion) {
    DataInstallLayer* s = open();
    ASSERT_NE(nullptr, s);
    EXPECT_EQ("0%", labelText(s->getRate()));
    EXPECT_FLOAT_EQ(0.0f, s->getGauge()->getScaleX());
    tap(s->getButton());
    EXPECT_TRUE(s->getRate()->isVisible());
    EXPECT_TRUE(s->getGauge()->isVisible());
    // Tag 1 marks a running download and 0 a stopped one; the stop test reads the same tag after
    // its second press.
    EXPECT_EQ(1, s->getButton()->getTag());
    EXPECT_EQ("中断する", title(s));
    ASSERT_TRUE(finished(s));
    seconds(0.2f);
    EXPECT_EQ(1u, requestsTo("download/check").size());
    EXPECT_NE(std::string::npos, requestsTo("download/check")[0].json.find("resources-diff.zip"));
    EXPECT_EQ("100%", labelText(s->getRate()));
    EXPECT_FLOAT_EQ(1.0f, s->getGauge()->getScaleX());
    ASSERT_EQ(1u, hostDialogs().size());
    EXPECT_EQ("ダウンロードが\n \n完了しました",
              labelText(dynamic_cast<N_UI::ModalDlg*>(hostDialogs()[0])->getComment()));
    EXPECT_EQ("最新状態です", title(s));
    EXPECT_FALSE(dynamic_cast<engine::Control*>(s->getButton())->isEnabled());
    EXPECT_FALSE(s->isTicking());
    // A find result of 0 means the storage path begins with the writable path followed by tmpdir,
    // not merely that it contains it.
    EXPECT_EQ(0u, CacheManager::getInstance()->getStoragePath().find(engine::FileUtils::getInstance()->getWritablePath() + "tmpdir"));
}

TEST_F(DataInstallTest, APackageIsFetchedAndTheTickShowsItsProgress) {
    hostPackage(256 * 1024);
    // Each of the four ranges held at half, until a tick has shown the bytes that are in.
    m_server->assets().holdBodiesAfter(32 * 1024);
    DataInstallLayer* s = open();
    ASSERT_NE(nullptr, s);
    tap(s->getButton());
    std::vector<std::string> seen;
    // Keeps a label only when it differs from the last one, so seen lists the steps of the
    // display. atoi stops at the percent sign: "50%" gives 50, which must match a gauge scale of
    // 0.5.
    auto note = [&] {
        const std::string shown = labelText(s->getRate());
        if (seen.empty() || seen.back() != shown) seen.push_back(shown);
        // The gauge always matches the label that the same tick wrote.
        EXPECT_FLOAT_EQ(atoi(shown.c_str()) / 100.0f, s->getGauge()->getScaleX()) << shown;
    };
    // With four ranges held at 32 KiB each, 128 KiB of the 256 KiB content are in. Waiting for a
    // label above 0 as well guarantees that an intermediate value is seen before the rest is let
    // through.
    ASSERT_TRUE(waitFor([&] {
        note();
        return m_server->assets().heldBodies() == 4 && atoi(labelText(s->getRate()).c_str()) > 0;
    }));
    m_server->assets().releaseBodies();
    ASSERT_TRUE(waitFor([&] {
        note();
        return !hostDialogs().empty();
    }));
    EXPECT_EQ("100%", seen.back());
    // More than two entries means at least one value besides the first label and the final 100%.
    EXPECT_GT(seen.size(), 2u) << "the label moved through the download";
    // The dialog can appear while the worker is still running, so the unpacked file is read only
    // after the worker has ended.
    ASSERT_TRUE(waitFor([] { return !CacheManager::getInstance()->isWorkerRunning(); }));
    const std::string unpacked = testsupport::readFile(CacheManager::getInstance()->getStoragePath() + "diff.bin");
    EXPECT_EQ(256u * 1024, unpacked.size());
    EXPECT_EQ(std::string::npos, unpacked.find_first_not_of('d'));
}

TEST_F(DataInstallTest, StopCancelsAndAnotherPressStartsOverFromTheLogin) {
    hostPackage(512 * 1024);
    m_server->assets().holdBodiesAfter(32 * 1024);  // the download cannot end before the stop
    DataInstallLayer* s = open();
    ASSERT_NE(nullptr, s);
    tap(s->getButton());
    ASSERT_TRUE(waitFor([&] { return s->isTicking(); }));
    // Counted while the first download is already ticking, so its own login is included and the
    // retry must add exactly one.
    const size_t before = logins();
    tap(s->getButton());
    EXPECT_EQ(0, s->getButton()->getTag());
    EXPECT_FALSE(s->isTicking());
    EXPECT_TRUE(CacheManager::getInstance()->isCancel());
    EXPECT_EQ("中断する", title(s)) << "the title stays";
    // The failure arrives after the stop, and the label must keep the percentage it had at that
    // moment instead of being reset.
    const std::string kept = labelText(s->getRate());
    ASSERT_TRUE(waitFor([&] { return !networkDialogs().empty(); })) << "the cancelled download fails";
    EXPECT_EQ(kept, labelText(s->getRate()));
    // Released before the retry is confirmed; otherwise the new download would be held at the same
    // point and never reach 100%.
    m_server->assets().releaseBodies();
    answer(true);
    ASSERT_TRUE(waitFor([&] { return !hostDialogs().empty(); }));
    EXPECT_EQ(before + 1, logins()) << "the retry starts over from the login";
    EXPECT_EQ("100%", labelText(s->getRate()));
}

TEST_F(DataInstallTest, BackCancelsTheDownloadAndLeadsToTheMenu) {
    hostPackage(512 * 1024);
    m_server->assets().holdBodiesAfter(32 * 1024);  // the download cannot end before the back key
    DataInstallLayer* s = open();
    ASSERT_NE(nullptr, s);
    tap(s->getButton());
    ASSERT_TRUE(waitFor([&] { return s->isTicking(); }));
    // Taken with the download screen on the stack. The same count after going back shows that the
    // menu took its place and was not pushed on top.
    const int depth = N_UI::BaseScene::get()->layerCount();
    tapTitled(s, "戻る");
    EXPECT_TRUE(CacheManager::getInstance()->isCancel());
    settleHost();
    EXPECT_NE(nullptr, dynamic_cast<N_UI::OtherScene*>(top()));
    EXPECT_EQ(depth, N_UI::BaseScene::get()->layerCount());
    // The cancelled download's failure reaches no dialog of the destroyed screen.
    waitFor([] { return !CacheManager::getInstance()->isWorkerRunning(); });
    // A late failure would need some frames to reach the screen, so these run before the absence
    // of a dialog is checked.
    frames(10);
    EXPECT_TRUE(networkDialogs().empty());
}

TEST_F(DataInstallTest, TheRetryDialogLogsInAgainOrEndsTheApplication) {
    DataInstallLayer* s = open();
    ASSERT_NE(nullptr, s);
    unsigned int ends = 0;
    director()->setEndHook([&] { ++ends; });
    // The retry goes first because the refusal ends the application. Both passes use the same
    // screen and call onError directly, so no real failure has to be arranged.
    for (int yes : {1, 0}) {
        SCOPED_TRACE(yes);
        s->onError(CacheManager::kErrorDownload, kCacheManagerResultDownload);
        ASSERT_EQ(1u, networkDialogs().size());
        EXPECT_EQ(DataInstallLayer::kRetryText, labelText(networkDialogs()[0]->getComment()));
        const size_t before = logins();
        answer(yes == 1);
        waitIdle();
        if (yes == 1) {
            EXPECT_EQ(before + 1, logins());
            EXPECT_TRUE(java::JavaVM::shared()->callsTo("finishApp").empty());
            // The retry runs a whole download with nothing to fetch. Its completion dialogs are
            // removed afterwards, so the second pass starts with a clear stage.
            ASSERT_TRUE(finished(s));
            while (!hostDialogs().empty()) N_UI::BaseScene::get()->removeModalDlg();
        } else {
            EXPECT_EQ(before, logins());
            EXPECT_EQ(1u, java::JavaVM::shared()->callsTo("finishApp").size());
            EXPECT_EQ(1u, ends);
        }
    }
    // The hook holds a reference to the local counter, so it is emptied before the counter goes
    // out of scope.
    director()->setEndHook({});
}

}  // namespace
}  // namespace othertest
