// The quest controller's local answers: campaigns by weekday and daily window on a pinned clock
// (the tests run in Asia/Tokyo), campaign labels, tips, level rows, unlocked stage lists and the
// helpers' date-times.
#include "QuestWorld.h"
#include "controller/QuestController.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"

using engine::Array;
using engine::Dictionary;
using testsupport::localMoment;
using testsupport::text;

namespace {

// Fixture for answers the controller works out from the tables and the clock, without a server
// reply. Tests that depend on the time pin it with a ScopedClock, and campaign() fills the two
// campaign tables.
class QuestLookupTest : public QuestWorldTest {
protected:
    // The controller is made after the base world is up and, in TearDown, released before that
    // world goes.
    void SetUp() override {
        QuestWorldTest::SetUp();
        m_controller = new QuestController();
    }
    void TearDown() override {
        m_controller->release();
        QuestWorldTest::TearDown();
    }
    // A campaign running for all of June 2024 on area (or event) with its own weekday and window.
    void campaign(const std::string& id, const std::string& type, const std::string& area, const std::string& event,
                  const std::string& weekday, const std::string& start, const std::string& end) {
        // put() adds rows, so several calls build up several campaigns. The two rows belong
        // together by campaign_id: the first holds type and overall period, the second the target,
        // weekday and daily window. An empty weekday or window sets no limit.
        put("m_campaign", {{{"campaign_id", id}, {"campaign_type_id", type}, {"device", "0"},
                            {"start_datetime", "2024-06-01 00:00:00"}, {"end_datetime", "2024-06-30 23:59:59"}}});
        put("m_campaign_quest", {{{"campaign_id", id}, {"effect_rate", "2"}, {"area_id", area}, {"event_id", event},
                                  {"activate_weekday", weekday}, {"activate_time_start", start},
                                  {"activate_time_end", end}}});
    }
    static engine::String* s(const char* t) { return engine::String::create(t); }

    QuestController* m_controller = nullptr;
};

// At noon on a Wednesday each campaign passes or fails for a reason of its own; the clock is then
// moved through the day to find the exact edges of a window.
TEST_F(QuestLookupTest, CampaignsRunOnTheirWeekdayAndInsideTheirDailyWindow) {
    // Wednesday 12 June 2024.
    testsupport::ScopedClock clock(localMoment(2024, 6, 12, 12, 0, 0));
    campaign("1", "3", "1", "", "3", "", "");             // Wednesdays
    campaign("2", "5", "1", "", "1", "", "");             // Mondays
    campaign("3", "7", "2", "", "", "12:00", "13:00");    // daily 12:00 to 13:00
    campaign("4", "8", "2", "", "", "22:00", "02:00");    // crosses midnight
    campaign("5", "4", "0", "7", "", "11:00:00", "23:00:00");

    std::vector<std::string> ids;
    for (engine::Object* o : m_controller->getCampaignList("1")->objects()) ids.push_back(text(o, "campaign_id"));
    // Campaign 2 fails on its weekday and 4 on its window. Campaign 5 is inside its window at noon
    // but is not in this list; it is found by its event below.
    EXPECT_EQ(ids, (std::vector<std::string>{"1", "3"}));
    // Campaigns 1 and 2 both belong to area 1, and only the Wednesday one is running.
    EXPECT_EQ("1", text(m_controller->getCampaignByAreaId("1"), "campaign_id"));
    EXPECT_EQ("5", text(m_controller->getCampaignByEventId("7"), "campaign_id"));

    struct Moment {
        int hour, minute, second;
        bool inWindow;
    };
    // Both ends belong to the window: 13:00:00 is in, 13:00:01 is out. The night-time entries are
    // there for the 22:00 to 02:00 window.
    const Moment moments[] = {{12, 0, 0, true},   {12, 30, 0, true},   {13, 0, 0, true},
                              {13, 0, 1, false},  {11, 59, 59, false}, {23, 30, 0, false},
                              {0, 30, 0, false},  {1, 0, 0, false}};
    for (const Moment& m : moments) {
        SCOPED_TRACE(std::to_string(m.hour) + ":" + std::to_string(m.minute) + ":" + std::to_string(m.second));
        clock.set(localMoment(2024, 6, 12, m.hour, m.minute, m.second));
        // Area 2 also has campaign 4, but since that one never passes, the answer depends on
        // campaign 3 alone.
        EXPECT_EQ(m.inWindow, m_controller->getCampaignByAreaId("2") != nullptr);
        // "12:00" and "13:00:00" show that the forms with and without seconds can be mixed.
        EXPECT_EQ(m.inWindow, m_controller->validateTime(s("12:00"), s("13:00:00")));
        EXPECT_FALSE(m_controller->validateTime(s("22:00"), s("02:00"))) << "a window across midnight never passes";
    }
    // The clock still stands at 1:00:00, the last moment of the loop. A start that is empty or
    // null does not make the check fail.
    EXPECT_TRUE(m_controller->validateTime(s(""), s("02:00")));
    EXPECT_TRUE(m_controller->validateTime(nullptr, s("02:00")));

    EXPECT_TRUE(m_controller->validateWeekday(3, s("3")));
    EXPECT_FALSE(m_controller->validateWeekday(3, s("1")));
    // No weekday, whether empty or null, allows every day.
    EXPECT_TRUE(m_controller->validateWeekday(3, s("")));
    EXPECT_TRUE(m_controller->validateWeekday(0, nullptr));

    clock.set(localMoment(2024, 6, 12, 9, 15, 30));
    // The time is placed on the current date, and missing seconds become 0; the 30 seconds of the
    // clock are not carried over.
    EXPECT_EQ(localMoment(2024, 6, 12, 18, 5, 0), m_controller->convertTimeT("18:05"));
    EXPECT_EQ(localMoment(2024, 6, 12, 18, 5, 7), m_controller->convertTimeT("18:05:07"));
    EXPECT_EQ(localMoment(2024, 6, 12, 9, 15, 30), m_controller->convertTimeT("18")) << "other forms keep now";
}

// Rates are written without needless zeros, 2.0 as "2" and 1.5 as "1.5". Type 6 is a reduction and
// is written as a fraction: 0.5 gives "1/2", and 0 gives "1/1" instead of dividing by zero. Type 2
// has no label and gives an empty string.
TEST_F(QuestLookupTest, CampaignLabels) {
    const struct {
        int type;
        float rate;
        const char* label;
    } cases[] = {{3, 2.0f, "ゴールド2倍"},     {3, 1.5f, "ゴールド1.5倍"},     {4, 3.0f, "宝箱ドロップ3倍"},
                 {5, 1.2f, "ドロップ1.2倍"},   {6, 0.5f, "スタミナ1/2"},       {6, 0.0f, "スタミナ1/1"},
                 {7, 2.0f, "EXP2倍"},          {8, 2.5f, "モンスターEXP2.5倍"}, {9, 4.0f, "マナ4倍"},
                 {2, 2.0f, ""}};
    for (const auto& c : cases) EXPECT_EQ(c.label, m_controller->getCampainName(c.type, c.rate)) << c.type << " " << c.rate;
}

TEST_F(QuestLookupTest, TipsLevelRowsAndUnlockLists) {
    // The date lies within the period of both tips; outside it they could not be expected.
    testsupport::ScopedClock clock(localMoment(2024, 6, 12, 12, 0, 0));
    put("m_quest_tips", {{{"tips_id", "1"}, {"tips_type", "2"}, {"tips_sub_id", "7"}, {"stage_id", "701"},
                          {"result", "1"}, {"title", "祭り"}, {"tips", "屋台を回ろう"}, {"device_type", "0"},
                          {"start_datetime", "2024-01-01 00:00:00"}, {"end_datetime", "2024-12-31 00:00:00"}},
                         {{"tips_id", "2"}, {"tips_type", "1"}, {"tips_sub_id", "1"}, {"stage_id", "0"},
                          {"result", "2"}, {"title", "森"}, {"tips", "回復を使おう"}, {"device_type", "2"},
                          {"start_datetime", "2024-01-01 00:00:00"}, {"end_datetime", "2024-12-31 00:00:00"}}});
    EXPECT_EQ("1", text(m_controller->getTips("701", "1"), "tips_id")) << "an event stage asks type 2 by its event";
    // No tip names stage 102, so the search goes on with type 1 and the stage's area, 1, and finds
    // the row whose stage_id is "0".
    EXPECT_EQ("2", text(m_controller->getTips("102", "2"), "tips_id")) << "falls back to the area's own tips";
    // No match gives null, not an empty dictionary, so callers have to check.
    EXPECT_EQ(nullptr, m_controller->getTips("999", "1"));

    put("m_user_levelup_param", {{{"level", "5"}, {"exp", "500"}, {"stamina", "30"}},
                                 {{"level", "6"}, {"exp", "650"}, {"stamina", "31"}},
                                 {{"level", "7"}, {"exp", "820"}, {"stamina", "32"}},
                                 {{"level", "8"}, {"exp", "1000"}, {"stamina", "33"}}});
    // The first argument is the level to start from and is included, the second the number of
    // rows: 5 and 3 give levels 5, 6 and 7.
    std::map<std::string, std::string> rows = m_controller->getNextLevelupInfo("5", "3");
    EXPECT_EQ(rows, (std::map<std::string, std::string>{{"5", "500"}, {"6", "650"}, {"7", "820"}}));
    // Level 8 is the last row, so fewer rows than asked for come back.
    EXPECT_EQ(1u, m_controller->getNextLevelupInfo("8", "3").size());

    // The list mixes plain entries with a nested array. The result is flat and keeps the order,
    // and the entry without unlock_stage_id is left out.
    Array* list = Array::create();
    list->addObject(texts({{"unlock_stage_id", "101"}}));
    Array* inner = Array::create();
    inner->addObject(texts({{"unlock_stage_id", "102"}}));
    inner->addObject(texts({{"other", "x"}}));
    inner->addObject(texts({{"unlock_stage_id", "103"}}));
    list->addObject(inner);
    std::vector<std::string> ids;
    for (engine::Object* o : m_controller->listUnlockIds(list)->objects()) ids.push_back(static_cast<engine::String*>(o)->str());
    EXPECT_EQ(ids, (std::vector<std::string>{"101", "102", "103"}));
    // A null list gives an empty array, so the result can be walked without a check.
    EXPECT_EQ(0u, m_controller->listUnlockIds(nullptr)->count());

    EXPECT_EQ(static_cast<double>(localMoment(2024, 6, 12, 0, 0, 0)), convertToUnixTime("2024-06-12 00:00:00"));
    // Text in another form gives 0.0, not an error.
    EXPECT_EQ(0.0, convertToUnixTime("12 June 2024"));
}

}  // namespace
