// The tutorial's unit result after battle 3: the unit experience counted in steps of a thirtieth,
// each slot's gauge from the unit's experience against the next level's threshold, the status and
// information pages, and the third touch: the clear reward after a drop, else the checkpoint save
// and the next story.
#include <string>
#include <vector>

#include "Classes/UI/Tutorial/TutorialStage.h"
#include "UI/Tutorial/TutoClearRewardLayer.h"
#include "UI/Tutorial/TutoPlayerExpLayer.h"
#include "UI/Tutorial/TutoUnitExpLayer.h"
#include "UI/Tutorial/TutorialStory.h"
#include "UI/Start/MainDlScene.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

using N_UI::TutoUnitExpLayer;

namespace tutotest {
namespace {

// Enters the tutorial at checkpoint 4, taps through the player result and then watches the unit
// result count experience frame by frame. The database is the input: open() rewrites the row of
// stage 3, and tests change growth, quest or ability rows before calling it, since the layer is
// built from them. Counting has to end, shown by touch being enabled, before taps turn the pages.
// The third tap leaves the layer, and the requests recorded by the server show whether a
// checkpoint was saved on the way.
class TutoUnitResultTest : public TutorialStage {
protected:
    // Through the player result, whose touch opens the unit result.
    TutoUnitExpLayer* open(const char* unitExp, const char* drop) {
        // Both values are pasted into the SQL as text; a drop of "0" stands for no dropped unit.
        sql(std::string("UPDATE m_tutorial_quest_stage SET unit_exp = ") + unitExp + ", drop_unit_id = " + drop +
            " WHERE tutorial_stage_id = 3;");
        progress(4, "ゆうしゃ");
        N_UI::BaseScene::sIsShowH = true;
        N_UI::BaseScene::sIsShowF = false;
        host = enter(0, 2);
        auto* player = waitTop<N_UI::TutoPlayerExpLayer>();
        // The player result ignores taps until its touch is enabled, so tapping earlier would
        // leave the test waiting for a layer that was not opened.
        if (!player || !waitFor([player] { return player->isTouchEnabled(); })) return nullptr;
        tapScreen();
        return waitTop<TutoUnitExpLayer>();
    }
    static std::string text(engine::Node* n) { return unittest::labelText(n); }
    // The child count is checked first because objectAtIndex(0) needs at least one child.
    static bool atMainDownload() {
        engine::Scene* running = engine::Director::getInstance()->getRunningScene();
        return running && running->getChildrenCount() > 0 &&
               dynamic_cast<N_UI::MainDlScene*>(running->getChildren()->objectAtIndex(0));
    }
    // The leading zero keeps std::stoi from throwing on an empty label, which reads as 0, and
    // leaves other values alone: "045" is 45.
    static int number(engine::Node* n) { return std::stoi("0" + text(n)); }
    // Whether the main download's scene ran on any frame since noteMainDownload().
    void noteMainDownload() {
        loop.setBeforeFrame([this] {
            answersIn();
            reachedMainDownload = reachedMainDownload || atMainDownload();
        });
    }
    // Latched: once set it stays set, so a scene that comes and goes between two checks still
    // counts.
    bool reachedMainDownload = false;
};

TEST_F(TutoUnitResultTest, CountsInThirtiethsAndTheGaugeRestartsEmptyAtEachLevelUp) {
    // Every team unit: a first sub-quest unlocked at level 2 (reached), a second at level 5.
    for (const char* unit : {"101", "102", "201", "202"})
        sql(std::string("INSERT INTO m_quest_reward (stage_id, item_type, item_id, quantity) VALUES (9001, 6, ") +
            unit + ", 1), (9002, 6, " + unit + ", 1);");
    // With the unit at level 2 the first condition is already met, so the information page must
    // pass over it and name the one at level 5.
    sql("INSERT INTO m_quest_mission (mission_type, mission_target_id, target_condition, unlock_stage_id) VALUES "
        "(3, 0, 2, 9001), (2, 0, 5, 9002);"
        "UPDATE m_unit SET ability_1 = 76, ability_2 = 77;"
        "INSERT INTO m_unit_ability (ability_id, name) VALUES (76, '剛腕'), (77, '鉄壁');");
    TutoUnitExpLayer* layer = open("100", "501");
    ASSERT_NE(nullptr, layer);
    EXPECT_EQ(3, layer->getStage());
    EXPECT_EQ("試練3", text(layer->member("stageName")));
    ASSERT_GE(layer->slotsUsed(), 1);
    EXPECT_LE(layer->slotsUsed(), 4);
    EXPECT_TRUE(layer->member("frm0")->isVisible());
    // Slots count from 0, so the fourth frame, frm3, shows when all four are used.
    EXPECT_EQ(layer->slotsUsed() > 3, layer->member("frm3")->isVisible()) << "a missing unit's slot stays hidden";
    EXPECT_EQ("1", text(layer->member("level0")));
    EXPECT_EQ("2", text(layer->member("afterLevel0"))) << "exp 31 on the table 0, 30, 100";
    EXPECT_TRUE(layer->member("upLvArrow0")->isVisible());

    // Some frames may have run since the layer opened, so the checks start from whatever has been
    // counted so far instead of assuming zero.
    int shown = number(layer->member("unitGetExp"));
    if (shown == 100) shown = 0;  // the stage's total stands until the first step
    EXPECT_EQ(1 + shown, layer->slotCounter(0)) << "from the unit's exp";
    EXPECT_EQ(30, layer->slotTop(0)) << "the threshold of level 2";
    // A thirtieth of 100 is 3 in whole numbers: 33 steps make 99 and a 34th adds the last 1. The
    // loop's limit of 100 frames leaves ample room for that.
    std::vector<int> deltas;
    struct LevelUp {
        int level, counter, top;
    };
    std::vector<LevelUp> ups;
    int level = layer->slotLevel(0);
    for (int f = 0; f < 100 && !layer->isTouchEnabled(); ++f) {
        frames(1);
        const int now = number(layer->member("unitGetExp"));
        if (now != shown) deltas.push_back(now - shown);
        shown = now;
        if (layer->slotLevel(0) != level) {
            level = layer->slotLevel(0);
            // Read in the frame of the level change, so the counter already includes that frame's
            // step.
            ups.push_back({level, layer->slotCounter(0), layer->slotTop(0)});
            EXPECT_TRUE(layer->member("upPict0")->isVisible());
        }
    }
    ASSERT_TRUE(layer->isTouchEnabled());
    EXPECT_EQ("100", text(layer->member("unitGetExp"))) << "the last step moves the one point left";
    ASSERT_FALSE(deltas.empty());
    EXPECT_EQ(1, deltas.back());
    for (size_t i = 0; i + 1 < deltas.size(); ++i) EXPECT_EQ(3, deltas[i]) << i;
    // 1 + 3 x 10 reaches 30 and levels up the frame after; the new top is the next level's
    // experience as the growth table's query for the slot's level gives it (30, then 100).
    ASSERT_EQ(2u, ups.size());
    EXPECT_EQ(2, ups[0].level);
    EXPECT_EQ(3, ups[0].counter) << "restarted empty, then this frame's step";
    EXPECT_EQ(30, ups[0].top);
    // From 3, nine more steps of 3 reach 30, and the next frame raises the level again. The
    // remaining experience stays below 100, so no third level-up follows.
    EXPECT_EQ(3, ups[1].level);
    EXPECT_EQ(3, ups[1].counter);
    EXPECT_EQ(100, ups[1].top);
    // The gauge's level runs on to 3 while these labels stay at 1 and 2, so the two must not be
    // compared with each other.
    EXPECT_EQ("1", text(layer->member("level0"))) << "the labels keep the levels read at the start";
    EXPECT_EQ("2", text(layer->member("afterLevel0")));

    effects();
    tapScreen();
    EXPECT_EQ(std::vector<int>{2}, effects());
    EXPECT_TRUE(layer->member("sutatus0")->isVisible());
    EXPECT_FALSE(layer->member("expGauge0")->isVisible());
    tapScreen();
    EXPECT_FALSE(layer->member("sutatus0")->isVisible());
    EXPECT_TRUE(layer->member("infoNode0")->isVisible());
    // 5 - 2 leaves 3 levels, counted from the level after the battle, and 鉄壁 is the name of
    // ability 77, set above as ability_2.
    EXPECT_EQ("あと3レベルで鉄壁を", text(layer->member("subQuestInfo0"))) << "the first unlock above level 2";
    EXPECT_TRUE(layer->member("subword0")->isVisible());
    tapScreen();
    auto* reward = waitTop<N_UI::TutoClearRewardLayer>();
    ASSERT_NE(nullptr, reward) << "a dropped unit leads to the clear reward";
    EXPECT_TRUE(requestsTo("tutorial/save").empty());
}

TEST_F(TutoUnitResultTest, WithoutADropTheThirdTouchSavesFiveAndPlaysStoryFour) {
    TutoUnitExpLayer* layer = open("45", "0");
    ASSERT_NE(nullptr, layer);
    ASSERT_TRUE(waitFor([layer] { return layer->isTouchEnabled(); }));
    EXPECT_EQ("45", text(layer->member("unitGetExp")));
    // 45 / 30 is 1 in whole numbers, so each frame moves one point. 29 steps bring the gauge from
    // 1 to 30; the other 16, starting with the step in the level-up's own frame, refill it to 16.
    EXPECT_EQ(2, layer->slotLevel(0)) << "1 + 29 reaches the 30 of level 2";
    EXPECT_EQ(16, layer->slotCounter(0)) << "the 15 steps after the level-up on an empty gauge";
    tapScreen();
    tapScreen();
    EXPECT_EQ("新たに開放されるサブクエストはありません", text(layer->member("subQuestInfo0"))) << "no sub-quest stages";
    EXPECT_FALSE(layer->member("subword0")->isVisible());
    // Turning the two pages sends nothing; the save belongs to the third touch.
    EXPECT_TRUE(requestsTo("tutorial/save").empty());
    tapScreen();
    ASSERT_TRUE(waitFor([this] { return !requestsTo("tutorial/save").empty(); }));
    EXPECT_EQ("5", testsupport::text(paramsOf(requestsTo("tutorial/save").front()), "checkpoint"));
    auto* story = waitTop<N_UI::TutorialStory>();
    ASSERT_NE(nullptr, story);
    EXPECT_TRUE(host->member("underShield")->isVisible()) << "the footer shielded";
}

TEST_F(TutoUnitResultTest, AMissingThresholdLevelsUpOnTheFirstFrame) {
    // Without this row the threshold reads as 0, which any counter already reaches, so the level
    // rises at once.
    sql("DELETE FROM m_unit_growth_level_pattern WHERE level = 2;");
    TutoUnitExpLayer* layer = open("45", "0");
    ASSERT_NE(nullptr, layer);
    EXPECT_EQ(0, layer->slotTop(0));
    // Waiting for exactly "1" stops on the first step, as the label shows the full 45 until then.
    // The single frame stepped below depends on stopping here.
    ASSERT_TRUE(waitFor([&] { return text(layer->member("unitGetExp")) == "1"; })) << "the first counting frame";
    EXPECT_EQ(2, layer->slotLevel(0));
    EXPECT_EQ(0, layer->slotTop(0)) << "level 2 has no row either";
    frames(1);
    EXPECT_EQ(3, layer->slotLevel(0));
    EXPECT_EQ(100, layer->slotTop(0)) << "then the next level's threshold";
    EXPECT_EQ(1, layer->slotCounter(0));
    ASSERT_TRUE(waitFor([layer] { return layer->isTouchEnabled(); }));
    EXPECT_EQ(3, layer->slotLevel(0));
    // The first of the 45 steps is lost when the gauge restarts for level 3; the other 44 stay on
    // it, short of the threshold of 100.
    EXPECT_EQ(44, layer->slotCounter(0));
}

TEST_F(TutoUnitResultTest, WithoutTheStoryFileTheSaveLeadsOnToTheMainDownloadOnce) {
    removeStory(4);
    TutoUnitExpLayer* layer = open("45", "0");
    ASSERT_NE(nullptr, layer);
    ASSERT_TRUE(waitFor([layer] { return layer->isTouchEnabled(); }));
    // The main download hands on as soon as its answers are in, within the last tap's frames.
    noteMainDownload();
    // Status page, information page, then the touch that saves.
    for (int i = 0; i < 3; ++i) tapScreen();
    ASSERT_TRUE(waitFor([this] { return !requestsTo("tutorial/save").empty(); }));
    ASSERT_TRUE(waitFor([this] { return logged("TutorialStory_0004.ccbi cannot be read"); }))
        << "story shown: " << (topAs<N_UI::TutorialStory>() != nullptr);
    ASSERT_TRUE(waitFor([this] { return reachedMainDownload; })) << "the story's own end, without the story";
    // Falling through to the main download must not send the checkpoint a second time.
    EXPECT_EQ(1u, requestsTo("tutorial/save").size());
}

}  // namespace
}  // namespace tutotest
