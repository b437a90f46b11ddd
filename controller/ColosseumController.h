#pragma once
// The arena's controller. Least form for the start-up resume offer: the resume check and the
// result report; the arena screens' requests come with the arena.
#include "engine/base/Dictionary.h"
#include "services/ControllerBase.h"

class ColosseumController : public ControllerBase {
public:
    ColosseumController() = default;
    ~ColosseumController() override = default;

    // "colosseum/result" with {"win": win}; the listener gets {"data", "data-type" "dictionary",
    // "tag" "colosseum_result"}.
    bool result(engine::Object* target, engine::SEL_CallFuncO selector, engine::String* win);
    // "colosseum/canretrybattle" with params as given; the listener gets {"data", "data-type"
    // "dictionary", "tag" "battle_retry"}.
    bool retry(engine::Object* target, engine::SEL_CallFuncO selector, engine::Dictionary* params);
    void onCompleted(engine::Object* answer);
};
