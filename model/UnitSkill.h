#pragma once
// m_unit_skill: the master of unit skill records, turned into typed records.
#include "model/ModelAccessor.h"
#include "model/StorageModel.h"
#include "model/UnitSkillContainer.h"

namespace engine {
class Dictionary;
}

class UnitSkill : public StorageModel {
    VOSK_MODEL_ACCESSOR(UnitSkill)
public:
    UnitSkill();
    ~UnitSkill() override;

    // Null when the table is empty or the id has no row.
    engine::Dictionary* getItemForId(int id);
    // A new autoreleased record of the row with that id (not cached), or null.
    UnitSkillContainer* getSkillData(int id);
};
