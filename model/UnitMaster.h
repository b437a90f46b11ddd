#pragma once
// The unit master m_unit: one row per kind of character or dragon, with the joined detail row,
// leader skills, type names and the master texts merged into units received from the server.
#include <string>

#include "model/ModelAccessor.h"
#include "model/StorageModel.h"

namespace engine {
class Array;
class Dictionary;
class String;
}

class UnitMaster : public StorageModel {
    VOSK_MODEL_ACCESSOR(UnitMaster)
    VOSK_MODEL_DELETE_INSTANCE(UnitMaster)
public:
    UnitMaster();
    ~UnitMaster() override;

    // The row at a position in unit_id order; null beyond the row count.
    engine::Dictionary* getUnitItem(int index);
    // The joined detail row of the kind the text names (read as atoi reads it); null when none.
    engine::Dictionary* getUnitItem(const char* unitId);
    // Null for an empty id or when no row has it.
    engine::Dictionary* getLeaderSkillData(std::string leaderSkillId);
    // type_name of m_unit_type, or null.
    engine::String* getUnitTypeName(std::string unitType);
    // The columns the opening tutorial builds its battle from; null when the kind is unknown.
    engine::Dictionary* getDataForTutorial(std::string unitId);
    // Adds user_name, unit_type, skill_name, skill_effect and the leader-skill texts to a unit
    // received from the server.
    void mergeMasterData(engine::Dictionary* unit);
    // A complete SELECT text of the caller's (no data in it); autoreleased rows.
    engine::Array* selfQuery(const std::string& sql);
    // Rows {name} of the given ids (engine texts), unit_id ascending; empty for null or empty.
    engine::Array* getUnitNameList(engine::Array* unitIds);
    // Rows {unit_id, unit_type, name, cost, atk, hp, rarity, race_id} of the given ids.
    engine::Array* getUnitInfoList(engine::Array* unitIds);
};
