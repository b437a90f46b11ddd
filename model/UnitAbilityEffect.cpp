/*
 * Finds an ability effect row by its number and copies it into a new typed record, passing null on
 * when there is no such row.
 */
#include "model/UnitAbilityEffect.h"

#include <string>

#include "engine/base/Dictionary.h"

UnitAbilityEffect::UnitAbilityEffect() { bindMasterTable("m_unit_ability_effect", "ability_effect_id"); }

UnitAbilityEffect::~UnitAbilityEffect() = default;

engine::Dictionary* UnitAbilityEffect::getItemWithId(int id) {
    if (count() == 0) return nullptr;
    return getItem("ability_effect_id", std::to_string(id));
}

UnitAbilityEffectContainer* UnitAbilityEffect::getData(int id) {
    engine::Dictionary* row = getItemWithId(id);
    if (!row) return nullptr;
    // Each call fills its own record, so changing one does not affect another made from the same
    // id.
    UnitAbilityEffectContainer* record = UnitAbilityEffectContainer::create();
    record->fill(row);
    return record;
}
