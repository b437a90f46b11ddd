// Reinforcement: the "enhance" request from the shared selection, the answer mirrored into the
// base, the consumed materials, money and stages; the local preview; the error dialogs.
#include <string>

#include "RoadFixture.h"
#include "UI/BaseScene.h"
#include "UI/Unit/BaseSelect.h"
#include "controller/ReinforcementController.h"
#include "engine/base/String.h"

using namespace road;

namespace {

const auto kResult = callfuncO_selector(Listener::onResult);

// The base is unit 1, and units 2 to 4 serve as materials. Unit 2 wears accessory 70, which shows
// what happens to equipment when its wearer is consumed. The tests share these rows with the local
// preview, so the growth numbers below decide both its levels and its attack and hp.
class ReinforcementControllerTest : public RoadTest {
protected:
    void SetUp() override {
        RoadTest::SetUp();
        // The growth rates are percentages of the way from the starting value to the maximum. At
        // level 2 the rate is 50: attack is 100 + 201 * 0.5 = 200.5, expected as 201, and hp is 50
        // + 100 * 0.5 = 100. At level 3 the rate is 80: attack is 260.8, expected as 261, and hp
        // is 130. The pattern has a level 6 although the unit's maximum is 5.
        sql("INSERT INTO m_unit (unit_id, name, rarity, race_id, atk, atk_max, hp, hp_max, max_level, "
            "growth_type_id, growth_pattern_id) VALUES (10, '剣士', 3, 2, 100, 301, 50, 150, 5, 1, 1);"
            "INSERT INTO m_unit_growth_level_pattern (pattern, level, exp) VALUES "
            "(1, 1, 0), (1, 2, 100), (1, 3, 300), (1, 4, 600), (1, 5, 1000), (1, 6, 2000);"
            "INSERT INTO m_unit_growth_type (type, level, rarity, growth_rate) VALUES (1, 2, 3, 50), (1, 3, 3, 80);"
            "INSERT INTO m_unit_mix_material_base (rarity, exp) VALUES (1, 100);"
            "INSERT INTO m_unit_mix_special_material (unit_id, exp) VALUES (22, 5000);"
            "INSERT INTO m_quest_stage (stage_id, area_id, stage_name) VALUES (301, 30, 's');"
            "INSERT INTO u_unitbox (unit_uid, unit_id, level, exp, atk, hp, friendship) VALUES "
            "('1', '10', '1', '0', '100', '50', '0'), ('2', '20', '1', '0', '1', '1', '0'), "
            "('3', '20', '1', '0', '1', '1', '0'), ('4', '20', '1', '0', '1', '1', '0');"
            "INSERT INTO u_accessory (accessory_uid, accessory_id, unit_uid, unit_id) VALUES ('70', '4', '2', '20');");
        setUser({{"money", "5000"}});
        controller = keep(new ReinforcementController());
        controller->release();
    }

    // The attack of 111 and hp of 55 differ from the stored row's 100 and 50, so a result tells
    // whether it came from this dictionary, from the table or from the growth calculation.
    static engine::Dictionary* base(const char* level = "1", const char* exp = "0") {
        return row({{"unit_uid", "1"}, {"unit_id", "10"}, {"rarity", "3"}, {"race_id", "2"}, {"level", level},
                    {"exp", exp}, {"growth_type_id", "1"}, {"growth_pattern_id", "1"}, {"atk", "111"}, {"hp", "55"}});
    }
    // Rarity is fixed at 1, the one rarity with a row in m_unit_mix_material_base, so an ordinary
    // material starts from 100 experience.
    static engine::Dictionary* material(const char* uid, const char* unitId, const char* race, const char* level,
                                        const char* exp) {
        return row({{"unit_uid", uid}, {"unit_id", unitId}, {"rarity", "1"}, {"race_id", race}, {"level", level},
                    {"exp", exp}});
    }
    ReinforcementController* controller = nullptr;
};

// The four cases are a null base, an empty base, a null list and an empty list. Each has to be
// refused by the return value alone, with neither a request nor a callback.
TEST_F(ReinforcementControllerTest, NothingIsSentWithoutBaseOrMaterials) {
    struct Case {
        engine::Dictionary* base;
        engine::Array* materials;
    } cases[] = {
        {nullptr, rows({material("2", "20", "3", "1", "0")})},
        {engine::Dictionary::create(), rows({material("2", "20", "3", "1", "0")})},
        {base(), nullptr},
        {base(), engine::Array::create()},
    };
    for (const Case& c : cases) {
        controller->setSelectedBaseItem(c.base);
        controller->setSelectedMaterialItem(c.materials);
        EXPECT_FALSE(controller->requestReinforce(listener, kResult));
    }
    // Gives a request sent by mistake time to show up; without the wait the two checks below could
    // pass too early.
    settle();
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(listener->results.empty());
}

TEST_F(ReinforcementControllerTest, TheAnswerIsMirrored) {
    controller->setSelectedBaseItem(base());
    controller->setSelectedMaterialItem(rows({material("2", "20", "3", "1", "0"), material("3", "20", "3", "1", "0")}));
    // The after_ values end up in the base's own columns, for example after_exp in exp. The
    // unlocked stage comes as a bare id, without its area.
    answer("enhance", R"({"success_status":"1","unit_id":"10","unit_uid":"1","after_exp":"200","after_level":"2",
        "after_atk":"201","after_hp":"100","after_unit_skill_level":"2","friendship":"7","after_money":"4800",
        "before_level":"1","unlock_stage_ids":["301"]})");
    ASSERT_TRUE(controller->requestReinforce(listener, kResult));
    EXPECT_EQ("uReinforceComplete_0", controller->getTag());
    // The selection changes before the reply: the units sent are the ones consumed.
    controller->setSelectedMaterialItem(rows({material("4", "20", "3", "1", "0")}));
    ASSERT_TRUE(waitFor(listener, 1));

    ASSERT_EQ(1u, sent().size());
    EXPECT_EQ("enhance", sent()[0].func);
    EXPECT_EQ("1", sent()[0].param("base"));
    EXPECT_EQ("2,3", sent()[0].param("materials"));

    engine::Dictionary* stored = rowOf("SELECT * FROM u_unitbox WHERE unit_uid='1'");
    EXPECT_EQ("200", text(stored, "exp"));
    EXPECT_EQ("2", text(stored, "level"));
    EXPECT_EQ("201", text(stored, "atk"));
    EXPECT_EQ("100", text(stored, "hp"));
    EXPECT_EQ("2", text(stored, "unit_skill_level"));
    EXPECT_EQ("7", text(stored, "friendship"));
    // Units 2 and 3 were named in the request and are gone, while unit 4, selected only after
    // sending, keeps its row. Reading the selection at reply time would delete the wrong unit.
    EXPECT_TRUE(rowsOf("SELECT * FROM u_unitbox WHERE unit_uid IN ('2','3')").empty());
    EXPECT_EQ(1u, rowsOf("SELECT * FROM u_unitbox WHERE unit_uid='4'").size());
    // Accessory 70 was worn by the consumed unit 2. Its row survives with the wearer cleared, so
    // the player can equip it again.
    EXPECT_EQ("", text(rowOf("SELECT * FROM u_accessory"), "unit_uid"));
    EXPECT_EQ("4800", userValue("money"));
    // The area 30 is not in the answer; it matches the m_quest_stage row for stage 301.
    EXPECT_EQ("30", text(rowOf("SELECT * FROM u_quest_stage WHERE stage_id='301'"), "area_id"));

    // The reply empties the selection even though it was replaced after sending, so unit 4 is no
    // longer selected although it was not consumed.
    EXPECT_EQ(0u, controller->getSelectedMaterialItem()->count());
    engine::Dictionary* selected = controller->getSelectedBaseItem();
    EXPECT_EQ("2", text(selected, "level"));
    // The selected base takes over the new level but gains no friendship key, although the table
    // row did receive the 7. A screen that needs the friendship cannot read it from the selection.
    EXPECT_EQ("<absent>", text(selected, "friendship"));
    ASSERT_NE(nullptr, dynamic_cast<engine::Array*>(selected->objectForKey("unlock_stage_ids")));

    engine::Dictionary* r = listener->last();
    // The listener gets exactly two keys, the result and the answer under data.
    EXPECT_EQ(2u, r->count());
    EXPECT_EQ("OK", text(r, "result"));
    EXPECT_EQ("1", text(r->objectForKey("data"), "success_status"));
}

TEST_F(ReinforcementControllerTest, OneMaterialSendsItsUidAlone) {
    controller->setSelectedBaseItem(base());
    controller->setSelectedMaterialItem(rows({material("3", "20", "3", "1", "0")}));
    answer("enhance", R"({"unit_uid":"1","after_level":"1","after_money":"1","unlock_stage_ids":[]})");
    controller->requestReinforce(listener, kResult);
    ASSERT_TRUE(waitFor(listener, 1));
    // A single material is sent as its bare uid, with no separator.
    EXPECT_EQ("3", sent()[0].param("materials"));
    // An answer that unlocks nothing still leaves an array on the base, just an empty one, so a
    // reader can count it without treating the key as optional.
    EXPECT_EQ(0u, dynamic_cast<engine::Array*>(controller->getSelectedBaseItem()->objectForKey("unlock_stage_ids"))->count());
    EXPECT_EQ("1", userValue("money"));
}

// An answer that carries no "after_money" leaves the player's money as it was.
TEST_F(ReinforcementControllerTest, AnAnswerWithoutTheMoneyKeepsThePlayersMoney) {
    controller->setSelectedBaseItem(base());
    controller->setSelectedMaterialItem(rows({material("3", "20", "3", "1", "0")}));
    answer("enhance", R"({"unit_uid":"1","after_level":"2","unlock_stage_ids":[]})");
    controller->requestReinforce(listener, kResult);
    ASSERT_TRUE(waitFor(listener, 1));
    EXPECT_EQ("5000", userValue("money"));
}

// The cost in these cases fits 100 times the base's level times the number of materials: 100 for
// one at level 1, 200 for two, 300 for one at level 3. The summed experience picks the level: 200
// lies between the 100 for level 2 and the 300 for level 3, and 519 lies between 300 and 600. The
// 5000 passes every step but stops at the maximum level 5 with the maximum values.
TEST_F(ReinforcementControllerTest, Preview) {
    struct Case {
        const char* what;
        engine::Dictionary* base;
        engine::Array* materials;
        const char *money, *sum, *got, *level, *atk, *hp;
    } cases[] = {
        {"another race, level 1", base(), rows({material("2", "20", "3", "1", "0")}), "100", "100", "100", "2", "201",
         "100"},
        {"same race, level 5", base(), rows({material("2", "20", "2", "5", "1234")}), "100", "519", "519", "3", "261",
         "130"},
        {"two materials", base(), rows({material("2", "20", "3", "1", "0"), material("3", "20", "3", "1", "0")}),
         "200", "200", "200", "2", "201", "100"},
        {"beyond the maximum", base(), rows({material("2", "22", "3", "1", "0")}), "100", "5000", "5000", "5", "301",
         "150"},
        {"no level gained", base("3", "300"), rows({material("2", "20", "3", "1", "0")}), "300", "400", "100", "3",
         "111", "55"},
    };
    for (const Case& c : cases) {
        std::map<std::string, std::string> p = controller->calculate(c.base, c.materials);
        // Indexing the map with a missing key yields an empty string, so a value left out by
        // calculate shows up as a mismatch. In the last case sumExp is 300 + 100 = 400 while
        // getExp is the 100 gained; 400 stays under 600, so the level and the passed attack and hp
        // remain.
        EXPECT_EQ(c.money, p["needMoney"]) << c.what;
        EXPECT_EQ(c.sum, p["sumExp"]) << c.what;
        EXPECT_EQ(c.got, p["getExp"]) << c.what;
        EXPECT_EQ(c.level, p["afterLevel"]) << c.what;
        EXPECT_EQ(c.atk, p["afterAtk"]) << c.what;
        EXPECT_EQ(c.hp, p["afterHp"]) << c.what;
    }
    // The cast names the dictionary overload, since the same method also takes a string. A null or
    // empty base gives level 0, which no real unit has.
    EXPECT_EQ(0, controller->checkLvUpForExp(static_cast<engine::Dictionary*>(nullptr), "10"));
    EXPECT_EQ(0, controller->checkLvUpForExp(engine::Dictionary::create(), "10"));
    EXPECT_EQ(3, controller->checkLvUpForExp(base("3", "300"), "0"));
    // The string overload looks the unit up by uid: unit 1 has 0 experience, and 150 more reaches
    // level 2 but not the 300 for level 3. An unknown uid gives 0.
    EXPECT_EQ(2, controller->checkLvUpForExp(std::string("1"), "150"));
    EXPECT_EQ(0, controller->checkLvUpForExp(std::string("404"), "150"));

    // The range runs one level past the maximum given: asking for 4 with maximum 5 returns levels
    // 4, 5 and 6, the last needing 2000. A start at 7 is beyond that and returns an empty map.
    ReinforcementController::LevelExpMap next = controller->getNextLevelupInfo("1", "4", "5");
    ASSERT_EQ(3u, next.size());
    EXPECT_EQ("4", next.begin()->first);
    EXPECT_EQ("2000", next.rbegin()->second);
    EXPECT_TRUE(controller->getNextLevelupInfo("1", "7", "5").empty());
}

// The three codes share one title and differ in their text. Each has to lead back to the material
// picker with the unit button selected.
TEST_F(ReinforcementControllerTest, ErrorDialogs) {
    struct Case {
        const char *code, *text;
    } cases[] = {{"140103", "ベースに設定されているモンスターです"},
                 {"140106", "デッキに入っているモンスターです"},
                 {"140105", "強化に必要なゴールドが足りません"}};
    N_UI::BaseScene* host = makeHost(false);
    for (const Case& c : cases) {
        // Both selections are set again for each case, because the picker opened by the previous
        // error has emptied the materials and requestReinforce would then send nothing.
        controller->setSelectedBaseItem(base());
        controller->setSelectedMaterialItem(rows({material("2", "20", "3", "1", "0")}));
        m_server->script("enhance", standin::ScriptedAnswer::error(c.code, "x"));
        controller->requestReinforce(listener, kResult);
        ASSERT_TRUE(pumpUntil([] { return hasDialog(); })) << c.code;
        EXPECT_EQ("！強化できません！", dialogTitle());
        EXPECT_EQ(c.text, dialogText());
        pressDialog();
        EXPECT_EQ(N_UI::BaseScene::kSceneUnit, host->getSelectedButton());
        settle();
        // The picker is looked up after settling, once the screen change started by the dialog has
        // had time to put it on top.
        auto* picker = dynamic_cast<N_UI::BaseSelect*>(host->_topLayer());
        ASSERT_NE(picker, nullptr) << c.code;
        EXPECT_EQ(2, picker->getType());
    }
    EXPECT_EQ(4u, rowsOf("SELECT * FROM u_unitbox").size());
    // The error consumed nothing; the reinforcement picker it replaced emptied the selection.
    EXPECT_EQ(0u, controller->getSelectedMaterialItem()->count());
}

}  // namespace
