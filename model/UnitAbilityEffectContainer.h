/*
 * Holds one effect's values in public fields that start from defaults and are overwritten by
 * fill().
 */
#pragma once
// One effect of an ability (a row of m_unit_ability_effect).
#include "engine/base/Object.h"

namespace engine {
class Dictionary;
}

class UnitAbilityEffectContainer : public engine::Object {
public:
    static UnitAbilityEffectContainer* create();
    bool init() { return true; }
    void fill(const engine::Dictionary* row);

    // This getter and the next return the same field, so they cannot differ.
    int getUnitAbiType() const { return ability_type; }
    int getEverAbiType() const { return ability_type; }
    int getBTTargetType() const { return target_type; }
    int getTargetFilter() const { return target_filter; }

    int ability_effect_id = 0;
    int ability_type = 0;
    int target_type = 0;
    int target_filter = 0;
    // Starts at -1, so an absent column can be told from a stored 0.
    int element = -1;
    float duration = 0.f;
    float force = 0.f;
    float variance = 0.f;
    float reserve = 0.f;
};
