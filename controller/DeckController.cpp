/*
 * Loads the decks with "deck/get" and hands the answer on under "GetDeckNotification". The Deck
 * model is obtained in the constructor and given back in the destructor, a pair that has to stay
 * balanced.
 */
#include "controller/DeckController.h"

#include "controller/StartupRequest.h"
#include "services/HttpManager.h"

#include "model/Deck.h"

DeckController::DeckController() { Deck::getInstance(); }

DeckController::~DeckController() { Deck::destroyInstance(); }

bool DeckController::load(engine::Object* target, engine::SEL_CallFuncO selector) {
    // Earlier request state is cleared before loadDeck fills it in again; the reverse order would
    // reset the request just prepared.
    reset();
    return loadDeck(target, selector);
}

bool DeckController::loadDeck(engine::Object* target, engine::SEL_CallFuncO selector) {
    setRequest(target, selector, 0, "GetDeckNotification", callfuncO_selector(DeckController::onCompleted), "GetDeckNotification_0",
               StartupRequest::make("deck/get", getDownloadCheckSkipFlg()));
    return HttpManager::getInstance()->normalTransfer(this, m_completion, m_tag.c_str(), m_request);
}

void DeckController::onCompleted(engine::Object* answer) {
    releaseRequest();
    postNotification(m_notificationName.c_str(), StartupRequest::result(answer, "array", "0"));
}
