#pragma once
// The decks' controller: loads the six decks ("deck/get", answered from the deck model when it
// holds rows), saves one edited deck ("deck/save") and makes a deck the active one ("deck/active").
// Holds the deck model. One request at a time.
#include "services/ControllerBase.h"

class Deck;

class DeckController : public ControllerBase {
public:
    static constexpr const char* kGetName = "GetDeckNotification";
    static constexpr const char* kSaveName = "SaveDeckNotification";
    enum Kind { kLoad = 0, kSaveOne = 1, kSaveActive = 2 };

    DeckController();
    ~DeckController() override;

    // {"data-type": "array", "data": the deck rows}: from the model when it holds rows (delivered
    // before this returns), else after "deck/get".
    virtual bool loadDeck(engine::Object* target, engine::SEL_CallFuncO selector);
    // The row goes out as "params"; an empty result dictionary comes back.
    virtual bool saveOneDeck(engine::Object* target, engine::SEL_CallFuncO selector, engine::Dictionary* deck);
    virtual bool saveActiveDeck(engine::Object* target, engine::SEL_CallFuncO selector, engine::Dictionary* deck);
    // The local rows only; no request.
    void setActiveDeck(unsigned int deckId);
    Model* getModel() override;

    void onCompleted(engine::Object* answer);

private:
    bool send(engine::Object* target, engine::SEL_CallFuncO selector, Kind kind, const char* func,
              engine::Dictionary* params);
    Deck* m_deck = nullptr;
};
