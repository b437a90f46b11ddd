/*
 * Finds a skill's row by id in the table bound in the constructor and hands back its values in a
 * new record, or null when the lookup finds nothing.
 */
#include "model/UnitSkill.h"

#include <string>

#include "engine/base/Dictionary.h"

UnitSkill::UnitSkill() { bindMasterTable("m_unit_skill", "skill_id"); }

UnitSkill::~UnitSkill() = default;

engine::Dictionary* UnitSkill::getItemForId(int id) {
    if (count() == 0) return nullptr;
    return getItem("skill_id", std::to_string(id));
}

UnitSkillContainer* UnitSkill::getSkillData(int id) {
    engine::Dictionary* row = getItemForId(id);
    if (!row) return nullptr;
    UnitSkillContainer* record = UnitSkillContainer::create();
    record->fill(row);
    return record;
}
