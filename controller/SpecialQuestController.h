#pragma once
// Marks the units a special quest admits: each record gets "usable" "1" or "0" by the stage's
// restriction. Local only; no request is sent.
#include <string>

#include "services/ControllerBase.h"

namespace engine {
class Array;
}

class SpecialQuestController : public ControllerBase {
public:
    SpecialQuestController();
    ~SpecialQuestController() override;

    // Changes the records in place; a stage without a restriction changes none.
    static void checkLimitCondition(engine::Array* units, std::string stageId);
};
