// The download screens' base: counter, gauge, the unit-card carousel with story tips, the swipe,
// the error reactions by download state, the retry counting and the stall time-out.
#include <string>
#include <vector>

#include "UI/DlInfo.h"
#include "UI/DlScene.h"
#include "UI/GaugeSprite.h"
#include "UI/Maintenance.h"
#include "UI/NetworkDialog.h"
#include "UI/QZPan.h"
#include "StartScene.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/scene/Scene.h"
#include "engine/text/LabelTTF.h"
#include "services/AssetDownLoader.h"
#include "startup_fixture.h"

using N_UI::DlScene;

namespace {

class DlSceneTest : public StartupTest {
protected:
    // The base screen from its layout with the given units, shown and past its entry.
    DlScene* open(std::vector<int> units) {
        engine::Array* list = engine::Array::create();
        for (int id : units) {
            engine::Dictionary* unit = engine::Dictionary::create();
            unit->setObject(engine::String::createWithFormat("%d", id), "unit_id");
            list->addObject(unit);
        }
        DlScene::setSceneScaleFacter();
        auto* screen = dynamic_cast<DlScene*>(N_UI::loadCCB2(DlScene::kLoaderInfo));
        if (!screen) return nullptr;
        screen->setUnitList(list);
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(screen);
        show(scene);
        frames(1);
        return screen;
    }
    static std::string middleTitle(DlScene* s) {
        engine::Node* holder = s->getHolder(1);
        if (!holder || holder->getChildrenCount() == 0) return "<empty>";
        auto* card = dynamic_cast<N_UI::DlInfo*>(holder->getChildren()->objectAtIndex(0));
        return card && card->getTitle() ? card->getTitle()->getString() : "<none>";
    }
    static int cardIn(DlScene* s, int holder) {
        engine::Node* h = s->getHolder(holder);
        if (!h || h->getChildrenCount() == 0) return -1;
        auto* card = dynamic_cast<N_UI::DlInfo*>(h->getChildren()->objectAtIndex(0));
        return card ? card->getUnitId() : -1;
    }
    static QZPan* pan(float dx, bool moved) {
        QZPan* p = QZPan::create();
        p->ended = true;
        p->moved = moved;
        p->translation = engine::Point(dx, 0);
        return p;
    }
};

TEST_F(DlSceneTest, CardsAndTipsFillTheCarouselWhichAdvancesEverySevenSeconds) {
    DlScene* s = open({101, 102, 103});
    ASSERT_NE(nullptr, s);
    EXPECT_FALSE(logged("UI_DlScene"));
    EXPECT_FALSE(logged("UI_DlInfo"));
    ASSERT_EQ(3, s->cardCount());
    EXPECT_EQ("ベータ", std::string(s->cardAt(1)->getUnitName()->getString()));
    // The second unit starts in the middle, the first on the left, the third on the right.
    EXPECT_EQ(1, s->getCurrentIndex());
    EXPECT_EQ((std::vector<int>{101, 102, 103}), (std::vector<int>{cardIn(s, 0), cardIn(s, 1), cardIn(s, 2)}));
    EXPECT_EQ(1, s->getLitMark());
    // Three story tips (the other kind left out), shuffled with the random source from the end:
    // [1,2,3] -> swap(2,0) -> [3,2,1] -> swap(1,0) -> [2,3,1].
    ASSERT_EQ(3u, s->getTips()->count());
    EXPECT_EQ("T2", middleTitle(s));

    frames(60 * 7 + 20);  // the advance and its 0.2 s move
    EXPECT_EQ(2, s->getCurrentIndex());
    EXPECT_EQ((std::vector<int>{102, 103, 101}), (std::vector<int>{cardIn(s, 0), cardIn(s, 1), cardIn(s, 2)}));
    EXPECT_EQ("T3", middleTitle(s));
    frames(60 * 7 + 20);
    EXPECT_EQ(0, s->getCurrentIndex());
    EXPECT_EQ("T1", middleTitle(s));
    frames(60 * 7 + 20);
    EXPECT_EQ("T2", middleTitle(s));  // the tips start again
    EXPECT_EQ(1, s->getLitMark());
}

TEST_F(DlSceneTest, ASwipeMovesOnlyBeyondThirtyPercentOfTheWidth) {
    DlScene* s = open({101, 102, 103});
    ASSERT_NE(nullptr, s);
    const float width = s->getContentSize().width;
    s->didPan(pan(-0.3f * width, true));  // exactly the threshold
    frames(30);
    EXPECT_EQ(1, s->getCurrentIndex());
    s->didPan(pan(-0.3f * width - 1, true));
    frames(30);
    EXPECT_EQ(2, s->getCurrentIndex());
    s->didPan(pan(0.5f * width, true));  // to the right: the previous card
    frames(30);
    EXPECT_EQ(1, s->getCurrentIndex());
    // The wait starts again after each move: 6 s later nothing has moved by itself.
    frames(60 * 6);
    EXPECT_EQ(1, s->getCurrentIndex());
    // A tap (no real move) puts the strip back in the middle and moves nothing.
    s->getCharInfos()->setPositionX(10);
    s->didPan(pan(0, false));
    EXPECT_EQ(width / 2, s->getCharInfos()->getPositionX());
    EXPECT_EQ(1, s->getCurrentIndex());
}

TEST_F(DlSceneTest, ShortUnitListsShowEachCardOnce) {
    for (const std::vector<int>& units : {std::vector<int>{}, {101}, {101, 102}}) {
        SCOPED_TRACE(units.size());
        DlScene* s = open(units);
        ASSERT_NE(nullptr, s);
        EXPECT_EQ(static_cast<int>(units.size()), s->cardCount());
        std::vector<int> shown = {cardIn(s, 0), cardIn(s, 1), cardIn(s, 2)};
        const std::vector<std::vector<int>> expected = {{-1, -1, -1}, {-1, 101, -1}, {101, 102, -1}};
        EXPECT_EQ(expected[units.size()], shown);
        s->moveCharInfo(1);
        frames(30);
        s->moveCharInfo(-1);
        frames(30);
        EXPECT_GE(s->getCurrentIndex(), 0);
    }
}

TEST_F(DlSceneTest, TheCounterIgnoresARepeatedCountAndTheGaugeFollowsProgress) {
    DlScene* s = open({101, 102, 103});
    ASSERT_NE(nullptr, s);
    auto text = [s] { return std::string(s->getAdvance()->getString()); };
    s->updateProgressString(0, 3);  // a first 0 shows nothing
    EXPECT_EQ("", text());
    s->updateProgressString(1, 3);
    EXPECT_EQ("1/3", text());
    s->updateProgressString(1, 5);  // the same count, another total: unchanged
    EXPECT_EQ("1/3", text());
    s->updateProgressString(2, 0);
    EXPECT_EQ("", text());
    N_UI::GaugeSprite* gauge = s->getGauge();
    ASSERT_NE(nullptr, gauge);
    const float full = gauge->getFullGaugeSize().width;
    EXPECT_FALSE(gauge->isVisible());
    s->onProgress(50);
    EXPECT_TRUE(gauge->isVisible());
    EXPECT_FLOAT_EQ(full / 2, gauge->getPreferredSize().width);
    s->onProgress(100);
    EXPECT_FLOAT_EQ(full, gauge->getPreferredSize().width);
}

TEST_F(DlSceneTest, EachErrorStateHasItsReaction) {
    struct Case {
        int state;
        bool acted;
        std::string dialog;  // title | message, or "maintenance"
    };
    const Case cases[] = {
        {kDownloadLogin, false, ""},
        {kDownloadChecking, false, ""},
        {kDownloadComplete, false, ""},
        {kDownloadError, true, "通信エラーが発生しました | 通信エラーが発生しました。\nリトライします"},
        {kDownloadControllerError, true, "通信エラーが発生しました | 通信エラーが発生しました。\nリトライします"},
        {kDownloadUpdateApp, true, "アプリバージョンアップ | 新しいバージョンがあります\nアップデートして下さい"},
        {kDownloadClockWrong, true,
         "エラーが発生しました | アプリを再起動してから再度お試し下さい。\n\n解消されない場合、お問い合わせをお願いします。"},
        {kDownloadMaintenance, true, "maintenance"},
        {kDownloadServerError, true, "エラーが発生しました | 運営までお問い合わせください。\nエラーコード:109999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        DlScene* s = open({101, 102, 103});
        ASSERT_NE(nullptr, s);
        director()->setContentScaleFactor(1.0f);
        setState(c.state);
        EXPECT_EQ(c.acted, s->checkErrorStatus());
        EXPECT_EQ(1.0f, director()->getContentScaleFactor());  // put back after acting
        frames(1);
        if (c.dialog == "maintenance") {
            EXPECT_NE(nullptr, top<N_UI::Maintenance>());
        } else {
            auto open = dialogs();
            ASSERT_EQ(c.dialog.empty() ? 0u : 1u, open.size());
            if (!c.dialog.empty()) {
                EXPECT_EQ(c.dialog, dialogText(open[0]));
            }
            // Asked again while its dialog is up: no second dialog.
            if (c.acted) {
                EXPECT_TRUE(s->checkErrorStatus());
            }
            EXPECT_EQ(c.dialog.empty() ? 0u : 1u, dialogs().size());
        }
    }
}

TEST_F(DlSceneTest, FourRetriesThenTheTimeOutDialogLeadsToANewTitle) {
    DlScene* s = open({101, 102, 103});
    ASSERT_NE(nullptr, s);
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        setState(kDownloadError);
        s->onError(CacheManager::kErrorCheck, kCacheManagerResultCheck);
        auto open = dialogs();
        ASSERT_EQ(1u, open.size());
        EXPECT_EQ("通信エラーが発生しました | 通信エラーが発生しました。\nリトライします", dialogText(open[0]));
        pressOk(open[0]);
        frames(61);  // the login restarts after 1 s
        EXPECT_EQ(n, s->getRetryCount());
        EXPECT_FALSE(s->isDialogOpen());
        EXPECT_EQ(0u, dialogs().size());
    }
    // An error while the login runs counts as a communication error too.
    setState(kDownloadLogin);
    s->onError(CacheManager::kErrorCheck, kCacheManagerResultCheck);
    EXPECT_EQ(kDownloadError, AssetDownLoader::getInstance()->state());
    auto open = dialogs();
    ASSERT_EQ(1u, open.size());
    EXPECT_EQ("タイムアウト | 接続がタイムアウトしました。\nトップより再度ログインして下さい。", dialogText(open[0]));
    s->onError(CacheManager::kErrorCheck, kCacheManagerResultCheck);  // a sixth: nothing more
    EXPECT_EQ(1u, dialogs().size());
    pressOk(open[0]);
    frames(2);
    EXPECT_NE(nullptr, top<N_UI::StartScene>());
}

TEST_F(DlSceneTest, AStalledDownloadTimesOutAsACommunicationError) {
    DlScene* s = open({101, 102, 103});
    ASSERT_NE(nullptr, s);
    setState(kDownloadChecking);
    s->startDownloadTimer();
    frames(static_cast<int>(60 * (DlScene::kDownloadTimeout - 1)));
    s->onProgress(10);  // the chain is alive: the clock starts again
    frames(60 * 2);
    EXPECT_EQ(kDownloadChecking, AssetDownLoader::getInstance()->state());
    frames(static_cast<int>(60 * DlScene::kDownloadTimeout));
    EXPECT_EQ(kDownloadError, AssetDownLoader::getInstance()->state());
    EXPECT_TRUE(CacheManager::getInstance()->isCancel());
}

}  // namespace
