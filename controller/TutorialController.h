#pragma once
// The opening tutorial's controller; its requests come with the tutorial. Holds the tutorial model.
#include "services/ControllerBase.h"

class TutorialController : public ControllerBase {
public:
    TutorialController();
    ~TutorialController() override;

    // The start-up load: getProgress.
    bool load(engine::Object* target, engine::SEL_CallFuncO selector) override;
    // Sends "tutorial/continue"; the answer's data (less "user_id" and "last_update") becomes the
    // tutorial model's properties and is handed on as {"data", "data-type" "dictionary",
    // "result" "OK", "tag" "0"}.
    bool getProgress(engine::Object* target, engine::SEL_CallFuncO selector);
    void onCompleted(engine::Object* answer);

    // The tutorial model's checkpoint (0 on a first start).
    int getCheckPoint();
    // Writes the tutorial's simulated player state into User. Least form: counted only; the
    // tutorial controllers' work fills it in.
    void updateUserData(bool useStatus, bool fullStamina);
    static int updateUserDataCalls() { return sUpdateUserDataCalls; }

private:
    static int sUpdateUserDataCalls;
};
