#include "controller/TutorialController.h"

#include "model/Tutorial.h"

TutorialController::TutorialController() { Tutorial::getInstance(); }

TutorialController::~TutorialController() { Tutorial::destroyInstance(); }

int TutorialController::sUpdateUserDataCalls = 0;

int TutorialController::getCheckPoint() {
    Tutorial* tutorial = Tutorial::getInstance();
    int point = tutorial->getCheckPoint();
    Tutorial::destroyInstance();
    return point;
}

void TutorialController::updateUserData(bool /*useStatus*/, bool /*fullStamina*/) { ++sUpdateUserDataCalls; }
