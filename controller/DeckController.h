#pragma once
// The decks' controller: the six decks from the server ("deck/get"), one edited deck saved
// ("deck/save", with the units' in-deck marks brought in step), the active deck ("deck/active").
// Holds the deck model.
#include <string>

#include "controller/RequestController.h"

class Deck;
class ModelContainer;

class DeckController : public RequestController {
public:
    enum Kind { kList = 0, kSaveOne = 1, kSaveActive = 2 };
    static constexpr const char* kGetNotification = "GetDeckNotification";
    static constexpr const char* kSaveNotification = "SaveDeckNotification";

    DeckController();
    ~DeckController() override;

    // Empties the decks, then asks the server for them.
    bool load(engine::Object* target, engine::SEL_CallFuncO selector) override;
    void save() override;
    void reset() override;

    // The stored decks when there are any (delivered before this returns), else "deck/get".
    bool loadDeck(engine::Object* target, engine::SEL_CallFuncO selector);
    // params: the edited deck row, sent as it is.
    bool saveOneDeck(engine::Object* target, engine::SEL_CallFuncO selector, engine::Dictionary* params);
    // params: {"deck_id"}, sent as it is.
    bool saveActiveDeck(engine::Object* target, engine::SEL_CallFuncO selector, engine::Dictionary* params);

    ModelContainer* getDeck();
    engine::Dictionary* getDeck(unsigned int deckId);
    Model* getModel() override;
    void setModel(Model* model) override;
    engine::Dictionary* getActiveDeck();
    // The local rows only.
    void setActiveDeck(unsigned int deckId);
    int getActiveDeckId();

    void onCompleted(engine::Object* answer);

private:
    Deck* m_deck;
    std::string m_prefix;  // of the last request
};
