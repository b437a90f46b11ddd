/*
 * Seeds master tables with a few rows per test and checks what the lookup classes derive from
 * them. Several rules are threshold searches: the highest row whose experience, rank or points do
 * not exceed the given number, or the first one above it. Others join tables into one dictionary
 * or fill gaps with a default text. Numbers often arrive as text but are compared as numbers, and
 * some tables change between calls on the same instance, which must follow them.
 */
#include <gtest/gtest.h>

#include <string>

#include "ModelFixture.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "model/Chara.h"
#include "model/CostRecoverySpeed.h"
#include "model/EnemyUnitMaster.h"
#include "model/MaxCost.h"
#include "model/ModelContainer.h"
#include "model/Reinforcement.h"
#include "model/RowValue.h"
#include "model/Title.h"
#include "model/TowerHp.h"
#include "model/UnitMaster.h"

using engine::Array;
using engine::Dictionary;

namespace {

Array* texts(std::initializer_list<const char*> list) {
    Array* a = Array::create();
    for (const char* t : list) a->addObject(engine::String::create(t));
    return a;
}

class MasterTest : public ModelFixture {};

TEST_F(MasterTest, UnitMasterRowsDetailAndMergedTexts) {
    // The units cover the leader skill cases: 10 refers to skill 5, which exists, 12 refers to
    // skill 9, which has no row, and 30 has no reference.
    sql("INSERT INTO m_unit (unit_id, unit_type, name, rarity, atk, hp, skill_name, skill_description, "
        "skill_serif, skill_gauge, leader_skill_id, tribe_id) VALUES "
        "(10, 1, 'テン', 2, 10, 11, 'S', 'SD', 'せりふ', 30, 5, 1), (12, 2, 'トゥエルブ', 3, 12, 13, '', '', '', 0, 9, NULL),"
        "(30, 1, 'サーティ', 4, 30, 31, '', '', '', 0, NULL, NULL);"
        "INSERT INTO m_unit_leader_skill (leader_skill_id, name, description, skill_kind) VALUES (5, 'L', 'LD', 2);"
        "INSERT INTO m_unit_type (unit_type, type_name) VALUES (1, '剣士');"
        "INSERT INTO m_unit_sell_base (rarity, money) VALUES (2, 200);"
        "INSERT INTO m_unit_tribe (tribe_id, name) VALUES (1, '人間');");
    UnitMaster* units = UnitMaster::getInstance();
    // An integer is a position in the list, so 0 is unit 10 and 3 is past the end; a text is a
    // unit id.
    EXPECT_EQ(text(units->getUnitItem(0), "unit_id"), "10");
    EXPECT_EQ(text(units->getUnitItem(2), "unit_id"), "30");
    EXPECT_EQ(units->getUnitItem(3), nullptr);

    // Ids are matched by their leading number: 012 and 12abc both find unit 12, so a found row
    // does not prove that the id was well formed.
    for (const char* id : {"12", "012", "12abc"}) EXPECT_EQ(text(units->getUnitItem(id), "name"), "トゥエルブ") << id;
    EXPECT_EQ(units->getUnitItem(""), nullptr);
    EXPECT_EQ(units->getUnitItem(static_cast<const char*>(nullptr)), nullptr);
    Dictionary* detail = units->getUnitItem("10");
    EXPECT_EQ(text(detail, "skill_effect"), "SD");
    EXPECT_EQ(text(detail, "leader_skill_name"), "L");
    EXPECT_EQ(text(detail, "sell_base_money"), "200");
    EXPECT_EQ(text(detail, "type_name"), "剣士");
    EXPECT_EQ(text(detail, "tribe"), "人間");
    EXPECT_EQ(text(detail, "continent"), "");

    EXPECT_EQ(units->getLeaderSkillData(""), nullptr);
    EXPECT_EQ(text(units->getLeaderSkillData("5"), "skill_kind"), "2");
    ASSERT_NE(units->getUnitTypeName("1"), nullptr);
    EXPECT_EQ(units->getUnitTypeName("1")->str(), "剣士");
    EXPECT_EQ(units->getUnitTypeName("3"), nullptr);

    Dictionary* tutorial = units->getDataForTutorial("10");
    EXPECT_EQ(text(tutorial, "unit_skill_serif"), "せりふ");
    EXPECT_EQ(text(tutorial, "unit_skill_gauge"), "30");
    EXPECT_EQ(units->getDataForTutorial("11"), nullptr);

    Dictionary* helper = row({{"unit_id", "10"}, {"name", "フレンド"}});
    units->mergeMasterData(helper);
    // The name the row came with is still readable under user_name after the merge.
    EXPECT_EQ(text(helper, "user_name"), "フレンド");
    EXPECT_EQ(text(helper, "skill_effect"), "SD");
    EXPECT_EQ(text(helper, "leader_skill_kind"), "2");
    // Three ways to have no leader skill: a reference to a missing row, a NULL reference and an
    // unknown unit. They end alike, with empty name and kind and the default effect text.
    for (const char* id : {"12", "30", "99"}) {
        Dictionary* other = row({{"unit_id", id}});
        units->mergeMasterData(other);
        EXPECT_EQ(text(other, "leader_skill_name"), "") << id;
        EXPECT_EQ(text(other, "leader_skill_kind"), "") << id;
        EXPECT_EQ(text(other, "leader_skill_effect"), "なし") << id;
    }

    Array* names = units->getUnitNameList(texts({"30", "10", "30"}));
    // Duplicates collapse and the request order is not kept: 30, 10, 30 gives 10, then 30.
    ASSERT_EQ(names->count(), 2u);
    EXPECT_EQ(text(dynamic_cast<Dictionary*>(names->objectAtIndex(0)), "name"), "テン");
    EXPECT_EQ(units->getUnitNameList(texts({"12"}))->count(), 1u);
    EXPECT_EQ(units->getUnitNameList(nullptr)->count(), 0u);
    EXPECT_EQ(units->getUnitInfoList(Array::create())->count(), 0u);
    EXPECT_EQ(text(dynamic_cast<Dictionary*>(units->getUnitInfoList(texts({"12", "77"}))->objectAtIndex(0)), "hp"),
              "13");
}

TEST_F(MasterTest, CharacterArt) {
    Chara* charas = Chara::getInstance();
    // The table is still empty here. The same instance finds chara 1 after the insert below, so a
    // miss must not be remembered.
    EXPECT_EQ(charas->getItemWithId(1), nullptr);
    EXPECT_EQ(charas->getOverheadPosition(1), engine::Point());
    sql("INSERT INTO m_chara (chara_id, full_image_reversal, overhead_height) VALUES (1, 1, 120.5), (2, 0, NULL);");
    EXPECT_EQ(charas->getFillImageReversal(1), 1);
    EXPECT_EQ(charas->getFillImageReversal(2), 0);
    EXPECT_EQ(charas->getFillImageReversal(3), 0);
    // The height becomes y and x stays 0. A NULL height and an unknown chara both give the default
    // point.
    EXPECT_EQ(charas->getOverheadPosition(1), engine::Point(0.f, 120.5f));
    EXPECT_EQ(charas->getOverheadPosition(2), engine::Point());
    EXPECT_EQ(charas->getOverheadPosition(3), engine::Point());

    sql("INSERT INTO m_battle_enemy_unit (enemy_unit_id, name) VALUES (4, 'E');");
    EnemyUnitMaster* enemies = new EnemyUnitMaster();
    EXPECT_EQ(enemies->getList()->count(), 1u);
    // Made with new, so the test holds the reference and has to release it.
    enemies->release();
}

TEST_F(MasterTest, ReinforcementTables) {
    sql("INSERT INTO m_unit_growth_level_pattern (pattern, level, exp) VALUES "
        "(1, 1, 0), (1, 2, 10), (1, 3, 30), (1, 4, 60), (1, 5, 100), (1, 6, 150), (1, 9, 400), (1, 10, 500);"
        "INSERT INTO m_unit_growth_type (type, level, rarity, growth_rate) VALUES (1, 2, 3, 12.5);"
        "INSERT INTO m_unit_mix_material_base (rarity, exp) VALUES (1, 100), (2, 300);"
        "INSERT INTO m_unit_mix_special_material (unit_id, exp) VALUES (50, 5000);"
        "INSERT INTO m_unit (unit_id, growth_pattern_id, growth_type_id, rarity, max_level) VALUES (7, 1, 1, 3, 10);");
    Reinforcement* r = Reinforcement::getInstance();
    // Answers the exp of the level after the given one: 4 reads level 5, which is 100. Level 10
    // has no successor. Level 0 gives an empty text although level 1 exists with exp 0.
    EXPECT_EQ(r->getNextLevelExp("1", 4), "100");
    EXPECT_EQ(r->getNextLevelExp("1", 10), "");
    EXPECT_EQ(r->getNextLevelExp("1", 0), "");
    EXPECT_EQ(r->getNextLevelExp("", 3), "");

    // The last argument counts rows, not levels: three from level 5 are 5, 6 and 9, because the
    // pattern has no 7 and 8.
    Array* range = r->getUnitNextExpRange("1", "5", "3");
    ASSERT_EQ(range->count(), 3u);
    EXPECT_EQ(text(dynamic_cast<Dictionary*>(range->objectAtIndex(0)), "level"), "5");
    EXPECT_EQ(text(dynamic_cast<Dictionary*>(range->objectAtIndex(2)), "level"), "9");
    EXPECT_EQ(r->getUnitNextExpRange("", "5", "3"), nullptr);

    // Finds the highest level whose exp is not above the given one: 500 reaches level 10 exactly,
    // 499 falls back to level 9 at 400, and -1 is below level 1.
    EXPECT_EQ(text(RowValue::first(r->getUnitGrowthLvPattern("1", "500")), "level"), "10");
    EXPECT_EQ(text(RowValue::first(r->getUnitGrowthLvPattern("1", "499")), "level"), "9");
    EXPECT_EQ(r->getUnitGrowthLvPattern("1", "-1")->count(), 0u);
    EXPECT_EQ(r->getUnitGrowthLvPattern("1")->count(), 8u);
    EXPECT_EQ(r->getUnitGrowthLvPattern(""), nullptr);

    // The arguments are level, type and rarity. An empty rarity gives null but an empty level
    // gives an empty array, so a caller has to handle both.
    EXPECT_EQ(r->getUnitGrowthType("2", "1", ""), nullptr);
    EXPECT_EQ(r->getUnitGrowthType("", "1", "3")->count(), 0u);
    EXPECT_EQ(text(RowValue::first(r->getUnitGrowthType("2", "1", "3")), "growth_rate"), "12.5");

    EXPECT_EQ(r->getUnitMixMaterialBaseAll()->count(), 2u);
    EXPECT_EQ(text(RowValue::first(r->getUnitMixMaterialBase("2")), "exp"), "300");
    EXPECT_EQ(r->getUnitMixMaterialBase("")->count(), 0u);
    EXPECT_EQ(r->getUnitSpecialMaterial("7")->count(), 0u);
    EXPECT_EQ(text(RowValue::first(r->getUnitSpecialMaterial("50")), "exp"), "5000");
    // Null here, while the material base lookup above answers an empty id with an empty array.
    EXPECT_EQ(r->getUnitSpecialMaterial(""), nullptr);
    EXPECT_EQ(text(RowValue::first(r->getUnitMasterData("7")), "max_level"), "10");
    EXPECT_EQ(r->getUnitMasterData(""), nullptr);
    Reinforcement::deleteInstance();
}

TEST_F(MasterTest, UpgradeGradesAndArenaTitles) {
    sql("INSERT INTO m_max_cost (grade, need_rank) VALUES (1, 1), (2, 10), (3, 20);"
        "INSERT INTO m_max_cost_detail (grade, cost_level, max_cost) VALUES (1, 1, 100), (2, 2, 150);"
        "INSERT INTO m_cost_recovery_speed (grade, need_rank) VALUES (1, 5);"
        "INSERT INTO m_cost_recovery_speed_detail (grade, cost_level, recovery_cost) VALUES (1, 1, 2.5);"
        "INSERT INTO m_tower_hp (grade, need_rank, tower_hp) VALUES (1, 1, 3000);"
        "INSERT INTO m_colosseum_title (title_id, name, colosseum_point) VALUES "
        "(1, 'ブロンズ', 0), (2, 'シルバー', 100), (3, 'ゴールド', 300);");
    MaxCost* cost = MaxCost::getInstance();
    // The grade is the highest one whose need_rank is at most the rank. Compared as text, 9 would
    // pass 20 and give grade 3 instead of 1. Rank 0 is below the first grade and gives -1.
    const struct {
        const char* rank;
        int grade;
    } grades[] = {{"9", 1}, {"10", 2}, {"25", 3}, {"0", -1}};
    for (const auto& g : grades) EXPECT_EQ(cost->maxGrade(g.rank), g.grade) << g.rank;
    EXPECT_EQ(text(cost->getRecord("2"), "need_rank"), "10");
    EXPECT_EQ(cost->getRecord("4"), nullptr);
    EXPECT_EQ(text(cost->getLv1Detail("1"), "max_cost"), "100");
    // Grade 2 has a detail row for cost_level 2 but none for level 1.
    EXPECT_EQ(cost->getLv1Detail("2"), nullptr);
    EXPECT_EQ(text(CostRecoverySpeed::getInstance()->getLv1Detail("1"), "recovery_cost"), "2.5");
    EXPECT_EQ(CostRecoverySpeed::getInstance()->maxGrade("4"), -1);
    EXPECT_EQ(text(TowerHp::getInstance()->getRecord("1"), "tower_hp"), "3000");

    Title* titles = Title::getInstance();
    EXPECT_EQ(titles->titleWithPoint("100"), "シルバー");
    EXPECT_EQ(titles->titleIdWithPoint("99"), 1);
    // The next title needs strictly more points: at 100 it is the one at 300, and at 300 there is
    // none.
    EXPECT_EQ(text(titles->nextTitle("100"), "name"), "ゴールド");
    EXPECT_EQ(titles->nextTitle("300"), nullptr);
    EXPECT_EQ(titles->maxPoint(), 300);
    EXPECT_EQ(titles->getTitleName("3"), "ゴールド");
    EXPECT_EQ(titles->getTitleName("4"), "");
    EXPECT_EQ(titles->titleWithPoint("-5"), "");
    // Below the lowest title, which starts at 0, the name is empty, the id is 0 and the dictionary
    // is null.
    EXPECT_EQ(titles->titleIdWithPoint("-5"), 0);
    EXPECT_EQ(titles->titleDicWithPoint("-5"), nullptr);
    sql("DELETE FROM m_colosseum_title");
    EXPECT_EQ(titles->maxPoint(), 0);
}

}  // namespace
