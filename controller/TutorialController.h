#pragma once
// The opening tutorial's controller; its requests come with the tutorial. Holds the tutorial model.
#include "services/ControllerBase.h"

class TutorialController : public ControllerBase {
public:
    TutorialController();
    ~TutorialController() override;
};
