/*
 * Connects a model to its database table. load or one of the bind functions sets the names and
 * chooses the container behind m_list; the query and write helpers then build SQL text and send it
 * through DataManager. Results follow two ownership rules: helpers ending in select_ar return
 * autoreleased arrays, while those ending in select return arrays the caller must release. setList
 * and removeAll both finish with save(), which writes m_properties, not the list, to the property
 * table.
 */
#include "model/StorageModel.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/base/Value.h"
#include "model/MasterContainer.h"
#include "model/ModelContainer.h"
#include "services/DataManager.h"
#include "services/SqlText.h"

using engine::Array;
using engine::Dictionary;
using engine::Object;
using engine::String;

namespace {

// For refusals in the query forms whose caller releases the result: new gives the caller a
// reference to release, just as a successful query does. The autoreleased forms return
// Array::create() instead.
Array* emptyOwnedArray() { return new Array(); }

// Only logs the refusal. The callers ignore the returned false and pick their own failure result,
// an empty array or 1.
bool refuse(const char* what, const std::string& name) {
    engine::log("model: refused %s %s", what, name.c_str());
    return false;
}

}  // namespace

StorageModel::StorageModel() = default;

StorageModel::~StorageModel() = default;

void StorageModel::setList(Array* array) {
    Model::setList(array);
    save();
}

ModelContainer* StorageModel::getList() { return m_list; }

void StorageModel::removeAll() {
    Model::removeAll();
    save();
}

ModelContainer* StorageModel::load(const std::string& name, const std::string& key, const std::string& sortKey) {
    if (!name.empty()) m_tableName = "u_" + name;
    m_keyColumn = key;
    m_sortColumn = sortKey;
    // With records already in the list, only the names set above change; the list and the
    // properties stay as they were.
    if (m_list && m_list->count() != 0) return m_list;
    // A list already backed by a table is kept. Any other is replaced by one that gets this model
    // as its owner.
    if (!m_list || !m_list->isTable()) {
        engine::safeRelease(m_list);
        m_list = new ModelContainer(m_tableName, m_keyColumn, m_sortColumn, this);
    }
    m_list->count();

    m_properties->removeAllObjects();
    engine::safeRelease(m_properties);
    m_hasPropertyTable = !name.empty() && SqlText::isName(m_tableName);
    if (m_hasPropertyTable) {
        Array* rows = query(m_tableName + "_info");
        if (rows->count())
            if (auto* row = dynamic_cast<Dictionary*>(rows->objectAtIndex(0))) {
                // The row belongs to the autoreleased array, so it needs a reference of its own to
                // outlive it in m_properties.
                row->retain();
                m_properties = row;
            }
    }
    // Without a property row the model still gets an empty dictionary, because save() uses
    // m_properties without a null test.
    if (!m_properties) m_properties = new Dictionary();
    return m_list;
}

// Properties {num: 5} are written as the columns key and num with the values "1" and "5". REPLACE
// puts a whole new row in place of the old one, so a property missing here is not carried over
// from the row stored before.
void StorageModel::save() {
    if (m_properties->count() == 0 || !SqlText::isName(m_tableName)) return;
    std::vector<std::string> columns{"key"};
    SqlValues values{SqlValue("1")};
    for (const auto& entry : *m_properties) {
        // The column list already starts with key; a property of that name would make the
        // statement name it twice.
        if (entry.first == "key") continue;  // the row's key is always 1
        std::string text;
        // A value that columnText cannot turn into text is left out together with its column,
        // which keeps both lists the same length.
        if (!ModelContainer::columnText(entry.second, text)) continue;
        columns.push_back(entry.first);
        values.emplace_back(std::move(text));
    }
    replaceRow(m_tableName + "_info", columns, values);
}

void StorageModel::reset() { removeAll(); }

void StorageModel::updateForKey(const std::string& column, const std::string& value) {
    m_list->updateForKey(column, value);
}

void StorageModel::mergeSql(const std::string&, std::string&) {}

// The text starts at the table name. load("stamina_fruit", ...) passes "u_stamina_fruit_info",
// which becomes "SELECT * FROM u_stamina_fruit_info".
Array* StorageModel::query(const std::string& sql) {
    return DataManager::getInstance()->select_ar(("SELECT * FROM " + sql).c_str());
}

Array* StorageModel::query(const std::string& table, const std::string& condition) {
    if (!SqlText::isName(table)) {
        refuse("table", table);
        return Array::create();
    }
    return DataManager::getInstance()->select_ar(("SELECT * FROM " + table + " WHERE " + condition).c_str());
}

// Unlike the condition in the two-text form, the clause is added without a WHERE, so it must bring
// its own keyword, such as WHERE or ORDER BY.
Array* StorageModel::query(const std::string& table, const std::string& clause, const std::string& columns) {
    if (!SqlText::isName(table)) {
        refuse("table", table);
        return emptyOwnedArray();
    }
    return DataManager::getInstance()->select(("SELECT " + columns + " FROM " + table + " " + clause).c_str());
}

// Wraps the single value in a one-row array so that the form taking rows can do the work. The
// temporary array can be released straight after the call, since the values have been copied out
// of it as texts by then.
Array* StorageModel::query(const std::string& table, const std::string& column, const std::string& key,
                           const std::string& value, const std::string& columns) {
    auto* row = new Dictionary();
    row->setObject(String::create(value), key);
    auto* rows = new Array();
    rows->addObject(row);
    // The array holds the row from here on, so the reference from new is given up.
    row->release();
    Array* result = query(table, column, key, rows, columns);
    rows->release();
    return result;
}

Array* StorageModel::query(const std::string& table, const std::string& column, const std::string& key, Array* rows,
                           const std::string& columns) {
    SqlValues values;
    if (rows)
        for (Object* o : *rows) {
            auto* row = dynamic_cast<Dictionary*>(o);
            std::string text;
            // Elements that are not dictionaries, or whose value under key cannot be turned into
            // text, are skipped, so fewer values than rows may be bound. Null rows bind none.
            if (row && ModelContainer::columnText(row->objectForKey(key), text)) values.emplace_back(text);
        }
    return queryIn(table, column, values, columns);
}

Array* StorageModel::query(const std::string& table, const std::string& column, Array* values,
                           const std::string& columns) {
    SqlValues bound;
    if (values)
        for (Object* o : *values) {
            if (auto* i = dynamic_cast<engine::Integer*>(o)) {
                bound.emplace_back(i->getValue());
            } else {
                std::string text;
                if (ModelContainer::columnText(o, text)) bound.emplace_back(text);
            }
        }
    return queryIn(table, column, bound, columns);
}

// Shared end of the IN-list forms. Three values give the marks "?,?,?", one for each bound value
// in the same order. A duplicate value gets its own mark but does not repeat rows, since IN only
// tests membership.
Array* StorageModel::queryIn(const std::string& table, const std::string& column, const SqlValues& values,
                             const std::string& columns) {
    if (!SqlText::isName(table) || !SqlText::isColumn(column)) {
        refuse("query on", table);
        return emptyOwnedArray();
    }
    std::string marks;
    for (size_t i = 0; i < values.size(); ++i) marks += i ? ",?" : "?";
    std::string sql = "SELECT " + columns + " FROM " + table + " WHERE " + column + " IN (" + marks + ")";
    return DataManager::getInstance()->select(sql.c_str(), values);
}

// The one write whose values stand in the statement text itself, which is why they are checked as
// literals here, while replaceRow binds them. A refusal returns 1, so callers must read any result
// other than 0 as failure.
int StorageModel::update(const std::string& table, const std::string& columns, const std::string& values) {
    // The values were formed by the caller: only literals may stand there.
    if (!SqlText::isName(table) || !SqlText::isColumnList(columns) || !SqlText::isLiteralList(values)) {
        refuse("write to", table);
        return 1;
    }
    return DataManager::getInstance()->update(
        ("REPLACE INTO " + table + "(" + columns + ") VALUES (" + values + ")").c_str());
}

Array* StorageModel::queryWhere(const std::string& table, const std::string& condition, const SqlValues& values) {
    if (!SqlText::isName(table)) {
        refuse("table", table);
        return Array::create();
    }
    return DataManager::getInstance()->select_ar(("SELECT * FROM " + table + " WHERE " + condition).c_str(), values);
}

int StorageModel::replaceRow(const std::string& table, const std::vector<std::string>& columns,
                             const SqlValues& values) {
    // Names and values are paired by index, so lists of different length are refused before any
    // text is built.
    if (!SqlText::isName(table) || columns.empty() || columns.size() != values.size()) {
        refuse("write to", table);
        return 1;
    }
    std::string names, marks;
    for (size_t i = 0; i < columns.size(); ++i) {
        names += (i ? "," : "") + SqlText::columnName(columns[i]);
        marks += i ? ",?" : "?";
    }
    return DataManager::getInstance()->execute(
        ("REPLACE INTO " + table + " (" + names + ") VALUES (" + marks + ")").c_str(), values);
}

// Swaps the container only while the list is empty and not yet backed by a table; otherwise the
// list stays and just the names change. The null owner keeps this model's mergeSql out of the
// select. key also serves as the container's sort column, but m_sortColumn is not set. Unlike
// load, a null m_list is not replaced by a new one.
void StorageModel::bindUserTable(const std::string& table, const std::string& key) {
    m_tableName = table;
    m_keyColumn = key;
    if (m_list && m_list->count() == 0 && !m_list->isTable()) {
        engine::safeRelease(m_list);
        m_list = new ModelContainer(table, key, key, nullptr);
    }
    if (m_list) m_list->count();
}

// Follows the same steps as bindUserTable, with a MasterContainer, which is given no owner.
void StorageModel::bindMasterTable(const std::string& table, const std::string& key) {
    m_tableName = table;
    m_keyColumn = key;
    if (m_list && m_list->count() == 0 && !m_list->isTable()) {
        engine::safeRelease(m_list);
        m_list = new MasterContainer(table, key, key);
    }
    if (m_list) m_list->count();
}
