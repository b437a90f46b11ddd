#pragma once
// Base of the feature controllers. For now only the failure entry the session delivers to; the
// controller issue completes the class (requests, dialogs, result delivery).
#include "engine/Object.h"

class HttpManagerResponse;

class ControllerBase : public engine::Object {
public:
    ControllerBase() = default;
    ~ControllerBase() override = default;

    // The session's failure delivery for a request of this controller.
    virtual void onControllerError(HttpManagerResponse* answer);

    // Entry the session registers with the notification centre (which passes engine objects).
    void receiveControllerError(engine::Object* answer);
};
