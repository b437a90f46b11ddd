/*
 * Runs the unit box against seeded master tables and pins what it stores, computes and shows for a
 * unit. The tests put rows in through setList, addItem or addItems and read them back with
 * getUnitItem, whose second argument chooses between the stored row and the display row with its
 * master data. Adding a unit also registers its kind in the collection, and the collection and
 * accessory tables feed the buffed values, so tests that need such rows insert them before they
 * add units. Flags, sorting, sale prices and removal are then checked on the same box.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ModelFixture.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "model/Collection.h"
#include "model/ModelContainer.h"
#include "model/UnitBox.h"
#include "services/DataManager.h"
#include "support/StatementTrace.h"

using engine::Array;
using engine::Dictionary;

namespace {

class UnitBoxTest : public ModelFixture {
protected:
    void SetUp() override {
        // The base fixture comes first, because the inserts below go through its database.
        ModelFixture::SetUp();
        // Kind 1 has a value in every linked column: three abilities, a leader skill, a tribe and
        // a continent. Kind 2 is the sparse counterpart with 0 or NULL there and an empty
        // description, but it has a special sale price. The growth rate of 0 at level 1 keeps a
        // unit at its base values. Accessory 7 has its ability list written with empty entries
        // around 21 and 22, so the reader of that list has to skip them.
        sql("INSERT INTO m_unit (unit_id, unit_type, name, rarity, race_id, cost, atk, hp, atk_max, hp_max, "
            "growth_type_id, growth_pattern_id, atk_spd, ability_1, ability_2, ability_3, leader_skill_id, tribe_id, "
            "continent_id, skill_description) VALUES "
            "(1, 1, 'ソード', 3, 2, 10, 100, 1000, 400, 2000, 1, 1, 2, 11, 12, 13, 5, 1, 1, '斬る'),"
            "(2, 2, 'ドラゴン', 4, 1, 20, 300, 3000, 600, 6000, 1, 1, 1.5, 0, 0, 0, NULL, NULL, NULL, '');"
            "INSERT INTO m_unit_growth_type (type, level, rarity, growth_rate) VALUES (1, 1, 3, 0), (1, 1, 4, 0);"
            "INSERT INTO m_unit_leader_skill (leader_skill_id, name, description) VALUES (5, 'リーダー', '攻撃アップ');"
            "INSERT INTO m_unit_sell_base (rarity, money) VALUES (3, 300), (4, 1000);"
            "INSERT INTO m_unit_sell_special (unit_id, money) VALUES (2, 5000);"
            "INSERT INTO m_unit_evo_materials (base_unit_id, evo_unit_id) VALUES (1, 10), (1, 11);"
            "INSERT INTO m_unit_type (unit_type, type_name) VALUES (1, '剣士');"
            "INSERT INTO m_unit_tribe (tribe_id, name) VALUES (1, '人間');"
            "INSERT INTO m_unit_continent (continent_id, name) VALUES (1, '東');"
            "INSERT INTO m_unit_ability (ability_id, trigger_type, effect_ids) VALUES "
            "(11, 5, '101'), (12, 5, '102'), (13, 5, '103'), (21, 5, '104'), (22, 5, '105');"
            "INSERT INTO m_unit_ability_effect (ability_effect_id, ability_type, force) VALUES "
            "(101, 9, 0.1), (102, 9, 1.0), (103, 14, 0.05), (104, 8, 0.5), (105, 9, 0.2);"
            "INSERT INTO m_accessory (accessory_id, name, rarity, ability_id) VALUES (7, 'リング', 1, ',21,,22,');");
        box = UnitBox::getInstance();
    }

    // Builds a row as the server would send it, with every value a text. The fixed atk of 100 and
    // hp of 1000 make a buff easy to read off: +0.1 attack gives 110. Rarity and flags are left
    // out, so a test that depends on them has to set them itself.
    static Dictionary* unit(const char* uid, const char* kind, const char* level = "1") {
        return row({{"unit_uid", uid}, {"unit_id", kind}, {"level", level}, {"atk", "100"}, {"hp", "1000"}});
    }

    // Borrowed from the singleton in SetUp; the tests do not release it.
    UnitBox* box = nullptr;
};

// The two ways in treat missing flags differently. setList keeps the row as the server sent it, so
// an absent flag reads back as an empty text, while addItems fills in is_new 1, is_using 0 and
// favorite_flg 0.
TEST_F(UnitBoxTest, ServerListKeepsItsFlagsAddedUnitsGetDefaults) {
    Dictionary* listed = unit("1", "1");
    listed->setObject(engine::String::create("3"), "limit_break_count");
    box->setList(rows({listed}));
    Dictionary* stored = box->getUnitItem("1", false);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(text(stored, "is_new"), "");
    EXPECT_EQ(text(stored, "is_using"), "");
    EXPECT_EQ(text(stored, "favorite_flg"), "");

    Dictionary* added = unit("2", "1");
    added->setObject(engine::String::create("3"), "limit_break_count");
    // Defaults fill only what is missing: unit 3 brings its own is_new of 0 and must keep it.
    box->addItems(rows({added, row({{"unit_uid", "3"}, {"unit_id", "1"}, {"is_new", "0"}})}));
    stored = box->getUnitItem("2", false);
    ASSERT_NE(stored, nullptr) << "a row with limit_break_count must still be stored";
    EXPECT_EQ(text(stored, "is_new"), "1");
    EXPECT_EQ(text(stored, "is_using"), "0");
    EXPECT_EQ(text(stored, "favorite_flg"), "0");
    // The field is dropped on the way in, while the rest of the row is kept.
    EXPECT_FALSE(stored->hasKey("limit_break_count"));
    EXPECT_EQ(text(box->getUnitItem("3", false), "is_new"), "0");
    // One unit from setList and two from addItems: adding extends the list and does not replace
    // it.
    EXPECT_EQ(box->getList()->count(), 3u);
}

// Bonuses of one sort are summed before they are applied. With the accessory, attack is 100 * (1 +
// 0.1 + 0.2) = 130, where compounding would give 132. Hp is 1000 * 1.05 = 1050, and speed is the
// master's 2 * (1 + 0.5) = 3.
TEST_F(UnitBoxTest, BuffedValuesFromUnlockedAbilitiesAndTheAccessory) {
    // Ability 12 stays locked through ability_2 = '0'. Its bonus of 1.0 would double the attack,
    // so a box that ignored the lock would miss every expected value for kind 1. These rows must
    // exist before the first addItem, which works out the buffed values.
    sql("INSERT INTO u_collection (unit_id, level, ability_1, ability_2, ability_3) VALUES ('1', '1', '1', '0', '1');"
        "INSERT INTO u_accessory (accessory_uid, accessory_id, unit_uid, unit_id) VALUES ('70', '7', '5', '1'),"
        "('4294967296', '7', '11', '1');");
    struct Case {
        const char* uid;
        const char* kind;
        // Written to accessory_uid; both "0" and an empty text mean that no accessory is worn.
        const char* accessory;
        const char* atk;
        const char* hp;
        const char* atkSpd;
    };
    const Case cases[] = {
        // abilities 11 (+0.1 atk) and 13 (+0.05 hp) of the collection; the accessory adds 21 and 22
        {"5", "1", "70", "130", "1050", "3"},
        {"6", "1", "0", "110", "1050", "2"},
        {"7", "1", "", "110", "1050", "2"},
        {"8", "1", "71", "110", "1050", "2"},   // an accessory the box does not hold
        {"9", "2", "0", "100", "1000", "1.5"},  // nothing unlocked: own values, the master's speed
        {"10", "99", "70", "100", "1000", "0"},  // a kind the master does not know
        {"11", "1", "4294967296", "130", "1050", "3"},  // a uid whose low 32 bits are 0 is still one
    };
    for (const Case& c : cases) {
        Dictionary* u = unit(c.uid, c.kind);
        // Set before addItem, so that the box sees the accessory when it computes the stored
        // values.
        u->setObject(engine::String::create(c.accessory), "accessory_uid");
        box->addItem(u);
        Dictionary* stored = box->getUnitItem(c.uid, false);
        ASSERT_NE(stored, nullptr) << c.uid;
        EXPECT_EQ(text(stored, "buffed_atk"), c.atk) << c.uid;
        EXPECT_EQ(text(stored, "buffed_hp"), c.hp) << c.uid;
        EXPECT_EQ(text(stored, "buffed_atk_spd"), c.atkSpd) << c.uid;
    }
}

// Three units of two kinds leave two collection entries. Kind 1 is new and starts at level 1 with
// is_new set, once although two units bring it. Kind 2 is already registered, and its level 5 must
// survive the arrival of unit 3.
TEST_F(UnitBoxTest, NewKindsAreRegisteredInTheCollectionOnce) {
    sql("INSERT INTO u_collection (unit_id, level, is_new) VALUES ('2', '5', '0');");
    box->addItems(rows({unit("1", "1"), unit("2", "1"), unit("3", "2")}));
    Collection* collection = Collection::getInstance();
    EXPECT_EQ(collection->getList()->count(), 2u);
    Dictionary* entry = collection->getList()->objectForKeyAndValue("unit_id", "1", false);
    EXPECT_EQ(text(entry, "level"), "1");
    EXPECT_EQ(text(entry, "is_new"), "1");
    EXPECT_EQ(text(collection->getList()->objectForKeyAndValue("unit_id", "2", false), "level"), "5");
    // Ends the collection singleton that this test asked for, so that its contents do not outlive
    // the test.
    Collection::destroyInstance();
}

TEST_F(UnitBoxTest, DisplayRowsCarryTheMasterData) {
    box->addItems(rows({unit("1", "1"), unit("2", "99")}));
    // Stored rarity copies decide the sale base of the display row.
    Dictionary* stored = box->getUnitItem("1", false);
    // unit() sets no rarity, and the 300 expected below is the m_unit_sell_base row for rarity 3.
    // Storing the row again under the same uid replaces it, as the list count of 2 further down
    // confirms.
    stored->setObject(engine::String::create("3"), "rarity");
    box->addItem(stored);

    Dictionary* shown = box->getUnitItem("1", true);
    EXPECT_EQ(text(shown, "name"), "ソード");
    EXPECT_EQ(text(shown, "skill_effect"), "斬る");
    EXPECT_EQ(text(shown, "leader_skill_name"), "リーダー");
    EXPECT_EQ(text(shown, "leader_skill_effect"), "攻撃アップ");
    EXPECT_EQ(text(shown, "sell_base_money"), "300");
    // Kind 1 can evolve into 10 or 11; the display row carries one of them, here the lower id.
    EXPECT_EQ(text(shown, "canEvo"), "10");
    EXPECT_EQ(text(shown, "type_name"), "剣士");
    EXPECT_EQ(text(shown, "tribe"), "人間");
    EXPECT_EQ(text(shown, "continent"), "東");
    EXPECT_EQ(text(shown, "ability_1"), "11");

    // A kind without master data still yields a display row: its name is empty and canEvo is 0,
    // not null.
    Dictionary* unknown = box->getUnitItem("2", true);
    EXPECT_EQ(text(unknown, "name"), "");
    EXPECT_EQ(text(unknown, "canEvo"), "0");

    // A kind with two evolution rows is still one row of the list.
    ModelContainer* list = box->getList();
    // Joining both evolution rows directly would list unit 1 twice and give 3.
    ASSERT_EQ(list->count(), 2u);
    EXPECT_EQ(text(dynamic_cast<Dictionary*>(list->objectAtIndex(0, true)), "unit_uid"), "1");
    EXPECT_EQ(text(dynamic_cast<Dictionary*>(list->objectAtIndex(1, true)), "unit_uid"), "2");
    EXPECT_EQ(box->getUnitItem("3", true), nullptr);
    EXPECT_EQ(box->getUnitItem("3", false), nullptr);
}

// Unit 30 holds the value 9, unit 4 holds 100 and unit 200 holds 10. Ascending by number this
// gives 30, 200, 4, whichever of the value columns is chosen. The uids are picked so that their
// own numeric order, 4, 30, 200, is a different one and also differs from their order as texts.
TEST_F(UnitBoxTest, EverySortOrderOfTheScreensComparesNumbers) {
    // Values 9, 100 and 10 sort 9, 10, 100 as numbers but 10, 100, 9 as text.
    const std::vector<std::string> columns = {"level", "cost", "rarity", "race_id", "unit_type", "atk", "hp"};
    const char* const values[] = {"9", "100", "10"};
    const char* const uids[] = {"30", "4", "200"};
    for (int i = 0; i < 3; ++i) {
        Dictionary* u = unit(uids[i], "2");
        for (const std::string& c : columns) u->setObject(engine::String::create(values[i]), c);
        // Only unit 4 is a favourite. The other two tie on 0, and the uid as last sort key puts 30
        // before 200.
        u->setObject(engine::String::create(i == 1 ? "1" : "0"), "favorite_flg");
        box->addItem(u);
    }
    ModelContainer* list = box->getList();
    // Joins the uids in list order into one text, so a wrong order shows up whole in the failure
    // message.
    auto order = [list]() {
        std::string out;
        unsigned int n = list->count();
        for (unsigned int i = 0; i < n; ++i)
            out += (i ? "," : "") + text(dynamic_cast<Dictionary*>(list->objectAtIndex(i, true)), "unit_uid");
        return out;
    };
    const struct {
        const char* column;
        const char* expected;
    } cases[] = {
        {"u_unitbox.level", "30,200,4"},      {"u_unitbox.cost", "30,200,4"},
        {"u_unitbox.rarity", "30,200,4"},     {"u_unitbox.race_id", "30,200,4"},
        {"u_unitbox.unit_type", "30,200,4"},  {"u_unitbox.buffed_atk", "30,200,4"},
        {"u_unitbox.buffed_hp", "30,200,4"},  {"u_unitbox.unit_uid", "4,30,200"},
        {"u_unitbox.favorite_flg", "30,200,4"},
    };
    for (const auto& c : cases) {
        // The second list holds one flag for each column: true sorts descending, false ascending.
        // Nothing is in use yet, so the first key ties and the chosen column decides.
        list->sort({"u_unitbox.is_using", c.column, "u_unitbox.unit_uid"}, {true, false, false});
        EXPECT_EQ(order(), c.expected) << c.column;
    }
    // Units in decks come first whatever the chosen column says.
    box->onUsingFlag("200");
    // Unit 200 leads through is_using although its level is only 10. The others follow by
    // descending level, 100 before 9.
    list->sort({"u_unitbox.is_using", "u_unitbox.level", "u_unitbox.unit_uid"}, {true, true, false});
    EXPECT_EQ(order(), "200,4,30");
}

TEST_F(UnitBoxTest, FlagsAreWrittenOnlyWhenTheyChange) {
    box->addItems(rows({unit("1", "1"), unit("2", "1"), unit("3", "2")}));
    box->offNewFlag("1");
    EXPECT_EQ(text(box->getUnitItem("1", false), "is_new"), "0");
    box->offAllNewFlag();
    EXPECT_EQ(box->queryWhere("u_unitbox", "is_new = '1'", {})->count(), 0u);

    // Tracing starts once every is_new is already 0, so a REPLACE counted here would be a needless
    // write. The uid 404 is not in the box and must not be created by a flag change.
    testsupport::StatementTrace trace(db->handle());
    box->offAllNewFlag();
    box->offNewFlag("404");
    box->onUsingFlag("404");
    EXPECT_EQ(trace.count("REPLACE INTO u_unitbox"), 0u);

    box->onUsingFlag("2");
    // Empty slots come in two forms, an empty text and "0"; neither may be looked up as a unit.
    Dictionary* deck = row({{"deck_id", "1"}, {"unit_uid_1", "1"}, {"unit_uid_2", "2"}, {"unit_uid_3", ""},
                            {"unit_uid_4", ""}, {"unit_uid_5", "0"}});
    // Drops the write made by onUsingFlag above, so that the count covers the deck switch alone.
    trace.clear();
    box->switchUsingFlagWithDeck(deck, true);
    EXPECT_EQ(trace.count("REPLACE INTO u_unitbox"), 1u);  // unit 2 is already in use
    EXPECT_EQ(text(box->getUnitItem("1", false), "is_using"), "1");
    trace.clear();
    box->switchUsingFlagWithDeck(deck, true);
    EXPECT_EQ(trace.count("REPLACE INTO u_unitbox"), 0u);
    // Switching the deck off clears unit 2 as well, although its flag was set before the deck was
    // applied. Unit 3 is in no slot and stays at 0.
    box->switchUsingFlagWithDeck(deck, false);
    EXPECT_EQ(text(box->getUnitItem("1", false), "is_using"), "0");
    EXPECT_EQ(text(box->getUnitItem("2", false), "is_using"), "0");
    EXPECT_EQ(text(box->getUnitItem("3", false), "is_using"), "0");
}

// 4294967296 is 2^32 and the next uid is 2^32 + 1, so any narrowing to 32 bits turns them into 0
// and 1.
TEST_F(UnitBoxTest, DeckUidsPastIntAreWholeUnits) {
    // Low 32 bits 0 and 1: atoi would read the first as an empty slot.
    box->addItems(rows({unit("4294967296", "1"), unit("4294967297", "1")}));
    Dictionary* deck = row({{"deck_id", "1"}, {"unit_uid_1", "4294967296"}, {"unit_uid_2", "4294967297"},
                            {"unit_uid_3", ""}, {"unit_uid_4", "0"}, {"unit_uid_5", ""}});
    box->switchUsingFlagWithDeck(deck, true);
    EXPECT_EQ(text(box->getUnitItem("4294967296", false), "is_using"), "1");
    EXPECT_EQ(text(box->getUnitItem("4294967297", false), "is_using"), "1");
    box->switchUsingFlagWithDeck(deck, false);
    EXPECT_EQ(text(box->getUnitItem("4294967296", false), "is_using"), "0");
}

TEST_F(UnitBoxTest, SalePriceLeaderSkillAndSearches) {
    struct Case {
        const char* kind;
        const char* rarity;
        const char* level;
        int price;
    };
    // The price does not rise evenly with the level: going from 1 to 2 adds 100, but going from 1
    // to 10 adds 500, not 900. Kind 2 has a special price that replaces both the base of 1000 and
    // the level bonus. Rarity 9 has no base row, so the price is 0 even at level 5.
    const Case cases[] = {{"1", "3", "1", 300},  {"1", "3", "2", 400},  {"1", "3", "10", 800},
                          {"2", "4", "1", 5000}, {"2", "4", "50", 5000}, {"1", "9", "5", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(box->getSellPrice(row({{"unit_id", c.kind}, {"rarity", c.rarity}, {"level", c.level}})), c.price)
            << c.kind << " " << c.rarity << " " << c.level;

    EXPECT_EQ(box->getLeaderSkillData(""), nullptr);
    EXPECT_EQ(box->getLeaderSkillData("6"), nullptr);
    Dictionary* u = row({{"leader_skill_id", "5"}});
    box->setLeaderSkill(u);
    EXPECT_EQ(text(u, "leader_skill_name"), "リーダー");
    for (const char* id : {"", "6"}) {
        // The old name is there to show that a failed lookup overwrites both texts with empty
        // ones, so no stale skill stays on the row.
        Dictionary* none = row({{"leader_skill_id", id}, {"leader_skill_name", "old"}});
        box->setLeaderSkill(none);
        EXPECT_EQ(text(none, "leader_skill_name"), "");
        EXPECT_EQ(text(none, "leader_skill_effect"), "");
    }

    // The quote in O'Neil would end a text literal early if the uid were pasted into a statement;
    // adding, finding and removing it must all work.
    box->addItems(rows({unit("1", "1"), unit("2", "1"), unit("3", "2"), unit("O'Neil", "1")}));
    EXPECT_EQ(box->getUnitWithId("1")->count(), 3u);
    EXPECT_EQ(box->getUnitWithId("7")->count(), 0u);
    EXPECT_NE(box->getUnitItem("O'Neil", true), nullptr);
    // Removal accepts a uid as text, a uid as number or the stored row itself; one unit goes by
    // each, leaving unit 1.
    box->removeUnit("O'Neil");
    box->removeUnit(2);
    box->removeUnit(box->getUnitItem("3", false));
    EXPECT_EQ(box->getList()->count(), 1u);
    EXPECT_NE(box->getUnitItem("1", false), nullptr);
    // A number is the whole uid: 2^32 + 1 is not unit 1.
    box->addItems(rows({unit("4294967297", "1")}));
    box->removeUnit(4294967297LL);
    EXPECT_EQ(box->getUnitItem("4294967297", false), nullptr);
    EXPECT_NE(box->getUnitItem("1", false), nullptr);
}

}  // namespace
