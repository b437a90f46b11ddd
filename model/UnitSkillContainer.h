#pragma once
// One unit skill (a row of m_unit_skill) as typed values for the battle.
#include <string>

#include "engine/base/Object.h"

namespace engine {
class Dictionary;
}

class UnitSkillContainer : public engine::Object {
public:
    static UnitSkillContainer* create();
    bool init() { return true; }
    // Columns absent from the row keep their initial values.
    void fill(const engine::Dictionary* row);

    int getUnitSkillType() const { return skill_type; }
    int getBTTargetType() const { return target_type; }
    int getTargetFilter() const { return target_filter; }

    int skill_id = 0;
    int skill_type = 0;
    int target_type = 0;
    int target_filter = 0;
    // -1: the element of the unit that uses the skill.
    int element = -1;
    int repeat = 0;
    float duration = 0.f;
    float force = 0.f;
    float variance = 0.f;
    float reserve = 0.f;
    std::string description;
};
