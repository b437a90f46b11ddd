#pragma once
// m_unit_ability: the master of abilities, turned into typed records.
#include "model/ModelAccessor.h"
#include "model/StorageModel.h"
#include "model/UnitAbilityContainer.h"

namespace engine {
class Dictionary;
}

class UnitAbility : public StorageModel {
    VOSK_MODEL_ACCESSOR(UnitAbility)
public:
    UnitAbility();
    ~UnitAbility() override;

    // Null when the table is empty or the id has no row.
    engine::Dictionary* getItemWithId(int id);
    // A new autoreleased record of the row with that id (not cached), or null.
    UnitAbilityContainer* getData(int id);
};
