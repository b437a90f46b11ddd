#pragma once
// m_tower_hp: grades of the hit points of the player's gate (upgrade 3).
#include <string>

#include "model/ModelAccessor.h"
#include "model/UpgradeGradeModel.h"

class TowerHp : public UpgradeGradeModel {
    VOSK_MODEL_ACCESSOR(TowerHp)
public:
    TowerHp() : UpgradeGradeModel("m_tower_hp", "", "") {}
    ~TowerHp() override = default;
};
