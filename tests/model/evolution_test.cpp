/*
 * Checks how Mix finds evolution data and prepares unit lists with it. The fixture seeds three
 * kinds: 1 evolves into 10, 2 points to a kind the master lacks, and 10 has no evolution. A plain
 * array goes through getList, which splits it by use, then getToEvoUnitId, which marks the split
 * rows in place, then mergeAll, which joins them again. Stored units take another path, from
 * UnitBox through mergeAllWithSorted to filter, which yields the rows as an array.
 */
#include <gtest/gtest.h>

#include "ModelFixture.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "model/Mix.h"
#include "model/ModelContainer.h"
#include "model/UnitBox.h"

using engine::Array;
using engine::Dictionary;

namespace {

class EvolutionTest : public ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        sql("INSERT INTO m_unit (unit_id, name, rarity, race_id, hp, cost, atk, leader_skill_id) VALUES "
            "(1, 'A', 2, 1, 100, 5, 50, NULL), (2, 'B', 3, 2, 200, 8, 80, 4), (10, 'A+', 3, 1, 300, 9, 90, NULL);"
            "INSERT INTO m_unit_evo_materials (base_unit_id, evo_unit_id, unit_id_1, unit_id_2) VALUES "
            "(1, 10, 2, 2), (2, 99, 1, 0);");
        mix = Mix::getInstance();
    }
    Mix* mix = nullptr;
};

TEST_F(EvolutionTest, EvolutionRowsOfAKind) {
    Array* evo = mix->getUnitEvoMaterialMasterData(std::string("1"));
    ASSERT_EQ(evo->count(), 1u);
    Dictionary* first = dynamic_cast<Dictionary*>(evo->objectAtIndex(0));
    EXPECT_EQ(text(first, "evo_unit_id"), "10");
    EXPECT_EQ(text(first, "unit_id_1"), "2");
    // 300 is the hp of kind 10, while kind 1 has 100: the row carries the master values of the
    // evolved unit, not of the base.
    EXPECT_EQ(text(first, "hp"), "300");
    // The evolved kind 99 is not in the master: no row.
    EXPECT_EQ(mix->getUnitEvoMaterialMasterData(std::string("2"))->count(), 0u);
    // An empty id, a null array and an empty array give null, whereas an id without a usable
    // evolution gives an empty array.
    EXPECT_EQ(mix->getUnitEvoMaterialMasterData(std::string("")), nullptr);
    EXPECT_EQ(mix->getUnitEvoMaterialMasterData(static_cast<Array*>(nullptr)), nullptr);
    EXPECT_EQ(mix->getUnitEvoMaterialMasterData(Array::create()), nullptr);

    EXPECT_EQ(text(mix->getUnitData("2"), "race_id"), "2");
    EXPECT_EQ(mix->getUnitData("77"), nullptr);

    Dictionary* unit = row({{"unit_id", "1"}});
    mix->makeEvoCache(unit);
    EXPECT_EQ(text(dynamic_cast<Dictionary*>(unit->objectForKey("evo")), "evo_unit_id"), "10");
    Dictionary* plain = row({{"unit_id", "10"}});
    mix->makeEvoCache(plain);
    // Still the lone unit_id: a unit with no evolution gets no evo key at all.
    EXPECT_EQ(plain->count(), 1u);
    mix->makeEvoCache(nullptr);
}

TEST_F(EvolutionTest, SplitsMarksAndMerges) {
    Array* units = rows({row({{"unit_id", "1"}, {"is_using", "1"}}), row({{"unit_id", "2"}, {"is_using", "0"}}),
                         row({{"unit_id", "10"}, {"is_using", ""}})});
    Dictionary* split = mix->getList(units);
    auto side = [split](const char* name) { return dynamic_cast<Array*>(split->objectForKey(name)); };
    ASSERT_EQ(side("inUsing")->count(), 1u);
    ASSERT_EQ(side("notInUsing")->count(), 2u);
    EXPECT_EQ(text(dynamic_cast<Dictionary*>(side("notInUsing")->objectAtIndex(1)), "unit_id"), "10");

    mix->getToEvoUnitId(split);
    EXPECT_EQ(text(dynamic_cast<Dictionary*>(side("inUsing")->objectAtIndex(0)), "canEvo"), "1");
    // Kind 2 is marked although its target 99 yields no evolution row in the test above, so canEvo
    // does not promise that getUnitEvoMaterialMasterData finds something.
    EXPECT_EQ(text(dynamic_cast<Dictionary*>(side("notInUsing")->objectAtIndex(0)), "canEvo"), "1");
    EXPECT_EQ(text(dynamic_cast<Dictionary*>(side("notInUsing")->objectAtIndex(1)), "canEvo"), "0");

    // The units in use come first, giving 1, 2, 10. A dictionary without the two lists gives null.
    Array* all = mix->mergeAll(split);
    ASSERT_EQ(all->count(), 3u);
    EXPECT_EQ(text(dynamic_cast<Dictionary*>(all->objectAtIndex(0)), "unit_id"), "1");
    EXPECT_EQ(text(dynamic_cast<Dictionary*>(all->objectAtIndex(2)), "unit_id"), "10");
    EXPECT_EQ(mix->mergeAll(Dictionary::create()), nullptr);
}

TEST_F(EvolutionTest, SortedListAndTheFilteredCopies) {
    UnitBox* box = UnitBox::getInstance();
    box->addItems(rows({row({{"unit_uid", "1"}, {"unit_id", "1"}, {"level", "9"}}),
                        row({{"unit_uid", "2"}, {"unit_id", "2"}, {"level", "10"}, {"is_using", "1"}}),
                        row({{"unit_uid", "3"}, {"unit_id", "10"}, {"level", "100"}})}));
    ModelContainer* list = mix->mergeAllWithSorted(box->getList(), "u_unitbox.level", true);
    Array* shown = mix->filter(list);
    ASSERT_EQ(shown->count(), 3u);
    // Unit 2 leads at level 10 because it is in use. The others follow by level, highest first and
    // compared as numbers: 100 before 9, where text order would put 9 first.
    const char* const order[] = {"2", "3", "1"};
    for (int i = 0; i < 3; ++i) {
        Dictionary* d = dynamic_cast<Dictionary*>(shown->objectAtIndex(i));
        EXPECT_EQ(text(d, "unit_uid"), order[i]);
        // The size is the same for the three rows, however few columns a unit was stored with.
        EXPECT_EQ(d->count(), 26u);
    }
    Dictionary* first = dynamic_cast<Dictionary*>(shown->objectAtIndex(0));
    EXPECT_EQ(text(first, "leader_skill_id"), "4");
    EXPECT_EQ(text(first, "name"), "B");
    // Empty columns stay empty.
    EXPECT_EQ(text(first, "skill_effect"), "");
    EXPECT_EQ(text(dynamic_cast<Dictionary*>(shown->objectAtIndex(1)), "leader_skill_id"), "");
    EXPECT_EQ(mix->filter(nullptr)->count(), 0u);
}

}  // namespace
