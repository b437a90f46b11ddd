/*
 * Covers the quest areas, worlds, tips, events and stories, each read from master rows combined,
 * where there is one, with the player's own u_ table. Opening an area or world adds rows without
 * touching the progress already stored. Tips are chosen in two steps: the most specific group with
 * a valid tip wins, then a scripted random draw picks within it. The clock is moved by a second in
 * places to show that windows include both of their bounds.
 */
#include "WorldFixture.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "model/QuestArea.h"
#include "model/QuestEvent.h"
#include "model/QuestWorld.h"
#include "model/StoryMaster.h"

using engine::Array;
using engine::Dictionary;
using VO_Model::QuestArea;

namespace {

class QuestAreaTest : public WorldTest {
protected:
    // The defaults make a tip valid: device 2 and a window of an hour either side of now. A test
    // overrides just the part it wants to fail.
    void tip(const std::string& id, const std::string& type, const std::string& sub, const std::string& stage,
             const std::string& result, const std::string& device = "2", int from = -3600, int to = 3600) {
        put("m_quest_tips", {{{"tips_id", id}, {"tips_type", type}, {"tips_sub_id", sub}, {"stage_id", stage},
                              {"result", result}, {"title", "t" + id}, {"tips", "本文" + id}, {"device_type", device},
                              {"start_datetime", at(from)}, {"end_datetime", at(to)}}});
    }
    // Asks one fixed question, type 1, sub id 3, stage 305, result 1, so the answer changes with
    // the stored rows, the clock and the draw alone.
    std::vector<std::string> tipFor(QuestArea* areas) {
        return column(areas->getQuestTips("1", "3", "305", "1"), "tips_id");
    }
};

TEST_F(QuestAreaTest, AreasOfAWorldWithTheirProgress) {
    // Written as 3 then 2, the areas are expected as 2, 3, so the order is not that of insertion.
    // Area 8 lies in another world and must not show up.
    put("m_quest_area", {{{"area_id", "3"}, {"world_id", "1"}, {"area_name", "始まりの森"}},
                         {{"area_id", "2"}, {"world_id", "1"}, {"area_name", "湖"}},
                         {{"area_id", "8"}, {"world_id", "2"}}});
    put("u_quest_area", {{{"area_id", "2"}, {"area_clear", "1"}, {"progress", "2"}}});
    Held<QuestArea> areas;

    Array* world = areas->getAreaListWithWorldId("1");
    EXPECT_EQ(column(world, "area_id"), (std::vector<std::string>{"2", "3"}));
    EXPECT_EQ(column(world, "area_clear"), (std::vector<std::string>{"1", ""})) << "an unopened area is listed too";
    EXPECT_EQ(column(world, "area_name"), (std::vector<std::string>{"湖", "始まりの森"}));

    EXPECT_EQ(areas->getProgress("2"), 2);
    // Area 3 has no player row yet; progress reads as 0 and the area as not cleared.
    EXPECT_EQ(areas->getProgress("3"), 0);
    EXPECT_TRUE(areas->isAreaCleared("2"));
    EXPECT_FALSE(areas->isAreaCleared("3"));
    ASSERT_NE(areas->getMasterDataWithAreaId("8"), nullptr);
    EXPECT_EQ(text(areas->getMasterDataWithAreaId("8"), "world_id"), "2");
    EXPECT_EQ(areas->getMasterDataWithAreaId("9"), nullptr);

    // Area 2 is already open and must not be reset, while 0 and 3 are new.
    areas->unlockArea(texts({"3", "0", "2"}));
    EXPECT_EQ(column(dm->select_ar("SELECT area_id FROM u_quest_area ORDER BY area_id+0"), "area_id"),
              (std::vector<std::string>{"0", "2", "3"}))
        << "every id is added, 0 included";
    EXPECT_EQ(areas->getProgress("2"), 2) << "an opened area keeps its story progress";
    EXPECT_TRUE(areas->isAreaCleared("2"));
    EXPECT_FALSE(areas->isAreaCleared("3"));

    // The row written to here is the one unlockArea has just added.
    areas->setProgress("3", "1");
    EXPECT_EQ(areas->getProgress("3"), 1);
    EXPECT_EQ(text(areas->getItem("u_quest_area.area_id", "3"), "area_name"), "始まりの森");
}

TEST_F(QuestAreaTest, WorldsOpenAndKeepTheCurrentPageInMemory) {
    put("m_quest_world", {{{"world_id", "1"}, {"world_name", "第一大陸"}}});
    {
        Held<QuestWorld> worlds;
        // World 0 has no master row, yet it is opened, counted and found by its id like world 1.
        worlds->unlockWorld(texts({"1", "0"}));
        EXPECT_EQ(worlds->count(), 2u);
        EXPECT_EQ(text(worlds->getList()->objectForKeyAndValue("m_quest_world.world_id", "1", true), "world_name"),
                  "第一大陸");
        EXPECT_EQ(text(worlds->getItem("u_quest_world.world_id", "0"), "world_clear"), "0");
        EXPECT_EQ(worlds->getCurrentWorldId(), 0);
        worlds->setCurrentWorldId(4);
        EXPECT_EQ(worlds->getCurrentWorldId(), 4);
    }
    // The opened worlds are rows and survive the previous holder; the current world was a value in
    // the instance and starts again at 0.
    Held<QuestWorld> fresh;
    EXPECT_EQ(fresh->getCurrentWorldId(), 0);
    EXPECT_EQ(fresh->count(), 2u);
}

// Tips 1 to 5 widen one step at a time: the exact stage, a stage of 0, a sub id of 0, a type of 0
// and last a result of 0. Each round expects the most specific tip left and then deletes it, which
// uncovers the next.
TEST_F(QuestAreaTest, TipsFallBackToEverMoreGeneralOnes) {
    tip("1", "1", "3", "305", "1");
    tip("2", "1", "3", "0", "1");
    tip("3", "1", "0", "0", "1");
    tip("4", "0", "0", "0", "1");
    tip("5", "0", "0", "0", "0");
    tip("6", "1", "3", "305", "1", "1");  // another device's tip
    tip("7", "0", "0", "0", "0", "0", -7200, -1);  // ended a second ago
    Held<QuestArea> areas;
    for (const char* expected : {"1", "2", "3", "4", "5"}) {
        EXPECT_EQ(tipFor(areas.get()), (std::vector<std::string>{expected}));
        exec(std::string("DELETE FROM m_quest_tips WHERE tips_id = ") + expected);
    }
    // Tips 6 and 7 are still stored, but the device and the end time keep them out even when
    // nothing else is left.
    EXPECT_TRUE(tipFor(areas.get()).empty());
}

TEST_F(QuestAreaTest, TipWindowsIncludeBothBoundsAndTheDrawPicksOne) {
    // All three tips are equally specific, so the window alone decides who enters the draw. Were
    // tip 1 let in early, draw 1 would give tip 2 instead of tip 3.
    tip("1", "1", "3", "305", "1", "0", 1, 3600);  // starts in a second
    tip("2", "1", "3", "305", "1", "0", -3600, 0);  // ends now
    tip("3", "1", "3", "305", "1", "2", -3600, 0);
    Held<QuestArea> areas;
    random.script({1});
    Array* tips = areas->getQuestTips("1", "3", "305", "1");
    EXPECT_EQ(column(tips, "tips_id"), (std::vector<std::string>{"3"}));
    EXPECT_EQ(text(tips->objectAtIndex(0), "tips"), "本文3");
    random.script({0});
    EXPECT_EQ(tipFor(areas.get()), (std::vector<std::string>{"2"}));

    // The window opens and closes in the same second, so the tip is valid for that second alone.
    // Device type 1 shuts a tip out of getQuestTips but does not do so for story tips.
    put("m_quest_tips", {{{"tips_id", "9"}, {"tips_type", "3"}, {"title", "物語"}, {"tips", "s"}, {"device_type", "1"},
                          {"start_datetime", at(0)}, {"end_datetime", at(0)}}});
    EXPECT_EQ(column(areas->getStoryTips(), "title"), (std::vector<std::string>{"物語"}));
    clock.advance(1);
    EXPECT_TRUE(areas->getStoryTips()->count() == 0);
}

TEST_F(QuestAreaTest, LostBattleHelpPageIsDrawnFromTheList) {
    // Empty entries between the commas do not count, so the first list holds two ids, 4 and 7.
    put("m_quest_lose_navi", {{{"area_id", "3"}, {"navi_ids", ",4,,7,"}}, {{"area_id", "4"}, {"navi_ids", ",,"}}});
    Held<QuestArea> areas;
    // Draw 2 goes past the two ids and wraps round: 2 % 2 = 0 gives 4 again.
    random.script({0, 1, 2});
    EXPECT_EQ(areas->tipsOnLose("3"), 4);
    EXPECT_EQ(areas->tipsOnLose("3"), 7);
    EXPECT_EQ(areas->tipsOnLose("3"), 4);
    EXPECT_EQ(areas->tipsOnLose("4"), 0) << "no id in the list";
    EXPECT_EQ(areas->tipsOnLose("5"), 0) << "no row";
}

TEST_F(QuestAreaTest, EventsWithTheirJoinAndOpenings) {
    put("m_quest_event_type", {{{"event_type", "2"}, {"name", "曜日"}}});
    put("m_quest_event", {{{"event_id", "10"}, {"event_name", "火の日"}, {"event_type", "2"}},
                          {{"event_id", "9"}, {"event_name", "水の日"}, {"event_type", "2"}}});
    put("u_quest_event", {{{"event_id", "10"}, {"event_clear", "0"}}, {{"event_id", "9"}, {"event_clear", "1"}}});
    // Both openings of event 10 include the pinned second. The first ends in it and the second
    // runs on, so the answer changes as soon as the clock moves.
    put("m_quest_event_timetable", {{{"event_id", "10"}, {"start_datetime", at(-60)}, {"end_datetime", at(0)}},
                                    {{"event_id", "10"}, {"start_datetime", at(-30)}, {"end_datetime", at(600)}},
                                    {{"event_id", "9"}, {"start_datetime", at(1)}, {"end_datetime", at(600)}}});
    Held<QuestEvent> events;
    ASSERT_EQ(events->count(), 2u);
    // Event 10 was written first and would also come first as text.
    EXPECT_EQ(text(events->getItem(0), "event_id"), "9") << "numeric event order";
    EXPECT_EQ(text(events->getItem(1), "event_type_name"), "曜日");
    EXPECT_EQ(text(events->getItem(1), "event_name"), "火の日");

    EXPECT_EQ(events->endDatetime("10"), at(0)) << "the first current opening, ending this second";
    EXPECT_EQ(events->endDatetime("9"), "") << "opens a second from now";
    clock.advance(1);
    // at() counts from the moved clock, so 599 seconds from here is the moment written earlier as
    // at(600).
    EXPECT_EQ(events->endDatetime("10"), at(599));
    EXPECT_EQ(events->endDatetime("9"), at(599));
}

TEST_F(QuestAreaTest, StoriesOfAnArea) {
    put("m_quest_story", {{{"story_id", "101"}, {"area_id", "3"}, {"story_type", "1"}},
                          {{"story_id", "102"}, {"area_id", "3"}, {"story_type", "2"}},
                          {{"story_id", "103"}, {"area_id", "4"}, {"story_type", "1"}},
                          {{"story_id", "104"}, {"area_id", "4"}, {"story_type", "1"}},
                          {{"story_id", "105"}, {"area_id", "0"}, {"story_type", "1"}}});
    Held<StoryMaster> stories;
    EXPECT_EQ(stories->getStoryId("3", "1"), 101);
    EXPECT_EQ(stories->getStoryId("3", "2"), 102);
    // The id is returned when exactly one story matches; 103 and 104 share area and type, so the
    // result is 0, the same as for no match.
    EXPECT_EQ(stories->getStoryId("4", "1"), 0) << "two stories for one area and type";
    // Story 105 does match area 0 and type 1, so the 0 does not come from a lack of rows.
    EXPECT_EQ(stories->getStoryId("0", "1"), 0) << "area 0 is never asked";
    EXPECT_EQ(stories->getStoryId("3", "0"), 0);
    EXPECT_EQ(stories->getStoryId("5", "1"), 0);
    Array* owned = stories->selfQuery("SELECT story_id FROM m_quest_story");
    EXPECT_EQ(owned->count(), 5u);
    // selfQuery hands over an array the caller owns and has to release.
    EXPECT_FALSE(owned->isAutoreleased());
    owned->release();
}

}  // namespace
