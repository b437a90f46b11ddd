#include "controller/PartsTutorialController.h"

#include "model/PartsTutorial.h"

PartsTutorialController::PartsTutorialController() { PartsTutorial::getInstance(); }

PartsTutorialController::~PartsTutorialController() { PartsTutorial::destroyInstance(); }
