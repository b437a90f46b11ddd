#pragma once
// The decks' controller; its requests come with team organisation. Holds the deck model.
#include "services/ControllerBase.h"

class DeckController : public ControllerBase {
public:
    DeckController();
    ~DeckController() override;
};
