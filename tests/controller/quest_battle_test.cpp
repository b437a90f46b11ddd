// The quest controller around a battle: the battle configuration with the stamina animation and
// the tutorial marker, and the battle result mirrored into the tables for every outcome.
#include "QuestWorld.h"
#include "UI/BaseScene.h"
#include "controller/QuestController.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/base/Value.h"
#include "engine/scene/Director.h"
#include "model/Deck.h"
#include "model/User.h"
#include "server/QuestDesk.h"
#include "server/ScriptedAnswer.h"

using engine::Array;
using engine::Dictionary;
using standin::ScriptedAnswer;
using testsupport::ResultScreen;
using testsupport::text;

namespace {

class QuestBattleTest : public QuestWorldTest {
protected:
    void SetUp() override {
        QuestWorldTest::SetUp();
        m_controller = new QuestController();
        // Stage 102 is the one report() names: not cleared, with an old time attack of one star
        // and 120, so a win has something to overwrite. Stage 701 has area 0 and takes its area
        // name from an event.
        put("u_quest_stage", {{{"stage_id", "101"}, {"area_id", "1"}, {"stage_clear", "1"}},
                              {{"stage_id", "102"}, {"area_id", "1"}, {"stage_clear", "0"}, {"timeattack_star", "1"},
                               {"timeattack_record", "120"}},
                              {{"stage_id", "701"}, {"area_id", "0"}, {"stage_clear", "1"}}});
        put("u_quest_area", {{{"area_id", "1"}, {"area_clear", "0"}, {"progress", "2"}}});
        put("u_quest_world", {{{"world_id", "1"}, {"world_clear", "0"}}});
        put("u_quest_event", {{{"event_id", "7"}, {"event_clear", "0"}}});
    }
    void TearDown() override {
        // The controller is released only after settle() has returned, and before the base fixture
        // goes down.
        settle();
        m_controller->release();
        QuestWorldTest::TearDown();
    }
    static engine::SEL_CallFuncO onResult() { return callfuncO_selector(ResultScreen::onResult); }
    // Reads the user in memory, while stored() reads the table. The two are kept apart because
    // they may differ on purpose, as the stones do after a first clear.
    std::string user(const char* key) {
        User* u = User::getInstance();
        std::string value = text(u->getProperties(), key);
        User::destroyInstance();
        return value;
    }
    std::string stored(const char* key) { return cell("SELECT * FROM u_user_info", key); }
    // A null or anything but an Array gives an empty vector, since the cast then yields null. An
    // element that is not a String becomes "?" and is not dropped, so a wrong type fails the
    // comparison and the positions stay aligned.
    static std::vector<std::string> strings(engine::Object* list) {
        std::vector<std::string> out;
        if (auto* a = dynamic_cast<Array*>(list))
            for (engine::Object* o : a->objects()) {
                auto* s = dynamic_cast<engine::String*>(o);
                out.push_back(s ? s->str() : "?");
            }
        return out;
    }
    std::vector<std::string> column(const std::string& sql, const char* key) {
        std::vector<std::string> out;
        if (Array* rows = select(sql))
            for (engine::Object* o : rows->objects()) out.push_back(text(o, key));
        return out;
    }
    // The report of a battle as the battle exit builds it.
    static Dictionary* report(int win) {
        Dictionary* d = texts({{"battle_uid", "b-778"}});
        // These go in as Integers because the desk checks types: a battle_seq sent as the text "1"
        // is refused. For win the tests use 1 for won, 0 with giveup for given up and -1 for a
        // declined continue.
        d->setObject(engine::Integer::create(102), "stage_id");
        d->setObject(engine::Integer::create(1), "battle_seq");
        d->setObject(Array::create(), "seq");
        d->setObject(engine::Integer::create(win), "win");
        return d;
    }
    // The delivered reply's data after a result request.
    Dictionary* sendResult(Dictionary* params) {
        // A new screen per call means that one result is enough to wait for. Without a result the
        // function returns null, so callers have to check before they read the data.
        ResultScreen* s = keep(ResultScreen::create());
        EXPECT_TRUE(m_controller->setBattleResult(s, onResult(), params));
        if (!waitResults(s, 1)) return nullptr;
        EXPECT_EQ("dictionary", s->last("data-type"));
        return dynamic_cast<Dictionary*>(s->lastResult()->objectForKey("data"));
    }

    QuestController* m_controller = nullptr;
};

TEST_F(QuestBattleTest, AWonFirstClearIsMirroredEverywhere) {
    // The header's profile holds the user meanwhile, as it does in the game.
    User* held = User::getInstance();
    Dictionary* data = sendResult(report(1));
    ASSERT_NE(nullptr, data);

    // Player: the reply's values, then the dropped gold and the helper's friend points; the
    // first-clear gold, mana and stones are taken off the mirrored counts, for the first-clear
    // screen adds them back as it shows them.
    EXPECT_EQ("8", user("level"));
    EXPECT_EQ("4200", user("money"));
    EXPECT_EQ("250", user("village_point"));
    EXPECT_EQ("30", user("stamina"));
    EXPECT_EQ("1718422000", user("stamina_all_recovery_time"));
    EXPECT_EQ("45", user("max_stamina"));
    EXPECT_EQ("10", user("friend_point"));
    // Memory shows 20 while the table holds 25: the five first-clear stones are held back in
    // memory only, and adding them on the first-clear screen brings both to the same number.
    EXPECT_EQ("20", user("magic_stone_num"));
    EXPECT_EQ("25", stored("magic_stone_num"));
    EXPECT_EQ("2", cell("SELECT * FROM u_recipe_material WHERE recipe_material_id = '41'", "num"))
        << "the other reward items reach the item controller";

    // Deck units: new level, experience and friendship; 1000 marks the unit loved, 999 does not;
    // the uid without a row keeps the lists aligned.
    EXPECT_EQ("6", cell("SELECT * FROM u_unitbox WHERE unit_uid = '501'", "level"));
    EXPECT_EQ("650", cell("SELECT * FROM u_unitbox WHERE unit_uid = '501'", "exp"));
    EXPECT_EQ("1000", cell("SELECT * FROM u_unitbox WHERE unit_uid = '502'", "friendship"));
    EXPECT_EQ("0", cell("SELECT * FROM u_collection WHERE unit_id = '11'", "loved_flg"));
    EXPECT_EQ("1", cell("SELECT * FROM u_collection WHERE unit_id = '12'", "loved_flg"));
    auto* deck = dynamic_cast<Dictionary*>(data->objectForKey("deck_unit_data"));
    ASSERT_NE(nullptr, deck);
    // The old experience has to be read before the row is updated: 500 is reported here although
    // the row of 501 already holds 650. The unknown uid 999 fills the third place with "0", "0"
    // and an empty unit id, so the same index means the same unit in all three lists.
    EXPECT_EQ(strings(deck->objectForKey("before_exps")), (std::vector<std::string>{"500", "300", "0"}));
    EXPECT_EQ(strings(deck->objectForKey("next_exps")), (std::vector<std::string>{"700", "500", "0"}));
    EXPECT_EQ(strings(deck->objectForKey("unit_ids")), (std::vector<std::string>{"11", "12", ""}));
    // An unknown deck uid must not create a unit row.
    EXPECT_EQ("<no row>", cell("SELECT * FROM u_unitbox WHERE unit_uid = '999'", "unit_uid"));

    // New units: a kind new to the book is a first get once; a known kind never.
    std::vector<std::string> firstGets;
    for (engine::Object* o : dynamic_cast<Array*>(data->objectForKey("drop_unit_records"))->objects())
        firstGets.push_back(text(o, "is_first_get"));
    // The flag is added to each record of the delivered reply: the first drop is a kind new to the
    // collection, the second is not.
    EXPECT_EQ(firstGets, (std::vector<std::string>{"1", "0"}));
    auto* reward = dynamic_cast<Dictionary*>(data->objectForKey("clear_reward_data"));
    EXPECT_EQ("0", text(dynamic_cast<Array*>(reward->objectForKey("reward_unit"))->objectAtIndex(0), "is_first_get"));
    // Beside the two seeded units stand three new ones, two drops and one clear reward.
    EXPECT_EQ(column("SELECT * FROM u_unitbox ORDER BY unit_uid", "unit_uid"),
              (std::vector<std::string>{"501", "502", "601", "602", "603"}));
    // is_first_get is meant for the reply alone; the stored unit must not carry it.
    EXPECT_EQ("<absent>", text(select("SELECT * FROM u_unitbox WHERE unit_uid = '601'")->objectAtIndex(0), "is_first_get"));

    // Stage, area, time attack, unlocks and names.
    EXPECT_EQ("1", cell("SELECT * FROM u_quest_stage WHERE stage_id = '102'", "stage_clear"));
    EXPECT_EQ("1", cell("SELECT * FROM u_quest_area WHERE area_id = '1'", "area_clear"));
    // The better time replaces the old one: one star and 120 become three stars and 88.25.
    EXPECT_EQ("3", cell("SELECT * FROM u_quest_stage WHERE stage_id = '102'", "timeattack_star"));
    EXPECT_EQ("88.25", cell("SELECT * FROM u_quest_stage WHERE stage_id = '102'", "timeattack_record"));
    // The ids stand in the order the unlocks were taken up, not in numeric order. The sorted table
    // below has the same three added to the seeded 101, 102 and 701.
    EXPECT_EQ(strings(data->objectForKey("unlock_stage_ids")), (std::vector<std::string>{"103", "201", "104"}));
    EXPECT_EQ(column("SELECT * FROM u_quest_stage ORDER BY stage_id", "stage_id"),
              (std::vector<std::string>{"101", "102", "103", "104", "201", "701"}));
    EXPECT_EQ("0", cell("SELECT * FROM u_quest_stage WHERE stage_id = '201'", "stage_clear"));
    // Stage 201 lies in an area that had no row, so unlocking it must also create area 2 and world
    // 2; otherwise the stage would have no parents in the tables.
    EXPECT_EQ("2", cell("SELECT * FROM u_quest_stage WHERE stage_id = '201'", "area_id"));
    EXPECT_EQ(column("SELECT * FROM u_quest_area ORDER BY area_id", "area_id"), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(column("SELECT * FROM u_quest_world ORDER BY world_id", "world_id"),
              (std::vector<std::string>{"1", "2"}));
    auto* stage = dynamic_cast<Dictionary*>(data->objectForKey("stage_data"));
    EXPECT_EQ("森の奥", text(stage, "stage_name"));
    EXPECT_EQ("はじまりの森", text(stage, "area_name"));
    // Gives back the instance taken at the top of the test; the calls inside user() pair up on
    // their own.
    User::destroyInstance();
    (void)held;
}

TEST_F(QuestBattleTest, LossesAndGiveUpsSetStonesAndStamina) {
    struct Case {
        const char* name;
        int win;
        bool giveUp;
        const char* exp501;
        const char* stones;
        const char* stamina;
        bool unlocked;
    };
    // The order matters because both cases run on the same tables. The given-up battle leaves unit
    // 501 at 500, which the second case needs as its old experience; the other way round, the
    // first would find 560.
    const Case cases[] = {
        {"given up", 0, true, "500", "17", "21", false},
        {"declined continue", -1, false, "560", "18", "22", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Dictionary* params = report(c.win);
        // Only the given-up case carries this key, and the desk answers it with its own reply.
        if (c.giveUp) params->setObject(engine::String::create("1"), "giveup");
        Dictionary* data = sendResult(params);
        ASSERT_NE(nullptr, data);
        EXPECT_EQ(c.exp501, cell("SELECT * FROM u_unitbox WHERE unit_uid = '501'", "exp"));
        EXPECT_EQ(c.stones, user("magic_stone_num"));
        // Memory and table agree here, unlike after a won first clear, for no first-clear reward
        // is held back.
        EXPECT_EQ(c.stones, stored("magic_stone_num"));
        EXPECT_EQ(c.stamina, user("stamina"));
        EXPECT_EQ("1718422100", user("stamina_all_recovery_time"));
        // A declined continue still unlocks stage 104, stored as not cleared, while giving up must
        // leave no row for it.
        EXPECT_EQ(c.unlocked ? "0" : "<no row>", cell("SELECT * FROM u_quest_stage WHERE stage_id = '104'", "stage_clear"));
        if (c.unlocked) {
            EXPECT_EQ(strings(data->objectForKey("unlock_stage_ids")), (std::vector<std::string>{"104"}));
            auto* deck = dynamic_cast<Dictionary*>(data->objectForKey("deck_unit_data"));
            EXPECT_EQ(strings(deck->objectForKey("before_exps")), (std::vector<std::string>{"500", "300"}));
        } else {
            EXPECT_FALSE(data->objectForKey("unlock_stage_ids"));
        }
        // The request empties battle_uid in the caller's own dictionary, which held "b-778"
        // before. A report is therefore used up by sending it, and the loop builds a new one for
        // each case.
        EXPECT_EQ("", text(params, "battle_uid"));
    }
}

TEST_F(QuestBattleTest, AnEventStageWonAgainIsNamedAfterItsEvent) {
    // The stage is won again, is_new_clear being 0, but the reply still brings an area clear and a
    // clear reward that unlocks 201. Both must be ignored, while the drop's unlock of 104 counts
    // in any win.
    m_server->script("quest/set_battledata",
                     ScriptedAnswer::ok(R"({"win":"1","user_data":{"level":"9"},)"
                                        R"("stage_data":{"stage_id":"701","is_new_clear":"0","is_area_clear":"1"},)"
                                        R"("clear_reward_data":{"reward_unit_unlock":["201"]},)"
                                        R"("drop_unit_unlock":[{"unlock_stage_id":"104"}],"timeattack_star":"2",)"
                                        R"("timeattack_record":""})"));
    User* u = User::getInstance();
    // user_data in this reply has only a level. A money value that differs from the others in use
    // makes it visible if the missing key were stored as empty or zero.
    u->setUserProperty("money", engine::String::create("777"));
    User::destroyInstance();
    Dictionary* data = sendResult(report(1));
    ASSERT_NE(nullptr, data);
    EXPECT_EQ("0", cell("SELECT * FROM u_quest_event WHERE event_id = '7'", "event_clear")) << "not a first clear";
    EXPECT_EQ(strings(data->objectForKey("unlock_stage_ids")), (std::vector<std::string>{"104"}))
        << "the first-clear rewards are not read";
    EXPECT_EQ("", cell("SELECT * FROM u_quest_stage WHERE stage_id = '701'", "timeattack_record"))
        << "an empty record stores nothing";
    // The scripted stage data holds ids and flags but no names, so both names are filled in on
    // this side; for an event stage the area name is the event's.
    auto* stage = dynamic_cast<Dictionary*>(data->objectForKey("stage_data"));
    EXPECT_EQ("祭りの広場", text(stage, "stage_name"));
    EXPECT_EQ("夜祭り", text(stage, "area_name"));
    EXPECT_EQ("9", user("level"));
    EXPECT_EQ("777", user("money")) << "values the reply leaves out stay as they were";
}

TEST_F(QuestBattleTest, UidsPastTheIntRangeSentAsNumbersFindTheirUnits) {
    // 2147483650 is no 32-bit float; 3000000000 is one. Both must read back as their digits.
    put("u_unitbox", {{{"unit_uid", "3000000000"}, {"unit_id", "11"}, {"level", "5"}, {"exp", "500"},
                       {"friendship", "0"}, {"is_new", "0"}, {"is_using", "1"}, {"favorite_flg", "0"}},
                      {{"unit_uid", "2147483650"}, {"unit_id", "12"}, {"level", "3"}, {"exp", "300"},
                       {"friendship", "0"}, {"is_new", "0"}, {"is_using", "1"}, {"favorite_flg", "0"}}});
    // Every value is a bare JSON number here, so each uid has to be turned back into its exact
    // digits before it can match the text in the table.
    m_server->script("quest/set_battledata",
                     ScriptedAnswer::ok(R"({"win":1,"user_data":{"level":8},)"
                                        R"("deck_unit_data":{"unit_uids":[3000000000,2147483650],)"
                                        R"("unit_levels":[6,4],"unit_exps":[650,420],"unit_friendships":[999,1000]},)"
                                        R"("drop_unit_records":[{"unit_uid":4000000001,"unit_id":13,"level":1,"exp":0}],)"
                                        R"("stage_data":{"stage_id":102,"is_new_clear":0,"is_area_clear":0}})"));
    Dictionary* data = sendResult(report(1));
    ASSERT_NE(nullptr, data);
    EXPECT_EQ("6", cell("SELECT * FROM u_unitbox WHERE unit_uid = '3000000000'", "level"));
    EXPECT_EQ("650", cell("SELECT * FROM u_unitbox WHERE unit_uid = '3000000000'", "exp"));
    EXPECT_EQ("4", cell("SELECT * FROM u_unitbox WHERE unit_uid = '2147483650'", "level"));
    EXPECT_EQ("1000", cell("SELECT * FROM u_unitbox WHERE unit_uid = '2147483650'", "friendship"));
    // The friendship of 1000 must reach the collection through the unit's row, since the reply
    // names only the uid; unit 12 is found only if that uid matched.
    EXPECT_EQ("1", cell("SELECT * FROM u_collection WHERE unit_id = '12'", "loved_flg"));
    auto* deck = dynamic_cast<Dictionary*>(data->objectForKey("deck_unit_data"));
    ASSERT_NE(nullptr, deck);
    EXPECT_EQ(strings(deck->objectForKey("before_exps")), (std::vector<std::string>{"500", "300"}));
    EXPECT_EQ(strings(deck->objectForKey("unit_ids")), (std::vector<std::string>{"11", "12"}));
    // A dropped unit keeps its uid's digits in the table.
    EXPECT_EQ("13", cell("SELECT * FROM u_unitbox WHERE unit_uid = '4000000001'", "unit_id"));
    // The uids sort as text, so "2147483650" comes before "501" although its number is larger.
    EXPECT_EQ(column("SELECT * FROM u_unitbox ORDER BY unit_uid", "unit_uid"),
              (std::vector<std::string>{"2147483650", "3000000000", "4000000001", "501", "502"}));
}

TEST_F(QuestBattleTest, TheConfigurationWaitsForTheStaminaAnimation) {
    N_UI::BaseScene* host = enterHost();
    ASSERT_NE(nullptr, host);
    ResultScreen* s = keep(ResultScreen::create());
    ASSERT_TRUE(m_controller->setBattleConfig(s, onResult(), texts({{"deck_num", "3"}})));
    Deck* decks = Deck::getInstance();
    // Stops at the moment the deck has been switched but the animation still runs. The next two
    // checks rely on that gap: nothing delivered yet, and stamina still at the old 50.
    ASSERT_TRUE(pumpUntil([&] { return decks->getActiveDeckId() == 3; }));
    EXPECT_TRUE(s->results.empty()) << "deck 3 is active before the animation ends";
    EXPECT_EQ("50", user("stamina")) << "the stamina is stored only after the animation";
    ASSERT_TRUE(waitResults(s, 1));
    Deck::destroyInstance();
    EXPECT_EQ("40", user("stamina"));
    EXPECT_EQ("1718422200", user("stamina_all_recovery_time"));
    Dictionary* delivered = s->lastResult();
    // Compares pointers, not contents: the screen gets the very object the controller keeps, so a
    // change made through one is seen through the other.
    EXPECT_EQ(m_controller->getBattleConfig(), delivered) << "the kept reply itself";
    // Unlike a battle result, this reply is handed over without the data-type key.
    EXPECT_EQ("<absent>", text(delivered, "data-type"));
    EXPECT_EQ("4", text(delivered->objectForKey("battle_data"), "tutorial_battle_id"));

    // A refusal comes at once and changes nothing.
    m_server->script("quest/set_savedata",
                     ScriptedAnswer::ok(R"({"is_success":"0","code":"1","current_stamina":"3","max_stamina":"60"})"));
    ASSERT_TRUE(m_controller->setBattleConfig(s, onResult(), texts({{"deck_num", "1"}})));
    ASSERT_TRUE(waitResults(s, 2));
    EXPECT_EQ("1", s->last("code"));
    EXPECT_EQ("40", user("stamina"));
    decks = Deck::getInstance();
    EXPECT_EQ(3, decks->getActiveDeckId());
    Deck::destroyInstance();
}

TEST_F(QuestBattleTest, TheBattleTutorialMarksOnlyAnUnclearedStageOfTheFirstArea) {
    put("u_quest_stage", {{{"stage_id", "103"}, {"area_id", "1"}, {"stage_clear", "0"}},
                          {{"stage_id", "201"}, {"area_id", "2"}, {"stage_clear", "0"}}});
    // Stage 102 is uncleared and in area 1, 101 is cleared, 201 lies in area 2 and 999 has no row.
    // Stage 103 is uncleared in area 1 as well and still gets no marker, so those two conditions
    // alone are not enough.
    const std::pair<const char*, const char*> cases[] = {
        {"102", "4"}, {"101", "<absent>"}, {"103", "<absent>"}, {"201", "<absent>"}, {"999", "<absent>"}};
    ResultScreen* s = keep(ResultScreen::create());
    size_t n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        // stage_data is JSON text inside the JSON reply, hence the escaped quotes; it has to be
        // parsed a second time before the stage id can be read.
        m_server->script("quest/set_savedata",
                         ScriptedAnswer::ok(std::string(R"({"is_success":"1","deck_id":"1","battle_data":{"stage_data":"{\"stage_id\":\")") +
                                            c.first + R"(\"}"}})"));
        ASSERT_TRUE(m_controller->setBattleConfig(s, onResult(), texts({{"deck_num", "1"}})));
        // All cases share one screen, so the number of results to wait for grows by one each
        // round.
        ASSERT_TRUE(waitResults(s, ++n));
        EXPECT_EQ(c.second, text(s->lastResult()->objectForKey("battle_data"), "tutorial_battle_id"));
    }
}

}  // namespace

namespace {

// checkReport returns an empty string for a report it accepts and a reason otherwise. A battle_seq
// that is missing, text, a fraction or a list with content is refused; only a whole number or an
// empty list passes.
TEST(QuestDeskReports, BattleSeqIsAnIntegerOrAnEmptyList) {
    const std::pair<const char*, bool> cases[] = {
        {R"("battle_seq":1)", true},     {R"("battle_seq":[])", true},   {R"("battle_seq":[1])", false},
        {R"("battle_seq":"1")", false},  {R"("battle_seq":1.5)", false}, {R"("other":1)", false},
    };
    for (const auto& c : cases) {
        // Everything but battle_seq is well formed, so a refusal can only come from the part under
        // test.
        std::string request = std::string(R"({"func":"quest/set_battledata","params":{"battle_uid":"","stage_id":102,)") +
                              c.first + R"(,"seq":[2],"win":1}})";
        EXPECT_EQ(c.second, standin::QuestDesk::checkReport(request).empty()) << c.first;
    }
    // The entries of seq have to be integers as well: the text "2" is refused where the number 2
    // passes above.
    EXPECT_FALSE(standin::QuestDesk::checkReport(
                     R"({"params":{"battle_uid":"","stage_id":1,"battle_seq":1,"seq":["2"],"win":1}})")
                     .empty());
    // Here the types are right and only the value is wrong: win accepts 1, 0 and -1 in these
    // tests, but not 2.
    EXPECT_FALSE(standin::QuestDesk::checkReport(
                     R"({"params":{"battle_uid":"","stage_id":1,"battle_seq":1,"seq":[2],"win":2}})")
                     .empty());
}

// A reply set answers first, for the desk's functions and any other it holds a file of; the
// desk's own files answer what the set leaves out, and a malformed report is refused all the same.
TEST(QuestDeskReplySet, TheSetsFilesAnswerFirstAndTheDesksOtherwise) {
    // The text stops right after the win key; each use adds the value and the closing braces, so
    // the same report serves for won, lost, given up and malformed.
    const std::string report = R"({"func":"quest/set_battledata","params":{"battle_uid":"","stage_id":202,)"
                               R"("battle_seq":1,"seq":[1],"win":)";
    // The slash in a function name becomes an underscore in the file name, so deck/get leads to
    // deck_get.json, and a battle report adds _won, _lost or _giveup by its content. The two names
    // without the quest_road/ prefix are the desk's own files, used because the set has none for
    // them.
    const struct {
        const char* func;
        std::string request;
        const char* file;  // the reply file expected, "" for no answer
    } cases[] = {
        {"quest", "{}", "quest_road/quest.json"},
        {"deck/get", "{}", "quest_road/deck_get.json"},
        {"quest/get_helperlist", "{}", "quest_get_helperlist.json"},
        {"quest/set_battledata", report + "1}}", "quest_road/quest_set_battledata_won.json"},
        {"quest/set_battledata", report + "-1}}", "quest_road/quest_set_battledata_lost.json"},
        {"quest/set_battledata", report + R"(0,"giveup":"1"}})", "quest_set_battledata_giveup.json"},
        {"village", "{}", ""},
    };
    standin::QuestDesk desk;
    // The set is given as the start of a file name, so the trailing slash belongs to it.
    desk.useReplySet("quest_road/");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.func) + " " + c.request);
        standin::ScriptedAnswer answer;
        const bool answered = desk.answer(c.func, c.request, answer);
        ASSERT_EQ(*c.file != '\0', answered);
        if (answered) {
            // Without this check, a file that could not be read would compare equal to an empty
            // body and the case would pass for nothing.
            ASSERT_FALSE(standin::QuestDesk::fixture(c.file).empty());
            EXPECT_EQ(standin::QuestDesk::fixture(c.file), answer.body);
        }
    }
    standin::ScriptedAnswer refused;
    // A refusal counts as an answer: the call returns true and the body carries the refusal code.
    // Only a function the desk does not know returns false.
    ASSERT_TRUE(desk.answer("quest/set_battledata", report + "2}}", refused));
    EXPECT_NE(std::string::npos, refused.body.find(standin::QuestDesk::kRefusedCode)) << refused.body;
    // Without the set the desk's own files answer, and only its functions.
    standin::QuestDesk plain;
    standin::ScriptedAnswer answer;
    ASSERT_TRUE(plain.answer("quest", "{}", answer));
    EXPECT_EQ(standin::QuestDesk::fixture("quest.json"), answer.body);
    EXPECT_FALSE(plain.answer("deck/get", "{}", answer));
}

}  // namespace

TEST_F(QuestBattleTest, AReportWithAnEmptyBattleNumberIsAcceptedAndAMalformedOneRefused) {
    Dictionary* params = report(-1);
    // Replaces the number 1 that report() put in, so the empty list goes the whole way through the
    // controller and not just into the desk's check.
    params->setObject(Array::create(), "battle_seq");
    EXPECT_NE(nullptr, sendResult(params)) << "an empty list is accepted";

    Dictionary* bad = report(-1);
    bad->setObject(engine::String::create("one"), "battle_seq");
    ResultScreen* s = keep(ResultScreen::create());
    // The call returns true even for a malformed report, because the refusal only comes back with
    // the server's reply.
    ASSERT_TRUE(m_controller->setBattleResult(s, onResult(), bad));
    ASSERT_TRUE(pumpUntil([] { return topDialog() != nullptr; }));
    // The title contains the desk's own refusal code, which shows that the dialog comes from this
    // refusal and not from some other error.
    EXPECT_EQ(std::string("エラーが発生しました(") + standin::QuestDesk::kRefusedCode + ")", titleOf(topDialog()));
    // The screen hears nothing of a refused report; the dialog is the only sign of it.
    EXPECT_TRUE(s->results.empty());
}
