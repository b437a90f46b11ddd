/*
 * Loads the accessory list: load clears earlier request state and sends "accessory/index", and
 * onCompleted posts the answer under the notification name given to setRequest.
 */
#include "controller/AccessoryController.h"

#include "controller/StartupRequest.h"
#include "services/HttpManager.h"

AccessoryController::AccessoryController() = default;

AccessoryController::~AccessoryController() = default;

bool AccessoryController::load(engine::Object* target, engine::SEL_CallFuncO selector) {
    reset();
    return getAccessoryList(target, selector);
}

bool AccessoryController::getAccessoryList(engine::Object* target, engine::SEL_CallFuncO selector) {
    setRequest(target, selector, 0, "AccessoryNotification", callfuncO_selector(AccessoryController::onCompleted), "AccessoryComplete_0",
               StartupRequest::make("accessory/index", getDownloadCheckSkipFlg()));
    return HttpManager::getInstance()->normalTransfer(this, m_completion, m_tag.c_str(), m_request);
}

void AccessoryController::onCompleted(engine::Object* answer) {
    // Let go of the request before posting: a listener may start another load from the
    // notification, and that new request must not be released here.
    releaseRequest();
    postNotification(m_notificationName.c_str(), StartupRequest::result(answer, "array", "0"));
}
