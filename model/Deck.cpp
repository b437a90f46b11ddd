/*
 * Manages the player's decks as rows that are fetched, changed and then written back to m_list; a
 * change to a fetched row is followed by that write. Some methods find a deck by its deck_id,
 * others by position deckNo - 1, so the two must agree: deck 3 belongs at index 2. The getters for
 * one deck and joinUnit fill an empty table before they read, which means that even a read can
 * write.
 */
#include "model/Deck.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "model/ModelContainer.h"
#include "model/RowValue.h"

using engine::Dictionary;
using engine::String;

namespace {

const unsigned int kDeckCount = 6;

std::string slotKey(unsigned int slot) { return "unit_uid_" + std::to_string(slot); }

}  // namespace

Deck::Deck() { load("deck", "deck_id", "deck_id"); }

Deck::~Deck() = default;

void Deck::setDecksAll(engine::Array* decks) { StorageModel::setList(decks); }

ModelContainer* Deck::getDeck() { return getList(); }

Dictionary* Deck::getDeck(unsigned int deckId) {
    if (count() == 0) createEmptyDecks(kDeckCount);
    return getItem("deck_id", std::to_string(deckId));
}

// The first row with active 1 wins. If there is none, the deck at position 0 is marked and stored,
// so later calls find it by the scan.
Dictionary* Deck::getActiveDeck() {
    if (count() == 0) createEmptyDecks(kDeckCount);
    unsigned int n = count();
    for (unsigned int i = 0; i < n; ++i) {
        Dictionary* deck = getItem(static_cast<int>(i));
        if (deck && RowValue::intOf(deck, "active") == 1) return deck;
    }
    Dictionary* first = n ? getItem(0) : nullptr;
    if (!first) first = _createEmptyDeck();
    first->setObject(String::create("1"), "active");
    if (count() != 0)
        m_list->replaceObjectAtIndex(0, first);
    else
        m_list->addObject(first);
    return first;
}

int Deck::getActiveDeckId() { return RowValue::intOf(getActiveDeck(), "deck_id"); }

void Deck::setActiveDeck(unsigned int deckId) {
    // Checked before anything is changed, so an unknown number leaves the present active deck as
    // it is.
    if (!getDeck(deckId)) return;
    Dictionary* active = getActiveDeck();
    active->setObject(String::create("0"), "active");
    m_list->addObject(active);
    // Fetched only after the old active deck has been stored with 0. If deckId is already the
    // active deck, its row is thus set to 0 and then back to 1.
    Dictionary* chosen = getDeck(deckId);
    if (!chosen) return;
    chosen->setObject(String::create("1"), "active");
    m_list->addObject(chosen);
}

void Deck::setDeck(unsigned int deckId, Dictionary* deck) {
    if (!deck) return;
    // Overwrites the deck_id in the caller's own dictionary, so the stored number matches deckId
    // whatever the dictionary held before.
    deck->setObject(String::create(std::to_string(deckId)), "deck_id");
    m_list->addObject(deck);
}

void Deck::joinUnit(unsigned int deckNo, unsigned int slot, long long unitUid) {
    if (count() == 0) createEmptyDecks(kDeckCount);
    // 0 is refused because deckNo - 1 would wrap around to the largest unsigned value.
    if (deckNo == 0) return;
    Dictionary* deck = getItem(static_cast<int>(deckNo - 1));
    if (!deck) return;
    deck->setObject(String::create(std::to_string(unitUid)), slotKey(slot));
    m_list->replaceObjectAtIndex(deckNo - 1, deck);
}

// Looks the deck up by deck_id, not by position, and unlike joinUnit does not fill an empty table
// first.
void Deck::removeUnit(unsigned int deckId, unsigned int slot) {
    Dictionary* deck = getItem("deck_id", std::to_string(deckId));
    if (!deck) return;
    deck->setObject(String::create(""), slotKey(slot));
    m_list->addObject(deck);
}

void Deck::removeDeck(unsigned int deckNo) {
    // Replacing past the end would add a deck that was never there.
    if (deckNo == 0 || deckNo > count()) return;
    Dictionary* empty = _createEmptyDeck();
    // A new empty deck carries deck_id 0, so the real number has to be set before it is stored.
    empty->setObject(String::create(std::to_string(deckNo)), "deck_id");
    m_list->replaceObjectAtIndex(deckNo - 1, empty);
}

void Deck::swapDeck(unsigned int a, unsigned int b) {
    if (a == 0 || b == 0) return;
    count();
    m_list->exchangeObjectAtIndex(a - 1, b - 1);
}

// Uses count and getItem(0) directly. Going through getDeck or getActiveDeck would lead back here
// by way of createEmptyDecks when the table is empty.
Dictionary* Deck::_createEmptyDeck() {
    Dictionary* first = count() ? getItem(0) : nullptr;
    std::string leaderUnit = first ? RowValue::text(first, "unit_uid_1") : std::string("1");
    Dictionary* deck = Dictionary::create();
    deck->setObject(String::create("0"), "deck_id");
    deck->setObject(String::create("1"), "leader_pos");
    deck->setObject(String::create("0"), "active");
    deck->setObject(String::create(leaderUnit), slotKey(1));
    for (unsigned int slot = 2; slot <= 5; ++slot) deck->setObject(String::create(""), slotKey(slot));
    return deck;
}

void Deck::createEmptyDecks(unsigned int) {
    // The table is emptied before the template is built, so _createEmptyDeck finds no first deck
    // and slot 1 of the new decks holds "1".
    m_list->removeAllObjects();
    Dictionary* empty = _createEmptyDeck();
    for (unsigned int i = 0; i < kDeckCount; ++i) {
        // Each deck gets a dictionary of its own, so numbering one does not renumber another. i
        // runs from 0 to 5 and gives deck_id 1 to 6.
        Dictionary* deck = Dictionary::createWithDictionary(empty);
        deck->setObject(String::create(std::to_string(i + 1)), "deck_id");
        m_list->addObject(deck);
    }
}
