#pragma once
// Game-wide helpers over the models.
#include <string>
#include <vector>

namespace engine {
class Dictionary;
}

class GameUtil {
public:
    // A unit's attack speed, attack and hit points at a level with its permanent abilities
    // (trigger type 5) applied: {"atk_spd", "atk", "hp"} as "%d" texts, autoreleased.
    // Effects of type 9 add to attack, 14 to hit points, 8 to attack speed.
    static engine::Dictionary* buffedUnitStatus(std::string unitId, std::string level,
                                                std::vector<std::string> abilityIds);
};
