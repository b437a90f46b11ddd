/*
 * Checks the book of unit kinds, whose display rows combine the book's own entries with master
 * data and the units in the box. The fixture fills all the tables before it fetches the model. The
 * tests then cover the joined rows, the ability and loved flags, and the replacement of the book
 * by a server list.
 */
#include <gtest/gtest.h>

#include "ModelFixture.h"
#include "engine/base/Dictionary.h"
#include "model/Collection.h"
#include "model/ModelContainer.h"
#include "model/UnitBox.h"

using engine::Dictionary;

namespace {

class CollectionTest : public ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        // Kind 1 is owned twice, as units 100 and 20, kind 2 once as unit 7, and kind 3 has a book
        // entry but no unit.
        sql("INSERT INTO m_unit (unit_id, name, rarity, leader_skill_id, skill_description) VALUES "
            "(1, 'ソード', 3, 5, '斬る'), (2, 'ドラゴン', 4, NULL, ''), (3, 'ゴースト', 1, NULL, '');"
            "INSERT INTO m_unit_leader_skill (leader_skill_id, name, description) VALUES (5, 'L', 'D');"
            "INSERT INTO u_collection (unit_id, level, ability_1, ability_2, ability_3, loved_flg, is_new) VALUES "
            "('1', '30', '0', '1', '0', '0', '0'), ('2', '10', '0', '0', '0', '1', '0'), "
            "('3', '5', '0', '0', '0', '0', '1');"
            "INSERT INTO u_unitbox (unit_uid, unit_id, level, exp, atk, hp, favorite_flg, is_using) VALUES "
            "('100', '1', '30', '900', '150', '1500', '1', '1'), ('20', '1', '2', '50', '110', '1100', '0', '0'), "
            "('7', '2', '10', '300', '400', '4000', '0', '0');");
        collection = Collection::getInstance();
    }
    Collection* collection = nullptr;
};

TEST_F(CollectionTest, DisplayRowsOneEntryPerKind) {
    ModelContainer* list = collection->getList();
    ASSERT_EQ(list->count(), 3u);
    // Kinds owned nowhere come first; a kind owned twice shows once, with its earliest unit.
    const char* const kinds[] = {"3", "1", "2"};
    // Kind 1 comes before kind 2 although its unit 20 has a higher uid than unit 7, so the uid
    // does not decide this order.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(text(collection->getItem(i), "unit_id"), kinds[i]) << i;
    EXPECT_EQ(collection->getItem(3), nullptr);

    Dictionary* owned = collection->getItem("u_collection.unit_id", "1");
    EXPECT_EQ(text(owned, "level"), "30");  // the book's highest level, not the unit's
    // Unit 20 supplies the value, not unit 100 with its 900. Uids must compare as numbers, because
    // as text "100" sorts before "20".
    EXPECT_EQ(text(owned, "exp"), "50");
    EXPECT_EQ(text(owned, "name"), "ソード");
    EXPECT_EQ(text(owned, "skill_effect"), "斬る");
    EXPECT_EQ(text(owned, "leader_skill_name"), "L");
    // Without a unit the keys are still present with empty texts; a missing key would read
    // "<absent>".
    Dictionary* gone = collection->getItem("u_collection.unit_id", "3");
    for (const char* key : {"exp", "atk", "hp", "favorite_flg", "is_using"}) EXPECT_EQ(text(gone, key), "") << key;
}

TEST_F(CollectionTest, AbilitiesAndTheLovedFlag) {
    // Ability numbers start at 1 and match the columns ability_1 to ability_3. A kind outside the
    // book has none.
    EXPECT_FALSE(collection->hasAbility("1", 1));
    EXPECT_TRUE(collection->hasAbility("1", 2));
    EXPECT_FALSE(collection->hasAbility("1", 3));
    EXPECT_FALSE(collection->hasAbility("9", 2));

    EXPECT_EQ(collection->getLovedFlg("2"), 1);
    EXPECT_EQ(collection->getLovedFlg("1"), 0);
    collection->setLovedFlg("1", "1");
    EXPECT_EQ(collection->getLovedFlg("1"), 1);
    // Setting the flag must leave the other columns of the entry alone.
    Dictionary* stored = collection->getList()->objectForKeyAndValue("unit_id", "1", false);
    EXPECT_EQ(text(stored, "level"), "30");
    EXPECT_EQ(text(stored, "ability_2"), "1");
    // A kind without entry gets none.
    collection->setLovedFlg("9", "1");
    // An absent kind also reads as 0, so the count is what proves that no entry was added.
    EXPECT_EQ(collection->getLovedFlg("9"), 0);
    EXPECT_EQ(collection->getList()->count(), 3u);
}

TEST_F(CollectionTest, TheServerListReplacesTheBook) {
    // Kinds 1 and 3 vanish. Kind 2 was loved before, so the 0 below shows that its old row is not
    // merged into the new one.
    collection->setList(rows({row({{"unit_id", "2"}, {"level", "12"}, {"is_new", "0"}})}));
    EXPECT_EQ(collection->getList()->count(), 1u);
    EXPECT_EQ(text(collection->getItem(0), "level"), "12");
    EXPECT_EQ(text(collection->getItem(0), "loved_flg"), "0");  // the table's default
}

}  // namespace
