/*
 * Binds m_battle_enemy_unit by enemy_unit_id and leaves reading to StorageModel.
 */
#include "model/EnemyUnitMaster.h"

EnemyUnitMaster::EnemyUnitMaster() { bindMasterTable("m_battle_enemy_unit", "enemy_unit_id"); }

EnemyUnitMaster::~EnemyUnitMaster() = default;
