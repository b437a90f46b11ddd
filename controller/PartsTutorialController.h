#pragma once
// The partial tutorials' controller; its requests come with the tutorials. Holds the partial-tutorial
// model.
#include "services/ControllerBase.h"

class PartsTutorialController : public ControllerBase {
public:
    PartsTutorialController();
    ~PartsTutorialController() override;
};
