#pragma once
// Reward pictures the arena title list and the missions share: a unit thumbnail without level
// or rarity marks, a material thumbnail without its name and count, an accessory thumbnail in
// its rarity frame. Each is a new autoreleased node, or null when its layout cannot be read.
#include <string>

namespace engine {
class Node;
}

namespace N_UI {

class RewardThumb {
public:
    static engine::Node* unit(int unitId);
    static engine::Node* material(int materialId);
    static engine::Node* accessory(int accessoryId);
};

}  // namespace N_UI
