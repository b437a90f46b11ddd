#pragma once
// m_cost_recovery_speed: grades of the energy recovery per second of battles (upgrade 2).
#include <string>

#include "model/ModelAccessor.h"
#include "model/UpgradeGradeModel.h"

class CostRecoverySpeed : public UpgradeGradeModel {
    VOSK_MODEL_ACCESSOR(CostRecoverySpeed)
public:
    CostRecoverySpeed() : UpgradeGradeModel("m_cost_recovery_speed", "m_cost_recovery_speed_detail", "recovery_cost") {}
    ~CostRecoverySpeed() override = default;
    // The m_cost_recovery_speed_detail row of the grade at cost level 1; null when none.
    engine::Dictionary* getLv1Detail(std::string grade) { return lv1Detail(grade); }
};
