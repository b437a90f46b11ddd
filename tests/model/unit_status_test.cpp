/*
 * Checks how a unit's figures are derived from master data: growth by level, the level reached by
 * experience, and the bonuses of permanent abilities. It also checks the records that abilities,
 * effects, skills and leader skills are read into. Growth interpolates between a unit's base and
 * maximum values, and GameUtil then applies the ability sums to that result. The lookups share the
 * tables seeded by the fixture, and much of the checking concerns missing rows and empty columns.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ModelFixture.h"
#include "engine/base/Dictionary.h"
#include "model/UnitAbility.h"
#include "model/UnitAbilityEffect.h"
#include "model/UnitBox.h"
#include "model/UnitLeaderSkill.h"
#include "model/UnitSkill.h"
#include "services/GameUtil.h"

using engine::Dictionary;

namespace {

class UnitStatusTest : public ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        // Unit 1 grows from attack 100 to 400 over three levels, while its hp starts at its
        // maximum of 999 and so stays put. The effects cover attack (type 9), hp (type 14) and
        // attack speed (type 8). Abilities 11 and 15 have two effects each, and 12 differs from
        // the permanent ones by its trigger type of 1.
        sql("INSERT INTO m_unit (unit_id, atk, hp, atk_max, hp_max, growth_type_id, growth_pattern_id, rarity, atk_spd) "
            "VALUES (1, 100, 999, 400, 999, 1, 1, 3, 2);"
            "INSERT INTO m_unit_growth_type (type, level, rarity, growth_rate) VALUES "
            "(1, 1, 3, 0), (1, 2, 3, 33.3), (1, 3, 3, 100);"
            "INSERT INTO m_unit_growth_level_pattern (pattern, level, exp) VALUES (1, 1, 0), (1, 2, 100), (1, 3, 250);"
            "INSERT INTO m_unit_ability (ability_id, name, trigger_type, trigger_rate, effect_ids) VALUES "
            "(11, 'a', 5, 1, '101,102'), (12, 'b', 1, 0.5, '101'), (13, 'c', 5, 1, '103'), (14, 'd', 5, 1, '104'),"
            "(15, 'e', 5, 1, '105,106'), (16, 'f', 5, 1, '');"
            "INSERT INTO m_unit_ability_effect (ability_effect_id, ability_type, force) VALUES "
            "(101, 9, 0.1), (102, 9, 0.15), (103, 14, 0.05), (104, 8, 0.5), (105, 9, -0.6), (106, 9, -0.4);");
    }
    UnitBox* box() { return UnitBox::getInstance(); }
};

TEST_F(UnitStatusTest, GrowthCurveRoundsHalfUpInSinglePrecision) {
    struct Case {
        int atk, atkMax;
        const char* rate;
        int expected;
    };
    const Case cases[] = {{100, 300, "50", 200}, {100, 300, "0", 100},    {100, 300, "100", 300},
                          {100, 101, "50", 101}, {100, 400, "33.3", 200}, {0, 7, "50", 4}};
    int id = 100;
    for (const Case& c : cases) {
        // Each case gets its own unit id, used as its growth type too, so the cases can share
        // level 4 and rarity 1 without finding each other's rate. Attack and hp get the same range
        // and must give the same result.
        ++id;
        sql("INSERT INTO m_unit (unit_id, atk, hp, atk_max, hp_max, growth_type_id, growth_pattern_id, rarity) VALUES (" +
            std::to_string(id) + ", " + std::to_string(c.atk) + ", " + std::to_string(c.atk) + ", " +
            std::to_string(c.atkMax) + ", " + std::to_string(c.atkMax) + ", " + std::to_string(id) + ", 9, 1);" +
            "INSERT INTO m_unit_growth_type (type, level, rarity, growth_rate) VALUES (" + std::to_string(id) +
            ", 4, 1, " + c.rate + ");");
        Dictionary* status = box()->getUnitStatus(std::to_string(id), "4");
        EXPECT_EQ(text(status, "atk"), std::to_string(c.expected)) << c.atk << " " << c.atkMax << " " << c.rate;
        EXPECT_EQ(text(status, "hp"), std::to_string(c.expected));
        EXPECT_EQ(text(status, "next_exp"), "0");  // pattern 9 has no rows
    }
}

TEST_F(UnitStatusTest, LevelReachedByExperience) {
    struct Case {
        const char* exp;
        const char* lv;
        const char* next;
        const char* atk;
    };
    // A threshold counts as reached when the experience equals it: 99 is still level 1, 100 is
    // level 2. next_exp is the total needed for the next level, not the remainder, and becomes 0
    // at the top level. At level 2 the attack is 100 + 300 * 0.333 = 199.9, rounded to 200.
    const Case cases[] = {{"99", "1", "100", "100"}, {"100", "2", "250", "200"}, {"10000", "3", "0", "400"}};
    for (const Case& c : cases) {
        Dictionary* status = box()->getUnitStatusWithExp("1", c.exp);
        EXPECT_EQ(text(status, "lv"), c.lv) << c.exp;
        EXPECT_EQ(text(status, "next_exp"), c.next) << c.exp;
        EXPECT_EQ(text(status, "atk"), c.atk) << c.exp;
        EXPECT_EQ(text(status, "growth_pattern_id"), "1");
    }
    // Missing rows give an answer, never a crash.
    EXPECT_EQ(text(box()->getUnitStatus("77", "1"), "atk"), "0");
    // Unit 1 exists but has no growth row for level 8, so it falls back to its base attack. The
    // unknown unit 77 gets 0 for attack, yet still level 1 when asked by experience.
    EXPECT_EQ(text(box()->getUnitStatus("1", "8"), "atk"), "100");
    EXPECT_EQ(text(box()->getUnitStatusWithExp("77", "5"), "lv"), "1");
    // The arguments are level, growth type and rarity. An empty rarity answers null, while an
    // empty level answers an empty list, so a caller has to be ready for both.
    EXPECT_EQ(box()->getUnitGrowthType("2", "1", ""), nullptr);
    EXPECT_EQ(box()->getUnitGrowthType("2", "1", "3")->count(), 1u);
    EXPECT_EQ(box()->getUnitGrowthType("", "1", "3")->count(), 0u);
}

// Effects of one type are added up and applied once. Ability 11 gives 100 * (1 + 0.1 + 0.15) =
// 125; applied one after the other, the two would give 126. In the same way -0.6 and -0.4 add up
// to -1 and bring the attack to 0, not to 24. Unlike growth, the buffed hp is cut off and not
// rounded.
TEST_F(UnitStatusTest, BuffedStatusAppliesPermanentAbilitiesOnly) {
    struct Case {
        std::vector<std::string> abilities;
        const char* atk;
        const char* hp;
        const char* atkSpd;
    };
    const Case cases[] = {
        {{}, "100", "999", "2"},
        {{"11"}, "125", "999", "2"},              // two attack effects: 0.1 + 0.15
        {{"12"}, "100", "999", "2"},              // fires on attack: not permanent
        {{"13"}, "100", "1048", "2"},             // 999 * 1.05 = 1048.95, truncated
        {{"14", "11"}, "125", "999", "3"},        // attack speed 2 * 1.5
        {{"15"}, "0", "999", "2"},                // a sum of -1 leaves nothing
        {{"16", "99", "abc"}, "100", "999", "2"},  // no effects, unknown ids
    };
    for (const Case& c : cases) {
        // At level 1 the growth rate is 0, so the bonuses work on the plain 100, 999 and 2.
        Dictionary* status = GameUtil::buffedUnitStatus("1", "1", c.abilities);
        EXPECT_EQ(text(status, "atk"), c.atk) << c.abilities.size();
        EXPECT_EQ(text(status, "hp"), c.hp);
        EXPECT_EQ(text(status, "atk_spd"), c.atkSpd);
    }
}

TEST_F(UnitStatusTest, EffectIdLists) {
    struct Case {
        const char* text;
        std::vector<int> ids;
    };
    // An empty entry between two commas becomes 0 and keeps its place, but a trailing comma adds
    // nothing. A space before a number is skipped.
    const Case cases[] = {{"12,13", {12, 13}}, {"12,13,", {12, 13}}, {"12,,13", {12, 0, 13}},
                          {"", {}},            {" 12, 13", {12, 13}}, {"7", {7}}};
    for (const Case& c : cases) EXPECT_EQ(UnitAbilityContainer::parseEffectIds(c.text), c.ids) << c.text;

    UnitAbility* abilities = UnitAbility::getInstance();
    UnitAbilityContainer* a = abilities->getData(11);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->trigger_type, 5);
    EXPECT_EQ(a->effect_ids, (std::vector<int>{101, 102}));
    // Every lookup builds its own record, so two calls for one id answer different objects with
    // equal contents.
    UnitAbilityContainer* again = abilities->getData(11);
    EXPECT_NE(a, again);
    EXPECT_EQ(again->effect_ids, a->effect_ids);
    // Ability 16 exists with an empty effect list, which is a record with no ids; only an id
    // without a row answers null.
    EXPECT_TRUE(abilities->getData(16)->effect_ids.empty());
    EXPECT_EQ(abilities->getData(99), nullptr);
    EXPECT_EQ(abilities->getItemWithId(99), nullptr);

    UnitAbilityEffectContainer* e = UnitAbilityEffect::getInstance()->getData(104);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->getEverAbiType(), 8);
    EXPECT_FLOAT_EQ(e->force, 0.5f);
    EXPECT_EQ(e->element, 0);  // the column is there and empty
}

TEST_F(UnitStatusTest, SkillAndLeaderSkillRecords) {
    // The target columns hold the different spellings of a flag: only '1' is true here, while '0',
    // 'false', an empty text and NULL are all false. The text 'false' must not count as true
    // merely because it is not empty. Numeric columns are texts too, and the empty effect_atk
    // reads as 0.
    sql("INSERT INTO m_unit_skill (skill_id, skill_type, target_type, repeat, force, description) "
        "VALUES (3, 9, 2, 1, 1.5, '攻撃');"
        "INSERT INTO m_unit_leader_skill (leader_skill_id, name, condition_type, condition_param, target_fire, "
        "target_warter, target_wood, target_light, target_dark, effect_hp, effect_atk) "
        "VALUES (5, 'L', 2, 0.5, '1', '0', 'false', '', NULL, '0.2', '');");
    UnitSkill* skills = UnitSkill::getInstance();
    UnitSkillContainer* s = skills->getSkillData(3);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getUnitSkillType(), 9);
    EXPECT_EQ(s->getBTTargetType(), 2);
    EXPECT_EQ(s->repeat, 1);
    EXPECT_EQ(s->element, 0);  // an empty element reads as 0, not -1
    EXPECT_FLOAT_EQ(s->force, 1.5f);
    EXPECT_EQ(s->description, "攻撃");
    EXPECT_EQ(skills->getSkillData(4), nullptr);

    UnitLeaderSkillContainer* l = UnitLeaderSkill::getInstance()->getLeaderSkillData(5);
    ASSERT_NE(l, nullptr);
    EXPECT_TRUE(l->target_fire);
    EXPECT_FALSE(l->target_warter);
    EXPECT_FALSE(l->target_wood);
    EXPECT_FALSE(l->target_light);
    EXPECT_FALSE(l->target_dark);
    EXPECT_EQ(l->condition_type, 2);
    EXPECT_FLOAT_EQ(l->condition_param, 0.5f);
    EXPECT_FLOAT_EQ(l->effect_hp, 0.2f);
    EXPECT_FLOAT_EQ(l->effect_atk, 0.f);
    EXPECT_EQ(UnitLeaderSkill::getInstance()->getLeaderSkillData(6), nullptr);

    // An empty table answers null without looking further.
    sql("DELETE FROM m_unit_skill");
    // Skill 3 was found above through the same instance, so the null has to come from the emptied
    // table.
    EXPECT_EQ(skills->getItemForId(3), nullptr);
}

}  // namespace
