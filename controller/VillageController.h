#pragma once
// The village's controller; its requests come with the village screens. Holds the village, fountain,
// village-point and upgrade models.
#include "services/ControllerBase.h"

class VillageController : public ControllerBase {
public:
    VillageController();
    ~VillageController() override;
};
