// Evolution: the material summary, the request from the mix model's selection, and the answer
// replacing the base by the evolved unit in the box and the decks.
#include <string>

#include "RoadFixture.h"
#include "UI/BaseScene.h"
#include "UI/Unit/BaseSelect.h"
#include "controller/EvolutionController.h"
#include "engine/base/String.h"

using namespace road;

namespace {

const auto kResult = callfuncO_selector(Listener::onResult);

// The seeded box, decks and accessories are shared by the tests, and several expected values below
// follow from which uid is in a deck, marked as a favourite or wearing an accessory.
class EvolutionControllerTest : public RoadTest {
protected:
    void SetUp() override {
        RoadTest::SetUp();
        // Unit 1 is the base: it sits in decks 1 and 2 and wears accessory 70. Of the four units
        // of kind 201, 11 is in use and a favourite, 12 is a favourite, and 13 and 15 are free.
        // Unit 14 is the one of kind 305, with an empty favourite mark.
        sql("INSERT INTO u_unitbox (unit_uid, unit_id, is_using, favorite_flg, accessory_uid) VALUES "
            "('1', '100', '1', '0', '70'), ('11', '201', '1', '1', ''), ('12', '201', '0', '1', ''), "
            "('13', '201', '0', '0', ''), ('14', '305', '0', '', ''), ('15', '201', '0', '0', '');"
            "INSERT INTO u_deck (deck_id, active, leader_pos, unit_uid_1, unit_uid_2) VALUES "
            "('1','1','2','9','1'), ('2','0','1','1',''), ('3','0','1','8','');"
            "INSERT INTO u_accessory (accessory_uid, accessory_id, unit_uid, unit_id) VALUES "
            "('70', '4', '1', '100'), ('71', '5', '13', '201');");
        setUser({{"money", "900"}});
        controller = keep(new EvolutionController());
        controller->release();
    }
    // Builds an evolution row with five material places. A place holding "0" asks for nothing, so
    // the two fixed at "0" must add no entry to the summary.
    static engine::Dictionary* evolution(const char* u1, const char* u2, const char* u3) {
        return row({{"evo_unit_id", "101"}, {"unit_id_1", u1}, {"unit_id_2", u2}, {"unit_id_3", u3},
                    {"unit_id_4", "0"}, {"unit_id_5", "0"}, {"hp", "1"}, {"cost", "2"}, {"atk", "3"}});
    }
    // Joins the strings of an array with commas. A missing key reads "<absent>", which keeps it
    // apart from an empty array, which reads as an empty string.
    static std::string list(engine::Object* entry, const char* key) {
        std::string out;
        auto* a = dynamic_cast<engine::Array*>(dynamic_cast<engine::Dictionary*>(entry)->objectForKey(key));
        if (!a) return "<absent>";
        for (engine::Object* o : *a) out += (out.empty() ? "" : ",") + dynamic_cast<engine::String*>(o)->str();
        return out;
    }
    EvolutionController* controller = nullptr;
};

TEST_F(EvolutionControllerTest, MaterialSummary) {
    // Equal kinds are folded into one entry: 201, 201, 305 gives 201 with a need of 2 and 305 with
    // a need of 1, in the order of the places.
    engine::Array* info = controller->getMaterialDetailInfo(evolution("201", "201", "305"));
    ASSERT_EQ(2u, info->count());
    engine::Object* first = info->objectAtIndex(0);
    EXPECT_EQ("201", text(first, "unit_id"));
    EXPECT_EQ("2", text(first, "need_num"));
    // total_cnt takes in all four owned units of the kind, while unit_uids lists just the free
    // ones, 13 and 15. Two free units meet the need of two, so no reasons are given.
    EXPECT_EQ("4", text(first, "total_cnt"));
    EXPECT_EQ("13,15", list(first, "unit_uids"));
    EXPECT_EQ("1", text(first, "is_enough"));
    EXPECT_EQ("<absent>", list(first, "reasons"));
    engine::Object* second = info->objectAtIndex(1);
    EXPECT_EQ("305", text(second, "unit_id"));
    EXPECT_EQ("1", text(second, "is_enough")) << "a missing favourite mark counts as none";

    // Three units of the kind left: one in a deck (also a favourite), one a favourite, one free.
    sql("DELETE FROM u_unitbox WHERE unit_uid='15';");
    // Units 11, 12 and 13 are left, so the total of 3 would cover the need of 2, but 13 alone is
    // free. The reasons therefore speak of the units held back and not of too few owned.
    engine::Object* short3 = controller->getMaterialDetailInfo(evolution("201", "201", "0"))->objectAtIndex(0);
    EXPECT_EQ("3", text(short3, "total_cnt"));
    EXPECT_EQ("13", list(short3, "unit_uids"));
    EXPECT_EQ("0", text(short3, "is_enough"));
    EXPECT_EQ("3,4", list(short3, "reasons"));
    // Kind 305 is owned once and needed twice, so here the total itself falls short and reason 2
    // stands alone.
    engine::Object* few = controller->getMaterialDetailInfo(evolution("305", "305", "0"))->objectAtIndex(0);
    EXPECT_EQ("2", list(few, "reasons"));
}

TEST_F(EvolutionControllerTest, TheRequestSendsTheNeededUidsAndTheAnswerIsMirrored) {
    engine::Dictionary* selection = row({{"base", "1"}, {"base_unit_id", "100"}, {"evo_unit_id", "101"}});
    // The request takes its material uids from this summary, so it has to be built while the units
    // are still in the box.
    selection->setObject(controller->getMaterialDetailInfo(evolution("201", "201", "305")), "materials");
    controller->setSelectedItem(selection);
    // The null among the materials must be passed over without stopping the removal of 15 and 14
    // after it. initUnit has no is_using, is_new or exp, so the values checked below are filled in
    // by the controller.
    answer("evolve/evolve", R"({"base":"1","materials":["13",null,"15","14"],"last_unit_uid":"50","evo_unit_id":"101",
        "changeDeck":"1","after_money":"400","unlock_stage_ids":[],
        "initUnit":{"unit_id":"101","level":"1","atk":"300","hp":"400","accessory_uid":"70"}})");
    ASSERT_TRUE(controller->requestEvolve(listener, kResult));
    EXPECT_EQ("uEvoComplete_0", controller->getTag());
    ASSERT_TRUE(waitFor(listener, 1));
    EXPECT_EQ("evolve/evolve", sent()[0].func);
    EXPECT_EQ("1", sent()[0].param("base"));
    // The uids of the summary's entries are joined in order into one text: 13 and 15 for kind 201,
    // then 14 for kind 305.
    EXPECT_EQ("[13,15,14]", sent()[0].param("materials"));

    engine::Dictionary* r = listener->last();
    EXPECT_EQ("OK", text(r, "result"));
    // The answer's last_unit_uid is handed on under the name last_unit_id. The fields lie flat in
    // the result, with no data dictionary around them.
    EXPECT_EQ("50", text(r, "last_unit_id"));
    EXPECT_EQ("101", text(r, "evo_unit_id"));
    EXPECT_EQ("<absent>", text(r, "data"));

    engine::Dictionary* evolved = rowOf("SELECT * FROM u_unitbox WHERE unit_uid='50'");
    EXPECT_EQ("101", text(evolved, "unit_id"));
    // The mark comes with the deck change: in the test without changeDeck the same new unit reads
    // an empty is_using, although its base was marked too.
    EXPECT_EQ("1", text(evolved, "is_using"));
    EXPECT_EQ("1", text(evolved, "is_new"));
    EXPECT_EQ("0", text(evolved, "exp"));
    // The base goes as well as the three materials; its place is taken by the new row 50.
    EXPECT_TRUE(rowsOf("SELECT * FROM u_unitbox WHERE unit_uid IN ('1','13','14','15')").empty());
    // Accessory 70 follows from the base to the evolved unit, while 71, worn by the consumed unit
    // 13, ends up on no unit.
    EXPECT_EQ("50", text(rowOf("SELECT * FROM u_accessory WHERE accessory_uid='70'"), "unit_uid"));
    EXPECT_EQ("", text(rowOf("SELECT * FROM u_accessory WHERE accessory_uid='71'"), "unit_uid"));
    // Uid 1 is replaced by 50 wherever it stood, second in deck 1 and first in deck 2. The leader
    // position stays, so the evolved unit leads deck 1, and deck 3, which did not hold uid 1, is
    // unchanged.
    EXPECT_EQ("50", text(rowOf("SELECT * FROM u_deck WHERE deck_id='1'"), "unit_uid_2"));
    EXPECT_EQ("2", text(rowOf("SELECT * FROM u_deck WHERE deck_id='1'"), "leader_pos"));
    EXPECT_EQ("50", text(rowOf("SELECT * FROM u_deck WHERE deck_id='2'"), "unit_uid_1"));
    EXPECT_EQ("8", text(rowOf("SELECT * FROM u_deck WHERE deck_id='3'"), "unit_uid_1"));
    EXPECT_EQ("400", userValue("money"));
    EXPECT_EQ(1u, rowsOf("SELECT * FROM u_collection WHERE unit_id='101'").size());
}

// An answer that carries no "after_money" leaves the player's money as it was.
TEST_F(EvolutionControllerTest, AnAnswerWithoutTheMoneyKeepsThePlayersMoney) {
    controller->setSelectedItem(row({{"base", "1"}}));
    // waitFor is given the total number of results so far, not the number of new ones, so the
    // count has to grow with each pass.
    size_t delivered = 0;
    // The first body has an empty data dictionary, the second a full evolution lacking just the
    // money; both must leave the 900 from SetUp.
    for (const char* body : {R"({"result":"OK","data":{}})",
                             R"({"result":"OK","data":{"base":"1","materials":[],"last_unit_uid":"50",
                                 "evo_unit_id":"101","initUnit":{"unit_id":"101"}}})"}) {
        SCOPED_TRACE(body);
        answerRaw("evolve/evolve", body);
        ASSERT_TRUE(controller->requestEvolve(listener, kResult));
        ASSERT_TRUE(waitFor(listener, ++delivered));
        EXPECT_EQ("900", userValue("money"));
    }
}

TEST_F(EvolutionControllerTest, WithoutDeckChangeTheDecksStay) {
    // This selection has no "materials" key, and the request must still carry an empty list, "[]",
    // for it.
    controller->setSelectedItem(row({{"base", "1"}}));
    answer("evolve/evolve", R"({"base":"1","materials":[],"last_unit_uid":"50","evo_unit_id":"101",
        "after_money":"1","initUnit":{"unit_id":"101"}})");
    controller->requestEvolve(listener, kResult);
    ASSERT_TRUE(waitFor(listener, 1));
    EXPECT_EQ("[]", sent()[0].param("materials"));
    // Without changeDeck in the answer, deck 2 goes on naming uid 1 and the new unit gets no mark.
    EXPECT_EQ("1", text(rowOf("SELECT * FROM u_deck WHERE deck_id='2'"), "unit_uid_1"));
    EXPECT_EQ("", text(rowOf("SELECT * FROM u_unitbox WHERE unit_uid='50'"), "is_using"));
}

// An "OK" answer without a data dictionary mirrors nothing: no unit, no collection entry, no
// money, no deck; the listener still hears "OK", and nothing more.
TEST_F(EvolutionControllerTest, AnOkAnswerWithoutDataChangesNothing) {
    // Turns a query's rows into one text, so a single comparison covers every column and shows
    // added, removed or altered rows alike. The queries sort by id to keep the order of rows from
    // mattering.
    const auto dump = [this](const char* query) {
        std::string out;
        for (engine::Dictionary* r : rowsOf(query)) {
            for (const auto& e : *r) out += e.first + "=" + RequestController::textOf(e.second) + ";";
            out += "\n";
        }
        return out;
    };
    const char* const tables[] = {"SELECT * FROM u_unitbox ORDER BY unit_uid", "SELECT * FROM u_deck ORDER BY deck_id",
                                  "SELECT * FROM u_accessory ORDER BY accessory_uid",
                                  "SELECT * FROM u_collection ORDER BY unit_id",
                                  "SELECT * FROM u_quest_stage ORDER BY stage_id"};
    // Four ways of having no data dictionary: the key missing, null, an array and a plain string.
    // The array even holds plausible fields, which must not be read.
    const char* const bodies[] = {R"({"result":"OK"})", R"({"result":"OK","data":null})",
                                  R"({"result":"OK","data":[{"base":"1","last_unit_uid":"50"}]})",
                                  R"({"result":"OK","data":"1"})"};
    controller->setSelectedItem(row({{"base", "1"}}));
    size_t delivered = 0;
    for (const char* body : bodies) {
        SCOPED_TRACE(body);
        // The snapshot is taken anew for each body, so a change is blamed on the body that caused
        // it.
        std::vector<std::string> before;
        for (const char* t : tables) before.push_back(dump(t));
        answerRaw("evolve/evolve", body);
        ASSERT_TRUE(controller->requestEvolve(listener, kResult));
        ASSERT_TRUE(waitFor(listener, ++delivered));
        engine::Dictionary* r = listener->last();
        // "result" must be the one key delivered; empty entries for the missing unit fields would
        // fail here.
        EXPECT_EQ(1u, r->count());
        EXPECT_EQ("OK", text(r, "result"));
        for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(before[i], dump(tables[i])) << tables[i];
        EXPECT_EQ("900", userValue("money"));
    }
    EXPECT_FALSE(hasDialog());
}

TEST_F(EvolutionControllerTest, ErrorDialogs) {
    struct Case {
        const char *code, *text;
    } cases[] = {{"130103", "必要なモンスターが足りません"},
                 {"130104", "LvMAXでないと進化することができません"},
                 {"130105", "進化に必要なゴールドが足りません"}};
    N_UI::BaseScene* host = makeHost(false);
    for (const Case& c : cases) {
        // The scripted reason "x" must not be shown: the dialog's text is picked by the code.
        m_server->script("evolve/evolve", standin::ScriptedAnswer::error(c.code, "x"));
        controller->requestEvolve(listener, kResult);
        // The wait is for the dialog and not for a result of the listener.
        ASSERT_TRUE(pumpUntil([] { return hasDialog(); })) << c.code;
        EXPECT_EQ("！進化できません！", dialogTitle());
        EXPECT_EQ(c.text, dialogText());
        pressDialog();
        // The host's button changes during the press itself, but the unit picker is looked for
        // after settle(), which lets the change of screen finish.
        EXPECT_EQ(N_UI::BaseScene::kSceneUnit, host->getSelectedButton());
        settle();
        auto* picker = dynamic_cast<N_UI::BaseSelect*>(host->_topLayer());
        ASSERT_NE(picker, nullptr) << c.code;
        EXPECT_EQ(1, picker->getType());
    }
    // Three refused evolutions leave all six seeded units in the box.
    EXPECT_EQ(6u, rowsOf("SELECT * FROM u_unitbox").size());
}

}  // namespace
