#pragma once
// The unit box's controller; its requests come with the unit screens. Holds the unit box and accessory
// models.
#include "services/ControllerBase.h"

class UnitBoxController : public ControllerBase {
public:
    UnitBoxController();
    ~UnitBoxController() override;
};
