#pragma once
// A model whose records live in a database table: a master table ("m_") or a user table ("u_")
// with its one-row property table ("<table>_info"). Offers the queries model classes build on
// and the join hook (mergeSql) through which a model rewrites the select of its list.
#include <string>
#include <vector>

#include "model/Model.h"
#include "model/ModelContainer.h"
#include "services/SqlValue.h"

class StorageModel : public Model {
public:
    StorageModel();
    ~StorageModel() override;

    // Model::setList, then save().
    void setList(engine::Array* array) override;
    ModelContainer* getList() override;
    // Model::removeAll, then save(), which writes nothing for the now empty properties: the
    // property row stays in the database.
    void removeAll() override;

    // Binds the user table "u_" + name (an empty name keeps the table set before) with its
    // property table, this model owning the list so that mergeSql applies. Returns the list.
    virtual ModelContainer* load(const std::string& name, const std::string& key, const std::string& sortKey);
    // Writes the properties as the one row (key 1) of the property table; nothing when empty.
    virtual void save();
    virtual void reset();
    virtual void updateForKey(const std::string& column, const std::string& value);
    // The join hook: the base leaves sql unchanged. prefix is not used.
    virtual void mergeSql(const std::string& prefix, std::string& sql);

    // The statement texts below are fixed texts of the model classes: never put data in them.
    // Values go through the bound forms (queryWhere, the IN-list forms, replaceRow).

    // "SELECT * FROM " + sql; autoreleased rows.
    virtual engine::Array* query(const std::string& sql);
    // "SELECT * FROM table WHERE condition"; autoreleased rows.
    virtual engine::Array* query(const std::string& table, const std::string& condition);
    // "SELECT columns FROM table clause"; the caller releases the array.
    virtual engine::Array* query(const std::string& table, const std::string& clause, const std::string& columns);
    // Rows whose column equals value; the caller releases the array.
    virtual engine::Array* query(const std::string& table, const std::string& column, const std::string& key,
                                 const std::string& value, const std::string& columns);
    // Rows whose column is one of the values under key of the dictionaries; the caller releases it.
    virtual engine::Array* query(const std::string& table, const std::string& column, const std::string& key,
                                 engine::Array* rows, const std::string& columns);
    // Rows whose column is one of the values (integers as numbers, texts as texts); caller releases.
    virtual engine::Array* query(const std::string& table, const std::string& column, engine::Array* values,
                                 const std::string& columns);
    using engine::Object::update;
    // "REPLACE INTO table(columns) VALUES (values)": columns plain names, values quoted literals or
    // numbers only (anything else is refused). 0 on success.
    virtual int update(const std::string& table, const std::string& columns, const std::string& values);

    // "SELECT * FROM table WHERE condition" with "?" in the condition for each value; autoreleased.
    engine::Array* queryWhere(const std::string& table, const std::string& condition, const SqlValues& values);
    // One REPLACE INTO row with bound values; column names are quoted as needed. 0 on success.
    int replaceRow(const std::string& table, const std::vector<std::string>& columns, const SqlValues& values);

    const std::string& tableName() const { return m_tableName; }
    const std::string& keyColumn() const { return m_keyColumn; }
    const std::string& sortColumn() const { return m_sortColumn; }

protected:
    // Constructor bindings: a user table without property row and without join, or a master table.
    void bindUserTable(const std::string& table, const std::string& key);
    void bindMasterTable(const std::string& table, const std::string& key);

    std::string m_tableName;
    std::string m_keyColumn;
    std::string m_sortColumn;
    // Set by a load with a name: the table has a property table.
    bool m_hasPropertyTable = false;

private:
    engine::Array* queryIn(const std::string& table, const std::string& column, const SqlValues& values,
                           const std::string& columns);
};
