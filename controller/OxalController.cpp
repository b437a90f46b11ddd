#include "controller/OxalController.h"

#include "controller/StartupRequest.h"
#include "engine/base/String.h"
#include "engine/device/UserDefault.h"
#include "services/HttpManager.h"

bool OxalController::getOxalReward(engine::Object* target, engine::SEL_CallFuncO selector) {
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    const std::string cid = settings->getStringForKey("oxal_cid", "");
    const std::string serial = settings->getStringForKey("oxal_serial", "");
    if (cid.empty() || serial.empty()) return false;
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::String::create(cid), "cid");
    params->setObject(engine::String::create(serial), "serial");
    setRequest(target, selector, 0, "OxalNotification", callfuncO_selector(OxalController::onCompleted),
               "OxalComplete_0", StartupRequest::make("oxal/campaign", false, params));
    settings->setStringForKey("oxal_cid", "");
    settings->setStringForKey("oxal_serial", "");
    settings->flush();
    return HttpManager::getInstance()->normalTransfer(this, m_completion, m_tag.c_str(), m_request);
}

void OxalController::onCompleted(engine::Object* answer) {
    releaseRequest();
    postNotification("OxalNotification", StartupRequest::result(answer, "dictionary", "0"));
}
