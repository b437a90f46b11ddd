#pragma once
// m_unit_leader_skill: the master of leader skills, turned into typed records.
#include "model/ModelAccessor.h"
#include "model/StorageModel.h"
#include "model/UnitLeaderSkillContainer.h"

namespace engine {
class Dictionary;
}

class UnitLeaderSkill : public StorageModel {
    VOSK_MODEL_ACCESSOR(UnitLeaderSkill)
public:
    UnitLeaderSkill();
    ~UnitLeaderSkill() override;

    // Null when the table is empty or the id has no row.
    engine::Dictionary* getItemWithId(int id);
    // A new autoreleased record of the row with that id (not cached), or null.
    UnitLeaderSkillContainer* getLeaderSkillData(int id);
};
