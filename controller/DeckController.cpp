#include "controller/DeckController.h"

#include <cstdint>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "model/Deck.h"
#include "model/ModelContainer.h"
#include "model/UnitBox.h"
#include "services/HttpManagerResponse.h"

DeckController::DeckController() { m_deck = Deck::getInstance(); }

DeckController::~DeckController() { Deck::destroyInstance(); }

bool DeckController::load(engine::Object* target, engine::SEL_CallFuncO selector) {
    reset();
    return loadDeck(target, selector);
}

void DeckController::save() { m_deck->save(); }

void DeckController::reset() { m_deck->removeAll(); }

bool DeckController::loadDeck(engine::Object* target, engine::SEL_CallFuncO selector) {
    const auto completion = callfuncO_selector(DeckController::onCompleted);
    if (m_deck->isExist()) {
        keepListener(target, selector, kList, kGetNotification, completion);
        engine::Dictionary* result = engine::Dictionary::create();
        result->setObject(engine::String::create("array"), "data-type");
        result->setObject(m_deck->getList(), "data");
        deliver(result);
        return true;
    }
    m_prefix = kGetNotification;
    return sendRequest(target, selector, kList, kGetNotification, m_prefix, "deck/get", listParams(), completion);
}

bool DeckController::saveOneDeck(engine::Object* target, engine::SEL_CallFuncO selector, engine::Dictionary* params) {
    m_prefix = kSaveNotification;
    return sendRequest(target, selector, kSaveOne, kSaveNotification, m_prefix, "deck/save", params,
                       callfuncO_selector(DeckController::onCompleted));
}

bool DeckController::saveActiveDeck(engine::Object* target, engine::SEL_CallFuncO selector,
                                    engine::Dictionary* params) {
    m_prefix = kSaveNotification;
    return sendRequest(target, selector, kSaveActive, kSaveNotification, m_prefix, "deck/active", params,
                       callfuncO_selector(DeckController::onCompleted));
}

ModelContainer* DeckController::getDeck() { return m_deck->getDeck(); }

engine::Dictionary* DeckController::getDeck(unsigned int deckId) { return m_deck->getDeck(deckId); }

Model* DeckController::getModel() { return m_deck; }

void DeckController::setModel(Model* model) {
    if (auto* deck = dynamic_cast<Deck*>(model)) m_deck = deck;
}

engine::Dictionary* DeckController::getActiveDeck() { return m_deck->getActiveDeck(); }

void DeckController::setActiveDeck(unsigned int deckId) { m_deck->setActiveDeck(deckId); }

int DeckController::getActiveDeckId() { return m_deck->getActiveDeckId(); }

void DeckController::onCompleted(engine::Object* answer) {
    auto* response = dynamic_cast<HttpManagerResponse*>(answer);
    const char* tag = response ? response->getTag() : nullptr;
    finishRequest(tag);
    if (!response || !response->getJson() || !isResultOK(response)) return;
    engine::JsonNode* data = response->getJson()->member("data");
    engine::Dictionary* result = engine::Dictionary::create();

    switch (kindOfTag(tag, m_prefix)) {
    case kList: {
        engine::Array* decks = engine::Array::create();
        const int n = data && data->kind() == engine::JsonNode::kArray ? data->arraySize() : 0;
        for (int i = 0; i < n; ++i) {
            engine::JsonNode* e = data->arrayItem(i);
            if (!e || e->kind() != engine::JsonNode::kObject) continue;
            const int16_t deckId = static_cast<int16_t>(std::atoi(textOf(e, "deck_id", "-1").c_str()));
            if (deckId < 0) continue;
            engine::Dictionary* deck = engine::Dictionary::create();
            deck->setObject(engine::String::createWithFormat("%d", deckId), "deck_id");
            deck->setObject(engine::String::create(textOf(e, "active", "0")), "active");
            deck->setObject(engine::String::create(textOf(e, "leader_pos", "1")), "leader_pos");
            for (int place = 1; place <= 5; ++place) {
                const std::string key = "unit_uid_" + std::to_string(place);
                engine::JsonNode* uid = e->member(key.c_str());
                if (!uid) continue;
                if (uid->kind() == engine::JsonNode::kNull) {
                    deck->setObject(engine::String::create(""), key);
                } else {
                    const std::string value = textOf(e, key.c_str(), "");
                    if (!value.empty()) deck->setObject(engine::String::create(value), key);
                }
            }
            decks->addObject(deck);
        }
        m_deck->setDecksAll(decks);
        save();
        result->setObject(engine::String::create("array"), "data-type");
        result->setObject(decks, "data");
        break;
    }
    case kSaveOne: {
        auto* d = dynamic_cast<engine::Dictionary*>(convertMember(response->getJson(), "data"));
        if (!d) {
            engine::log("DeckController: a saved deck without its row");
            break;
        }
        d->removeObjectForKey("user_id");
        keepColumns("u_deck", d);
        const unsigned int deckId = static_cast<unsigned int>(std::atoi(textOf(d, "deck_id").c_str()));
        UnitBox* box = UnitBox::getInstance();
        if (engine::Dictionary* before = m_deck->getDeck(deckId)) box->switchUsingFlagWithDeck(before, false);
        m_deck->addItem(d);
        for (unsigned int n = 1; n <= 6; ++n)
            if (engine::Dictionary* deck = m_deck->getDeck(n)) box->switchUsingFlagWithDeck(deck, true);
        UnitBox::destroyInstance();
        break;
    }
    case kSaveActive:
        save();
        break;
    default:
        break;
    }
    deliver(result);
}
