/*
 * Holds the state common to the models: a list container, a property dictionary and a selected
 * item, held by reference count. Item methods forward to m_list, so the container in use decides
 * whether rows live in memory or in a table. A model enters the registry when constructed and
 * leaves it when destroyed, which lets clean() empty the living models in one pass.
 */
#include "model/Model.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/NumberText.h"
#include "engine/base/String.h"
#include "engine/base/Value.h"
#include "model/ModelContainer.h"

using engine::Array;
using engine::Dictionary;
using engine::Object;
using engine::String;

namespace {

// The registry holds no references: a model leaves it when it is destroyed.
std::vector<Model*>& registry() {
    // Created on first use, so a model built during static initialization of another source file
    // still finds it.
    static std::vector<Model*> models;
    return models;
}

// Yields empty text for an element that is no dictionary, or whose value is missing or no String;
// such elements come first in ascending order.
const char* sortText(Object* element, const std::string& key) {
    auto* row = dynamic_cast<Dictionary*>(element);
    auto* text = row ? dynamic_cast<String*>(row->objectForKey(key)) : nullptr;
    return text ? text->getCString() : "";
}

}  // namespace

Model::Model() : m_list(new ModelContainer()), m_properties(new Dictionary()) { registry().push_back(this); }

Model::~Model() {
    auto& models = registry();
    // Leaves the registry before the members are released, so clean() can't reach a half-destroyed
    // model.
    models.erase(std::remove(models.begin(), models.end(), this), models.end());
    if (m_properties) m_properties->removeAllObjects();
    engine::safeRelease(m_properties);
    engine::safeRelease(m_list);
    engine::safeRelease(m_selectedItem);
}

const std::vector<Model*>& Model::pool() { return registry(); }

void Model::clean() {
    // Every live model, every time: a model alive at two logins must not keep the first user's rows.
    std::vector<Model*> models = registry();
    // Walks a copy because removeAll could destroy a model and alter the registry in mid-loop. The
    // second lookup skips a pointer whose model is gone by then.
    for (Model* m : models)
        if (std::find(registry().begin(), registry().end(), m) != registry().end()) m->removeAll();
}

void Model::setSelectedItem(Object* item) {
    if (item == m_selectedItem) return;
    engine::assignRetained(m_selectedItem, item);
}

Object* Model::getSelectedItem() { return m_selectedItem; }

// Overwrites equal keys in target. Numbers and booleans become text, since readers such as
// sortText accept String alone: Integer 5 is stored as "5", Bool true as "1".
Dictionary* Model::mergeDictionary(Dictionary* target, Dictionary* source) {
    if (!target || !source) return target;
    for (const auto& entry : *source) {
        Object* value = entry.second;
        char buf[64];
        if (auto* i = dynamic_cast<engine::Integer*>(value)) {
            snprintf(buf, sizeof buf, "%d", i->getValue());
            target->setObject(String::create(buf), entry.first);
        } else if (auto* d = dynamic_cast<engine::Double*>(value)) {
            target->setObject(String::create(engine::NumberText::fromDouble(d->getValue())), entry.first);
        } else if (auto* b = dynamic_cast<engine::Bool*>(value)) {
            target->setObject(String::create(b->getValue() ? "1" : "0"), entry.first);
        } else {
            target->setObject(value, entry.first);
        }
    }
    return target;
}

// Exchange sort in place, comparing text byte by byte, so "10" comes before "9". Elements with
// equal keys may change order: 2a, 2b, 1 becomes 1, 2b, 2a.
Array* Model::sort(Array* array, const std::string& key, bool descending) {
    if (!array || array->count() == 0) return array;
    unsigned int n = array->count();
    for (unsigned int i = 0; i + 1 < n; ++i) {
        for (unsigned int j = i + 1; j < n; ++j) {
            int c = strcmp(sortText(array->objectAtIndex(j), key), sortText(array->objectAtIndex(i), key));
            if ((!descending && c < 0) || (descending && c > 0)) array->exchangeObjectAtIndex(i, j);
        }
    }
    return array;
}

void Model::setProperty(const std::string& key, Object* object) { m_properties->setObject(object, key); }

Object* Model::getProperty(const std::string& key) { return m_properties->objectForKey(key); }

void Model::removeProperty(const std::string& key) { m_properties->removeObjectForKey(key); }

void Model::setProperties(Dictionary* properties) {
    if (properties == m_properties) return;
    // The former dictionary is emptied before its release, so another holder of it loses the
    // entries too.
    m_properties->removeAllObjects();
    m_properties->release();
    m_properties = properties ? properties : new Dictionary();
    // A new Dictionary starts with the one reference the model needs; a passed one has to be
    // retained.
    if (properties) properties->retain();
}

Dictionary* Model::getProperties() { return m_properties; }

bool Model::isExist() { return m_list->count() != 0; }

unsigned int Model::count() { return m_list->count(); }

void Model::setList(Array* array) {
    // An empty answer keeps the old rows; clearing the list takes removeAll.
    if (!array || array->count() == 0) return;
    // A table's list is replaced in one transaction: a failing row leaves the old rows.
    if (m_list->isTable()) {
        m_list->storeRows(array, true);
        return;
    }
    m_list->removeAllObjects();
    // The qualified call stays with this class's addItems even where a subclass overrides it.
    Model::addItems(array);
}

// Hands out the live container, so changes made by the caller reach the model.
Array* Model::getList() { return m_list; }

bool Model::cotainItem(Object* object) { return m_list->containsObject(object); }

Dictionary* Model::getItem(int index) {
    // The call matters for its side effect: counting refreshes the number that MasterContainer
    // checks the index against. A negative index turns into a huge unsigned one below.
    m_list->count();
    return dynamic_cast<Dictionary*>(m_list->objectAtIndex(static_cast<unsigned int>(index), true));
}

Dictionary* Model::getItem(const std::string& key, const std::string& value) {
    return m_list->objectForKeyAndValue(key, value, true);
}

void Model::addItem(Dictionary* item) { m_list->addObject(item); }

void Model::addItems(Array* items) { m_list->addObjectsFromArray(items); }

void Model::removeItem(const std::string& key, const std::string& value) {
    m_list->removeObjectForKeyAndValue(key, value);
}

void Model::removeItem(int index) {
    // Counts before using the index, as getItem(int) does.
    m_list->count();
    m_list->removeObjectAtIndex(static_cast<unsigned int>(index), true);
}

void Model::removeItem(Dictionary* item) { m_list->removeObject(item, true); }

void Model::removeItems(Array* items) { m_list->removeObjectsInArray(items); }

void Model::removeAll() {
    m_list->removeAllObjects();
    m_properties->removeAllObjects();
}
