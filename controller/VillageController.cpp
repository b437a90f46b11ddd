/*
 * Requests the village data and passes the answer to the listener as a notification, holding four
 * models for as long as the controller lives.
 */
#include "controller/VillageController.h"

#include "controller/StartupRequest.h"
#include "services/HttpManager.h"

#include "model/Fountain.h"
#include "model/PointVillage.h"
#include "model/Upgrade.h"
#include "model/Village.h"

VillageController::VillageController() {
    Village::getInstance();
    Fountain::getInstance();
    PointVillage::getInstance();
    Upgrade::getInstance();
}

// Gives the instances back in the reverse of the order in which the constructor took them.
VillageController::~VillageController() {
    Upgrade::destroyInstance();
    PointVillage::destroyInstance();
    Fountain::destroyInstance();
    Village::destroyInstance();
}

bool VillageController::load(engine::Object* target, engine::SEL_CallFuncO selector) {
    reset();
    return info(target, selector);
}

bool VillageController::info(engine::Object* target, engine::SEL_CallFuncO selector) {
    setRequest(target, selector, 0, "VillageNotification", callfuncO_selector(VillageController::onCompleted), "VillageComplete_0",
               StartupRequest::make("village", getDownloadCheckSkipFlg()));
    return HttpManager::getInstance()->normalTransfer(this, m_completion, m_tag.c_str(), m_request);
}

// Posts under the notification name that info handed to setRequest, so info has to run first.
void VillageController::onCompleted(engine::Object* answer) {
    releaseRequest();
    postNotification(m_notificationName.c_str(), StartupRequest::result(answer, "array", "0"));
}
