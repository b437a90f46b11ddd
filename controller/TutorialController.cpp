#include "controller/TutorialController.h"

#include "controller/StartupRequest.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/device/UserDefault.h"
#include "model/Tutorial.h"
#include "services/HttpManager.h"

TutorialController::TutorialController() {
    Tutorial::getInstance();
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    if (!settings->getStringForKey("nextBonusDate", "").empty()) settings->setStringForKey("nextBonusDate", "");
}

TutorialController::~TutorialController() { Tutorial::destroyInstance(); }

int TutorialController::sUpdateUserDataCalls = 0;

int TutorialController::getCheckPoint() {
    Tutorial* tutorial = Tutorial::getInstance();
    int point = tutorial->getCheckPoint();
    Tutorial::destroyInstance();
    return point;
}

void TutorialController::updateUserData(bool /*useStatus*/, bool /*fullStamina*/) { ++sUpdateUserDataCalls; }

bool TutorialController::load(engine::Object* target, engine::SEL_CallFuncO selector) {
    reset();
    return getProgress(target, selector);
}

bool TutorialController::getProgress(engine::Object* target, engine::SEL_CallFuncO selector) {
    setRequest(target, selector, 0, "TutorialNotification", callfuncO_selector(TutorialController::onCompleted),
               "TutorialComplete_0", StartupRequest::make("tutorial/continue", false));
    return HttpManager::getInstance()->normalTransfer(this, m_completion, m_tag.c_str(), m_request);
}

void TutorialController::onCompleted(engine::Object* answer) {
    releaseRequest();
    engine::Dictionary* result = StartupRequest::result(answer, "dictionary", "0");
    if (StartupRequest::kindOf(answer) == 0) {
        auto* progress = dynamic_cast<engine::Dictionary*>(result->objectForKey("data"));
        if (progress) {
            progress->removeObjectForKey("user_id");
            progress->removeObjectForKey("last_update");
            Tutorial* tutorial = Tutorial::getInstance();
            tutorial->setProperties(progress);
            tutorial->save();
            Tutorial::destroyInstance();
        }
    }
    postNotification("TutorialNotification", result);
}
