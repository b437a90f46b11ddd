#pragma once
// The decks' controller; its requests come with team organisation. Holds the deck model.
#include "services/ControllerBase.h"

class DeckController : public ControllerBase {
public:
    DeckController();
    ~DeckController() override;

    // The start-up load: loadDeck.
    bool load(engine::Object* target, engine::SEL_CallFuncO selector) override;
    // Sends "deck/get" (with the download-check skip when set). Least form: the answer is handed on
    // as it came; mirroring it into the models comes with this controller's own work.
    bool loadDeck(engine::Object* target, engine::SEL_CallFuncO selector);
    void onCompleted(engine::Object* answer);
};
