#pragma once
// One battle (wave) of the stage.
#include <cstdint>

#include "engine/base/Object.h"

namespace voskbattle {

class BattleData : public engine::Object {
public:
    static BattleData* create();
    ~BattleData() override;
    virtual bool init();

    int battle_seq = 0;
    int enemy_tower_no = 0;
    int64_t enemy_tower_hp = 0;
    // 0 = no limit.
    float limit_time = 0;
    bool no_repeat = false;
};

}  // namespace voskbattle
