/*
 * Checks the player's six decks: the default set made from an empty table, the choice of the
 * active deck, and edits to single slots. Ids run from 1 to 6, and one deck at a time is active.
 * The second test is one long sequence on the same decks, so its later expectations rest on
 * earlier edits.
 */
#include <gtest/gtest.h>

#include <string>

#include "ModelFixture.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "model/Deck.h"
#include "model/ModelContainer.h"

using engine::Dictionary;

namespace {

class DeckTest : public ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        deck = Deck::getInstance();
    }

    // Slots 2 and 5 hold units 11 and 15, and slots 3 and 4 are empty, so a test can fill the gaps
    // or clear a taken slot.
    static Dictionary* stored(const char* id, const char* active, const char* leader, const char* first) {
        return row({{"deck_id", id}, {"active", active}, {"leader_pos", leader}, {"unit_uid_1", first},
                    {"unit_uid_2", "11"}, {"unit_uid_3", ""}, {"unit_uid_4", ""}, {"unit_uid_5", "15"}});
    }

    // "active" of decks 1 to 6.
    std::string actives() {
        // One digit per deck, so "001000" means that deck 3 alone is active. A missing deck would
        // show as "<no row>".
        std::string out;
        for (unsigned int id = 1; id <= 6; ++id) out += text(deck->getDeck(id), "active");
        return out;
    }

    Deck* deck = nullptr;
};

TEST_F(DeckTest, AnEmptyTableGetsSixEmptyDecksAndTheFirstIsActivated) {
    Dictionary* active = deck->getActiveDeck();
    ASSERT_NE(active, nullptr);
    EXPECT_EQ(text(active, "deck_id"), "1");
    EXPECT_EQ(deck->getActiveDeckId(), 1);
    EXPECT_EQ(deck->getDeck()->count(), 6u);
    for (unsigned int id = 1; id <= 6; ++id) {
        Dictionary* d = deck->getDeck(id);
        ASSERT_NE(d, nullptr) << id;
        // A default deck is not wholly empty: slot 1 holds uid 1 and is the leader.
        EXPECT_EQ(text(d, "unit_uid_1"), "1");
        EXPECT_EQ(text(d, "leader_pos"), "1");
        for (const char* slot : {"unit_uid_2", "unit_uid_3", "unit_uid_4", "unit_uid_5"}) EXPECT_EQ(text(d, slot), "");
    }
    EXPECT_EQ(actives(), "100000");
    EXPECT_EQ(deck->getDeck(7), nullptr);
    EXPECT_EQ(deck->getDeck(0), nullptr);
}

TEST_F(DeckTest, ActivationAndTheLeaderSlot) {
    auto* list = engine::Array::create();
    for (const char* id : {"1", "2", "3", "4", "5", "6"}) list->addObject(stored(id, "0", "5", "9"));
    deck->setDecksAll(list);
    // None active: the lowest deck is activated and stored so.
    EXPECT_EQ(deck->getActiveDeckId(), 1);
    EXPECT_EQ(actives(), "100000");

    deck->setActiveDeck(3);
    EXPECT_EQ(actives(), "001000");
    // Activating the active deck again must not switch it off.
    deck->setActiveDeck(3);
    EXPECT_EQ(actives(), "001000");
    deck->setActiveDeck(9);  // no such deck: nothing changes
    EXPECT_EQ(actives(), "001000");

    deck->removeUnit(2, 5);
    EXPECT_EQ(text(deck->getDeck(2), "unit_uid_5"), "");
    // Clearing the leader's slot does not move the leader, so leader_pos still names the empty
    // slot 5.
    EXPECT_EQ(text(deck->getDeck(2), "leader_pos"), "5");

    deck->joinUnit(2, 3, 42);
    EXPECT_EQ(text(deck->getDeck(2), "unit_uid_3"), "42");
    // This uid is 2^32, which would become 0 if cut to 32 bits.
    deck->joinUnit(2, 4, 4294967296LL);
    EXPECT_EQ(text(deck->getDeck(2), "unit_uid_4"), "4294967296") << "the whole uid";

    // An emptied deck keeps the first deck's slot-1 unit.
    deck->removeDeck(4);
    Dictionary* emptied = deck->getDeck(4);
    EXPECT_EQ(text(emptied, "unit_uid_1"), "9");
    EXPECT_EQ(text(emptied, "unit_uid_2"), "");
    EXPECT_EQ(text(emptied, "leader_pos"), "1");
    EXPECT_EQ(text(emptied, "active"), "0");
    // Deck 7 does not exist, and neither call may create it.
    deck->removeDeck(7);
    deck->joinUnit(7, 1, 5);
    EXPECT_EQ(deck->getDeck()->count(), 6u);

    Dictionary* changed = deck->getDeck(6);
    changed->setObject(engine::String::create("77"), "unit_uid_1");
    // The row still carries deck_id 6, but the first argument decides which deck is written. Deck
    // 6 keeps its 9, so editing a fetched row does not change the stored deck.
    deck->setDeck(5, changed);
    EXPECT_EQ(text(deck->getDeck(5), "unit_uid_1"), "77");
    EXPECT_EQ(text(deck->getDeck(6), "unit_uid_1"), "9");

    deck->swapDeck(1, 2);
    EXPECT_EQ(text(deck->getDeck(1), "unit_uid_2"), "11");
    EXPECT_EQ(text(deck->getDeck(2), "unit_uid_3"), "42");
}

}  // namespace
