#pragma once
// m_battle_enemy_unit. The battle takes its enemies from the hand-off data; only the list is offered.
#include "model/StorageModel.h"

class EnemyUnitMaster : public StorageModel {
public:
    EnemyUnitMaster();
    ~EnemyUnitMaster() override;
};
