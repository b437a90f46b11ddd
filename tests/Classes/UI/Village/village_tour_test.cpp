// The village tour: each step's text, spotlights, pointer and wait, the auto-scroll frame by
// frame, the checkpoints as the stand-in server records them, recovery from a saved checkpoint,
// and the rebuilt village at the end, the footer shielded throughout.
#include <cmath>

#include "UI/BaseScene.h"
#include "UI/Parts/PartsNavi.h"
#include "UI/Parts/QZScrollView.h"
#include "UI/Village/FountainIcon.h"
#include "UI/Village/PartsTutorial/VillageTutorialParts.h"
#include "UI/Village/VillageGetDlg.h"
#include "UI/Village/VillageIcon.h"
#include "UI/Village/VillageLvUpCompleteDlg.h"
#include "UI/Village/VillageLvUpConfirmDlg.h"
#include "UI/Village/VillageLvUpDlgUnderParts.h"
#include "UI/Village/VillageScene.h"
#include "UI/Village/VillageView.h"
#include "VillageFixture.h"
#include "engine/scene/LayerColor.h"
#include "engine/text/LabelTTF.h"
#include "engine/widgets/ControlButton.h"
#include "model/PartsTutorial.h"
#include "model/RowValue.h"

using namespace villagetest;
using N_UI::VillageView;

namespace {

// Plays the village tour as a player would and compares each step with what it should show, allow
// and store. Taps, drags and the tour's own pointers move the step number, which decides the text,
// the lifted buildings and the buttons that react. The server's answers have to be scripted before
// the tap that leads to their request. Steps build on each other, so the long test follows one
// village from step 0 to 21, while the shorter ones jump to a step by setting its number or a
// saved checkpoint.
class VillageTourTest : public VillageTest {
protected:
    N_UI::VillageTutorialParts* tour() { return village() ? village()->getTutorial() : nullptr; }
    N_UI::VillageView* view() { return village()->getVillageView(); }
    // Gives -1 without a tour, so a wait can go on asking while the village is being replaced.
    int stepNo() { return tour() ? tour()->getTutorialNo() : -1; }
    // A missing box, an invisible one and one without a label give the same "<hidden>", which is
    // what the list of expected texts holds for steps without words. The tour itself must exist.
    std::string navi() {
        N_UI::PartsNavi* n = tour()->getNavi();
        return n && n->isVisible() && n->getCommentLabel() ? n->getCommentLabel()->getString() : "<hidden>";
    }
    bool footerShielded() {
        N_UI::BaseScene* host = N_UI::BaseScene::get();
        // Both halves count: the shield has to be drawn and the bars beneath it have to be
        // switched off.
        return host->member("fooderShield")->isVisible() && !host->areBarsEnabled();
    }
    bool lifted(int type) {
        // A spotlighted building is raised to one above the dark filter, so that it is drawn over
        // it. With the filter at 11 it stands at 12, while an ordinary fountain rests at 4.
        return view()->buildingNode(type)->getZOrder() == view()->getFilter()->getZOrder() + 1;
    }
    // The screen-wide button, tapped through the host loop.
    void tapThrough() {
        // A failed assert leaves this helper but not the test that called it, so the message
        // carries the step number to show where the tour got stuck.
        ASSERT_TRUE(tour()->getBtn()->isEnabled()) << "step " << stepNo() << " does not go on by a tap";
        const int before = stepNo();
        loop.tap(engine::Point(160, 284));
        // The step must have advanced by the time the tap returns. The message prints the three
        // states that can swallow a tap: the host's touch, a dialog and the scroll view.
        ASSERT_EQ(before + 1, stepNo()) << "host touch " << N_UI::BaseScene::get()->isTouchEnabled() << " dialog "
                                        << N_UI::BaseScene::get()->hasModalDlg() << " scroll "
                                        << village()->getScrollView()->isTouchEnabled();
    }
    template <class T>
    T* dialog() {
        N_UI::BaseScene* host = N_UI::BaseScene::get();
        return host ? dynamic_cast<T*>(host->getTopModalDlg()) : nullptr;
    }
    // The checkpoint of the village tour as stored (-1 without a row).
    int PartsTutorialSaved() {
        // The model keeps what it has loaded, so it is destroyed after reading and the next call
        // sees the newly stored row. The number is taken out first because the row came from that
        // model.
        PartsTutorial* model = PartsTutorial::getInstance();
        engine::Dictionary* row = model->getItem("parts_tutorial_id", "1");
        const int checkpoint = row ? RowValue::intOf(row, "checkpoint") : -1;
        PartsTutorial::destroyInstance();
        return checkpoint;
    }
    // Confirms a checkpoint for tutorial "1". It has to be in place before the step that sends the
    // update.
    void answerCheckpoint(const char* checkpoint) {
        answer("partstutorial/update",
               std::string(R"({"part_tutorial":{"parts_tutorial_id":"1","checkpoint":")") + checkpoint + R"("}})");
    }
};

TEST_F(VillageTourTest, HalvingAutoScrollFrameByFrame) {
    enterVillage();
    tour()->setTutorialNo(5);
    // Setting the number alone does not show a step; setupDisplay() applies it to the screen and
    // passes it on to the view.
    tour()->setupDisplay();
    ASSERT_EQ(5, view()->getTutorialNo());
    EXPECT_TRUE(village()->getScrollView()->isTouchEnabled());
    EXPECT_TRUE(tour()->getSwipeNode()->isVisible());
    ASSERT_EQ(-320, village()->getScrollView()->getContentOffset().x);
    // One scroll report is enough at a swipe step: the tour takes over, locks the player's
    // scrolling and moves the village by itself.
    view()->scrollViewDidScroll(village()->getScrollView());
    EXPECT_FALSE(village()->getScrollView()->isTouchEnabled());
    // The offset halves with each frame, from -320 to -160, -80 and so on down to -0.625 after
    // nine frames. Another half would be -0.3125, but the tenth frame lands exactly on 0, which
    // ends a movement that halving alone would not finish.
    const float expected[] = {-160, -80, -40, -20, -10, -5, -2.5f, -1.25f, -0.625f, 0};
    for (int f = 0; f < 10; ++f) {
        // Checked before the frame is run, so the step is still 5 after nine frames and may change
        // only with the tenth.
        EXPECT_EQ(5, stepNo()) << f;
        step(1);
        EXPECT_FLOAT_EQ(expected[f], village()->getScrollView()->getContentOffset().x) << "frame " << f + 1;
    }
    EXPECT_EQ(6, stepNo());  // exactly one advance
    EXPECT_FALSE(village()->isAutoScrolling());
    // Further frames show that the finished scroll neither moves the village nor advances the step
    // a second time.
    step(5);
    EXPECT_EQ(0, village()->getScrollView()->getContentOffset().x);
    EXPECT_EQ(6, stepNo());
    // A scroll report outside the tour's swipe steps moves nothing.
    view()->scrollViewDidScroll(village()->getScrollView());
    step(3);
    EXPECT_EQ(6, stepNo());
}

TEST_F(VillageTourTest, RecoveryFromASavedCheckpoint) {
    struct Case {
        const char* checkpoint;
        // The tour resumes where the stored part ended: checkpoint 1 at step 10, after the
        // harvest, and checkpoint 2 at step 18, after the level-up.
        int step;
        const char* text;
    } cases[] = {
        {"1", 10, "うむ、採取できたようじゃな！\n材料は村以外にもバトルでも\n入手することができるぞ"},
        {"2", 18, "アップグレード成功じゃ！\nはじめのうちは、タンクや\nブースターを強化するのが\nおすすめじゃ"},
        {"0", 0, "どうじゃ！すごいじゃろう！\nここはタワー撃破のために\nワシが建てた村なのじゃ！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.checkpoint);
        setCheckpoint("1", c.checkpoint);
        enterVillage();
        ASSERT_NE(nullptr, tour());
        EXPECT_EQ(c.step, stepNo());
        EXPECT_EQ(c.text, navi());
        EXPECT_TRUE(footerShielded());
        // Resuming has to rebuild the display too: step 10 needs the fifth fountain lifted,
        // although the steps that led there were not played.
        if (c.step == 10) {
            EXPECT_TRUE(lifted(VillageView::kFountain5));
            EXPECT_TRUE(view()->fountain(5)->getSpotlight()->isVisible());
        }
    }
    // A value outside the script keeps the step.
    tour()->setTutorialNo(4);
    tour()->recoveryCheckPoint(7);
    EXPECT_EQ(4, stepNo());
}

TEST_F(VillageTourTest, WithoutADelegateStepsShowAndNothingIsAsked) {
    enterVillage();
    // A second tour part that is loaded on its own and given no delegate, next to the one the
    // village already runs.
    auto* bare = dynamic_cast<N_UI::VillageTutorialParts*>(N_UI::loadCCB2(N_UI::VillageTutorialParts::kLoaderInfo));
    ASSERT_NE(nullptr, bare);
    keep(bare);
    // The village's own tour has the filter up at step 0. It is taken down first, so a filter seen
    // in the loop could only come from the bare part.
    view()->setOffTouchDisp();
    // Step 2 would lift buildings and step 8 would point at a fountain; 30 lies beyond the last
    // step, 21.
    for (int s : {2, 8, 30}) {
        bare->setTutorialNo(s);
        bare->setupDisplay();
        EXPECT_FALSE(view()->getFilter()->isVisible()) << s;
        EXPECT_TRUE(footerShielded()) << s;
    }
    EXPECT_TRUE(bare->getPointerNode()->isVisible() == false);  // step 30 shows nothing
}

TEST_F(VillageTourTest, TheWholeTourFromCheckpointZeroToTheRebuiltVillage) {
    N_UI::BaseScene* host = enterVillage();
    ASSERT_NE(nullptr, tour());
    // The pointer is placed by fractions of the tour's size, so its expected positions are
    // computed from it.
    const engine::Size size = tour()->getContentSize();
    std::vector<std::string> texts;
    // Called once at each step from 0 to 21, which makes a text's index equal to its step number.
    // A missing or doubled call would shift the later texts against the expected list.
    auto note = [&] {
        texts.push_back(navi());
        EXPECT_TRUE(footerShielded()) << "step " << stepNo();
    };

    // 0-4: the buildings, by taps.
    note();
    EXPECT_EQ(0, stepNo());
    EXPECT_TRUE(view()->getFilter()->isVisible());
    tapThrough();
    note();
    tapThrough();  // 2: the workshop, then the kettle
    note();
    EXPECT_TRUE(lifted(VillageView::kRecipe));
    EXPECT_TRUE(lifted(VillageView::kRecipeKettle));
    EXPECT_TRUE(view()->recipeIcon()->getSpotlight()->isVisible());
    EXPECT_FALSE(lifted(VillageView::kMaterial));
    tapThrough();  // 3: the warehouse alone
    note();
    EXPECT_TRUE(lifted(VillageView::kMaterial));
    // The step before had lifted the workshop, so this checks that a new step lowers the buildings
    // of the last one.
    EXPECT_FALSE(lifted(VillageView::kRecipe));
    tapThrough();
    note();
    tapThrough();  // 5: swipe west
    note();
    // The screen-wide button is off here, so a tap cannot skip the swipe.
    EXPECT_FALSE(tour()->getBtn()->isEnabled());
    EXPECT_TRUE(village()->getScrollView()->isTouchEnabled());
    // Moving the finger to the right brings in the western page. The drag covers 100 of the 320
    // and the automatic scroll does the rest.
    loop.drag(engine::Point(100, 300), engine::Point(200, 300), 4);
    ASSERT_TRUE(loop.stepUntil([&] { return stepNo() == 6; }, 120));
    EXPECT_EQ(0, village()->getScrollView()->getContentOffset().x);
    note();
    for (int t : {VillageView::kFountain1, VillageView::kFountain2, VillageView::kFountain3, VillageView::kFountain4,
                  VillageView::kFountain5})
        EXPECT_TRUE(lifted(t)) << t;
    tapThrough();  // 7
    note();
    tapThrough();  // 8: the pointer at the fifth fountain, its button alone on
    note();
    EXPECT_TRUE(tour()->getPointerNode()->isVisible());
    EXPECT_FLOAT_EQ(size.width * 0.65f, tour()->getPointerNode()->getPositionX());
    EXPECT_FLOAT_EQ(size.height * 0.35f, tour()->getPointerNode()->getPositionY());
    EXPECT_EQ(0, tour()->getPointer()->getPointerDirection());
    EXPECT_TRUE(view()->button(VillageView::kFountain5)->isTouchEnabled());
    // Every touch but the one on the fifth fountain would lead away from the script, so the other
    // buttons are off.
    EXPECT_FALSE(view()->button(VillageView::kFountain1)->isTouchEnabled());

    answer("fountain/harvest", R"({"fountain_type":"5","harvest_list":[{"item_id":"0","item_type":"9","count":"300"}],
        "village_info":{"village_type":"1","village_type_id":"5","level":"1","value":")" + harvestTextIn(600) + R"("}})");
    // Scripted together with the harvest, because the tour sends its checkpoint by itself once the
    // harvest is through.
    answerCheckpoint("1");
    const engine::Point fountainTip = tipOf(tour()->getPointerNode());
    // Checks the target before tapping, so a misplaced finger is reported with its coordinates
    // instead of as a timeout further down.
    ASSERT_TRUE(lands(fountainTip, view()->button(VillageView::kFountain5)))
        << "the finger at (" << fountainTip.x << ", " << fountainTip.y << ") is not on the fifth fountain";
    loop.tap(fountainTip);  // the player taps where the finger points
    // Step 9 covers the harvest while its dialog is up; the tour goes on to 10 without a tap when
    // the dialog closes.
    ASSERT_TRUE(stepUntil([&] { return stepNo() == 9; }));
    note();
    ASSERT_TRUE(stepUntil([&] { return stepNo() == 10; }));  // the harvest dialog closed on its own
    note();
    // There is no wait here: when step 10 shows, checkpoint 1 must already be stored.
    EXPECT_EQ(1, PartsTutorialSaved());
    tapThrough();
    note();
    tapThrough();  // 12
    note();
    tapThrough();  // 13: swipe east, the guide mirrored
    note();
    // A negative horizontal scale mirrors the guide, so the one animation serves both swipe
    // directions.
    EXPECT_LT(tour()->getSwipAnimation()->getScaleX(), 0);
    loop.drag(engine::Point(200, 300), engine::Point(120, 300), 4);
    // This scroll crosses two pages, from 0 to -640, not one as at step 5.
    ASSERT_TRUE(loop.stepUntil([&] { return stepNo() == 14; }, 200));
    EXPECT_EQ(-640, village()->getScrollView()->getContentOffset().x);
    note();
    for (int t : {VillageView::kUpgrade1, VillageView::kUpgrade2, VillageView::kUpgrade3}) EXPECT_TRUE(lifted(t)) << t;
    tapThrough();  // 15
    note();
    tapThrough();  // 16: the pointer at the tank
    note();
    EXPECT_FLOAT_EQ(size.width * 0.75f, tour()->getPointerNode()->getPositionX());
    EXPECT_EQ(3, tour()->getPointer()->getPointerDirection());
    EXPECT_TRUE(view()->button(VillageView::kUpgrade1)->isTouchEnabled());

    answer("village/condition_check", R"({"target_grade":"2","user_grade":"1","check_status":{"can_level_up":"1","need_point":"100"}})");
    answer("village/levelup", R"({"grade":"2","village_point":"700"})");
    // The three answers are used in this order: the tank's press asks for the condition, the
    // confirm dialog's button for the level-up, and step 17 for the checkpoint.
    answerCheckpoint("2");
    const engine::Point tankTip = tipOf(tour()->getPointerNode());
    ASSERT_TRUE(lands(tankTip, view()->button(VillageView::kUpgrade1)))
        << "the finger at (" << tankTip.x << ", " << tankTip.y << ") is not on the tank";
    loop.tap(tankTip);
    ASSERT_TRUE(stepUntil([&] { return dialog<N_UI::VillageLvUpConfirmDlg>() != nullptr; }));
    N_UI::VillageLvUpConfirmDlg* confirm = dialog<N_UI::VillageLvUpConfirmDlg>();
    EXPECT_TRUE(confirm->member("pointer")->isVisible());
    const engine::Point confirmTip = tipOf(confirm->member("pointer"));
    // The finger is drawn by the dialog itself and has to meet the button of part 3, the one used
    // for the tank.
    ASSERT_TRUE(lands(confirmTip, confirm->under(3)->getBtnOK()))
        << "the finger at (" << confirmTip.x << ", " << confirmTip.y << ") is not on the level-up button";
    loop.tap(confirmTip);
    // The complete dialog and step 17 belong together, so the text is noted only when both are
    // there.
    ASSERT_TRUE(stepUntil([&] { return dialog<N_UI::VillageLvUpCompleteDlg>() != nullptr && stepNo() == 17; }));
    note();
    N_UI::VillageLvUpCompleteDlg* done = dialog<N_UI::VillageLvUpCompleteDlg>();
    EXPECT_TRUE(done->getPointer()->isVisible());
    // Step 17 shows before checkpoint 2 is stored, unlike step 10 with its checkpoint. OK is
    // tapped only after the row is written and the tour has finished loading.
    ASSERT_TRUE(stepUntil([&] { return PartsTutorialSaved() == 2 && !tour()->getLoading(); }));
    const engine::Point doneTip = tipOf(done->getPointer());
    ASSERT_TRUE(lands(doneTip, done->getBtnOK()))
        << "the finger at (" << doneTip.x << ", " << doneTip.y << ") is not on OK";
    loop.tap(doneTip);
    // OK closes the dialog and moves the tour on within the tap, so no frames are stepped.
    EXPECT_EQ(18, stepNo());
    note();
    EXPECT_TRUE(footerShielded());
    tapThrough();  // 19
    note();
    tapThrough();  // 20: the village button's highlight goes
    note();
    answerCheckpoint("3");
    // Remembered to recognise the rebuilt village, which takes the place of this one.
    N_UI::VillageScene* touring = village();
    tapThrough();  // 21: the last checkpoint, then the village again
    // Has to come before the wait: navi() reads the running tour, and the rebuilt village has
    // none.
    note();
    ASSERT_TRUE(stepUntil([&] { return village() != touring && village() && !host->getIsTransition(); }));
    EXPECT_EQ(nullptr, tour());
    EXPECT_EQ(0, village()->getShowStatus());
    EXPECT_EQ(N_UI::BaseScene::kSceneVillage, host->getSelectedButton());
    EXPECT_EQ(1, host->layerCount());

    // One entry for each step from 0 to 21. The hidden ones are 8 and 16, where a finger points, 9
    // and 17, where a dialog is up, and 21, where the village is being rebuilt.
    const std::vector<std::string> expected = {
        "どうじゃ！すごいじゃろう！\nここはタワー撃破のために\nワシが建てた村なのじゃ！",
        "ここにはモンスター召喚に\n必要なエナジーの強化や、\nアクセサリーを生成できる\n錬金所などがあるのじゃ",
        "ここが錬金所じゃ！\nモンスターに持たせると\nさらなる力を与えられる\n「アクセサリー」が作れるぞ！",
        "ここが倉庫じゃ！\nアクセサリー生成に必要な\n材料をたくわえておくことが\nできる設備じゃ",
        "次は、村の西側にある設備を\n紹介してやろう",
        "指をなぞって左にスワイプ\nしてみるのじゃ",
        "村の西側には、\nアクセサリーの生成に必要な\n材料を採取できる土地が\n広がっているのじゃ！",
        "早速、採取してみるか…\nマークが現れている箇所を\nタッチしてみるのじゃ",
        "<hidden>",
        "<hidden>",
        "うむ、採取できたようじゃな！\n材料は村以外にもバトルでも\n入手することができるぞ",
        "再び材料を採取するには\n一定時間待つ必要がある…\nマメに村を訪れるがよい",
        "最後に、村の東側にある\n設備を紹介するかのう…",
        "指をなぞって右にスワイプじゃ",
        "村の東側には、\nモンスターの召喚に必要な\nエナジーを強化したり\nゲートの耐久度をアップできる\n設備があるのじゃ！",
        "それでは、先ほど採取した\nマナを使って、タンクを\nアップグレードしてみるぞ！",
        "<hidden>",
        "<hidden>",
        "アップグレード成功じゃ！\nはじめのうちは、タンクや\nブースターを強化するのが\nおすすめじゃ",
        "ちなみに…\n施設のアップグレードには、\n必要なランクが定めてある\nバトルでランクがあがったら\n設備を強化するとよいぞ！",
        "強化に必要なマナは、さっきの\n泉でも採れるが、クエストでも\n溜めることができるぞ！\n覚えておくとよい",
        "<hidden>",
    };
    EXPECT_EQ(expected, texts);

    std::vector<std::string> checkpoints, funcs;
    for (const Sent& s : sent()) {
        funcs.push_back(s.func);
        if (s.func == "partstutorial/update") {
            EXPECT_EQ("1", s.param("parts_tutorial_id"));
            checkpoints.push_back(s.param("checkpoint"));
        }
    }
    // The extra parentheses keep the commas of the braced list from being read as separate macro
    // arguments.
    EXPECT_EQ((std::vector<std::string>{"1", "2", "3"}), checkpoints);
    // The order matters as much as the content: checkpoint 1 follows the harvest, checkpoint 2 the
    // level-up, and the last update stands alone at the end. An additional request anywhere in the
    // tour fails this too.
    EXPECT_EQ((std::vector<std::string>{"fountain/harvest", "partstutorial/update", "village/condition_check",
                                        "village/levelup", "partstutorial/update", "partstutorial/update"}),
              funcs);
}

}  // namespace
