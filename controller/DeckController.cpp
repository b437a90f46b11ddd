#include "controller/DeckController.h"

#include "model/Deck.h"

DeckController::DeckController() { Deck::getInstance(); }

DeckController::~DeckController() { Deck::destroyInstance(); }
