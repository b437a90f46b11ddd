#pragma once
// The profile controller the player profile makes. It holds a reference on the User model for
// its whole life, so the user base stays loaded between profile refreshes.
#include "services/ControllerBase.h"

class PlayerController : public ControllerBase {
public:
    PlayerController();
    ~PlayerController() override;
};
