#pragma once
// One ability (a row of m_unit_ability): its trigger and the ids of its effects.
#include <string>
#include <vector>

#include "engine/base/Object.h"

namespace engine {
class Dictionary;
}

class UnitAbilityContainer : public engine::Object {
public:
    static UnitAbilityContainer* create();
    bool init() { return true; }
    void fill(const engine::Dictionary* row);

    // Comma-separated ids: "" gives none, a trailing comma adds nothing, an empty token between
    // two commas gives 0, blanks before the digits are skipped.
    static std::vector<int> parseEffectIds(const std::string& text);

    int ability_id = 0;
    std::string name;
    std::string description;
    // 1 attacks, 2 is attacked, 3 enters the field, 4 dies, 5 permanent.
    int trigger_type = 0;
    float trigger_rate = 0.f;
    std::vector<int> effect_ids;
};
