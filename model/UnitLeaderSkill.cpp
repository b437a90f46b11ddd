/*
 * Looks up a row by its id in the table bound in the constructor and copies it into a fresh
 * record, so later changes to the record don't reach the row.
 */
#include "model/UnitLeaderSkill.h"

#include <string>

#include "engine/base/Dictionary.h"

UnitLeaderSkill::UnitLeaderSkill() { bindMasterTable("m_unit_leader_skill", "leader_skill_id"); }

UnitLeaderSkill::~UnitLeaderSkill() = default;

engine::Dictionary* UnitLeaderSkill::getItemWithId(int id) {
    if (count() == 0) return nullptr;
    return getItem("leader_skill_id", std::to_string(id));
}

UnitLeaderSkillContainer* UnitLeaderSkill::getLeaderSkillData(int id) {
    engine::Dictionary* row = getItemWithId(id);
    if (!row) return nullptr;
    UnitLeaderSkillContainer* record = UnitLeaderSkillContainer::create();
    record->fill(row);
    return record;
}
