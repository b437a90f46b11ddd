/*
 * Reads a master table from the database on demand, building a fresh statement for a read by
 * index. count() fills m_cachedCount, and the index reads check their range against that number
 * without refreshing it, so count() has to run first. sort() replaces the stored sort column for
 * later reads.
 */
#include "model/MasterContainer.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "services/DataManager.h"
#include "services/SqlText.h"

using engine::Array;
using engine::Dictionary;
using engine::Object;

unsigned int MasterContainer::count() const {
    if (!isTable()) return 0;
    // Reuses the number while the table's write stamp is unchanged. A cached 0 is not reused, so
    // an empty table is counted again on each call.
    if (m_cachedCount > 0 && m_countStamp == DataManager::writeStamp(m_tableName))
        return static_cast<unsigned int>(m_cachedCount);
    m_cachedCount = queryCount();
    return static_cast<unsigned int>(m_cachedCount);
}

Dictionary* MasterContainer::objectForKeyAndValue(const std::string& key, const std::string& value, bool) {
    return ModelContainer::objectForKeyAndValue(key, value, false);
}

Object* MasterContainer::objectAtIndex(unsigned int index, bool) {
    if (!isTable() || !m_usable || index >= static_cast<unsigned int>(m_cachedCount)) return nullptr;
    std::string sql = selectStatement(false) + orderClause(1) + " LIMIT 1 OFFSET " + std::to_string(index);
    Array* rows = DataManager::getInstance()->select_ar(sql.c_str());
    return rows->count() ? rows->Array::objectAtIndex(0) : nullptr;
}

Array* MasterContainer::objectAtIndexAndCount(unsigned int start, unsigned int count, bool) {
    // With 3 rows counted, start 3 gives null, while start 2 and count 5 give the single last row.
    if (!isTable() || !m_usable || start >= static_cast<unsigned int>(m_cachedCount)) return nullptr;
    std::string sql = selectStatement(false) + orderClause(1) + " LIMIT " + std::to_string(count) + " OFFSET " +
                      std::to_string(start);
    Array* rows = DataManager::getInstance()->select_ar(sql.c_str());
    return rows->count() ? rows : nullptr;
}

Object* MasterContainer::lastObject(bool join) {
    // With a cached count of 0 the index wraps to the largest unsigned value, which the range
    // check turns into null.
    return objectAtIndex(static_cast<unsigned int>(m_cachedCount - 1), join);
}

void MasterContainer::sort(const std::string& column, bool descending) {
    // The column becomes part of SQL text and cannot be bound, so a name failing the check is
    // refused and the former order stays.
    if (!SqlText::isSortColumn(column)) {
        engine::log("model: refused sort column on %s", m_tableName.c_str());
        return;
    }
    m_sortColumns.assign(1, column);
    m_sortDirections.assign(1, descending ? "DESC" : "ASC");
}
