/*
 * Answers grade questions with SQL put together from the table and column names a subclass passes
 * to the constructor. Such names can't be bound as placeholders, so they are joined into the text,
 * while grades and ranks are bound as integers.
 */
#include "model/UpgradeGradeModel.h"

#include <cstdlib>

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "model/RowValue.h"
#include "services/DataManager.h"

UpgradeGradeModel::UpgradeGradeModel(const std::string& table, const std::string& detailTable,
                                     const std::string& detailColumn)
    : m_detailTable(detailTable), m_detailColumn(detailColumn) {
    bindMasterTable(table, "grade");
}

engine::Dictionary* UpgradeGradeModel::getRecord(std::string grade) {
    return RowValue::first(queryWhere(m_tableName, "grade = ? LIMIT 1", {SqlValue(atoi(grade.c_str()))}));
}

int UpgradeGradeModel::maxGrade(std::string rank) {
    // With grades 1, 2 and 3 needing ranks 1, 5 and 10, rank 7 leaves the first two rows, and the
    // descending order puts grade 2 first.
    std::string sql = "SELECT grade FROM " + m_tableName + " WHERE need_rank <= ? ORDER BY need_rank DESC";
    engine::Dictionary* row =
        RowValue::first(DataManager::getInstance()->select_ar(sql.c_str(), {SqlValue(atoi(rank.c_str()))}));
    return row ? RowValue::intOf(row, "grade") : -1;
}

engine::Dictionary* UpgradeGradeModel::lv1Detail(const std::string& grade) {
    // Without a detail table name there is nothing to select from, so the lookup ends here.
    if (m_detailTable.empty()) return nullptr;
    std::string sql = "SELECT grade, cost_level, " + m_detailColumn + " FROM " + m_detailTable +
                      " WHERE grade = ? AND cost_level = 1 LIMIT 1";
    return RowValue::first(DataManager::getInstance()->select_ar(sql.c_str(), {SqlValue(atoi(grade.c_str()))}));
}
