#include "controller/AccessoryController.h"

AccessoryController::AccessoryController() = default;

AccessoryController::~AccessoryController() = default;
