#pragma once
// The result gathered during the battle, read by the battle exit.
#include <cfloat>
#include <vector>

#include "engine/base/Object.h"

namespace voskbattle {

class StageData;

class ResultData : public engine::Object {
public:
    static ResultData* create();
    ~ResultData() override;
    virtual bool init();

    // Not retained: the data manager owns the stage.
    StageData* stageData = nullptr;
    // 1 won, -1 lost, 0 undecided.
    int result = 0;
    int battleSeq = 0;
    std::vector<int> resultSeqs;
    int continueCount = 0;
    float clearTime = FLT_MAX;
    int gold = 0;
};

}  // namespace voskbattle
