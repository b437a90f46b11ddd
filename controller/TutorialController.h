#pragma once
// The opening tutorial's controller: asks for the player's tutorial progress, saves each step of
// it and mirrors both replies into the Tutorial model. Every construction empties a stored
// "nextBonusDate". Deliveries ({"data", "data-type", "result", "tag"}) are
// autoreleased. Main thread only.
#include <string>

#include "services/ControllerBase.h"

namespace engine {
class Dictionary;
class String;
}  // namespace engine

class Tutorial;

class TutorialController : public ControllerBase {
public:
    enum Kind { kProgress = 0, kSave = 1 };

    TutorialController();
    ~TutorialController() override;

    bool load(engine::Object* target, engine::SEL_CallFuncO selector) override;
    // "tutorial/continue".
    bool getProgress(engine::Object* target, engine::SEL_CallFuncO selector);
    // "tutorial/save"; the tutorial id is put into the caller's params first.
    bool saveTutorialProgress(engine::Object* target, engine::SEL_CallFuncO selector, engine::Dictionary* params);
    // The completion of both requests (the session passes its answer record).
    void onCompleted(engine::Object* answer);
    void errorProc(HttpManagerResponse* answer) override;

    // The tutorial model's checkpoint (0 on a first start).
    int getCheckPoint();
    // The "tutorial_id" property, or null.
    engine::String* getTutorialId();

    // Writes the tutorial's simulated player state into User. Least form: counted only; the
    // tutorial controllers' work fills it in.
    void updateUserData(bool useStatus, bool fullStamina);
    static int updateUserDataCalls() { return sUpdateUserDataCalls; }

private:
    bool send(int kind, engine::Object* target, engine::SEL_CallFuncO selector, const char* func,
              engine::Dictionary* params);

    Tutorial* m_tutorial;
    static int sUpdateUserDataCalls;
};
