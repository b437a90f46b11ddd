#include "controller/CollectionController.h"

#include <cstdlib>

#include "engine/base/String.h"
#include "model/Collection.h"
#include "model/ModelContainer.h"
#include "services/HttpManagerResponse.h"

CollectionController::CollectionController() { m_collection = Collection::getInstance(); }

CollectionController::~CollectionController() { Collection::destroyInstance(); }

bool CollectionController::load(engine::Object* target, engine::SEL_CallFuncO selector) {
    reset();
    return getCollectionList(target, selector);
}

void CollectionController::save() { m_collection->save(); }

void CollectionController::reset() { m_collection->removeAll(); }

void CollectionController::setSelectedItem(engine::Object* item) { m_collection->setSelectedItem(item); }

engine::Object* CollectionController::getSelectedItem() { return m_collection->getSelectedItem(); }

bool CollectionController::getCollectionList(engine::Object* target, engine::SEL_CallFuncO selector) {
    const auto completion = callfuncO_selector(CollectionController::onCompleted);
    if (m_collection->isExist() && m_collection->getList()) {
        keepListener(target, selector, 0, kNotification, completion);
        engine::Dictionary* result = engine::Dictionary::create();
        result->setObject(engine::String::create("array"), "data-type");
        result->setObject(m_collection->getList(), "data");
        deliver(result);
        return true;
    }
    return sendRequest(target, selector, 0, kNotification, kNotification, "collection", listParams(), completion);
}

engine::Dictionary* CollectionController::getCollectionItem(int index) {
    return m_collection ? m_collection->getItem(index) : nullptr;
}

engine::Dictionary* CollectionController::mergeCollection(engine::Dictionary* received, engine::Array* units) {
    auto* collected = received ? dynamic_cast<engine::Array*>(received->objectForKey("data")) : nullptr;
    engine::Dictionary* result = engine::Dictionary::create();
    if (!units) return result;
    for (engine::Object* o : *units) {
        auto* unit = dynamic_cast<engine::Dictionary*>(o);
        if (!unit) continue;
        const std::string unitId = textOf(unit, "unit_id");
        unit->setObject(engine::String::create(unitId), "level");
        bool found = false;
        if (collected) {
            const int id = std::atoi(unitId.c_str());
            const unsigned int n = collected->count();
            for (unsigned int i = 0; i < n && !found; ++i)
                found = std::atoi(textOf(dynamic_cast<engine::Dictionary*>(collected->objectAtIndex(i)), "unit_id")
                                      .c_str()) == id;
        }
        if (found) continue;
        unit->setObject(engine::String::create("99999"), "unit_id");
        for (const char* key : {"unit_skill_level", "max_level", "cost", "atk", "hp"})
            unit->setObject(engine::String::create("0"), key);
    }
    result->setObject(units, "data");
    return result;
}

void CollectionController::onCompleted(engine::Object* answer) {
    auto* response = dynamic_cast<HttpManagerResponse*>(answer);
    finishRequest(response ? response->getTag() : nullptr);
    if (!response || !isResultOK(response)) return;
    engine::JsonNode* data = response->getJson()->member("data");
    const std::string unitNum = textOf(data, "unit_num", "0");
    const std::string count = textOf(data, "collection_count", "0");
    engine::Array* entries = engine::Array::create();
    engine::JsonNode* list = data ? data->member("collection") : nullptr;
    const int n = list && list->kind() == engine::JsonNode::kArray ? list->arraySize() : 0;
    for (int i = 0; i < n; ++i) {
        engine::JsonNode* e = list->arrayItem(i);
        if (!e || e->kind() != engine::JsonNode::kObject) continue;
        engine::Dictionary* entry = engine::Dictionary::create();
        entry->setObject(engine::String::create(textOf(e, "unit_id", "0")), "unit_id");
        entry->setObject(engine::String::create(textOf(e, "max_level", "0")), "level");
        for (const char* key : {"ability_1", "ability_2", "ability_3", "loved_flg"})
            entry->setObject(engine::String::create(textOf(e, key, "0")), key);
        entry->setObject(engine::String::create("0"), "is_new");
        entries->addObject(entry);
    }
    m_collection->setList(entries);
    engine::Dictionary* result = engine::Dictionary::create();
    result->setObject(engine::String::create("array"), "data-type");
    result->setObject(m_collection->getList(), "data");
    result->setObject(engine::String::create(unitNum), "unit_num");
    result->setObject(engine::String::create(count), "collection_count");
    deliver(result);
}

void CollectionController::sendErrDlgScene(int tag) { sendErrDlgSceneMypage(tag); }
