// The opening tutorial's local data: the team, the battle hand-off built from the tutorial
// masters (and loaded by the battle loader), the simulated player state and the scripted draws.
#include "battle/BattleDataManager.h"
#include "battle/BattleUserData.h"
#include "controller/TutorialController.h"
#include "engine/base/Array.h"
#include "engine/base/Clock.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/device/JsonReader.h"
#include "model/Player.h"
#include "model/RowValue.h"
#include "model/Tutorial.h"
#include "model/UnitBox.h"
#include "model/User.h"
#include "services/JsonBridge.h"
#include "support/ControllerWorld.h"
#include "support/TestSupport.h"

using engine::Array;
using engine::Dictionary;
using testsupport::text;

namespace {

// Fills the master tables with a small tutorial and starts each test at checkpoint 1 with no drawn
// unit. Tests move on by calling progress(), and the controller made in SetUp picks up the new
// state at its next call.
class TutorialLocalTest : public testsupport::ControllerWorld {
protected:
    void SetUp() override {
        ControllerWorld::SetUp();
        // Every unit shares the same base values and growth pattern; only id, rarity, leader skill
        // and skill list vary. A difference in attack between two statuses therefore comes from
        // level and rarity, not from the base row.
        auto unitRow = [](const char* id, const char* rarity, const char* leader, const char* skills) {
            return Row{{"unit_id", id},           {"name", std::string("ユニット") + id},
                       {"rarity", rarity},        {"cost", "10"},
                       {"atk", "100"},            {"atk_max", "200"},
                       {"hp", "1000"},            {"hp_max", "2000"},
                       {"growth_pattern_id", "1"}, {"growth_type_id", "1"},
                       {"leader_skill_id", leader}, {"unit_skill_ids", skills},
                       {"serif_win", "勝った"},   {"serif_sortie", "出撃"},
                       {"move_spd", "10"},        {"atk_spd", "1.5"},
                       {"atk_range", "50"},       {"unit_size", "1"}};
        };
        // The rows include the edge cases: leader skill "0" for none, an empty skill list, and
        // ",5,,6," with empty parts that have to vanish. Unit 501 is in no team and serves only as
        // the drop of stage 3.
        put("m_unit", {unitRow("101", "2", "7", "3,4"), unitRow("102", "3", "0", ""), unitRow("201", "3", "7", ",5,,6,"),
                       unitRow("202", "4", "0", "8"), unitRow("301", "1", "0", ""), unitRow("401", "5", "9", "2"),
                       unitRow("501", "4", "0", "")});
        // Thresholds are totals and count as reached when equalled: 11 is level 1, 30 is level 2
        // and 100 is level 3. The team tests pick their experience to land on these edges.
        put("m_unit_growth_level_pattern", {{{"pattern", "1"}, {"level", "1"}, {"exp", "0"}},
                                            {{"pattern", "1"}, {"level", "2"}, {"exp", "30"}},
                                            {{"pattern", "1"}, {"level", "3"}, {"exp", "100"}},
                                            {{"pattern", "1"}, {"level", "4"}, {"exp", "500"}}});
        // The only growth row fits rarity 5 at level 3, which among these units means 401 alone.
        // It makes the helper's level visible in its status.
        put("m_unit_growth_type", {{{"type", "1"}, {"level", "3"}, {"rarity", "5"}, {"growth_rate", "0.5"}}});
        put("m_unit_leader_skill", {{{"leader_skill_id", "7"}, {"name", "剛力"}, {"description", "攻撃力が上がる"}},
                                    {{"leader_skill_id", "9"}, {"name", "守護"}, {"description", "体力が上がる"}}});
        // The grant type decides when a row joins the team: rental rows early on, initial rows
        // later, and the material row only when no bonus is asked for. The 90 in init_exp is that
        // bonus.
        put("m_tutorial_unit", {{{"tutorial_id", "1"}, {"grant_type", "rental"}, {"unit_id", "101"}},
                                {{"tutorial_id", "1"}, {"grant_type", "rental"}, {"unit_id", "102"}},
                                {{"tutorial_id", "1"}, {"grant_type", "initial"}, {"unit_id", "201"}},
                                {{"tutorial_id", "1"}, {"grant_type", "initial"}, {"unit_id", "202"}},
                                {{"tutorial_id", "1"}, {"grant_type", "material"}, {"unit_id", "301"}, {"init_exp", "90"}}});
        // Stages differ only in id and drop, where "0" means no drop. The rewards are alike, so
        // the 20 user experience, 300 money and 3 stamina reappear in the player state test
        // whichever stage they are read from.
        auto stage = [](const char* id, const char* drop) {
            return Row{{"tutorial_id", "1"},      {"tutorial_stage_id", id}, {"stage_name", std::string("試練") + id},
                       {"area_name", "はじまりの森"}, {"battle_bg_no", "4"},     {"enemy_tower_no", "2"},
                       {"enemy_tower_hp", "1500"}, {"no_repeat", "1"},       {"limit_time", "180"},
                       {"drop_unit_id", drop},     {"unit_exp", "10"},       {"user_exp", "20"},
                       {"money", "300"},           {"village_point", "40"},  {"stamina", "3"}};
        };
        put("m_tutorial_quest_stage", {stage("1", "0"), stage("2", "0"), stage("3", "501")});
        // Gives the helper its own level 3, independent of the team's experience.
        put("m_tutorial_battle_helper", {{{"tutorial_id", "1"}, {"unit_id", "401"}, {"unit_level", "3"}}});
        put("m_tutorial_battle_enemy_unit", {{{"enemy_unit_id", "1"}, {"chara_id", "900"}, {"name", "スライム"},
                                              {"hp", "300"}, {"atk", "20"}, {"move_spd", "8"}, {"lv", "1"}}});
        // Each stage gets one cost row and two appearances. One cost row in a hand-off shows that
        // the other stages were filtered out, and two appearances show which of them carries the
        // drop.
        for (const char* s : {"1", "2", "3"}) {
            put("m_tutorial_battle_cost_lv", {{{"stage_id", s}, {"level", "1"}, {"cost", "0"}, {"recovery_per_sec", "2"},
                                               {"capacity", "100"}}});
            put("m_tutorial_battle_stage_appear_time",
                {{{"stage_id", s}, {"battle_seq", "1"}, {"seq", "1"}, {"spawn_time", "2"}, {"enemy_unit_id", "1"}},
                 {{"stage_id", s}, {"battle_seq", "1"}, {"seq", "2"}, {"spawn_time", "6"}, {"enemy_unit_id", "1"}}});
        }
        // The 21 of level 2 is exactly the starting experience 1 plus the 20 of one battle, which
        // puts the player right on the threshold.
        put("m_user_levelup_param", {{{"level", "1"}, {"exp", "0"}, {"stamina", "10"}},
                                     {{"level", "2"}, {"exp", "21"}, {"stamina", "12"}},
                                     {{"level", "3"}, {"exp", "60"}, {"stamina", "14"}}});
        progress("1", "");
        m_controller = new TutorialController();
    }
    // The battle manager goes first and the base fixture last, so the controller is released while
    // the world it was built in still stands.
    void TearDown() override {
        voskbattle::BattleDataManager::releaseInstance();
        settle();
        m_controller->release();
        ControllerWorld::TearDown();
    }
    // Saves the state and then drops the instance, so the controller has to find the new
    // checkpoint and unit through a fresh one. An empty drawn text stands for no drawn unit, as
    // "0" does.
    void progress(const std::string& checkpoint, const std::string& drawn) {
        Tutorial* t = Tutorial::getInstance();
        t->setProperty("tutorial_id", engine::String::create("1"));
        t->setProperty("checkpoint", engine::String::create(checkpoint));
        t->setProperty("unit_id", engine::String::create(drawn));
        t->save();
        Tutorial::destroyInstance();
    }
    // Joins one field of each element with commas, which checks membership and order in a single
    // comparison. With a null key the elements themselves are the values, as in a skill list. The
    // list must not be null, since it is dereferenced at once.
    static std::string ids(Array* list, const char* key = "unit_id") {
        std::string out;
        for (engine::Object* o : *list) out += (out.empty() ? "" : ",") + (key ? text(o, key) : RowValue::textOf(o));
        return out;
    }
    // A value of the hand-off read back as engine objects.
    static engine::Object* parsed(Dictionary* handOff, const char* key) {
        // The nested values of the hand-off are JSON texts, so they have to be parsed before they
        // can be looked into. The result may be an Array or a Dictionary, and callers cast it to
        // the one they expect.
        return JsonBridge::JSONObjectWithString(text(handOff, key));
    }
    // Created in SetUp and released in TearDown; tests only borrow it.
    TutorialController* m_controller = nullptr;
};

TEST_F(TutorialLocalTest, TheTeamFollowsTheCheckpointAndTheMaterialBonus) {
    // Early on the lent team; the first unit gets the material's experience.
    Array* team = m_controller->getActiveDeckUnits(true, "10");
    EXPECT_EQ("101,102", ids(team));
    Dictionary* first = dynamic_cast<Dictionary*>(team->objectAtIndex(0));
    EXPECT_EQ("3", text(first, "level")) << "10 + 90 reaches the threshold of level 3";
    // The second unit gets no material bonus. Its 11 stays below the 30 of level 2.
    EXPECT_EQ("1", text(team->objectAtIndex(1), "level")) << "10 + 1";
    EXPECT_EQ("10", text(first, "exp")) << "without the bonus";
    // Leader skill 7 is described as raising attack, yet the team row carries buffed values equal
    // to the plain ones.
    EXPECT_EQ(text(first, "hp"), text(first, "buffed_hp"));
    EXPECT_EQ(text(first, "atk"), text(first, "buffed_atk"));
    // The total that level 4 asks for, not the remainder of 400. It follows the level reached with
    // the bonus, although the exp shown is still 10.
    EXPECT_EQ("500", text(first, "next_exp"));
    EXPECT_EQ("1", text(first, "growth_pattern_id"));
    EXPECT_EQ("1", text(first, "unit_skill_level"));
    EXPECT_EQ("剛力", text(first, "leader_skill_name"));
    EXPECT_EQ("攻撃力が上がる", text(first, "leader_skill_effect"));
    // Leader skill "0" yields an empty text, not a missing key, so readers of the row find the
    // field either way.
    EXPECT_EQ("", text(team->objectAtIndex(1), "leader_skill_name")) << "no leader skill";
    EXPECT_EQ("出撃", text(first, "serif_sortie"));

    // Past checkpoint 2 without the bonus: initial and material rows, the first moved last.
    progress("3", "");
    team = m_controller->getActiveDeckUnits(false, "29");
    // Table order is 201, 202, 301; moving the first to the end gives 202, 301, 201. With the
    // bonus flag set, the same checkpoint gives 201, 202: no material row and no move.
    EXPECT_EQ("202,301,201", ids(team));
    // 29 + 1 = 30 lands exactly on the threshold of level 2, so one point less would leave every
    // unit at level 1.
    for (engine::Object* o : *team) EXPECT_EQ("2", text(o, "level")) << "every status at expText + 1";

    // A drawn unit leads; past checkpoint 5 the bonus moves to the second unit.
    progress("6", "401");
    team = m_controller->getActiveDeckUnits(true, "10");
    // The drawn unit is put in front of the initial rows, which keep their table order.
    EXPECT_EQ("401,201,202", ids(team));
    EXPECT_EQ("1", text(team->objectAtIndex(0), "level"));
    // 201 now gets 10 + 90 = 100 and reaches level 3, while the drawn unit in front has 11 and
    // stays at level 1.
    EXPECT_EQ("3", text(team->objectAtIndex(1), "level"));
    progress("3", "0");
    EXPECT_EQ("201,202", ids(m_controller->getActiveDeckUnits(true, "10"))) << "\"0\" is no drawn unit";
}

TEST_F(TutorialLocalTest, TheFirstBattlesHandOffHoldsTheLentTeamAndLoads) {
    Dictionary* handOff = m_controller->getTutoBattleData("1");
    EXPECT_EQ("1", text(handOff, "tutorial_battle_id"));
    auto* user = dynamic_cast<Dictionary*>(parsed(handOff, "user_data"));
    ASSERT_NE(nullptr, user);
    EXPECT_EQ("1", text(user, "user_id"));
    // The player's own tower. The 1500 of the stage row belongs to the enemy's tower and appears
    // in battle_data.
    EXPECT_EQ("3000", text(user, "tower_hp"));
    EXPECT_EQ("1", text(user, "level"));
    // No helper joins the first battle, which is written as "0" and not left out.
    EXPECT_EQ("0", text(user, "helper_skill_id"));
    // Taken from the first deck entry, unit 101.
    EXPECT_EQ("7", text(user, "leader_skill_id"));

    auto* deck = dynamic_cast<Array*>(parsed(handOff, "player_deck"));
    ASSERT_NE(nullptr, deck);
    // The lent units have no box entry of their own, so the unit id serves both as the unique id
    // and as the character id.
    EXPECT_EQ("101,102", ids(deck, "uid"));
    EXPECT_EQ("101,102", ids(deck, "chara_id"));
    Dictionary* first = dynamic_cast<Dictionary*>(deck->objectAtIndex(0));
    // The discount mark goes to the first entry alone; on the others the key is absent, not "0".
    EXPECT_EQ("1", text(first, "discount"));
    EXPECT_EQ("<absent>", text(deck->objectAtIndex(1), "discount"));
    // The deck repeats some team fields under the names used in battle: level as lv, serif_sortie
    // as serif and serif_win as serif_2.
    EXPECT_EQ(text(first, "level"), text(first, "lv"));
    EXPECT_EQ("出撃", text(first, "serif"));
    EXPECT_EQ("勝った", text(first, "serif_2"));
    // The master's text "3,4" becomes an array of two. An empty text becomes an array of length
    // zero, not a missing key, so the list can be walked in both cases.
    EXPECT_EQ("3,4", ids(dynamic_cast<Array*>(first->objectForKey("unit_skill_id")), nullptr));
    EXPECT_EQ(0u, dynamic_cast<Array*>(dynamic_cast<Dictionary*>(deck->objectAtIndex(1))->objectForKey("unit_skill_id"))->count());

    auto* stage = dynamic_cast<Dictionary*>(parsed(handOff, "stage_data"));
    EXPECT_EQ("試練1", text(stage, "stage_name"));
    EXPECT_EQ("はじまりの森", text(stage, "area_name"));
    EXPECT_EQ("4", text(stage, "bg_no"));
    EXPECT_EQ("1", text(stage, "battle_uid"));
    EXPECT_EQ("1", text(stage, "stage_id"));
    auto* battles = dynamic_cast<Array*>(parsed(handOff, "battle_data"));
    // One battle per tutorial stage, numbered 1 to match the battle_seq of the appearance rows.
    ASSERT_EQ(1u, battles->count());
    EXPECT_EQ("1", text(battles->objectAtIndex(0), "battle_seq"));
    EXPECT_EQ("1500", text(battles->objectAtIndex(0), "enemy_tower_hp"));
    EXPECT_EQ("180", text(battles->objectAtIndex(0), "limit_time"));
    auto* enemies = dynamic_cast<Array*>(parsed(handOff, "enemy_deck"));
    // Both appearances name enemy 1, and the deck lists that enemy once.
    ASSERT_EQ(1u, enemies->count());
    EXPECT_EQ("スライム", text(enemies->objectAtIndex(0), "name"));
    // The enemy master row has no skill column, yet the deck entry still carries an array.
    EXPECT_NE(nullptr, dynamic_cast<Array*>(dynamic_cast<Dictionary*>(enemies->objectAtIndex(0))->objectForKey("unit_skill_id")));
    EXPECT_EQ(1u, dynamic_cast<Array*>(parsed(handOff, "cost_lv"))->count());
    auto* appear = dynamic_cast<Array*>(parsed(handOff, "appear_time"));
    ASSERT_EQ(2u, appear->count());
    EXPECT_EQ("<absent>", text(appear->objectAtIndex(0), "drop_unit_id")) << "no drop at this stage";

    voskbattle::BattleDataManager* dm = voskbattle::BattleDataManager::getInstance();
    // The loader gets the very dictionary checked above, so its keys and JSON texts have to be the
    // ones the loader reads. The battle number then comes back as an integer.
    EXPECT_EQ(0, dm->loadData(handOff));
    EXPECT_EQ(1, dm->getTutorialId());
    EXPECT_TRUE(dm->isTutorial());
    EXPECT_EQ(2u, dm->getPlayerDeck()->count());
    EXPECT_EQ(3000, dm->getPlayerUserData()->tower_hp);
}

TEST_F(TutorialLocalTest, TheThirdBattleMovesTheLeaderAndAddsTheHelperAndTheDrop) {
    // Checkpoint 4 stands for the third battle and is past 2, so the team comes from the initial
    // rows 201 and 202.
    progress("4", "");
    Dictionary* handOff = m_controller->getTutoBattleData("3");
    EXPECT_EQ("3", text(handOff, "tutorial_battle_id"));
    auto* deck = dynamic_cast<Array*>(parsed(handOff, "player_deck"));
    ASSERT_NE(nullptr, deck);
    // Two team units, one empty slot and the helper. The empty slot keeps the helper in the fourth
    // place although the team has only two units.
    ASSERT_EQ(4u, deck->count());
    // The team order 201, 202 is turned round for this battle, so 202 leads.
    EXPECT_EQ("202", text(deck->objectAtIndex(0), "uid"));
    EXPECT_EQ("201", text(deck->objectAtIndex(1), "uid"));
    EXPECT_EQ(0u, dynamic_cast<Dictionary*>(deck->objectAtIndex(2))->count()) << "an empty team slot";
    Dictionary* helper = dynamic_cast<Dictionary*>(deck->objectAtIndex(3));
    EXPECT_EQ("401", text(helper, "uid"));
    EXPECT_EQ("3", text(helper, "lv"));
    EXPECT_EQ("1", text(helper, "discount"));
    UnitBox* box = UnitBox::getInstance();
    EXPECT_EQ(text(box->getUnitStatus("401", "3"), "atk"), text(helper, "atk")) << "the status at the helper's level";
    // Shows that the comparison above can tell levels apart: through the growth row for rarity 5
    // at level 3, the two attacks differ.
    EXPECT_NE(text(box->getUnitStatus("401", "1"), "atk"), text(helper, "atk"));
    // Lets go of the instance this test fetched for the comparison, before the battle loader runs.
    UnitBox::destroyInstance();
    EXPECT_EQ("2", ids(dynamic_cast<Array*>(helper->objectForKey("unit_skill_id")), nullptr));
    // The helper is built from a status as the team is, but the fields that only the team needs
    // are taken out. Its level remains as lv.
    for (const char* teamOnly : {"level", "exp", "unit_skill_level", "buffed_hp", "buffed_atk", "leader_skill_name",
                                 "leader_skill_effect", "unit_level"})
        EXPECT_EQ("<absent>", text(helper, teamOnly)) << teamOnly;
    // The mark belongs to the place, not the unit: it is now on 202, the new first entry, and not
    // on 201. The helper has one of its own.
    EXPECT_EQ("1", text(deck->objectAtIndex(0), "discount"));
    EXPECT_EQ("<absent>", text(deck->objectAtIndex(1), "discount"));
    EXPECT_EQ("5,6", ids(dynamic_cast<Array*>(dynamic_cast<Dictionary*>(deck->objectAtIndex(1))->objectForKey("unit_skill_id")), nullptr))
        << "empty parts are left out";

    auto* user = dynamic_cast<Dictionary*>(parsed(handOff, "user_data"));
    // Unit 202 has leader skill "0". A 7 here would mean the id was read from 201, before the
    // move.
    EXPECT_EQ("0", text(user, "leader_skill_id")) << "that of the new first entry";
    // The leader skill of helper 401.
    EXPECT_EQ("9", text(user, "helper_skill_id"));

    auto* appear = dynamic_cast<Array*>(parsed(handOff, "appear_time"));
    // Only the first appearance carries the drop. Its rarity 4 is looked up in the master row of
    // unit 501, as the stage row holds just the id.
    EXPECT_EQ("501", text(appear->objectAtIndex(0), "drop_unit_id"));
    EXPECT_EQ("4", text(appear->objectAtIndex(0), "drop_unit_rarity"));
    EXPECT_EQ("<absent>", text(appear->objectAtIndex(1), "drop_unit_id"));

    voskbattle::BattleDataManager* dm = voskbattle::BattleDataManager::getInstance();
    EXPECT_EQ(0, dm->loadData(handOff));
    EXPECT_EQ(3, dm->getTutorialId());
}

TEST_F(TutorialLocalTest, OnlyTheTutorialsBattleCheckpointsNameABattleScript) {
    // The stage asked for is "2" each time, so the script number depends on the checkpoint alone:
    // 1, 2 and 4 give scripts 1, 2 and 3, and the others leave the key out.
    const struct {
        const char* checkpoint;
        const char* id;
    } cases[] = {{"1", "1"}, {"2", "2"}, {"3", "<absent>"}, {"4", "3"}, {"5", "<absent>"}, {"0", "<absent>"}};
    for (const auto& c : cases) {
        progress(c.checkpoint, "");
        EXPECT_EQ(c.id, text(m_controller->getTutoBattleData("2"), "tutorial_battle_id")) << c.checkpoint;
    }
    // A hand-off without a script number still loads; the battle then counts as an ordinary one.
    progress("3", "");
    voskbattle::BattleDataManager* dm = voskbattle::BattleDataManager::getInstance();
    EXPECT_EQ(0, dm->loadData(m_controller->getTutoBattleData("2")));
    EXPECT_FALSE(dm->isTutorial());
}

TEST_F(TutorialLocalTest, TheSimulatedPlayerStateIsWrittenIntoTheUser) {
    // A fixed clock makes the recovery time an exact value. It lives on this test's stack, so the
    // source must be set back before the test returns.
    engine::ManualClock clock;
    clock.setSeconds(1718452800);
    engine::Clock::setSource(&clock);
    Player::setup();
    // Reads one property through a fresh User and drops that instance again, so each check sees
    // what a new instance loads. The text is copied out before the instance goes.
    auto user = [](const char* key) {
        User* u = User::getInstance();
        std::string v = text(u->getProperties(), key);
        User::destroyInstance();
        return v;
    };
    // Before the first battle: experience 1, nothing spent.
    m_controller->updateUserData(false, false);
    EXPECT_EQ("1", user("level"));
    EXPECT_EQ("1", user("exp"));
    EXPECT_EQ("10", user("stamina"));
    EXPECT_EQ("10", user("max_stamina"));
    EXPECT_EQ("21", user("next_exp")) << "the experience of the next level's row";
    EXPECT_EQ("10", user("stamina_plus_time"));
    // Stamina is full, so the time of full recovery is the present moment of the clock set above.
    EXPECT_EQ("1718452800", user("stamina_all_recovery_time"));
    // The stones are absent, not zero, as long as the first flag is false.
    EXPECT_EQ("<absent>", user("magic_stone_num"));
    // The Player set up earlier sees the new maximum too, without being set up again.
    EXPECT_EQ(10, Player::get()->maxStamina());

    // At checkpoint 5 the status carries the first battle's rewards, and the stones are given.
    progress("5", "");
    m_controller->updateUserData(true, false);
    // 1 + 20, the user experience of one stage.
    EXPECT_EQ("21", user("exp"));
    // The comparison differs from that of units: a unit reaches a level at exactly its threshold,
    // whereas the player at 21 of 21 is still level 1.
    EXPECT_EQ("1", user("level")) << "a threshold equal to the experience is not yet reached";
    EXPECT_EQ("300", user("money"));
    EXPECT_EQ("40", user("village_point"));
    EXPECT_EQ("7", user("stamina")) << "10 less the 3 spent";
    EXPECT_EQ("25", user("magic_stone_num"));
    // The second flag leaves the experience and rewards alone and only fills the stamina up to its
    // maximum of 10.
    m_controller->updateUserData(true, true);
    EXPECT_EQ("10", user("stamina")) << "full";
    // Asks the table directly, so the state has been written and does not live in the User object
    // alone.
    EXPECT_EQ("21", cell("SELECT * FROM u_user_info", "exp")) << "stored";
    // The Player is disposed while the manual clock is still installed, and only then is the
    // source reset.
    Player::dispose();
    engine::Clock::setSource(nullptr);
}

TEST_F(TutorialLocalTest, TheScriptedDrawsReportTheirUnits) {
    // The checkpoint is still 1, where the team would be the lent units, yet the draw lists the
    // later team in its moved order.
    Dictionary* friendDraw = m_controller->makeDataFriendGacha();
    // The count is a scripted 5 and does not follow from the lists, which hold three units.
    EXPECT_EQ("5", text(friendDraw, "gacha_count"));
    EXPECT_EQ("202,301,201", ids(dynamic_cast<Array*>(friendDraw->objectForKey("unit_ids")), nullptr));
    // The lists run in parallel: position by position 202 has rarity 4, 301 has 1 and 201 has 3.
    EXPECT_EQ("4,1,3", ids(dynamic_cast<Array*>(friendDraw->objectForKey("unit_rarities")), nullptr));
    EXPECT_EQ("0,0,0", ids(dynamic_cast<Array*>(friendDraw->objectForKey("new_unit")), nullptr));
    auto* records = dynamic_cast<Array*>(friendDraw->objectForKey("unit_records"));
    ASSERT_EQ(3u, records->count());
    EXPECT_EQ("ユニット202", text(records->objectAtIndex(0), "name"));

    // The rare draw reports the unit kept in the tutorial progress, so one has to be stored first.
    progress("6", "401");
    Dictionary* rare = m_controller->makeDataRareGacha();
    EXPECT_EQ("1", text(rare, "gacha_count"));
    EXPECT_EQ("401", ids(dynamic_cast<Array*>(rare->objectForKey("unit_ids")), nullptr));
    EXPECT_EQ("5", ids(dynamic_cast<Array*>(rare->objectForKey("unit_rarities")), nullptr));
    // Even the drawn unit is not marked as new.
    EXPECT_EQ("0", ids(dynamic_cast<Array*>(rare->objectForKey("new_unit")), nullptr));
    EXPECT_EQ("ユニット401", text(dynamic_cast<Array*>(rare->objectForKey("unit_records"))->objectAtIndex(0), "name"));
}

}  // namespace
