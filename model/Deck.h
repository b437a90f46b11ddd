#pragma once
// The player's six decks of five unit slots (u_deck), one of them active. Deck rows hold
// deck_id, active ("1"/"0"), leader_pos (1 to 5) and unit_uid_1 to unit_uid_5 ("" when empty).
// Readers always find decks 1 to 6: an empty table is filled with empty decks first.
#include "model/ModelAccessor.h"
#include "model/StorageModel.h"

namespace engine {
class Array;
class Dictionary;
}

class Deck : public StorageModel {
    VOSK_MODEL_ACCESSOR(Deck)
public:
    Deck();
    ~Deck() override;

    // Replaces every stored deck with the server's list.
    void setDecksAll(engine::Array* decks);
    // The list of decks, read by position (deck_id - 1).
    ModelContainer* getDeck();
    // The deck with that number, or null.
    engine::Dictionary* getDeck(unsigned int deckId);
    // The active deck; the first deck is made active when none is. Never null.
    engine::Dictionary* getActiveDeck();
    int getActiveDeckId();
    // Makes that deck the active one; nothing when it does not exist.
    void setActiveDeck(unsigned int deckId);
    // Stores the dictionary as deck deckId.
    void setDeck(unsigned int deckId, engine::Dictionary* deck);
    // Puts the unit into a slot of the deck at position deckNo - 1.
    void joinUnit(unsigned int deckNo, unsigned int slot, long long unitUid);
    // Empties a slot; the leader slot stays where it is.
    void removeUnit(unsigned int deckId, unsigned int slot);
    // Resets the deck to an empty deck; nothing for a number without deck.
    void removeDeck(unsigned int deckNo);
    // Decks keep their numbers and contents.
    void swapDeck(unsigned int a, unsigned int b);
    // An empty deck (not stored): deck_id "0", leader_pos "1", active "0", slot 1 the first
    // deck's slot-1 unit ("1" without decks), slots 2 to 5 empty.
    engine::Dictionary* _createEmptyDeck();
    // Empties the table and writes decks 1 to 6, each an empty deck. count is not used.
    void createEmptyDecks(unsigned int count);
};
