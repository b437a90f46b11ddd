// The stone lottery's pages and its draw road, the friend-point lottery, the lottery list and its
// panel, and one whole road from the footer through a draw of five back to the lottery.
#include <gtest/gtest.h>

#include "GachaStage.h"
#include "UI/ControlButton.h"
#include "UI/Gacha/CoinTradeLayer.h"
#include "UI/Gacha/EffectGacha.h"
#include "UI/Gacha/GachaCharInfo.h"
#include "UI/Gacha/GachaFriendLayer.h"
#include "UI/Gacha/GachaGetResult.h"
#include "UI/Gacha/GachaGetUnit.h"
#include "UI/Gacha/GachaLayer.h"
#include "UI/Gacha/GachaListScene.h"
#include "UI/Gacha/GachaListView.h"
#include "UI/Gacha/GachaProbabilityDlg.h"
#include "UI/Quest/SubQuestDlg.h"
#include "UI/QZPanGestureRecognizer.h"
#include "UI/Shop/Shop.h"
#include "UI/Unit/UnitLayer.h"
#include "engine/base/Array.h"
#include "engine/device/GLView.h"
#include "engine/widgets/ControlButton.h"
#include "engine/draw/Sprite.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/draw/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/text/LabelProtocol.h"
#include "engine/widgets/ScrollView.h"
#include "java/JavaVM.h"
#include "server/StandinServer.h"
#include "support/NodeSearch.h"

using N_UI::GachaLayer;

namespace {

std::string textOfNode(engine::Node* n) {
    auto* l = dynamic_cast<engine::LabelProtocol*>(n);
    return l && l->getString() ? l->getString() : "<none>";
}

// Opens the lotteries from their list and turns drags and dialog answers into single calls. Its
// list answer holds the fields for the list panel and for a single lottery together, so one
// standing answer serves both screens.
class GachaLotteryTest : public gachatest::GachaStage {
protected:
    void SetUp() override {
        GachaStage::SetUp();
        // The two page marks differ in where their frame starts, x 0 for the lit one and x 20 for
        // the other, and litMark tells them apart by that. They have to be registered before a
        // lottery screen builds its marks.
        auto* frames = engine::SpriteFrameCache::getInstance();
        frames->addSpriteFrame(engine::SpriteFrame::create("marks.png", engine::Rect(0, 0, 10, 10)),
                               "00_icn_scr_light_01.png");
        frames->addSpriteFrame(engine::SpriteFrame::create("marks.png", engine::Rect(20, 0, 6, 6)),
                               "00_icn_scr_light_02.png");
    }
    // Both values are written as JSON strings. The id and cost describe the lottery being opened,
    // while paid and free keep the list panel complete when the player goes back.
    void listAnswer(const std::string& id, const std::string& cost) {
        m_server->setStandingAnswer("gacha/list", standin::ScriptedAnswer::ok(
                                                      R"({"id":")" + id + R"(","cost":")" + cost +
                                                      R"(","paid":{"id":"11"},"free":{"id":"12"}})"));
    }
    // From the lottery list, the panel's button of tag.
    N_UI::DataLayer* open(int tag) {
        // The lottery list has to be on top already. In its panel tag 0 opens the stone lottery, 1
        // the friend lottery and 2 the medal exchange.
        auto* list = topAs<N_UI::GachaListScene>();
        EXPECT_NE(nullptr, list);
        if (!list || !list->getListView()) return nullptr;
        tap(tagged(list->getListView(), tag));
        idle();
        return top();
    }
    // Returns null when another screen is on top at the end, which the tests check before going
    // on. The parameter stones must be a number, as it is also converted for the ledger.
    GachaLayer* stoneLottery(int pages = 3, const std::string& stones = "120", const std::string& unitNum = "100") {
        setUser({{"magic_stone_num", stones}, {"unit_num", unitNum}});
        // The shop tab the road starts on reads the stones from the store.
        ledger().setStones(std::stoi(stones), 0);
        masters(pages);
        enterLottery();
        // Must follow enterLottery, which sets its own standing answer for gacha/list; set
        // earlier, this one would be replaced and the lottery would open without its cost.
        listAnswer("11", "50");
        return dynamic_cast<GachaLayer*>(open(0));
    }
    // Returns the page whose mark is lit, or -1 when none is. A second lit mark is recorded as a
    // failure.
    static int litMark(GachaLayer* g) {
        int lit = -1;
        for (int i = 0; i < g->getPageCount(); ++i)
            if (g->getMark(i)->getTextureRect().origin.x == 0) {
                EXPECT_EQ(-1, lit) << "one lit mark";
                lit = i;
            }
        return lit;
    }
    // The strip rests at 160, so another value means that it is being dragged or is still sliding.
    static float stripX(GachaLayer* g) { return g->member("charInfos")->getPositionX(); }
    // Moves in four equal steps with a frame after each, so the recognizer sees a path and not a
    // jump. drag(-150) goes from 160 over 122.5, 85 and 47.5 to 10.
    void drag(float dx) {
        engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
        const float y = 300;
        view->touchBegin(1, engine::Point(160, y));
        frames(1);
        for (int i = 1; i <= 4; ++i) {
            view->touchMove(1, engine::Point(160 + dx * i / 4, y));
            frames(1);
        }
        view->touchEnd(1, engine::Point(160 + dx, y));
        frames(1);
    }
    // Answers whichever dialog is on top now, then steps two frames so that its closing and what
    // follows it can take effect.
    void pressTop(int tag) {
        N_UI::ModalDlg* dialog = topModal();
        ASSERT_NE(nullptr, dialog);
        press(dialog, tag);
        frames(2);
    }
};

TEST_F(GachaLotteryTest, PagesSlideByThemselvesAndWrapWithTheLitMark) {
    // Three pages carry the units 0, 102 and 0, which is what the holder checks below rely on.
    GachaLayer* g = stoneLottery(3);
    ASSERT_NE(nullptr, g);
    EXPECT_EQ(GachaLayer::kNodeTag, g->getTag());
    EXPECT_EQ("所持魔石数: 120個", textOfNode(g->member("stoneNum")));
    EXPECT_TRUE(g->member("title")->isVisible());
    ASSERT_EQ(3, g->getPageCount());
    EXPECT_EQ(0, litMark(g));
    // The screen has a mark beyond the three pages in use, and it has to be hidden.
    EXPECT_FALSE(g->getMark(3)->isVisible());
    // Left shows the last page, right the second.
    EXPECT_EQ(0, g->holderPage(0)->getUnitId());
    EXPECT_EQ(102, g->holderPage(2)->getUnitId());
    EXPECT_EQ(0, g->holderPage(1)->getUnitId());
    // A banner page has no shadow and no motions; a unit page its shadow.
    EXPECT_FALSE(g->holderPage(1)->getMotionShadow()->isVisible());
    EXPECT_EQ(nullptr, g->holderPage(1)->getPlayer(0));
    EXPECT_TRUE(g->holderPage(2)->getMotionShadow()->isVisible());
    EXPECT_TRUE(g->holderPage(1)->getMotionPos()->isVisible());
    // One step is 3.75 s + 0.45 s = 4.2 s, exactly one pause and one slide, so the checks stay in
    // phase from step to step. The third step goes from page 2 back to page 0.
    for (int step = 1; step <= 3; ++step) {
        SCOPED_TRACE(step);
        wait(3.75f);
        EXPECT_EQ((step - 1) % 3, g->getCurrentPage()) << "4 s pause, 0.2 s slide";
        wait(0.45f);
        EXPECT_EQ(step % 3, g->getCurrentPage());
        EXPECT_EQ(step % 3, litMark(g));
    }
    wait(0.1f);
    EXPECT_FLOAT_EQ(160, stripX(g));
}

TEST_F(GachaLotteryTest, TheStoneCountStopsAt99999) {
    // 123456 is cut to 99999 and, unlike the friend points, shown without a separator.
    GachaLayer* g = stoneLottery(1, "123456");
    ASSERT_NE(nullptr, g);
    EXPECT_EQ("所持魔石数: 99999個", textOfNode(g->member("stoneNum")));
}

TEST_F(GachaLotteryTest, TapsAndDragsBothWays) {
    GachaLayer* g = stoneLottery(3);
    ASSERT_NE(nullptr, g);
    // A tap leaves the strip where it rests.
    touchAt(160, 300);
    EXPECT_FLOAT_EQ(160, stripX(g));
    // A short drag follows the finger, then slides back.
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    view->touchBegin(1, engine::Point(160, 300));
    frames(1);
    // The strip moves as far as the finger does: 40 to the right takes it from 160 to 200.
    view->touchMove(1, engine::Point(200, 300));
    frames(1);
    EXPECT_FLOAT_EQ(200, stripX(g));
    view->touchEnd(1, engine::Point(200, 300));
    frames(1);
    wait(0.3f);
    EXPECT_FLOAT_EQ(160, stripX(g));
    EXPECT_EQ(0, g->getCurrentPage());
    // Long drags page: to the left the next page, to the right the previous; the autoscroll stops.
    drag(-150);
    EXPECT_EQ(1, g->getCurrentPage());
    EXPECT_EQ(1, litMark(g));
    wait(0.3f);
    EXPECT_FLOAT_EQ(160, stripX(g));
    // Starting from page 1, the first drag to the right returns to page 0 and the second wraps to
    // page 2. The waits let each slide finish before the next touch.
    drag(150);
    wait(0.3f);
    drag(150);
    wait(0.3f);
    EXPECT_EQ(2, g->getCurrentPage()) << "before the first comes the last";
    EXPECT_EQ(2, litMark(g));
}

TEST_F(GachaLotteryTest, FewPagesHaveACopyPerHolderAndNoPagesNeverPage) {
    // Three holders need three separate page objects even when there are fewer pages, as one node
    // can't hang in two places. With two pages both neighbours of page 0 show page 1, unit 102;
    // with one page all three show unit 0.
    for (int n : {1, 2}) {
        SCOPED_TRACE(n);
        GachaLayer* g = stoneLottery(n);
        ASSERT_NE(nullptr, g);
        for (int h = 0; h < 3; ++h) {
            ASSERT_NE(nullptr, g->holderPage(h)) << h;
            for (int o = h + 1; o < 3; ++o) EXPECT_NE(g->holderPage(h), g->holderPage(o));
        }
        EXPECT_EQ(n == 1 ? 0 : 102, g->holderPage(0)->getUnitId());
        EXPECT_EQ(g->holderPage(0)->getUnitId(), g->holderPage(2)->getUnitId());
        // 4.5 s is longer than the 4.2 s of a pause and a slide, so two pages have moved on once
        // while a single page is still page 0.
        wait(4.5f);
        EXPECT_EQ(n == 1 ? 0 : 1, g->getCurrentPage());
        // Gives the next case a new stage inside the same test. The closing SetUp leaves a stage
        // for the code after the loop and for the framework's own TearDown.
        TearDown();
        SetUp();
    }
    // With no pages there is neither an automatic nor a dragged page change, but the screen's body
    // is still shown and the strip returns to 160.
    GachaLayer* g = stoneLottery(0);
    ASSERT_NE(nullptr, g);
    EXPECT_EQ(0, g->getPageCount());
    EXPECT_FALSE(g->isAutoScrollScheduled());
    EXPECT_TRUE(g->member("body")->isVisible());
    drag(-200);
    wait(0.5f);
    EXPECT_EQ(0, g->getCurrentPage());
    EXPECT_FLOAT_EQ(160, stripX(g));
}

TEST_F(GachaLotteryTest, TheCheckItsDialogsAndWhereEachAnswerLeads) {
    // A draw costs 50 stones. One draw takes 120 to 70; five need 250, more than 120; and 10
    // doesn't cover even one. In the last case the stones suffice but the box has no places.
    // Answer 0 stays on the lottery, while 1 leads to the shop.
    const struct {
        const char* what;
        const char* stones;
        const char* unitNum;
        int button;  // 0 one draw, 1 five
        const char* text;
        int answer;
        bool toShop;
    } cases[] = {
        {"one, no", "120", "100", 0, "魔石50個を消費し召喚します。\n所持魔石数: 120個 → 70個", 0, false},
        {"five short, buy", "120", "100", 1, "魔石が足りません。\n購入しますか？\n所持魔石数: 120個", 1, true},
        {"short, no", "10", "100", 0, "魔石が足りません。\n購入しますか？\n所持魔石数: 10個", 0, false},
        {"box full, expand", "120", "0", 0, "ユニットBOXがいっぱいです。拡張しますか？", 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GachaLayer* g = stoneLottery(3, c.stones, c.unitNum);
        ASSERT_NE(nullptr, g);
        // Puts a unit into a box with 0 places. The row is added after the screen has opened, as
        // the box is looked at when the draw button is pressed.
        if (std::string(c.unitNum) == "0") sql("INSERT INTO u_unitbox (unit_uid, unit_id) VALUES (1, 101);");
        tap(tagged(g, c.button));
        ASSERT_NE(nullptr, topModal());
        EXPECT_EQ(c.text, commentOf(topModal()));
        // While the question is open the page must not move, neither by a finger nor by itself;
        // both come back once it is answered with no.
        EXPECT_FALSE(g->getPan()->isTouchEnabled());
        EXPECT_FALSE(g->isAutoScrollScheduled());
        // Another press while the dialog is up does nothing (a tap would land on the dialog).
        g->btnPressed(tagged(g, c.button), 0);
        EXPECT_EQ(1u, hostDialogs().size());
        pressTop(c.answer);
        idle();
        if (c.toShop) {
            EXPECT_NE(nullptr, topAs<N_UI::Shop>());
            EXPECT_EQ(4, N_UI::BaseScene::get()->getSelectedButton());
        } else {
            EXPECT_EQ(g, top());
            EXPECT_TRUE(g->getPan()->isTouchEnabled());
            EXPECT_TRUE(g->isAutoScrollScheduled());
        }
        // None of these answers may lead to a draw. The check for an empty list comes first
        // because back() needs an element.
        EXPECT_TRUE(funcs().empty() || funcs().back() != "gacha/lot");
        TearDown();
        SetUp();
    }
}

TEST_F(GachaLotteryTest, DropRatesPauseThePage) {
    GachaLayer* g = stoneLottery(3);
    ASSERT_NE(nullptr, g);
    // Scripted before the tap, since the tap sends the request and the dialog is built from its
    // answer.
    m_server->script("gacha/droprate", standin::ScriptedAnswer::ok(R"({"droprate":{"5":"3"}})"));
    tap(testsupport::NodeSearch::buttonTitled(g, "提供割合"));
    idle();
    auto* dlg = dynamic_cast<N_UI::GachaProbabilityDlg*>(N_UI::BaseScene::get()->getModalDlg());
    ASSERT_NE(nullptr, dlg);
    EXPECT_EQ(4, dlg->getKind());
    EXPECT_FALSE(g->holderPage(1)->getMotionPos()->isVisible());
    EXPECT_FALSE(g->isAutoScrollScheduled());
    // Longer than the 4.2 s after which the page would have turned, so staying on page 0 shows
    // that the pause holds.
    wait(5.0f);
    EXPECT_EQ(0, g->getCurrentPage());
    engine::ControlButton* close = testsupport::NodeSearch::buttonTitled(dlg, "閉じる");
    ASSERT_NE(nullptr, close);
    tapAt(close);
    EXPECT_EQ(nullptr, N_UI::BaseScene::get()->getModalDlg());
    EXPECT_TRUE(g->holderPage(1)->getMotionPos()->isVisible());
    EXPECT_TRUE(g->isAutoScrollScheduled());
}

TEST_F(GachaLotteryTest, FriendLotteryButtonsByPoints) {
    // The buttons go by 200 points a draw. The second one appears from two draws on, and its tag
    // is points / 200 rounded down, at most 5: 999 gives 4, and both 1000 and 1234567 give 5. At
    // 399 only one draw fits, so only the single button shows. The label has a separator and stops
    // at 999,999.
    const struct {
        const char* points;
        bool single;
        bool multi;
        int multiTag;
        const char* label;
    } cases[] = {
        {"199", false, false, 0, "199"},       {"200", true, false, 0, "200"},
        {"399", true, false, 0, "399"},        {"400", true, true, 2, "400"},
        {"999", true, true, 4, "999"},         {"1000", true, true, 5, "1,000"},
        {"1234567", true, true, 5, "999,999"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.points);
        setUser({{"friend_point", c.points}, {"unit_num", "100"}});
        masters();
        enterLottery();
        listAnswer("12", "300");
        auto* f = dynamic_cast<N_UI::GachaFriendLayer*>(open(1));
        ASSERT_NE(nullptr, f);
        EXPECT_EQ(N_UI::GachaFriendLayer::kNodeTag, f->getTag());
        EXPECT_EQ(c.single, f->member("btnFriend")->isVisible());
        EXPECT_EQ(c.multi, f->member("btnFriendMulti")->isVisible());
        EXPECT_EQ(!c.single, f->member("noPointNode")->isVisible());
        EXPECT_EQ(c.label, textOfNode(f->member("friendPointLabel")));
        if (c.multi) {
            EXPECT_EQ(c.multiTag, f->member("btnFriendMulti")->getTag());
            char frame[40];
            // The button's picture follows the same number as its tag, written with two digits:
            // four draws use 05_btn_gacha_f_04.png.
            std::snprintf(frame, sizeof frame, "05_btn_gacha_f_%02d.png", c.multiTag);
            EXPECT_EQ(frame, f->getMultiFrame());
        }
        // Standing alone, the single button moves to the middle of the screen, at x 160.
        if (c.single && !c.multi) {
            EXPECT_FLOAT_EQ(160, f->member("btnFriend")->getPositionX());
        }
        TearDown();
        SetUp();
    }
}

TEST_F(GachaLotteryTest, FriendLotteryCountsTwoHundredADrawWhateverTheCost) {
    // 400 points at a cost of 300: the button offers two draws; the check refuses with the notice.
    setUser({{"friend_point", "400"}, {"unit_num", "100"}});
    masters();
    enterLottery();
    listAnswer("12", "300");
    auto* f = dynamic_cast<N_UI::GachaFriendLayer*>(open(1));
    ASSERT_NE(nullptr, f);
    // Two draws at the listed cost of 300 would take 600 points, more than the 400 held.
    tap(f->member("btnFriendMulti"));
    ASSERT_NE(nullptr, topModal());
    EXPECT_EQ("フレンドptが足りません。\n現在のフレンドpt 400pt", commentOf(topModal()));
    // The notice leaves nothing to choose, so it has one button only, and answering it stays on
    // the friend lottery.
    EXPECT_FALSE(topModal()->isCancelShown());
    pressTop(1);
    EXPECT_EQ(f, top());
    // One draw at 300 is confirmed and sent.
    m_server->script("gacha/lot", standin::ScriptedAnswer::ok(drawAnswer(1)));
    tap(f->member("btnFriend"));
    EXPECT_EQ("フレンドpt300を消費し召喚します。\n所持フレンドpt 400pt → 100pt", commentOf(topModal()));
    pressTop(1);
    idle();
    EXPECT_NE(nullptr, topAs<N_UI::EffectGacha>());
    EXPECT_EQ("gacha/lot", funcs().back());
    // The request must carry the number of draws, which is 1 for the single button.
    EXPECT_NE(std::string::npos, m_server->requests().back().json.find("\"count\":1"));
}

TEST_F(GachaLotteryTest, ListBadgeAndOfferButton) {
    const struct {
        const char* points;
        bool shown;
        const char* number;
    } cases[] = {{"199", false, ""}, {"200", true, "1"}, {"2000", true, "10"}, {"20000", true, "99+"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.points);
        setUser({{"friend_point", c.points}});
        masters();
        // Set before entering, because the offer button's visibility is checked right after the
        // list appears. Only the case with 200 points turns the offer on.
        java::JavaVM::shared()->answers().offer = std::string(c.points) == "200" ? 1 : 0;
        auto* list = enterLottery();
        ASSERT_NE(nullptr, list);
        N_UI::GachaListView* view = list->getListView();
        ASSERT_NE(nullptr, view);
        EXPECT_EQ(c.shown, view->member("gachaBadge")->isVisible());
        if (c.shown) {
            EXPECT_EQ(c.number, textOfNode(view->member("gachaBadgeCount")));
        }
        EXPECT_EQ(std::string(c.points) == "200", list->getNoah()->isVisible());
        EXPECT_TRUE(list->getScrollView()->isVisible());
        EXPECT_EQ("stone lottery", textOfNode(view->member("description0")));
        EXPECT_EQ("friend lottery", textOfNode(view->member("description1")));
        TearDown();
        SetUp();
    }
    // The Java side is shared and isn't part of what TearDown is asked to reset here, so the
    // answer is put back for the tests that follow.
    java::JavaVM::shared()->answers().offer = 0;
}

TEST_F(GachaLotteryTest, AListLackingALotteryHidesItsButton) {
    setUser({});
    masters();
    // Goes the way of enterLottery by hand, because that helper would put its complete list answer
    // in place of the one below.
    enterShop();
    // Lottery 77 has no row in m_gacha, and the free lottery is missing from the answer
    // altogether: two different reasons for a hidden button.
    m_server->setStandingAnswer("gacha/list", standin::ScriptedAnswer::ok(R"({"paid":{"id":"77"}})"));
    tap(N_UI::BaseScene::get()->button(N_UI::BaseScene::kSceneSummon));
    idle();
    auto* list = topAs<N_UI::GachaListScene>();
    ASSERT_NE(nullptr, list);
    EXPECT_FALSE(list->getListView()->member("pBtn")->isVisible()) << "no master row";
    EXPECT_FALSE(list->getListView()->member("fBtn")->isVisible()) << "no lottery";
}

TEST_F(GachaLotteryTest, FromTheFooterThroughADrawOfFiveBackToTheLottery) {
    // 300 stones cover five draws at 50 and leave 50. The box has 4 places and is still empty, so
    // the draw is allowed, and the five new units then overfill it.
    GachaLayer* g = stoneLottery(3, "300", "4");
    ASSERT_NE(nullptr, g);
    // The unlocked stages 301 and 302 named in the draw's answer need master rows for their
    // notices.
    sql("INSERT INTO m_quest_area (area_id, area_name) VALUES (30, 'area');"
        "INSERT INTO m_quest_stage (stage_id, area_id, stage_name, quest_type) VALUES "
        "(301, 30, 'first', 2), (302, 30, 'second', 2);");
    m_server->script("gacha/lot", standin::ScriptedAnswer::ok(drawAnswer(5, R"(["301","0","302"])")));
    tap(tagged(g, 1));
    EXPECT_EQ("魔石250個を消費し5連召喚します。\n所持魔石数: 300個 → 50個", commentOf(topModal()));
    pressTop(1);
    idle();
    EXPECT_NE(std::string::npos, m_server->requests().back().json.find("\"count\":5"));
    auto* gate = topAs<N_UI::EffectGacha>();
    ASSERT_NE(nullptr, gate);
    // Five drawn units have the rarities 1 to 5, and the gate goes by the highest.
    EXPECT_EQ(5, gate->getBestRarity());
    wait(0.7f);
    touchAt(160, 240);  // opens
    touchAt(160, 240);  // cuts the opening short
    idle();
    auto* reveal = topAs<N_UI::GachaGetUnit>();
    ASSERT_NE(nullptr, reveal);
    EXPECT_EQ(5, reveal->getCount());
    wait(0.3f);
    // One touch for each of the five units; the last one leads on to the result grid.
    for (int i = 0; i < 5; ++i) touchAt(160, 240);
    idle();
    auto* grid = topAs<N_UI::GachaGetResult>();
    ASSERT_NE(nullptr, grid);
    tapTitled(grid, "戻る");
    idle();
    // The same lottery object must be on top again, not a newly created one.
    ASSERT_EQ(g, top());
    // The sub quests one after another, "0" skipped, then the box-full warning.
    auto* notice = dynamic_cast<N_UI::SubQuestDlg*>(N_UI::BaseScene::get()->getTopModalDlg());
    ASSERT_NE(nullptr, notice);
    EXPECT_EQ("サブクエストが出現しました！", commentOf(notice));
    press(notice, 1);
    frames(2);
    notice = dynamic_cast<N_UI::SubQuestDlg*>(N_UI::BaseScene::get()->getTopModalDlg());
    ASSERT_NE(nullptr, notice);
    // The second notice opens only after the first is closed, so a single dialog is up at a time.
    EXPECT_EQ(1u, hostDialogs().size());
    press(notice, 1);
    frames(2);
    ASSERT_NE(nullptr, topModal());
    EXPECT_EQ(GachaLayer::kBoxFull, commentOf(topModal()));
    // Here answer 0 opens the unit screen; in the check before a draw, answer 1 of the box
    // question opened the shop.
    pressTop(0);
    idle();
    EXPECT_NE(nullptr, topAs<N_UI::UnitLayer>());
}

TEST_F(GachaLotteryTest, TheListIsAskedAgainOnEveryReturn) {
    GachaLayer* g = stoneLottery(3);
    ASSERT_NE(nullptr, g);
    // Taken after the lottery has opened, so the comparison below shows exactly one new request
    // for going back.
    const size_t before = funcs().size();
    tapTitled(g, "戻る");
    idle();
    ASSERT_NE(nullptr, topAs<N_UI::GachaListScene>());
    EXPECT_EQ(before + 1, funcs().size());
    EXPECT_EQ("gacha/list", funcs().back());
    EXPECT_EQ(std::string::npos, m_server->requests().back().json.find("type")) << "every lottery";
    // Opening the exchange from here shows that the list's panel works again after the return.
    auto* trade = dynamic_cast<N_UI::CoinTradeLayer*>(open(2));
    EXPECT_NE(nullptr, trade);
}

}  // namespace
