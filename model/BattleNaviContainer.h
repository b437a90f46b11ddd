#pragma once
// One battle navigator comment as a small typed record.
#include <string>

#include "engine/base/Object.h"

class BattleNaviContainer : public engine::Object {
public:
    // Autoreleased.
    static BattleNaviContainer* create();
    ~BattleNaviContainer() override;
    bool init();

    int id = 0;
    int stage_id = 0;
    std::string navi_comment;
};
