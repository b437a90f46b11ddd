#include "controller/PartsTutorialController.h"

#include "controller/StartupRequest.h"
#include "services/HttpManager.h"

#include "model/PartsTutorial.h"

PartsTutorialController::PartsTutorialController() { PartsTutorial::getInstance(); }

PartsTutorialController::~PartsTutorialController() { PartsTutorial::destroyInstance(); }

bool PartsTutorialController::load(engine::Object* target, engine::SEL_CallFuncO selector) {
    reset();
    return info(target, selector);
}

bool PartsTutorialController::info(engine::Object* target, engine::SEL_CallFuncO selector) {
    setRequest(target, selector, 0, "PartsTutorialNotification", callfuncO_selector(PartsTutorialController::onCompleted), "PartsTutorialComplete_0",
               StartupRequest::make("partstutorial", getDownloadCheckSkipFlg()));
    return HttpManager::getInstance()->normalTransfer(this, m_completion, m_tag.c_str(), m_request);
}

void PartsTutorialController::onCompleted(engine::Object* answer) {
    releaseRequest();
    postNotification(m_notificationName.c_str(), StartupRequest::result(answer, "array", "0"));
}
