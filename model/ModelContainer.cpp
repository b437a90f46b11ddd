/*
 * Answers the engine's array calls from memory or, once a table name is set, by building SQL and
 * running it through DataManager. Reads by index combine selectStatement, orderClause and a LIMIT,
 * and they check their range against m_cachedCount, so count() has to run before them. Statements
 * sent through write() are followed on success by recount(), which also empties the page cache,
 * while storeRows wraps a whole list in one transaction. Column names become part of the SQL text
 * and so pass through SqlText first; values are bound to question marks.
 */
#include "model/ModelContainer.h"

#include <cstdio>

#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/NumberText.h"
#include "engine/base/String.h"
#include "engine/base/Value.h"
#include "model/StorageModel.h"
#include "services/DataManager.h"
#include "services/JsonWriter.h"
#include "services/SqlText.h"

using engine::Array;
using engine::Dictionary;
using engine::Object;
using engine::String;

namespace {

// Keeps the order of the texts, because each one is bound to the question mark at the same
// position.
SqlValues textValues(const std::vector<std::string>& values) {
    SqlValues out;
    out.reserve(values.size());
    for (const std::string& v : values) out.emplace_back(v);
    return out;
}

}  // namespace

ModelContainer::ModelContainer() : m_cachedCount(-1) {}

ModelContainer::ModelContainer(const std::string& table, const std::string& keyColumn,
                               const std::string& sortColumn, StorageModel* owner)
    : m_cachedCount(0), m_tableName(table), m_keyColumn(keyColumn), m_owner(owner) {
    if (table.empty()) {
        m_cachedCount = -1;
        return;
    }
    // A refused name leaves isTable() true, so calls do not fall back to the in-memory array: with
    // m_usable false, reads come back empty and writes do nothing.
    m_usable = SqlText::isName(table) && (keyColumn.empty() || SqlText::isColumn(keyColumn));
    if (!m_usable) {
        engine::log("model: refused table binding %s", table.c_str());
        return;
    }
    // Without a sort column the key orders the rows; with neither, or with a refused sort column,
    // the table stays usable but unordered.
    std::string sort = sortColumn.empty() ? keyColumn : sortColumn;
    if (!sort.empty() && SqlText::isSortColumn(sort)) {
        m_sortColumns.push_back(sort);
        m_sortDirections.push_back("ASC");
    }
}

ModelContainer::~ModelContainer() { engine::safeRelease(m_pageCache); }

bool ModelContainer::columnText(Object* value, std::string& out) {
    // A null leaves out untouched; callers building a statement skip the column instead of writing
    // an empty text.
    if (!value) return false;
    char buf[64];
    if (auto* s = dynamic_cast<String*>(value)) {
        out = s->str();
    } else if (auto* i = dynamic_cast<engine::Integer*>(value)) {
        snprintf(buf, sizeof buf, "%d", i->getValue());
        out = buf;
    } else if (auto* d = dynamic_cast<engine::Double*>(value)) {
        out = engine::NumberText::fromDouble(d->getValue());
    } else if (auto* b = dynamic_cast<engine::Bool*>(value)) {
        out = b->getValue() ? "1" : "0";
    } else {
        std::string json;
        outputObject(json, value, "");
        out = json;
    }
    return true;
}

// --- queries -----------------------------------------------------------------

int ModelContainer::queryCount() const {
    if (!m_usable) return 0;
    DataManager* dm = DataManager::getInstance();
    // Taken before the query, so a write that lands while the rows are counted leaves an older
    // stamp here and the next count() asks again.
    uint64_t stamp = DataManager::writeStamp(m_tableName);
    std::string sql = "SELECT COUNT(*) AS count FROM " + m_tableName;
    Array* rows = dm->select(sql.c_str());
    int n = 0;
    if (rows->count() > 0)
        if (auto* row = dynamic_cast<Dictionary*>(rows->Array::objectAtIndex(0))) n = row->valueForKey("count")->intValue();
    // The array from select() is released here by hand, unlike the autoreleased ones from
    // select_ar().
    rows->release();
    m_countStamp = stamp;
    return n;
}

unsigned int ModelContainer::count() const {
    if (!isTable()) return Array::count();
    // Valid while positive and no statement has written the table since.
    if (m_cachedCount > 0 && m_countStamp == DataManager::writeStamp(m_tableName))
        return static_cast<unsigned int>(m_cachedCount);
    // A cached 0 does not pass the test above, so an empty table is queried on each call. Pages go
    // at the same time, since the rows behind them may have changed.
    m_cachedCount = queryCount();
    if (m_pageCache) m_pageCache->removeAllObjects();
    return static_cast<unsigned int>(m_cachedCount);
}

// In table mode this is the last cached count, read without a query, so it can lag behind count().
unsigned int ModelContainer::capacity() const {
    return isTable() ? static_cast<unsigned int>(m_cachedCount) : Array::capacity();
}

// Each read builds new row objects, so a pointer has no position in a table; containsObject is
// therefore false for any object in table mode.
unsigned int ModelContainer::indexOfObject(const Object* object) const {
    return isTable() ? kNotFound : Array::indexOfObject(object);
}

bool ModelContainer::containsObject(const Object* object) const { return indexOfObject(object) != kNotFound; }

// The owner may rewrite the statement only for joined reads, and only while a sort column is set.
// Callers append WHERE, ORDER BY and LIMIT afterwards, so the result must still accept them.
std::string ModelContainer::selectStatement(bool join) const {
    std::string sql = "SELECT * FROM " + m_tableName;
    if (m_owner && join && !m_sortColumns.empty()) m_owner->mergeSql("", sql);
    return sql;
}

// Columns a and b with directions ASC and DESC give " ORDER BY a+0 ASC,b+0 DESC". As texts "10"
// would come before "9"; as numbers it comes after.
std::string ModelContainer::orderClause(size_t columns) const {
    if (m_sortColumns.empty() || columns == 0) return "";
    std::string sql = " ORDER BY ";
    for (size_t i = 0; i < m_sortColumns.size() && i < columns; ++i) {
        if (i) sql += ",";
        // "+0" compares the values as numbers.
        sql += m_sortColumns[i] + "+0 " + m_sortDirections[i];
    }
    return sql;
}

Dictionary* ModelContainer::objectForKeyAndValue(const std::string& key, const std::string& value, bool join) {
    if (!isTable() || !m_usable) return nullptr;
    if (!SqlText::isColumn(key)) {
        engine::log("model: refused lookup column on %s", m_tableName.c_str());
        return nullptr;
    }
    // There is no ORDER BY, so when several rows match, the one the database returns first is
    // taken.
    std::string sql = selectStatement(join) + " WHERE " + key + "=?";
    Array* rows = DataManager::getInstance()->select_ar(sql.c_str(), {SqlValue(value)});
    return rows->count() ? dynamic_cast<Dictionary*>(rows->Array::objectAtIndex(0)) : nullptr;
}

Object* ModelContainer::objectAtIndex(unsigned int index, bool join) {
    if (!isTable()) return Array::objectAtIndex(index);
    // The cached count is refreshed by count() only; callers count before they read.
    if (!m_usable || index >= static_cast<unsigned int>(m_cachedCount)) return nullptr;
    // Index 3 becomes LIMIT 1 OFFSET 3, the fourth row in the current sort order.
    std::string sql = selectStatement(join) + orderClause(m_sortColumns.size()) + " LIMIT 1 OFFSET " +
                      std::to_string(index);
    Array* rows = DataManager::getInstance()->select(sql.c_str());
    Object* row = rows->count() ? rows->Array::objectAtIndex(0) : nullptr;
    // The row belongs to the array released below; the extra reference keeps it alive until the
    // autorelease pool drains.
    if (row) {
        row->retain();
        row->autorelease();
    }
    rows->release();
    return row;
}

Array* ModelContainer::objectAtIndexAndCount(unsigned int start, unsigned int count, bool join) {
    // With a cached count of 20, a start of 20 gives null, while start 15 and count 10 give the
    // last 5 rows.
    if (!isTable() || !m_usable || start >= static_cast<unsigned int>(m_cachedCount)) return nullptr;
    std::string pageKey = std::to_string(static_cast<int>(start));
    if (m_pageCache)
        if (auto* page = dynamic_cast<Array*>(m_pageCache->objectForKey(pageKey))) return page;
    std::string sql = selectStatement(join) + orderClause(m_sortColumns.size()) + " LIMIT " + std::to_string(count) +
                      " OFFSET " + std::to_string(start);
    Array* rows = DataManager::getInstance()->select_ar(sql.c_str());
    if (rows->count() == 0) return nullptr;
    // Pages are kept only after setCache(); they stay until a write, a new sort or a fresh count
    // empties them.
    if (m_pageCache) m_pageCache->setObject(rows, pageKey);
    return rows;
}

Object* ModelContainer::lastObject(bool join) {
    if (!isTable()) return Array::lastObject();
    // A count of 5 reads index 4. A count of 0 wraps to the largest unsigned value, which
    // objectAtIndex rejects as out of range.
    return objectAtIndex(static_cast<unsigned int>(m_cachedCount - 1), join);
}

// --- writes ------------------------------------------------------------------

void ModelContainer::clearPages() {
    if (m_pageCache) m_pageCache->removeAllObjects();
}

// Zeroing the count first forces count() past its cached branch, so it queries the table and
// empties the pages.
void ModelContainer::recount() {
    m_cachedCount = 0;
    count();
}

// Returns the database's code, 0 meaning success. After a failure the cached count and pages are
// kept as they were.
int ModelContainer::write(const std::string& sql, const std::vector<std::string>& values) {
    int rc = DataManager::getInstance()->execute(sql.c_str(), textValues(values));
    if (rc == 0) recount();
    return rc;
}

// Names, marks and values are built in the same loop, so they line up whatever order the
// dictionary yields. An id of 5, a null name and a level of 3 give two columns, "?,?" and two
// bound texts: the null column is left out of the statement.
bool ModelContainer::rowStatement(const std::string& table, Dictionary* row, std::string& sql, SqlValues& values) {
    values.clear();
    sql = "REPLACE INTO " + table + " (";
    std::string marks;
    std::string text;
    for (const auto& entry : *row) {
        if (!columnText(entry.second, text)) continue;
        if (!values.empty()) {
            sql += ",";
            marks += ",?";
        } else {
            marks = "?";
        }
        sql += SqlText::columnName(entry.first);
        values.emplace_back(std::move(text));
        text.clear();
    }
    sql += ") VALUES (" + marks + ")";
    return !values.empty();
}

void ModelContainer::addObject(Object* object) {
    if (!isTable()) return Array::addObject(object);
    auto* row = dynamic_cast<Dictionary*>(object);
    // Anything but a non-empty dictionary is ignored without an error, as is a row whose values
    // are all null.
    if (!m_usable || !row || row->count() == 0) return;
    std::string sql;
    SqlValues values;
    if (!rowStatement(m_tableName, row, sql, values)) return;
    if (DataManager::getInstance()->execute(sql.c_str(), values) == 0) recount();
}

void ModelContainer::addObjectsFromArray(Array* other) {
    if (!isTable()) return Array::addObjectsFromArray(other);
    if (other) storeRows(other, false);
}

bool ModelContainer::storeRows(Array* rows, bool replacing) {
    if (!isTable() || !m_usable || !rows) return false;
    DataManager* dm = DataManager::getInstance();
    int rc = dm->beginTransaction();
    // Remembered separately from rc, because a rollback is due only if the transaction really
    // started.
    const bool began = rc == 0;
    if (rc == 0 && replacing) rc = dm->execute(("DELETE FROM " + m_tableName).c_str(), {});
    std::string sql;
    SqlValues values;
    for (Object* o : *rows) {
        if (rc != 0) break;
        auto* row = dynamic_cast<Dictionary*>(o);
        // Unusable entries are skipped and do not fail the list; when replacing, a list without
        // usable rows therefore leaves the table empty.
        if (!row || row->count() == 0 || !rowStatement(m_tableName, row, sql, values)) continue;
        rc = dm->execute(sql.c_str(), values);
    }
    if (rc == 0) rc = dm->commitTransaction();
    // Reached by a failed begin, delete, row or commit. If the second of three rows fails, the
    // third is not tried and the first is rolled back too.
    if (rc != 0) {
        engine::log("model: list for %s not stored (code %d), table left as it was", m_tableName.c_str(), rc);
        if (began) dm->rollbackTransaction();
    }
    // Done after a failure as well, so the caches are rebuilt from what the table really holds.
    clearPages();
    recount();
    return rc == 0;
}

void ModelContainer::insertObject(Object* object, unsigned int index) {
    if (!isTable()) return Array::insertObject(object, index);
    // The index has no meaning for a table: the sort columns decide where the row appears.
    addObject(object);
}

void ModelContainer::removeObjectForKeyAndValue(const std::string& key, const std::string& value) {
    if (!isTable() || !m_usable) return;
    if (!SqlText::isColumn(key)) {
        engine::log("model: refused delete column on %s", m_tableName.c_str());
        return;
    }
    write("DELETE FROM " + m_tableName + " WHERE " + key + "=?", {value});
}

void ModelContainer::removeLastObject(bool release) {
    if (!isTable()) return Array::removeLastObject(release);
    removeObjectAtIndex(static_cast<unsigned int>(m_cachedCount - 1), release);
}

// A table row is found by its key column, not by pointer, so any dictionary carrying the key will
// do. Without a key column or a key value nothing is deleted; release matters only in memory.
void ModelContainer::removeObject(Object* object, bool release) {
    if (!isTable()) return Array::removeObject(object, release);
    auto* row = dynamic_cast<Dictionary*>(object);
    if (!m_usable || !row || m_keyColumn.empty() || !row->hasKey(m_keyColumn)) return;
    std::string value;
    if (!columnText(row->objectForKey(m_keyColumn), value)) return;
    write("DELETE FROM " + m_tableName + " WHERE " + m_keyColumn + "=?", {value});
}

void ModelContainer::removeObjectAtIndex(unsigned int index, bool release) {
    if (!isTable()) return Array::removeObjectAtIndex(index, release);
    // An index out of range yields null here, which removeObject ignores.
    removeObject(objectAtIndex(index, true), release);
}

void ModelContainer::removeObjectsInArray(Array* other) {
    if (!isTable()) return Array::removeObjectsInArray(other);
    if (!other) return;
    // The pointers are copied so that the loop does not walk the array while removals run.
    std::vector<Object*> items(other->begin(), other->end());
    for (Object* o : items) removeObject(o, true);
}

void ModelContainer::removeAllObjects() {
    if (!isTable()) return Array::removeAllObjects();
    if (m_usable) DataManager::getInstance()->execute(("DELETE FROM " + m_tableName).c_str(), {});
    // No recount is needed: count() does not accept a cached 0 and asks the table the next time.
    m_cachedCount = 0;
    clearPages();
}

void ModelContainer::fastRemoveObject(Object* object) {
    if (!isTable()) return Array::fastRemoveObject(object);
    removeObject(object, true);
}

void ModelContainer::fastRemoveObjectAtIndex(unsigned int index) {
    if (!isTable()) return Array::fastRemoveObjectAtIndex(index);
    removeObjectAtIndex(index, true);
}

void ModelContainer::setObjectForKeyAndValue(Object* object, const std::string& key, const std::string& value) {
    auto* row = dynamic_cast<Dictionary*>(object);
    if (!isTable() || !m_usable || !row || row->count() == 0 || !SqlText::isColumn(key)) return;
    std::string sets;
    std::vector<std::string> values;
    for (const auto& entry : *row) {
        std::string text;
        if (!columnText(entry.second, text)) continue;
        sets += (values.empty() ? "" : ",") + SqlText::columnName(entry.first) + "=?";
        values.push_back(std::move(text));
    }
    if (values.empty()) return;
    // Must come last, since its question mark is in the WHERE clause after those of SET: two
    // columns bind as values 1 and 2, and this one as value 3.
    values.push_back(value);
    write("UPDATE " + m_tableName + " SET " + sets + " WHERE " + key + "=?", values);
}

void ModelContainer::exchangeObjectAtIndex(unsigned int index1, unsigned int index2) {
    if (!isTable()) return Array::exchangeObjectAtIndex(index1, index2);
    // Read without the join, so the row written back is not one the owner's mergeSql has altered.
    // The second index is unused for tables.
    Object* row = objectAtIndex(index1, false);
    if (!row) return;
    removeObject(row, true);
    addObject(row);
}

void ModelContainer::replaceObjectAtIndex(unsigned int index, Object* object, bool release) {
    if (!isTable()) return Array::replaceObjectAtIndex(index, object, release);
    // The old row must go before the new one is stored: the index refers to the present order,
    // which adding could shift.
    removeObjectAtIndex(index, true);
    addObject(object);
}

void ModelContainer::reverseObjects() {
    if (!isTable()) return Array::reverseObjects();
    for (std::string& d : m_sortDirections) d = d == "ASC" ? "DESC" : "ASC";
}

void ModelContainer::updateForKey(const std::string& column, const std::string& value) {
    if (!isTable() || !m_usable) return;
    if (!SqlText::isColumn(column)) {
        engine::log("model: refused update column on %s", m_tableName.c_str());
        return;
    }
    write("UPDATE " + m_tableName + " SET " + column + "=?", {value});
}

void ModelContainer::sort(const std::string& column, bool descending) {
    if (!SqlText::isSortColumn(column)) {
        engine::log("model: refused sort column on %s", m_tableName.c_str());
        return;
    }
    m_sortColumns.assign(1, column);
    m_sortDirections.assign(1, descending ? "DESC" : "ASC");
    // Cached pages were cut in the old order; the row count is unaffected and stays.
    clearPages();
}

void ModelContainer::sort(const std::vector<std::string>& columns, const std::vector<bool>& descendings) {
    // Every column is checked before any is stored, so one refused name leaves the whole previous
    // order in place.
    for (const std::string& c : columns)
        if (!SqlText::isSortColumn(c)) {
            engine::log("model: refused sort column on %s", m_tableName.c_str());
            return;
        }
    m_sortColumns = columns;
    m_sortDirections.clear();
    // Missing directions mean ascending: columns a, b, c with the single flag true sort as DESC,
    // ASC, ASC. An empty column list removes the ordering and, with it, the owner's join.
    for (size_t i = 0; i < columns.size(); ++i)
        m_sortDirections.push_back(i < descendings.size() && descendings[i] ? "DESC" : "ASC");
    clearPages();
}

std::string ModelContainer::name() const { return m_tableName; }

// Until this is called, objectAtIndexAndCount queries on each call. A repeated call keeps the
// pages already held.
void ModelContainer::setCache() {
    if (!m_pageCache) m_pageCache = new Dictionary();
}
