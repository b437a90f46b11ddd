#include "services/ControllerBase.h"

#include "services/HttpManagerResponse.h"

void ControllerBase::onControllerError(HttpManagerResponse* /*answer*/) {}

void ControllerBase::receiveControllerError(engine::Object* answer) {
    onControllerError(dynamic_cast<HttpManagerResponse*>(answer));
}
