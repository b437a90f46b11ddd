#include "controller/TutorialController.h"

#include "model/Tutorial.h"

TutorialController::TutorialController() { Tutorial::getInstance(); }

TutorialController::~TutorialController() { Tutorial::destroyInstance(); }
