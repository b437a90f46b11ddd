#pragma once
// The arena's controller: ranking, opponent matching, the start of a fight, the fight's result
// and the resume check of an interrupted arena battle. Mirrors the fight's leader and deck and
// the arena record into the user and deck models; every successful reply reaches the requester
// as {"data", "data-type", "result", "tag"}, autoreleased. Main thread only.
#include <string>

#include "services/ControllerBase.h"

namespace engine {
class Dictionary;
class String;
}  // namespace engine

class User;

class ColosseumController : public ControllerBase {
public:
    enum Kind { kRank = 0, kMatch, kFight, kResult, kRetry };

    ColosseumController();
    ~ColosseumController() override;

    bool rank(engine::Object* target, engine::SEL_CallFuncO selector);
    bool match(engine::Object* target, engine::SEL_CallFuncO selector);
    bool fight(engine::Object* target, engine::SEL_CallFuncO selector, engine::Dictionary* params);
    bool result(engine::Object* target, engine::SEL_CallFuncO selector, engine::String* win);
    bool retry(engine::Object* target, engine::SEL_CallFuncO selector, engine::Dictionary* params);

    // The completion of every arena request (the session passes its answer record).
    void onCompleted(engine::Object* answer);

private:
    bool send(int kind, engine::Object* target, engine::SEL_CallFuncO selector, const char* func,
              engine::Dictionary* params);

    User* m_user;
};
