// The village's requests, the facility list and a level-up mirrored, the village's drawing data,
// the confirmation texts and the badges.
#include <string>

#include "RoadFixture.h"
#include "UI/BaseScene.h"
#include "UI/Village/VillageScene.h"
#include "controller/VillageController.h"
#include "engine/base/String.h"
#include "engine/device/UserDefault.h"
#include "services/JsonBridge.h"

using namespace road;

namespace {

const auto kResult = callfuncO_selector(Listener::onResult);

// The rows seeded here are the whole world of these tests. Village type 1 is a fountain, 2 the
// recipe place and 3 an upgrade, as the drawing data shows, and the user owns one of each, at
// levels 4, 3 and 4.
class VillageControllerTest : public RoadTest {
protected:
    // The base set-up has to run first because the inserts, the user values and the controller
    // build on it. Tests depend on the seeded numbers, so changing one changes expectations
    // further down.
    void SetUp() override {
        RoadTest::SetUp();
        // Condition 40 belongs to fountain 3 at level 5 and holds two rank details (20 and 30) and
        // one title detail (7). Condition 41 belongs to type 2 at level 4 and holds two titles (7
        // and 8). Type 3 has no condition row: its rank comes from m_max_cost, where grade 5 needs
        // 25.
        sql("INSERT INTO m_fountain (fountain_id, fountain_type, name, recovery_time, remarks) VALUES "
            "(3, 2, '青の泉', 3600, '水');"
            "INSERT INTO m_upgrade (upgrade_id, upgrade_type, name, remarks) VALUES (1, 1, 'コスト塔', 'c');"
            "INSERT INTO m_village_condition (condition_id, village_type, village_type_id, level, need_point) VALUES "
            "(40, 1, 3, 5, 100), (41, 2, 1, 4, 50);"
            "INSERT INTO m_village_condition_detail (condition_id, condition_index, condition_type, condition_value) "
            "VALUES (40, 1, 2, 20), (40, 2, 2, 30), (40, 3, 1, 7), (41, 1, 1, 7), (41, 2, 1, 8);"
            "INSERT INTO m_colosseum_title (title_id, name, colosseum_point) VALUES (7, '勇者', 100), (8, '覇者', 200);"
            "INSERT INTO m_max_cost (grade, need_rank) VALUES (5, 25);"
            "INSERT INTO u_village (village_type, village_type_id, level, value) VALUES "
            "('1', '3', '4', '2014-06-01 10:00:00'), ('2', '1', '3', ''), ('3', '1', '4', '');");
        setUser({{"village_point", "500"}, {"level", "12"}});
        controller = keep(new VillageController());
        // This gives up the reference that new returned; from here the controller lives by the one
        // that keep holds.
        controller->release();
    }
    // The cast gives null when the text does not parse to a JSON object at its top level.
    engine::Dictionary* reply(const char* json) {
        return dynamic_cast<engine::Dictionary*>(JsonBridge::JSONObjectWithString(json));
    }
    VillageController* controller = nullptr;
};

TEST_F(VillageControllerTest, RequestsAndTheirMirrors) {
    // The answer names types 1, 2 and 4 while the table holds 1, 2 and 3. A merge would leave four
    // rows, so the count of 3 below shows that the list replaces the table. The key server_only
    // must not upset the storing.
    answer("village", R"({"info_list":[{"village_type":"1","village_type_id":"3","level":"5","value":"x"},
        {"village_type":"2","village_type_id":"1","level":"3","value":""},
        {"village_type":"4","village_type_id":"1","level":"2","value":"300","server_only":"y"}]})");
    ASSERT_TRUE(controller->info(listener, kResult));
    EXPECT_EQ("VillageComplete_0", controller->getTag());
    ASSERT_TRUE(waitFor(listener, 1));
    EXPECT_EQ("0", text(listener->last(), "tag"));
    EXPECT_EQ("OK", text(listener->last(), "result"));
    EXPECT_EQ(3u, rowsOf("SELECT * FROM u_village").size());

    // An empty list leaves the mirrored rows alone: the count is still 3 afterwards, not 0.
    answer("village", R"({"info_list":[]})");
    // The flag shows up as dl_check_skip=1 in the second request sent, while the first one went
    // out without parameters.
    controller->setDownloadCheckSkipFlg(true);
    ASSERT_TRUE(controller->load(listener, kResult));
    ASSERT_TRUE(waitFor(listener, 2));
    EXPECT_EQ(3u, rowsOf("SELECT * FROM u_village").size());

    // The target is kept in the controller, not passed with a call. Both the condition check and
    // the level-up read it, so it must be set before either.
    controller->setTargetVillageType("2");
    controller->setTargetVillageTypeId("1");
    answer("village/condition_check", R"({"target_grade":"4","user_grade":"3"})");
    controller->conditionCheck(listener, kResult);
    ASSERT_TRUE(waitFor(listener, 3));
    // The level-up mirrors its answer locally: grade 4 becomes the level of the type 2 row, which
    // was 3, and the points go from 500 to 450.
    answer("village/levelup", R"({"grade":"4","village_point":"450"})");
    controller->levelup(listener, kResult);
    ASSERT_TRUE(waitFor(listener, 4));
    EXPECT_EQ("2", text(listener->last(), "tag"));
    EXPECT_EQ("4", text(rowOf("SELECT level FROM u_village WHERE village_type='2'"), "level"));
    EXPECT_EQ("450", userValue("village_point"));
    // Levelling up type 2 sets this flag; the fountain test below shows that type 1 does not.
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("village_firsttime", false));

    // The requests are compared in the order they were sent: info, load, condition check,
    // level-up.
    std::vector<Sent> s = sent();
    ASSERT_EQ(4u, s.size());
    EXPECT_EQ("village", s[0].func);
    EXPECT_FALSE(s[0].hasParams);
    EXPECT_EQ("1", s[1].param("dl_check_skip"));
    EXPECT_EQ("village/condition_check", s[2].func);
    EXPECT_EQ("2", s[2].param("village_type"));
    EXPECT_EQ("1", s[2].param("village_type_id"));
    EXPECT_EQ("village/levelup", s[3].func);
    EXPECT_EQ("1", s[3].param("village_type_id"));
}

// The fountain's row goes from level 4 to 5 as with the other type, but the flag stays unset.
// Reading it with false as the default also accepts a key that was never written.
TEST_F(VillageControllerTest, AFountainLevelUpLeavesTheFirstTimeFlag) {
    controller->setTargetVillageType("1");
    controller->setTargetVillageTypeId("3");
    answer("village/levelup", R"({"grade":"5","village_point":"400"})");
    controller->levelup(listener, kResult);
    ASSERT_TRUE(waitFor(listener, 1));
    EXPECT_EQ("5", text(rowOf("SELECT level FROM u_village WHERE village_type='1'"), "level"));
    EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey("village_firsttime", false));
}

// The drawing data joins the master tables with the user's rows, so each entry carries its master
// name next to the user's own state.
TEST_F(VillageControllerTest, DrawingData) {
    engine::Dictionary* v = controller->getVillageData();
    auto* fountains = dynamic_cast<engine::Array*>(v->objectForKey("fountain_list"));
    ASSERT_EQ(1u, fountains->count());
    engine::Object* f = fountains->objectAtIndex(0);
    EXPECT_EQ("3", text(f, "fountain_id"));
    EXPECT_EQ("青の泉", text(f, "name"));
    EXPECT_EQ("3600", text(f, "recovery_time"));
    // The harvest time is the value column of the user's village row under another key.
    EXPECT_EQ("2014-06-01 10:00:00", text(f, "harvest_time"));
    auto* upgrades = dynamic_cast<engine::Array*>(v->objectForKey("upgrade_list"));
    ASSERT_EQ(1u, upgrades->count());
    EXPECT_EQ("コスト塔", text(upgrades->objectAtIndex(0), "name"));
    // An upgrade entry does not carry the id of the user's row, unlike the name taken from
    // m_upgrade.
    EXPECT_EQ("<absent>", text(upgrades->objectAtIndex(0), "village_type_id"));
    EXPECT_EQ("錬金所", text(v->objectForKey("recipe"), "name"));
    EXPECT_EQ("3", text(v->objectForKey("recipe"), "level"));
    auto* material = dynamic_cast<engine::Dictionary*>(v->objectForKey("material"));
    ASSERT_NE(nullptr, material);
    // With no materials seeded the key still holds a dictionary, an empty one, so a reader need
    // not test for null.
    EXPECT_EQ(0u, material->count());
}

// Each code in bad_condition adds its own text, joined by line breaks. Code 2 gives the mana text,
// 3 the rank text and 4 the title text. Code 1 means the top level is reached and overrides the
// rest.
TEST_F(VillageControllerTest, ConfirmationTexts) {
    // The second case reads condition 40: codes 2 and 3 give the mana line, then one line for each
    // rank detail, 20 and 30. The fifth reads condition 41 and names titles 7 and 8. In the last,
    // type 3 has no title condition, so code 4 leaves an empty line between the mana text and rank
    // 25.
    struct Case {
        const char *type, *typeId, *json, *name, *maxLevel, *nextLevel;
    } cases[] = {
        {"1", "3", R"({"target_grade":"5","user_grade":"4","check_status":{"can_level_up":"1","need_point":"100"}})",
         "<absent>", "0", "5"},
        {"1", "3", R"({"target_grade":"5","user_grade":"4","check_status":{"can_level_up":"0","bad_condition":["2","3"]}})",
         "マナが不足しています\nRANK20 以上で開放\nRANK30 以上で開放", "0", "5"},
        {"1", "3", R"({"target_grade":"5","user_grade":"4","check_status":{"can_level_up":"0","bad_condition":["2","1"]}})",
         "<absent>", "1", "4"},
        {"1", "3", R"({"target_grade":"5","user_grade":"4","check_status":{"can_level_up":"0","bad_condition":["4"]}})",
         "コロシアム称号\n「勇者」獲得で開放", "0", "5"},
        {"2", "1", R"({"target_grade":"4","user_grade":"3","check_status":{"can_level_up":"0","bad_condition":["4"]}})",
         "コロシアム称号\n「勇者」獲得で開放\nコロシアム称号\n「覇者」獲得で開放", "0", "4"},
        {"3", "1", R"({"target_grade":"5","user_grade":"4","check_status":{"can_level_up":"0","bad_condition":["2","4","3"]}})",
         "マナが不足しています\n\nRANK25 以上で開放", "0", "5"},
    };
    for (const Case& c : cases) {
        engine::Dictionary* d = controller->getVillageCoditionData(c.type, c.typeId, reply(c.json));
        EXPECT_EQ(c.name, text(d, "condition_name")) << c.json;
        EXPECT_EQ(c.maxLevel, text(d, "is_max_level")) << c.json;
        // The next level is normally target_grade. At the top level it falls back to user_grade,
        // which is why the third case expects 4 and not 5.
        EXPECT_EQ(c.nextLevel, text(d, "next_level")) << c.json;
        EXPECT_EQ(c.type, text(d, "village_type"));
    }
    engine::Dictionary* top = controller->getVillageCoditionData(
        "1", "3", reply(R"({"target_grade":"5","user_grade":"4","check_status":{"can_level_up":"0","bad_condition":["1"]}})"));
    // At the top level the description is present but empty, whereas condition_name is missing
    // altogether.
    EXPECT_EQ("", text(top, "discription"));
}

// Most reads pass the opposite of the expected value as the default, so a check that never wrote
// its key would fail here.
TEST_F(VillageControllerTest, Badges) {
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    // The user's level is 12, below the 25 that m_max_cost asks for grade 5, so the badge is off.
    // For 12 there is no row, so 12 itself is the need, and 12 is enough.
    controller->checkCanNextLevelupMaxup(5);  // needs rank 25
    EXPECT_FALSE(settings->getBoolForKey("bUpgrade1", true));
    controller->checkCanNextLevelupMaxup(12);  // no row: the level itself
    EXPECT_TRUE(settings->getBoolForKey("bUpgrade1", false));
    // The tower check compares the level directly: 13 is above the user's 12.
    controller->checkCanNextLevelupTowerHpUp(13);
    EXPECT_FALSE(settings->getBoolForKey("bUpgrade3", true));
    // The recipe badge depends on a level stored in the settings: with 4 stored it is on for 4 and
    // off for 5.
    settings->setIntegerForKey("uLvRecipeKettle", 4);
    controller->checkCanNextLevelupRecipe(4);
    EXPECT_TRUE(settings->getBoolForKey("bRecipeKettle", false));
    controller->checkCanNextLevelupRecipe(5);
    EXPECT_FALSE(settings->getBoolForKey("bRecipeKettle", true));
    settings->setIntegerForKey("uLvFountain3", 6);
    controller->checkCanNextLevelupFountain("3", 6);
    EXPECT_TRUE(settings->getBoolForKey("bFountain3", false));
    // No level was stored for fountain 2, so its badge is written as off. The fountain id forms
    // the end of both keys.
    controller->checkCanNextLevelupFountain("2", 1);
    EXPECT_FALSE(settings->getBoolForKey("bFountain2", true));
}

TEST_F(VillageControllerTest, UpdatedDataLeadsToTheVillage) {
    N_UI::BaseScene* host = makeHost(false);
    m_server->script("village/levelup", standin::ScriptedAnswer::error("1190201", "x"));
    // The loading animation is started by hand so that the later check proves the dialog's
    // handling stopped it.
    listener->startLoadingAnime(false);
    controller->levelup(listener, kResult);
    // The wait is for the dialog and not for the listener, since this error is handled before any
    // result is looked at here.
    ASSERT_TRUE(pumpUntil([] { return hasDialog(); }));
    EXPECT_EQ("データが更新されました", dialogTitle());
    EXPECT_EQ("村TOPへ遷移します", dialogText());
    pressDialog();
    EXPECT_FALSE(listener->getLoading());
    // The change of scene must reach both the selected button and the layer on show.
    EXPECT_EQ(N_UI::BaseScene::kSceneVillage, host->getSelectedButton());
    EXPECT_NE(nullptr, dynamic_cast<N_UI::VillageScene*>(host->getCurrentLayer()));
}

}  // namespace
