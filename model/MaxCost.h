#pragma once
// m_max_cost: grades of the energy cap of battles (upgrade 1).
#include <string>

#include "model/ModelAccessor.h"
#include "model/UpgradeGradeModel.h"

class MaxCost : public UpgradeGradeModel {
    VOSK_MODEL_ACCESSOR(MaxCost)
public:
    MaxCost() : UpgradeGradeModel("m_max_cost", "m_max_cost_detail", "max_cost") {}
    ~MaxCost() override = default;
    // The m_max_cost_detail row of the grade at cost level 1; null when none.
    engine::Dictionary* getLv1Detail(std::string grade) { return lv1Detail(grade); }
};
