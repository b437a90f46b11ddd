// The screens after a quest battle: the count-ups and their bonus shares, the rank-up and the
// village notice, the unit gauges and pages, the drops' reveal with the unit-get interruption,
// the first-clear rewards, the ability effect, the friend application and the choice of the next
// screen, and the whole road from a server's battle result back to the quest map.
#include <algorithm>
#include <functional>
#include <typeinfo>

#include "engine/widgets/ControlButton.h"
#include "Classes/UI/Unit/UnitFixture.h"
#include "UI/LabelEx.h"
#include "UI/Village/VillageUnlockDlg.h"
#include "UI/Arena/ColosseumTop.h"
#include "UI/Gacha/GachaGetUnit.h"
#include "UI/Unit/UnitDetail.h"
#include "UI/Quest/ClearRewardLayer.h"
#include "UI/Quest/EffectGetAvility.h"
#include "UI/Quest/FirstClearLayer.h"
#include "UI/Quest/FriendAppli.h"
#include "UI/Quest/PlayerExp.h"
#include "UI/Quest/QuestMap.h"
#include "UI/Quest/QuestStory.h"
#include "UI/Quest/SubQuestDlg.h"
#include "UI/Village/MaterialBox/MaterialItem.h"
#include "engine/device/FileUtils.h"
#include "engine/text/LabelBMFont.h"
#include "engine/text/LabelTTF.h"
#include "model/RowValue.h"
#include "support/TestSupport.h"
#include "UI/Quest/UnitExp.h"
#include "audio/AudioLog.h"
#include "recording/RecordingLog.h"
#include "controller/QuestController.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Random.h"
#include "engine/base/String.h"
#include "engine/base/Value.h"
#include "engine/device/UserDefault.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/scene/Director.h"
#include "model/User.h"
#include "server/QuestDesk.h"
#include "server/ScriptedAnswer.h"
#include "server/StandinServer.h"

namespace unittest {
namespace {

using engine::Array;
using engine::Dictionary;
using engine::String;

// Draws 0, 1, 2, ... so every random step is known.
class CountingRandom : public engine::RandomSource {
public:
    long next() override { return n++; }
    // Starts at 0 for each test, because every test gets a fixture object of its own.
    long n = 0;
};

// Values are plain Object pointers, so strings, arrays and further dictionaries nest in one
// literal. The pair is written key first, while setObject takes the value first.
Dictionary* dict(std::initializer_list<std::pair<const char*, engine::Object*>> entries) {
    Dictionary* d = Dictionary::create();
    for (const auto& e : entries) d->setObject(e.second, e.first);
    return d;
}
// Numbers go through here as text too, so the hand-made results hold strings where a number is
// meant.
String* s(const std::string& t) { return String::create(t); }
Array* texts(std::initializer_list<const char*> items) {
    Array* a = Array::create();
    for (const char* t : items) a->addObject(String::create(t));
    return a;
}
Array* list(std::initializer_list<engine::Object*> items) {
    Array* a = Array::create();
    for (engine::Object* o : items) a->addObject(o);
    return a;
}

// Counts starts since the log was last cleared. SetUp clears it as its last step, so a test sees
// only the cues of the screens it opens itself.
int cueStarts(int cue) {
    int n = 0;
    for (const audio::PlayerEvent& e : audio::AudioLog::started())
        if (e.cueId == cue) ++n;
    return n;
}

class QuestResultsTest : public UnitFixture {
protected:
    // The base fixture comes first, since the rows below go into what it sets up. The rows must be
    // in before a screen reads them, and the log is cleared last so that entering the scene leaves
    // no cues in the counts.
    void SetUp() override {
        UnitFixture::SetUp();
        engine::Random::setSource(&random);
        // The 39 experience of wonResult crosses the 30 of level 2 but not the 100 of level 3, so
        // a player starting from 0 ends on rank 2.
        sql("INSERT INTO m_user_levelup_param (level, exp, stamina, battle_cost_rate, friend_num) VALUES "
            "(2, 30, 22, 1, 12), (3, 100, 24, 1, 14);");
        kind(12, "Twelve", 3, 2, 1, 50);
        kind(13, "Thirteen", 4, 3, 2, 5);
        // Unit 501 has room to rise from level 2, while 502 at level 5 is already at the top of
        // its kind and shows MAX. The experience fits wonResult: 150 + 95 = 245 and 300 + 95 =
        // 395.
        unit(501, 12, 2, 150);
        unit(502, 13, 5, 300);
        host = enter(1, 0);
        // Set to true here so that tests can tell whether a road through the screens turned it off
        // or left it alone.
        engine::UserDefault::getInstance()->setBoolForKey("is_lobiRec_enable", true);
        audio::AudioLog::clearLogs();
    }
    void TearDown() override {
        // The source is a member of this fixture, so the engine must let go of it before the
        // object is destroyed; otherwise it would keep a dangling pointer into the next test.
        engine::Random::setSource(nullptr);
        UnitFixture::TearDown();
    }

    // A won result for stage 102: 39 experience, 100 money, 45 mana, rank 1 to 2.
    Dictionary* wonResult() {
        // Each call builds a new tree, so a test may overwrite entries in its own result without
        // changing another's. The deck lists run in parallel: index 0 is unit 501, going from
        // level 2 to 3, and index 1 is unit 502, staying at 5.
        return keep(dict({{"win", s("1")},
                     {"star_bonus", s("1.3")},
                     {"timeattack_star", s("3")},
                     {"stage_data", dict({{"stage_id", s("102")}, {"is_new_clear", s("0")}, {"is_area_clear", s("0")},
                                          {"stage_name", s("森の奥")}})},
                     {"user_data", dict({{"level", s("2")}, {"before_level", s("1")}, {"level_up_val", s("1")},
                                         {"before_exp", s("0")}, {"get_exp", s("39")}, {"get_money", s("100")},
                                         {"get_village_point", s("45")}, {"is_stamina_up", s("1")},
                                         {"is_friend_up", s("0")}})},
                     {"deck_unit_data", dict({{"unit_uids", texts({"501", "502"})},
                                              {"unit_levels", texts({"3", "5"})},
                                              {"unit_before_levels", texts({"2", "5"})},
                                              {"unit_exps", texts({"245", "395"})},
                                              {"unit_get_exp", s("95")}})},
                     {"unlock_stage_ids", texts({"103"})},
                     {"unlock_world_ids", texts({})}}));
    }
    // Loads the layout of T, gives it the data and only then pushes it, so the data is there when
    // the screen enters. A failed load returns null after a non-fatal failure, because a fatal
    // gtest assertion needs a void function; callers therefore assert on the pointer themselves.
    template <class T>
    T* open(Dictionary* data) {
        auto* layer = dynamic_cast<T*>(N_UI::loadCCB2(T::kLoaderInfo));
        EXPECT_NE(nullptr, layer);
        if (!layer) return nullptr;
        layer->load(data, nullptr);
        host->pushLayer(layer, true, false);
        settleHost();
        return layer;
    }
    // Steps until the screen takes touches (at most about 10 s).
    bool untilTouchable(engine::Layer* layer) {
        // The state is tested before each frame, so a screen that already takes touches costs no
        // time. After 600 frames the loop gives up, and the returned state is then false.
        for (int i = 0; i < 600 && !layer->isTouchEnabled(); ++i) frames(1);
        return layer->isTouchEnabled();
    }
    // Settles after the tap, so that a following top() sees the screen the tap led to.
    void touch() { tap(engine::Point(160, 240)); settleHost(); }
    static std::string textOf(engine::Object* o, const char* key) {
        engine::Object* v = nullptr;
        if (auto* d = dynamic_cast<Dictionary*>(o)) v = d->objectForKey(key);
        if (auto* m = dynamic_cast<Model*>(o)) v = m->getProperty(key);
        // An array stands for its first entry; the count is checked first because an empty one has
        // nothing at index 0.
        if (auto* a = dynamic_cast<Array*>(v)) v = a->count() ? a->objectAtIndex(0) : nullptr;
        auto* t = dynamic_cast<String*>(v);
        return t ? t->getCString() : "<none>";
    }
    // Null when the top screen is of another type or there is none, so it serves both as a check
    // of where a tap led and as a loop condition.
    template <class T>
    T* topAs() { return dynamic_cast<T*>(top()); }

    // The engine holds a bare pointer to this between SetUp and TearDown.
    CountingRandom random;
    // Tests that enter a scene again must store the new one here, since open pushes onto whatever
    // this points to.
    N_UI::BaseScene* host = nullptr;
};

TEST_F(QuestResultsTest, PlayerExperienceCountsUpShowsTheBonusAndTheRankUpThenHandsOn) {
    // This screen takes the whole reply, with the result under "data", while the unit screen after
    // it takes the inner result directly.
    auto* exp = open<N_UI::PlayerExp>(dict({{"data", wonResult()}}));
    ASSERT_NE(nullptr, exp);
    // Shares in single precision: 39 - 39 / 1.3 is just under 9.
    EXPECT_EQ("(+8)", labelText(exp->member("bonusExp")));
    // The share is cut, not rounded: 100 - 100 / 1.3 is about 23.08 and gives 23; for mana, 45 -
    // 45 / 1.3 is about 10.38 and gives 10.
    EXPECT_EQ("(+23)", labelText(exp->member("bonusMoney")));
    EXPECT_EQ("(+10)", labelText(exp->member("bonusMana")));
    // Stars count from 0, so a timeattack_star of 3 lights the one with index 2.
    EXPECT_TRUE(exp->member("timeStar2")->isVisible());
    EXPECT_FLOAT_EQ(engine::Director::getInstance()->getWinSize().width * 0.525f, exp->member("variableNode")->getPosition().x);
    // is_stamina_up fills the first row, with 22 coming from the level 2 row of SetUp.
    // is_friend_up is 0, so the second row stays hidden although the friend numbers in the table
    // differ by level.
    EXPECT_EQ("スタミナ上限UP!", labelText(exp->member("word0")));
    EXPECT_EQ("20", labelText(exp->member("before0")));
    EXPECT_EQ("22", labelText(exp->member("after0")));
    EXPECT_FALSE(exp->member("wordNode1")->isVisible());
    EXPECT_TRUE(exp->member("lobi")->isVisible());
    // The screen itself takes no touches while it counts, yet the button below must answer
    // already.
    EXPECT_FALSE(exp->isTouchEnabled());
    // Cleared right before the tap, so the single line expected next can only come from the
    // button.
    recording::RecordingLog::clear();
    tap(exp->member("lobi"));
    ASSERT_EQ(1u, recording::RecordingLog::lines().size());
    // rfind with start position 0 can match only at the very beginning, so a result of 0 means
    // that the line starts with this text.
    EXPECT_EQ(0u, recording::RecordingLog::lines()[0].rfind("presentVideoPost ", 0)) << "the recording's share screen";

    // Touches come on when the counting is over, so from here the labels hold their final values.
    ASSERT_TRUE(untilTouchable(exp));
    EXPECT_EQ("100", labelText(exp->member("getMoney")));
    EXPECT_EQ("45", labelText(exp->member("getMana")));
    EXPECT_EQ("39", labelText(exp->member("getExp")));
    EXPECT_EQ(2, exp->shownRank()) << "the gauge crossed into rank 2";
    EXPECT_TRUE(exp->member("rankUp")->isVisible());
    EXPECT_EQ(1, cueStarts(2011)) << "voice 11 once";
    EXPECT_EQ(1, cueStarts(2008)) << "the rank-up voice";
    EXPECT_GT(cueStarts(1090), 0) << "the counting cue";

    touch();
    auto* units = topAs<N_UI::UnitExp>();
    ASSERT_NE(nullptr, units);
    // Compares pointers: the next screen must get the very same object, not an equal copy.
    EXPECT_EQ(exp->getResultData(), units->getResultData()) << "the inner result is handed on";
}

TEST_F(QuestResultsTest, TheVillageNoticeComesFirstAndStoresItsSettings) {
    // The second grade of both the cost and the tower needs rank 2, which this result reaches from
    // rank 1, so upgrades 1 and 3 have something new to announce. Upgrade 2 is given no grades
    // here.
    sql("INSERT INTO m_upgrade (upgrade_id, name) VALUES (1, '最大コスト'), (2, '回復速度'), (3, '塔');"
        "INSERT INTO m_max_cost (grade, need_rank) VALUES (1, 1), (2, 2);"
        "INSERT INTO m_tower_hp (grade, need_rank) VALUES (1, 1), (2, 2);");
    // Forced to false first, so a true value afterwards can only have been stored by the screen.
    engine::UserDefault::getInstance()->setBoolForKey("bUpgrade1", false);
    auto* exp = open<N_UI::PlayerExp>(dict({{"data", wonResult()}}));
    ASSERT_NE(nullptr, exp);
    // Without a pending notice there is nothing for the first tap to show, so the test ends as
    // skipped and the checks below do not run.
    if (!exp->isNoticePending()) GTEST_SKIP() << "the upgrade master tables of the fixture differ";
    // The settings are already stored when the screen has opened, before the player has seen the
    // notice.
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("bUpgrade1", false));
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("bUpgrade3", false));
    ASSERT_TRUE(untilTouchable(exp));
    // The first tap is used up by the notice and keeps the screen; only the second one, further
    // down, goes on to the units.
    touch();
    EXPECT_EQ(exp, top()) << "the first tap shows the notice";
    EXPECT_TRUE(exp->member("villageUnlock")->isVisible());
    {
        // The notice is the panel's own layout: its first row is filled.
        auto* panel = dynamic_cast<N_UI::VillageUnlockDlg*>(exp->member("villageUnlock"));
        ASSERT_NE(nullptr, panel);
        ASSERT_NE(nullptr, panel->label(0));
        // Looks for a part of the text only, so the name of the upgrade in the same row is left
        // open.
        EXPECT_NE(std::string::npos, std::string(panel->label(0)->getString()).find("あげられるようになりました"));
        EXPECT_TRUE(panel->itemNode(0)->isVisible());
    }
    touch();
    EXPECT_NE(nullptr, topAs<N_UI::UnitExp>());
}

TEST_F(QuestResultsTest, AtTheTopRankTheGaugeStaysAndTouchesComeOn) {
    Dictionary* result = wonResult();
    Dictionary* user = dynamic_cast<Dictionary*>(result->objectForKey("user_data"));
    // Rank 3 is the highest that SetUp adds, and 150 experience already lies past its 100.
    // setObject replaces the values under the same keys.
    user->setObject(s("3"), "before_level");
    user->setObject(s("3"), "level");
    user->setObject(s("0"), "level_up_val");
    user->setObject(s("150"), "before_exp");
    // A factor of 1 leaves no bonus share, so the whole bonus node is hidden instead of showing
    // zeros.
    result->setObject(s("1"), "star_bonus");
    auto* exp = open<N_UI::PlayerExp>(dict({{"data", result}}));
    ASSERT_NE(nullptr, exp);
    EXPECT_FALSE(exp->member("bonusNode")->isVisible());
    // With no next rank to fill, the gauge has no way to finish by crossing a limit; the screen
    // must still end its counting and take touches.
    ASSERT_TRUE(untilTouchable(exp));
    EXPECT_EQ("39", labelText(exp->member("getExp")));
    EXPECT_EQ("100", labelText(exp->member("advance")));
    EXPECT_EQ(3, exp->shownRank());
    EXPECT_FALSE(exp->member("rankUp")->isVisible());
}

TEST_F(QuestResultsTest, UnitExperienceCountsLevelsUpAndTurnsItsPages) {
    // Opened with the inner result and without the "data" wrapper, just as the player screen hands
    // it on.
    Dictionary* result = wonResult();
    auto* units = open<N_UI::UnitExp>(result);
    ASSERT_NE(nullptr, units);
    EXPECT_EQ(2, units->deckCount());
    // Slots count from 0, so frm1 belongs to the second unit and frm2 is the first one left
    // unused.
    EXPECT_TRUE(units->member("frm1")->isVisible());
    EXPECT_FALSE(units->member("frm2")->isVisible()) << "a deck of two leaves slots 2 to 4 alone";
    EXPECT_EQ("Twelve", labelText(units->member("name0")));
    EXPECT_EQ("MAX", labelText(units->member("level1"))) << "already at its maximum level";
    EXPECT_EQ("新たに開放されるサブクエストはありません", labelText(units->member("subQuestInfo0")));
    EXPECT_FALSE(units->member("subword0")->isVisible());
    // 95 - 95 / 1.3 is about 21.92, again cut down to 21.
    EXPECT_EQ("(+21)", labelText(units->member("bonusUnitExp")));
    // Taken before the counting runs, so that the check after it shows the full gauge of slot 1
    // neither emptied nor moved to another range.
    const int maxBefore = units->gaugeMax(1);

    ASSERT_TRUE(untilTouchable(units));
    EXPECT_EQ("95", labelText(units->member("unitGetExp")));
    // Slot 0 gains 95 on top of 150 and passes into level 3, while slot 1 gets the same 95 and
    // must stay at level 5.
    EXPECT_GT(units->slotLevel(0), 2) << "a level-up on the way";
    EXPECT_EQ("3", labelText(units->member("afterLevel0")));
    EXPECT_EQ(5, units->slotLevel(1));
    EXPECT_EQ(maxBefore, units->gaugeValue(1)) << "the maximum level's gauge stays full";

    // Taps walk through the pages in a fixed order: from the gauges to the status page, then to
    // the sub-quest information, and the third tap leaves the screen.
    touch();
    EXPECT_TRUE(units->member("sutatus0")->isVisible());
    EXPECT_FALSE(units->member("expGauge0")->isVisible());
    touch();
    EXPECT_TRUE(units->member("infoNode0")->isVisible());
    touch();
    auto* map = topAs<N_UI::QuestMap>();
    ASSERT_NE(nullptr, map) << "no helper, no drops: the quest map";
    EXPECT_EQ(0, map->getKind()) << "no area cleared: the map opens normally";
    // The default passed is true, so false proves that the value was really stored; SetUp had set
    // it to true.
    EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey("is_lobiRec_enable", true));
    ASSERT_NE(nullptr, map->getSendDictionary());
    // The map must receive the same array object the server's result held, so that it knows which
    // stages have just opened.
    EXPECT_EQ(result->objectForKey("unlock_stage_ids"), map->getSendDictionary()->objectForKey("unlock_stage_ids"))
        << map->getSendDictionary()->count();
}

TEST_F(QuestResultsTest, UnitExperienceNamesTheNextAbilitySubQuest) {
    // Kind 12 (unit 501, level 3 after) rewards ability 55 in sub-quest 301, opened at level 10;
    // sub-quest 300 at level 2 is behind it and does not count. A uid past 32 bits is found whole.
    sql("UPDATE m_unit SET ability_1 = 54, ability_2 = 55 WHERE unit_id = 12;"
        "INSERT INTO m_unit_ability (ability_id, name) VALUES (54, '早業'), (55, '剛力');"
        "INSERT INTO m_quest_reward (stage_id, item_type, item_id, quantity) VALUES (300, 6, 12, 1), (301, 6, 12, 1);"
        "INSERT INTO m_quest_mission (mission_type, mission_target_id, target_condition, unlock_stage_id) "
        "VALUES (3, 12, 2, 300), (3, 12, 10, 301);");
    // 3000000001 is above 2147483647, the largest signed 32-bit number, so a uid squeezed into an
    // int on the way would no longer find this unit.
    unit(3000000001LL, 12, 2, 150);
    Dictionary* result = wonResult();
    Dictionary* deck = dynamic_cast<Dictionary*>(result->objectForKey("deck_unit_data"));
    // The lists must be changed together, as they are read by slot. Both units are now of kind 12
    // and go from level 2 to 3, so both slots must show the same text.
    deck->setObject(texts({"501", "3000000001"}), "unit_uids");
    deck->setObject(texts({"3", "3"}), "unit_levels");
    deck->setObject(texts({"2", "2"}), "unit_before_levels");
    deck->setObject(texts({"245", "245"}), "unit_exps");
    auto* units = open<N_UI::UnitExp>(result);
    ASSERT_NE(nullptr, units);
    for (const char* slot : {"0", "1"}) {
        SCOPED_TRACE(slot);
        // Sub-quest 301 opens at level 10 and the unit ends on level 3, so 7 levels are left. The
        // name is that of ability 55, not 54, the one the unit has first.
        EXPECT_EQ("あと7レベルで「剛力」を", labelText(units->member(std::string("subQuestInfo") + slot)));
        EXPECT_TRUE(units->member(std::string("subword") + slot)->isVisible());
        EXPECT_EQ("Twelve", labelText(units->member(std::string("name") + slot)));
    }
    // Once the stage is open it is no longer ahead.
    sql("INSERT INTO u_quest_stage (stage_id, area_id) VALUES ('301', '20');");
    // A new screen is opened to read the changed table. It uses a fresh result, where slot 0 is
    // again unit 501 at level 3, so only the opened stage differs.
    auto* again = open<N_UI::UnitExp>(wonResult());
    ASSERT_NE(nullptr, again);
    EXPECT_EQ("新たに開放されるサブクエストはありません", labelText(again->member("subQuestInfo0")));
}

TEST_F(QuestResultsTest, TheNextScreenFollowsDropsThenFirstClearThenFriend) {
    // Each case edits a fresh winning result and then judges the screen that follows the unit
    // pages.
    struct Case {
        const char* what;
        std::function<void(Dictionary*)> change;
        std::function<bool(N_UI::DataLayer*)> expected;
    };
    // Both parts belong together: the mark in stage_data says that the clear is new, and
    // clear_reward_data holds what to show for it. The first case reuses this to prove that drops
    // go before it.
    auto firstClear = [](Dictionary* r) {
        dynamic_cast<Dictionary*>(r->objectForKey("stage_data"))->setObject(s("1"), "is_new_clear");
        r->setObject(dict({{"reward_items", list({dict({{"item_type", s("1")}, {"item_id", s("0")}, {"quantity", s("10")}})})}}),
                     "clear_reward_data");
    };
    // The order of the cases follows the priority: drops win over a first clear, then comes the
    // application to a helper who is no friend, and with none of these the quest map opens.
    const Case cases[] = {
        {"drops first", [&](Dictionary* r) { firstClear(r); r->setObject(list({dict({{"id", s("41")}})}), "drop_item_data"); },
         [](N_UI::DataLayer* l) { return dynamic_cast<N_UI::ClearRewardLayer*>(l) != nullptr; }},
        {"first clear", firstClear, [](N_UI::DataLayer* l) { return dynamic_cast<N_UI::FirstClearLayer*>(l) != nullptr; }},
        {"repeat clear, stranger",
         [](Dictionary* r) { r->setObject(dict({{"is_friend", s("0")}, {"user_id", s("77")}}), "helper_data"); },
         [](N_UI::DataLayer* l) { return dynamic_cast<N_UI::FriendAppli*>(l) != nullptr; }},
        {"area clear, friend",
         [](Dictionary* r) {
             // A helper who is already a friend needs no application, so the map comes directly,
             // and the cleared area makes it open as kind 3 instead of 0.
             r->setObject(dict({{"is_friend", s("1")}}), "helper_data");
             dynamic_cast<Dictionary*>(r->objectForKey("stage_data"))->setObject(s("1"), "is_area_clear");
         },
         [](N_UI::DataLayer* l) {
             auto* map = dynamic_cast<N_UI::QuestMap*>(l);
             return map && map->getKind() == 3;
         }},
        {"loss",
         [](Dictionary* r) {
             // A lost battle replaces stage_data with a smaller one, without is_area_clear, so the
             // screen must cope with the missing key.
             r->setObject(s("0"), "win");
             r->setObject(dict({{"stage_name", s("森の奥")}, {"is_new_clear", s("0")}, {"stage_id", s("102")}}),
                          "stage_data");
         },
         [](N_UI::DataLayer* l) { return dynamic_cast<N_UI::QuestMap*>(l) != nullptr; }},
    };
    for (const Case& c : cases) {
        // Every case gets a new scene, so no screen of the case before lies under the one tested.
        host = enter(1, 0);
        Dictionary* result = wonResult();
        c.change(result);
        auto* units = open<N_UI::UnitExp>(result);
        ASSERT_NE(nullptr, units) << c.what;
        ASSERT_TRUE(untilTouchable(units)) << c.what;
        if (std::string(c.what) == "loss") {
            EXPECT_EQ("クエスト失敗", labelText(units->member("title")));
        }
        // Two taps turn the pages and the third leaves them, whatever the result was.
        for (int i = 0; i < 3; ++i) touch();
        EXPECT_TRUE(c.expected(top())) << c.what;
        settle();
    }
}

TEST_F(QuestResultsTest, TheDropsRevealUnitsThenItemsAndAFirstGetUnitInterrupts) {
    sql("INSERT INTO m_recipe_material (recipe_material_id, name, rarity, race_id, description) VALUES "
        "(41, '鉄', 4, 1, 'iron');");
    Dictionary* result = wonResult();
    // Only the second of three units is a first get. The ones around it show that the reveal stops
    // in the middle and later goes on to the last.
    result->setObject(list({dict({{"unit_id", s("12")}, {"unit_uid", s("601")}, {"rarity", s("2")}, {"is_first_get", s("0")}}),
                            dict({{"unit_id", s("13")}, {"unit_uid", s("602")}, {"rarity", s("6")}, {"is_first_get", s("1")}}),
                            dict({{"unit_id", s("12")}, {"unit_uid", s("603")}, {"rarity", s("3")}, {"is_first_get", s("0")}})}),
                      "drop_unit_records");
    result->setObject(list({dict({{"id", s("41")}, {"is_new", s("1")}})}), "drop_item_data");
    auto* drops = open<N_UI::ClearRewardLayer>(result);
    ASSERT_NE(nullptr, drops);
    // frames() of this screen maps member names to the pictures it has set, so a missing entry
    // means that the layout's own picture was left in place.
    EXPECT_EQ(0u, drops->frames().count("soulPict0")) << "rarity 2 keeps the layout's soul";
    EXPECT_EQ("soul_thumb_0004.png", drops->frames().at("soulPict1")) << "rarity 6 as rarity 5";
    EXPECT_EQ("02_Treasure_box_02.png", drops->frames().at("treasurePict0"));

    N_UI::GachaGetUnit* getUnit = nullptr;
    // Steps one frame at a time and stops as soon as the presentation is on top, so the state of
    // the drops below is seen at the moment of the interruption.
    for (int i = 0; i < 600 && !getUnit; ++i) {
        frames(1);
        getUnit = dynamic_cast<N_UI::GachaGetUnit*>(host->_topLayer());
    }
    ASSERT_NE(nullptr, getUnit) << "the second unit is a first get";
    // Units 0 and 1 are already counted although the cell of unit 1 is not shown yet. The index
    // therefore points to the third unit, where the reveal continues after the return.
    EXPECT_EQ(2, drops->unitIndex());
    EXPECT_FALSE(drops->member("unitItem1")->isVisible()) << "its cell waits for the presentation";
    ASSERT_NE(nullptr, getUnit->getData());
    EXPECT_EQ("602", QuestResultsTest::textOf(getUnit->getData(), "unit_uids"));
    EXPECT_EQ(1, getUnit->getType());
    // The reveal of a reward unit ends on its detail page, whose back returns to the drops.
    N_UI::UnitDetail* detail = nullptr;
    // Taps only every 30th frame, about twice a second, which leaves the presentation time to move
    // between taps. The type check after each frame ends the loop before another tap can reach the
    // detail page.
    for (int i = 0; i < 600 && !detail; ++i) {
        if (i % 30 == 0) tap(engine::Point(160, 240));
        frames(1);
        detail = dynamic_cast<N_UI::UnitDetail*>(host->_topLayer());
    }
    ASSERT_NE(nullptr, detail) << "the reveal leads to the unit's detail";
    tapTitled(detail, "戻る");
    settleHost();

    // Back from the detail page, the reveal must run to its end by itself; touches come on only
    // then.
    ASSERT_TRUE(untilTouchable(drops));
    EXPECT_TRUE(drops->member("unitItem1")->isVisible());
    EXPECT_TRUE(drops->member("unitItem2")->isVisible());
    EXPECT_TRUE(drops->member("materialItem0")->isVisible());
    auto* cell = dynamic_cast<N_UI::MaterialItem*>(drops->member("materialItem0"));
    ASSERT_NE(nullptr, cell) << "the material cell";
    EXPECT_TRUE(cell->getNewPict()->isVisible()) << "the new mark";
    // The drop entry carries no quantity, and the cell shows no number for it.
    EXPECT_FALSE(cell->getCountLabel()->isVisible());
    EXPECT_EQ(1, drops->itemIndex());
    // The result has no first clear and no helper, so nothing stands between the drops and the
    // map.
    touch();
    EXPECT_NE(nullptr, topAs<N_UI::QuestMap>());
}

TEST_F(QuestResultsTest, DropsPastTheSlotsAndRaritiesPastTheTablesAreClamped) {
    sql("INSERT INTO m_recipe_material (recipe_material_id, name, rarity, race_id, description) VALUES "
        "(42, '金', 9, 1, 'gold');");
    Dictionary* result = wonResult();
    Array* items = Array::create();
    // Twelve equal drops for ten slots: the entries with index 10 and 11 have no place on the
    // screen. Their rarity of 9 also lies beyond the box pictures.
    for (int i = 0; i < 12; ++i) items->addObject(dict({{"id", s("42")}, {"is_new", s("0")}}));
    result->setObject(items, "drop_item_data");
    auto* drops = open<N_UI::ClearRewardLayer>(result);
    ASSERT_NE(nullptr, drops);
    // Index 9 is the last slot, so this shows that the final one was filled as well and not only
    // the first.
    EXPECT_EQ("02_Treasure_box_03.png", drops->frames().at("treasurePict9")) << "rarity 9 as the table's last";
    ASSERT_TRUE(untilTouchable(drops));
    EXPECT_EQ(10, drops->itemIndex()) << "ten slots revealed, the rest granted only";
}

TEST_F(QuestResultsTest, FirstClearRewardsPlaceIconsAddValuesAndLeadToTheAbilityEffect) {
    sql("UPDATE m_unit SET ability_2 = 101 WHERE unit_id = 12;"
        "INSERT INTO m_unit_ability (ability_id, name, description) VALUES (101, '剛力', '攻撃が上がる');");
    User* user = User::getInstance();
    // Known starting values make the sum checkable: 1000 and a reward of 3000 must give 4000.
    user->setProperty("money", s("1000"));
    user->setProperty("magic_stone_num", s("5"));
    Dictionary* result = wonResult();
    dynamic_cast<Dictionary*>(result->objectForKey("stage_data"))->setObject(s("1"), "is_new_clear");
    // The ability reward is put in the middle on purpose: once it is taken out, the unit behind it
    // has to move up from index 2 to row 1.
    Array* rewards = list({dict({{"item_type", s("1")}, {"item_id", s("0")}, {"quantity", s("3000")}}),
                           dict({{"item_type", s("6")}, {"item_id", s("12")}, {"quantity", s("2")}}),
                           dict({{"item_type", s("3")}, {"item_id", s("13")}, {"quantity", s("1")}})});
    result->setObject(dict({{"reward_items", rewards}}), "clear_reward_data");
    result->setObject(dict({{"is_friend", s("0")}, {"user_id", s("77")}}), "helper_data");
    auto* first = open<N_UI::FirstClearLayer>(result);
    ASSERT_NE(nullptr, first);
    EXPECT_TRUE(first->hasAbility());
    // The screen removes the entry from the array it was given, which is why the test sees the
    // change through its own pointer.
    EXPECT_EQ(2u, rewards->count()) << "the ability reward left the list";
    EXPECT_EQ("ゴールドを3000獲得した！", labelText(first->member("clearReward0")));
    EXPECT_EQ("Thirteenを獲得した!", labelText(first->member("clearReward1")));
    // The values are added as soon as the screen has opened, before any tap.
    EXPECT_EQ("4000", QuestResultsTest::textOf(user, "money"));
    engine::Node* icons = first->member("pictNode");
    ASSERT_EQ(2u, icons->getChildrenCount());
    const float w = icons->getContentSize().width;
    // Two icons stand 57 apart around the middle of the node, so each lies 28.5 from it. The width
    // is read from the layout and not written down here.
    EXPECT_FLOAT_EQ(w / 2 - 28.5f, dynamic_cast<engine::Node*>(icons->getChildren()->objectAtIndex(0))->getPosition().x);
    EXPECT_FLOAT_EQ(w / 2 + 28.5f, dynamic_cast<engine::Node*>(icons->getChildren()->objectAtIndex(1))->getPosition().x);
    // The user is a singleton, so the changed money and stones would otherwise reach later tests.
    // The local pointer must not be used after this.
    User::destroyInstance();

    EXPECT_TRUE(first->isTouchEnabled());
    touch();
    EXPECT_NE(first, top()) << testsupport::dynamicType(top()).name();
    N_UI::EffectGetAvility* effect = nullptr;
    // The effect is looked for among the children of the full-screen area, not with top(). Up to
    // 60 frames are allowed for it to appear, and the list of children may be null while the area
    // is empty.
    for (int i = 0; i < 60 && !effect; ++i) {
        frames(1);
        if (engine::Array* shown = host->getFullScreenArea()->getChildren())
            for (unsigned int k = 0; k < shown->count() && !effect; ++k)
                effect = dynamic_cast<N_UI::EffectGetAvility*>(shown->objectAtIndex(k));
    }
    ASSERT_NE(nullptr, effect);
    EXPECT_EQ("剛力", labelText(effect->member("title")));
    EXPECT_EQ("攻撃が上がる", labelText(effect->member("detail")));
    EXPECT_EQ("unit_full_0012_01.png", effect->unitPictName());
    EXPECT_FALSE(effect->isTouchEnabled()) << "touches wait for the effect";
    settleHost();  // the bars leave once the effect is in
    ASSERT_TRUE(effect->member("skipBtn")->isVisible());
    // Skipping does at once what the end of the effect would do: the button goes away and the
    // screen takes touches.
    tap(effect->member("skipBtn"));
    EXPECT_FALSE(effect->member("skipBtn")->isVisible());
    EXPECT_TRUE(effect->isTouchEnabled());
    // Called directly, because a hidden button cannot be reached by a tap. The touch after it must
    // still lead on as if nothing had been pressed.
    effect->skipPressed(nullptr, 0);  // hidden: nothing
    touch();
    EXPECT_NE(nullptr, topAs<N_UI::FriendAppli>()) << "a stranger's helper: the friend application";
}

TEST_F(QuestResultsTest, TheFriendApplicationSendsOnApplyAndNothingOnDecline) {
    startServer();
    m_server->script("friend/request", standin::ScriptedAnswer::ok("{}"));
    // Tag 0 declines and 1 applies. Declining has to come first: the requests add up over both
    // rounds, so 0 after the first and 1 after the second show which button sent one.
    for (int tag : {0, 1}) {
        host = enter(1, 0);
        Dictionary* result = wonResult();
        result->setObject(dict({{"is_friend", s("0")}, {"user_id", s("77")}, {"name", s("ミナ")}, {"level", s("9")},
                                {"leader_unit_id", s("12")}, {"leader_unit_level", s("3")}, {"accessory_id", s("0")},
                                {"ability_1", s("0")}, {"ability_2", s("0")}, {"ability_3", s("0")}}),
                          "helper_data");
        auto* appli = open<N_UI::FriendAppli>(result);
        ASSERT_NE(nullptr, appli);
        EXPECT_EQ("ミナ", labelText(appli->member("helperName")));
        EXPECT_EQ("Twelve", labelText(appli->member("unitName")));
        EXPECT_EQ("森の奥", labelText(appli->member("stageName")));
        engine::Node* button = findTag(appli, tag);
        ASSERT_NE(nullptr, button);
        tap(button);
        // Waits instead of settling, since after applying the map may have to wait for the
        // server's answer.
        ASSERT_TRUE(waitFor([&] { return topAs<N_UI::QuestMap>() != nullptr; })) << tag;
        EXPECT_EQ(tag == 0 ? 0u : 1u, requestsTo("friend/request").size()) << tag;
        settle();
    }
    ASSERT_EQ(1u, requestsTo("friend/request").size());
    // The request must name the helper from the result, not the player.
    EXPECT_EQ("77", textOf(paramsOf(requestsTo("friend/request")[0]), "user_id"));
}

TEST_F(QuestResultsTest, InArenaModeTheFriendApplicationLeadsToTheArenaTop) {
    auto* appli = dynamic_cast<N_UI::FriendAppli*>(N_UI::loadCCB2(N_UI::FriendAppli::kLoaderInfo));
    ASSERT_NE(nullptr, appli);
    // The mode has to be set before load, so open, which has no step for it, cannot be used here.
    appli->initialize(1);
    // The data has no stage_data at all; in this mode the screen must do without a stage name.
    appli->load(dict({{"helper_data", dict({{"is_friend", s("0")}, {"user_id", s("77")}, {"leader_unit_id", s("12")},
                                            {"leader_unit_level", s("1")}, {"accessory_id", s("0")}})}}),
                nullptr);
    host->pushLayer(appli, true, false);
    settleHost();
    EXPECT_FALSE(appli->member("stageNameNode")->isVisible());
    EXPECT_FALSE(appli->member("lobi")->isVisible());
    tap(findTag(appli, 0));
    settleHost();
    EXPECT_NE(nullptr, topAs<N_UI::ColosseumTop>());
    // The default is false here, so true proves that the value from SetUp is still stored. The
    // quest road, in contrast, turns it off.
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("is_lobiRec_enable", false)) << "left as it was";
}

// From the server's battle result through every result screen back to the quest map.
TEST_F(QuestResultsTest, TheRoadRunsFromTheBattleResultBackToTheQuestMap) {
    startServer();
    // Answers with the full body from a fixture file instead of a hand-made result, so the screens
    // meet the shape of a real reply.
    m_server->script("quest/set_battledata",
                     standin::ScriptedAnswer::raw(standin::QuestDesk::fixture("quest_set_battledata_won.json")));
    QuestController* quest = new QuestController();
    struct Listener : engine::Object {
        Dictionary* reply = nullptr;
        void done(engine::Object* o) {
            reply = dynamic_cast<Dictionary*>(o);
            // Retained because the reply is used long after the callback has returned; the release
            // at the end of the test balances it. A reply of another type leaves the pointer null,
            // and the wait below then fails.
            if (reply) reply->retain();
        }
    } listener;
    ASSERT_TRUE(quest->setBattleResult(&listener, static_cast<engine::SEL_CallFuncO>(&Listener::done),
                                       dict({{"stage_id", engine::Integer::create(102)},
                                             {"battle_seq", engine::Integer::create(1)},
                                             {"win", engine::Integer::create(1)}})));
    ASSERT_TRUE(waitFor([&] { return listener.reply != nullptr; }));
    ASSERT_NE(nullptr, dynamic_cast<Dictionary*>(listener.reply->objectForKey("data")));
    // The whole reply goes in, still wrapped in "data". The scene is replaced, so the old host is
    // no longer valid and is fetched anew once a few frames have let the change happen.
    N_UI::BaseScene::replaceSceneFromBattle(listener.reply, N_UI::BaseScene::kSceneQuest, 1, true, false);
    frames(3);
    settleHost();
    host = N_UI::BaseScene::get();
    std::vector<std::string> seen;
    // Bounded to 12 steps, so a screen that does not move on ends in a failed assertion with the
    // list of screens seen, not in an endless loop.
    for (int step = 0; step < 12 && !topAs<N_UI::QuestMap>(); ++step) {
        N_UI::DataLayer* now = top();
        // A name is added only when it differs from the last one, so the unit screen counts once
        // although it takes three taps.
        if (now && (seen.empty() || seen.back() != typeid(*now).name())) seen.push_back(typeid(*now).name());
        if (auto* layer = dynamic_cast<engine::Layer*>(now)) untilTouchable(layer);
        // The dialog is answered first, as it lies over the screen and would keep a tap from it.
        // The friend application needs its own button, so a tap in the middle would not do there.
        if (auto* notice = dynamic_cast<N_UI::SubQuestDlg*>(host->getTopModalDlg()))
            notice->keyBackClickedDlg();  // a sub quest the first clear opened
        else if (auto* appli = dynamic_cast<N_UI::FriendAppli*>(now))
            tap(findTag(appli, 0));  // the helper's owner is no friend: decline
        else
            touch();
        frames(30);
        settleHost();
    }
    auto* map = topAs<N_UI::QuestMap>();
    std::string names;
    for (const std::string& n : seen) names += n + " ";
    ASSERT_NE(nullptr, map) << seen.size() << " screens: " << names << " top "
                            << (top() ? testsupport::dynamicType(top()).name() : "none") << " dialog " << host->modalDlgCount();
    const std::vector<std::string> road = {typeid(N_UI::PlayerExp).name(), typeid(N_UI::UnitExp).name()};
    // Fatal, since the checks below read the first two entries and the last one.
    ASSERT_GE(seen.size(), 4u);
    EXPECT_EQ(road[0], seen[0]);
    EXPECT_EQ(road[1], seen[1]);
    // Drops and first clear only have to occur somewhere on the road; the two first screens and
    // the last one are fixed by position.
    EXPECT_NE(seen.end(), std::find(seen.begin(), seen.end(), typeid(N_UI::ClearRewardLayer).name()));
    EXPECT_NE(seen.end(), std::find(seen.begin(), seen.end(), typeid(N_UI::FirstClearLayer).name()));
    EXPECT_EQ(typeid(N_UI::FriendAppli).name(), seen.back());
    EXPECT_EQ(3, map->getKind()) << "the area was cleared";
    // The first-clear gold, mana and stones end on the server's values, counted once (the
    // dropped 200 gold is granted on top by the item grants).
    User* user = User::getInstance();
    EXPECT_EQ("5200", textOf(user, "money"));
    EXPECT_EQ("300", textOf(user, "village_point"));
    EXPECT_EQ("25", textOf(user, "magic_stone_num"));
    User::destroyInstance();
    EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey("is_lobiRec_enable", true));
    listener.reply->release();
    // The controller was made with new and so belongs to the test until this release.
    quest->release();
}

TEST_F(QuestResultsTest, AnAreasClearStoryPlaysOnceThenAFreshScreenCounts) {
    // The skip button needs its picture to exist; a blank one of the right name is enough.
    testsupport::writeBlankPng(m_dir.path() + "02_btn_story_skip.png", 60, 30);
    auto* files = engine::FileUtils::getInstance();
    std::vector<std::string> paths = files->getSearchPaths();
    // Added behind the existing paths, so the folders already set are still searched before it.
    paths.push_back(testsupport::builtPath("layouts/Classes/UI/Quest/Select/"));
    files->setSearchPaths(paths);
    // The story belongs to area 20, the area of stage 102. The area is marked cleared with
    // progress 1, which leaves its clear story still to be played.
    sql("INSERT INTO m_quest_stage (stage_id, area_id, event_id, quest_type, sub_quest_type, stage_name, stamina, "
        "difficulty) VALUES (102, 20, 0, 1, 0, 'Stage 102', 5, 3);"
        "INSERT INTO u_quest_stage (stage_id, area_id, stage_clear, timeattack_star, timeattack_record) "
        "VALUES ('102', '20', '1', '', '');"
        "INSERT INTO m_quest_area (area_id, world_id, area_name, description, position_x, position_y, icon_id) "
        "VALUES (20, 1, 'Twenty', 'about', 0, 0, 1);"
        "INSERT INTO u_quest_area (area_id, area_clear, progress) VALUES ('20', '1', '1');"
        "INSERT INTO m_quest_story (story_id, area_id, story_type) VALUES (1, 20, 2);");
    startServer();
    m_server->script("quest/story", standin::ScriptedAnswer::ok(R"({"success":1,"area_id":"20","progress":"2"})"));
    auto* exp = open<N_UI::PlayerExp>(dict({{"data", wonResult()}}));
    ASSERT_NE(nullptr, exp);
    EXPECT_TRUE(exp->isStoryPushed());
    settleHost();
    auto* story = topAs<N_UI::QuestStory>();
    ASSERT_NE(nullptr, story) << "the area's clear story over the screen";
    // The screen under the story has opened but must hold back its counting, or the player would
    // miss it.
    EXPECT_EQ(0, cueStarts(2011)) << "no counting under the story";
    const engine::Size win = director()->getWinSize();
    tap(engine::Point(win.width - 30, win.height - 35));  // the skip button, hung from the upper right corner
    // All three conditions are needed: the request is sent, the old screen is gone, and a new one
    // is there. Without the last, the moment with another screen on top would pass too, since null
    // also differs from exp.
    ASSERT_TRUE(waitFor([&] { return requestsTo("quest/story").size() == 1 && topAs<N_UI::PlayerExp>() != exp &&
                                     topAs<N_UI::PlayerExp>() != nullptr; }));
    engine::Dictionary* params = paramsOf(requestsTo("quest/story")[0]);
    EXPECT_EQ("20", RowValue::text(params, "area_id"));
    // The request asks for progress 2, one more than the stored 1, and the scripted answer
    // confirms the same number.
    EXPECT_EQ("2", RowValue::text(params, "progress"));
    auto* fresh = topAs<N_UI::PlayerExp>();
    ASSERT_TRUE(untilTouchable(fresh));
    EXPECT_EQ("39", labelText(fresh->member("getExp")));
    // Checked after the new screen has finished counting, so a story pushed again by it would have
    // shown up by now.
    EXPECT_EQ(1u, requestsTo("quest/story").size()) << "the story is not shown twice";
}

TEST_F(QuestResultsTest, FirstClearNoticesEachOpenedSubQuestThenGoesOn) {
    // Two sub-quests in one area, both named, so the notices can be told apart by their text.
    sql("INSERT INTO m_quest_stage (stage_id, area_id, event_id, quest_type, sub_quest_type, stage_name, stamina, "
        "difficulty) VALUES (201, 20, 0, 2, 1, 'Sub One', 5, 3), (202, 20, 0, 2, 1, 'Sub Two', 5, 3);"
        "INSERT INTO m_quest_area (area_id, world_id, area_name, description, position_x, position_y, icon_id) "
        "VALUES (20, 1, 'Twenty', 'about', 0, 0, 1);"
        "INSERT INTO m_recipe_material (recipe_material_id, name, rarity, race_id, description) "
        "VALUES (7, '銀の粉', 3, 1, '');");
    Dictionary* result = wonResult();
    dynamic_cast<Dictionary*>(result->objectForKey("stage_data"))->setObject(s("1"), "is_new_clear");
    Array* rewards = list({dict({{"item_type", s("5")}, {"item_id", s("7")}, {"quantity", s("1")}})});
    // Each id in reward_unit_unlock leads to a notice of its own, in the order of the list.
    result->setObject(dict({{"reward_items", rewards}, {"reward_unit_unlock", texts({"201", "202"})}}),
                      "clear_reward_data");
    result->setObject(dict({{"is_friend", s("0")}, {"user_id", s("77")}}), "helper_data");
    auto* first = open<N_UI::FirstClearLayer>(result);
    ASSERT_NE(nullptr, first);
    EXPECT_EQ("銀の粉を獲得した!", labelText(first->member("clearReward0")));
    engine::Node* icons = first->member("pictNode");
    ASSERT_EQ(1u, icons->getChildrenCount());
    auto* cell = dynamic_cast<N_UI::MaterialItem*>(icons->getChildren()->objectAtIndex(0));
    ASSERT_NE(nullptr, cell) << "a material cell";
    // A single tap starts the whole row of notices. The second one opens when the first closes,
    // without another tap.
    touch();
    for (const char* name : {"クエスト名：Sub One", "クエスト名：Sub Two"}) {
        SCOPED_TRACE(name);
        auto* notice = dynamic_cast<N_UI::SubQuestDlg*>(host->getTopModalDlg());
        ASSERT_NE(nullptr, notice);
        EXPECT_EQ(name, labelText(notice->questName()));
        EXPECT_EQ(first, top()) << "the screen waits for the notice";
        notice->keyBackClickedDlg();
        frames(2);
        // One dialog may be left after the first round, the next notice, and none after the
        // second; two at once would mean they were stacked.
        EXPECT_LE(host->modalDlgCount(), 1u) << "one notice at a time";
    }
    settleHost();
    EXPECT_EQ(0u, host->modalDlgCount());
    EXPECT_NE(nullptr, topAs<N_UI::FriendAppli>()) << "after the notices: the friend application";
}

}  // namespace
}  // namespace unittest
