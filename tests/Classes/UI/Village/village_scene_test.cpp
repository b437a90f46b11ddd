// The village tab: where it opens for each checkpoint, what each building's press sends, the
// harvest and the level-up roads against the stand-in server, the press filtering, and the
// fresh village after the server says its data changed.
#include "UI/BaseScene.h"
#include "UI/ControlButton.h"
#include "UI/Parts/QZScrollView.h"
#include "UI/Village/FountainIcon.h"
#include "UI/Village/PartsTutorial/VillageTutorialParts.h"
#include "UI/Village/Recipe/RecipeLayer.h"
#include "UI/Village/MaterialBox/MaterialLayer.h"
#include "UI/Village/VillageGetDlg.h"
#include "UI/Village/VillageLvUpCompleteDlg.h"
#include "UI/Village/VillageLvUpConfirmDlg.h"
#include "UI/Village/VillageLvUpDlgUnderParts.h"
#include "UI/Village/VillageScene.h"
#include "UI/Village/VillageView.h"
#include "VillageFixture.h"
#include "controller/FountainController.h"
#include "engine/base/NotificationCenter.h"
#include "engine/scene/Director.h"
#include "engine/device/UserDefault.h"
#include "engine/text/LabelTTF.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/ControlButton.h"

using namespace villagetest;
using N_UI::VillageView;

namespace {

// Runs the village screen inside its host scene and checks what follows a press: the request sent,
// the modal dialog or layer opened, and the return to idle. The tests store checkpoint and harvest
// rows, enter the village, script the server's answers and step frames until the expected state
// appears. Presses go straight to a building's control, except where the touch path itself is
// under test. The village, its view and the host share the state being checked: the pressing flag,
// the scroll view's touch and the host's dialogs and layers.
class VillageSceneTest : public VillageTest {
protected:
    N_UI::VillageView* view() { return village() ? village()->getVillageView() : nullptr; }
    // Needs an open village: unlike view(), it has no null check, so tests assert village() or
    // wait for it first.
    float offsetX() { return village()->getScrollView()->getContentOffset().x; }
    // The building button's press, as the control sends it at a touch's end inside it.
    void press(int type) {
        // No touch is simulated, so the building may lie on a page that is scrolled out of sight.
        // The touch-down is not sent either; a test that needs it has to send it by itself.
        view()->button(type)->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    }
    template <class T>
    T* dialog() {
        // Null stands for three cases alike: no host, no dialog on top, or a dialog of another
        // type. That lets stepUntil poll it from the moment of the press.
        N_UI::BaseScene* host = N_UI::BaseScene::get();
        return host ? dynamic_cast<T*>(host->getTopModalDlg()) : nullptr;
    }
};

TEST_F(VillageSceneTest, OpeningOffsetAndStatusPerCheckpoint) {
    struct Case {
        const char* checkpoint;
        int status;
        // The content is 960 wide in a 320 wide window, so the three pages lie at 0, -320 and
        // -640. Checkpoint 1 opens on the first page and checkpoint 2 on the last; the other cases
        // open in the middle.
        float offset;
        bool overlay;
    } cases[] = {
        {nullptr, 1, -320, true}, {"0", 1, -320, true}, {"1", 1, 0, true}, {"2", 1, -640, true}, {"3", 0, -320, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.checkpoint ? c.checkpoint : "no row");
        // Clears the row the previous case stored, so that the null case really runs without one.
        sql("DELETE FROM u_parts_tutorial;");
        if (c.checkpoint) setCheckpoint("1", c.checkpoint);
        N_UI::BaseScene* host = enterVillage();
        ASSERT_NE(nullptr, village());
        EXPECT_EQ(c.status, village()->getShowStatus());
        EXPECT_EQ(c.offset, offsetX());
        EXPECT_EQ(320, village()->getScrollView()->getViewSize().width);
        EXPECT_EQ(960, village()->getScrollView()->getContentSize().width);
        EXPECT_EQ(c.overlay, village()->getTutorial() != nullptr);
        EXPECT_EQ(c.overlay, village()->getTutorialNode()->isVisible());
        EXPECT_EQ(c.overlay, host->member("fooderShield")->isVisible());
        EXPECT_EQ(c.status, view()->getShowStatus());
        EXPECT_EQ(N_UI::BaseScene::kSceneVillage, host->getSelectedButton());
        EXPECT_EQ(45, village()->getTag());
    }
}

TEST_F(VillageSceneTest, TheFootersVillageTabOpensTheVillage) {
    setCheckpoint("1", "3");
    N_UI::BaseScene::sInitScene = 0;
    // The host is started directly instead of with enterVillage(), so that the village is reached
    // by the footer press alone.
    engine::Director::getInstance()->runWithScene(N_UI::BaseScene::scene());
    step(1);
    N_UI::BaseScene* host = N_UI::BaseScene::get();
    ASSERT_NE(nullptr, host);
    host->btnPressed(host->button(N_UI::BaseScene::kSceneVillage), 0);
    // Both conditions are needed: the village can exist while the host is still in its transition,
    // and the bars are checked right afterwards.
    ASSERT_TRUE(stepUntil([&] { return village() != nullptr && !host->getIsTransition(); }));
    EXPECT_EQ(0, village()->getShowStatus());
    EXPECT_EQ(-320, offsetX());
    EXPECT_EQ(N_UI::BaseScene::kSceneVillage, host->getSelectedButton());
    EXPECT_TRUE(host->areBarsEnabled());
}

TEST_F(VillageSceneTest, EachPressTypeSendsItsFacility) {
    setCheckpoint("1", "3");
    // This row makes the workshop's press ask for a level-up.
    // WorkshopKettleAndWarehouseOpenTheirScreens does not store it, and there the same press opens
    // the recipe list without a request.
    setCheckpoint("2", "1");
    setHarvestIn(1, 300);  // filling: its press is a level-up
    enterVillage();
    // Scripted once, this answer serves the four condition checks of the loop.
    answer("village/condition_check", R"({"target_grade":"2","user_grade":"1","check_status":{"can_level_up":"1","need_point":"100"}})");
    struct Case {
        int type;
        // The type tells the kind of facility, "1" for fountains, "2" for the workshop and "3" for
        // upgrades, and the id counts within that kind. So kFountain1, kUpgrade1 and kRecipe share
        // the id "1" and differ by type.
        const char* villageType;
        const char* id;
    } cases[] = {{VillageView::kFountain1, "1", "1"}, {VillageView::kUpgrade1, "3", "1"},
                 {VillageView::kUpgrade3, "3", "3"},  {VillageView::kRecipe, "2", "1"}};
    size_t expected = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        press(c.type);
        // The flag has to be up as soon as the press returns, before an answer can arrive, because
        // it is what holds off a second press.
        EXPECT_TRUE(view()->isPressing());
        ASSERT_TRUE(stepUntil([&] { return dialog<N_UI::VillageLvUpConfirmDlg>() != nullptr; }));
        std::vector<Sent> s = sent();
        // The list of requests grows through the loop, so the count must be 1, 2, 3 and 4 after
        // the successive presses. A doubled request fails here, and the assert also keeps s.back()
        // off an empty list.
        ASSERT_EQ(++expected, s.size());
        EXPECT_EQ("village/condition_check", s.back().func);
        EXPECT_EQ(c.villageType, s.back().param("village_type"));
        EXPECT_EQ(c.id, s.back().param("village_type_id"));
        dialog<N_UI::VillageLvUpConfirmDlg>()->pressed(0);  // cancel: idle again
        // No frame is stepped after the cancel, so the idle state, the closed dialog and the
        // scroll view's touch must be back within the call itself.
        EXPECT_FALSE(view()->isPressing());
        EXPECT_FALSE(N_UI::BaseScene::get()->hasModalDlg());
        EXPECT_TRUE(village()->getScrollView()->isTouchEnabled());
    }
}

TEST_F(VillageSceneTest, WorkshopKettleAndWarehouseOpenTheirScreens) {
    setCheckpoint("1", "3");
    N_UI::BaseScene* host = enterVillage();
    struct Case {
        int type;
        bool recipeList;
    } cases[] = {{VillageView::kRecipe, true}, {VillageView::kRecipeKettle, true}, {VillageView::kMaterial, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        press(c.type);
        // Two layers, since the village stays beneath the opened screen. The transition has to end
        // as well before the current layer is inspected.
        ASSERT_TRUE(stepUntil([&] { return !host->getIsTransition() && host->layerCount() == 2; }));
        if (c.recipeList)
            EXPECT_NE(nullptr, dynamic_cast<N_UI::RecipeLayer*>(host->getCurrentLayer()));
        else
            EXPECT_NE(nullptr, dynamic_cast<N_UI::MaterialLayer*>(host->getCurrentLayer()));
        host->popLayer(false, true);
        // The next case waits for a count of two, so it has to start from one layer again.
        ASSERT_TRUE(stepUntil([&] { return !host->getIsTransition() && host->layerCount() == 1; }));
        EXPECT_FALSE(view()->isPressing());  // entering again returns to idle
    }
    // Opening these three screens costs no request; they work from what the client already holds.
    EXPECT_TRUE(sent().empty());
}

TEST_F(VillageSceneTest, DragOverAButtonAndRepeatedPressesPressNothing) {
    setCheckpoint("1", "3");
    setHarvestIn(1, 300);
    N_UI::BaseScene* host = enterVillage();
    answer("village/condition_check", R"({"target_grade":"2","user_grade":"1","check_status":{"can_level_up":"1","need_point":"100"}})");
    // A drag that starts on the workshop's button scrolls the village and presses nothing.
    engine::Node* button = view()->button(VillageView::kRecipe);
    // The drag takes screen coordinates, while (35, 35) is a point inside the button, which moves
    // with the scrolled content.
    const engine::Point from = button->convertToWorldSpace(engine::Point(35, 35));
    loop.drag(from, engine::Point(from.x - 120, from.y), 6);
    step(30);
    // Checks that the village moved, not how far; the distance depends on how the scroll view
    // settles during the 30 frames.
    EXPECT_NE(-320, offsetX());
    EXPECT_FALSE(view()->isPressing());
    EXPECT_EQ(1, host->layerCount());

    // The touch-down of an upgrade button clears the flag; its press then counts once.
    view()->button(VillageView::kUpgrade2)->sendActionsForControlEvents(engine::kControlEventTouchDown);
    EXPECT_FALSE(view()->isTouchMoved());
    // This press is accepted and raises the pressing flag, so the two that follow in the same
    // frame must be dropped.
    press(VillageView::kUpgrade2);
    press(VillageView::kUpgrade1);   // a press while one is handled
    press(VillageView::kFountain1);
    ASSERT_TRUE(stepUntil([&] { return dialog<N_UI::VillageLvUpConfirmDlg>() != nullptr; }));
    // Ten more frames give a wrongly accepted second press time to show up as a request before the
    // count is taken.
    step(10);
    ASSERT_EQ(1u, sent().size());
    // The id "2" proves that the first press won, not one of the later two.
    EXPECT_EQ("2", sent()[0].param("village_type_id"));
    dialog<N_UI::VillageLvUpConfirmDlg>()->pressed(0);

    // During a host transition the fountain press is ignored; the upgrade button does not test it.
    host->setIsTransition(true);
    press(VillageView::kFountain1);
    // Outside a transition, a press on this filling fountain raises the flag at once, as
    // EachPressTypeSendsItsFacility shows; here it must stay down.
    EXPECT_FALSE(view()->isPressing());
    // The flag was set by hand and no running transition will clear it, so the test does.
    host->setIsTransition(false);
}

TEST_F(VillageSceneTest, TapOnAFountainThroughTheHostLoopSendsItsHarvest) {
    setCheckpoint("1", "3");
    enterVillage();
    // A real tap needs the button on the screen. The village opens at -320, and the fountains are
    // on the page at offset 0.
    village()->getScrollView()->setContentOffset(engine::Point(0, 0), false);
    view()->setOffTouchDisp();
    // The value in village_info is the next harvest time, here 600 seconds ahead, so the answer
    // describes a fountain that starts to fill again.
    answer("fountain/harvest", R"({"fountain_type":"1","harvest_list":[{"item_id":"11","item_type":"5","count":"3"}],
        "village_info":{"village_type":"1","village_type_id":"2","level":"1","value":")" + harvestTextIn(600) + R"("}})");
    tapOn(view()->button(VillageView::kFountain2));
    ASSERT_TRUE(stepUntil([&] { return !sent().empty(); }));
    EXPECT_EQ("fountain/harvest", sent()[0].func);
    // The id comes from the building that was tapped, the second fountain, although the scripted
    // answer has the fountain type "1".
    EXPECT_EQ("2", sent()[0].param("fountain_id"));
}

TEST_F(VillageSceneTest, HarvestRoadShowsTheDialogClosesOnTheClockAndReloads) {
    setCheckpoint("1", "3");
    N_UI::BaseScene* host = enterVillage();
    // A ready fountain is harvested by its press, while a filling one asks for a level-up, so the
    // rest of the test depends on this.
    ASSERT_TRUE(view()->fountain(1)->isHarvest());
    // Gives the footer's badge a reason to show once the harvest has reloaded the village.
    engine::UserDefault::getInstance()->setBoolForKey("bFountain1", true);
    answer("fountain/harvest", R"({"fountain_type":"1","harvest_list":[{"item_id":"11","item_type":"5","count":"3"},
        {"item_id":"12","item_type":"5","count":"1"}],
        "village_info":{"village_type":"1","village_type_id":"1","level":"1","value":")" + harvestTextIn(600) + R"("}})");
    press(VillageView::kFountain1);
    // Scrolling is locked by the press itself, before the answer and the dialog arrive.
    EXPECT_FALSE(village()->getScrollView()->isTouchEnabled());
    ASSERT_TRUE(stepUntil([&] { return dialog<N_UI::VillageGetDlg>() != nullptr; }));
    N_UI::VillageGetDlg* got = dialog<N_UI::VillageGetDlg>();
    EXPECT_EQ("赤の泉から材料をゲット！！", std::string(got->getDlgName()->getString()));
    // The controller must have let go of the harvest by the time the dialog shows it.
    EXPECT_EQ(nullptr, village()->getFountainController()->getCacheHarvestData());
    step(50);  // 50 frames: not yet a second
    EXPECT_EQ(got, dialog<N_UI::VillageGetDlg>());
    // The dialog closes by itself after about a second. 50 frames are 0.83 seconds and 62 are
    // 1.03, so the two checks enclose the moment; exactly 60 would depend on rounding.
    step(12);
    EXPECT_EQ(nullptr, dialog<N_UI::VillageGetDlg>());
    // Reloaded: the fountain fills again; the footer's badge follows the stored flags.
    EXPECT_FALSE(view()->fountain(1)->isHarvest());
    EXPECT_TRUE(view()->fountain(1)->getGaugeNode()->isVisible());
    // A locked village may go without its badge, so either state passes.
    EXPECT_TRUE(host->member("villageBadgeNode")->isVisible() || host->isVillageLocked());
    EXPECT_FALSE(view()->isPressing());
    EXPECT_TRUE(village()->getScrollView()->isTouchEnabled());
    EXPECT_TRUE(host->areBarsEnabled());
}

TEST_F(VillageSceneTest, LevelUpRoadThroughBothDialogsRecomputesTheBadge) {
    setCheckpoint("1", "3");
    // The fountain has to be filling, or its press would harvest instead of asking for a level-up.
    setHarvestIn(5, 300);
    N_UI::BaseScene* host = enterVillage();
    // Written after the village was entered, so the badge flag checked below has to be worked out
    // by the level-up itself.
    engine::UserDefault::getInstance()->setIntegerForKey("uLvFountain5", 3);
    answer("village/condition_check", R"({"target_grade":"2","user_grade":"1","check_status":{"can_level_up":"1","need_point":"100"}})");
    answer("village/levelup", R"({"grade":"2","village_point":"400"})");
    // Switched on first, so that the check under the dialog shows it being taken away and the one
    // at the end shows it being given back.
    host->setTouchEnabled(true);
    press(VillageView::kFountain5);
    ASSERT_TRUE(stepUntil([&] { return dialog<N_UI::VillageLvUpConfirmDlg>() != nullptr; }));
    N_UI::VillageLvUpConfirmDlg* confirm = dialog<N_UI::VillageLvUpConfirmDlg>();
    EXPECT_FALSE(host->isTouchEnabled());
    // The fountain's dialog is worked through part 1, whereas the village tour uses part 3 for the
    // tank.
    N_UI::VillageLvUpDlgUnderParts* under = confirm->under(1);
    ASSERT_NE(nullptr, under);
    EXPECT_TRUE(under->getBtnOK()->isVisible());
    under->getBtnOK()->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    // The confirm dialog leaves with the press, before the level-up is answered, so for a while no
    // dialog is up.
    EXPECT_FALSE(host->hasModalDlg());
    ASSERT_TRUE(stepUntil([&] { return dialog<N_UI::VillageLvUpCompleteDlg>() != nullptr; }));
    std::vector<Sent> s = sent();
    // The first request is the condition check from the building's press, the second the level-up
    // from the dialog's button.
    ASSERT_EQ(2u, s.size());
    EXPECT_EQ("village/levelup", s[1].func);
    EXPECT_EQ("1", s[1].param("village_type"));
    EXPECT_EQ("5", s[1].param("village_type_id"));
    N_UI::VillageLvUpCompleteDlg* done = dialog<N_UI::VillageLvUpCompleteDlg>();
    EXPECT_EQ("マナの泉Lv\nがあがりました！", std::string(done->getComment()->getString()));
    // Level 2 now; the next level 3 is reachable up to the stored 3.
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("bFountain5", false));
    done->getBtnOK()->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    EXPECT_FALSE(host->hasModalDlg());
    EXPECT_TRUE(host->isTouchEnabled());  // given back when the dialogs left
    // The grade "2" from the level-up answer must be in the fountain's name right after OK,
    // without a frame in between.
    EXPECT_EQ("マナの泉 Lv.2", std::string(view()->fountain(5)->getNameLabel()->getString()));
    EXPECT_FALSE(view()->isPressing());
}

TEST_F(VillageSceneTest, DataChangedOnTheServerLeadsToAFreshVillage) {
    setCheckpoint("1", "3");
    setHarvestIn(1, 300);
    N_UI::BaseScene* host = enterVillage();
    // Kept only to tell the fresh village from the old one. It is compared and not dereferenced,
    // since the old village may be gone by then.
    N_UI::VillageScene* first = village();
    // The message "x" does not reach the player: the title and text expected below come from the
    // client, chosen by the error.
    m_server->script("village/condition_check", standin::ScriptedAnswer::error("1190201", "x"));
    press(VillageView::kFountain1);
    ASSERT_TRUE(stepUntil([&] { return networkDialogText() != "<none>"; }));
    EXPECT_EQ("データが更新されました", networkDialogTitle());
    EXPECT_EQ("村TOPへ遷移します", networkDialogText());
    pressNetworkDialog();
    // village() can be null while one village replaces the other, so a changed pointer alone is
    // not enough.
    ASSERT_TRUE(stepUntil([&] { return village() != first && village() != nullptr && !host->getIsTransition(); }));
    // One layer means the fresh village replaced the old one instead of being stacked on it.
    EXPECT_EQ(1, host->layerCount());
    EXPECT_EQ(N_UI::BaseScene::kSceneVillage, host->getSelectedButton());
    EXPECT_FALSE(village()->getLoading());
}

TEST_F(VillageSceneTest, ForegroundReloadsOnlyWithoutDialogAndTour) {
    setCheckpoint("1", "3");
    setHarvestIn(2, 300);
    N_UI::BaseScene* host = enterVillage();
    ASSERT_FALSE(view()->fountain(2)->isHarvest());
    // Changes the stored row behind the view's back. The icon keeps its old state until the
    // village reloads, so isHarvest() tells below whether a reload took place.
    sql("UPDATE u_village SET value = '' WHERE village_type = '1' AND village_type_id = '2';");
    host->addModalDlg(engine::Node::create());
    engine::NotificationCenter::getInstance()->postNotification("OnVoskEventComeToForeground", nullptr);
    // With a modal dialog up the notification must leave the village as it was. The same
    // notification reloads it once the dialog is gone.
    EXPECT_FALSE(view()->fountain(2)->isHarvest());
    host->removeModalDlg();
    engine::NotificationCenter::getInstance()->postNotification("OnVoskEventComeToForeground", nullptr);
    EXPECT_TRUE(view()->fountain(2)->isHarvest());
}

}  // namespace
