#pragma once
// One side's player data: energy and level of its production table, its tower and leader skills,
// and the time-attack values of the stage.
#include <cfloat>
#include <cstdint>

#include "engine/base/Object.h"

namespace engine {
class Array;
}

namespace voskbattle {

class ProductData;

class BattleUserData : public engine::Object {
public:
    static BattleUserData* create();
    BattleUserData();
    ~BattleUserData() override;
    virtual bool init();

    int getCurrentLv() const { return currentLv; }
    int getMaxLevel() const;
    // A negative level means the current one; null past the table.
    ProductData* getProductData(int level) const;
    int getCapacity(int level) const;
    // A negative level means the one above the current.
    int getLevelUpCost(int level) const;
    void resetEnergy(float rate);
    void storeEnergy(float amount);
    bool useEnergy(int amount);
    bool levelUp(bool free);

    float energy = 0;
    int currentLv = 0;
    int tower_no = 1;
    int64_t tower_hp = 1;
    // Leader skill records (UnitLeaderSkillContainer), retained.
    engine::Array* leaderSkills = nullptr;
    // ProductData by level, retained.
    engine::Array* productTable = nullptr;
    int timeattack_star = 0;
    float timeattack_record = FLT_MAX;
};

}  // namespace voskbattle
