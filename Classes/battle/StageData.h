#pragma once
// The stage of the battle: its server play id, kind, look and music.
#include <string>

#include "engine/base/Object.h"

namespace voskbattle {

class StageData : public engine::Object {
public:
    static StageData* create();
    ~StageData() override;
    virtual bool init();

    std::string battle_uid;
    // 0 ordinary battle, 1 tutorial battle, 2 arena battle.
    int stageKind = 0;
    int stage_id = 0;
    std::string stage_name;
    std::string area_name;
    int bg_no = 0;
    int bg_effect_no = 0;
    int bgm_id = 4;
    int boss_bgm_id = 6;
    int losing_streaks = 0;
};

}  // namespace voskbattle
