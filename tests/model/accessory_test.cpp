/*
 * Checks the accessories a player owns: who wears them, how they are looked up, and how they are
 * added and removed. Master rows go into the database and owned rows through setList, so lookups
 * must combine both. An accessory_uid names one owned piece, while an accessory_id names its kind,
 * which several pieces may share.
 */
#include <gtest/gtest.h>

#include <string>

#include "ModelFixture.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "model/Accessory.h"
#include "model/ModelContainer.h"

using engine::Array;
using engine::Dictionary;

namespace {

class AccessoryTest : public ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        // Kind 3 has rarity 9, for which no price row exists; the price lookup below depends on
        // that gap.
        sql("INSERT INTO m_accessory (accessory_id, name, description, rarity, ability_id) VALUES "
            "(1, 'リング', '力', 1, '21'), (2, 'ネックレス', '守り', 2, '22,23'), (3, '冠', '王', 9, '');"
            "INSERT INTO m_accessory_price (rarity, price) VALUES (1, 100), (2, 250);");
        accessories = Accessory::getInstance();
        // Pieces 10 and 12 are both of kind 1, and only 10 is worn, by unit 5. An empty unit_uid
        // means nobody wears the piece.
        accessories->setList(rows({row({{"accessory_uid", "10"}, {"accessory_id", "1"}, {"unit_uid", "5"}, {"unit_id", "1"}}),
                                   row({{"accessory_uid", "11"}, {"accessory_id", "2"}, {"unit_uid", ""}, {"unit_id", ""}}),
                                   row({{"accessory_uid", "12"}, {"accessory_id", "1"}, {"unit_uid", ""}, {"unit_id", ""}})}));
    }

    // uid -> wearer of every owned accessory, in uid order: "10:5 11: 12:".
    std::string wearers() {
        // The outer loop fixes the order whatever order the model lists its rows in. Only uids 10
        // to 13 are seen, so a piece outside that range needs its own lookup.
        std::string out;
        Array* all = accessories->getAllList();
        for (unsigned int uid = 10; uid <= 13; ++uid)
            for (engine::Object* o : *all) {
                auto* d = dynamic_cast<Dictionary*>(o);
                if (text(d, "accessory_uid") == std::to_string(uid))
                    out += (out.empty() ? "" : " ") + std::to_string(uid) + ":" + text(d, "unit_uid");
            }
        return out;
    }

    Accessory* accessories = nullptr;
};

TEST_F(AccessoryTest, EquipSequenceKeepsOneAccessoryPerUnit) {
    EXPECT_EQ(wearers(), "10:5 11: 12:");
    accessories->unEquipAccessory("5");
    accessories->changeEquipAccessory("11", "5", "1");
    EXPECT_EQ(wearers(), "10: 11:5 12:");
    // The row joins both sources: unit_id is the third argument of the equip call, while the name
    // and the uncut ability list come from the master table.
    Dictionary* listed = accessories->getItem("u_accessory.accessory_uid", "11");
    EXPECT_EQ(text(listed, "unit_id"), "1");
    EXPECT_EQ(text(listed, "accessory_name"), "ネックレス");
    EXPECT_EQ(text(listed, "ability_id"), "22,23");

    // Left-over data naming one unit twice is cleared whole.
    accessories->changeEquipAccessory("12", "5", "1");
    // Pieces 11 and 12 both name unit 5 here, so stopping at the first match would leave "12:5"
    // behind.
    accessories->unEquipAccessory("5");
    EXPECT_EQ(wearers(), "10: 11: 12:");
    // Piece 99 is not owned and unit 404 wears nothing, so the three owned rows stay as they are.
    accessories->changeEquipAccessory("99", "5", "1");
    accessories->unEquipAccessory("404");
    EXPECT_EQ(wearers(), "10: 11: 12:");
}

TEST_F(AccessoryTest, LookupsAndTheBox) {
    EXPECT_EQ(accessories->count(), 3u);
    EXPECT_EQ(text(accessories->getAccessoryInfo(std::string("2")), "accessory_detail"), "守り");
    EXPECT_EQ(accessories->getAccessoryInfo(std::string("7")), nullptr);
    Dictionary* owned = accessories->getAccessoryInfoFromUid("10");
    EXPECT_EQ(text(owned, "accessory_rarity"), "1");
    EXPECT_EQ(text(owned, "ability_id"), "21");
    // Worn pieces count too: 10 and 12 make two of kind 1.
    EXPECT_EQ(accessories->getAccessoryCount("1"), 2);
    EXPECT_EQ(accessories->getAccessoryCount("3"), 0);

    auto ids = [](std::initializer_list<const char*> list) {
        Array* a = Array::create();
        for (const char* id : list) a->addObject(engine::String::create(id));
        return a;
    };
    Array* one = accessories->getAccessoryInfo(ids({"2"}));
    ASSERT_EQ(one->count(), 1u);
    EXPECT_EQ(text(dynamic_cast<Dictionary*>(one->objectAtIndex(0)), "price"), "250");
    // Kind 3 has no price for its rarity, kind 8 does not exist.
    EXPECT_EQ(accessories->getAccessoryInfo(ids({"1", "2", "3", "8"}))->count(), 2u);
    EXPECT_EQ(accessories->getAccessoryInfo(ids({}))->count(), 0u);
    // The cast picks the array overload, as a bare nullptr could also convert to std::string. A
    // null list gives an empty array, not null.
    EXPECT_EQ(accessories->getAccessoryInfo(static_cast<Array*>(nullptr))->count(), 0u);

    accessories->addAccessory(row({{"accessory_uid", "13"}, {"accessory_id", "3"}, {"unit_uid", ""}, {"unit_id", ""}}));
    EXPECT_EQ(accessories->count(), 4u);
    // Removal is tried by uid text, by number and by row, which leaves only piece 13.
    accessories->removeAccessory("10");
    EXPECT_EQ(accessories->getAccessoryInfoFromUid("10"), nullptr);
    accessories->removeAccessory(11);
    accessories->removeAccessory(accessories->getItem("u_accessory.accessory_uid", "12"));
    EXPECT_EQ(wearers(), "13:");
    // A number is the whole uid: 2^32 + 13 is not accessory 13.
    accessories->addAccessory(row({{"accessory_uid", "4294967309"}, {"accessory_id", "3"}, {"unit_uid", ""}, {"unit_id", ""}}));
    // Cut to 32 bits this uid would be 13 and remove the wrong piece. The uid lookup shows the
    // large one gone, and wearers() shows 13 still there.
    accessories->removeAccessory(4294967309LL);
    EXPECT_EQ(accessories->getAccessoryInfoFromUid("4294967309"), nullptr);
    EXPECT_EQ(wearers(), "13:");
    // An empty server list changes nothing.
    accessories->setList(Array::create());
    EXPECT_EQ(accessories->count(), 1u);
}

}  // namespace
