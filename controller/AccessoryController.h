#pragma once
// The accessory box's controller; its requests come with the accessory screens.
#include "services/ControllerBase.h"

class AccessoryController : public ControllerBase {
public:
    AccessoryController();
    ~AccessoryController() override;
};
