#include "controller/DeckController.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/device/JsonReader.h"
#include "model/Deck.h"
#include "model/UnitBox.h"
#include "services/HttpManager.h"
#include "services/HttpManagerResponse.h"
#include "services/ValueUtil.h"

namespace {

const char* kPrefix(int kind) { return kind == DeckController::kLoad ? DeckController::kGetName : DeckController::kSaveName; }

// A value of a server object as text ("" for null and absent members).
std::string textOf(engine::Object* value, bool* present = nullptr) {
    if (present) *present = value != nullptr;
    if (!value) return "";
    if (auto* s = dynamic_cast<engine::String*>(value)) return s->str();
    if (ValueUtil::isNumber(value)) return std::to_string(ValueUtil::toInt64(value));
    return "";
}

// The server's decks as rows of texts. The JSON is read directly: a null place (an emptied
// slot) and an absent one differ.
std::string nodeText(const engine::JsonNode* n, bool* present = nullptr) {
    if (present) *present = n && n->kind() != engine::JsonNode::kNull;
    if (!n) return "";
    if (n->kind() == engine::JsonNode::kString) return n->text();
    if (n->kind() == engine::JsonNode::kNumber) return std::to_string(static_cast<long long>(n->numberValue()));
    return "";
}

engine::Array* deckRows(const engine::JsonNode* decks) {
    engine::Array* rows = engine::Array::create();
    if (!decks || decks->kind() != engine::JsonNode::kArray) return rows;
    for (int i = 0; i < decks->arraySize(); ++i) {
        const engine::JsonNode* element = decks->arrayItem(i);
        if (!element || element->kind() != engine::JsonNode::kObject) continue;
        bool has = false;
        std::string idText = nodeText(element->member("deck_id"), &has);
        const int deckId = static_cast<int16_t>(has ? std::atoll(idText.c_str()) : -1);
        if (deckId < 0) continue;
        engine::Dictionary* row = engine::Dictionary::create();
        row->setObject(engine::String::create(std::to_string(deckId)), "deck_id");
        std::string active = nodeText(element->member("active"), &has);
        row->setObject(engine::String::create(has ? active : "0"), "active");
        std::string leader = nodeText(element->member("leader_pos"), &has);
        row->setObject(engine::String::create(has ? leader : "1"), "leader_pos");
        for (int n = 1; n <= 5; ++n) {
            const std::string key = "unit_uid_" + std::to_string(n);
            const engine::JsonNode* slot = element->member(key.c_str());
            if (slot && slot->kind() == engine::JsonNode::kNull) {
                row->setObject(engine::String::create(""), key);
                continue;
            }
            std::string uid = nodeText(slot);
            if (!uid.empty()) row->setObject(engine::String::create(uid), key);
        }
        rows->addObject(row);
    }
    return rows;
}

}  // namespace

DeckController::DeckController() { m_deck = Deck::getInstance(); }

DeckController::~DeckController() { Deck::destroyInstance(); }

Model* DeckController::getModel() { return m_deck; }

void DeckController::setActiveDeck(unsigned int deckId) {
    if (m_deck) m_deck->setActiveDeck(deckId);
}

bool DeckController::loadDeck(engine::Object* target, engine::SEL_CallFuncO selector) {
    if (m_deck && m_deck->count() > 0) {
        m_target = target;
        m_targetCallback = selector;
        m_notificationName = kGetName;
        engine::Dictionary* result = engine::Dictionary::create();
        result->setObject(engine::String::create("array"), "data-type");
        result->setObject(m_deck->getDeck(), "data");
        postNotification(kGetName, result);
        return true;
    }
    engine::Dictionary* params = nullptr;
    if (getDownloadCheckSkipFlg()) {
        params = engine::Dictionary::create();
        params->setObject(engine::String::create("1"), "dl_check_skip");
    }
    return send(target, selector, kLoad, "deck/get", params);
}

bool DeckController::saveOneDeck(engine::Object* target, engine::SEL_CallFuncO selector, engine::Dictionary* deck) {
    return send(target, selector, kSaveOne, "deck/save", deck);
}

bool DeckController::saveActiveDeck(engine::Object* target, engine::SEL_CallFuncO selector, engine::Dictionary* deck) {
    return send(target, selector, kSaveActive, "deck/active", deck);
}

bool DeckController::send(engine::Object* target, engine::SEL_CallFuncO selector, Kind kind, const char* func,
                          engine::Dictionary* params) {
    engine::Dictionary* request = engine::Dictionary::create();
    request->setObject(engine::String::create(func), "func");
    if (params) request->setObject(params, "params");
    const std::string tag = std::string(kPrefix(kind)) + "_" + std::to_string(kind);
    setRequest(target, selector, kind, kPrefix(kind), callfuncO_selector(DeckController::onCompleted), tag, request);
    return HttpManager::getInstance()->normalTransfer(this, m_completion, m_tag.c_str(), m_request);
}

void DeckController::onCompleted(engine::Object* answer) {
    auto* record = dynamic_cast<HttpManagerResponse*>(answer);
    releaseRequest();
    engine::Dictionary* body = record ? record->getDictionary() : nullptr;
    if (!body) return;
    if (textOf(body->objectForKey("result")) != "OK") return;
    const std::string tag = record->getTag();
    const size_t underscore = tag.rfind('_');
    const int kind = underscore == std::string::npos ? -1 : std::atoi(tag.c_str() + underscore + 1);
    engine::Object* data = body->objectForKey("data");
    engine::Dictionary* result = engine::Dictionary::create();
    if (kind == kLoad) {
        engine::JsonNode* json = record->getJson();
        engine::Array* rows = deckRows(json ? json->member("data") : nullptr);
        if (m_deck && rows->count() > 0) {
            m_deck->setDecksAll(rows);
            m_deck->save();
        }
        result->setObject(engine::String::create("array"), "data-type");
        result->setObject(rows, "data");
    } else if (kind == kSaveOne) {
        auto* saved = dynamic_cast<engine::Dictionary*>(data);
        if (saved && m_deck) {
            engine::Dictionary* row = engine::Dictionary::create();
            for (const std::string& key : saved->keys()) {
                if (key == "user_id") continue;
                engine::Object* v = saved->objectForKey(key);
                row->setObject(engine::String::create(textOf(v)), key);
            }
            const unsigned int deckId = static_cast<unsigned int>(std::atoi(textOf(row->objectForKey("deck_id")).c_str()));
            UnitBox* box = UnitBox::getInstance();
            if (engine::Dictionary* old = m_deck->getDeck(deckId)) box->switchUsingFlagWithDeck(old, false);
            m_deck->addItem(row);
            for (unsigned int n = 1; n <= 6; ++n)
                if (engine::Dictionary* deck = m_deck->getDeck(n)) box->switchUsingFlagWithDeck(deck, true);
            UnitBox::destroyInstance();
        }
    } else if (kind == kSaveActive) {
        if (m_deck) m_deck->save();
    }
    postNotification(m_notificationName.c_str(), result);
}
