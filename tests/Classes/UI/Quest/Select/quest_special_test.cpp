// The event list and an event's stages: sorted banners, time-left texts with the day rules, the
// campaign badge, the way back, stage presses writing the send dictionary, and the detail dialog.
#include <typeinfo>

#include "Classes/UI/Quest/Select/QuestSelFixture.h"
#include "engine/widgets/ControlButton.h"
#include "UI/ItemScrollView.h"
#include "UI/ItemView.h"
#include "UI/Quest/HelperLayer.h"
#include "UI/Quest/QuestEventKarasu.h"
#include "UI/Quest/QuestMap.h"
#include "UI/Quest/QuestSpecial.h"
#include "UI/Quest/QuestSpecialArea.h"
#include "UI/Quest/QuestSpecialItem.h"
#include "UI/Quest/QuestStageDetailDlg.h"
#include "UI/Shop/Shop.h"
#include "UI/Unit/UnitLayer.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/text/LabelBMFont.h"
#include "engine/text/LabelTTF.h"
#include "model/RowValue.h"

namespace unittest {
namespace {

class QuestSpecialTest : public QuestSelFixture {
protected:
    // Writes the event and the player's row for it, open from 2020 to 2030, so it is running at
    // each date these tests set. The name goes into the statement as it stands and must not
    // contain a single quote.
    void event(int id, const std::string& name, int order, int type = 2, int daily = 0) {
        const std::string e = std::to_string(id);
        // Several events may share a type, so the type row is ignored when it exists already. Its
        // name, "Type 2" for the default, is what the banner shows as its title.
        sql("INSERT OR IGNORE INTO m_quest_event_type (event_type, name) VALUES (" + std::to_string(type) + ", 'Type " +
            std::to_string(type) + "');"
            "INSERT INTO m_quest_event (event_id, event_name, sort_order, event_type, daily_type, start_datetime, "
            "end_datetime) VALUES (" + e + ", '" + name + "', " + std::to_string(order) + ", " + std::to_string(type) +
            ", " + std::to_string(daily) + ", '2020-01-01 00:00:00', '2030-01-01 00:00:00');"
            "INSERT INTO u_quest_event (event_id, event_clear) VALUES ('" + e + "', '0');");
    }
    // Writes the stage and the player's uncleared row for it. Name and difficulty are fixed by the
    // pattern: stage 401 is called "Event 401" and has difficulty 4, which the detail dialog is
    // checked against.
    void eventStage(int stageId, int eventId, int areaId, int stamina) {
        sql("INSERT INTO m_quest_stage (stage_id, area_id, event_id, quest_type, sub_quest_type, stage_name, stamina, "
            "difficulty) VALUES (" + std::to_string(stageId) + ", " + std::to_string(areaId) + ", " +
            std::to_string(eventId) + ", 5, 0, 'Event " + std::to_string(stageId) + "', " + std::to_string(stamina) +
            ", 4);"
            "INSERT INTO u_quest_stage (stage_id, area_id, stage_clear) VALUES ('" + std::to_string(stageId) + "', '" +
            std::to_string(areaId) + "', '0');");
    }
    // Builds a row as the screens take it, with text for every value, numbers included. It is not
    // retained, so it should be passed on before frames run.
    engine::Dictionary* row(std::vector<std::pair<std::string, std::string>> kv) {
        auto* d = engine::Dictionary::create();
        for (auto& p : kv) d->setObject(engine::String::create(p.second), p.first);
        return d;
    }
    // The event list pushed on the quest map (or, without one, alone on the quest scene).
    N_UI::QuestSpecial* openList(bool onMap) {
        N_UI::BaseScene* host = enter(onMap ? 1 : 2, 0);
        settleHost();
        auto* list = host ? dynamic_cast<N_UI::QuestSpecial*>(N_UI::loadCCB2(N_UI::QuestSpecial::kLoaderInfo)) : nullptr;
        if (!list) return nullptr;
        // Pushing keeps the map underneath, so the way back can return to it; replacing leaves the
        // list alone on the host, and going back then has to build a map.
        if (onMap) host->pushLayer(list, false, true);
        else host->replaceAllLayers(list, false, true);
        settleHost();
        return list;
    }
};

TEST_F(QuestSpecialTest, TheFullBoxAnswersLeadToTheShopOrTheUnitMenu) {
    struct Case {
        int answer;
        const char* screen;
        int button;  // the footer's highlight after the answer
    };
    // The shop takes the footer's highlight with it, but the unit menu reached from here leaves it
    // on the quest button. The quest map's own alert differs in this: there the highlight moves to
    // the unit button.
    for (const Case& c : {Case{1, typeid(N_UI::Shop).name(), N_UI::BaseScene::kSceneShop},
                          Case{0, typeid(N_UI::UnitLayer).name(), N_UI::BaseScene::kSceneQuest}}) {
        SCOPED_TRACE(c.answer);
        N_UI::QuestSpecial* list = openList(true);
        ASSERT_NE(list, nullptr);
        N_UI::BaseScene* host = N_UI::BaseScene::get();
        // Sets the highlight to a known button first, so that a highlight left unchanged by the
        // answer can be told from one that moved.
        host->changeButton(N_UI::BaseScene::kSceneQuest);
        list->expandOrSell(c.answer);
        settleHost();
        ASSERT_NE(top(), nullptr);
        EXPECT_STREQ(testsupport::dynamicType(top()).name(), c.screen);
        EXPECT_EQ(host->getSelectedButton(), c.button);
        EXPECT_EQ(host->layerCount(), 1);
        director()->reset();
        engine::AutoreleasePool::current()->drain();
    }
}

TEST_F(QuestSpecialTest, LimitTexts) {
    // Only the largest unit is shown, and it is cut, not rounded: 59 seconds are 0 minutes and
    // 86399 seconds are 23 hours. A time already past stays negative, so -120 gives -2 minutes.
    const std::vector<std::pair<int, std::string>> cases = {{59, "0分"},      {3599, "59分"}, {3600, "1時間"},
                                                            {86399, "23時間"}, {86400, "1日"}, {-120, "-2分"}};
    for (const auto& c : cases) EXPECT_EQ(N_UI::QuestSpecialItem::limitText(c.first), c.second) << c.first;
}

TEST_F(QuestSpecialTest, DailyDeadlines) {
    struct Case {
        const char* name;
        int day;  // of November 2023: the 18th is a Saturday
        int daily;
        int seconds;
    };
    // The clock stands at 10:00:00 and the day ends at 23:59:59, which leaves 13 h 59 min 59 s, or
    // 50399 seconds. On a Saturday with daily type 1 the end is Sunday's, a day of 86400 seconds
    // later, giving 136799. On Sunday itself, or with another daily type, the same day's end
    // counts.
    const std::vector<Case> cases = {{"Saturday, to Sunday's end", 18, 1, 136799},
                                     {"Sunday", 19, 1, 50399},
                                     {"Saturday, other daily type", 18, 0, 50399},
                                     {"Wednesday", 15, 1, 50399}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        at(2023, 11, c.day, 10, 0, 0);
        engine::Dictionary* r = row({{"event_type", "1"}, {"daily_type", std::to_string(c.daily)}});
        EXPECT_EQ(N_UI::QuestSpecialItem::secondsLeft(r, ""), c.seconds);
    }
    at(2023, 11, 18, 10, 0, 0);
    EXPECT_EQ(N_UI::getDayOfWeek(), 6);
    // Event type 2 has no daily rule and depends on the end text alone: an empty one gives 0, and
    // one two minutes ago gives -120, not cut off at zero.
    EXPECT_EQ(N_UI::QuestSpecialItem::secondsLeft(row({{"event_type", "2"}}), ""), 0);
    EXPECT_EQ(N_UI::QuestSpecialItem::secondsLeft(row({{"event_type", "2"}}), "2023-11-18 09:58:00"), -120);
}

TEST_F(QuestSpecialTest, SortedBannersAndTheWayBack) {
    at(2023, 11, 15, 10, 0, 0);
    // The order numbers run against the ids, so a list sorted by id would fail: it must read 2, 3,
    // 1.
    event(1, "Late", 3);
    event(2, "Early", 1);
    event(3, "Middle", 2);
    // The timetable and the campaign both name event 2 only, so the other banners show what
    // happens without them. The timetable ends at noon, two hours after the time set above.
    sql("INSERT INTO m_quest_event_timetable (event_id, start_datetime, end_datetime) VALUES "
        "(2, '2023-11-15 00:00:00', '2023-11-15 12:00:00');"
        "INSERT INTO m_campaign (campaign_id, campaign_type_id, device, start_datetime, end_datetime) VALUES "
        "(7, 7, 0, '2020-01-01 00:00:00', '2030-01-01 00:00:00');"
        "INSERT INTO m_campaign_quest (campaign_id, effect_rate, area_id, event_id, activate_weekday, "
        "activate_time_start, activate_time_end) VALUES (7, 2, 0, 2, '', '', '');");
    N_UI::QuestSpecial* list = openList(true);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getTag(), N_UI::QuestSpecial::kNodeTag);
    ASSERT_EQ(list->events()->count(), 3u);
    std::vector<std::string> order;
    for (unsigned int i = 0; i < 3; ++i)
        order.push_back(RowValue::text(static_cast<engine::Dictionary*>(list->events()->objectAtIndex(i)), "event_name"));
    EXPECT_EQ(order, (std::vector<std::string>{"Early", "Middle", "Late"}));
    auto* early = dynamic_cast<N_UI::QuestSpecialItem*>(list->list()->getItem(0));
    ASSERT_NE(early, nullptr);
    EXPECT_EQ(labelText(early->questName()), "Type 2");
    EXPECT_EQ(labelText(early->limitTime()), "2時間");
    EXPECT_TRUE(early->campaignNode()->isVisible());
    EXPECT_EQ(labelText(early->campaignInfo()), "EXP2倍");
    auto* middle = dynamic_cast<N_UI::QuestSpecialItem*>(list->list()->getItem(1));
    EXPECT_FALSE(middle->campaignNode()->isVisible());
    // The event's own end in 2030 does not count here: without a timetable row there is no end to
    // reckon from, and the banner shows 0 minutes.
    EXPECT_EQ(labelText(middle->limitTime()), "0分");
    auto* karasu = dynamic_cast<N_UI::QuestEventKarasu*>(list->characterView()->getItem(0));
    ASSERT_NE(karasu, nullptr);
    // The character shows picture 1 on the list, where the quest map shows picture 0.
    EXPECT_TRUE(karasu->icon(1)->isVisible());
    EXPECT_FALSE(karasu->icon(0)->isVisible());

    // A banner opens its stages; back pops to the list, the character back to the map.
    N_UI::BaseScene* host = N_UI::BaseScene::get();
    tap(list->list()->getItem(0));
    settleHost();
    EXPECT_NE(dynamic_cast<N_UI::QuestSpecialArea*>(host->_topLayer()), nullptr);
    host->popLayer(false, true);
    settleHost();
    tap(list->characterView()->getItem(0));
    settleHost();
    EXPECT_NE(dynamic_cast<N_UI::QuestMap*>(host->_topLayer()), nullptr);
    // One layer is left, so the list was taken off the map and no second map was laid over it.
    EXPECT_EQ(host->layerCount(), 1);
}

TEST_F(QuestSpecialTest, EveryEntryReadsTheEventsAgain) {
    event(1, "One", 1);
    N_UI::QuestSpecial* list = openList(true);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->list()->numItem(), 1);
    // Added while the list is open, with a lower order number than the first event. The list must
    // therefore grow and also be sorted again when it is entered next.
    event(2, "Two", 0);
    N_UI::BaseScene* host = N_UI::BaseScene::get();
    tap(list->list()->getItem(0));
    settleHost();
    host->popLayer(false, true);
    settleHost();
    // It is the same list object that comes back, so the new banner comes from its entry and not
    // from a list built afresh.
    ASSERT_EQ(host->_topLayer(), list);
    EXPECT_EQ(list->list()->numItem(), 2);
    auto* first = dynamic_cast<N_UI::QuestSpecialItem*>(list->list()->getItem(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(RowValue::text(first->getItemData(), "event_name"), "Two");
}

TEST_F(QuestSpecialTest, WithoutAMapBackBuildsOne) {
    N_UI::QuestSpecial* list = openList(false);
    ASSERT_NE(list, nullptr);
    // The list also opens with no events at all, just empty.
    EXPECT_EQ(list->events()->count(), 0u);
    tapTitled(list, "戻る");
    settleHost();
    N_UI::BaseScene* host = N_UI::BaseScene::get();
    EXPECT_NE(dynamic_cast<N_UI::QuestMap*>(host->_topLayer()), nullptr);
}

TEST_F(QuestSpecialTest, StagesWriteTheSendDictionary) {
    // Six points of stamina pay for stage 401 at 5 but not for stage 402 at 9.
    player(6);
    event(4, "Raid", 1);
    eventStage(401, 4, 900, 5);
    eventStage(402, 4, 901, 9);  // too dear
    for (bool onMap : {true, false}) {
        SCOPED_TRACE(onMap);
        N_UI::BaseScene* host = enter(onMap ? 1 : 2, 0);
        settleHost();
        auto* stages = dynamic_cast<N_UI::QuestSpecialArea*>(N_UI::loadCCB(N_UI::QuestSpecialArea::kTransInfo));
        ASSERT_NE(stages, nullptr);
        // Over a map the stages write into the map's send dictionary, the one of layer 0. Without
        // a map there is none to share, so the screen makes and owns one.
        EXPECT_EQ(stages->ownsSendDictionary(), !onMap);
        if (onMap) {
            EXPECT_EQ(stages->getSendDictionary(), host->layerAt(0)->getSendDictionary());
        }
        stages->load(row({{"event_id", "4"}, {"event_name", "Raid"}}), nullptr);
        host->pushLayer(stages, true, true);
        settleHost();
        ASSERT_EQ(stages->stages()->count(), 2u);
        engine::Dictionary* send = stages->getSendDictionary();
        // Taken before the presses, because the number of layers differs between the two set-ups
        // and only a change matters.
        const int layers = host->layerCount();
        tap(stages->list()->getItem(0));  // reversed: the dear one first
        settleHost();
        EXPECT_EQ(host->layerCount(), layers);
        EXPECT_FALSE(RowValue::has(send, "stage_id"));
        tap(stages->list()->getItem(1));
        settleHost();
        EXPECT_EQ(RowValue::text(send, "stage_id"), "401");
        EXPECT_EQ(RowValue::text(send, "area_id"), "900");
        // An event stage has no world of its own here: the area id is written as the world id too,
        // so both read 900.
        EXPECT_EQ(RowValue::text(send, "world_id"), "900");
        EXPECT_EQ(testsupport::dynamicType(host->_topLayer()), typeid(N_UI::HelperLayer));
        // The helper screen carries no dictionary itself; the host, asked for one, finds that of
        // the stages below. The stages therefore have to stay on the host for the choice to reach
        // the next screen.
        EXPECT_EQ(host->_topLayer()->getSendDictionary(), nullptr);
        EXPECT_EQ(host->getSendDictionary(true), send);
        director()->reset();
        engine::AutoreleasePool::current()->drain();
    }
}

TEST_F(QuestSpecialTest, DetailDialogShowsTheStageAndReportsItsTag) {
    player(50);
    frames({"02_icn_money.png", "02_icn_mana.png"});
    event(4, "Raid", 1);
    eventStage(401, 4, 900, 5);
    // Three rewards are written, but the dialog is expected to fill slots 0 and 2 and leave the
    // middle one empty.
    reward(401, 1, 0);
    reward(401, 5, 3);
    reward(401, 9, 0);
    N_UI::BaseScene* host = enter(1, 0);
    settleHost();
    auto* stages = dynamic_cast<N_UI::QuestSpecialArea*>(N_UI::loadCCB(N_UI::QuestSpecialArea::kTransInfo));
    ASSERT_NE(stages, nullptr);
    stages->load(row({{"event_id", "4"}, {"event_name", "Raid"}}), nullptr);
    host->pushLayer(stages, true, true);
    settleHost();
    // Closing comes first because it leaves the stages on top for the second pass; departing goes
    // on to the helper screen and has to be last.
    for (int tag : {0, 1}) {
        SCOPED_TRACE(tag);
        // Calls the handler of the item's button directly. Pressing the banner itself would start
        // the stage without showing the dialog.
        stages->itemButtonPressed(0, 0, nullptr, nullptr);
        frames(2);
        auto* dlg = dynamic_cast<N_UI::QuestStageDetailDlg*>(host->getTopModalDlg());
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(labelText(dlg->stageName()), "Event 401");
        EXPECT_EQ(labelText(dlg->needStamina()), "5");
        EXPECT_EQ(labelText(dlg->difficulty()), "4");
        EXPECT_EQ(dlg->reward(0)->getChildrenCount(), 1u);
        EXPECT_EQ(dlg->reward(1)->getChildrenCount(), 0u);
        EXPECT_EQ(dlg->reward(2)->getChildrenCount(), 1u);
        tapTitled(dlg, tag == 1 ? "出発" : "閉じる");
        settleHost();
        EXPECT_EQ(host->modalDlgCount(), 0u);
        // Tag 0 must leave the stages where they were, and any other tag must have moved on, so
        // one comparison covers both passes.
        EXPECT_EQ(host->_topLayer() == stages, tag == 0);
        if (tag == 1) {
            EXPECT_EQ(testsupport::dynamicType(host->_topLayer()), typeid(N_UI::HelperLayer));
        }
    }
}

}  // namespace
}  // namespace unittest
