#pragma once
// The friend list's controller; its requests (and its hold on the friend model) come with the
// friend list.
#include "services/ControllerBase.h"

class FriendController : public ControllerBase {
public:
    FriendController() = default;
    ~FriendController() override = default;
};
