#pragma once
// m_unit_ability_effect: the master of ability effects, turned into typed records.
#include "model/ModelAccessor.h"
#include "model/StorageModel.h"
#include "model/UnitAbilityEffectContainer.h"

namespace engine {
class Dictionary;
}

class UnitAbilityEffect : public StorageModel {
    VOSK_MODEL_ACCESSOR(UnitAbilityEffect)
public:
    UnitAbilityEffect();
    ~UnitAbilityEffect() override;

    // Null when the table is empty or the id has no row.
    engine::Dictionary* getItemWithId(int id);
    // A new autoreleased record of the row with that id (not cached), or null.
    UnitAbilityEffectContainer* getData(int id);
};
