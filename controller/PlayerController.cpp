#include "controller/PlayerController.h"

#include "model/User.h"

PlayerController::PlayerController() { User::getInstance(); }

PlayerController::~PlayerController() { User::destroyInstance(); }
