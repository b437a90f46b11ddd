/*
 * Looks up an ability row by its number and copies it into a fresh typed record, with a null row
 * ending the path before a record is made.
 */
#include "model/UnitAbility.h"

#include <string>

#include "engine/base/Dictionary.h"

UnitAbility::UnitAbility() { bindMasterTable("m_unit_ability", "ability_id"); }

UnitAbility::~UnitAbility() = default;

engine::Dictionary* UnitAbility::getItemWithId(int id) {
    if (count() == 0) return nullptr;
    // The key is passed as decimal text, so id 7 is looked up as "7".
    return getItem("ability_id", std::to_string(id));
}

UnitAbilityContainer* UnitAbility::getData(int id) {
    engine::Dictionary* row = getItemWithId(id);
    if (!row) return nullptr;
    UnitAbilityContainer* record = UnitAbilityContainer::create();
    record->fill(row);
    return record;
}
