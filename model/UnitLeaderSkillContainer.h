#pragma once
// One leader skill (a row of m_unit_leader_skill): a conditional bonus to units of chosen elements.
#include <string>

#include "engine/base/Object.h"

namespace engine {
class Dictionary;
}

class UnitLeaderSkillContainer : public engine::Object {
public:
    static UnitLeaderSkillContainer* create();
    bool init() { return true; }
    void fill(const engine::Dictionary* row);

    std::string name;
    std::string description;
    // 0 always, 1 after a boss appeared, 2/3 while the own/enemy tower is at most condition_param.
    int condition_type = 0;
    float condition_param = 0.f;
    // 0 the own side, otherwise the enemy's.
    int activate_target = 0;
    bool target_fire = false;
    bool target_warter = false;
    bool target_wood = false;
    bool target_light = false;
    bool target_dark = false;
    float effect_hp = 0.f;
    float effect_atk = 0.f;
    float effect_def = 0.f;
    float effect_atksp = 0.f;
    float effect_movsp = 0.f;
    float effect_critical = 0.f;
    float effect_gaugesp = 0.f;
    float effect_respawnsp = 0.f;
    float effect_getenergy = 0.f;
    float effect_atktower = 0.f;
};
