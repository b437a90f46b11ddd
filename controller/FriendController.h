#pragma once
// The friend list's controller; its requests come with the friend list. Holds the friend model.
#include "services/ControllerBase.h"

class FriendController : public ControllerBase {
public:
    FriendController();
    ~FriendController() override;

    // The start-up load: clearFriendList; no request.
    bool load(engine::Object* target, engine::SEL_CallFuncO selector) override;
    // Hands an empty dictionary to the listener at once. Always true.
    bool clearFriendList(engine::Object* target, engine::SEL_CallFuncO selector);
};
