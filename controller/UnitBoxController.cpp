#include "controller/UnitBoxController.h"

#include "controller/StartupRequest.h"
#include "services/HttpManager.h"

#include "model/Accessory.h"
#include "model/UnitBox.h"

UnitBoxController::UnitBoxController() {
    UnitBox::getInstance();
    Accessory::getInstance();
}

UnitBoxController::~UnitBoxController() {
    Accessory::destroyInstance();
    UnitBox::destroyInstance();
}

bool UnitBoxController::load(engine::Object* target, engine::SEL_CallFuncO selector) {
    reset();
    return getUnitBox(target, selector);
}

bool UnitBoxController::getUnitBox(engine::Object* target, engine::SEL_CallFuncO selector) {
    setRequest(target, selector, 0, "ubGetUnitBoxNotification", callfuncO_selector(UnitBoxController::onCompleted), "ubUnitBoxComplete_0",
               StartupRequest::make("unit", getDownloadCheckSkipFlg()));
    return HttpManager::getInstance()->normalTransfer(this, m_completion, m_tag.c_str(), m_request);
}

void UnitBoxController::onCompleted(engine::Object* answer) {
    releaseRequest();
    postNotification(m_notificationName.c_str(), StartupRequest::result(answer, "array", "0"));
}
