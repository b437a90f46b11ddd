#pragma once
// Shared lookups of the three grade tables of the village upgrade buildings (a grade becomes
// available at a player rank, need_rank). Each concrete class names its tables.
#include <string>

#include "model/StorageModel.h"

namespace engine {
class Dictionary;
}

class UpgradeGradeModel : public StorageModel {
public:
    // The main-table row of that grade; null when none.
    engine::Dictionary* getRecord(std::string grade);
    // The grade of the row with the greatest need_rank not above the rank; -1 when none qualifies.
    int maxGrade(std::string rank);

protected:
    UpgradeGradeModel(const std::string& table, const std::string& detailTable, const std::string& detailColumn);
    // The detail row (grade, cost_level, detail column) of the grade at cost level 1; null when none.
    engine::Dictionary* lv1Detail(const std::string& grade);

private:
    std::string m_detailTable;
    std::string m_detailColumn;
};
