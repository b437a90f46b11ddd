#include "controller/UnitBoxController.h"

#include "model/Accessory.h"
#include "model/UnitBox.h"

UnitBoxController::UnitBoxController() {
    UnitBox::getInstance();
    Accessory::getInstance();
}

UnitBoxController::~UnitBoxController() {
    Accessory::destroyInstance();
    UnitBox::destroyInstance();
}
