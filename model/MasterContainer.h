/*
 * Gives master tables the list interface of ModelContainer while keeping their rows unchanged:
 * reads run queries, and the row writes overridden here have empty bodies or report failure. Code
 * that handles models in general can therefore call the same methods on either kind of list.
 */
#pragma once
// Read-only container of a master table: every write does nothing (a column update excepted),
// reads are never joined and follow the first sort column only.
#include "model/ModelContainer.h"

class MasterContainer : public ModelContainer {
public:
    MasterContainer() = default;
    MasterContainer(const std::string& table, const std::string& keyColumn, const std::string& sortColumn)
        : ModelContainer(table, keyColumn, sortColumn, nullptr) {}

    unsigned int count() const override;
    // Rows are fetched anew by query, so an object's address can't identify a row; the three
    // identity tests therefore give fixed answers.
    unsigned int indexOfObject(const engine::Object*) const override { return kNotFound; }
    bool containsObject(const engine::Object*) const override { return false; }
    bool isEqualToArray(engine::Array*) override { return false; }
    engine::Dictionary* objectForKeyAndValue(const std::string& key, const std::string& value, bool join) override;
    engine::Object* objectAtIndex(unsigned int index, bool join) override;
    engine::Object* objectAtIndex(unsigned int index) override { return objectAtIndex(index, false); }
    engine::Array* objectAtIndexAndCount(unsigned int start, unsigned int count, bool join) override;
    engine::Object* lastObject(bool join) override;
    engine::Object* lastObject() override { return lastObject(false); }

    void addObject(engine::Object*) override {}
    void addObjectsFromArray(engine::Array*) override {}
    // Model::setList takes this path for a table list; false tells that nothing was stored.
    bool storeRows(engine::Array*, bool) override { return false; }
    void insertObject(engine::Object*, unsigned int) override {}
    void removeObjectForKeyAndValue(const std::string&, const std::string&) override {}
    void removeLastObject(bool = true) override {}
    void removeObject(engine::Object*, bool = true) override {}
    void removeObjectAtIndex(unsigned int, bool = true) override {}
    void removeObjectsInArray(engine::Array*) override {}
    // Model::removeAll calls this on its list, so for a master list the rows survive a clearing
    // such as Model::clean.
    void removeAllObjects() override {}
    void fastRemoveObject(engine::Object*) override {}
    void fastRemoveObjectAtIndex(unsigned int) override {}
    void setObjectForKeyAndValue(engine::Object*, const std::string&, const std::string&) override {}
    void exchangeObject(engine::Object*, engine::Object*) override {}
    void exchangeObjectAtIndex(unsigned int, unsigned int) override {}
    void replaceObjectAtIndex(unsigned int, engine::Object*, bool = true) override {}

    void sort(const std::string& column, bool descending) override;
    using ModelContainer::sort;
};
