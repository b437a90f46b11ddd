#pragma once
// The list of every model. Without a table it is an ordinary in-memory array. With a table it
// holds no rows: every read is a query, every write a statement, and only the row count and
// (on request) pages of rows are cached.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Array.h"
#include "services/SqlValue.h"

namespace engine {
class Dictionary;
}
class StorageModel;

class ModelContainer : public engine::Array {
public:
    // In-memory mode.
    ModelContainer();
    // Table mode (an empty table name gives in-memory mode). Sorted by sortColumn, or by the key
    // column when it is empty, ascending. owner's mergeSql may rewrite joined reads; not owned.
    ModelContainer(const std::string& table, const std::string& keyColumn, const std::string& sortColumn,
                   StorageModel* owner);
    ~ModelContainer() override;

    // Containers are made with their constructors only.
    static ModelContainer* create() { return nullptr; }
    static ModelContainer* createWithObject(engine::Object*) { return nullptr; }
    static ModelContainer* create(engine::Object*, ...) { return nullptr; }
    static ModelContainer* createWithArray(engine::Array*) { return nullptr; }
    static ModelContainer* createWithCapacity(unsigned int) { return nullptr; }
    static ModelContainer* createWithContentsOfFile(const char*) { return nullptr; }
    static ModelContainer* createWithContentsOfFileThreadSafe(const char*) { return nullptr; }

    bool init() override { return true; }
    bool initWithObject(engine::Object*) override { return true; }
    virtual bool initWithObjects(engine::Object*, ...) { return true; }
    bool initWithCapacity(unsigned int) override { return true; }
    bool initWithArray(engine::Array*) override { return true; }
    void reduceMemoryFootprint() override {}

    // Queries
    unsigned int count() const override;
    unsigned int capacity() const override;
    unsigned int indexOfObject(const engine::Object* object) const override;
    // First row whose column key equals value, or null (table mode only).
    virtual engine::Dictionary* objectForKeyAndValue(const std::string& key, const std::string& value, bool join);
    // Row at index in sort order; null at or beyond the cached count. Retained and autoreleased.
    virtual engine::Object* objectAtIndex(unsigned int index, bool join);
    engine::Object* objectAtIndex(unsigned int index) override { return objectAtIndex(index, true); }
    // Up to count rows from start, autoreleased; null when there are none (table mode only).
    virtual engine::Array* objectAtIndexAndCount(unsigned int start, unsigned int count, bool join);
    virtual engine::Object* lastObject(bool join);
    engine::Object* lastObject() override { return lastObject(true); }
    engine::Object* randomObject(double) override { return nullptr; }
    bool containsObject(const engine::Object* object) const override;
    bool isEqualToArray(engine::Array*) override { return false; }

    // Additions: a dictionary becomes one row, replacing the row with the same primary key.
    void addObject(engine::Object* object) override;
    // Every row in one transaction (see storeRows).
    void addObjectsFromArray(engine::Array* other) override;
    // Stores a list (a server's answer): each dictionary becomes one row, after every stored row
    // is removed when replacing, all in one transaction with one count at the end. A row that
    // cannot be written rolls the whole list back and leaves the table as it was. True on success.
    virtual bool storeRows(engine::Array* rows, bool replacing);
    void insertObject(engine::Object* object, unsigned int index) override;

    // Removals
    virtual void removeObjectForKeyAndValue(const std::string& key, const std::string& value);
    void removeLastObject(bool release = true) override;
    void removeObject(engine::Object* object, bool release = true) override;
    void removeObjectAtIndex(unsigned int index, bool release = true) override;
    void removeObjectsInArray(engine::Array* other) override;
    void removeAllObjects() override;
    void fastRemoveObject(engine::Object* object) override;
    void fastRemoveObjectAtIndex(unsigned int index) override;

    // Writes the object's columns into every row whose column key equals value.
    virtual void setObjectForKeyAndValue(engine::Object* object, const std::string& key, const std::string& value);
    void exchangeObject(engine::Object*, engine::Object*) override {}
    // Rows have no position of their own: the row is written back unchanged.
    void exchangeObjectAtIndex(unsigned int index1, unsigned int index2) override;
    void replaceObjectAtIndex(unsigned int index, engine::Object* object, bool release = true) override;
    // Flips every sort direction.
    void reverseObjects() override;
    // Sets column to value in every row.
    virtual void updateForKey(const std::string& column, const std::string& value);
    // Sort columns must be column names (optionally table-qualified; a column may carry its own
    // direction before a further column). Anything else is refused and the order stays.
    virtual void sort(const std::string& column, bool descending);
    virtual void sort(const std::vector<std::string>& columns, const std::vector<bool>& descendings);
    virtual std::string name() const;
    virtual void setCache();

    const std::string& keyColumn() const { return m_keyColumn; }
    const std::vector<std::string>& sortColumns() const { return m_sortColumns; }
    const std::vector<std::string>& sortDirections() const { return m_sortDirections; }
    bool isTable() const { return !m_tableName.empty(); }

    // Text form of a value written to a table: integers "%d", booleans 0 or 1, texts unchanged,
    // any other object as JSON text. Doubles are the answers' numbers beyond int or with a
    // fraction: engine::NumberText's form, so a uid keeps its digits. False for null.
    static bool columnText(engine::Object* value, std::string& out);

protected:
    int queryCount() const;
    std::string selectStatement(bool join) const;
    std::string orderClause(size_t columns) const;
    // Runs a write; on success the cached count is dropped and counted again.
    int write(const std::string& sql, const std::vector<std::string>& values);
    // The REPLACE statement of one row and its bound values; false when no column has a value.
    static bool rowStatement(const std::string& table, engine::Dictionary* row, std::string& sql, SqlValues& values);
    void recount();
    void clearPages();

    mutable int m_cachedCount;
    std::string m_tableName;
    std::string m_keyColumn;
    std::vector<std::string> m_sortColumns;
    std::vector<std::string> m_sortDirections;
    StorageModel* m_owner = nullptr;
    engine::Dictionary* m_pageCache = nullptr;
    // Write stamp of the table when the count was cached.
    mutable uint64_t m_countStamp = 0;
    // False when the table or key column is not a plain name: nothing is run then.
    bool m_usable = true;
};
