/*
 * Works on u_accessory by two routes: rows are added and removed through the helpers inherited
 * from StorageModel, while changes of wearer and the lookups run SQL on DataManager. Values are
 * bound to ? marks and not written into the SQL. The wearer is held in unit_uid and unit_id, which
 * are set and emptied together.
 */
#include "model/Accessory.h"

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "model/RowValue.h"
#include "services/DataManager.h"

using engine::Array;
using engine::Dictionary;

Accessory::Accessory() { load("accessory", "accessory_uid", "u_accessory.accessory_uid"); }

Accessory::~Accessory() = default;

void Accessory::setList(Array* rows) { StorageModel::setList(rows); }

// Replaces the caller's text and ignores the prefix. The outer join keeps an owned accessory whose
// kind has no master row; its name, detail, rarity and ability are then null.
void Accessory::mergeSql(const std::string&, std::string& sql) {
    sql =
        "SELECT u_accessory.accessory_uid, u_accessory.accessory_id, u_accessory.unit_id, u_accessory.unit_uid, "
        "m_accessory.ability_id, m_accessory.name AS accessory_name, m_accessory.description AS accessory_detail, "
        "m_accessory.rarity FROM u_accessory LEFT OUTER JOIN m_accessory "
        "ON u_accessory.accessory_id = m_accessory.accessory_id";
}

void Accessory::addAccessory(Dictionary* accessory) { addItem(accessory); }

// A null pointer becomes an empty text, since a std::string cannot be built from null.
void Accessory::removeAccessory(const char* accessoryUid) { removeItem("accessory_uid", accessoryUid ? accessoryUid : ""); }

void Accessory::removeAccessory(long long accessoryUid) { removeItem("accessory_uid", std::to_string(accessoryUid)); }

void Accessory::removeAccessory(Dictionary* accessory) { removeItem(accessory); }

void Accessory::unEquipAccessory(std::string unitUid) {
    DataManager::getInstance()->execute("UPDATE u_accessory SET unit_uid = '', unit_id = '' WHERE unit_uid = ?",
                                        {SqlValue(unitUid)});
}

// Changes one row only; other accessories the unit wears stay on it. To swap, call
// unEquipAccessory first: called afterwards, it would clear this one too. The values are bound in
// the order of the marks, not of the parameters.
void Accessory::changeEquipAccessory(std::string accessoryUid, std::string unitUid, std::string unitId) {
    DataManager::getInstance()->execute("UPDATE u_accessory SET unit_uid = ?, unit_id = ? WHERE accessory_uid = ?",
                                        {SqlValue(unitUid), SqlValue(unitId), SqlValue(accessoryUid)});
}

Array* Accessory::getAllList() {
    return DataManager::getInstance()->select_ar("SELECT accessory_uid, accessory_id, unit_id, unit_uid FROM u_accessory");
}

Dictionary* Accessory::getAccessoryInfo(std::string accessoryId) {
    return RowValue::first(DataManager::getInstance()->select_ar(
        "SELECT accessory_id, name AS accessory_name, description AS accessory_detail, rarity, ability_id "
        "FROM m_accessory WHERE accessory_id = ?",
        {SqlValue(accessoryId)}));
}

// The condition on u.accessory_uid drops masters without an owned row, so the outer join acts as
// an inner one.
Dictionary* Accessory::getAccessoryInfoFromUid(std::string accessoryUid) {
    return RowValue::first(DataManager::getInstance()->select_ar(
        "SELECT m.accessory_id, m.name AS accessory_name, m.description AS accessory_detail, "
        "m.rarity AS accessory_rarity, m.ability_id FROM m_accessory m "
        "LEFT OUTER JOIN u_accessory u ON u.accessory_id = m.accessory_id WHERE u.accessory_uid = ?",
        {SqlValue(accessoryUid)}));
}

// The result need not line up with the ids passed in: no order is asked for, and an id given twice
// does not repeat its row.
Array* Accessory::getAccessoryInfo(Array* accessoryIds) {
    if (!accessoryIds) return Array::create();
    SqlValues values;
    for (engine::Object* o : *accessoryIds) values.emplace_back(RowValue::textOf(o));
    std::string condition;
    if (values.size() == 1) {
        condition = "ma.accessory_id = ?";
    } else {
        // An empty list matches nothing.
        std::string marks;
        // One mark for each value: three ids give "?,?,?".
        for (size_t i = 0; i < values.size(); ++i) marks += i ? ",?" : "?";
        condition = "ma.accessory_id IN (" + marks + ")";
    }
    std::string sql =
        "SELECT ma.accessory_id, ma.name AS accessory_name, ma.description AS accessory_detail, ma.rarity, "
        "ma.ability_id, mp.price FROM m_accessory ma, m_accessory_price mp WHERE ma.rarity = mp.rarity AND " +
        condition;
    return DataManager::getInstance()->select_ar(sql.c_str(), values);
}

int Accessory::getAccessoryCount(std::string accessoryId) {
    Dictionary* row = RowValue::first(DataManager::getInstance()->select_ar(
        "SELECT COUNT(accessory_id) AS count FROM u_accessory WHERE accessory_id = ?", {SqlValue(accessoryId)}));
    // COUNT yields a row even when nothing matches, so a kind the player lacks gives 0.
    return RowValue::intOf(row, "count");
}
