/*
 * Reads the fountain masters, with ids, types and levels passed as bound text values. The record
 * lookups reduce a filtered query to its first row, while the level lookup joins the level table.
 */
#include "model/Fountain.h"

#include "engine/base/Array.h"
#include "model/ModelQuery.h"
#include "model/RowValue.h"

Fountain::Fountain() { bindMasterTable("m_fountain", "fountain_id"); }

Fountain::~Fountain() = default;

engine::Array* Fountain::getAllList() { return query("m_fountain"); }

engine::Dictionary* Fountain::getRecord(const std::string& fountainId) {
    return RowValue::first(queryWhere("m_fountain", "fountain_id = ?", {fountainId}));
}

engine::Dictionary* Fountain::getRecordType(const std::string& fountainType) {
    return RowValue::first(queryWhere("m_fountain", "fountain_type = ?", {fountainType}));
}

engine::Dictionary* Fountain::getLevelUpInfo(const std::string& fountainId, const std::string& level) {
    // The inner join yields no row for a fountain without that level. The column is spelled
    // discription in the SQL, and the same key is needed to read it from the row.
    return ModelQuery::row(
        "SELECT m.fountain_id, m.fountain_type, m.name, m.recovery_time, m.remarks, ml.level, ml.discription "
        "FROM m_fountain m JOIN m_fountain_level ml ON m.fountain_id = ml.fountain_id "
        "WHERE ml.fountain_id = ? AND ml.level = ?",
        {fountainId, level});
}
