#include "controller/VillageController.h"

#include "model/Fountain.h"
#include "model/PointVillage.h"
#include "model/Upgrade.h"
#include "model/Village.h"

VillageController::VillageController() {
    Village::getInstance();
    Fountain::getInstance();
    PointVillage::getInstance();
    Upgrade::getInstance();
}

VillageController::~VillageController() {
    Upgrade::destroyInstance();
    PointVillage::destroyInstance();
    Fountain::destroyInstance();
    Village::destroyInstance();
}
