#pragma once
// One enemy appearance of a battle's time table, with the counters the enemy schedule keeps.
#include <vector>

#include "engine/base/Object.h"

namespace voskbattle {

class EnemyTimeTableData : public engine::Object {
public:
    static EnemyTimeTableData* create();
    ~EnemyTimeTableData() override;
    virtual bool init();

    bool isReady() const { return spawnLimit == 0 || spawnCount < spawnLimit; }

    // Picture numbers of drops by rarity; -1 for other rarities.
    static int getTreasureType(int rarity);
    static int getDropUnitType(int rarity);
    static int getTreasureGetType(int rarity);

    int battle_seq = 0;
    int seq = 0;
    float spawn_time = 0;
    int enemyDeckIdx = 0;
    int cond_spawn_type = 0;
    float cond_spawn_param = 0;
    float waitTime = 0;
    int condMet = 0;
    int spawnCount = 0;
    std::vector<int> drop_unit_rarity;
    std::vector<int> drop_item_rarity;
    int spawnLimit = 0;
};

}  // namespace voskbattle
