#pragma once
// The friend list's controller; its requests come with the friend list. Holds the friend model.
#include "services/ControllerBase.h"

class FriendController : public ControllerBase {
public:
    FriendController();
    ~FriendController() override;
};
